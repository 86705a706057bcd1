// The art gallery in the running main scene: the card layout of saved pictures and colour pages with its closing
// card and opening scroll, the loaders' index rule, opening a picture, the view's share and print through the hold,
// the hold control's outcomes, the delete confirmation's gallery clear, and a saved painting shown with its outline.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "app/HeadlessTarget.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/save/FileWriter.h"
#include "game/core/ui/HoldLoading.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ArtGalleryButton.h"
#include "game/flow/ArtGalleryDisplayImgae.h"
#include "game/flow/ClaerGalleryConfirmationPopup.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/gallery/LoadImage.h"
#include "game/flow/gallery/MyArtGalleryPopup.h"
#include "game/flow/saved/GalleryRecord.h"
#include "game/menu/MainScreen.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;

namespace fs = std::filesystem;

namespace {

// The main scene with the steps the gallery tests share. The usual order is to lay down files,
// fill the lists in central(), call Open() and then look up cards by name. The inherited
// constructors let a test ask for a windowed run.
class GalleryRun : public testsupport::MainSceneRun {
  public:
    using MainSceneRun::MainSceneRun;
    // Tests fill the picture lists here by hand, because Save puts down only the file.
    GameUIController& central() { return *GameUIController::Instance; }
    fs::path data() { return GameUIController::PersistentPath(); }
    // Lays fixture paintings into a folder as the game saves them ("ArtGallery/1.png").
    void Save(const std::string& folder, const std::string& name, const std::string& fixture = "1") {
        // `name` is what the picture is called in the game's folder and `fixture` picks the image
        // copied there, so one fixture can serve under several names.
        fs::create_directories(data() / folder);
        fs::copy_file(fs::path(COLOURING_FIXTURES) / "gallery" / (fixture + ".png"), data() / folder / (name + ".png"),
                      fs::copy_options::overwrite_existing);
    }
    // Fill the lists before calling this. It returns once the popup reports itself built, so cards
    // can be looked up straight away.
    MyArtGalleryPopup& Open() {
        EXPECT_TRUE(RunUntilInput()) << "the input gate stays shut";
        engine::GameObject* gallery = ScreenPress::Open("ArtGalleryPopup");
        EXPECT_NE(gallery, nullptr);
        auto* popup = gallery->GetComponent<MyArtGalleryPopup>();
        EXPECT_TRUE(RunUntil([popup] { return popup->built(); })) << "the gallery was never built";
        return *popup;
    }
    // Looks up a path below the gallery's content: "1" is the first card, "1/MeshObj" its loader.
    // Cards are named by position, not by picture. Null means there is no such object, which the
    // tests also use to see that a loader has gone.
    engine::GameObject* Card(MyArtGalleryPopup& gallery, const std::string& name) {
        engine::Transform* t = gallery.ParentObj->transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    }
    // A missing card gives a position far off any layout, so the comparison fails with a readable
    // value instead of following a null pointer.
    engine::Vector2 At(MyArtGalleryPopup& gallery, const std::string& name) {
        engine::GameObject* card = Card(gallery, name);
        return card ? card->rectTransform()->anchoredPosition() : engine::Vector2{-1e6f, -1e6f};
    }
    // Gives up without a word after `frames` frames, so a caller has to check the condition again
    // afterwards.
    void Until(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i)
            Frames(1);
    }
    // The same for what waits on other threads (the writer, the decode): by the clock, not by frames.
    void UntilDone(const std::function<bool()>& done) {
        // Sixty seconds outlasts the 20 s after which a SlowSave goes ahead unaided, so this limit
        // is not reached just because a save was never released.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            // The short sleep leaves the other threads time to work between frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
};

// Columns lie 350 apart. The first picture stands alone at x 30, the next two share x 380 one
// above the other, and the closing card opens the column at 730. The content's width of 1130
// reaches 400 past that card's x.
TEST(ArtGallery, ThreePicturesMakeOneGroupWithTheClosingCardAndScrollTowardsTheEnd) {
    GalleryRun run;
    for (const char* name : {"1", "2", "3"})
        run.Save("ArtGallery", name, name);
    run.central().completedImageData = {"1", "2", "3"};
    MyArtGalleryPopup& gallery = run.Open();
    EXPECT_EQ(run.At(gallery, "1"), (engine::Vector2{30, 0}));
    EXPECT_EQ(run.At(gallery, "2"), (engine::Vector2{380, 80}));
    EXPECT_EQ(run.At(gallery, "3"), (engine::Vector2{380, -140}));
    EXPECT_EQ(run.At(gallery, "ComingSoon"), (engine::Vector2{730, 0}));
    EXPECT_EQ(gallery.ParentObj->rectTransform()->sizeDelta(), (engine::Vector2{1130, 0}));
    EXPECT_EQ(run.Card(gallery, "4"), nullptr);
    // The scroll heads for -864 over 2 s (the elastic view springs back once it is over).
    float furthest = 0;
    // The lowest x seen is kept, since the final position says nothing once the view has sprung
    // back. The 150 frames go on past the scroll's end, and the half unit below -864 allows for
    // rounding.
    for (int i = 0; i < 150; ++i) {
        run.Frames(1);
        furthest = std::min(furthest, gallery.ParentObj->rectTransform()->anchoredPosition().x);
    }
    EXPECT_LT(furthest, -600);
    EXPECT_GE(furthest, -864.5f);
    // Once it ends every visible card loads and loses its loader.
    run.Until([&] { return !run.Card(gallery, "1/MeshObj") && !run.Card(gallery, "3/MeshObj"); });
    EXPECT_EQ(run.Card(gallery, "1/MeshObj"), nullptr);
    EXPECT_EQ(run.Card(gallery, "1/Bg/Loading"), nullptr);
    auto* shown = run.Card(gallery, "1/Bg/CompletedImage")->GetComponent<engine::RawImage>();
    ASSERT_TRUE(shown->texture());
    EXPECT_EQ(shown->texture()->width(), LoadImage::kThumbnailWidth) << "a card-sized copy, not the picture";
    // The loaders choose their delay by this flag, so it has to be down again after the scroll.
    EXPECT_FALSE(run.central().IsArtGalleryScrolled);
}

// The closing card takes whichever slot comes next: after a single picture that is the upper place
// of the second column, (380, 80), where a second picture would have stood.
TEST(ArtGallery, ColourPagesAloneListFromTheFirstCardWithTheClosingCardAfterThem) {
    GalleryRun run;
    run.Save("colorpages", "7");
    run.central().completedImageData.clear();
    run.central().colorPagesImageDataList = {ImageData("7", true, false, 3, false, true),
                                             ImageData("8", false, true, 1, false, true)};
    MyArtGalleryPopup& gallery = run.Open();
    EXPECT_EQ(run.At(gallery, "1"), (engine::Vector2{30, 0}));
    EXPECT_EQ(run.At(gallery, "ComingSoon"), (engine::Vector2{380, 80}));
    EXPECT_EQ(run.Card(gallery, "2"), nullptr) << "an unfinished page is not listed";
    // The card is called "1" for its place, but its loader reads page "7" from the colour page
    // folder. The two names must not be mixed up.
    auto* loader = run.Card(gallery, "1/MeshObj")->GetComponent<LoadImage>();
    EXPECT_EQ(loader->DirName, "colorpages");
    EXPECT_EQ(loader->ImageName, "7");
}

// Outside the scroll the delay is 0.3 s whatever the total. During it the count of 4 is held
// against the total: above it (3) the read comes after 0.3 s, equal to it (4) after 0.8 s, and
// below it (5) no read is scheduled.
TEST(ArtGallery, LoadersWaitDuringTheOpeningScrollByTheirIndexRule) {
    GalleryRun run;
    engine::GameObject& card = engine::GameObject::CreateUI("1", &engine::GameObject::Find("UICanvas")->transform());
    // Made before the loader, so that the loader becomes the second child, on which the expected
    // count rests.
    engine::GameObject::CreateUI("Bg", &card.transform());
    auto& loader = engine::GameObject::CreateUI("MeshObj", &card.transform()).AddComponent<LoadImage>();
    struct Case {
        bool scrolling;
        int total;
        float delay;  // < 0: no read
    };
    // The loader is its card's second child: count 4.
    for (const Case& c : {Case{false, 9, 0.3f}, Case{true, 3, 0.3f}, Case{true, 4, 0.8f}, Case{true, 5, -1}}) {
        run.central().IsArtGalleryScrolled = c.scrolling;
        loader.TotalLength = c.total;
        // Drops the read a previous case scheduled, so that each case starts with none pending.
        loader.CancelInvoke();
        EXPECT_FLOAT_EQ(loader.BecameVisible(), c.delay) << c.scrolling << " " << c.total;
        EXPECT_EQ(loader.count, 4);
    }
}

TEST(ArtGallery, ACardOpensOnlyOnceItsPictureHasLoaded) {
    GalleryRun run;
    run.Save("ArtGallery", "5", "2");
    // "gone" has no file, yet it still takes the first card; picture "5" is therefore on card "2".
    run.central().completedImageData = {"gone", "5"};
    MyArtGalleryPopup& gallery = run.Open();
    run.Until([&] { return !run.Card(gallery, "2/MeshObj"); });
    // The missing picture keeps its placeholder and does not open.
    ASSERT_NE(run.Card(gallery, "1/MeshObj"), nullptr);
    EXPECT_NE(run.Card(gallery, "1/Bg/Loading"), nullptr);
    // The press goes straight to the handler. The wait after it gives a view time to appear, so
    // finding the gallery still on top means the press was refused.
    gallery.OnPhotoButtonPressed(run.Card(gallery, "1/Bg"));
    run.runtime->RunFor(1.6);
    EXPECT_EQ(ScreenPress::Top(), "ArtGalleryPopup");
    gallery.OnPhotoButtonPressed(run.Card(gallery, "2/Bg"));
    run.runtime->RunFor(0.5);
    ASSERT_EQ(ScreenPress::Top(), "ArtGalleryDisplayImgae");
    ArtGalleryDisplayImgae& view = *ArtGalleryDisplayImgae::Instance;
    EXPECT_EQ(view.DirName, "ArtGallery");
    // The texture carries the picture's name, "5", and not the card's, "2".
    EXPECT_EQ(view.image->texture()->name(), "5");
    EXPECT_EQ(view.image->texture()->width(), 890) << "the view reads its picture full size";
}

// A finished painting is stored as paint alone; with its record the card and the view draw the picture's outline
// over it as the chooser does. A painting saved before records existed, and one with a damaged record (logged), show
// as stored.
TEST(ArtGallery, ARecordedPaintingShowsItsOutlineOverThePaintOnItsCardAndInTheView) {
    GalleryRun run;
    engine::LogCapture log;
    constexpr engine::Color32 kPaint{40, 200, 90, 255};
    // One flat colour all over, so any dark pixel found later must come from an outline drawn on
    // top.
    engine::Texture2D paint(LoadImage::kPictureWidth, LoadImage::kPictureHeight);
    paint.Fill(kPaint);
    auto png = paint.EncodeToPNG();
    ASSERT_TRUE(png.ok());
    const fs::path folder = run.data() / "ArtGallery";
    for (const char* name : {"194", "195", "196"})
        ASSERT_TRUE(engine::WriteFileAtomic(folder / (std::string(name) + ".png"), png.value()).ok());
    ASSERT_TRUE(game::savedpicture::RecordGalleryMode("194", "TapToFill").ok());
    // The three pictures cover the three cases: 194 has a good record, 195 has none, and this
    // record for 196 holds a path into another folder where a mode name belongs. It must be turned
    // down and logged, not followed.
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "196.mode", std::string("../OtherMode/194\n")).ok());
    run.central().completedImageData = {"194", "195", "196"};
    MyArtGalleryPopup& gallery = run.Open();
    run.Until([&] {
        return !run.Card(gallery, "1/MeshObj") && !run.Card(gallery, "2/MeshObj") && !run.Card(gallery, "3/MeshObj");
    });
    // The counts come back through references because a fatal assertion is only allowed where the
    // function returns void.
    auto look = [&](const std::shared_ptr<engine::Texture>& shown, int& paintPixels, int& linePixels) {
        auto texture = std::dynamic_pointer_cast<engine::Texture2D>(shown);
        ASSERT_NE(texture, nullptr);
        paintPixels = linePixels = 0;
        for (const engine::Color32& p : texture->pixelData()) {
            paintPixels += p.r == kPaint.r && p.g == kPaint.g && p.b == kPaint.b;
            // The paint's green of 200 is far above the limit of 80, so no pixel can count as both
            // paint and line.
            linePixels += p.r < 80 && p.g < 80 && p.b < 90;
        }
    };
    struct Case {
        const char* card;
        bool lines;
    };
    for (const Case c : {Case{"1", true}, Case{"2", false}, Case{"3", false}}) {
        SCOPED_TRACE(c.card);
        engine::GameObject* shown = run.Card(gallery, std::string(c.card) + "/Bg/CompletedImage");
        ASSERT_NE(shown, nullptr);
        int paintPixels = 0, linePixels = 0;
        look(shown->GetComponent<engine::RawImage>()->texture(), paintPixels, linePixels);
        // The card's copy has half the picture's height, hence the division by two.
        const int cardPixels = LoadImage::kThumbnailWidth * LoadImage::kPictureHeight / 2;
        EXPECT_GT(paintPixels, cardPixels / 2) << "the paint shows between the lines";
        if (c.lines)
            EXPECT_GT(linePixels, 250) << "the outline is drawn over the paint";
        else
            EXPECT_EQ(linePixels, 0) << "the painting shows as stored";

        // The view reads the picture full size and shows it the same way.
        gallery.OnPhotoButtonPressed(run.Card(gallery, std::string(c.card) + "/Bg"));
        run.runtime->RunFor(0.5);
        ASSERT_EQ(ScreenPress::Top(), "ArtGalleryDisplayImgae");
        look(ArtGalleryDisplayImgae::Instance->image->texture(), paintPixels, linePixels);
        EXPECT_GT(paintPixels, LoadImage::kPictureWidth * LoadImage::kPictureHeight / 2);
        if (c.lines)
            EXPECT_GT(linePixels, 1000);
        else
            EXPECT_EQ(linePixels, 0);
        // Takes the view off again so that the next case's press finds the gallery on top.
        ScreenPress::PopAndDestroyTop();
        run.runtime->RunFor(1.6);
    }
    EXPECT_TRUE(log.Contains("names no mode with an outline")) << "the damaged record is logged";
}

