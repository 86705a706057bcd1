// The videos tab: each of its eight picture buttons opens its own video, and any other name opens nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/grownups/videos/Setting_YoutubeScreen.h"

namespace {

TEST(SettingYoutubeScreen, EachVideoButtonHasItsOwnLinkAndOtherNamesNone) {
    std::set<std::string> links;
    for (const Setting_YoutubeScreen::Video& video : Setting_YoutubeScreen::kVideos) {
        auto link = Setting_YoutubeScreen::LinkFor(video.button);
        ASSERT_TRUE(link) << video.button;
        links.insert(*link);
    }
    EXPECT_EQ(links.size(), 8u);
    for (const char* other : {"", "btnbus", "btnBus ", "btnVisitChannel", "Youtube"})
        EXPECT_FALSE(Setting_YoutubeScreen::LinkFor(other)) << other;
}

}  // namespace
