// The main menu laid out at the screen sizes the game meets (a desktop window, a wide phone, a tablet held
// upright, a small phone) in a left-to-right and a right-to-left language: every control on screen and clear of
// the others, every mode name inside its card, and the bottom row mirrored in right-to-left languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FrameCompositor.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/menu/MainScreen.h"
#include "game/menu/mainscreen/MainScreenTemplate.h"
#include "game/menu/mainscreen/MenuEdgeLayout.h"
#include "support/MainSceneRun.h"

using game::MenuEdgeLayout;

namespace {

using engine::Rect;

// Starts the game for a given screen shape and language, then compares the on-screen rectangles of
// the menu's controls. A MenuCase goes into MenuRun, which picks the device, sets the size and
// language and lets the layout settle before a test reads anything. The parameterised tests walk
// through kCases, while the MainMenuDirection tests build their own cases to compare directions or
// change the menu while it runs. Screen rectangles are current only after frames have run, so a
// test that changes the menu steps the runtime before measuring again.
struct MenuCase {
    const char* name;
    const char* code;
    int width, height;
};

class MenuRun : public testsupport::MainSceneRun {
  public:
    // The device kind goes to the base class because it has to be known when the game starts,
    // while size and language are changed on the running game. A failed language change is an
    // EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    explicit MenuRun(const MenuCase& c) : MainSceneRun(Device(c)) {
        runtime->Service<engine::FrameCompositor>().SetScreenSize(c.width, c.height);
        if (std::string(c.code) != "EN") {
            EXPECT_TRUE(ChangeLanguage(c.code)) << "the " << c.code << " table never arrived";
        }
        runtime->RunFor(1.0);  // the canvas takes the new shape, the shaped names their place
    }
    // A phone keeps to landscape; a tablet may be held upright.
    static engine::RuntimeOptions Device(const MenuCase& c) {
        engine::RuntimeOptions options;
        // 800 by 1280 makes a tablet, 1280 by 800 a phone; equal sides would also make a phone.
        options.device.kind = c.height > c.width ? "tablet" : "phone";
        return options;
    }
    MainScreen& menu() { return *MainScreen::Instance; }
    MenuEdgeLayout& edges() { return *screen("MainScreen/SafeArea").GetComponent<MenuEdgeLayout>(); }
    static Rect OnScreen(engine::GameObject& object) {
        return engine::RectTransformUtility::ScreenRect(*object.rectTransform());
    }
    // The controls a child can press, with their names.
    std::vector<std::pair<std::string, engine::GameObject*>> Controls() {
        std::vector<std::pair<std::string, engine::GameObject*>> controls;
        for (const char* mode : game::mainscreen::kModeNames)
            controls.emplace_back(mode, menu().ModeButton(mode));
        for (engine::GameObject* entry :
             {menu().MoreAppButton.get(), menu().WhyItsFreeBtn.get(), menu().btn_Language.get(),
              menu().btn_showCase.get(), menu().buttonSettings.get(), menu().ArtGalleryButton.get(),
              menu().BtnZumpoRoom.get(), &screen("MainScreen/SafeArea/btnVideos"), &screen("MainScreen/SafeArea/Logo")})
            controls.emplace_back(entry->name(), entry);
        // Hidden controls take no part in the overlap checks, as they may share a place with a
        // visible one. The null test is for mode buttons; the other entries have already been
        // asked for their name.
        std::erase_if(controls, [](const auto& c) { return !c.second || !c.second->activeInHierarchy(); });
        return controls;
    }
};

class MainMenuLayout : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MainMenuLayout, KeepsEveryControlOnScreenAndClearOfTheOthers) {
    const MenuCase c = GetParam();
    MenuRun run(c);
    run.menu().ArtGalleryButton->SetActive(true);  // as after a first finished picture
    run.runtime->RunFor(0.2);
    const auto controls = run.Controls();
    // Guards against a filter that leaves too little to compare. Nine entries are not mode cards,
    // so 17 means at least eight visible cards even when all nine are showing.
    ASSERT_GE(controls.size(), 17u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect a = MenuRun::OnScreen(*controls[i].second);
        // Half a pixel of slack on each edge absorbs rounding from the canvas scale.
        EXPECT_GE(a.xMin(), -0.5f) << controls[i].first;
        EXPECT_GE(a.yMin(), -0.5f) << controls[i].first;
        EXPECT_LE(a.xMax(), c.width + 0.5f) << controls[i].first;
        EXPECT_LE(a.yMax(), c.height + 0.5f) << controls[i].first;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Rect b = MenuRun::OnScreen(*controls[j].second);
            // Cards of one grid may touch; a pixel's width in common is an overlap.
            const Rect inset{b.x + 0.5f, b.y + 0.5f, b.width - 1, b.height - 1};
            // Only one of the two rectangles is shrunk. With a ending at x 100, a neighbour
            // starting at 100 is tested from 100.5 and passes; one starting at 99 is tested from
            // 99.5 and fails if their heights meet too.
            EXPECT_FALSE(a.Overlaps(inset)) << controls[i].first << " and " << controls[j].first;
        }
    }
}