// A save that is slow to land: it writes a painting filled with one colour once let go (or after 20 s, so a reader
// that blocks the main thread fails the test instead of hanging it), or fails then when `fails`.
class SlowSave {
  public:
    // The picture is encoded here, before queuing, so the job has only to wait and write. It holds
    // copies of everything it needs and no pointer to this object, so it may still run after the
    // object is gone. With `fails` it writes nothing and the old file stays.
    SlowSave(const fs::path& file, engine::Color32 colour, bool fails = false) {
        engine::Texture2D paint(LoadImage::kPictureWidth, LoadImage::kPictureHeight);
        paint.Fill(colour);
        auto png = paint.EncodeToPNG();
        EXPECT_TRUE(png.ok());
        // A shared future can be copied into the job, while the promise stays behind with this
        // object.
        std::shared_future<void> released = gate_.get_future().share();
        game::FileWriter::Shared().Queue(
            {file}, "a slow test save",
            [file, released, fails, bytes = png.ok() ? png.value() : std::vector<uint8_t>{}] {
                // The result of the wait is ignored on purpose: released or timed out, the job
                // goes on to the same outcome.
                released.wait_for(std::chrono::seconds(20));
                return fails ? engine::Status::Fail("the disk is full") : engine::WriteFileAtomic(file, bytes);
            });
    }
    // Lets the job go when a test leaves early on a failed assertion; otherwise the shared writer
    // would sit out the 20 s.
    ~SlowSave() { Release(); }
    void Release() {
        // A promise can be fulfilled only once and a second try throws. The flag lets a test call
        // Release() and the destructor call it again.
        if (!released_)
            gate_.set_value();
        released_ = true;
    }

