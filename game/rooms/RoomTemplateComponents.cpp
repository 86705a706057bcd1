/*
 * Fills the template registry with the room hub's component factories and press handlers. A
 * factory first reads and checks a template's fields, then attaches the component and copies the
 * values in, so a refused template adds no component. A handler receives the pressed object and
 * looks up the room's static Instance at the time of the press, which is why it can be registered
 * before a room exists. Where the friends and family rooms share a handler name, the pressed
 * object's place in the hierarchy decides who gets it. A namespace-scope initialiser at the end
 * starts the registration.
 */
#include "game/rooms/RoomTemplateComponents.h"

#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/rooms/CharacterManager.h"
#include "game/rooms/FamilyRoomAnimations.h"
#include "game/rooms/FreindsRoomAnimations.h"
#include "game/rooms/FriendsRoomToys.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"
#include "game/rooms/ZumpoRoomRewamp.h"

using game::CharacterLines;
using game::RegisterRoomTemplateComponents;

namespace {

using engine::GameObject;
using engine::Status;
using engine::TemplateComponentInfo;
using engine::TemplateContext;
using engine::TemplateFields;

// Cuts the text at the separator and trims spaces, not tabs, from both ends of an item. Blank
// items are dropped, so an empty text gives an empty list and " a ,, b" gives "a" and "b". A list
// therefore cannot hold an empty slot: the items after a blank move up.
std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, separator)) {
        const auto first = item.find_first_not_of(' ');
        const auto last = item.find_last_not_of(' ');
        // Testing first is enough, since last is npos in the same case, an item of nothing but
        // spaces.
        if (first != std::string::npos)
            out.push_back(item.substr(first, last - first + 1));
    }
    return out;
}

// An object field: a path below the component's object; a path that names nothing refuses the template.
engine::Ref<GameObject> ObjectField(TemplateFields& fields, const TemplateContext& context, const char* name) {
    const std::string path = fields.String(name);
    // An empty path leaves the reference null without failing the template, so a caller that
    // cannot do without the object has to test for it, as the skeleton field does.
    if (path.empty())
        return {};
    GameObject* found = context.Find(path);
    // Fail does not stop the reading. The null is returned and the refusal takes effect when Make
    // calls Finish.
    if (!found)
        fields.Fail(std::string("field ") + name + ": no object " + path);
    return found;
}

std::vector<engine::Ref<GameObject>> ObjectList(TemplateFields& fields, const TemplateContext& context,
                                                const char* name) {
    std::vector<engine::Ref<GameObject>> out;
    for (const std::string& path : SplitList(fields.String(name), ',')) {
        GameObject* found = context.Find(path);
        if (!found)
            fields.Fail(std::string("field ") + name + ": no object " + path);
        // A missing object still takes its slot, so positions and size stay those of the path
        // list. The recorded failure keeps such a list from reaching a component.
        out.emplace_back(found);
    }
    return out;
}

// Builds a factory in two stages: read turns the fields into values and returns a function holding
// them, and that function writes them into the new component. The factory keeps its own copy of
// read and calls it as const, so read cannot carry state from one template to the next.
template <class T, class Read>
engine::TemplateComponentFactory Make(Read read) {
    return [read](GameObject& object, const TemplateComponentInfo& info, const TemplateContext& context) -> Status {
        TemplateFields fields(info);
        auto apply = read(fields, context);
        // Leaving here comes before AddComponent, so the object keeps just the components it had.
        // Attaching first would leave a component behind on a refused template.
        if (Status s = fields.Finish(); !s)
            return s;
        // The object and the context go along for wiring that is not a field, such as the hub's
        // audio source and shared bundle.
        apply(object.AddComponent<T>(), object, context);
        return Status::Ok();
    };
}

// Passes a press to the current room of type T. T is deduced from the member pointer, so it is the
// class that declares the handler, and Instance is read from that class. A press with no room
// present ends in a warning instead of a call through null.
template <class T>
void WithHub(GameObject& source, void (T::*handler)(GameObject*)) {
    if (T* room = T::Instance.get())
        (room->*handler)(&source);
    else
        engine::Log::Warning("Rooms", "no room for the press on", source.name());
}

