/*
 * Assembles the main menu's object tree in code and wires its buttons, badges and sounds into the
 * MainScreen component. BuildMainScreen keeps the root inactive while the helpers add their parts
 * and switches it on as its last step, once the fields are filled. The helpers share the
 * MainScreen reference: ModeBlock, Logo and Entries store links in it, and EdgeLayout reads them
 * back, so it has to run after them and after Slogan. A Placement lists the lower anchor, the
 * upper anchor, the pivot, the position and the size, in that order.
 */
#include "game/menu/mainscreen/MainScreenTemplate.h"
#include "game/core/audio/OneShotClips.h"
#include "game/flow/ArtGalleryButton.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/profiles/screens/MainScreenUserPopup.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/MainScreen.h"
#include "game/menu/mainscreen/DevelopmentEntries.h"
#include "game/menu/mainscreen/MenuCharacters.h"
#include "game/menu/mainscreen/MenuEdgeLayout.h"
#include "game/menu/mainscreen/ModeBlockFit.h"
#include "game/menu/popups/AnimationControlZumpoMainScreen.h"
#include "game/menu/popups/HalloweenTheme_Functionality.h"
#include "game/menu/popups/LogoAnimation.h"
#include "game/menu/popups/ObjectThemeData.h"
#include "game/menu/popups/SloganUpdate.h"

using game::MenuEdgeLayout;
using game::ModeBlockFit;

namespace game::mainscreen {
namespace {

using engine::Placement;
using engine::Vector2;
using namespace game::screenkit;

// Bottom corners: anchored at the corner, standing on the edge.
Placement BottomLeft(Vector2 at, Vector2 size) {
    // The pivot is the middle of the foot, so `at` gives the centre across and the bottom edge up.
    // The shop, at {104, 30} and 120 square, covers 44 to 164 from the left and stands 30 above
    // the edge.
    return {{0, 0}, {0, 0}, {0.5f, 0}, at, size};
}
Placement BottomRight(Vector2 at, Vector2 size) {
    // Here x has to be negative to go inward: the language button at -325, 100 wide, covers the
    // stretch from 375 to 275 left of the right edge.
    return {{1, 0}, {1, 0}, {0.5f, 0}, at, size};
}
Placement TopRightHanging(Vector2 at, Vector2 size) {
    // The pivot is the middle of the top, so a negative y is the clear space above the element:
    // -25 leaves 25 between the edge and the gallery button.
    return {{1, 1}, {1, 1}, {0.5f, 1}, at, size};
}
Placement TopLeftHanging(Vector2 at, Vector2 size) {
    // The same hang from the left corner, with positive x going inward: the room button at {90,
    // -20}, 110 square, spans 35 to 145 across and 20 to 130 down.
    return {{0, 1}, {0, 1}, {0.5f, 1}, at, size};
}

// Returns the object rather than its image, since callers go on to hide it, add components to it
// or keep it in a field of the menu.
engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, const std::string& art,
                            const Placement& placement) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    Art(object, art);
    return object;
}

// A small badge on a button's top right corner, hidden until the menu's badge rules show it.
engine::GameObject& Badge(engine::GameObject& button, const std::string& name, const std::string& art,
                          Vector2 size = {56, 56}) {
    // The centre lies 14 in from the corner on both axes, so a badge of 56 sticks out by 14 (28 -
    // 14) and one of 40 by 6.
    engine::GameObject& badge = Picture(button, name, art, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-14, -14}, size});
    badge.SetActive(false);
    return badge;
}

// The press of a mode button: a quick squash, which the "Pressed" trigger plays.
std::shared_ptr<const engine::AnimatorController> ModeButtonAnimator() {
    // The static local is built on the first call and shared afterwards, so the mode buttons use
    // one controller and a change to it reaches them together.
    static const auto controller = [] {
        auto press = std::make_shared<engine::AnimationClip>("ModePressed", 0.24f);
        // The width holds at 1 through the clip, while the height starts at 0.9 and eases back to
        // 1 within 0.24 seconds. Both end at 1, so Idle, which has no clip, takes over at full
        // size.
        press->AddCurve("", engine::AnimatedProperty::ScaleX, engine::AnimationCurve::EaseInOut(0, 1, 0.24f, 1));
        press->AddCurve("", engine::AnimatedProperty::ScaleY, engine::AnimationCurve::EaseInOut(0, 0.9f, 0.24f, 1));
        auto made = std::make_shared<engine::AnimatorController>("ModeButton");
        made->AddTrigger("Pressed");
        made->AddState("Idle");
        made->AddState("Pressed", press);
        made->SetDefaultState("Idle");
        made->AddTransition("Idle", "Pressed").If("Pressed");
        // Exit time 1 is the end of the clip: the squash plays out before the button is back in
        // Idle, the state from which the trigger can start it again.
        made->AddTransition("Pressed", "Idle").ExitTime(1.0f);
        return made;
    }();
    return controller;
}