  private:
    std::promise<void> gate_;
    bool released_ = false;
};

// Counts exact matches of red, green and blue and leaves alpha out. A missing texture, or one of
// another kind, counts as 0.
int PixelsOf(const std::shared_ptr<engine::Texture>& shown, engine::Color32 colour) {
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(shown);
    if (!texture)
        return 0;
    int n = 0;
    for (const engine::Color32& p : texture->pixelData())
        n += p.r == colour.r && p.g == colour.g && p.b == colour.b;
    return n;
}

// A saved painting of one colour at `file`.
void WritePainting(const fs::path& file, engine::Color32 colour) {
    // Writes at once and past the writer's queue, so the file is there on return. A failed
    // assertion here leaves only this function, which is why callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    engine::Texture2D paint(LoadImage::kPictureWidth, LoadImage::kPictureHeight);
    paint.Fill(colour);
    auto png = paint.EncodeToPNG();
    ASSERT_TRUE(png.ok());
    ASSERT_TRUE(engine::WriteFileAtomic(file, png.value()).ok());
}

// While a painting's save is on its way the card keeps its placeholder and the view its thumbnail, and the frames of
// a windowed run go on meanwhile; once the save lands they show the new painting, never the file it replaces.
TEST(ArtGallery, ACardAndTheViewShowASaveOnItsWayOnceItLandsWithoutWaitingForIt) {
    // Three colours tell the files apart: kOld is on disk from the start, kSaved arrives while the
    // card waits and kResaved while the view is open. A stale read would show up as the wrong
    // colour.
    GalleryRun run(testsupport::Windowed());
    constexpr engine::Color32 kOld{200, 40, 40, 255}, kSaved{40, 200, 90, 255}, kResaved{40, 90, 200, 255};
    const fs::path file = run.data() / "ArtGallery" / "7.png";
    ASSERT_NO_FATAL_FAILURE(WritePainting(file, kOld));
    run.central().completedImageData = {"7"};
    const int cardPixels = LoadImage::kThumbnailWidth * LoadImage::kPictureHeight / 2;

    // Queued before the gallery opens, so the card's loader meets a save already on its way.
    SlowSave save(file, kSaved);
    MyArtGalleryPopup& gallery = run.Open();
    const auto before = std::chrono::steady_clock::now();
    // Two seconds of game time, measured by the real clock. A reader that blocked on the save
    // would be stuck for the job's full 20 s and break the limit of 15.
    run.runtime->RunFor(2.0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(15)) << "the frames went on";
    EXPECT_NE(run.Card(gallery, "1/MeshObj"), nullptr) << "the card waits for the save";
    EXPECT_NE(run.Card(gallery, "1/Bg/Loading"), nullptr) << "with its placeholder";
    save.Release();
    run.UntilDone([&] { return !run.Card(gallery, "1/MeshObj"); });
    ASSERT_EQ(run.Card(gallery, "1/MeshObj"), nullptr);
    auto card = run.Card(gallery, "1/Bg/CompletedImage")->GetComponent<engine::RawImage>()->texture();
    // Every pixel has the saved colour: the painting has no record, so no outline covers any of
    // it.
    EXPECT_EQ(PixelsOf(card, kSaved), cardPixels);
    EXPECT_EQ(PixelsOf(card, kOld), 0);

    // Queued before the press, so the view opens while its picture is being replaced.
    SlowSave resave(file, kResaved);
    gallery.OnPhotoButtonPressed(run.Card(gallery, "1/Bg"));
    run.runtime->RunFor(0.5);
    ASSERT_EQ(ScreenPress::Top(), "ArtGalleryDisplayImgae");
    engine::RawImage& view = *ArtGalleryDisplayImgae::Instance->image;
    // Compares the texture objects, not their pixels: the view borrows the very texture the card
    // shows. A different object later on is the sign that the full picture has arrived.
    EXPECT_EQ(view.texture(), card) << "the thumbnail shows while the save is on its way";
    resave.Release();
    run.UntilDone([&] { return view.texture() != card; });
    ASSERT_EQ(view.texture()->width(), LoadImage::kPictureWidth);
    EXPECT_EQ(PixelsOf(view.texture(), kResaved), LoadImage::kPictureWidth * LoadImage::kPictureHeight);
    EXPECT_EQ(view.texture()->name(), "7");
}

