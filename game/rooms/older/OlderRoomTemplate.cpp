// The older room's built-in templates: the screen "Prefabs/UIScreens/ZumpoRoomRewamp" (the pager with the main,
// family, friends and demo views and the slide-to-close), and the family's "Father" and "Mother", made by the family
// view at its first tour.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenKit.h"
#include "game/rooms/older/GamePlayCloseCC.h"
#include "game/rooms/older/OlderRoomClips.h"
#include "game/rooms/older/SpotlightTour.h"
#include "game/rooms/older/Zumpo_Room.h"

using game::CloseCCTouch;
using game::SpotlightTour;

namespace {

using engine::AnimatedProperty;
using engine::GameObject;
using engine::Placement;
using Curve = engine::AnimationCurve;

std::string RoomArt(const std::string& name) {
    return "Art/OlderRoom/" + name;
}

// The drawing keeps its proportions inside the rectangle `at`, so it may fill less than the full
// width or height.
GameObject& Picture(GameObject& parent, const std::string& name, const Placement& at, const std::string& art,
                    bool touches = false) {
    GameObject& object = engine::AddUIObject(parent, name, at);
    engine::Image& image = game::screenkit::Art(object, RoomArt(art), {}, touches);
    image.SetPreserveAspect(true);
    return object;
}

// Both anchors are the same point and the pivot is the centre, so x and y are offsets from that
// point to the object's middle. At(32, -32, 46, 46) puts a 46-unit square 32 right of and 32 below
// the parent's centre.
Placement At(float x, float y, float w, float h, engine::Vector2 anchor = {0.5f, 0.5f}) {
    return {anchor, anchor, {0.5f, 0.5f}, {x, y}, {w, h}};
}

// A state machine that plays `clip` on a trigger (or a bool) and rests otherwise.
std::shared_ptr<engine::AnimatorController> OneShot(const std::string& name, const std::string& trigger,
                                                    std::shared_ptr<engine::AnimationClip> clip) {
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddTrigger(trigger);
    controller->AddState("Rest");
    controller->AddState(name, std::move(clip));
    controller->AddTransition("", name).If(trigger);
    controller->AddTransition(name, "Rest").ExitTime(1.0f);
    return controller;
}

std::shared_ptr<engine::AnimationClip> Bob(const std::string& name, float length, float height, float tilt) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, false);
    clip->AddCurve("", AnimatedProperty::AnchoredY,
                   Curve({{0, 0}, {length * 0.3f, height}, {length * 0.6f, 0}, {length, 0}}));
    clip->AddCurve(
        "", AnimatedProperty::RotationZ,
        Curve({{0, 0}, {length * 0.25f, tilt}, {length * 0.5f, -tilt}, {length * 0.75f, tilt}, {length, 0}}));
    return clip;
}

// The dino walks a little way and back, one step sound a footfall; "start_TAB" is the same walk, shorter.
std::shared_ptr<engine::AnimatorController> DinoController() {
    auto controller = std::make_shared<engine::AnimatorController>("Dino");
    controller->AddTrigger("start");
    controller->AddTrigger("start_TAB");
    controller->AddState("dino_Idle");
    // Both walks are built by the same code and last 2.4 seconds; only the turning point differs,
    // 220 or 140 units out, so the hops and step sounds fit either one.
    for (auto [state, distance] : {std::pair{"Walk", 220.0f}, std::pair{"Walk_TAB", 140.0f}}) {
        auto clip = std::make_shared<engine::AnimationClip>(state, 2.4f, false);
        // The walk ends at the x it began with, so the return to "dino_Idle" shows no jump.
        clip->AddCurve("", AnimatedProperty::AnchoredX, Curve({{0, 0}, {1.2f, distance}, {2.4f, 0}}));
        // Four hops of 8 units that land at 0.6, 1.2, 1.8 and 2.4 seconds. The step events below
        // use the same times and must move with them.
        clip->AddCurve(
            "", AnimatedProperty::AnchoredY,
            Curve({{0, 0}, {0.3f, 8}, {0.6f, 0}, {0.9f, 8}, {1.2f, 0}, {1.5f, 8}, {1.8f, 0}, {2.1f, 8}, {2.4f, 0}}));
        // The drawing is mirrored within a hundredth of a second at the turn (1.2) and again at
        // the end, so the dino faces the way it walks.
        clip->AddCurve("", AnimatedProperty::ScaleX, Curve({{0, 1}, {1.19f, 1}, {1.2f, -1}, {2.39f, -1}, {2.4f, 1}}));
        for (float t : {0.6f, 1.2f, 1.8f, 2.4f})
            clip->AddEvent(t, "PlayDinoStepSound");
        controller->AddState(state, clip);
        controller->AddTransition(state, "dino_Idle").ExitTime(1.0f);
    }
    // Walks start from "dino_Idle" alone, so a trigger that comes during a walk does not cut it
    // short.
    controller->AddTransition("dino_Idle", "Walk").If("start");
    controller->AddTransition("dino_Idle", "Walk_TAB").If("start_TAB");
    return controller;
}

