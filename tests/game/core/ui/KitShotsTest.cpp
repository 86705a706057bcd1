// Shots of screens drawn with the screen kit at 1280 x 800, in English and Arabic: the kit sample screen (every
// kit piece, normal and pressed), the language chooser, the first-launch language screen and two profile screens.
// Written to the test folder (and $COLOURING_SHOT_DIR when set) and compared with the references in the fixtures
// within a tolerance ($COLOURING_UPDATE_REFERENCES re-records them).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/TemplateRegistry.h"
#include "engine/render/FrameCompositor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenKit.h"
#include "support/ShotCheck.h"
#include "support/TestRuntime.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

constexpr int kWidth = 1280, kHeight = 800;
const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "core" / "ui" / "shots";

// Every piece of the kit: the text buttons of each look normal, pressed and disabled, the round buttons and the
// close control, every icon, the cards, dots, progress bar, toast, check box and name field.
engine::GameObject& BuildKitSample(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "KitSample");
    engine::GameObject& panel = Panel(root, "Panel", Placement::Centre({960, 580}, {0, -8}));
    LocalisedLabel(panel, "Title", "txtKitSample", "Kit", 32, Placement::Top(14, {760, 44}))
        .SetFontStyle(engine::FontStyle::Bold);
    const Look looks[] = {Look::Primary, Look::Secondary, Look::Go, Look::Danger};
    for (int i = 0; i < 4; ++i) {
        // Columns stand at -345, -115, 115 and 345, so buttons 200 wide have gaps of 30.
        const float x = -345 + i * 230;
        for (int state = 0; state < 3; ++state) {
            // The suffix goes into both the object's name and the art's path, so it must match the
            // ending of the art names; the empty one is the normal look. The states run downwards
            // at y 190, 120 and 50.
            static constexpr const char* kStates[] = {"", "Pressed", "Disabled"};
            engine::GameObject& button = engine::AddUIObject(panel, "Button" + std::to_string(i) + kStates[state],
                                                             Placement::Centre({200, 60}, {x, 190.0f - state * 70}));
            Art(button, ButtonArt(looks[i]) + kStates[state], art::kButtonBorder);
            Label(button, "Text", "Play", 26, Placement::Stretch(16, 10, 16, 4)).SetFontStyle(engine::FontStyle::Bold);
        }
    }
    const char* rounds[] = {"Art/Kit/ButtonRound",
                            "Art/Kit/ButtonRoundPressed",
                            "Art/Kit/ButtonRoundBlue",
                            "Art/Kit/ButtonRoundBluePressed",
                            "Art/Kit/Close",
                            "Art/Kit/ClosePressed",
                            "Art/Kit/ButtonRoundDisabled",
                            "Art/Kit/CloseDisabled"};
    // The count is written out here and in the icon loop below, so it has to change together with
    // its array.
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& round = engine::AddUIObject(panel, std::string("Round") + std::to_string(i),
                                                        Placement::Centre({70, 76}, {-385.0f + i * 80, -25}));
        Art(round, rounds[i]).SetPreserveAspect(true);
    }
    const char* icons[] = {"IconBack",       "IconNext",    "IconHome",         "IconTick",    "IconCross",
                           "IconPlus",       "IconLock",    "IconStar",         "IconBadge",   "IconSpeakerOn",
                           "IconSpeakerOff", "IconMusicOn", "IconMusicOff",     "IconGear",    "IconArrowLeft",
                           "IconArrowRight", "IconArrowUp", "IconArrowDown",    "IconTrash",   "IconShare",
                           "IconPrint",      "IconGallery", "IconGrownUpsLock", "PointingHand"};
    // Twelve icons to a row: i % 12 gives the column and the whole-number division i / 12 the row.
    // Icon 0 is at (-429, -100), icon 12 starts the second row at (-429, -158) and icon 23 ends it
    // at (429, -158).
    for (int i = 0; i < 24; ++i) {
        engine::GameObject& icon = engine::AddUIObject(
            panel, icons[i], Placement::Centre({50, 50}, {-429.0f + (i % 12) * 78, -100.0f - (i / 12) * 58}));
        Art(icon, std::string("Art/Kit/") + icons[i]).SetPreserveAspect(true);
    }
    engine::GameObject& track = engine::AddUIObject(panel, "Progress", Placement::Centre({280, 52}, {-300, -225}));
    Art(track, art::kProgressTrack, art::kBarBorder);
    // Ends 120 short of the track's 280, so the bar is shown with 160 filled and both its art
    // pieces can be seen.
    engine::GameObject& fill = engine::AddUIObject(track, "Fill", Placement::Stretch(0, 0, 120, 0));
    Art(fill, art::kProgressFill, art::kBarBorder);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& dot =
            engine::AddUIObject(panel, "Dot" + std::to_string(i), Placement::Centre({26, 28}, {-90.0f + i * 34, -225}));
        // One dot of the four is active, the second, so both looks are in the shot.
        Art(dot, i == 1 ? art::kPageDotActive : art::kPageDot).SetPreserveAspect(true);
    }
    CheckBox(panel, {60, -225});
    engine::GameObject& toast = engine::AddUIObject(panel, "Toast", Placement::Centre({260, 76}, {270, -225}));
    Art(toast, art::kToast, art::kToastBorder);
    LocalisedLabel(toast, "Text", "txtSaved", "Saved!", 24, Placement::Stretch(20, 8, 20, 4)).SetColor(kCloud);
    CloseButton(panel);
    return root;
}

