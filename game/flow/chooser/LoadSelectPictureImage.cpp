/*
 * Fills a chooser card's raw image by one of two routes, each of which ends by hiding the card's
 * spinner. LoadNow first looks for a saved painting, which ReadSaved decodes on a background task
 * and then covers with its outline. Without one, or when that read fails, ShowPicture asks the
 * thumbnail cache and, on a miss, hands the SVG text to MakeThumbnail. The ids reading_ and
 * rendering_ mark work in flight and loaded_ marks a settled card; together they keep LoadNow from
 * starting a second load.
 */
#include "game/flow/chooser/LoadSelectPictureImage.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Worker.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ArtService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ArtPixels.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/save/FileWriter.h"
#include "game/flow/chooser/ThumbnailCache.h"
#include "game/flow/gallery/LoadImage.h"
#include "game/flow/saved/SavedPictureLook.h"

using game::ThumbnailCache;

namespace {
constexpr const char* kLabel = "LoadSelectPictureImage";
}

std::string LoadSelectPictureImage::SavedPicturePath() const {
    const std::string& name = gameObject().name();
    // Both names become parts of a path, so each must pass the plain-name check before it is
    // joined to the storage root. The empty result sends LoadNow straight to ShowPicture.
    if (!game::pinselo::IsPlainFileName(name) || !game::pinselo::IsPlainFileName(DirName))
        return {};
    std::string file = name;
    // The length is tested first because size() - 4 would wrap around for a shorter name. "cat"
    // becomes "cat.png" and "cat.png" stays as it is.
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
    // When no file is found this is still the path under DirName, so a non-empty result does not
    // promise that the file exists; LoadNow tests that itself.
    return path.string();
}

std::string LoadSelectPictureImage::PictureArtPath() const {
    return game::savedpicture::OutlineArtPath(gameObject().name(), Mode);
}

bool LoadSelectPictureImage::LoadNow() {
    // Once the card is loaded, or while either routine is pending, a further call just reports the
    // current state.
    if (!Img_Picture || loaded_ || reading())
        return loaded_;
    const std::string saved = SavedPicturePath();
    std::error_code ec;
    if (!saved.empty() && std::filesystem::exists(saved, ec)) {
        reading_ = StartCoroutine(ReadSaved(saved));
        // With a zero id nothing is in flight, so control falls through to the picture instead of
        // leaving the card waiting.
        if (reading_ != 0)
            return false;
    }
    ShowPicture();
    return loaded_;
}

// The path is taken by value because the coroutine's frame needs its own copy: a reference to
// LoadNow's local would dangle after the first suspension.
engine::Routine LoadSelectPictureImage::ReadSaved(std::string path) {
    // The read waits for a save of the same painting still being written; the task owns what its thread writes
    // and joins it when this routine ends with the card.
    game::FileWriter* writer = game::FileWriter::Current();
    engine::BackgroundTask<engine::Result<engine::DecodedImage>> task(
        "chooser thumbnail", [path, writer]() -> engine::Result<engine::DecodedImage> {
            if (writer)
                writer->WaitFor(path);
            auto bytes = engine::ReadFileBytes(path);
            if (!bytes)
                return engine::Status::Fail("cannot read the file");
            return LoadImage::DecodeShrunk(*bytes, kThumbnailWidth);
        });
    auto read = co_await task;
    std::shared_ptr<engine::Texture2D> texture;
    // Two layers can fail: the task may yield nothing, or it may yield a failed result from
    // reading or decoding. Both leave texture null, which skips the outline and ends in
    // ShowPicture.
    if (!read || !read->ok())
        engine::Log::Error(kLabel, "saved picture unreadable, the card shows the picture itself:", path,
                           read ? read->error() : "the read failed");
    else
        texture = LoadImage::ToTexture(read->value(), gameObject().name());
    if (texture) {
        // The awaited condition is a named local: the routine's frame owns it for the whole wait.
        auto outlineReady = std::make_shared<bool>(false);
        engine::WaitUntil outline([outlineReady] { return *outlineReady; });
        // The outline is prepared at the decoded texture's own size. The callback shares ownership
        // of the flag, so it can still run after this routine's frame has gone.
        outline.jobs = {game::savedpicture::PrepareOutline(
            gameObject().name(), Mode, texture->width(), texture->height(), [outlineReady] { *outlineReady = true; })};
        co_await outline;
        // The file holds the paint alone; the card shows it with its outline, as the canvas did.
        if (engine::Status lines = game::savedpicture::ShowAsOnCanvas(*texture, gameObject().name(), Mode); !lines)
            engine::Log::Error(kLabel, "the saved picture shows without its outline:", path, lines.error());
        // The card is drawn anew with its picture in the next frame, not in the one that laid the lines.
        co_await engine::NextFrame{};
    }
    reading_ = 0;
    // The image is fetched again because it may have gone during the waits; ShowPicture then does
    // no more than hide the spinner.
    if (engine::RawImage* image = Img_Picture.get(); image && texture) {
        image->SetTexture(texture);
        loaded_ = true;
        HideSpinner();
    } else {
        ShowPicture();
    }
}