std::shared_ptr<engine::AnimatorController> PumpkinController() {
    auto controller = std::make_shared<engine::AnimatorController>("Pumpkin");
    controller->AddTrigger("Tap");
    controller->AddTrigger("TapReverse");
    // One builder serves both directions and takes from > to as closing: 40 to 80 tilts the lid
    // from 0 to 25 degrees, 80 to 40 brings it back from 25 to 0. The lower value, 40, is the y at
    // which MainView places "Lid", so opening starts without a jump.
    auto lid = [](const std::string& name, float from, float to) {
        auto clip = std::make_shared<engine::AnimationClip>(name, 0.4f, false);
        clip->AddCurve("Lid", AnimatedProperty::AnchoredY, Curve({{0, from}, {0.4f, to}}));
        clip->AddCurve("Lid", AnimatedProperty::RotationZ,
                       Curve({{0, from > to ? 25.0f : 0.0f}, {0.4f, from > to ? 0.0f : 25.0f}}));
        return clip;
    };
    controller->AddState("Closed");
    controller->AddState("Open", lid("Open", 40, 80));
    controller->AddState("Close", lid("Close", 80, 40));
    controller->AddTransition("", "Open").If("Tap");
    controller->AddTransition("", "Close").If("TapReverse");
    return controller;
}

// The clips scale the child "Beam", which Staging creates under that name. They leave the
// spotlight's opacity alone, as that belongs to the CanvasGroup on the parent object.
std::shared_ptr<engine::AnimatorController> SpotController() {
    auto controller = std::make_shared<engine::AnimatorController>("SpotLight");
    for (const char* trigger : {"OnSpotLight_fade", "OnSpotLightMove", "Reset"})
        controller->AddTrigger(trigger);
    auto fade = std::make_shared<engine::AnimationClip>("Fade", 0.3f, false);
    fade->AddCurve("Beam", AnimatedProperty::ScaleY, Curve({{0, 0.7f}, {0.3f, 1}}));
    auto move = std::make_shared<engine::AnimationClip>("Move", 0.5f, false);
    // The beam's width starts at 0.9, overshoots to 1.05 half way and settles at 1.
    move->AddCurve("Beam", AnimatedProperty::ScaleX, Curve({{0, 0.9f}, {0.25f, 1.05f}, {0.5f, 1}}));
    controller->AddState("Rest");
    controller->AddState("Fade", fade);
    controller->AddState("Move", move);
    controller->AddTransition("", "Fade").If("OnSpotLight_fade");
    controller->AddTransition("", "Move").If("OnSpotLightMove");
    controller->AddTransition("", "Rest").If("Reset");
    return controller;
}

// A member's greeting machine: a hop and a sway while "Hi_Anim" holds.
std::shared_ptr<engine::AnimatorController> HiController() {
    auto controller = std::make_shared<engine::AnimatorController>("FamilyHi");
    controller->AddBool("Hi_Anim");
    // The clip is made with its last flag true, unlike the one-off clips, because the greeting
    // goes on for as long as the bool is set. Both curves begin and end at 0, so the repeats join
    // without a jerk.
    auto hi = std::make_shared<engine::AnimationClip>("Hi", 0.8f, true);
    hi->AddCurve("", AnimatedProperty::AnchoredY, Curve({{0, 0}, {0.2f, 14}, {0.4f, 0}, {0.8f, 0}}));
    hi->AddCurve("", AnimatedProperty::RotationZ, Curve({{0, 0}, {0.2f, 3}, {0.6f, -3}, {0.8f, 0}}));
    controller->AddState("Idle");
    controller->AddState("Hi", hi);
    controller->AddTransition("Idle", "Hi").If("Hi_Anim");
    // The way back tests the bool and has no exit time: clearing "Hi_Anim" is what ends the
    // greeting.
    controller->AddTransition("Hi", "Idle").IfNot("Hi_Anim");
    return controller;
}

