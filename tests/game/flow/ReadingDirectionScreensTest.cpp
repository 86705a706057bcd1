// The collection screens' strips in both reading directions: tabs, page buttons and page dots run from the left in
// English and from the right in Arabic, the lists start at the same side, and a swipe to the next part moves the
// page against the reading direction.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/Showcase.h"
#include "game/flow/StickerScreen.h"
#include "support/MainSceneRun.h"

namespace {

// Compares the x positions of named objects, on a new scene for each language. The table lists
// paths in reading order, so one list serves both languages and only the comparison turns round
// for Arabic. The second test drives the sticker viewer's Swipe and follows one page's anchored x,
// using a sign in place of the turned comparison. Both set the toy-event preference before a
// screen opens, so that no entrance slide shifts what they measure.
struct Strip {
    const char* screen;
    std::vector<std::string> inReadingOrder;  // paths under the screen
};

// Only neighbours in a list are compared, so a list may skip objects: dots 1, 2 and 5 give two
// comparisons, 1 with 2 and 2 with 5.
const Strip kStrips[] = {
    {"Showcase",
     {"Showcase_Content/Header_Images/Gifts", "Showcase_Content/Header_Images/Stickers",
      "Showcase_Content/Header_Images/Stamps"}},
    {"Showcase", {"Showcase_Content/Header_Images/Gifts/Icon", "Showcase_Content/Header_Images/Gifts/Title"}},
    {"StickerScreen",
     {"mainContainer/BtnContainer/btn-Toy", "mainContainer/BtnContainer/btn-Stamp",
      "mainContainer/BtnContainer/btn-Sticker"}},
    {"StickerScreen",
     {"mainContainer/ScreenDotContainer/PageDot-Sticker/Dot-1",
      "mainContainer/ScreenDotContainer/PageDot-Sticker/Dot-2",
      "mainContainer/ScreenDotContainer/PageDot-Sticker/Dot-5"}},
    {"StickerScreen",
     {"mainContainer/Pages/ScreenContainer/Screen-Sticker/Sticker-1",
      "mainContainer/Pages/ScreenContainer/Screen-Sticker/Sticker-4"}},
};

float ScreenX(engine::GameObject& screen, const std::string& path) {
    engine::Transform* found = screen.transform().Find(path);
    return found ? found->position().x : std::numeric_limits<float>::quiet_NaN();
}

TEST(ReadingDirectionScreens, StripsRunInTheReadingDirection) {
    for (const char* language : {"EN", "AR"}) {
        const bool rightToLeft = std::string(language) == "AR";
        testsupport::MainSceneRun run;
        ASSERT_TRUE(run.ChangeLanguage(language));
        engine::PlayerPrefs::SetInt(game::prefs::kIsToyEvent, 1);  // no entrance slide
        for (const Strip& strip : kStrips) {
            engine::GameObject* screen = run.stack().SpawnUIScreen(strip.screen, false, true);
            ASSERT_NE(screen, nullptr) << strip.screen;
            run.Frames(3);  // laid out
            for (size_t i = 1; i < strip.inReadingOrder.size(); ++i) {
                const float before = ScreenX(*screen, strip.inReadingOrder[i - 1]);
                const float after = ScreenX(*screen, strip.inReadingOrder[i]);
                // For Gifts, Stickers, Stamps, English needs x to rise along the list and Arabic
                // needs it to fall. Equal positions fail both.
                if (rightToLeft)
                    EXPECT_GT(before, after) << language << ": " << strip.inReadingOrder[i - 1] << " reads first";
                else
                    EXPECT_LT(before, after) << language << ": " << strip.inReadingOrder[i - 1] << " reads first";
            }
            // Gone before the next strip is opened, because neighbouring entries of the table open
            // the same screen again.
            engine::Destroy(screen);
            run.Frames(1);
        }
    }
}

TEST(ReadingDirectionScreens, ASwipeOnMovesThePageAgainstTheReadingDirection) {
    for (const char* language : {"EN", "AR"}) {
        testsupport::MainSceneRun run;
        ASSERT_TRUE(run.ChangeLanguage(language));
        engine::PlayerPrefs::SetInt(game::prefs::kIsToyEvent, 1);
        ASSERT_NE(run.stack().SpawnUIScreen("StickerScreen", false, true), nullptr);
        // The viewer and its selected page may arrive some frames after the spawn, and both are
        // dereferenced just below.
        ASSERT_TRUE(run.RunUntil([] { return StickerScreen::Instance && StickerScreen::Instance->_SelectedScreen; }));
        StickerScreen& viewer = *StickerScreen::Instance;
        engine::RectTransform& page = *viewer._SelectedScreen->rectTransform();
        const float sign = std::string(language) == "AR" ? 1.0f : -1.0f;  // where the page goes to show more
        viewer.Swipe(1);
        // Multiplying by the sign gives one test for both directions: in English x = -819 becomes
        // 819, in Arabic x = 819 stays so. A page moving the wrong way gives a negative product
        // and never meets it.
        ASSERT_TRUE(run.RunUntil([&] { return page.anchoredPosition().x * sign >= 819.0f; })) << language;
        viewer.Swipe(-1);
        ASSERT_TRUE(run.RunUntil([&] { return std::abs(page.anchoredPosition().x) < 1e-3f; })) << language;
        // A swipe back from the first page must be ignored; the three frames give a wrong move
        // time to show.
        viewer.Swipe(-1);  // at the start already
        run.Frames(3);
        EXPECT_LT(std::abs(page.anchoredPosition().x), 1e-3f) << language;
    }
}

}  // namespace