// The logo's entrance: it pops in and settles; its last event closes the input gate for a moment.
std::shared_ptr<const engine::AnimatorController> LogoAnimator() {
    static const auto controller = [] {
        auto in = std::make_shared<engine::AnimationClip>("LogoIn", 1.2f);
        // Width and height get identical keys, so the logo keeps its proportions: a fifth of its
        // size at the start, 1.1 at 0.45 seconds, 0.96 at 0.8 and exactly 1 at the end. A key
        // changed here needs the same change in the height curve.
        in->AddCurve("", engine::AnimatedProperty::ScaleX,
                     engine::AnimationCurve::Steps({{0, 0.2f}, {0.2f, 0.6f}, {0.45f, 1.1f}, {0.8f, 0.96f}, {1.2f, 1}}));
        in->AddCurve("", engine::AnimatedProperty::ScaleY,
                     engine::AnimationCurve::Steps({{0, 0.2f}, {0.2f, 0.6f}, {0.45f, 1.1f}, {0.8f, 0.96f}, {1.2f, 1}}));
        // The event time equals the clip's length of 1.2, as does the last key of both curves;
        // when the entrance is retimed, these numbers have to move together.
        in->AddEvent(1.2f, "LogoAnimationOver");
        auto made = std::make_shared<engine::AnimatorController>("Logo");
        made->AddState("LogoIn", in);
        made->SetDefaultState("LogoIn");
        return made;
    }();
    return controller;
}

// The name does several jobs: it names the object, completes the art path and the label's text
// key, and selects the click handler and the badges. A renamed mode therefore needs matching art
// and text, and the comparisons below have to follow. A name they don't list still gets a card,
// with the shared handler and no badge.
engine::GameObject& ModeButton(engine::GameObject& grid, const std::string& name, MainScreen& menu) {
    engine::GameObject& button = engine::AddUIObject(grid, name, Placement::TopLeft({0, 0}, {192, 180}));
    // Sliced, the card fills its cell whatever the cell's shape (narrower when nine modes are shown), with the
    // name on it; drawn whole it would shrink inside a narrower cell and leave the name below its edge.
    engine::Image& card = Art(button, "Art/Menu/ModeCard", {44, 50, 44, 50}, true);
    auto& press = button.AddComponent<engine::Button>();
    press.SetTargetGraphic(&card);
    button.AddComponent<engine::Animator>().SetController(ModeButtonAnimator());
    button.AddComponent<engine::LayoutElement>();
    // Measured from the card's centre, the icon spans -38 to 78 and the label -82 to -42. That
    // leaves 4 units between them and keeps the label above the card's foot at -90.
    Picture(button, "ImageIcon", "Art/Menu/Mode" + name, Placement::Centre({152, 116}, {0, 20}));
    // Long names (two words in some languages) shrink to stay on the card.
    engine::Text& label =
        LocalisedLabel(button, "Text_ModeName", "txtMode" + name, 21, Placement::Centre({164, 40}, {0, -62}));
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(12);
    label.SetResizeTextMaxSize(21);

    // ColorPages and ColorRain have click handlers of their own; the other eight names in
    // kModeNames share OnModeButtonPressed.
    if (name == "ColorPages") {
        Bind(press, menu, &MainScreen::OnColorPageButtonClick);
        menu.ColorPageBadge = &Badge(button, "ColorPageBadge", "Art/Menu/BadgeNew");
    } else if (name == "ColorRain") {
        Bind(press, menu, &MainScreen::OnColorRainButtonClick);
        menu.ColorRainModeButton = &button;
        // The three badges are centred on the same point of the card, so they would cover each
        // other if shown together. The download and progress icons also share one size, so one can
        // take the other's place without a jump.
        menu.DownloadIconColorRainMode = &Badge(button, "DownloadIcon", "Art/Menu/IconDownload", {60, 60});
        menu.ProgressIconColorRainMode = &Badge(button, "ProgressIcon", "Art/Menu/IconProgress", {60, 60});
        menu.AlertIConColorRainMode = &Badge(button, "AlertICon", "Art/Menu/BadgeNew");
    } else {
        Bind(press, menu, &MainScreen::OnModeButtonPressed);
    }
    // Kept apart from the choice of handler, because these modes use the shared handler and still
    // have a badge of their own. BlankSheet, GlowMode and ColorsByNumbers match nothing here or
    // above and get none.
    if (name == "TapToFill")
        menu.PaintModeBadge = &Badge(button, "PaintModeBadge", "Art/Menu/BadgeNew");
    else if (name == "FillColors")
        menu.FillModeBadge = &Badge(button, "FillModeBadge", "Art/Menu/BadgeNew");
    else if (name == "WaterWow")
        menu.WaterWowMainScreenBadge = &Badge(button, "WaterWowMainScreenBadge", "Art/Menu/BadgeNew");
    else if (name == "PixelColor")
        menu.PixelModeTag = &Badge(button, "PixelModeTag", "Art/Menu/TagPixel", {64, 64});
    else if (name == "EventBased")
        menu.ChristmanModeBage = &Badge(button, "ChristmanModeBage", "Art/Menu/BadgeNew");
    // The stylus mark sits on the top left corner, opposite the badge, so both can show at once.
    // The list fills in the order of kModeNames: TapToFill, FillColors, BlankSheet.
    if (name == "TapToFill" || name == "FillColors" || name == "BlankSheet") {
        engine::GameObject& stylus =
            Picture(button, "StylusIcon", "Art/Menu/BadgeStylus", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {16, -16}, {48, 48}});
        stylus.SetActive(false);
        menu.stylusIcon.push_back(&stylus);
    }
    return button;
}