// A character of a spotlight view: a tap target holding "Figure" (the greeting machine and voice, with the
// skeleton "Skeleton" inside) and the name label "txtName", hidden until it greets.
GameObject& Character(engine::Transform* parent, const std::string& name, const std::string& sheet, float x,
                      float scale, const std::string& label, const std::string& idle, bool hiMachine) {
    // The full-size character is 240 x 400 units; Father's scale of 0.85 gives 204 x 340.
    const float w = 240 * scale, h = 400 * scale;
    GameObject& root = GameObject::CreateUI(name, parent);
    if (engine::RectTransform* rect = root.rectTransform()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        // The pivot is at the bottom middle, so characters of different scales all stand on the
        // same floor line at y -250.
        rect->SetPivot({0.5f, 0});
        rect->SetAnchoredPosition({x, -250});
        rect->SetSizeDelta({w, h});
    }
    // The fill is fully transparent and exists to give the button an area to be tapped.
    game::screenkit::Fill(root, {1, 1, 1, 0}, true);
    root.AddComponent<engine::Button>();
    // The greeting clip moves "Figure" around its own zero position, while the root holds the
    // place in the room. Animating the root instead would pull the character off its spot.
    GameObject& figure = engine::AddUIObject(root, "Figure", Placement::Stretch());
    GameObject& skeletonObject =
        engine::AddUIObject(figure, "Skeleton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {w, h}});
    auto& skeleton = skeletonObject.AddComponent<engine::SkeletonGraphic>();
    engine::SkeletonJson::Options options;
    // The skeleton takes the same scale as the rectangle, so the drawing and the tap area stay in
    // proportion.
    options.scale = scale;
    (void)skeleton.InitializeFromResource(RoomArt(sheet + "/" + sheet), options);  // a failure is logged
    skeleton.startingAnimation = idle;
    skeleton.startingLoop = true;
    // The voice sits on "Figure" beside the greeting machine for family members, and on "Skeleton"
    // for friends, who have no machine. Code that looks for it has to look on the matching object.
    auto& voice = (hiMachine ? figure : skeletonObject).AddComponent<engine::AudioSource>();
    voice.playOnAwake = false;
    // The clip name comes from the sheet: "Father" gives "Father_Hi", read from
    // "Sounds/Rooms/Father_Hi.ogg".
    voice.SetClip(game::olderroom::Clip(sheet + "_Hi"));
    if (hiMachine)
        figure.AddComponent<engine::Animator>(HiController());
    // The tile's drawn body leaves a margin above it and its shadow below; the name sits inside the body, tall
    // enough for the marks above and below Arabic letters, and a longer name shrinks whole rather than spill.
    GameObject& tag = engine::AddUIObject(root, "txtName", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 6}, {220, 74}});
    game::screenkit::Panel(tag, "Tag", Placement::Stretch(), game::screenkit::kCard);
    engine::Text& caption = game::screenkit::LocalisedLabel(tag, "Text", label, 30, Placement::Stretch(16, 16, 16, 8));
    caption.SetResizeTextForBestFit(true);
    caption.SetResizeTextMinSize(16);
    caption.SetResizeTextMaxSize(30);
    // The label is hidden by a scale of 0 in x and y while its object stays active, so showing it
    // means scaling it up.
    tag.transform().SetLocalScale({0, 0, 1});
    return root;
}

// The x must agree with the "Father(Clone)" row in FamilyView, since the tour member takes its
// position from there. The same holds for Mother at 160.
GameObject& BuildFather(engine::Transform* parent) {
    return Character(parent, "Father", "Father", -170, 0.85f, "txtFather", "Idle", true);
}