// Whether `object` stands below `room`'s object (handlers the friends and family rooms share by name).
bool Below(GameObject& object, const engine::Component* room) {
    // With no room to stand below, the answer is no, and the shared handlers then turn to the
    // family room.
    if (!room)
        return false;
    // The walk starts at the object itself, so the room's own object counts as below. It climbs
    // parent by parent until the parent is null.
    for (engine::Transform* at = &object.transform(); at; at = at->parent())
        if (&at->gameObject() == &room->gameObject())
            return true;
    return false;
}

void RegisterFriendsRoom(engine::BundleTemplateRegistry& registry) {
    using Friends = FreindsRoomAnimations;
    registry.RegisterComponent("FreindsRoomAnimations", Make<Friends>([](TemplateFields& f, const TemplateContext& c) {
                                   auto panel = ObjectField(f, c, "bottomPanel");
                                   auto chair = ObjectField(f, c, "toyChair");
                                   auto teddy = SplitList(f.String("teddySounds"), ',');
                                   auto elephant = SplitList(f.String("elephentSounds"), ',');
                                   // Lines are split at '|' because an animation name can hold a
                                   // comma: "Room_Game/Friends/Zu_N_They are my best friends,
                                   // just_L" would fall into two pieces at a comma.
                                   auto lines = SplitList(f.String("zumpoLines"), '|');
                                   auto clips = SplitList(f.String("zumpoClips"), '|');
                                   // SplitList drops blanks, so a field of spaces and commas
                                   // counts as empty here too.
                                   if (teddy.empty() || elephant.empty())
                                       f.Fail("fields teddySounds and elephentSounds: at least one clip each");
                                   // The capture is by value because these locals end when the
                                   // reading returns, before Make calls the function.
                                   return [=](Friends& room, GameObject&, const TemplateContext&) {
                                       room.FrinedsRoomBottompanel = panel;
                                       room.ToyChair = chair;
                                       room.TeddySouds = teddy;
                                       room.ElephentSounds = elephant;
                                       room.zumpoLines = lines;
                                       room.zumpoClips = clips;
                                   };
                               }));
    // Nine template names lead to one method. It receives the pressed object and not the handler
    // name, so the object is what it has to tell the toys apart.
    for (const char* name : {"OnToyChairButonClick", "OnTeddyElePhentButonClick", "OnSmallCarButtonClick",
                             "OnBigCarButtonClick", "OnBirdButtonClick", "OnCupBOardCarButtonClick",
                             "OnCupBOardCommonButtonClick", "OnAuqariumButtonClick", "OnTrainButtonClick"})
        registry.RegisterHandler(name, [](GameObject& s) { WithHub(s, &Friends::OnToyClick); });
    registry.RegisterHandler("OnSnowGlobeClick", [](GameObject& s) { WithHub(s, &Friends::OnSnowGlobeClick); });
    registry.RegisterHandler("OnShoesButtonClick", [](GameObject& s) { WithHub(s, &Friends::OnShoesButtonClick); });
    registry.RegisterHandler("OnThemeObjectClick", [](GameObject& s) { WithHub(s, &Friends::OnThemeObjectClick); });
    game::rooms::RegisterFriendsRoomControllers(registry);
}

}  // namespace

