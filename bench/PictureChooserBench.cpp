// The picture chooser at 1280 × 800 on one core, opened from the main menu's tap mode button as a child opens it,
// with the picture packs downloaded and some of the pictures painted and saved before. Goals: a whole frame with 24
// cards built (two pages, the grid scrolled past the first) ≤ 4 ms; one 452 × 302 picture thumbnail rendered from its
// SVG, the work the art service's workers do off the main thread, ≤ 8 ms; the main-thread stall of a card that shows a
// saved PNG ≤ 2 ms (its longest main-thread step; the counter "redraw_ms" is the share of that which is the card's
// drawing anew). Also the thumbnail cache's worker step: a render kept on disk, and the next run's read of it.
#include <benchmark/benchmark.h>

#include "BenchShot.h"
#include "CardStall.h"
#include "MenuStart.h"
#include "PicturePacks.h"
#include "SavedPictures.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtService.h"
#include "engine/render/RasterWorkers.h"
#include "engine/ui/RawImage.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/flow/chooser/ChooserCards.h"
#include "game/flow/chooser/ChooserPaging.h"
#include "game/flow/chooser/LoadSelectPictureImage.h"
#include "game/flow/chooser/ThumbnailCache.h"
#include "game/flow/saved/SavedPictureLook.h"
#include "game/menu/MainScreen.h"

using game::ThumbnailCache;

using namespace engine;

namespace {

constexpr const char* kMode = "TapToFill";
constexpr int kSavedCards = 6;  // of the first page, painted and saved before

// The tap mode's pictures in the chooser's order.
std::vector<std::string> TapPictureNames() {
    std::vector<std::string> names;
    if (GameUIController* central = GameUIController::Instance.get())
        for (const ImageData& record : game::chooser::CardRecords(central->imageDataList, false, false))
            names.push_back(record.ImageName);
    return names;
}

// A returning player's main menu with the picture packs downloaded and the first pictures of the tap mode painted
// and saved.
struct ChooserScene {
    std::unique_ptr<Runtime> runtime;
    std::vector<std::string> pictures;
    bool packs = false;

    explicit ChooserScene(const std::string& name) {
        RasterWorkers::SetThreadCount(1);
        const auto folder = std::filesystem::temp_directory_path() / ("colouring-bench-" + name);
        std::filesystem::remove_all(folder);
        runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
        bench::StartMainMenu(*runtime, {"TapToFillModeHelp"});
        packs = bench::PicturePacksArrive();
        runtime->RunFor(1.0);
        pictures = TapPictureNames();
    }

    bool SavePaintings() {
        const std::vector<std::string> saved(pictures.begin(),
                                             pictures.begin() + std::min<size_t>(kSavedCards, pictures.size()));
        return bench::SavePaintings(GameUIController::playedImageDirectoryname, saved);
    }

    // The saved paintings written, then the chooser opened over them; none, with the benchmark skipped, when
    // either fails.
    SelectPicturePopup* OpenOverSavedPaintings(benchmark::State& state) {
        if (!packs || !SavePaintings()) {
            state.SkipWithError("the saved paintings were not written");
            return nullptr;
        }
        SelectPicturePopup* chooser = OpenChooser();
        if (!chooser || !chooser->ScrollContent) {
            state.SkipWithError("the chooser did not open with its first page");
            return nullptr;
        }
        return chooser;
    }