// A save that fails leaves no card waiting: once it has failed the card shows the painting the file still holds.
TEST(ArtGallery, ACardWaitingForASaveThatFailsShowsTheFileAsItIs) {
    // The save is given a colour of its own, kLost, which must never reach the file; the card has
    // to end up filled with kOld.
    GalleryRun run(testsupport::Windowed());
    constexpr engine::Color32 kOld{200, 40, 40, 255}, kLost{40, 200, 90, 255};
    const fs::path file = run.data() / "ArtGallery" / "7.png";
    ASSERT_NO_FATAL_FAILURE(WritePainting(file, kOld));
    run.central().completedImageData = {"7"};
    SlowSave save(file, kLost, true);
    MyArtGalleryPopup& gallery = run.Open();
    run.runtime->RunFor(2.0);
    EXPECT_NE(run.Card(gallery, "1/MeshObj"), nullptr) << "the card waits for the save";
    save.Release();
    run.UntilDone([&] { return !run.Card(gallery, "1/MeshObj"); });
    ASSERT_EQ(run.Card(gallery, "1/MeshObj"), nullptr) << "the card was left waiting";
    auto card = run.Card(gallery, "1/Bg/CompletedImage")->GetComponent<engine::RawImage>()->texture();
    EXPECT_EQ(PixelsOf(card, kOld), LoadImage::kThumbnailWidth * LoadImage::kPictureHeight / 2);
}