void game::RegisterRoomTemplateComponents(engine::BundleTemplateRegistry& registry) {
    registry.RegisterComponent("ZumpoRoomRewamp",
                               Make<ZumpoRoomRewamp>([](TemplateFields& f, const TemplateContext& c) {
                                   auto alerts = ObjectList(f, c, "alertIcons");
                                   auto overlays = ObjectList(f, c, "downloadButtons");
                                   auto cover = ObjectField(f, c, "whiteCover");
                                   // Sizes are compared after blanks are dropped, so three icons
                                   // against "a,,c" is 3 to 2 and refuses the template.
                                   if (alerts.size() != overlays.size())
                                       f.Fail("fields alertIcons and downloadButtons: not one each per garden button");
                                   return [=](ZumpoRoomRewamp& hub, GameObject& object, const TemplateContext& ctx) {
                                       hub.AlertICons = alerts;
                                       hub.DowloadButtons = overlays;
                                       hub.Whitetransition = cover;
                                       hub.roomBundle = ctx.sharedBundle();
                                       // The source is created on the hub's own object once the
                                       // fields have passed, so the template has no field for it.
                                       hub.src_audio = &object.AddComponent<engine::AudioSource>();
                                   };
                               }));
    registry.RegisterComponent("ZumpoRoomAnimations",
                               Make<ZumpoRoomAnimations>([](TemplateFields& f, const TemplateContext& c) {
                                   // These fields may stay empty: the room tests each reference
                                   // before use and goes on without the missing piece. Without a
                                   // strip, for instance, the walk back ends on a timer.
                                   auto strip = ObjectField(f, c, "strip");
                                   auto zumpo = ObjectField(f, c, "zumpo");
                                   auto back = ObjectField(f, c, "backButton");
                                   auto panel = ObjectField(f, c, "bottomPanel");
                                   auto pots = SplitList(f.String("potSounds"), ',');
                                   return [=](ZumpoRoomAnimations& room, GameObject&, const TemplateContext&) {
                                       room.Strip = strip;
                                       room.Zumpo = zumpo;
                                       room.BackButton = back;
                                       room.BottomPanel = panel;
                                       room.potSounds = pots;
                                   };
                               }));
    registry.RegisterComponent("ZumpoRoomCharacterAnimations",
                               Make<ZumpoRoomCharacterAnimations>([](TemplateFields& f, const TemplateContext& c) {
                                   auto skeleton = ObjectField(f, c, "skeleton");
                                   // ObjectField accepts an empty path, so the need for a skeleton
                                   // is checked here. The lead's animations run through it, while
                                   // the three fields below may stay null.
                                   if (!skeleton)
                                       f.Fail("field skeleton: needed");
                                   auto block = ObjectField(f, c, "blockImage");
                                   auto big = ObjectField(f, c, "bigBlockImage");
                                   auto radio = ObjectField(f, c, "radio");
                                   return [=](ZumpoRoomCharacterAnimations& lead, GameObject&, const TemplateContext&) {
                                       lead.ZumpoCCSkelton = skeleton;
                                       lead.BlockImage = block;
                                       lead.BigBlockImage = big;
                                       lead.Radio = radio;
                                   };
                               }));
    registry.RegisterComponent("FamilyRoomAnimations",
                               Make<FamilyRoomAnimations>([](TemplateFields&, const TemplateContext&) {
                                   // Nothing is read or set, but the empty function gives Make the
                                   // shape it calls, and the status from Finish still decides
                                   // whether the component is added.
                                   return [](FamilyRoomAnimations&, GameObject&, const TemplateContext&) {};
                               }));
    registry.RegisterComponent("CharacterLines", Make<CharacterLines>([](TemplateFields& f, const TemplateContext&) {
                                   auto lines = SplitList(f.String("lines"), '|');
                                   auto clips = SplitList(f.String("clips"), '|');
                                   return [=](CharacterLines& entry, GameObject&, const TemplateContext&) {
                                       entry.animations = lines;
                                       entry.clips = clips;
                                   };
                               }));

    using Hub = ZumpoRoomAnimations;
    // Instance is looked up per class: these presses go to ZumpoRoomAnimations, while the toy
    // garden press further down goes to ZumpoRoomRewamp, a separate component.
    registry.RegisterHandler("OnClickOfFamilyButton", [](GameObject& s) { WithHub(s, &Hub::OnClickOfFamilyButton); });
    registry.RegisterHandler("OnClickOfFriendsButton", [](GameObject& s) { WithHub(s, &Hub::OnClickOfFriendsButton); });
    registry.RegisterHandler("OnCloseButtonPressed", [](GameObject& s) { WithHub(s, &Hub::OnCloseButtonPressed); });
    registry.RegisterHandler("OnMusicInstruMentCalled",
                             [](GameObject& s) { WithHub(s, &Hub::OnMusicInstruMentCalled); });
    registry.RegisterHandler("OnBallsButtonClick", [](GameObject& s) { WithHub(s, &Hub::OnBallsButtonClick); });
    registry.RegisterHandler("OnClickOfDanceButton", [](GameObject& s) { WithHub(s, &Hub::OnClickOfDanceButton); });
    registry.RegisterHandler("OnMonkeyTouched", [](GameObject& s) { WithHub(s, &Hub::OnMonkeyTouched); });
    registry.RegisterHandler("OnpotButtonClick", [](GameObject& s) { WithHub(s, &Hub::OnpotButtonClick); });
    registry.RegisterHandler("OnToyClick", [](GameObject& s) { WithHub(s, &Hub::OnToyClick); });
    registry.RegisterHandler("OnClickToyGarden", [](GameObject& s) { WithHub(s, &ZumpoRoomRewamp::OnClickToyGarden); });
    // With no hub there is nothing to close, so this path stays silent where WithHub would log.
    registry.RegisterHandler("OnCloseClick", [](GameObject&) {
        if (ZumpoRoomRewamp* hub = ZumpoRoomRewamp::Instance.get())
            hub->OnCloseClick();
    });
    // A body-part target: its object's name is the part.
    registry.RegisterHandler("ZumpoTouch", [](GameObject& s) {
        // In the friends room a tap on the lead is his self-introduction.
        if (FreindsRoomAnimations* friends = FreindsRoomAnimations::Instance.get();
            friends && ZumpoRoomAnimations::ZumpoState == PresentRoom::FriendsRoom) {
            // The call gets the lead's default skeleton object, not the tapped body part, and the
            // return keeps the tap from also starting a touch reaction. The state is tested beside
            // the instance, so a friends room that exists while the lead stands elsewhere does not
            // take the tap.
            friends->OnChacterButtonClick(friends->DefaultZumpoSkeleton.get());
            return;
        }
        // The name is the target from which the reaction is chosen, so renaming such an object can
        // change how he reacts.
        if (ZumpoRoomCharacterAnimations* lead = ZumpoRoomCharacterAnimations::Instance.get())
            lead->CallAnimationClip(s.name());
    });
    using Family = FamilyRoomAnimations;
    // Below is false for a null room, so the first branch runs on an existing instance. A press
    // from elsewhere, or with no friends room present, goes to the family room.
    registry.RegisterHandler("OnChacterButtonClick", [](GameObject& s) {
        if (Below(s, FreindsRoomAnimations::Instance.get()))
            FreindsRoomAnimations::Instance->OnChacterButtonClick(&s);
        else
            WithHub(s, &Family::OnChacterButtonClick);
    });
    registry.RegisterHandler("OnCatButtonClick", [](GameObject& s) {
        if (Family* room = Family::Instance.get())
            room->OnCatButtonClick(&s);
    });
    registry.RegisterHandler("OnLampAndWidowButtonClick",
                             [](GameObject& s) { WithHub(s, &Family::OnLampAndWidowButtonClick); });
    registry.RegisterHandler("OnFamilyObjectClick", [](GameObject& s) { WithHub(s, &Family::OnObjectClick); });
    registry.RegisterHandler("OnClickonPhotoFrame", [](GameObject& s) {
        if (Below(s, FreindsRoomAnimations::Instance.get()))
            FreindsRoomAnimations::Instance->OnClickonPhotoFrame(&s);
        else
            WithHub(s, &Family::OnClickonPhotoFrame);
    });
    RegisterFriendsRoom(registry);
}

namespace {

// The hub's bundle can be opened as soon as the game runs.
const bool kRegistered = [] {
    // The constant exists so that its initialiser runs at program start. The language fixes no
    // order for such initialisers across source files, so this one works with what Instance()
    // hands out and reads no room until a press comes.
    RegisterRoomTemplateComponents(engine::BundleTemplateRegistry::Instance());
    return true;
}();

}  // namespace
