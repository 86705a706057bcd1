/*
 * Checks the stored picture document of a 48-hour mode, from the saved XML through the
 * controller's start to the list it keeps in memory. A typical test stores a document, and
 * pictures or a preference where needed, before it calls Start with a fixed clock, because the
 * dates are checked during the start. It then parses the stored document again to see what was
 * really written. Work that happens up to a second later is reached by running the runtime for 1.1
 * seconds. The two tests of text and date parsing need no runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/XmlNodes.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/controller/GameUIControllerTestSupport.h"
#include "game/core/controller/PreferenceKeys.h"
#include "game/core/documents/XMLParser.h"

namespace {

using WaterWow = testsupport::CentralControllerTest;
using game::XMLParser;
// The clock handed to Start, in seconds since 1970. Ages are written as differences from it, so no
// result depends on the real time.
constexpr std::int64_t kNow = 1'800'000'000;

// Puts a document where the controller will load it, so it has to run before Start. The ASSERT
// macros return from the function they stand in, which is why the helper returns void; a failure
// ends the helper and not the calling test.
void StoreDocument(const std::string& xml) {
    auto doc = engine::XmlDocument::Parse(xml);
    ASSERT_TRUE(doc) << doc.error();
    ASSERT_TRUE(XMLParser::SaveXML(*doc, "WaterWowImageData.xml", true));
}

// Keeps the document order, which the range test relies on. The name of the root element plays no
// part, so the tests can use a short one.
std::vector<std::string> Ids(const engine::XmlDocument& doc) {
    std::vector<std::string> ids;
    for (auto e : doc.Root().children("ImageData"))
        ids.push_back(e.attribute("ImageName").value());
    return ids;
}

// Parses the stored document on each call, so it shows what was saved and not what the controller
// holds in memory.
std::string StartDateOf(const std::string& id) {
    auto doc = XMLParser::ParseXML("WaterWowImageData.xml", XMLParser::FileLocation::PersistantResource, true);
    return engine::FindChild(doc->Root(), "ImageData", "ImageName", id).attribute("StartDate").value();
}

TEST(WaterWowTime, CutTextsAtTheFirstSeparator) {
    // A point, a comma and a closing curly quote cut the text, and surrounding spaces are dropped.
    // A colon does not cut: "1:2.3" gives "1:2".
    const std::pair<const char*, const char*> cases[] = {{"12.5", "12"}, {"12,5", "12"},   {" 12 ", "12"},
                                                         {"12", "12"},   {"1:2.3", "1:2"}, {"7\u201D9", "7"}};
    for (auto [in, out] : cases)
        EXPECT_EQ(GameUIController::GetStringafterSplit(in), out) << in;
}

TEST_F(WaterWow, FortyEightHourTable) {
    // With the preference at 0 the one-time reset would clear even recent dates, and the 48-hour
    // rule could not be seen on its own.
    engine::PlayerPrefs::SetInt(game::prefs::kIsresetimageParseissueWaterwow, 1);
    struct Case {
        const char* id;
        std::string start;
        bool reset;
    };
    // The limit is 48 * 3600 = 172800 seconds and is inclusive. Picture 1 is 172740 seconds old,
    // one minute short, and is kept; picture 2 is exactly at the limit and is reset. A text that
    // cannot be read as a date is reset as well.
    const Case cases[] = {
        {"1", std::to_string(kNow - (47 * 3600 + 59 * 60)), false},
        {"2", std::to_string(kNow - 48 * 3600), true},
        {"3", "not a date", true},
        {"4", "01/01/2020 10:00:00", true},  // an earlier version's date text
        {"5", "None", false},
    };
    std::string xml = "<WaterWowImageData>";
    for (const Case& k : cases) {
        xml += "<ImageData ImageName=\"" + std::string(k.id) + "\" StartDate=\"" + k.start + "\"/>";
        if (k.start != "None")
            SavePicture("WaterWowMode", k.id);
    }
    StoreDocument(xml + "</WaterWowImageData>");
    Start(kNow);
    for (const Case& k : cases) {
        // A reset has two halves that must agree: the picture file is deleted and the date goes
        // back to "None".
        bool gone = !std::filesystem::exists(runtime->dataFolder() / "WaterWowMode" / (std::string(k.id) + ".png"));
        EXPECT_EQ(gone, k.start == "None" || k.reset) << k.id;  // no picture was saved for an untouched one
        EXPECT_EQ(StartDateOf(k.id) == "None", k.reset || k.start == "None") << k.id;
    }
}

TEST_F(WaterWow, SecondsTextsResetOnceBeforeTheFirstFullStart) {
    // An age of 60 seconds is far inside the 48 hours, so only the one-time reset can clear this
    // date.
    StoreDocument("<W><ImageData ImageName=\"9\" StartDate=\"" + std::to_string(kNow - 60) + "\"/></W>");
    SavePicture("WaterWowMode", "9");
    Start(kNow);  // the preference is still 0 on this first start
    EXPECT_EQ(StartDateOf("9"), "None");
    runtime->RunFor(1.1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsresetimageParseissueWaterwow), 1);
}

TEST_F(WaterWow, ExpiredPictureWithoutImagesKeepsItsDateAndStaysStarted) {
    // At 50 hours the date is past the limit, but no picture is saved here. In the table above the
    // expired entries had a file and lost their date; without one the date stays.
    StoreDocument("<W><ImageData ImageName=\"4\" StartDate=\"" + std::to_string(kNow - 50 * 3600) + "\"/></W>");
    engine::PlayerPrefs::SetInt(game::prefs::kIsresetimageParseissueWaterwow, 1);
    auto& c = Start(kNow);
    EXPECT_NE(StartDateOf("4"), "None");
    ASSERT_FALSE(c.waterWowimageDataList.empty());
    EXPECT_EQ(c.waterWowimageDataList.back().SequenceNumber, 3);
}

TEST_F(WaterWow, MissingRangesArePrependedDescending) {
    std::string xml = "<W>";
    for (int i = 1; i <= 50; ++i)
        xml += "<ImageData ImageName=\"" + std::to_string(i) + "\" StartDate=\"None\"/>";
    // The 50 stored entries, the 12 built-in ones (64 to 75) and the 13 of the pack range (63 down
    // to 51) add up to 75, which puts the first old entry at index 25.
    StoreDocument(xml + "</W>");
    Start(kNow);
    auto doc = XMLParser::ParseXML("WaterWowImageData.xml", XMLParser::FileLocation::PersistantResource, true);
    auto ids = Ids(*doc);
    // The built-in pictures lead, in order, then the missing pack range descending, then the old entries.
    ASSERT_EQ(ids.size(), 75u);
    EXPECT_EQ(ids[0], "64");
    EXPECT_EQ(ids[11], "75");
    EXPECT_EQ(ids[12], "63");
    EXPECT_EQ(ids[24], "51");
    EXPECT_EQ(ids[25], "1");
}

TEST_F(WaterWow, FirstRunUsesTheTemplateAndStartIsRecordedOnce) {
    auto& c = Start(kNow);
    EXPECT_EQ(c.waterWowimageDataList.size(), 2u);  // the fixture template's two pictures
    EXPECT_TRUE(XMLParser::fileExists("WaterWowImageData.xml", XMLParser::FileLocation::PersistantResource));
    c.UpdateWaterWowModeDateInxml("2");
    EXPECT_EQ(StartDateOf("2"), std::to_string(kNow));
    // The clock has to move before the second save; at the same time an overwritten start would
    // give the same text and go unnoticed.
    now_ = kNow + 100;
    c.UpdateWaterWowModeDateInxml("2");
    EXPECT_EQ(StartDateOf("2"), std::to_string(kNow));  // later saves do not move the start
}

// A start that does not reach the stored document is reported (and logged by the plain form), so the caller can
// tell; the next save records it.
TEST_F(WaterWow, FailedStartSaveIsReportedAndTheNextSaveRecordsIt) {
    auto& c = Start(kNow);
    // An injected fault is used up by one write: the last save of this test succeeds without
    // anything being switched off.
    engine::InjectAtomicWriteFault(engine::AtomicWriteFault::OnRename);
    EXPECT_FALSE(c.TryUpdateWaterWowModeDateInxml("2").ok());
    EXPECT_EQ(StartDateOf("2"), "None");

    engine::LogCapture log;
    // The first fault strikes at the rename, this one in the middle of writing. After both the
    // stored document must still parse and show the old "None".
    engine::InjectAtomicWriteFault(engine::AtomicWriteFault::AfterPartialWrite);
    c.UpdateWaterWowModeDateInxml("2");
    EXPECT_TRUE(log.Contains("the start of picture 2 was not recorded"));
    EXPECT_EQ(StartDateOf("2"), "None");

    engine::Status recorded = c.TryUpdateWaterWowModeDateInxml("2");
    EXPECT_TRUE(recorded.ok()) << recorded.error();
    EXPECT_EQ(StartDateOf("2"), std::to_string(kNow));
}

TEST_F(WaterWow, FinishedPicturesEndTheListAfterOneSecond) {
    // A file in the completed folder is what marks picture 1 as finished. Its entry has to be
    // moved to the end and not copied there, hence the count of entries named "1" below.
    SavePicture("WaterWowCompleteMode", "1");
    auto& c = Start(kNow);
    runtime->RunFor(1.1);
    ASSERT_FALSE(c.waterWowimageDataList.empty());
    EXPECT_EQ(c.waterWowimageDataList.back().ImageName, "1");
    EXPECT_TRUE(c.waterWowimageDataList.back().isfullcompleted);
    int ones = 0;
    for (auto& d : c.waterWowimageDataList)
        ones += d.ImageName == "1";
    EXPECT_EQ(ones, 1);
}

TEST(WaterWowTime, LegacyDatesParseWithoutTheDeviceCulture) {
    // The month comes first: 2 January is one day after the epoch, 86400 seconds, where 1 February
    // would give 31 days. 12 AM is midnight, and no local time offset is applied.
    EXPECT_EQ(GameUIController::ParseLegacyDateTime("1/2/1970 12:00:00 AM"), 86400);
    EXPECT_EQ(GameUIController::ParseLegacyDateTime("1970-01-01 01:00:00"), 3600);
    EXPECT_FALSE(GameUIController::ParseLegacyDateTime("1799999999"));  // digits are seconds, not a date
    EXPECT_FALSE(GameUIController::ParseLegacyDateTime("soon"));
}

}  // namespace