void ModeBlock(engine::GameObject& container, MainScreen& menu) {
    // The block is moved as a whole; the buttons' container is a small box whose top-left corner the hand-placed
    // positions start from, with the grid centred on it.
    engine::GameObject& block = engine::AddUIObject(container, "ModeBlock", Placement::Centre({0, 0}, {145, 180}));
    engine::GameObject& grid =
        engine::AddUIObject(block, "GameplayModeBtn", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {-195, -145}, {100, 110}});
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    // With ten buttons shown the grid makes two rows of five, 1000 wide (5 x 192 + 4 x 10) and 360
    // high. That is far larger than the 100 by 110 box, and the middle alignment lets it spill
    // over evenly on opposite sides.
    layout.SetCellSize({192, 180});
    layout.SetSpacing({10, 0});
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(5);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Both fields refer to the same object, so a change made through one is seen through the
    // other.
    menu.GameplayModeBtn = &grid;
    menu.ButtonContainer = &grid;
    for (const char* name : kModeNames)
        ModeButton(grid, name, menu);
    // Seven places, three over four, with steps of about 187 across and 180 down. Both rows centre
    // near x 50, which is half the box's width of 100.
    menu.posList7Items = {{-130, 40},     {56.5f, 40},    {243.5f, 40},  {-230.5f, -140},
                          {-43.5f, -140}, {143.5f, -140}, {330.5f, -140}};
    // Nine places, five over four. The upper steps are 177, less than the 192 of a grid cell, so
    // cards of full width would overlap here. The rows lie 190 apart around y -55, half the box's
    // height of 110.
    menu.posList9Items = {{-304, 40},   {-127, 40},  {50, 40},    {227, 40},  {404, 40},
                          {-225, -150}, {-45, -150}, {135, -150}, {315, -150}};
}

// The logo is also a button. Its click goes to the LogoAnimation on the same object and not to the
// menu, and that component gets a link back to the button through popLogo.
void Logo(engine::GameObject& safeArea, MainScreen& menu) {
    engine::GameObject& logo = engine::AddUIObject(safeArea, "Logo", Placement::Top(8, {380, 150}));
    engine::Image& art = Art(logo, "Art/Menu/Logo", {}, true);
    auto& button = logo.AddComponent<engine::Button>();
    button.SetTargetGraphic(&art);
    logo.AddComponent<engine::Animator>().SetController(LogoAnimator());
    logo.AddComponent<LogoAnimationCompleted>();
    auto& animation = logo.AddComponent<LogoAnimation>();
    animation.popLogo = &button;
    Bind(button, animation, &LogoAnimation::languageChangeButton);
    menu.Logo_obj = &logo;
    // In spite of its name this field receives a sound clip; the entrance itself comes from the
    // controller set above.
    menu.Logo_anim = game::audio::LoadClip("Sounds/Mascot/Clap", "MainScreen");
}

