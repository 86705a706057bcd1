// The engine's components as bundle templates name them; each factory reads its fields through TemplateFields
// (TEMPLATES.md lists them) and loads the assets they name from the template's bundle.
#include "engine/animation/Animator.h"
#include "engine/assets/BundleArt.h"
#include "engine/assets/BundleImages.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ArtService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/skeletal/SkeletonJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

using Factory = TemplateComponentFactory;

// A factory that reads fields, then adds the component only when every field fitted: a refused component adds
// nothing, and its error is the first fault.
template <class T, class Read>
Factory Make(Read read) {
    // Wraps a two-step reader as a factory. `read` takes the fields and returns a closure that
    // sets up the component; the closure runs only after Finish has passed. The closures below
    // capture by value because the locals of `read` are gone by the time they run.
    return [read](GameObject& object, const TemplateComponentInfo& info, const TemplateContext& context) -> Status {
        TemplateFields fields(info);
        // Reading goes on after a fault: the readers put null or a fallback in place of what
        // failed and still return a closure, which is then dropped unrun.
        auto apply = read(fields, context);
        // Has to stay between reading and AddComponent; once the component is added there is no
        // step here that would take it off again.
        if (Status s = fields.Finish(); !s)
            return s;
        T& component = object.AddComponent<T>();
        apply(component);
        return Status::Ok();
    };
}

// A picture field of the bundle as a sprite; records the fault in `fields`.
std::shared_ptr<Sprite> SpriteField(TemplateFields& fields, const TemplateContext& context, std::string_view name) {
    // A null result means either that the field is absent or that loading failed. Only the second
    // records a fault, so callers need not tell them apart: after a fault their closure does not
    // run.
    const std::string asset = fields.String(name);
    if (asset.empty())
        return nullptr;
    auto sprite = LoadBundleSprite(context.bundle(), asset);
    if (!sprite) {
        fields.Fail("field " + std::string(name) + ": " + sprite.error());
        return nullptr;
    }
    return *sprite;
}

// An art field: SVG art by path, the template's bundle first (added to the art service for as long as the
// bundle's art is in use), then the built-in art. Empty when the field is not given; records a fault when no
// art is at the path.
std::string ArtField(TemplateFields& fields, const TemplateContext& context) {
    const std::string path = fields.String("art");
    if (path.empty())
        return path;
    // Comes before the size query, so that art from this bundle can be found by it.
    BundleArt::Instance().Add(context.sharedBundle());
    // The size itself is not used; asking for it shows while fields can still be refused whether
    // the path leads to art.
    if (auto size = Runtime::Current().Service<ArtService>().NaturalSize(path); !size)
        fields.Fail("field art: " + size.error());
    return path;
}

// Leaves `out` empty when the template gives no colour. Callers then skip SetColor and the
// component keeps the colour it was created with, where a fixed fallback would overwrite it.
void ColourOf(TemplateFields& fields, std::optional<Color>& out) {
    if (fields.Has("color"))
        out = fields.ColorValue("color", Color::white());
}