// The hold's outcome as its callers read it, by when the finger comes up (never: held to the end).
TEST(HoldConfirmation, CountsOnlyWhenTheRingFillsWhileOneShows) {
    // A release at 1.0 or 2.1 s cancels the hold. One at 2.5 s comes while "1" shows and still
    // counts, the same as holding to the end.
    GalleryRun run;
    engine::GameObject* panel = engine::TemplateRegistry::Instantiate(
        "Prefabs/HoldContent", &engine::GameObject::Find("UICanvas")->transform());
    ASSERT_NE(panel, nullptr);
    HoldLoading& hold = *panel->GetComponent<HoldLoading>();
    ASSERT_EQ(HoldLoading::Instance.get(), &hold);
    struct Case {
        double release;  // seconds after the press; 0: held
        bool done;
    };
    for (const Case& c : {Case{1.0, false}, Case{2.1, false}, Case{2.5, true}, Case{0, true}}) {
        run.runtime->RunFor(2.5);  // the last hold's fade and reset are over
        int answers = 0;
        bool answer = false;
        // Shut before the press, so that the check at the end of the case proves the gate was
        // opened again meanwhile.
        InputController::Instance()->DisableInput();
        // The callback writes to this case's local variables, so it has to have run before the
        // case ends. Answers are counted as well, because a second one would otherwise just
        // overwrite the first.
        run.screen("MainScreen").GetComponent<MainScreen>()->StartCoroutine(HoldLoading::AwaitResult([&](bool done) {
            ++answers;
            answer = done;
        }));
        hold.OnDownEvent(false);
        if (c.release > 0) {
            run.runtime->RunFor(c.release);
            hold.OnUpEvent(false);
        }
        // Brings each case to 4.0 s after the press, whether the finger came up early or not.
        run.runtime->RunFor(4.0 - c.release);
        EXPECT_EQ(answers, 1) << c.release;
        EXPECT_EQ(answer, c.done) << c.release;
        if (c.release > 0)
            hold.OnUpEvent(false);
        else
            hold.OnUpEvent(false);
        EXPECT_TRUE(InputController::canInput()) << c.release;
    }
}