GameObject& BuildMother(engine::Transform* parent) {
    return Character(parent, "Mother", "Mother", 160, 0.8f, "txtMother", "Idle", true);
}

// The spotlight beam and the hand hint of a spotlight view.
void Staging(GameObject& view, SpotlightTour& tour) {
    GameObject& spot = engine::AddUIObject(view, "SpotLight", At(0, 0, 320, 640));
    // The spotlight starts transparent instead of inactive, so its animator exists and the view
    // fades it in through alpha.
    spot.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    // The beam lies across the characters and must not take their taps; the hand hint below is
    // excluded for the same reason.
    Picture(spot, "Beam", Placement::Stretch(), "Spotlight").GetComponent<engine::Image>()->SetRaycastTarget(false);
    spot.AddComponent<engine::Animator>(SpotController());
    tour._SpotLight = &spot;
    GameObject& hand = Picture(view, "HandHelp", At(20, -100, 70, 90), "HandHelp");
    hand.GetComponent<engine::Image>()->SetRaycastTarget(false);
    hand.SetActive(false);
    tour.HandHelp = &hand;
}

// A room drawing covering the whole view, cut at the edges on screens of another shape.
void Backdrop(GameObject& view, const std::string& art) {
    GameObject& backdrop = engine::AddUIObject(view, "Backdrop", Placement::Centre({1500, 640}));
    game::screenkit::Art(backdrop, RoomArt(art)).SetRaycastTarget(false);
    // The aspect repeats the size above, 1500 / 640, or about 2.34. A drawing of another shape
    // needs both changed.
    backdrop.AddComponent<game::screenkit::CoverParent>().aspect = 1500.0f / 640.0f;
}

// Must be made before the characters: later siblings lie on top, so this full-size button gets
// only the taps that miss them. It reports to the same handler as the characters.
GameObject& Background(GameObject& view, const std::string& name, const std::string& art, SpotlightTour& tour) {
    GameObject& background = engine::AddUIObject(view, name, Placement::Stretch());
    game::screenkit::Fill(background, {1, 1, 1, 0}, true);
    Backdrop(background, art);
    auto& button = background.AddComponent<engine::Button>();
    game::screenkit::Bind(button, tour, &SpotlightTour::OnCharacterButtonClick);
    tour.BtnBackGround = &background;
    return background;
}

void FamilyView(GameObject& view, Zumpo_Room& room) {
    auto& tour = view.AddComponent<Family_Character_Anim>();
    Background(view, "Family_BackGround", "FamilyStage", tour);
    Staging(view, tour);
    struct Row {
        const char* name;
        const char* sheet;
        float x, scale;
        const char* label;
        int next;
    };
    // `next` is an index into this same table, with -1 as the end. From row 0 the chain runs 0, 1,
    // 3, 2, 4: Father, Mother, Granny, Grandpa, baby. Moving or adding a row means renumbering it.
    const Row rows[] = {{"Father(Clone)", "", -170, 0, "", 1},
                        {"Mother(Clone)", "", 160, 0, "", 3},
                        {"Grandpa", "Grandpa", -421, 0.8f, "txtGrandpa", 4},
                        {"Granny", "Granny", 395, 0.77f, "txtGranny", 2},
                        {"baby", "Baby", 0, 0.5f, "txtBaby", -1}};
    for (const Row& row : rows) {
        SpotlightTour::Member member{row.name, {}, {}, row.x, row.next};
        // A row without a sheet is listed with its name, x and next only; its object and button
        // stay unset here.
        if (*row.sheet) {
            GameObject& object =
                Character(&view.transform(), row.name, row.sheet, row.x, row.scale, row.label, "Idle", true);
            member.object = &object;
            member.button = object.GetComponent<engine::Button>();
            // The cast gives Bind the class that declares the handler, matching the member pointer
            // that follows.
            game::screenkit::Bind(*member.button, static_cast<SpotlightTour&>(tour),
                                  &SpotlightTour::OnCharacterButtonClick);
        }
        // Members are added in table order, rows without an object included, because the `next`
        // indices count them all.
        tour.members.push_back(member);
    }
    // The hand hint and the spotlight draw over the characters.
    tour.HandHelp->transform().SetAsLastSibling();
    room._family_anim_script = &tour;
}

