// The share and print service: what the outbox gets for each kind of share, the print picture and its clean-up,
// unreadable pictures, the story text's numbers and the resampling.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/OutwardServices.h"
#include "engine/render/Texture2D.h"
#include "game/content/locales/LocaleManager.h"
#include "game/grownups/GrownUpsLinks.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/ShopController.h"
#include "tests/game/grownups/GrownUpsGateSupport.h"

using game::GrownUpsLinks;

namespace {

namespace fs = std::filesystem;
using gatetest::GateRun;
using gatetest::LogLines;

// The outbox's one shared or printed file of `prefix`, with its note.
struct OutboxEntry {
    // The copy itself; its note lies beside it under the same full name with ".txt" added.
    fs::path file;
    std::string note;
};
// Entries come in directory order, which says nothing about age, so a test that expects more than
// one has to find the newest by its write time.
std::vector<OutboxEntry> Outbox(const std::string& prefix) {
    std::vector<OutboxEntry> found;
    // With an error code the existence check reports instead of throwing. A folder that is not
    // there yet gives an empty list, while the directory iterator below would throw on it.
    std::error_code ec;
    if (!fs::exists(engine::OutwardServices::OutboxFolder(), ec))
        return found;
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test. Notes are skipped as entries and read in with their file; one that cannot be
    // read becomes an empty text.
    for (const auto& entry : fs::directory_iterator(engine::OutwardServices::OutboxFolder()))
        if (entry.path().filename().string().rfind(prefix + "-", 0) == 0 && entry.path().extension() != ".txt")
            found.push_back({entry.path(), engine::ReadFileText(entry.path().string() + ".txt").value_or("")});
    return found;
}

// Paints a gradient that repeats every 256 pixels: column 300 has red 44. The checks are EXPECT
// because an ASSERT cannot be used in a function that returns a value.
fs::path WritePicture(const fs::path& file, int w, int h) {
    engine::Texture2D picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.SetPixel32(x, y, {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), 90, 255});
    auto png = picture.EncodeToPNG();
    EXPECT_TRUE(png);
    EXPECT_TRUE(engine::WriteFileAtomic(file, *png));
    return file;
}

class ShareService : public testing::Test {
  protected:
    // The scene in `run` is a fixture member and so already stands when these two objects are
    // created in it.
    void SetUp() override {
        share = &engine::GameObject::Create("NativeShareController").AddComponent<NativeShareController>();
        videos = &engine::GameObject::Create("OurStoryDownloadController").AddComponent<OurStoryDownloadController>();
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Language(const std::string& code) {
        ASSERT_TRUE(run.ChangeLanguage(code)) << "the table never arrived";
        run.Frames(2);
    }
    // Looked up at the moment of the call, so an expected text must be fetched after Language()
    // has switched.
    std::string Text(const std::string& id) { return LocaleManager::Instance()->GetTextFromID(id); }
    fs::path Folder() { return engine::Application::persistentDataPath(); }

    GateRun run;
    NativeShareController* share = nullptr;
    OurStoryDownloadController* videos = nullptr;
};

// All cases share one run and one outbox, so each builds on the files the earlier ones left there.
TEST_F(ShareService, WhatEachShareSends) {
    const fs::path picture = WritePicture(Folder() / "ArtGallery" / "12.png", 40, 30);
    const fs::path video = Folder() / "OurStory.mp4";
    ASSERT_TRUE(engine::WriteFileAtomic(video, std::string("video bytes")));
    // An empty `file` asks for the story share; `gallery` tells a gallery picture from a worksheet
    // capture when a file is given.
    struct Case {
        const char* what;
        std::string file;
        bool gallery;
        std::string language;
        bool videoDownloaded;
        std::string sentName;  // the outbox copy's name ends with it
        std::string textID;    // the text before the page address
        std::string subjectID;
    };
    // The video goes out only for the story in English once it is downloaded. The worksheet case
    // has a downloaded video too, and its own file still wins; the Arabic case has one and falls
    // back to the share picture.
    const Case cases[] = {
        {"gallery picture", picture.string(), true, "FR", false, "12.png", "txtPassionProjectNormalShare",
         "txt_FBShareTextTitle"},
        {"worksheet capture", picture.string(), false, "EN", true, "12.png", "txtOurStory_message",
         "txtOurStory_subject"},
        {"story in English with the video", "", false, "EN", true, "OurStory.mp4", "txtOurStory_message",
         "txtOurStory_subject"},
        {"story in English without the video", "", false, "EN", false, "shareImage.png", "txtOurStory_message",
         "txtOurStory_subject"},
        {"story in Arabic with the video", "", false, "AR", true, "shareImage.png", "txtOurStory_message",
         "txtOurStory_subject"},
    };
    int shares = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Language(c.language);
        // Has to be set before the share, which chooses between video and picture by it; an empty
        // path stands for no download.
        videos->videopath = c.videoDownloaded ? video.string() : "";
        share->onNativeShare("General", NativeShareController::nativeSharePlace::other, c.file, c.gallery);
        // Longer than the second after which the share picture is forgotten, which the last check
        // of the test relies on.
        run.Settle(1.2);
        const auto sent = Outbox("share");
        // The third case must find exactly three files, so a share that sends nothing or sends
        // twice fails here.
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(++shares));
        // The newest write time marks this case's copy; on equal times the one listed later is
        // taken.
        const OutboxEntry* last = nullptr;
        for (const auto& e : sent)
            if (!last || fs::last_write_time(e.file) >= fs::last_write_time(last->file))
                last = &e;
        ASSERT_NE(last, nullptr);
        const std::string name = last->file.filename().string();
        EXPECT_TRUE(name.ends_with(c.sentName)) << name;
        std::string text = Text(c.textID);
        // Only the story text outside English has its thirties replaced. The French gallery text
        // is expected exactly as the table holds it.
        if (c.textID == std::string("txtOurStory_message") && c.language != "EN")
            text = NativeShareController::ReplaceStandaloneThirty(text);
        EXPECT_NE(last->note.find("text: " + text + " " + GrownUpsLinks::AppPageURL), std::string::npos) << last->note;
        EXPECT_NE(last->note.find("subject: " + Text(c.subjectID)), std::string::npos) << last->note;
        EXPECT_NE(last->note.find("title: " + Text("txt_gamename")), std::string::npos) << last->note;
    }
    EXPECT_EQ(share->shareImage, nullptr) << "forgotten a second after the share";
}