// Tries the cheapest source first: a remembered hash that finds the texture in memory, then the
// SVG text to complete the key, then a worker that reads the disk copy or renders.
void LoadSelectPictureImage::ShowPicture() {
    engine::RawImage* image = Img_Picture.get();
    const std::string art = image ? PictureArtPath() : std::string();
    // Cards of the blank-sheet and glow folders may lack art without a warning. loaded_ stays
    // false here, so a later LoadNow tries again.
    if (art.empty()) {
        if (image && DirName != GameUIController::blankSheetDirectoryname &&
            DirName != GameUIController::glowDirectoryname)
            engine::Log::Warning(kLabel, "no picture to show for the card", gameObject().name());
        HideSpinner();
        return;
    }
    auto [width, height] = engine::ArtPixelSize(image->GetPixelAdjustedRect().size(), engine::ArtScale(*image));
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime || width <= 0 || height <= 0) {
        HideSpinner();
        return;
    }
    engine::ArtService& artService = runtime->Service<engine::ArtService>();
    ThumbnailCache& cache = runtime->Service<ThumbnailCache>();
    const int revision = artService.sourceRevision();
    // A remembered hash counts only under the revision it was taken with. A known hash whose
    // texture has left memory also falls through to the text.
    if (auto hash = cache.KnownHash(art, revision))
        if (auto kept = cache.Find(ThumbnailCache::Key{art, *hash, width, height})) {
            ShowThumbnail(std::move(kept));
            return;
        }
    // The text is read here: the art service's sources (the packs' assets) answer on the main thread only.
    auto text = artService.SourceText(art);
    if (!text) {
        engine::Log::Error(kLabel, "the card keeps its template picture, its art is missing:", art, text.error());
        // Marked as loaded although the template picture stays, so that later calls do not ask for
        // the missing text again.
        loaded_ = true;
        HideSpinner();
        return;
    }
    ThumbnailCache::Key key = ThumbnailCache::MakeKey(art, *text, width, height);
    cache.RememberHash(art, revision, key.hash);
    // This lookup can hit where the first could not: after a revision change, unchanged text still
    // hashes to a key that memory may hold.
    if (auto kept = cache.Find(key)) {
        ShowThumbnail(std::move(kept));
        return;
    }
    rendering_ = StartCoroutine(MakeThumbnail(std::move(key), std::move(*text)));
    if (rendering_ == 0)
        HideSpinner();
}

engine::Routine LoadSelectPictureImage::MakeThumbnail(ThumbnailCache::Key key, std::string svgText) {
    // The task holds the disk side it works on and joins its thread when this routine ends with the card.
    std::shared_ptr<ThumbnailCache::Disk> disk = engine::Runtime::Current().Service<ThumbnailCache>().disk();
    engine::BackgroundTask<engine::Result<std::shared_ptr<engine::Texture2D>>> task(
        "chooser picture",
        [disk, key, text = std::move(svgText)] { return ThumbnailCache::ReadOrRender(*disk, key, text); });
    auto made = co_await task;
    rendering_ = 0;
    if (!made || !made->ok()) {
        // An unrenderable picture keeps the template's.
        engine::Log::Error(kLabel, "the card keeps its template picture:", key.source,
                           made ? made->error() : "the render failed");
        // A failure also counts as settled, which keeps LoadNow from repeating the render.
        loaded_ = true;
        HideSpinner();
        co_return;
    }
    // The runtime is looked up anew after the wait; without one the picture is still shown, merely
    // not kept in memory.
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        runtime->Service<ThumbnailCache>().Insert(key, made->value());
    ShowThumbnail(made->value());
}

void LoadSelectPictureImage::ShowThumbnail(std::shared_ptr<engine::Texture2D> texture) {
    if (engine::RawImage* image = Img_Picture.get()) {
        image->SetTexture(std::move(texture));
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
    // The listener holds a Ref instead of a bare this, so an event that comes after the card has
    // gone does nothing. It stays registered, and the guard in LoadNow turns away later entries
    // once the card is loaded.
    engine::Ref<LoadSelectPictureImage> self = this;
    watch->onEnteredViewport.AddListener([self] {
        if (LoadSelectPictureImage* loader = self.get())
            loader->LoadNow();
    });
}