void FriendsView(GameObject& view, Zumpo_Room& room) {
    auto& tour = view.AddComponent<Friends_Character_Anim>();
    Background(view, "Friends_backGround", "FriendsStage", tour);
    Staging(view, tour);
    struct Row {
        const char* name;
        float x, scale;
        const char* idle;
        int next;
    };
    // The chain is 0, 1, 2: Wombo, Mirri, Tiko. Each row's name also serves as the sheet name and,
    // after "txt", as the label key, so renaming a friend touches the art, the voice and the text.
    for (const Row& row : {Row{"Wombo", -15, 0.8f, "Wombo_Idle", 1}, Row{"Mirri", 264, 0.75f, "Idle", 2},
                           Row{"Tiko", -285, 0.72f, "Idle", -1}}) {
        GameObject& object = Character(&view.transform(), row.name, row.name, row.x, row.scale,
                                       std::string("txt") + row.name, row.idle, false);
        SpotlightTour::Member member{row.name, &object, object.GetComponent<engine::Button>(), row.x, row.next};
        game::screenkit::Bind(*member.button, static_cast<SpotlightTour&>(tour),
                              &SpotlightTour::OnCharacterButtonClick);
        tour.members.push_back(member);
    }
    // Staging made the hand before the characters existed, so without this they would be drawn
    // over it.
    tour.HandHelp->transform().SetAsLastSibling();
    room._friends_anim_script = &tour;
}

engine::Button& RoomButton(GameObject& panel, const std::string& name, float x, const std::string& art) {
    GameObject& object = Picture(panel, name, At(x, 0, 104, 104), art, true);
    return object.AddComponent<engine::Button>();
}

void MainView(GameObject& view, Zumpo_Room& room) {
    Backdrop(view, "Room");
    for (auto [name, art, at] : {std::tuple{"window", "Window", At(0, 140, 300, 230)},
                                 std::tuple{"cupboard", "Cupboard", At(-400, -40, 200, 300)}}) {
        GameObject& part = Picture(view, name, at, art);
        // The window, the cupboard and the button panel are built active but fully transparent, so
        // they stay unseen until their alpha is raised.
        part.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    }
    // Either side of the figure, who stands in the middle of the floor.
    GameObject& panel = engine::AddUIObject(view, "Buttons_panel", At(0, 75, 900, 110, {0.5f, 0}));
    panel.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    // The buttons are 104 wide with centres at -420, -300, -180, 180 and 300. The inner edges lie
    // at -128 and 128, which leaves 256 units free for the figure.
    game::screenkit::Bind(RoomButton(panel, "DanceButton", -420, "BtnDance"), room, &Zumpo_Room::OnClickOfDanceButton);
    game::screenkit::Bind(RoomButton(panel, "InstrumentButton", -300, "BtnInstrument"), room,
                          &Zumpo_Room::OnClickOfBugleButton);
    game::screenkit::Bind(RoomButton(panel, "FamilyButton", -180, "BtnFamily"), room,
                          &Zumpo_Room::OnClickOfFamilyButton);
    game::screenkit::Bind(RoomButton(panel, "FriendsButton", 180, "BtnFriends"), room,
                          &Zumpo_Room::OnClickOfFriendsButton);
    engine::Button& garden = RoomButton(panel, "GardenButton", 300, "BtnGarden");
    game::screenkit::Bind(garden, room, &Zumpo_Room::OnClickToyGarden);
    // The overlay and the alert are children of the garden button and move with it. Their images
    // take no touches, so a tap on a badge still presses the button. At first the arrow is on,
    // while the progress badge and the alert are off.
    GameObject& overlay = engine::AddUIObject(garden.gameObject(), "DowloadButton", At(32, -32, 46, 46));
    GameObject& icon = engine::AddUIObject(overlay, "DowloadICon", Placement::Stretch());
    game::screenkit::Art(icon, "Art/Kit/IconArrowDown").SetRaycastTarget(false);
    GameObject& busy = engine::AddUIObject(overlay, "ProgressIcon", Placement::Stretch());
    game::screenkit::Art(busy, "Art/Kit/IconBadge").SetRaycastTarget(false);
    busy.SetActive(false);
    GameObject& alert = engine::AddUIObject(garden.gameObject(), "AlertICon", At(34, 34, 40, 40));
    game::screenkit::Art(alert, "Art/Kit/IconBadge").SetRaycastTarget(false);
    alert.SetActive(false);
    room.DowloadButton = &overlay;
    room.AlertICon = &alert;

    // The walk clips drive the dino's own anchored position from 0, so the place in the room
    // belongs to this holder. Without it the first walk would drag the dino to the middle of the
    // view.
    GameObject& holder = engine::AddUIObject(view, "DinoHolder", At(360, -110, 170, 130));
    GameObject& dino = Picture(holder, "Dino_toy", Placement::Stretch(), "Dino", true);
    dino.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& sound = dino.AddComponent<DinoToySoundControl>();
    sound._DinoAudioSource = dino.GetComponent<engine::AudioSource>();
    room.DinoAnimator = &dino.AddComponent<engine::Animator>(DinoController());
    game::screenkit::Bind(dino.AddComponent<engine::Button>(), room, &Zumpo_Room::OnDinoToyButtonClick);

    GameObject& pumpkin = Picture(view, "Pumpkin", At(-200, -120, 130, 110), "Pumpkin", true);
    // The name and the y of 40 are both used by PumpkinController: its curves address "Lid" and
    // start or end at 40.
    GameObject& lid = Picture(pumpkin, "Lid", At(0, 40, 90, 50), "PumpkinLid");
    lid.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto& pumpkinStates = pumpkin.AddComponent<engine::Animator>(PumpkinController());
    // The animator is off at first, so the pumpkin rests as built; it has to be enabled before
    // "Tap" or "TapReverse" can show anything.
    pumpkinStates.SetEnabled(false);
    game::screenkit::Bind(pumpkin.AddComponent<engine::Button>(), room, &Zumpo_Room::OnPumpkinButtonClick);

    // The x of -180 is that of FamilyButton, and both are measured from the bottom middle of the
    // view. The hint sits 110 units above the button's centre, so moving the button means moving
    // this too.
    GameObject& help = Picture(view, "Help", At(-180, 185, 70, 90, {0.5f, 0}), "HandHelp");
    help.GetComponent<engine::Image>()->SetRaycastTarget(false);
    help.transform().SetLocalScale({1, -1, 1});  // pointing down at the family button
    room.Help = &help;
}

