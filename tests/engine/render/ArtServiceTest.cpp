/*
 * Tests a service that renders SVG text into textures at a requested pixel size and caches them by
 * path and size. Drawings come from sources, functions that turn a path into SVG text or nothing,
 * so the fixture can supply shapes whose colours are known at each point. A render happens either
 * within the call or on workers through a prefetch, whose results enter the cache when the main
 * thread drains its queue. The render count tells a cache hit from a new render, and captured log
 * lines show how often an error is reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/ArtService.h"
#include "support/ScratchFolder.h"
#include "support/TestRuntime.h"

using engine::ArtRequest;
using engine::ArtService;
using engine::Color32;
using engine::LogCapture;
using engine::Texture2D;

namespace {

// Left half red, right half blue, a green band along the top tenth and a half-transparent white square in the
// middle of the bottom; the edges land on known fractions of the size.
const char* const kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="0" y="0" width="50" height="100" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="100" fill="#0000ff"/>
  <rect x="0" y="0" width="100" height="10" fill="#00ff00"/>
  <rect x="25" y="75" width="50" height="25" fill="#ffffff" fill-opacity="0.5"/>
</svg>)";

// Twice as wide as tall, so fitting it into a square leaves bands above and below.
const char* const kWide = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <rect width="200" height="100" fill="#000000"/>
</svg>)";

class ArtServiceTest : public testing::Test {
  protected:
    // The order of these members matters: the service is taken from the runtime, and the source is
    // added to the service.
    testsupport::TestRuntime runtime;
    ArtService& art = runtime->Service<ArtService>();
    int source = art.AddSource([](std::string_view path) -> std::optional<std::string> {
        if (path == "Test/Panel")
            return std::string(kPanel);
        if (path == "Test/Wide")
            return std::string(kWide);
        if (path == "Test/Broken")
            return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
        return std::nullopt;
    });

    // Waits for the prefetch to install everything; gives whether it did.
    bool DrainUntilIdle() {
        // The first function is the condition and the second the step. Draining on this thread is
        // what installs finished renders, and yielding gives the workers a turn.
        return testsupport::StepUntil([this] { return !art.prefetching(); },
                                      [this] {
                                          runtime->mainThread().Drain();
                                          std::this_thread::yield();
                                      });
    }
};

// Texture rows count from the bottom, so the row is flipped: in a texture 64 high, row 0 from the
// top is row 63.
Color32 At(const Texture2D& t, int x, int yFromTop) {
    return t.GetPixel32(x, t.height() - 1 - yFromTop);
}

}  // namespace

TEST_F(ArtServiceTest, SpriteIsSharpAtTwoSizesAndTheCacheIsReused) {
    for (int size : {64, 256}) {
        auto sprite = art.SpriteFor("Test/Panel", size, size);
        ASSERT_TRUE(sprite);
        const Texture2D& t = *sprite->texture();
        ASSERT_EQ(t.width(), size);
        ASSERT_EQ(t.height(), size);
        EXPECT_EQ(sprite->rect().width, size);
        // The middle row lies below the green band and above the white square, which starts three
        // quarters of the way down, so only red and blue appear on it.
        int half = size / 2, middle = size / 2;
        // The red and blue halves meet on a pixel boundary: no blur on either side of it.
        EXPECT_EQ(At(t, half - 1, middle), Color32(255, 0, 0, 255)) << size;
        EXPECT_EQ(At(t, half, middle), Color32(0, 0, 255, 255)) << size;
        EXPECT_EQ(At(t, 0, middle), Color32(255, 0, 0, 255)) << size;
        EXPECT_EQ(At(t, size - 1, middle), Color32(0, 0, 255, 255)) << size;
        // The green band is at the top of the texture (row 0 is the bottom) and its edge is one pixel wide.
        int band = size / 10;  // 6.4 and 25.6: the pixel at the edge is mixed, its neighbours are pure
        // At size 64 the band is 6, so rows 5 and 7 are read and the mixed row 6 is skipped. At
        // 256 it is 25, and rows 24 and 26 are read.
        EXPECT_EQ(At(t, 3, band - 1), Color32(0, 255, 0, 255)) << size;
        EXPECT_EQ(At(t, 3, band + 1), Color32(255, 0, 0, 255)) << size;
        EXPECT_EQ(t.GetPixel32(3, size - 1), Color32(0, 255, 0, 255)) << "top row is the last row";
        // Half-transparent white over red and blue, in straight alpha: opaque, mixed evenly.
        Color32 over = At(t, size / 2 - 2, size - 2);
        // The sample is just left of centre, so white lies over red: red stays at 255 while green
        // rises from 0 to about half, 128.
        EXPECT_EQ(over.a, 255);
        EXPECT_NEAR(over.r, 255, 1);
        EXPECT_NEAR(over.g, 128, 2);
    }
    // Each size is its own cache entry and cost one render.
    EXPECT_EQ(art.renderCount(), 2);
    EXPECT_TRUE(art.IsCached("Test/Panel", 64, 64));
    auto again = art.Render("Test/Panel", 256, 256);
    ASSERT_TRUE(again);
    EXPECT_EQ(art.renderCount(), 2) << "the second request at a size is a cache hit";
    // Four bytes a pixel: (4096 + 65536) * 4 = 278528.
    EXPECT_EQ(art.cachedBytes(), (64u * 64 + 256u * 256) * 4);
}

TEST_F(ArtServiceTest, TransparentEdgesKeepStraightAlphaAndTheDrawingFitsCentred) {
    // The 200 by 100 drawing is scaled by 0.2 to 40 by 20 and centred, so it fills rows 10 to 29
    // with ten transparent rows above and below. Rows 10 and 29 are read to pin down both edges.
    auto wide = art.Render("Test/Wide", 40, 40);
    ASSERT_TRUE(wide);
    const Texture2D& t = **wide;
    EXPECT_EQ(At(t, 20, 20), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(t, 20, 5).a, 0) << "band above the centred drawing";
    EXPECT_EQ(At(t, 20, 34).a, 0) << "band below";
    EXPECT_EQ(At(t, 20, 10), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(t, 20, 29), Color32(0, 0, 0, 255));
    auto natural = art.NaturalSize("Test/Wide");
    ASSERT_TRUE(natural);
    EXPECT_FLOAT_EQ(natural->x, 200);
    EXPECT_FLOAT_EQ(natural->y, 100);
    // This drawing has no width or height attribute, so its natural size comes from the viewBox.
    auto panel = art.NaturalSize("Test/Panel");
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->x, 100);
}

TEST_F(ArtServiceTest, BadInputsAreRefusedWithOneLoggedErrorAndAnEmptySprite) {
    struct Case {
        const char* path;
        int width, height;
        const char* error;
    };
    const Case cases[] = {
        {"Test/Missing", 32, 32, "no SVG art"},       {"Test/Broken", 32, 32, "SVG refused"},
        {"Test/Panel", 0, 32, "zero side"},           {"Test/Panel", 32, -1, "zero side"},
        {"Test/Panel", 8193, 16, "larger than 8192"}, {"", 16, 16, "no art path"},
        {"../../etc/passwd", 16, 16, "no SVG art"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so the count of one line covers just that row's requests.
        LogCapture log;
        auto result = art.Render(c.path, c.width, c.height);
        ASSERT_FALSE(result) << c.path;
        EXPECT_NE(result.error().find(c.error), std::string::npos) << c.path << ": " << result.error();
        // A failed request still gives a sprite with a transparent texture, so callers can draw it
        // without a null check.
        auto sprite = art.SpriteFor(c.path, c.width, c.height);
        ASSERT_TRUE(sprite) << "never null";
        ASSERT_TRUE(sprite->texture());
        EXPECT_EQ(sprite->texture()->GetPixel32(0, 0).a, 0) << "fully transparent";
        (void)art.Render(c.path, c.width, c.height);
        // Rows refused for their size skip this step, which asks for the same bad art at double
        // size and must add no second log line.
        if (c.width > 0 && c.width <= 8192 && c.height > 0)
            (void)art.Render(c.path, c.width * 2, c.height * 2);  // bad art: once for the path, at any size
        EXPECT_EQ(log.lines().size(), 1u) << c.path << ": logged once, not per request";
        EXPECT_TRUE(log.Contains(c.error)) << c.path;
    }
    LogCapture log;
    // Plain text has no path to remember a failure by, so each of these two calls logs its own
    // line.
    EXPECT_FALSE(art.RenderText("not svg at all", 8, 8));
    EXPECT_FALSE(art.RenderText(kPanel, 0, 0));
    EXPECT_EQ(log.lines().size(), 2u);
    // The limit is inclusive: 8192 passes here, while 8193 is refused in the table above.
    EXPECT_TRUE(art.RenderText(kPanel, 8192, 1)) << "the largest side is allowed";
}

TEST_F(ArtServiceTest, BuiltInResourcesAreFoundByPathWithoutExtension) {
    testsupport::ScratchFolder resources("art_resources");
    std::string text = kWide;
    ASSERT_TRUE(
        engine::WriteFileAtomic(resources / "Art/Kit/Block.svg", std::vector<std::uint8_t>(text.begin(), text.end())));
    auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(resources.path());
    auto texture = art.Render("Art/Kit/Block", 20, 10);
    // Restored before the assertion, which returns on failure and would leave the shared root
    // pointing at the scratch folder.
    engine::Resources::SetRoot(previous);
    ASSERT_TRUE(texture) << texture.error();
    // A 20 by 10 target has the drawing's own proportions, so there are no transparent bands.
    EXPECT_EQ((*texture)->GetPixel32(10, 5), Color32(0, 0, 0, 255));
}

TEST_F(ArtServiceTest, MemoryBoundEvictsTheLeastRecentlyUsed) {
    // Room for two 32 by 32 textures, 8192 bytes. The 16 by 64 one below also has 1024 pixels, so
    // exactly one older entry must go.
    art.SetMemoryBudget(2 * 32 * 32 * 4);
    ASSERT_TRUE(art.Render("Test/Panel", 32, 32));
    ASSERT_TRUE(art.Render("Test/Wide", 32, 32));
    ASSERT_TRUE(art.Render("Test/Panel", 32, 32));  // now the most recent
    ASSERT_TRUE(art.Render("Test/Panel", 16, 64));
    EXPECT_TRUE(art.IsCached("Test/Panel", 32, 32));
    EXPECT_FALSE(art.IsCached("Test/Wide", 32, 32));
    EXPECT_LE(art.cachedBytes(), art.memoryBudget());
    // Needs 65536 bytes, eight times the budget.
    auto huge = art.Render("Test/Panel", 128, 128);
    ASSERT_TRUE(huge) << "larger than the bound: handed out, not kept";
    EXPECT_FALSE(art.IsCached("Test/Panel", 128, 128));
}

TEST_F(ArtServiceTest, PrefetchRendersOnWorkersAndInstallsOnTheMainThread) {
    std::vector<ArtRequest> requests;
    for (int size = 16; size <= 128; size += 16)
        requests.push_back({"Test/Panel", size, size});
    // A request that fails must not keep the batch from finishing: the callback still runs and the
    // error is logged.
    requests.push_back({"Test/Missing", 16, 16});
    bool done = false;
    LogCapture log;
    // The callback writes to a local, so the queue has to be drained before the test returns.
    art.Prefetch(requests, [&] { done = true; });
    EXPECT_FALSE(art.IsCached("Test/Panel", 16, 16)) << "installed only when the main thread drains its queue";
    ASSERT_TRUE(DrainUntilIdle()) << "the prefetch never ended";
    EXPECT_TRUE(done);
    for (int size = 16; size <= 128; size += 16)
        EXPECT_TRUE(art.IsCached("Test/Panel", size, size)) << size;
    EXPECT_TRUE(log.Contains("Test/Missing"));
    long long renders = art.renderCount();
    ASSERT_TRUE(art.Render("Test/Panel", 64, 64));
    EXPECT_EQ(art.renderCount(), renders);
}

// An empty component, needed just to start a coroutine on.
struct Host : engine::Component {};

// The requests are taken by value because the routine outlives the call. The service and the flag
// are references, so both must live until it finishes.
engine::Routine AwaitPrefetch(ArtService& art, std::vector<ArtRequest> requests, bool& resumed) {
    // Shared between the completion callback and the wait's condition, which each hold a copy of
    // the pointer.
    auto done = std::make_shared<bool>(false);
    engine::WaitUntil prefetched([done] { return *done; });
    // Handing the prefetch to the wait names the work it depends on. The condition alone could
    // only tell whether the callback had run yet.
    prefetched.jobs = {art.Prefetch(std::move(requests), [done] { *done = true; })};
    co_await prefetched;
    resumed = true;
}

// A headless run plays back alike on a busy machine: a routine waiting on a prefetch has its art on the next frame,
// however long the renders take.
TEST_F(ArtServiceTest, PrefetchAwaitedInAFixedStepRunIsInOnTheNextFrame) {
    // The promise of art on the next frame is tested for fixed steps, so the test stops if the
    // runtime isn't using them.
    ASSERT_TRUE(runtime->options().fixedStep);
    std::vector<ArtRequest> requests;
    // Sixteen different sizes, so none of the renders can be served from the cache.
    for (int size = 512; size < 528; ++size)
        requests.push_back({"Test/Panel", size, size});
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    bool resumed = false;
    host.StartCoroutine(AwaitPrefetch(art, requests, resumed));
    runtime->Frame();
    EXPECT_TRUE(resumed);
    for (const ArtRequest& request : requests)
        EXPECT_TRUE(art.IsCached(request.path, request.widthPx, request.heightPx)) << request.widthPx;
}

TEST_F(ArtServiceTest, PrefetchStillRunningWhenTheServiceEndsIsStoppedSafely) {
    std::vector<ArtRequest> requests;
    for (int size = 100; size < 140; ++size)
        requests.push_back({"Test/Panel", size, size});
    bool done = false;
    art.Prefetch(requests, [&] { done = true; });
    // From here on the fixture's reference points at a service that has ended and must not be
    // used.
    runtime.Restart();  // the service goes with its runtime, its workers joined, their posts dropped
    // Had a post survived the restart, this drain would be its chance to run the callback and set
    // the flag.
    runtime->mainThread().Drain();
    EXPECT_FALSE(done);
}

TEST_F(ArtServiceTest, AddingASourceReplacesCachedArtOfTheSamePath) {
    ASSERT_TRUE(art.Render("Test/Panel", 8, 8));
    int dark = art.AddSource([](std::string_view path) -> std::optional<std::string> {
        if (path == "Test/Panel")
            return std::string(kWide);
        return std::nullopt;
    });
    // Same path and size as the cached texture, whose pixel here was blue. Black shows that adding
    // a source dropped the old entry.
    auto texture = art.Render("Test/Panel", 8, 8);
    ASSERT_TRUE(texture);
    EXPECT_EQ((*texture)->GetPixel32(4, 4), Color32(0, 0, 0, 255)) << "the newest source is asked first";
    art.RemoveSource(dark);
    // Removing the source must drop its cached texture too, or the red pixel below would not come
    // back.
    texture = art.Render("Test/Panel", 8, 8);
    ASSERT_TRUE(texture);
    EXPECT_EQ((*texture)->GetPixel32(0, 4), Color32(255, 0, 0, 255));
    art.RemoveSource(source);
}
