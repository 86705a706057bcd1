// The art gallery at 1280 × 800 on one core, opened from the main menu's gallery button with 30 finished pictures
// saved as the game saves them (the paint alone, beside the record of its mode). Goals: a whole frame during the
// gallery's 2 s opening scroll ≤ 4 ms; the main-thread stall of one card loading its thumbnail ≤ 2 ms (its longest
// main-thread step; the counter "redraw_ms" is the share of that which is the card's drawing anew).
#include <benchmark/benchmark.h>

#include "BenchShot.h"
#include "CardStall.h"
#include "MenuStart.h"
#include "PicturePacks.h"
#include "SavedPictures.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RasterWorkers.h"
#include "engine/ui/RawImage.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ArtGalleryButton.h"
#include "game/flow/gallery/LoadImage.h"
#include "game/flow/gallery/MyArtGalleryPopup.h"
#include "game/flow/saved/GalleryRecord.h"
#include "game/flow/saved/SavedPictureLook.h"
#include "game/menu/MainScreen.h"

using game::ScreenPress;

using namespace engine;

namespace {

constexpr int kPictures = 30;

// Finished pictures of the tap and colour-by-numbers modes, each under its own name, with an outline to show.
std::vector<std::pair<std::string, std::string>> FinishedPictures() {
    std::vector<std::pair<std::string, std::string>> pictures;
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return pictures;
    auto take = [&](const std::vector<ImageData>& list, const char* mode) {
        for (const ImageData& record : list) {
            if (static_cast<int>(pictures.size()) == kPictures)
                return;
            bool taken = false;
            for (const auto& p : pictures)
                taken = taken || p.first == record.ImageName;
            if (!taken && !game::savedpicture::OutlineArtPath(record.ImageName, mode).empty())
                pictures.emplace_back(record.ImageName, mode);
        }
    };
    take(central->imageDataList, "TapToFill");
    take(central->colorByNumberImageDataList, "ColorsByNumbers");
    return pictures;
}

// A returning player's main menu with 30 finished pictures in the gallery.
struct GalleryScene {
    std::unique_ptr<Runtime> runtime;
    std::vector<std::pair<std::string, std::string>> pictures;
    bool ready = false;

    explicit GalleryScene(const std::string& name) {
        RasterWorkers::SetThreadCount(1);
        const auto folder = std::filesystem::temp_directory_path() / ("colouring-bench-" + name);
        std::filesystem::remove_all(folder);
        runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
        bench::StartMainMenu(*runtime);
        if (!bench::PicturePacksArrive())
            return;
        runtime->RunFor(1.0);
        pictures = FinishedPictures();
        std::vector<std::string> names;
        for (const auto& [picture, mode] : pictures)
            names.push_back(picture);
        if (static_cast<int>(names.size()) < kPictures ||
            !bench::SavePaintings(GameUIController::CompletedImageDirectoryname, names))
            return;
        // What a finished picture leaves besides its file: the record of its mode and its place in the list.
        for (const auto& [picture, mode] : pictures) {
            if (!game::savedpicture::RecordGalleryMode(picture, mode).ok())
                return;
            GameUIController::Instance->AddImageCompletedDataInXml(picture, false);
        }
        // The menu shows its gallery button once a picture is finished.
        if (MainScreen* menu = MainScreen::Instance.get(); menu && menu->ArtGalleryButton)
            menu->ArtGalleryButton->SetActive(GameUIController::Instance->CheckIfAnyimageCompleted());
        ready = true;
    }

    // Presses the menu's gallery button and waits until the gallery has built its cards and started scrolling.
    MyArtGalleryPopup* Open() {
        MainScreen* menu = MainScreen::Instance.get();
        GameObject* button = menu ? menu->ArtGalleryButton.get() : nullptr;
        auto* gallery = button ? button->GetComponent<ArtGalleryButton>() : nullptr;
        if (!gallery)
            return nullptr;
        InputController::Instance()->EnableInput();
        gallery->OnArtGalleryButton();
        Ref<MyArtGalleryPopup> popup;
        bench::RunUntil(*runtime, [&popup] {
            if (GameObject* screen = GameObject::Find("ArtGalleryPopup"))
                popup = screen->GetComponent<MyArtGalleryPopup>();
            return popup && popup->built();
        });
        return popup && popup->built() ? popup.get() : nullptr;
    }