void CloseControl(GameObject& root, Zumpo_Room& room) {
    // The cover is created before "CloseCC", so it darkens the views while the slider stays bright
    // above it.
    GameObject& cover = engine::AddUIObject(root, "BlackBackground", Placement::Stretch());
    game::screenkit::Fill(cover, {0, 0, 0, 0.45f});
    cover.SetActive(false);
    GameObject& closeCC = engine::AddUIObject(root, "CloseCC", Placement::Stretch());
    auto& close = closeCC.AddComponent<GamePlayCloseCC>();
    close.room = &room;
    close.BlackBackground = &cover;
    room.CloseCC = &closeCC;
    GameObject& object = engine::AddUIObject(closeCC, "Slider", {{0, 1}, {0, 1}, {0, 1}, {24, -18}, {380, 84}});
    // GamePlayCloseCC looks up "Background" and "CloseTargetImage" by name under the slider, so
    // these names must stay. The negative margins let the glow reach 8 units past the track on
    // every side.
    GameObject& glow = engine::AddUIObject(object, "Background", Placement::Stretch(-8, -8, -8, -8));
    game::screenkit::Fill(glow, {1, 0xC9 / 255.0f, 0x3C / 255.0f, 0.55f}).SetRaycastTarget(false);
    glow.SetActive(false);
    game::screenkit::Art(object, "Art/Gameplay/Screen/SliderTrack", {}, true);
    GameObject& target =
        engine::AddUIObject(object, "CloseTargetImage", {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-46, 0}, {104, 104}});
    game::screenkit::Art(target, "Art/Gameplay/Screen/CloseTarget").SetRaycastTarget(false);
    target.SetActive(false);
    // The insets line the knob up with the target. On the 380-unit track the knob's centre travels
    // 288 units, from 46 to 334, and the target's centre is also at 334, 46 from the right end.
    // Closing at 0.95 therefore takes about 274 units of sliding.
    GameObject& area = engine::AddUIObject(object, "Handle Slide Area", Placement::Stretch(46, 0, 46, 0));
    GameObject& knob = engine::AddUIObject(area, "Handle", Placement::Centre({96, 96}));
    game::screenkit::Art(knob, "Art/Gameplay/Screen/SliderKnob", {}, true);
    GameObject& hand = engine::AddUIObject(object, "HandImage", {{0, 0.5f}, {0, 0.5f}, {0.5f, 1}, {37, 0}, {76, 90}});
    game::screenkit::Art(hand, "Art/Gameplay/Screen/Hand").SetRaycastTarget(false);
    hand.SetActive(false);
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetHandleRect(knob.rectTransform());
    // The starting value is set before the listener is attached and without notifying, so building
    // the room cannot set off a close.
    slider.SetValueWithoutNotify(0);
    close.slidermenu = &slider;
    close.HandObj = &hand;
    engine::Ref<GamePlayCloseCC> owner = &close;
    engine::Ref<engine::Slider> self = &slider;
    // The new value is ignored because OnCloseSlider reads it from the slider. The listener holds
    // Refs, so a call after either object is gone gets null, which is checked on both sides.
    slider.onValueChanged.AddListener([owner, self](float) {
        if (GamePlayCloseCC* c = owner.get())
            c->OnCloseSlider(self.get());
    });
    // Sits on the slider's own object to receive the same presses and drags as the slider itself.
    object.AddComponent<CloseCCTouch>().panel = &close;
    // The keyboard's way to the close action: a key-only button over the slider (it takes no touches).
    GameObject& key = engine::AddUIObject(object, "CloseKey", Placement::Stretch());
    auto& closeKey = key.AddComponent<engine::Button>();
    game::screenkit::Bind(closeKey, close, &GamePlayCloseCC::OnCloseButtonPressed);
    room.btnClose = &closeKey;
}