// The positions given here are starting points: MenuEdgeLayout records the bottom entries as
// placed here, then mirrors them or lifts the trailing row when the language or the width asks for
// it. The videos button is not stored in the menu, so EdgeLayout finds it by its object name,
// which has to stay the same in both places.
void Entries(engine::GameObject& safeArea, MainScreen& menu) {
    // Bottom left: the shop and the for-parents entry.
    engine::Button& shop =
        IconButton(safeArea, "MoreAppButton", BottomLeft({104, 30}, {120, 120}), "Art/Menu/IconShop");
    Bind(shop, menu, &MainScreen::OnShopButtonClick);
    menu.MoreAppButton = &shop.gameObject();
    // The two looks made in this loop start hidden, and the picture made after it stays active, so
    // one of the three shows from the start.
    for (const char* look : {"Toy_IOS", "Toy_Amazone"}) {
        engine::GameObject& variant =
            Picture(shop.gameObject(), look, "Art/Menu/IconShop", Placement::Stretch(18, 18, 18, 18));
        variant.SetActive(false);
    }
    Picture(shop.gameObject(), "Shop_Non_Amazon", "Art/Menu/IconShop", Placement::Stretch(18, 22, 18, 14));
    menu.MoreAppBadge = &Badge(shop.gameObject(), "MoreAppBadge", "Art/Menu/BadgeDot", {40, 40});
    // Badge() hands the dot back hidden, so an entry that carries its dot from the start has to
    // switch it on, here and on the for-parents entry. The sticker board's dot stays hidden.
    menu.MoreAppBadge->SetActive(true);

    engine::Button& parents =
        TextButton(safeArea, "WhyItsFreeBtn", BottomLeft({301, 50}, {230, 88}), "", "For_Parents", Look::Secondary);
    Bind(parents, menu, &MainScreen::onWhyItsFreePressed);
    menu.WhyItsFreeBtn = &parents.gameObject();
    // The caption is found by the child name "Text". Without such a child the menu's field is left
    // as it was and nothing is moved. The new placement makes room for the icon, which covers 10
    // to 66 from the button's left edge.
    if (engine::Transform* caption = parents.transform().Find("Text")) {
        menu.txtWhyitsfreeBtn = &caption->gameObject();
        engine::Place(caption->gameObject(), Placement::Stretch(62, 8, 14, 8));
    }
    Picture(parents.gameObject(), "Icon", "Art/Menu/IconForParents",
            {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {38, 4}, {56, 56}});
    menu.WhyItsFreeBadge = &Badge(parents.gameObject(), "badge", "Art/Menu/BadgeDot", {40, 40});
    menu.WhyItsFreeBadge->SetActive(true);

    // Bottom right: the language, the sticker board and the settings.
    engine::Button& language =
        IconButton(safeArea, "btn_Language", BottomRight({-325, 53}, {100, 100}), "Art/Menu/IconLanguage");
    Bind(language, menu, &MainScreen::OnSelectLanguageButtonClick);
    menu.btn_Language = &language.gameObject();
    engine::Button& stickers = IconButton(safeArea, "btnShowCase", BottomRight({-162, 53}, {100, 100}),
                                          "Art/Menu/IconStickers", art::kRoundBlue);
    Bind(stickers, menu, &MainScreen::onShowCasePressed);
    menu.btn_showCase = &stickers.gameObject();
    menu.showCase_badge = &Badge(stickers.gameObject(), "showCase_badge", "Art/Menu/BadgeDot", {40, 40});
    engine::Button& settings =
        IconButton(safeArea, "buttonSettings", BottomRight({-55, 53}, {100, 100}), "Art/Kit/IconGear");
    Bind(settings, menu, &MainScreen::onSettingPressed);
    menu.buttonSettings = &settings.gameObject();
    // The hand's foot at 130 lies below the top of the settings button at 153 (53 + 100), so the
    // hand overlaps the button from above.
    engine::GameObject& hand =
        Picture(safeArea, "SettingScreenHandClick", "Art/Kit/PointingHand", BottomRight({-40, 130}, {90, 90}));
    hand.SetActive(false);
    menu.SettingScreenHandClick = &hand;

    // Top right: the art gallery and the videos; top left under the profile picker: the character room.
    engine::Button& gallery = IconButton(safeArea, "ArtGalleryButton", TopRightHanging({-150, -25}, {100, 100}),
                                         "Art/Kit/IconGallery", art::kRoundBlue);
    gallery.gameObject().AddComponent<ArtGalleryButton>();
    Bind(gallery, menu, &MainScreen::OnArtGalleryButtonClick);
    menu.ArtGalleryButton = &gallery.gameObject();
    // Hidden but fully wired: the menu's field and the layout lists hold the button already, so
    // showing it later takes no further setup.
    gallery.gameObject().SetActive(false);
    engine::Button& videos =
        IconButton(safeArea, "btnVideos", TopRightHanging({-280, -25}, {100, 100}), "Art/Menu/IconVideos");
    Bind(videos, menu, &MainScreen::onYoutubePressed);

    engine::Button& room = IconButton(safeArea, "BtnZumpoRoom", TopLeftHanging({90, -20}, {110, 110}),
                                      "Art/Menu/IconRoom", art::kRoundBlue);
    Bind(room, menu, &MainScreen::OnZumpoRoombuttonPressed);
    menu.BtnZumpoRoom = &room.gameObject();
    // As on the ColorRain card, three badges share one corner, and the download and progress icons
    // have one size.
    menu.DownloadIconZumpoRoom = &Badge(room.gameObject(), "DownloadIcon", "Art/Menu/IconDownload", {56, 56});
    menu.ProgressIconZumpoRoom = &Badge(room.gameObject(), "ProgressIcon", "Art/Menu/IconProgress", {56, 56});
    menu.AlertIConZumpoRoom = &Badge(room.gameObject(), "AlertICon", "Art/Menu/BadgeNew");
}

