// The content request record: the category a bundle name gives and a new record's initial state.
#include "game/content/AssetInfo.h"

#include <gtest/gtest.h>

#include "game/content/AssetBundleManager.h"

namespace {

// Pairs a bundle name with the category expected for it.
struct CategoryCase {
    const char* name;
    AssetCategory category;
};

TEST(AssetCategoryTest, NameTestsRunOnTheLowerCasedNameAndTheEarlierTestWins) {
    // Several names fit two tests, and those rows fix the order: "speechfounder_worksheet" has to
    // stop at "worksheet". Names such as "imagesbundle_3" show that a part of the name is enough,
    // and an empty name falls through to Other. Reordering the tests in the lookup would change
    // these results.
    const CategoryCase cases[] = {
        {"sound_en", AssetCategory::LanguagePack},
        {"SOUND_EN", AssetCategory::LanguagePack},
        {"certificates_sound", AssetCategory::LanguagePack},     // "sound" is tested before "certificates"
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
        // Checks the static lookup and the record's own method with the same name, so the two
        // cannot drift apart.
        EXPECT_EQ(AssetBundleManager::GetCategoryFromAssetBundleName(c.name), c.category) << '"' << c.name << '"';
        EXPECT_EQ(AssetInfo(c.name).Category(), c.category) << '"' << c.name << '"';
    }
}

TEST(AssetInfoTest, NewRecordWaitsWithNoProgressAndNoVersion) {
    AssetInfo record;
    EXPECT_EQ(record.Status, MyAssetBundleStatus::Waiting);
    // Pins the number as well as the name, so inserting or moving an enumerator before Waiting is
    // noticed.
    EXPECT_EQ(static_cast<int>(record.Status), 6);
    EXPECT_EQ(record.Progress, 0.f);
    // A default record has no version yet, so its hash must report itself as invalid.
    EXPECT_FALSE(record.hashString.isValid());
    EXPECT_TRUE(record.ErrorDesc.empty());
    EXPECT_EQ(record.downloadPriority, 0);
    EXPECT_FALSE(record.isBackgroundDownload);
    EXPECT_EQ(record.myAsset, nullptr);
    EXPECT_FALSE(record.byteData.has_value());
}

}  // namespace