// The room's focus: the main view's buttons and toys and the close control; side views keep to the close control.
void Keyboard(GameObject& root, Zumpo_Room& room) {
    // Reads screen_Main and btnClose from the room, so it has to run after the main view and the
    // close control are in place.
    auto& navigator = root.AddComponent<ExplicitKeyboardNavigation>();
    engine::GameObject* main = room.screen_Main.get();
    // The paths repeat the object names given in MainView. A path that no longer matches is
    // skipped without a message, and that control drops out of keyboard focus.
    for (const char* path :
         {"Buttons_panel/DanceButton", "Buttons_panel/InstrumentButton", "Buttons_panel/FamilyButton",
          "Buttons_panel/FriendsButton", "Buttons_panel/GardenButton", "DinoHolder/Dino_toy", "Pumpkin"})
        if (engine::Transform* found = main ? main->transform().Find(path) : nullptr)
            if (auto* button = found->gameObject().GetComponent<engine::Button>())
                navigator.lstOfExplicitSelectables.push_back({button, &found->gameObject()});
    if (engine::Button* close = room.btnClose.get()) {
        // The key button draws nothing itself, so the entry pairs it with its parent, the visible
        // slider. Without a parent it is paired with its own object.
        Explicit_Selectable entry{
            close, close->transform().parent() ? &close->transform().parent()->gameObject() : &close->gameObject()};
        navigator.lstOfExplicitSelectables.push_back(entry);
        // The close control is in both lists, which also makes it the default choice.
        navigator.lstOfDefaultSelectables.push_back(entry);
    }
    if (engine::Transform* family = main ? main->transform().Find("Buttons_panel/FamilyButton") : nullptr)
        room.btn_family = family->gameObject().GetComponent<engine::Button>();
    // Set last, once both lists are complete.
    navigator.IsListLoaded = true;
    room.navigator = &navigator;
}