// The bunting is a child of the menu itself, with anchors from 0 to 1 and no extra width, so it
// spans the whole menu even where the safe area is narrower. The lamp is a child of the safe area
// and stays with it.
void Decorations(engine::GameObject& menuObject, engine::GameObject& safeArea) {
    // Bunting across the top in the theme of the whole run; the Halloween lamp only in the regular theme.
    engine::GameObject& bunting =
        Picture(menuObject, "ThemeBunting", "Art/Menu/ThemeBunting", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 70}});
    // Switched off before the theme component is added and on again once its two flags are set, so
    // the component does not go live with its default flags. The lamp follows the same order, and
    // this holds even under a parent that is already active.
    bunting.SetActive(false);
    auto& buntingTheme = bunting.AddComponent<ObjectThemeData>();
    buntingTheme.Regular_isActive = false;
    buntingTheme.OtherTheme_isActive = true;
    bunting.SetActive(true);

    engine::GameObject& lamp = engine::AddUIObject(safeArea, "HalloweenLamp", TopLeftHanging({560, 0}, {90, 150}));
    lamp.SetActive(false);
    engine::Image& lampArt = Art(lamp, "Art/Menu/Lamp", {}, true);
    engine::GameObject& light =
        Picture(lamp, "Hal_Light", "Art/Menu/LampLight", Placement::Centre({160, 160}, {0, -40}));
    light.SetActive(false);
    auto& button = lamp.AddComponent<engine::Button>();
    button.SetTargetGraphic(&lampArt);
    auto& halloween = lamp.AddComponent<HalloweenTheme_Functionality>();
    // The light is a child of the lamp and starts switched off; the component needs this link
    // before the lamp goes live, as a click on the lamp is bound to it.
    halloween.Hal_Light = &light;
    halloween.PoseY1 = -12;
    halloween.PoseY2 = 0;
    Bind(button, halloween, &HalloweenTheme_Functionality::LightUpHalloween);
    lamp.AddComponent<ObjectThemeData>();  // regular theme only
    lamp.SetActive(true);
}

void Slogan(engine::GameObject& safeArea) {
    // Between the for-parents entry and the language button.
    engine::GameObject& slogan =
        engine::AddUIObject(safeArea, "Slogan", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {22, 24}, {340, 50}});
    slogan.SetActive(false);
    engine::Text& line = Label(slogan, "Text", "", 18, Placement::Stretch(), engine::TextAnchor::MiddleCenter, kInk);
    // The ink colour with an alpha of 0: the line is in place but cannot be seen until its alpha
    // is raised.
    line.SetColor({kInk.r, kInk.g, kInk.b, 0});
    slogan.AddComponent<SloganUpdate>().currentText = &line;
    slogan.SetActive(true);
}