// A tap does not stop the hold at once: a second later the digit and the ring are still there, and
// only the reset ends them. The second half shows that a release after the fill end starts no such
// reset.
TEST(HoldConfirmation, ATapKeepsThreeShownAndFadesAfterTheResetAndALateReleaseKeepsLaterLocks) {
    GalleryRun run;
    engine::GameObject* panel = engine::TemplateRegistry::Instantiate(
        "Prefabs/HoldContent", &engine::GameObject::Find("UICanvas")->transform());
    HoldLoading& hold = *panel->GetComponent<HoldLoading>();
    hold.OnDownEvent(false);
    run.Frames(1);
    hold.OnUpEvent(false);
    run.runtime->RunFor(1.0);
    EXPECT_EQ(hold.digit(), "3");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(hold.isHolding()) << "the ring goes on filling until the reset";
    engine::Transform* digit = panel->transform().Find("Loading2/Text");
    EXPECT_FLOAT_EQ(digit->localScale().x, 1);
    // Together with the second above this makes 1.8 s, just past the reset at 1.5 s and the fade
    // of 0.2 s.
    run.runtime->RunFor(0.8);
    EXPECT_FALSE(panel->activeSelf()) << "reset at 1.5 s, faded out 0.2 s later";

    // Held past the fill end: the gate opens; a lock set after it survives the release.
    hold.OnDownEvent(false);
    run.runtime->RunFor(3.6);
    EXPECT_TRUE(hold.IsHoldDone);
    // Stands for a lock set by something else once the hold has finished. The 2 s that follow the
    // release are longer than a tap's reset and fade, so a late reopening would be caught.
    InputController::Instance()->DisableInput();
    hold.OnUpEvent(false);
    run.runtime->RunFor(2.0);
    EXPECT_FALSE(InputController::canInput()) << "no reset reopens the gate after the fill end";
}