TEST_F(ShareService, AnArabicStoryTextSendsFourteenForEveryThirtyOfItsOwn) {
    Language("AR");
    share->onNativeShareWithImage("", false);
    run.Settle(1.2);
    const auto sent = Outbox("share");
    ASSERT_EQ(sent.size(), 1u);
    // The 14 may stand anywhere in the note, but the 30 counts only between blanks, so longer
    // numbers such as 300 do not fail the test.
    EXPECT_NE(sent[0].note.find("14"), std::string::npos);
    EXPECT_EQ(sent[0].note.find(" 30 "), std::string::npos);
}

// A digit on either side protects the 30, as in 300, 2030 and 303, while a blank, a full stop, a
// comma or the end of the text does not. So "30,30" changes twice. Arabic-Indic digits are other
// characters and stay.
TEST(ShareTexts, OnlyAThirtyOfItsOwnBecomesFourteen) {
    const std::pair<std::string, std::string> cases[] = {
        {"30 languages", "14 languages"}, {"in 30.", "in 14."},     {"300 pictures", "300 pictures"},
        {"since 2030", "since 2030"},     {"303", "303"},           {"30,30", "14,14"},
        {"no numbers", "no numbers"},     {"٣٠ stays", "٣٠ stays"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(NativeShareController::ReplaceStandaloneThirty(in), out) << in;
}

// The source has other proportions than the print: scaled evenly to a width of 370 it would be
// about 246 high, so the height of 285 shows that the size is fixed.
TEST_F(ShareService, APrintSendsA370By285PictureThatIsGoneTwoSecondsLater) {
    const fs::path picture = WritePicture(Folder() / "ArtGallery" / "7.png", 890, 592);
    share->PrintButtonClicked("LandScape", "Worksheet", picture.string());
    const fs::path printFile = Folder() / "print.png";
    // No frame runs between the call and this check, so the print picture has to be written within
    // the call.
    ASSERT_TRUE(fs::exists(printFile));
    auto printed = NativeShareController::LoadImageFromFilePath(printFile.string());
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->width(), 370);
    EXPECT_EQ(printed->height(), 285);
    const auto sent = Outbox("print");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].note.find("title: " + LocaleManager::Instance()->GetTextFromID("txt_gamename") + " Worksheet"),
              std::string::npos)
        << sent[0].note;
    EXPECT_NE(sent[0].note.find("orientation: landscape"), std::string::npos) << sent[0].note;
    // Just past the two seconds. Only the working file may go; the outbox holds a copy of its own.
    run.Settle(2.2);
    EXPECT_FALSE(fs::exists(printFile));
    EXPECT_TRUE(fs::exists(sent[0].file)) << "the printer's copy is kept";
}

