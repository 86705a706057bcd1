// The content request record: the category a bundle name gives, the source tag of each category and a new
// record's initial state.
#include "game/content/AssetInfo.h"

#include <gtest/gtest.h>

#include "game/content/AssetBundleManager.h"
#include "game/content/download/URLManager.h"
#include "support/TestRuntime.h"

namespace {

struct CategoryCase {
    const char* name;
    AssetCategory category;
};

TEST(AssetCategoryTest, NameTestsRunOnTheLowerCasedNameAndTheEarlierTestWins) {
    const CategoryCase cases[] = {
        {"sound_en", AssetCategory::LanguagePack},
        {"SOUND_EN", AssetCategory::LanguagePack},
        {"certificates_sound", AssetCategory::LanguagePack},    // "sound" is tested before "certificates"
        {"speechfounder_worksheet", AssetCategory::Worksheets},  // "worksheet" before "speechfounder"
        {"worksheet_all", AssetCategory::Worksheets},
        {"Certificates", AssetCategory::Certificates},
        {"speechfounder", AssetCategory::Speech},
        {"moreappsbanner", AssetCategory::MoreAppsBundle},
        {"tweducation_story", AssetCategory::TWVideo},
        {"zumpogarden", AssetCategory::CharacterConnection},
        {"zumporoomrewamp", AssetCategory::CharacterConnection},
        {"zumporoom", AssetCategory::CharacterConnection},
        {"imagesbundle_3", AssetCategory::NewModesImages},
        {"colorrainmodebundle", AssetCategory::NewModes},
        {"sample_test", AssetCategory::Other},
        {"", AssetCategory::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssetBundleManager::GetCategoryFromAssetBundleName(c.name), c.category) << '"' << c.name << '"';
        EXPECT_EQ(AssetInfo(c.name).Category(), c.category) << '"' << c.name << '"';
    }
}

TEST(AssetInfoTest, NewRecordWaitsWithNoProgressAndNoVersion) {
    AssetInfo record;
    EXPECT_EQ(record.Status, MyAssetBundleStatus::Waiting);
    EXPECT_EQ(static_cast<int>(record.Status), 6);
    EXPECT_EQ(record.Progress, 0.f);
    EXPECT_FALSE(record.hashString.isValid());
    EXPECT_TRUE(record.ErrorDesc.empty());
    EXPECT_EQ(record.downloadPriority, 0);
    EXPECT_FALSE(record.isBackgroundDownload);
    EXPECT_EQ(record.myAsset, nullptr);
    EXPECT_FALSE(record.byteData.has_value());
}

TEST(AssetInfoTest, AssetPackCategoriesAreTaggedForThePackSourceTheRestGoToHttp) {
    testsupport::TestRuntime runtime;
    const std::pair<const char*, const char*> cases[] = {
        {"sound_fr", "PlayAsset"},        {"speechfounder", "PlayAsset"}, {"moreappsbanner", "PlayAsset"},
        {"tweducation", "PlayAsset"},     {"imagesbundle_1", "PlayAsset"}, {"colorrainmodebundle", "PlayAsset"},
        {"zumpogarden", "PlayAsset"},     {"worksheet_all", "PlayAsset"}, {"certificates", ""},
        {"sample_test", ""},
    };
    for (const auto& [name, tag] : cases) EXPECT_EQ(AssetInfo(name).URL(), tag) << name;
}

TEST(URLManagerTest, HttpAddressesLieBelowAnHttpsBaseOnly) {
    testsupport::TestRuntime runtime;
    URLManager& urls = *URLManager::Instance();
    AssetInfo extras("extras");
    AssetInfo voices("sound_en");
    EXPECT_EQ(urls.GetFullURL(extras), "extras") << "no base: the bare name, which only the cache can serve";

    urls.bundleServerURL = "https://cdn.example.org/bundles/";
    EXPECT_EQ(urls.GetFullURL(extras), "https://cdn.example.org/bundles/extras");
    EXPECT_EQ(urls.GetFullURL(voices), "https://cdn.example.org/bundles/PlayAsset/sound_en");

    urls.bundleServerURL = "http://cdn.example.org/bundles";
    EXPECT_EQ(urls.GetFullURL(extras), "extras") << "a plain-http base is not used";
}

}  // namespace