// Shares and prints are read back as files in the outbox. Each kind has its own number: the first
// print is 001 although a share came before it.
TEST(ArtGalleryView, HeldShareAndPrintReachTheOutboxFromTheSavedFile) {
    GalleryRun run;
    run.Save("ArtGallery", "1");
    run.central().completedImageData = {"1"};
    MyArtGalleryPopup& gallery = run.Open();
    run.Until([&] { return !run.Card(gallery, "1/MeshObj"); });
    gallery.OnPhotoButtonPressed(run.Card(gallery, "1/Bg"));
    run.runtime->RunFor(2.0);
    ArtGalleryDisplayImgae& view = *ArtGalleryDisplayImgae::Instance;
    const fs::path outbox = engine::OutwardServices::OutboxFolder();

    view.OnPrintShareDownEvent();
    run.runtime->RunFor(2.5);
    view.OnPrintShareUpEvent();  // on "1": still shares when the ring fills
    run.runtime->RunFor(2.5);
    EXPECT_TRUE(fs::exists(outbox / "share-001-1.png"));
    // Held past the fill end, unlike the share before it, so both ways of completing a hold are
    // covered.
    view.OnPrintDownEvent();
    run.runtime->RunFor(4.0);
    view.OnPrintUpEvent();
    run.runtime->RunFor(1.0);
    ASSERT_TRUE(fs::exists(outbox / "print-001-print.png"));
    // Decodes the file instead of only finding it, which proves it is a readable image of the
    // expected size.
    auto printed = engine::ImageCodec::Decode(*engine::ReadFileBytes(outbox / "print-001-print.png"));
    ASSERT_TRUE(printed.ok());
    EXPECT_EQ(printed.value().width, 370);
    EXPECT_EQ(printed.value().height, 285);

    // The file gone before the share: nothing reaches the outbox.
    fs::remove(run.data() / "ArtGallery" / "1.png");
    view.OnPrintShareDownEvent();
    run.runtime->RunFor(4.0);
    view.OnPrintShareUpEvent();
    run.runtime->RunFor(1.0);
    // A second share would have taken the number 002, so this is the name to look for.
    EXPECT_FALSE(fs::exists(outbox / "share-002-1.png"));
}