    // The gallery's close button, then frames until the menu is on top again.
    bool Close(MyArtGalleryPopup& popup) {
        InputController::Instance()->EnableInput();
        popup.OnCloseButtonPressed(popup.btnClose.get());
        return bench::RunUntil(*runtime, [] { return ScreenPress::Top() == "MainScreen"; });
    }

    static bool Scrolling() {
        GameUIController* central = GameUIController::Instance.get();
        return central && central->IsArtGalleryScrolled;
    }
};

// Every iteration is one frame of an opening scroll; when a scroll ends the gallery is closed and opened again.
void BM_GalleryFrameDuringOpeningScroll(benchmark::State& state) {
    GalleryScene scene("gallery-scroll");
    if (!scene.ready) {
        state.SkipWithError("the finished pictures were not saved");
        return;
    }
    // A first visit caches the gallery's art and shows every card once.
    MyArtGalleryPopup* popup = scene.Open();
    if (!popup) {
        state.SkipWithError("the gallery did not open");
        return;
    }
    bench::RunUntil(*scene.runtime, [] { return !GalleryScene::Scrolling(); });
    scene.runtime->RunFor(3.0);
    if (!scene.Close(*popup) || !(popup = scene.Open())) {
        state.SkipWithError("the gallery did not open a second time");
        return;
    }
    long scrollFrames = 0;
    for (auto _ : state) {
        if (!GalleryScene::Scrolling()) {
            state.PauseTiming();
            scene.runtime->RunFor(1.0);
            if (!scene.Close(*popup) || !(popup = scene.Open())) {
                state.SkipWithError("the gallery did not open again");
                return;
            }
            state.ResumeTiming();
        }
        scene.runtime->Frame();
        if (++scrollFrames == 30)
            bench::ShotIfAsked(*scene.runtime, "gallery-opening-scroll");
    }
    state.counters["cards"] = static_cast<double>(popup->ParentObj->transform().childCount());
    state.counters["frames"] = static_cast<double>(scrollFrames);
}
BENCHMARK(BM_GalleryFrameDuringOpeningScroll)->Unit(benchmark::kMillisecond);

// A card of the gallery's own build loading a finished picture: the longest main-thread step from the start of its
// read until the thumbnail shows with its outline.
void BM_GalleryCardStall(benchmark::State& state) {
    GalleryScene scene("gallery-card");
    MyArtGalleryPopup* popup = scene.ready ? scene.Open() : nullptr;
    if (!popup || !popup->MakeCard) {
        state.SkipWithError("the gallery did not open");
        return;
    }
    bench::RunUntil(*scene.runtime, [] { return !GalleryScene::Scrolling(); });
    scene.runtime->RunFor(3.0);
    GameObject& shelf = bench::CardShelf(state, *scene.runtime, popup->gameObject());
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject& card = popup->MakeCard(shelf);
        Transform* mesh = card.transform().Find("MeshObj");
        auto* loader = mesh ? mesh->gameObject().GetComponent<LoadImage>() : nullptr;
        if (!loader) {
            state.SkipWithError("a card without its loader");
            return;
        }
        loader->DirName = GameUIController::CompletedImageDirectoryname;
        loader->ImageName = scene.pictures[next++ % kPictures].first;
        loader->TotalLength = kPictures;
        Ref<LoadImage> watched = loader;
        // The card is drawn once with its placeholder before the read: a new card's first drawing is not the
        // load's.
        card.SetActive(true);
        scene.runtime->RunFrames(2);
        state.ResumeTiming();
        const double stall = bench::LongestLoadStep(
            *scene.runtime, [watched] { watched->LoadimageFromPath(); }, [watched] { return !watched; });
        if (stall < 0) {
            state.SkipWithError("the card's picture never showed");
            return;
        }
        state.SetIterationTime(stall);
        state.PauseTiming();
        if (next == 1)
            if (Transform* shown = card.transform().Find("Bg/CompletedImage"))
                if (auto* image = shown->gameObject().GetComponent<RawImage>())
                    state.counters["redraw_ms"] = bench::RedrawMilliseconds(*scene.runtime, *image);
        Destroy(&card);
        scene.runtime->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GalleryCardStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

}  // namespace
