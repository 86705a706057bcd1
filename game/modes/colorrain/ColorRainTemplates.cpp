// The colour-rain screen's components and its one handler, as the bundle's template "ColorRainMode" names them.
// Object fields are paths inside the template; art and clip fields name assets of the bundle, and a missing one
// refuses the template.
#include <sstream>

#include "engine/assets/BundleArt.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/ui/RawImage.h"
#include "game/modes/ShapeColorManager.h"
#include "game/modes/colorrain/ColorRainAudio.h"
#include "game/modes/colorrain/ColorRainHandHelp.h"
#include "game/modes/colorrain/ColorRainSpawner.h"

namespace ShapeColor {

namespace {

using engine::Status;
using engine::TemplateComponentInfo;
using engine::TemplateContext;
using engine::TemplateFields;

// Trims spaces and drops blank items, so "a, ,b " split at commas gives "a" and "b". With a space
// as separator, this makes a run of spaces count as one.
std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, separator)) {
        const size_t a = item.find_first_not_of(' '), b = item.find_last_not_of(' ');
        if (a != std::string::npos)
            out.push_back(item.substr(a, b - a + 1));
    }
    return out;
}

// After Fail it still returns what it found, which may be null or an object without a
// RectTransform. Callers must get past Finish before they use the pointer.
engine::GameObject* ObjectField(TemplateFields& f, const TemplateContext& context, std::string_view name) {
    const std::string path = f.String(name);
    engine::GameObject* found = path.empty() ? nullptr : context.Find(path);
    if (!found || !found->rectTransform())
        f.Fail("field " + std::string(name) + ": no UI object '" + path + "' under this object");
    return found;
}

// An SVG asset of the bundle by path without extension; its art path for the art service.
std::string ArtAsset(TemplateFields& f, const TemplateContext& context, const std::string& path,
                     std::string_view field) {
    if (!context.bundle().Find(path + ".svg")) {
        f.Fail("field " + std::string(field) + ": no SVG asset '" + path + "' in the bundle");
        return {};
    }
    // The returned path does not say which bundle holds it, so the bundle is handed to the art
    // service here.
    engine::BundleArt::Instance().Add(context.sharedBundle());
    return path;
}

// Reads and checks every field before adding the component, so a refused template leaves no
// half-filled manager on the object. The other Add functions keep the same order.
Status AddManager(engine::GameObject& object, const TemplateComponentInfo& info, const TemplateContext& context) {
    TemplateFields f(info);
    engine::GameObject* board = ObjectField(f, context, "board");
    engine::GameObject* image = ObjectField(f, context, "image");
    engine::GameObject* next = ObjectField(f, context, "nextButton");
    // The field may be left out, giving null, but a path that is given and leads nowhere refuses
    // the template like the required ones.
    engine::GameObject* particles = f.Has("particles") ? ObjectField(f, context, "particles") : nullptr;
    std::vector<SplatShape> splats;
    for (const std::string& path : SplitList(f.String("splats"), ',')) {
        auto text = context.bundle().LoadText(path + ".svg");
        auto pixels = text ? engine::SvgRasterizer::Render(*text, 150, 150)
                           : engine::Result<std::shared_ptr<engine::Texture2D>>(Status::Fail("no such asset"));
        if (!pixels) {
            f.Fail("field splats: '" + path + "': " + pixels.error());
            // Goes on to the next path so that one load can report every bad splat.
            continue;
        }
        // The size given here must match the rendered 150 x 150, because ApplyShapeSplat paints
        // nothing when the pixel count differs from width times height.
        splats.push_back({150, 150, (*pixels)->GetPixels32()});
    }
    if (splats.empty())
        f.Fail("field splats: no splat shape");
    if (Status s = f.Finish(); !s)
        return s;
    auto& manager = object.AddComponent<ShapeColorManager>();
    manager.PrimaryBoard = board;
    manager.imageObject = image;  // its RawImage is added after this component
    manager.nextButtonTransform = next;
    manager.CorrectParticleParent = particles;
    manager.fillShapeSprites = std::move(splats);
    return Status::Ok();
}

