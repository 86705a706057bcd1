// Source tags by category and the addresses the HTTP source fetches from.
#include "game/content/download/URLManager.h"

#include <gtest/gtest.h>

#include "support/TestRuntime.h"

namespace {

TEST(URLManagerTest, AssetPackCategoriesAreTaggedForThePackSourceTheRestGoToHttp) {
    testsupport::TestRuntime runtime;
    // An empty tag means that no asset-pack category matched, and such a bundle is fetched over
    // HTTP. Categories are found by prefix or by whole name, as in sound_fr and zumpogarden.
    const std::pair<const char*, const char*> cases[] = {
        {"sound_fr", "PlayAsset"},    {"speechfounder", "PlayAsset"},  {"moreappsbanner", "PlayAsset"},
        {"tweducation", "PlayAsset"}, {"imagesbundle_1", "PlayAsset"}, {"colorrainmodebundle", "PlayAsset"},
        {"zumpogarden", "PlayAsset"}, {"worksheet_all", "PlayAsset"},  {"certificates", ""},
        {"sample_test", ""},
    };
    for (const auto& [name, tag] : cases)
        EXPECT_EQ(AssetInfo(name).URL(), tag) << name;
}

TEST(URLManagerTest, HttpAddressesLieBelowAnHttpsBaseOnly) {
    testsupport::TestRuntime runtime;
    URLManager& urls = *URLManager::Instance();
    AssetInfo extras("extras");
    AssetInfo voices("sound_en");
    EXPECT_EQ(urls.GetFullURL(extras), "extras") << "no base: the bare name, which only the cache can serve";

    urls.bundleServerURL = "https://cdn.example.org/bundles/";
    // The address is the base, then the tag if there is one, then the name. The untagged extras
    // lies directly below the base, while sound_en gets PlayAsset/ in front.
    EXPECT_EQ(urls.GetFullURL(extras), "https://cdn.example.org/bundles/extras");
    EXPECT_EQ(urls.GetFullURL(voices), "https://cdn.example.org/bundles/PlayAsset/sound_en");

    // Replacing a working base shows that the scheme is checked on each call: the result falls
    // back to the bare name, as with no base.
    urls.bundleServerURL = "http://cdn.example.org/bundles";
    EXPECT_EQ(urls.GetFullURL(extras), "extras") << "a plain-http base is not used";
}

}  // namespace