// Registers the sample before the tests run, under the path that the KitSample test asks for. It
// is then made through the template registry, just like the game's own screens.
const engine::TemplateRegistrar sample("Tests/KitSample", &BuildKitSample);

// Sets up a runtime, a canvas and the language services anew for each test, then shoots a screen
// in both languages. The order in ShotOf matters: switch the language, wait for its table, make
// the screen, wait again, shoot.
class KitShots : public testing::Test {
  protected:
    void SetUp() override {
        runtime_->Service<engine::FrameCompositor>().SetScreenSize(kWidth, kHeight);
        engine::GameObject& central = engine::GameObject::Create("GameUIController");
        // Switched off before the component is added, so the controller does not wake here; its
        // Instance is therefore set by hand.
        central.SetActive(false);
        GameUIController::Instance = &central.AddComponent<GameUIController>();
        manager_ = LocaleManager::Instance();
        // Needed for the Arabic shots, whose texts are converted to right-to-left after layout.
        engine::GameObject::Create("ArabicLanguageController").AddComponent<ArabicLanguageController>();
        canvas_ = &engine::GameObject::CreateUI("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        auto& scaler = canvas_->AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1136, 640});
        // A match of 1 scales by height alone: 800 / 640 = 1.25, which makes the canvas 1024 × 640
        // units. Positions in the screens are in these units, not in pixels.
        scaler.SetMatchWidthOrHeight(1);
        shots_ = testsupport::FreshFolder(".shots");
    }
    // Waits for two different things: the language table, which has a loading flag, and the text
    // conversions and art, which get a fixed number of frames. With too few frames a shot could
    // catch a half-finished screen.
    void Settle() {
        EXPECT_TRUE(runtime_.RunUntil([this] { return !manager_->isLoading(); })) << "the table never arrived";
        runtime_->RunFrames(20);  // the right-to-left conversions and the art follow the layout frame
    }
    void ShotOf(const std::string& templatePath, const std::string& name) {
        for (const char* code : {"EN", "AR"}) {
            SCOPED_TRACE(code);
            manager_->ChangeLocale(code);
            Settle();
            // Made after the table has arrived, so the screen starts with the texts of the
            // language being shot. If the template is unknown, the assert leaves this function and
            // the remaining language is skipped.
            engine::GameObject* screen = engine::TemplateRegistry::Instantiate(templatePath, &canvas_->transform());
            ASSERT_NE(screen, nullptr);
            Settle();
            // The language code is part of the shot's name, as in KitSample-EN and KitSample-AR,
            // so the two have separate references.
            Check(name + "-" + code);
            // Removed at once, so that the screen is not still on the canvas when the next
            // language is shot.
            engine::DestroyImmediate(screen);
        }
    }
    void Check(const std::string& name) { testsupport::CheckShot(*runtime_, shots_, kReferences, name); }

    // Declared first, so it is built before the other members and destroyed after them. The raw
    // pointers below refer to objects living in this runtime and do not own them.
    testsupport::TestRuntime runtime_;
    LocaleManager* manager_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    std::filesystem::path shots_;
};

TEST_F(KitShots, KitSample) {
    ShotOf("Tests/KitSample", "KitSample");
}
TEST_F(KitShots, LanguageChooser) {
    ShotOf("Prefabs/UIScreens/SelectLanguagePopup", "SelectLanguagePopup");
}
TEST_F(KitShots, FirstLaunchLanguage) {
    ShotOf("Prefabs/UIScreens/InitialLanguageSelect", "InitialLanguageSelect");
}
TEST_F(KitShots, AddAChild) {
    ShotOf("Prefabs/UIScreens/AddUserDetails", "AddUserDetails");
}
TEST_F(KitShots, DeleteAChild) {
    ShotOf("Prefabs/UIScreens/DeleteUserFromGame", "DeleteUserFromGame");
}
// The fixture adds no child profiles before the screen is made, so the list shows what a new
// runtime gives it.
TEST_F(KitShots, ChildList) {
    ShotOf("Prefabs/UIScreens/AddEditUser", "AddEditUser");
}

}  // namespace