void RegisterGraphics(BundleTemplateRegistry& r) {
    r.RegisterComponent(
        "Canvas", Make<Canvas>([](TemplateFields& f, const TemplateContext&) {
            // Choice gives the position of the name in the list, and the closure casts it to the
            // enum. The list must therefore follow the order of RenderMode: "WorldSpace" is 2. The
            // last argument is the position used when the field is absent. The other Choice calls
            // work the same way.
            const int mode = f.Choice("renderMode", {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}, 0);
            const int order = f.Int("sortingOrder", 0);
            const bool overrideSorting = f.Bool("overrideSorting", false);
            return [=](Canvas& c) {
                c.SetRenderMode(static_cast<RenderMode>(mode));
                c.SetSortingOrder(order);
                c.SetOverrideSorting(overrideSorting);
            };
        }));
    // Sprite and art are separate sources and a template may give either, both or neither. The
    // sprite is set in every case, even when null, and art is applied after it only if a path was
    // given.
    r.RegisterComponent("Image", Make<Image>([](TemplateFields& f, const TemplateContext& context) {
                            auto sprite = SpriteField(f, context, "sprite");
                            const std::string art = ArtField(f, context);
                            // Read whether or not art is given, but used only by SetArt below;
                            // with a sprite alone it has no effect here.
                            const Rect slice = f.RectValue("slice", {0, 0, 0, 0});
                            std::optional<Color> colour;
                            ColourOf(f, colour);
                            const int type = f.Choice("imageType", {"Simple", "Sliced", "Tiled", "Filled"}, 0);
                            const float fill = f.Float("fillAmount", 1);
                            const bool preserve = f.Bool("preserveAspect", false);
                            const bool raycast = f.Bool("raycastTarget", true);
                            return [=](Image& image) {
                                image.SetSprite(sprite);
                                if (!art.empty())
                                    image.SetArt(art, {slice.x, slice.y, slice.width, slice.height});
                                // The optional is captured by value, so the closure still knows
                                // whether the template gave a colour at all.
                                if (colour)
                                    image.SetColor(*colour);
                                image.SetType(static_cast<Image::Type>(type));
                                image.SetFillAmount(fill);
                                image.SetPreserveAspect(preserve);
                                image.SetRaycastTarget(raycast);
                            };
                        }));
    r.RegisterComponent("RawImage", Make<RawImage>([](TemplateFields& f, const TemplateContext& context) {
                            std::shared_ptr<Texture2D> texture;
                            // An absent or empty name leaves the texture null without a fault, so
                            // an image can be described with art only. A name that fails to load
                            // refuses the whole component.
                            if (const std::string name = f.String("texture"); !name.empty()) {
                                auto loaded = LoadBundleTexture(context.bundle(), name);
                                if (loaded)
                                    texture = *loaded;
                                else
                                    f.Fail("field texture: " + loaded.error());
                            }
                            const std::string art = ArtField(f, context);
                            // The fallback covers the whole texture: origin 0, 0 and size 1, 1.
                            const Rect uv = f.RectValue("uvRect", {0, 0, 1, 1});
                            std::optional<Color> colour;
                            ColourOf(f, colour);
                            const bool raycast = f.Bool("raycastTarget", true);
                            return [=](RawImage& image) {
                                image.SetTexture(texture);
                                if (!art.empty())
                                    image.SetArt(art);
                                image.SetUvRect(uv);
                                if (colour)
                                    image.SetColor(*colour);
                                image.SetRaycastTarget(raycast);
                            };
                        }));
    r.RegisterComponent("SpriteRenderer", Make<SpriteRenderer>([](TemplateFields& f, const TemplateContext& context) {
                            auto sprite = SpriteField(f, context, "sprite");
                            const std::string art = ArtField(f, context);
                            // The size goes to SetArt alone; a renderer that shows only a sprite
                            // does not receive it.
                            const Vector2 size = f.Vector("size", {1, 1});
                            // Unlike the UI graphics above, this one sets a colour in every case,
                            // with white when the field is absent.
                            const Color colour = f.ColorValue("color", Color::white());
                            const std::string layer = f.String("sortingLayer");
                            const int order = f.Int("sortingOrder", 0);
                            const bool flipX = f.Bool("flipX", false), flipY = f.Bool("flipY", false);
                            return [=](SpriteRenderer& renderer) {
                                renderer.SetSprite(sprite);
                                if (!art.empty())
                                    renderer.SetArt(art, size);
                                renderer.SetColor(colour);
                                // Without a name the renderer stays on the sorting layer it was
                                // created with; the order is set either way.
                                if (!layer.empty())
                                    renderer.SetSortingLayerName(layer);
                                renderer.SetSortingOrder(order);
                                renderer.SetFlipX(flipX);
                                renderer.SetFlipY(flipY);
                            };
                        }));
    r.RegisterComponent("Text", Make<Text>([](TemplateFields& f, const TemplateContext&) {
                            const std::string text = f.String("text");
                            const float size = f.Float("fontSize", 14);
                            std::optional<Color> colour;
                            ColourOf(f, colour);
                            // The names run row by row, so the position is row times 3 plus
                            // column: "MiddleCenter" is 1 * 3 + 1 = 4. TextAnchor has to keep the
                            // same order for the cast below.
                            const int alignment =
                                f.Choice("alignment",
                                         {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                                         0);
                            const bool bestFit = f.Bool("bestFit", false);
                            // Off unless asked for, where Image and RawImage default to on: a
                            // label placed over a button then does not count as a raycast target
                            // itself.
                            const bool raycast = f.Bool("raycastTarget", false);
                            return [=](Text& t) {
                                t.SetText(text);
                                t.SetFontSize(size);
                                if (colour)
                                    t.SetColor(*colour);
                                t.SetAlignment(static_cast<TextAnchor>(alignment));
                                t.SetResizeTextForBestFit(bestFit);
                                t.SetRaycastTarget(raycast);
                            };
                        }));
}

void RegisterControls(BundleTemplateRegistry& r) {
    // A button binds its onClick handler, so it reads the component's description itself.
    TemplateComponentFactory plain = [](GameObject& object, const TemplateComponentInfo& info,
                                        const TemplateContext& context) -> Status {
        // Make passes its reader only the fields and the context, while Handler needs `info` as
        // well. The order of Make is kept by hand here: read, Finish, and only then AddComponent.
        TemplateFields f(info);
        const bool interactable = f.Bool("interactable", true);
        if (Status s = f.Finish(); !s)
            return s;
        Button& button = object.AddComponent<Button>();
        button.SetInteractable(interactable);
        // Handler may give nothing back, in which case the button is added without a listener and
        // no fault is reported.
        if (auto click = context.Handler(info, "onClick"))
            button.onClick.AddListener(std::move(click));
        return Status::Ok();
    };
    r.RegisterComponent("Button", std::move(plain));
    r.RegisterComponent(
        "ScrollRect", Make<ScrollRect>([](TemplateFields& f, const TemplateContext& context) {
            const bool horizontal = f.Bool("horizontal", true), vertical = f.Bool("vertical", true);
            // The fallback is position 1, "Elastic", not the first name as in the other choices.
            const int movement = f.Choice("movementType", {"Unrestricted", "Elastic", "Clamped"}, 1);
            const bool inertia = f.Bool("inertia", true);
            // Turns an object path into its RectTransform. An empty path gives null without a
            // fault; a path that leads nowhere, or to an object without a RectTransform, refuses
            // the component. The lookup happens now, so the named object must already exist when
            // this factory runs.
            auto rectAt = [&](std::string_view field) -> RectTransform* {
                const std::string path = f.String(field);
                if (path.empty())
                    return nullptr;
                GameObject* found = context.Find(path);
                if (!found || !found->rectTransform()) {
                    f.Fail("field " + std::string(field) + ": no UI object " + path + " under this object");
                    return nullptr;
                }
                return found->rectTransform();
            };
            RectTransform* content = rectAt("content");
            RectTransform* viewport = rectAt("viewport");
            // The two RectTransform pointers are captured raw. That works because Make runs the
            // closure within the same factory call and does not keep it.
            return [=](ScrollRect& s) {
                s.SetHorizontal(horizontal);
                s.SetVertical(vertical);
                s.SetMovementType(static_cast<ScrollRect::MovementType>(movement));
                s.SetInertia(inertia);
                s.SetContent(content);
                s.SetViewport(viewport);
            };
        }));
}

void RegisterPhysics(BundleTemplateRegistry& r) {
    // Size and offset go to the collider as given; a template that names neither gets a 1 by 1
    // box.
    r.RegisterComponent("BoxCollider2D", Make<BoxCollider2D>([](TemplateFields& f, const TemplateContext&) {
                            const Vector2 size = f.Vector("size", {1, 1}), offset = f.Vector("offset", {});
                            const bool trigger = f.Bool("isTrigger", false);
                            return [=](BoxCollider2D& c) {
                                c.SetSize(size);
                                c.SetOffset(offset);
                                c.SetIsTrigger(trigger);
                            };
                        }));
    r.RegisterComponent("PolygonCollider2D", Make<PolygonCollider2D>([](TemplateFields& f, const TemplateContext&) {
                            std::vector<Vector2> points = f.Points("points");
                            // The count is checked only when the field is given: two points, or an
                            // empty list, are a fault, while leaving the field out is allowed.
                            if (f.Has("points") && points.size() < 3)
                                f.Fail("field points: a polygon needs at least three points");
                            const Vector2 offset = f.Vector("offset", {});
                            const bool trigger = f.Bool("isTrigger", false);
                            return [=](PolygonCollider2D& c) {
                                // Empty here means that the field was absent, since a short list
                                // has been refused above. The collider then keeps the shape it was
                                // created with.
                                if (!points.empty())
                                    c.SetPoints(points);
                                c.SetOffset(offset);
                                c.SetIsTrigger(trigger);
                            };
                        }));
    r.RegisterComponent("Rigidbody2D", Make<Rigidbody2D>([](TemplateFields& f, const TemplateContext&) {
                            // The names follow the order of RigidbodyType2D for the cast below, so
                            // "Kinematic" is 1; an absent field makes the body dynamic.
                            const int type = f.Choice("bodyType", {"Dynamic", "Kinematic", "Static"}, 0);
                            const float gravity = f.Float("gravityScale", 1), mass = f.Float("mass", 1);
                            const bool freeze = f.Bool("freezeRotation", false);
                            return [=](Rigidbody2D& b) {
                                b.SetBodyType(static_cast<RigidbodyType2D>(type));
                                b.SetGravityScale(gravity);
                                b.SetMass(mass);
                                b.SetFreezeRotation(freeze);
                            };
                        }));
}

// SkeletonGraphic and SkeletonAnimation read the same fields.
template <class T>
Factory SkeletonFactory() {
    // Serves both players, so T must offer Initialize and the public fields set at the end; a
    // field renamed in one of them stops this template from compiling for it.
    return Make<T>([](TemplateFields& f, const TemplateContext& context) {
        std::shared_ptr<const SkeletonData> data;
        const std::string name = f.String("skeleton");
        SkeletonJson::Options options;
        // Read before the skeleton is loaded, because the scale is an option of the JSON reader
        // and not a setting of the player. The timeScale further down is the player's own.
        options.scale = f.Float("scale", 1);
        if (name.empty()) {
            // The skeleton is required, unlike the sprites, textures and clips elsewhere, which
            // may be left out.
            f.Fail("field skeleton: needed");
        } else {
            auto read = SkeletonJson::ReadBundle(context.sharedBundle(), name, options);
            if (read)
                data = *read;
            else
                f.Fail("field skeleton: " + read.error());
        }
        const std::string animation = f.String("animation"), skin = f.String("skin");
        const bool loop = f.Bool("loop", false);
        const float timeScale = f.Float("timeScale", 1);
        // Runs only when the skeleton was read, so `data` holds a result here. It is a shared
        // pointer to const data, which the closure keeps alive until the player has been
        // initialized.
        return [=](T& player) {
            player.Initialize(data);
            player.startingAnimation = animation;
            player.startingLoop = loop;
            player.initialSkin = skin;
            player.timeScale = timeScale;
        };
    });
}

void RegisterPlayers(BundleTemplateRegistry& r) {
    r.RegisterComponent("SkeletonGraphic", SkeletonFactory<SkeletonGraphic>());
    r.RegisterComponent("SkeletonAnimation", SkeletonFactory<SkeletonAnimation>());
    r.RegisterComponent("AudioSource", Make<AudioSource>([](TemplateFields& f, const TemplateContext& context) {
                            std::shared_ptr<const AudioClip> clip;
                            if (const std::string name = f.String("clip"); !name.empty()) {
                                // The search is limited to audio assets, so a name that belongs
                                // only to another kind of asset is reported as a missing sound.
                                const BundleAsset* asset = context.bundle().Find(name, AssetType::AudioClip);
                                // A missing asset is turned into the same Result type that
                                // decoding returns, so one check below reports both kinds of
                                // failure.
                                auto made = asset ? AudioClip::FromMemory(asset->name, asset->bytes)
                                                  : Result<std::shared_ptr<const AudioClip>>::Fail(
                                                        "bundle " + context.bundle().name() + " has no sound " + name);
                                if (made)
                                    clip = *made;
                                else
                                    f.Fail("field clip: " + made.error());
                            }
                            const float volume = f.Float("volume", 1);
                            // Sound starts on awake unless the template says no; VideoPlayer below
                            // has the opposite default.
                            const bool loop = f.Bool("loop", false), playOnAwake = f.Bool("playOnAwake", true);
                            return [=](AudioSource& source) {
                                source.SetClip(clip);
                                source.SetVolume(volume);
                                source.SetLoop(loop);
                                source.playOnAwake = playOnAwake;
                            };
                        }));
    // The template names a controller that code has registered, since a state machine is built in
    // C++ and not described in the bundle. The field is required in effect: a name with no
    // registered factory refuses the component, and so does a context without a registry.
    r.RegisterComponent("Animator", Make<Animator>([](TemplateFields& f, const TemplateContext& context) {
                            std::shared_ptr<const AnimatorController> controller;
                            const std::string name = f.String("controller");
                            const auto* factory =
                                context.registry() ? context.registry()->FindAnimatorController(name) : nullptr;
                            if (!factory)
                                f.Fail("field controller: no animator controller \"" + name + "\" is registered");
                            else
                                controller = (*factory)();
                            // The animator was added without a controller. SetController fills in
                            // the default parameters and enters the default state straight away,
                            // so stateEntered is raised here, before code outside has the chance
                            // to listen.
                            return [=](Animator& animator) { animator.SetController(controller); };
                        }));
    // Like the animator, this one is set up by registered code: the template gives only a name,
    // and the function found under it configures the new component.
    r.RegisterComponent("ParticleSystem", Make<ParticleSystem>([](TemplateFields& f, const TemplateContext& context) {
                            const std::string name = f.String("system");
                            const auto* setup =
                                context.registry() ? context.registry()->FindParticleSystem(name) : nullptr;
                            if (!setup)
                                f.Fail("field system: no particle system \"" + name + "\" is registered");
                            // The closure keeps its own copy of the function and no pointer into
                            // the registry.
                            BundleTemplateRegistry::ParticleSetup copy = setup ? *setup : nullptr;
                            return [=](ParticleSystem& system) {
                                // An unknown name has already been refused, so this test covers a
                                // name registered with an empty function; the system then keeps
                                // its initial settings.
                                if (copy)
                                    copy(system);
                            };
                        }));
    r.RegisterComponent("VideoPlayer", Make<VideoPlayer>([](TemplateFields& f, const TemplateContext& context) {
                            std::shared_ptr<const std::vector<std::uint8_t>> bytes;
                            std::string label;
                            if (const std::string name = f.String("clip"); !name.empty()) {
                                // Looked up by name alone, with no asset type asked for, unlike
                                // the sound of an AudioSource.
                                if (const BundleAsset* asset = context.bundle().Find(name)) {
                                    // The video's bytes are copied into a buffer of their own, so
                                    // the player does not depend on the bundle's memory. Being
                                    // shared, the buffer is not copied again when the closure or
                                    // the player takes it.
                                    bytes = std::make_shared<const std::vector<std::uint8_t>>(asset->bytes);
                                    label = context.bundle().name() + "/" + asset->path;
                                } else {
                                    f.Fail("field clip: bundle " + context.bundle().name() + " has no video " + name);
                                }
                            }
                            const bool loop = f.Bool("isLooping", false), playOnAwake = f.Bool("playOnAwake", false);
                            return [=](VideoPlayer& player) {
                                // Without a clip field the player is added with no video, which
                                // code can set later; loop and start settings apply either way.
                                if (bytes)
                                    player.SetClip(bytes, label);
                                player.isLooping = loop;
                                player.playOnAwake = playOnAwake;
                            };
                        }));
}

}  // namespace

// Must run on a registry before templates that name these components are built from it. A new
// component type belongs in one of the four groups, registered under the exact name that templates
// use.
void RegisterBuiltinTemplateComponents(BundleTemplateRegistry& registry) {
    RegisterGraphics(registry);
    RegisterControls(registry);
    RegisterPhysics(registry);
    RegisterPlayers(registry);
}

}  // namespace engine
