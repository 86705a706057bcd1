#include "game/flow/chooser/LoadSelectPictureImage.h"

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/core/Worker.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ArtPixels.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/canvas/save/PictureWriter.h"
#include "game/core/controller/GameUIController.h"
#include "game/flow/gallery/LoadImage.h"
#include "game/flow/saved/SavedPictureLook.h"

namespace {
constexpr const char* kLabel = "LoadSelectPictureImage";
}

std::string LoadSelectPictureImage::SavedPicturePath() const {
    const std::string& name = gameObject().name();
    if (!pinselo::IsPlainFileName(name) || !pinselo::IsPlainFileName(DirName))
        return {};
    std::string file = name;
    if (file.size() < 4 || file.substr(file.size() - 4) != ".png")
        file += ".png";
    const std::filesystem::path root = GameUIController::PersistentPath();
    std::filesystem::path path = root / DirName / file;
    // A revealed water picture has moved to the folder of finished ones.
    std::error_code error;
    if (Mode == "WaterWow" && !std::filesystem::exists(path, error)) {
        const std::filesystem::path finished = root / GameUIController::waterWowCompletedDirectoryname / file;
        if (std::filesystem::exists(finished, error))
            path = finished;
    }
    return path.string();
}

std::string LoadSelectPictureImage::PictureArtPath() const {
    return savedpicture::OutlineArtPath(gameObject().name(), Mode);
}

bool LoadSelectPictureImage::LoadNow() {
    if (!Img_Picture || loaded_ || reading())
        return loaded_;
    const std::string saved = SavedPicturePath();
    std::error_code ec;
    if (!saved.empty() && std::filesystem::exists(saved, ec)) {
        reading_ = StartCoroutine(ReadSaved(saved));
        if (reading_ != 0)
            return false;
    }
    ShowPicture();
    return loaded_;
}

engine::Routine LoadSelectPictureImage::ReadSaved(std::string path) {
    // The read waits for a save of the same painting still being written; the task owns what its thread writes
    // and joins it when this routine ends with the card.
    engine::BackgroundTask<engine::Result<engine::DecodedImage>> task(
        "chooser thumbnail", [path]() -> engine::Result<engine::DecodedImage> {
            picturesave::PictureWriter::Shared().WaitFor(path);
            auto bytes = engine::ReadFileBytes(path);
            if (!bytes)
                return engine::Status::Fail("cannot read the file");
            return LoadImage::DecodeShrunk(*bytes, kThumbnailWidth);
        });
    auto read = co_await task;
    std::shared_ptr<engine::Texture2D> texture;
    if (!read || !read->ok())
        engine::Log::Error(kLabel, "saved picture unreadable, the card shows the picture itself:", path,
                           read ? read->error() : "the read failed");
    else
        texture = LoadImage::ToTexture(read->value(), gameObject().name());
    if (texture) {
        // The awaited condition is a named local: the routine's frame owns it for the whole wait.
        auto outlineReady = std::make_shared<bool>(false);
        engine::WaitUntil outline([outlineReady] { return *outlineReady; });
        savedpicture::PrepareOutline(gameObject().name(), Mode, texture->width(), texture->height(),
                                     [outlineReady] { *outlineReady = true; });
        co_await outline;
        // The file holds the paint alone; the card shows it with its outline, as the canvas did.
        if (engine::Status lines = savedpicture::ShowAsOnCanvas(*texture, gameObject().name(), Mode); !lines)
            engine::Log::Error(kLabel, "the saved picture shows without its outline:", path, lines.error());
        // The card is drawn anew with its picture in the next frame, not in the one that laid the lines.
        co_await engine::NextFrame{};
    }
    reading_ = 0;
    if (engine::RawImage* image = Img_Picture.get(); image && texture) {
        image->SetTexture(texture);
        loaded_ = true;
        HideSpinner();
    } else {
        ShowPicture();
    }
}

void LoadSelectPictureImage::ShowPicture() {
    engine::RawImage* image = Img_Picture.get();
    const std::string art = image ? PictureArtPath() : std::string();
    if (art.empty()) {
        if (image && DirName != GameUIController::blankSheetDirectoryname &&
            DirName != GameUIController::glowDirectoryname)
            engine::Log::Warning(kLabel, "no picture to show for the card", gameObject().name());
        HideSpinner();
        return;
    }
    // The picture is rendered at the card's pixel size on the art service's workers; the card takes it from the
    // cache once it is in, so the main thread never waits for librsvg.
    auto [width, height] = engine::ArtPixelSize(image->GetPixelAdjustedRect().size(), engine::ArtScale(*image));
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime || width <= 0 || height <= 0 || runtime->Service<engine::ArtService>().IsCached(art, width, height)) {
        ShowArt(art);
        return;
    }
    rendering_ = true;
    engine::Ref<LoadSelectPictureImage> self = this;
    runtime->Service<engine::ArtService>().Prefetch({{art, width, height}}, [self, art] {
        if (LoadSelectPictureImage* loader = self.get()) {
            loader->rendering_ = false;
            loader->ShowArt(art);
        }
    });
}

void LoadSelectPictureImage::ShowArt(const std::string& art) {
    if (engine::RawImage* image = Img_Picture.get()) {
        image->SetArt(art);
        loaded_ = true;
    }
    HideSpinner();
}

void LoadSelectPictureImage::HideSpinner() {
    if (engine::GameObject* loading = Loading.get())
        loading->SetActive(false);
}

void LoadSelectPictureImage::Start() {
    auto* watch = GetComponent<engine::ViewportVisibility>();
    if (!watch || watch->isInViewport()) {
        LoadNow();
        return;
    }
    engine::Ref<LoadSelectPictureImage> self = this;
    watch->onEnteredViewport.AddListener([self] {
        if (LoadSelectPictureImage* loader = self.get())
            loader->LoadNow();
    });
}