TEST_P(MainMenuLayout, FitsEveryModeNameInsideItsCard) {
    MenuRun run(GetParam());
    const std::string code = GetParam().code;
    const bool rightToLeft = code == "AR" || code == "IW";
    for (const char* mode : game::mainscreen::kModeNames) {
        engine::Transform* label = run.menu().ModeButton(mode)->transform().Find("Text_ModeName");
        ASSERT_NE(label, nullptr) << mode;
        auto& text = *label->gameObject().GetComponent<engine::Text>();
        // The lines read below are a product of the text's layout, so it is brought up to date
        // first.
        text.ForceMeshUpdate();
        ASSERT_FALSE(text.text().empty()) << mode;
        if (rightToLeft) {
            // Shown shaped (presentation forms, in display order), never as the table's plain letters.
            const std::string table = LocaleManager::Instance()->GetTextFromID("txtMode" + std::string(mode));
            EXPECT_NE(text.text(), table) << mode;
        }
        const Rect box = text.rectTransform()->rect();
        float height = 0;
        // Widths are checked line by line but heights add up: three lines of height 20 need a box
        // at least 59.5 high.
        for (const engine::TextLineInfo& line : text.lines()) {
            EXPECT_LE(line.width, box.width + 0.5f) << mode << ": " << text.text();
            height += line.height;
        }
        EXPECT_LE(height, box.height + 0.5f) << mode << ": " << text.text();
    }
}

// Each of the four sizes comes once left-to-right and once right-to-left. The first field ends up
// in a gtest name, so it must be unique and hold no spaces or punctuation.
const MenuCase kCases[] = {
    {"Window", "EN", 1280, 800},      {"WindowArabic", "AR", 1280, 800},    {"Wide", "EN", 2400, 1080},
    {"WideArabic", "AR", 2400, 1080}, {"Tablet", "EN", 800, 1280},          {"TabletArabic", "AR", 800, 1280},
    {"SmallPhone", "EN", 854, 480},   {"SmallPhoneHebrew", "IW", 854, 480},
};

INSTANTIATE_TEST_SUITE_P(Sizes, MainMenuLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST(MainMenuDirection, MirrorsTheBottomRowButKeepsTheModeOrder) {
    for (const MenuCase& c : {MenuCase{"EN", "EN", 1280, 800}, MenuCase{"AR", "AR", 1280, 800}}) {
        MenuRun run(c);
        const bool rightToLeft = std::string(c.code) == "AR";
        EXPECT_EQ(run.edges().mirrored(), rightToLeft);
        const float shop = MenuRun::OnScreen(*run.menu().MoreAppButton).center().x;
        const float parents = MenuRun::OnScreen(*run.menu().WhyItsFreeBtn).center().x;
        const float settings = MenuRun::OnScreen(*run.menu().buttonSettings).center().x;
        const float language = MenuRun::OnScreen(*run.menu().btn_Language).center().x;
        // The three comparisons chain into one order: shop, parents, language, settings from the
        // left in English, and exactly the reverse in Arabic.
        EXPECT_EQ(shop < parents, !rightToLeft) << c.code;
        EXPECT_EQ(parents < language, !rightToLeft) << c.code;
        EXPECT_EQ(language < settings, !rightToLeft) << c.code;
        // The mode cards are the exception to mirroring: the first stays left of the second in
        // both languages.
        const float first = MenuRun::OnScreen(*run.menu().ModeButton("TapToFill")).center().x;
        const float second = MenuRun::OnScreen(*run.menu().ModeButton("FillColors")).center().x;
        EXPECT_LT(first, second) << c.code;
    }
}

TEST(MainMenuDirection, TheForParentsEntryMovesAlongItsMirroredRow) {
    MenuRun run({"AR", "AR", 1280, 800});
    // The shop button is switched off by hand so that the next call has to decide its state and
    // the neighbour's place anew.
    run.menu().MoreAppButton->SetActive(false);
    run.menu().CheckMainScreenBtnOnOFF();
    // The expected offset depends on whether that call showed the shop button again: 301 beside
    // it, 80 without it. The sign is negative because the row is mirrored.
    const float shopShown = run.menu().MoreAppButton->activeSelf() ? 301.0f : 80.0f;
    EXPECT_EQ(run.menu().WhyItsFreeBtn->rectTransform()->anchoredPosition().x, -shopShown);
    run.Frames(2);
    const Rect parents = MenuRun::OnScreen(*run.menu().WhyItsFreeBtn);
    EXPECT_LE(parents.xMax(), 1280.5f);
    EXPECT_FALSE(parents.Overlaps(MenuRun::OnScreen(*run.menu().buttonSettings)));
}

TEST(MainMenuDirection, TheLayoutFollowsTheScreenBackAndForth) {
    // Starts upright, where both flags are set, and then turns the same run to landscape, so flags
    // left over from the first shape would show.
    MenuRun run({"EN", "EN", 800, 1280});
    EXPECT_TRUE(run.edges().logoBelowCorners());
    EXPECT_TRUE(run.edges().bottomInTwoRows());
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    run.runtime->RunFor(0.5);
    EXPECT_FALSE(run.edges().logoBelowCorners());
    EXPECT_FALSE(run.edges().bottomInTwoRows());
    const Rect logo = MenuRun::OnScreen(run.screen("MainScreen/SafeArea/Logo"));
    // 380 units scaled by 800/710 come to about 428.2 pixels, with two pixels of tolerance.
    EXPECT_NEAR(logo.width, 380 * 800.0f / 710.0f, 2.0f);
}

}  // namespace
