// The garden screen's components and handlers, by the names its screen template "Screen-5" uses.
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ui/ScreenPress.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BackGroundMoving.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/GardenCharacterManager.h"
#include "game/garden/GardenTemplateFields.h"
#include "game/garden/HorseActivity.h"

namespace game::garden {
namespace {

using engine::GameObject;
using engine::Status;
using engine::TemplateComponentInfo;
using engine::TemplateContext;
using engine::TemplateFields;

using templatefields::FindObject;
using templatefields::Make;
using templatefields::Object;
using templatefields::Rect;

// Both controllers are filled from the same eight fields, so one factory serves any control type
// with these members. The outer lambda reads the fields; the inner one it returns runs once they
// have all passed, on the component just added. The references are copied into it because the
// outer lambda's locals are gone by then.
template <class Control>
engine::TemplateComponentFactory CharacterFactory() {
    return Make<Control>([](TemplateFields& f, const TemplateContext& c) {
        auto tummy = Object(f, c, "tummy");
        auto face = Object(f, c, "face");
        auto left = Object(f, c, "arrowLeft");
        auto right = Object(f, c, "arrowRight");
        auto cover = Object(f, c, "whiteCover");
        auto room = Object(f, c, "room");
        auto help = Object(f, c, "helpTarget");
        auto hand = Object(f, c, "handHelp");
        return [=](Control& control, GameObject&) {
            control.Tummy = tummy;
            control.Face = face;
            control.ArrowLeft = left;
            control.ArrowRight = right;
            control.Whitetransition = cover;
            control._Room = room;
            control._helpTarget = help;
            control.HandHelp = hand;
        };
    });
}

// The controller whose arrow was pressed.
CharacterDragControl* ArrowOwner(const GameObject& arrow) {
    // Either controller may be absent, hence the null test before its arrows are compared. An
    // arrow that belongs to neither gives null, and the handler then ignores the press.
    for (CharacterDragControl* c : {static_cast<CharacterDragControl*>(ZumpoDragControl::Instance.get()),
                                    static_cast<CharacterDragControl*>(TikoDragControl::Instance.get())})
        if (c && (c->ArrowLeft.get() == &arrow || c->ArrowRight.get() == &arrow))
            return c;
    return nullptr;
}

}  // namespace

void RegisterGardenTemplateComponents(engine::BundleTemplateRegistry& registry) {
    // The component added here is a plain Component; the work is setting the tag on the object.
    // Without a tag field the object gets Untagged.
    registry.RegisterComponent("GardenTag", Make<engine::Component>([](TemplateFields& f, const TemplateContext&) {
                                   std::string tag = f.String("tag", "Untagged");
                                   return [tag](engine::Component&, GameObject& object) { object.SetTag(tag); };
                               }));
    // A garden object with a canvas of its own answers the pointer through a raycaster of its own.
    registry.RegisterComponent("GraphicRaycaster",
                               Make<engine::GraphicRaycaster>([](TemplateFields&, const TemplateContext&) {
                                   return [](engine::GraphicRaycaster&, GameObject&) {};
                               }));
    registry.RegisterComponent(
        "ScrollHandler", Make<engine::ScrollRect>([](TemplateFields& f, const TemplateContext& c) {
            const bool horizontal = f.Bool("horizontal", true);
            const bool vertical = f.Bool("vertical", false);
            // Choice gives the position in this list, which is cast to MovementType below, so the
            // names must stay in the enum's order. With no field the result is 2, Clamped.
            const int movement = f.Choice("movementType", {"Unrestricted", "Elastic", "Clamped"}, 2);
            engine::RectTransform* content = Rect(f, c, "content");
            engine::RectTransform* viewport = Rect(f, c, "viewport");
            // The raw pointers captured here are used straight away, in the same factory call that
            // looked them up, so they need no Ref.
            return [=](engine::ScrollRect& s, GameObject&) {
                s.SetHorizontal(horizontal);
                s.SetVertical(vertical);
                s.SetMovementType(static_cast<engine::ScrollRect::MovementType>(movement));
                s.SetContent(content);
                s.SetViewport(viewport);
            };
        }));
    registry.RegisterComponent("BackGroundMoving",
                               Make<BackGroundMoving>([](TemplateFields& f, const TemplateContext& c) {
                                   auto* l4 = Rect(f, c, "layer4");
                                   auto* l2 = Rect(f, c, "layer2");
                                   auto* l1 = Rect(f, c, "layer1");
                                   auto* bg = Rect(f, c, "bgLayer");
                                   return [=](BackGroundMoving& mover, GameObject& object) {
                                       // The ScrollRect is taken from the same object, not from a
                                       // field, so ScrollHandler has to be added to that object
                                       // before BackGroundMoving.
                                       mover._ScrollRect = object.GetComponent<engine::ScrollRect>();
                                       mover._Layer4RectTransform = l4;
                                       mover._Layer2RectTransform = l2;
                                       mover._Layer1RectTransform = l1;
                                       mover.bgLayer = bg;
                                   };
                               }));
    registry.RegisterComponent("GardenDecor", Make<GardenDecor>([](TemplateFields&, const TemplateContext&) {
                                   return [](GardenDecor&, GameObject&) {};
                               }));
    registry.RegisterComponent("GardenCharacterManager",
                               Make<GardenCharacterManager>([](TemplateFields& f, const TemplateContext& c) {
                                   std::vector<engine::Ref<engine::Transform>> list;
                                   std::stringstream in(f.String("characters"));
                                   // Splits at commas without trimming: "A,B" looks up A and B,
                                   // while "A, B" looks up B with a leading space. An empty field
                                   // gives no paths and so an empty list. A path that finds
                                   // nothing fails the field, and the manager is then not added.
                                   for (std::string path; std::getline(in, path, ',');) {
                                       GameObject* found = FindObject(c, path);
                                       if (!found)
                                           f.Fail("field characters: no object " + path);
                                       else
                                           list.emplace_back(&found->transform());
                                   }
                                   return [list](GardenCharacterManager& m, GameObject&) { m.characters = list; };
                               }));
    registry.RegisterComponent("AudioControlNewCC",
                               Make<AudioControlNewCC>([](TemplateFields& f, const TemplateContext& c) {
                                   auto bg = Object(f, c, "bgSource");
                                   return [bg](AudioControlNewCC& bank, GameObject&) { bank.bgAudioObject = bg; };
                               }));
    registry.RegisterComponent("HorseActivity", Make<HorseActivity>([](TemplateFields& f, const TemplateContext& c) {
                                   // This is the object HorseActivity hides during a ride and
                                   // grows back afterwards. An absent field leaves it empty, which
                                   // both of those steps accept.
                                   auto horse = Object(f, c, "horse");
                                   return [horse](HorseActivity& toy, GameObject&) { toy.prop = horse; };
                               }));
    registry.RegisterComponent("PickUpArea", Make<PickUpArea>([](TemplateFields&, const TemplateContext&) {
                                   return [](PickUpArea&, GameObject&) {};
                               }));
    registry.RegisterComponent("ZumpoDragControl", CharacterFactory<ZumpoDragControl>());
    registry.RegisterComponent("TikoDragControl", CharacterFactory<TikoDragControl>());

    // The handlers look up the current instance at each press instead of holding a pointer that
    // could outlive its screen; a press without an instance does nothing.
    registry.RegisterHandler("OnGardenBackButton", [](GameObject&) {
        if (BackGroundMoving* mover = BackGroundMoving::Instance.get())
            mover->OnBackButtonPressed();
    });
    registry.RegisterHandler("ArrowButtonClicked", [](GameObject& arrow) {
        if (CharacterDragControl* owner = ArrowOwner(arrow))
            owner->ArrowButtonClicked();
    });
    // A tap on the horse: it neighs and rocks.
    registry.RegisterHandler("OnHorseTapped", [](GameObject& toy) {
        // Find searches from the tapped toy, so the picture must be named Horse. While it is
        // inactive the tap is ignored; HorseActivity deactivates its prop for the length of a
        // ride.
        engine::Transform* horse = toy.transform().Find("Horse");
        if (!horse || !horse->gameObject().activeSelf())
            return;
        AudioControlNewCC::Play("horse_Voice", CharacterName::Zumpo);
        // A punch swings around the angle it starts from. Stopping the running one and returning
        // to zero first keeps quick taps from leaving the horse tilted.
        engine::tween::KillTarget(*horse);
        horse->SetLocalEulerAngles({0, 0, 0});
        engine::tween::PunchRotation(*horse, {0, 0, 12}, 0.8f, 4, 0.5f);
    });
    // The music toys: each plays its own clip and bounces.
    registry.RegisterHandler("OnMusicToyTapped", [](GameObject& toy) {
        // Built on the first tap and kept. Music_Toy3 gives clip 2; a name outside the table falls
        // back to clip 0, the one Music_Toy1 uses.
        static const std::map<std::string, int> toyAudioIndices = {
            {"Music_Toy1", 0}, {"Music_Toy2", 1}, {"Music_Toy3", 2}, {"Music_Toy4", 3}};
        auto it = toyAudioIndices.find(toy.name());
        if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
            bank->OnMusicToyButtonClick(it == toyAudioIndices.end() ? 0 : it->second);
        // The earlier bounce is ended before the next starts, so quick taps do not pile one punch
        // on another.
        engine::tween::KillTarget(toy.transform(), true);
        engine::tween::PunchScale(toy.transform(), {0.12f, 0.12f, 0}, 0.4f, 4, 0.5f);
    });
}

namespace {

// The initialiser is what matters here, not the value: it runs the registration during static
// initialisation, so no explicit call is needed.
const bool kRegistered = [] {
    RegisterGardenTemplateComponents(engine::BundleTemplateRegistry::Instance());
    return true;
}();

}  // namespace

}  // namespace game::garden