    // Presses the tap mode's button on the menu and waits for the chooser's first page.
    SelectPicturePopup* OpenChooser() {
        MainScreen* menu = MainScreen::Instance.get();
        Transform* button = menu && menu->ButtonContainer ? menu->ButtonContainer->transform().Find(kMode) : nullptr;
        if (!button)
            return nullptr;
        InputController::Instance()->EnableInput();
        menu->OnModeButtonPressed(&button->gameObject());
        bench::RunUntil(*runtime, [] {
            return SelectPicturePopup::Instance && SelectPicturePopup::Instance->Cards().size() >= 12;
        });
        return SelectPicturePopup::Instance.get();
    }
};

void BM_ChooserFrame24Cards(benchmark::State& state) {
    ChooserScene scene("chooser-frame");
    SelectPicturePopup* chooser = scene.OpenOverSavedPaintings(state);
    if (!chooser)
        return;
    // The child drags the grid past the first page's threshold: the scroll observer builds the second page.
    RectTransform* grid = chooser->ScrollContent->rectTransform();
    grid->SetAnchoredPosition({grid->anchoredPosition().x, 120});
    if (!bench::RunUntil(*scene.runtime, [chooser] { return chooser->Cards().size() >= 24; })) {
        state.SkipWithError("the second page of cards was never built");
        return;
    }
    scene.runtime->RunFor(3.0);  // every visible card loaded, the art cached
    bench::ShotIfAsked(*scene.runtime, "chooser-24-cards");
    for (auto _ : state)
        scene.runtime->Frame();
    state.counters["cards"] = static_cast<double>(chooser->Cards().size());
}
BENCHMARK(BM_ChooserFrame24Cards)->Unit(benchmark::kMillisecond);

// The thumbnail of each tap picture in turn (built-in and pack pictures), from the SVG the canvas loads for it, at
// 452 × 302: the art service's render, which its workers run off the main thread; never from its cache.
void BM_ChooserThumbnail452x302(benchmark::State& state) {
    ChooserScene scene("chooser-thumbnail");
    std::vector<std::string> arts;
    for (const std::string& name : scene.pictures)
        if (std::string art = game::savedpicture::OutlineArtPath(name, kMode); !art.empty())
            arts.push_back(std::move(art));
    if (!scene.packs || arts.empty()) {
        state.SkipWithError("no picture art");
        return;
    }
    ArtService& service = scene.runtime->Service<ArtService>();
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        service.ClearCache();
        state.ResumeTiming();
        auto rendered = service.Render(arts[next++ % arts.size()], 452, 302);
        if (!rendered) {
            state.SkipWithError(rendered.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(rendered.value());
    }
    state.counters["pictures"] = static_cast<double>(arts.size());
}
BENCHMARK(BM_ChooserThumbnail452x302)->Unit(benchmark::kMillisecond);

// The thumbnail cache's worker step for a card, at 452 x 302: the first run's render with its PNG written to
// "Cache/Thumbnails" (Arg 0), and the next run's read of that copy (Arg 1).
void BM_ChooserThumbnailCached452x302(benchmark::State& state) {
    ChooserScene scene(state.range(0) == 0 ? "chooser-thumbnail-write" : "chooser-thumbnail-read");
    std::vector<std::string> texts;
    ArtService& service = scene.runtime->Service<ArtService>();
    for (const std::string& name : scene.pictures)
        if (std::string art = game::savedpicture::OutlineArtPath(name, kMode); !art.empty())
            if (auto text = service.SourceText(art))
                texts.push_back(std::move(*text));
    if (!scene.packs || texts.empty()) {
        state.SkipWithError("no picture art");
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-thumbnail-cache";
    ThumbnailCache cache(folder);
    std::vector<ThumbnailCache::Key> keys;
    for (const std::string& text : texts) {
        keys.push_back(ThumbnailCache::MakeKey("picture", text, 452, 302));
        if (state.range(0) == 1 && !ThumbnailCache::ReadOrRender(*cache.disk(), keys.back(), text)) {
            state.SkipWithError("the copy was not made");
            return;
        }
    }
    size_t next = 0;
    for (auto _ : state) {
        const size_t i = next++ % texts.size();
        if (state.range(0) == 0) {
            state.PauseTiming();
            std::error_code ec;
            std::filesystem::remove(cache.FileFor(keys[i]), ec);
            state.ResumeTiming();
        }
        auto made = ThumbnailCache::ReadOrRender(*cache.disk(), keys[i], texts[i]);
        if (!made) {
            state.SkipWithError(made.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(made.value());
    }
    state.counters["renders"] = static_cast<double>(cache.renderCount());
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ChooserThumbnailCached452x302)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A card of the chooser's own build whose picture was painted and saved: the longest main-thread step from the
// start of its loader until it shows the PNG.
void BM_ChooserSavedCardStall(benchmark::State& state) {
    ChooserScene scene("chooser-saved-card");
    SelectPicturePopup* chooser = scene.OpenOverSavedPaintings(state);
    if (!chooser)
        return;
    scene.runtime->RunFor(2.0);
    GameObject& shelf = bench::CardShelf(state, *scene.runtime, chooser->gameObject());
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject& card = game::chooser::BuildCard(shelf, *chooser, false);
        card.SetName(scene.pictures[next++ % kSavedCards]);
        auto* loader = card.GetComponent<LoadSelectPictureImage>();
        loader->DirName = GameUIController::playedImageDirectoryname;
        loader->Mode = kMode;
        Ref<LoadSelectPictureImage> watched = loader;
        // The card is drawn once with its spinner before its loader starts: a new card's first drawing is not
        // the load's.
        loader->SetEnabled(false);
        card.SetActive(true);
        scene.runtime->RunFrames(2);
        state.ResumeTiming();
        const double stall = bench::LongestLoadStep(
            *scene.runtime, [watched] { watched->SetEnabled(true); },
            [watched] { return watched && watched->loaded(); });
        if (stall < 0) {
            state.SkipWithError("the saved picture never showed");
            return;
        }
        state.SetIterationTime(stall);
        state.PauseTiming();
        if (next == 1 && watched->Img_Picture)
            state.counters["redraw_ms"] = bench::RedrawMilliseconds(*scene.runtime, *watched->Img_Picture);
        Destroy(&card);
        scene.runtime->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChooserSavedCardStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

}  // namespace