// The edges follow the safe area's shape and the reading direction; the mode buttons take the band between them.
void EdgeLayout(engine::GameObject& safeArea, engine::GameObject& buttons, MainScreen& menu) {
    // A name that is not found gives null instead of failing, and MenuEdgeLayout passes over null
    // entries.
    auto child = [&](const char* name) -> engine::GameObject* {
        engine::Transform* found = safeArea.transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    };
    auto& edges = safeArea.AddComponent<MenuEdgeLayout>();
    edges.logo = child("Logo");
    edges.topCorners = {menu.BtnZumpoRoom, child("btnVideos"), menu.ArtGalleryButton};
    edges.bottomLeading = {menu.MoreAppButton, menu.WhyItsFreeBtn};
    // The pointing hand belongs to the same group as the settings button, so the two are mirrored
    // and lifted together. It is absent from the parts below the mode buttons further down, so it
    // is not handed to ModeBlockFit.
    edges.bottomTrailing = {menu.btn_Language, menu.btn_showCase, menu.buttonSettings, menu.SettingScreenHandClick};
    edges.slogan = child("Slogan");

    auto& fit = buttons.AddComponent<ModeBlockFit>();
    fit.buttons = menu.GameplayModeBtn;
    // The logo here and the slogan below reuse the lookups stored in `edges`, so these lists have
    // to be filled after it.
    fit.above = {edges.logo, menu.BtnZumpoRoom, child("btnVideos"), menu.ArtGalleryButton};
    fit.below = {menu.MoreAppButton, menu.WhyItsFreeBtn,  menu.btn_Language,
                 menu.btn_showCase,  menu.buttonSettings, edges.slogan};
}

}  // namespace

MainScreen& BuildMainScreen(engine::GameObject& canvas) {
    engine::GameObject& menuObject = engine::AddUIObject(canvas, "MainScreen", Placement::Stretch());
    menuObject.SetActive(false);
    auto& menu = menuObject.AddComponent<MainScreen>();
    menu.mainmenuCanvasGroup = &menuObject.AddComponent<engine::CanvasGroup>();
    auto& source = menuObject.AddComponent<engine::AudioSource>();
    // The click sound waits for a call to play it instead of sounding as the menu opens.
    source.playOnAwake = false;
    source.SetClip(game::audio::LoadClip("Sounds/ButtonClick", "MainScreen"));
    menu.audioSource = &source;

    engine::GameObject& background = engine::AddUIObject(menuObject, "Background", Placement::Centre({1136, 512}));
    Art(background, "Art/Menu/Background");
    // The ratio is about 2.22, nearly that of the 1136 by 512 size given to the background above.
    background.AddComponent<CoverParent>().aspect = 2400.0f / 1080.0f;

    engine::GameObject& safeArea = engine::AddUIObject(menuObject, "SafeArea", Placement::Stretch());
    // A second group besides the one on the whole menu: it covers what lies in the safe area and
    // leaves out the background and the bunting.
    menu.safeareaCanvasGroup = &safeArea.AddComponent<engine::CanvasGroup>();
    for (const char* place : {"Main_Left", "Main_Right", "Bottom_Center"}) {
        // The names are turned into strings because == on two char pointers compares addresses,
        // not text. The results are empty 10 by 10 markers at the middle of the left, right and
        // bottom edges.
        Vector2 anchor = std::string(place) == "Main_Left"    ? Vector2{0, 0.5f}
                         : std::string(place) == "Main_Right" ? Vector2{1, 0.5f}
                                                              : Vector2{0.5f, 0};
        engine::AddUIObject(safeArea, place, {anchor, anchor, {0.5f, 0.5f}, {}, {10, 10}});
    }
    Decorations(menuObject, safeArea);
    Logo(safeArea, menu);
    engine::GameObject& buttons = engine::AddUIObject(safeArea, "MainButtonsContainer", Placement::Stretch());
    ModeBlock(buttons, menu);
    Entries(safeArea, menu);
    AddDevelopmentEntries(safeArea, menu);
    AddMenuCharacters(menuObject, safeArea);
    Slogan(safeArea);
    // Looks up the children "Logo", "btnVideos" and "Slogan" and reads the menu's button fields,
    // so it comes after the steps that make them. Run earlier, it would collect nulls and those
    // parts would not be laid out.
    EdgeLayout(safeArea, buttons, menu);
    engine::TemplateRegistry::Instantiate(MainScreenUserPopup::kTemplate, &safeArea.transform());
    menuObject.SetActive(true);
    return menu;
}

}  // namespace game::mainscreen