// Covers both ways to fail: a file that exists but does not decode, and a path with no file. Each
// must leave its path in the log.
TEST_F(ShareService, AnUnreadablePictureIsLoggedAndPrintsNothing) {
    LogLines log;
    const fs::path broken = Folder() / "broken.png";
    ASSERT_TRUE(engine::WriteFileAtomic(broken, std::string("not a picture")));
    share->PrintButtonClicked("LandScape", "", broken.string());
    share->PrintButtonClicked("LandScape", "", (Folder() / "missing.png").string());
    run.Settle(0.2);
    EXPECT_TRUE(Outbox("print").empty());
    EXPECT_TRUE(log.Has(broken.string()));
    EXPECT_TRUE(log.Has((Folder() / "missing.png").string()));
}

// An empty path means the share picture, unlike a path to a missing file, which prints nothing.
TEST_F(ShareService, APrintWithoutAFilePrintsTheSharePicture) {
    share->PrintButtonClicked("LandScape", "", "");
    const auto sent = Outbox("print");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].note.find("title: " + LocaleManager::Instance()->GetTextFromID("txt_gamename") + " \n"),
              std::string::npos)
        << "the name and a trailing blank: " << sent[0].note;
}

// Joining a folder with an absolute path drops the folder, and ".." climbs out of it, so a name
// joined as it stands would end up elsewhere. The written file's parent must be the temporary
// folder for all three.
TEST_F(ShareService, TheSharePictureStaysInTheTemporaryFolderWhateverItsName) {
    const fs::path temporary = engine::Application::temporaryCachePath();
    for (const std::string& name : {std::string("../../escaped"), std::string("/etc/passwd"), std::string("..")}) {
        const fs::path written = share->StoreImageAndReturnFilePath(name);
        EXPECT_EQ(written.parent_path(), temporary) << name;
        EXPECT_TRUE(fs::exists(written)) << name;
    }
    // Two levels up is where "../../escaped" would lead from the temporary folder.
    EXPECT_FALSE(fs::exists(temporary.parent_path().parent_path() / "escaped.png"));
}

// Red rises from left to right and green from row to row, so a sample taken at the wrong place
// shows in one of the two channels.
TEST(ShareResampling, SamplesAtEachPixelsLowerLeftCorner) {
    engine::Texture2D source(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            source.SetPixel(x, y, {x / 3.0f, static_cast<float>(y), 0, 1});
    auto scaled = NativeShareController::ScaleTexture(source, 2, 2);
    ASSERT_EQ(scaled->width(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // Target pixel 1 of 2 reads the source at 0.5, its lower left corner; sampling at the
            // pixel's centre would read at 0.75.
            const engine::Color want = source.GetPixelBilinear(x / 2.0f, y / 2.0f);
            const engine::Color got = scaled->GetPixel(x, y);
            // Eight bits a channel.
            EXPECT_NEAR(got.r, want.r, 1.0 / 255) << x << "," << y;
            EXPECT_NEAR(got.g, want.g, 1.0 / 255) << x << "," << y;
        }
    EXPECT_EQ(scaled->format(), source.format());
}

// The two refused links must leave the list of opened ones empty, so the web link at the end is
// the first and only entry.
TEST(OutwardLinks, OnlyWebAndStoreLinksOpen) {
    GateRun run;
    LogLines log;
    ShopController::OpenExternalURL("file:///etc/passwd");
    ShopController::OpenExternalURL("javascript:alert(1)");
    EXPECT_TRUE(engine::OutwardServices::Instance().openedURLs().empty());
    EXPECT_TRUE(log.Has("file:///etc/passwd"));
    ShopController::OpenExternalURL("https://colouring.example/shop");
    EXPECT_EQ(engine::OutwardServices::Instance().openedURLs().size(), 1u);
}

}  // namespace
