/*
 * Checks the picture lists the central controller builds from saved files, built-in ids and
 * preferences. Most list tests save their files first and then call Start, because the lists are
 * expected to be filled when it returns. Describe flattens a list into one string, so order,
 * sequence numbers and progress flags are compared together. Further tests replace the lists by
 * hand to check pack flags, or cover help values, list text, the deletion of damaged pictures and
 * the services created along with the controller.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/controller/GameUIControllerTestSupport.h"
#include "game/grownups/ShopController.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/PreferenceKeys.h"
#include "game/modes/PreferenceKeys.h"

namespace {

using Lists = testsupport::CentralControllerTest;

// Writes name, colon, sequence number, then F for finished or H for half finished. Each entry ends
// in a blank, as in "3:1H 5:1H ", so expected strings need the trailing blank too.
std::string Describe(const std::vector<ImageData>& list) {
    std::string out;
    for (auto& d : list)
        out += d.ImageName + ":" + std::to_string(d.SequenceNumber) + (d.isfullcompleted ? "F" : "") +
               (d.ishalfcompleted ? "H" : "") + " ";
    return out;
}

// Picture 3 is both saved and a built-in id, yet it is listed once, as the saved entry. Picture 7
// has only a gallery file, so it keeps its place among the ids but is marked finished with number
// 3.
TEST_F(Lists, BuiltFromFoldersAndIdListsInTheirOrder) {
    SavePicture("OtherMode", "5");
    SavePicture("OtherMode", "3");
    SavePicture("ArtGallery", "3");  // also saved unfinished: stays started
    SavePicture("ArtGallery", "7");
    SavePicture("BlankSheet", "b1");
    auto& c = Start();
    // Folder pictures first (listing order), then the built-in ids; the trailing comma adds nothing.
    EXPECT_EQ(Describe(c.imageDataList), "3:1H 5:1H 1:2 2:2 7:3F ");
    EXPECT_EQ(Describe(c.colorByNumberImageDataList), "7:3F 8:2 ");  // finished in both lists
    EXPECT_EQ(Describe(c.blanksheetImageDataList), "b1:1H ");
    EXPECT_TRUE(c.glowImageDataList.empty());
}

TEST_F(Lists, StaleTemporaryFilesAreRemovedAtStartAndNeverListed) {
    // What saves cut short by a crash leave, and files that are no saved pictures.
    const auto folder = runtime->dataFolder();
    // Leftovers start with a dot and have ".tmp" plus a suffix after the real file name. One lies
    // directly in the data folder, so the sweep has to cover that as well as the sub-folders.
    for (const char* file : {"OtherMode/.5.png.tmp1a2b3c4d", "ArtGallery/.7.png.tmpdeadbeef",
                             "colorpages/.page2.png.tmp0", ".UserData.xml.tmp99"})
        ASSERT_TRUE(engine::WriteFileAtomic(folder / file, std::string(1000, 'x')));
    // Near misses that must survive: ".hidden.png" has no ".tmp" part and "6.png.tmp" has no
    // leading dot.
    for (const char* file :
         {"OtherMode/.hidden.png", "OtherMode/notes.txt", "ArtGallery/6.png.tmp", "BlankSheet/.b2.png"})
        ASSERT_TRUE(engine::WriteFileAtomic(folder / file, "x"));
    SavePicture("OtherMode", "5");
    // Four is the size of the first group, so none of the near misses was counted.
    EXPECT_EQ(engine::RemoveStaleTemporaryFiles(folder), 4u);
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "OtherMode/.3.png.tmpabc", "x"));
    // The sweep belongs to the runtime's start; no controller exists yet at this point.
    runtime.Restart();  // a start removes them too
    EXPECT_FALSE(std::filesystem::exists(folder / "OtherMode/.3.png.tmpabc"));
    EXPECT_TRUE(std::filesystem::exists(folder / "OtherMode/notes.txt")) << "only the saves' own temporaries go";

    auto& c = Start();
    EXPECT_EQ(Describe(c.imageDataList), "5:1H 1:2 2:2 3:2 7:2 ");  // the saved picture, then the built-in ids
    EXPECT_TRUE(c.blanksheetImageDataList.empty());
    EXPECT_FALSE(c.CheckIfAnyimageCompleted()) << "a leftover in the gallery folder is no finished picture";
}

TEST_F(Lists, ColourPagesTakeTheFinishedPreference) {
    SavePicture("colorpages", "page2");
    SavePicture("colorpages", "page3");
    // Not a built-in page, so its file alone adds no entry, unlike a picture saved in OtherMode.
    SavePicture("colorpages", "unknown");
    engine::PlayerPrefs::SetString(game::prefs::kColorPagesFullCompletedImages, "page3");
    auto& c = Start();
    // A saved page is half finished unless the preference names it, and the sequence number stays
    // 2 in all three states.
    EXPECT_EQ(Describe(c.colorPagesImageDataList), "page1:2 page2:2H page3:2F ");
    EXPECT_TRUE(c.CheckIfAnyimageCompleted());  // a finished page counts for the gallery
}

TEST_F(Lists, GalleryTestFillsTheFinishedNamesOnce) {
    auto& c = Start();
    EXPECT_FALSE(c.CheckIfAnyimageCompleted());
    // Saved after the controller started, so the next call has to look at the folder again.
    SavePicture("ArtGallery", "4");
    EXPECT_TRUE(c.CheckIfAnyimageCompleted());
    // The call above has already put "4" in the list; adding it again must not duplicate it.
    c.AddImageCompletedDataInXml("4", false);
    EXPECT_EQ(c.completedImageData, std::vector<std::string>{"4"});
}

TEST_F(Lists, PackFlagsFollowTheRanges) {
    auto& c = Start();
    c.imageDataList = {ImageData::Untouched("51"),  ImageData::Untouched("52"), ImageData::Untouched("76"),
                       ImageData::Untouched("108"), ImageData::Untouched("x"),  ImageData::Untouched("194")};
    // Each digit below is one entry's flag in list order. With 2 as the argument, 52 and 76 are
    // not downloaded, while their neighbours in the list are.
    c.UpdateFunPaintAndColorFillImageData(false, 2);
    std::string flags;
    for (auto& d : c.imageDataList)
        flags += d.isDownloaded ? '1' : '0';
    EXPECT_EQ(flags, "100111");
    // Runs on the same entries again; now 51 and 108 lose the flag as well.
    c.UpdateFunPaintAndColorFillImageData(false, 1);
    flags.clear();
    for (auto& d : c.imageDataList)
        flags += d.isDownloaded ? '1' : '0';
    EXPECT_EQ(flags, "000011");  // 194 is beyond the pack id list, "x" is no number
    // 63 and 64 lie on either side of a range edge: with 1 as the argument the first is not
    // downloaded and the second is.
    c.waterWowimageDataList = {ImageData::Untouched("1"), ImageData::Untouched("63"), ImageData::Untouched("64")};
    c.UpdateWaterWowImageData(false, 2);
    EXPECT_TRUE(c.waterWowimageDataList[0].isDownloaded);
    c.UpdateWaterWowImageData(false, 1);
    EXPECT_FALSE(c.waterWowimageDataList[1].isDownloaded);
    EXPECT_TRUE(c.waterWowimageDataList[2].isDownloaded);
}

TEST_F(Lists, HelpFinishedValues) {
    auto& c = Start();
    struct Case {
        const char* mode;
        const char* other;
        int christmas;
        int expected;
    };
    engine::PlayerPrefs::SetInt(game::prefs::kGlowModeHelp, 1);
    // The glow preference is set for all the cases, so only the mode, the argument and the
    // Christmas preference vary. The argument can turn the answer round: with "x", PixelColor goes
    // from 0 to 1 and GlowMode from 1 to 0.
    const Case cases[] = {
        {"PixelColor", "", 1, 0}, {"TapToFill", "", 1, 1},   {"FillColors", "", 1, 0},
        {"GlowMode", "", 0, 1},   {"PixelColor", "x", 1, 1}, {"GlowMode", "x", 0, 0},
    };
    for (const Case& k : cases) {
        c.CurrentModeType = k.mode;
        engine::PlayerPrefs::SetInt(game::prefs::kChristmasMode, k.christmas);
        EXPECT_EQ(c.CheckIsHelpAvailable(k.other), k.expected) << k.mode << " '" << k.other << "'";
    }
}

TEST(ListText, SplitDropsEmptyEntriesAndJoinUsesSingleSeparators) {
    // Leading, doubled and trailing separators all vanish, so splitting and joining tidies the
    // text to "a,b" and does not restore the original.
    auto items = GameUIController::StringToListConvert(",a,,b,", ',');
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GameUIController::ListToStringConvert(items, ','), "a,b");
    EXPECT_TRUE(GameUIController::StringToListConvert("", ',').empty());
    EXPECT_EQ(GameUIController::ListToStringConvert({}, ','), "");
}

TEST_F(Lists, DamagedPicturesOfTheWindowAreDeleted) {
    auto& c = Start();
    auto saves = runtime->dataFolder() / "Saves";
    struct Case {
        const char* name;
        std::int64_t written;
        bool kept;
    };
    // A file goes only if both its number and its time lie in the window, ends included. 108 and
    // 173 sit on the two ends, 604800 seconds or seven days apart. 107 and 174 have a fitting time
    // but a number just outside, and 120 is one second too late.
    const Case cases[] = {{"107", 1758800000, true},
                          {"108", 1758758400, false},
                          {"173", 1759363200, false},
                          {"174", 1758800000, true},
                          {"120", 1759363201, true}};
    for (const Case& k : cases) {
        auto file = saves / (std::string(k.name) + ".png");
        ASSERT_TRUE(engine::WriteFileAtomic(file, "png"));
        // Sets access and modification time alike. This has to follow the write, which would stamp
        // the file with the present time.
        struct timespec times[2] = {{k.written, 0}, {k.written, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }
    c.DeleteSpecificImages();
    for (const Case& k : cases)
        EXPECT_EQ(std::filesystem::exists(saves / (std::string(k.name) + ".png")), k.kept) << k.name;
}

}  // namespace

namespace {

TEST_F(Lists, CreationMakesSureTheShopAndDeepLinkServicesExist) {
    Start();
    // The test adds neither service itself, so both must come from starting the controller. The
    // checks are fatal because the shop instance is dereferenced next.
    ASSERT_TRUE(ShopController::Instance);
    ASSERT_TRUE(IOSEventManager::Instance);
    EXPECT_EQ(ShopController::Instance->gameObject().name(), "ShopController_Editor");
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

}  // namespace