// Files in two other folders are there to show what the clear must leave alone. Besides the
// folder, the list in memory has to be emptied, or the gallery would go on naming pictures that no
// longer exist.
TEST(ConfirmationPopup, ClearingTheGalleryRemovesOnlyItsFolderAndHidesTheMenuButton) {
    GalleryRun run;
    run.Save("ArtGallery", "1");
    run.Save("colorpages", "4");
    run.Save("BlankSheet", "2");
    run.central().completedImageData = {"1"};
    MainScreen::Instance->ArtGalleryButton->SetActive(true);
    // The row the popup is given as Obj; it is expected to be hidden once the gallery is cleared.
    engine::GameObject& row =
        engine::GameObject::CreateUI("ClearArtGallery", &engine::GameObject::Find("UICanvas")->transform());
    auto* popup = ScreenPress::Open("ConfirmationPopup")->GetComponent<ClaerGalleryConfirmationPopup>();
    popup->Obj = &row;
    popup->SetTexts("text_clearartgallery", "txt_delete_gallery");
    run.runtime->RunFor(0.5);
    EXPECT_EQ(popup->txt_header->text(), "Clear the art gallery");
    // Takes a picture of the popup only when the variable names a folder; an ordinary run skips
    // it.
    if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
        app::HeadlessTarget target(*run.runtime, dir);
        EXPECT_TRUE(target.Shot("confirmation-clear-gallery"));
    }
    popup->onYesButton();
    run.runtime->RunFor(0.5);
    EXPECT_FALSE(fs::exists(run.data() / "ArtGallery"));
    EXPECT_TRUE(fs::exists(run.data() / "colorpages" / "4.png"));
    EXPECT_TRUE(fs::exists(run.data() / "BlankSheet" / "2.png"));
    EXPECT_TRUE(run.central().completedImageData.empty());
    EXPECT_FALSE(MainScreen::Instance->ArtGalleryButton->activeSelf());
    EXPECT_FALSE(row.activeSelf());
    EXPECT_EQ(ScreenPress::Top(), "MainScreen");

    // Yes on a drawing whose folder is missing just closes.
    run.central().CurrentModeType = "GlowMode";
    // Opened again without a row or texts, so this time Yes concerns the current drawing and not
    // the gallery.
    popup = ScreenPress::Open("ConfirmationPopup")->GetComponent<ClaerGalleryConfirmationPopup>();
    run.runtime->RunFor(0.5);
    popup->onYesButton();
    run.runtime->RunFor(0.5);
    EXPECT_EQ(ScreenPress::Top(), "MainScreen");
    EXPECT_TRUE(fs::exists(run.data() / "BlankSheet" / "2.png"));
}

}  // namespace

namespace {

// While the hint is due, a press opens the gallery past the closed gate, removes the hint and
// stores 1 under the help key, so that exception is used up by the first press.
TEST(ArtGalleryButton, TheFirstPressEndsTheHintForGoodEvenWithTheGateClosed) {
    GalleryRun run;
    run.Save("ArtGallery", "1");
    run.central().completedImageData = {"1"};
    engine::GameObject& button = *MainScreen::Instance->ArtGalleryButton;
    button.SetActive(true);
    auto& gallery = *button.GetComponent<ArtGalleryButton>();
    engine::GameObject::CreateUI(ArtGalleryButton::kHint, &button.transform());
    InputController::Instance()->DisableInput();
    gallery.OnArtGalleryButtonPressed(&button);
    run.runtime->RunFor(0.5);
    EXPECT_EQ(ScreenPress::Top(), "ArtGalleryPopup");
    EXPECT_EQ(button.transform().Find(ArtGalleryButton::kHint), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kArtGalleryHelp), 1);
    // Back to the main menu, so that the second press would show as a change of the top screen.
    ScreenPress::PopAndDestroyTop();
    run.runtime->RunFor(0.5);
    // Past the hint, a closed gate stops the press.
    engine::GameObject::CreateUI(ArtGalleryButton::kHint, &button.transform());
    // The hint object is back under the button but the preference is already 1. The refused press
    // shows that the object alone does not get a press past the gate.
    InputController::Instance()->DisableInput();
    gallery.OnArtGalleryButtonPressed(&button);
    run.runtime->RunFor(0.5);
    EXPECT_EQ(ScreenPress::Top(), "MainScreen");
}

}  // namespace