Status AddSpawner(engine::GameObject& object, const TemplateComponentInfo& info, const TemplateContext& context) {
    TemplateFields f(info);
    engine::GameObject* board = ObjectField(f, context, "board");
    std::vector<ColorDropConfig> kinds;
    // "Red drops/Red #E63946; Blue drops/Blue #3DA5D9"
    for (const std::string& entry : SplitList(f.String("drops"), ';')) {
        // The parts are split at spaces, so neither the name nor the art path can contain one.
        // "Red drops/Red #E63946" gives the name "Red", the art "drops/Red" and the colour
        // "#E63946".
        std::vector<std::string> parts = SplitList(entry, ' ');
        if (parts.size() != 3) {
            f.Fail("field drops: '" + entry + "' is not 'name art #rrggbb'");
            continue;
        }
        // A throwaway component with a single field lets the template's own colour parser read the
        // text. Its errors gather in cf, so they are copied to f below; otherwise a bad colour
        // would go unreported.
        TemplateComponentInfo colour;
        colour.fields["color"] = parts[2];
        TemplateFields cf(colour);
        const engine::Color c = cf.ColorValue("color", engine::Color::white());
        if (Status s = cf.Finish(); !s) {
            f.Fail("field drops: " + s.error());
            continue;
        }
        // A missing asset gives an empty art path here, but it has also failed f, so the list is
        // thrown away at Finish.
        kinds.push_back({parts[0], ArtAsset(f, context, parts[1], "drops"), engine::Color32::From(c)});
    }
    const float yOffset = f.Float("spawnYOffset", 120), extra = f.Float("fallDistanceExtra", 80);
    if (Status s = f.Finish(); !s)
        return s;
    auto& spawner = object.AddComponent<ColorRainSpawner>();
    // The board can be dereferenced only because Finish has passed: ObjectField fails on a null
    // object and on one without a RectTransform.
    spawner.boardRectTransform = board->rectTransform();
    spawner.dropConfigs = std::move(kinds);
    spawner.spawnYOffset = yOffset;
    spawner.fallDistanceExtra = extra;
    return Status::Ok();
}

// The hand image must be in the bundle, while idleTimeout falls back to 15.
Status AddHandHelp(engine::GameObject& object, const TemplateComponentInfo& info, const TemplateContext& context) {
    TemplateFields f(info);
    const std::string hand = ArtAsset(f, context, f.String("hand"), "hand");
    const float idle = f.Float("idleTimeout", 15);
    if (Status s = f.Finish(); !s)
        return s;
    auto& help = object.AddComponent<ColorRainHandHelp>();
    help.handArt = hand;
    help.idleTimeout = idle;
    return Status::Ok();
}

Status AddAudioPlayer(engine::GameObject& object, const TemplateComponentInfo& info, const TemplateContext& context) {
    TemplateFields f(info);
    std::vector<std::string> splashes = SplitList(f.String("splash"), ',');
    // Checks every clip instead of stopping at the first gap, so all missing names are reported
    // together.
    for (const std::string& clip : splashes)
        if (!context.bundle().Find(clip, engine::AssetType::AudioClip))
            f.Fail("field splash: no clip '" + clip + "' in the bundle");
    if (Status s = f.Finish(); !s)
        return s;
    auto& audio = object.AddComponent<AudioPlayer>();
    audio.SplashaudioClips = std::move(splashes);
    // The clips are kept as names only, so the player is given the bundle they were checked
    // against.
    audio.bundle = context.sharedBundle();
    return Status::Ok();
}

// Reads no field but still goes through Finish, so an error found there refuses the component as
// it does for the others.
Status AddPlayerInput(engine::GameObject& object, const TemplateComponentInfo& info, const TemplateContext&) {
    TemplateFields f(info);
    if (Status s = f.Finish(); !s)
        return s;
    object.AddComponent<PlayerInput>();
    return Status::Ok();
}

}  // namespace

// The names are the keys by which a template asks for its components and handler, so renaming one
// here means changing the templates that use it.
void RegisterColorRainTemplates(engine::BundleTemplateRegistry& registry) {
    registry.RegisterComponent("ShapeColorManager", AddManager);
    registry.RegisterComponent("ColorRainSpawner", AddSpawner);
    registry.RegisterComponent("ColorRainHandHelp", AddHandHelp);
    registry.RegisterComponent("AudioPlayer", AddAudioPlayer);
    registry.RegisterComponent("PlayerInput", AddPlayerInput);
    registry.RegisterHandler("OnNextButtonPress", [](engine::GameObject&) {
        // The manager is looked up at each press, not captured, because registration runs before
        // any screen has made one. Without a manager the press does nothing.
        if (ShapeColorManager* manager = ShapeColorManager::Instance.get())
            manager->OnNextButtonPress();
    });
}

namespace {
// Registered when the game starts, as every screen of the game is.
const bool kRegistered = [] {
    // Runs as a side effect of initialising kRegistered, so it depends on this object file being
    // linked in and on Instance() working during static initialisation.
    RegisterColorRainTemplates(engine::BundleTemplateRegistry::Instance());
    return true;
}();
}  // namespace

}  // namespace ShapeColor