GameObject& BuildOlderRoom(engine::Transform* parent) {
    GameObject& root = game::screenkit::Layer(parent, "ZumpoRoomRewamp");
    root.GetComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.15f, 1});
    auto& room = root.AddComponent<Zumpo_Room>();
    room.src_audio = &root.AddComponent<engine::AudioSource>();
    room.src_audio->playOnAwake = false;
    GameObject& container = engine::AddUIObject(root, "MainContainer", Placement::Stretch());
    room.MainContainer = &container;
    GameObject& main = engine::AddUIObject(container, "Screen_1", Placement::Centre({1136, 640}));
    MainView(main, room);
    room.screen_Main = &main;
    // The side views wait one view width, 1136 units, to the right of the main view. Family,
    // friends and demo share that same place, so they start inactive and only one should be shown
    // at a time.
    GameObject& family = engine::AddUIObject(container, "Screen_2", At(1136, 0, 1136, 640));
    FamilyView(family, room);
    family.SetActive(false);
    room.screen_Family = &family;
    GameObject& friends = engine::AddUIObject(container, "Screen_3", At(1136, 0, 1136, 640));
    FriendsView(friends, room);
    friends.SetActive(false);
    room.screen_Friends = &friends;
    GameObject& demo = engine::AddUIObject(container, "Screen_4", At(1136, 0, 1136, 640));
    demo.SetActive(false);
    room.screen_Demo = &demo;
    // Comes after the container so that the cover and the slider draw above every view. Keyboard
    // needs the close button made here, and the navigation call needs the navigator that Keyboard
    // stores.
    CloseControl(root, room);
    Keyboard(root, room);
    room.CloseControlNavigation(true);
    return root;
}

// The balloon the figure lets go: "Image" is the balloon at rest; "BalloonContainer/BalloonAnim" floats away on
// "release_1" (up and left) or "release_2" (up and right).
GameObject& BuildBalloon(engine::Transform* parent) {
    GameObject& balloon = GameObject::CreateUI("Balloon", parent);
    if (engine::RectTransform* rect = balloon.rectTransform())
        rect->SetSizeDelta({90, 150});
    Picture(balloon, "Image", Placement::Stretch(), "Balloon");
    // As with the dino, the container holds the place while the clips move "BalloonAnim" around
    // zero.
    GameObject& container = engine::AddUIObject(balloon, "BalloonContainer", Placement::Stretch());
    GameObject& anim = Picture(container, "BalloonAnim", Placement::Stretch(), "Balloon");
    anim.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto controller = std::make_shared<engine::AnimatorController>("Balloon");
    controller->AddState("Held");
    // The string serves as trigger, clip and state name at once. The sign of the drift gives the
    // side: -160 goes left, 160 goes right.
    for (auto [trigger, drift] : {std::pair{"release_1", -160.0f}, std::pair{"release_2", 160.0f}}) {
        auto clip = std::make_shared<engine::AnimationClip>(trigger, 3.0f, false);
        clip->AddCurve("", AnimatedProperty::AnchoredY, Curve({{0, 0}, {3.0f, 900}}));
        // The balloon covers 40% of its sideways way in the first second and the rest in the next
        // two: for "release_2" x is 64 at 1 second and 160 at 3, when it has risen 900.
        clip->AddCurve("", AnimatedProperty::AnchoredX, Curve({{0, 0}, {1.0f, drift * 0.4f}, {3.0f, drift}}));
        // The tilt has the opposite sign to the drift, 160 giving -8 degrees at the middle of the
        // flight, and is back to 0 at the end.
        clip->AddCurve("", AnimatedProperty::RotationZ, Curve({{0, 0}, {1.5f, drift > 0 ? -8.0f : 8.0f}, {3.0f, 0}}));
        controller->AddTrigger(trigger);
        controller->AddState(trigger, clip);
        controller->AddTransition("", trigger).If(trigger);
    }
    anim.AddComponent<engine::Animator>(controller);
    // Inactive at first, leaving only the resting "Image" visible; it has to be activated before a
    // release trigger can show.
    anim.SetActive(false);
    return balloon;
}

// Constructing these constants registers the builders, so nothing calls them by name from here.
// The file must be linked into the program, or the four templates cannot be found.
const engine::TemplateRegistrar kRoom(Zumpo_Room::kTemplate, &BuildOlderRoom);
const engine::TemplateRegistrar kBalloon(ManageZumpoParent::kBalloonTemplate, &BuildBalloon);
const engine::TemplateRegistrar kFather("Father", &BuildFather);
const engine::TemplateRegistrar kMother("Mother", &BuildMother);

}  // namespace
