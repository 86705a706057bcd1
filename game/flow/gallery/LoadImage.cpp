#include "game/flow/gallery/LoadImage.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/save/FileWriter.h"
#include "game/flow/saved/GalleryRecord.h"
#include "game/flow/saved/SavedPictureLook.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kLabel = "LoadImage";

// What a card's worker read: the thumbnail, and the answer of the painting's gallery record.
struct Loaded {
    engine::DecodedImage thumbnail;
    engine::Result<std::string> mode;
};
}  // namespace

void LoadImage::Awake() {
    if (auto* watch = GetComponent<engine::ViewportVisibility>()) {
        engine::Ref<LoadImage> self = this;
        watch->onEnteredViewport.AddListener([self] {
            if (LoadImage* loader = self.get())
                loader->BecameVisible();
        });
    }
}

void LoadImage::OnDisable() {
    reading_ = 0;
}

float LoadImage::BecameVisible() {
    count = static_cast<int>(transform().GetSiblingIndex()) + 3;
    float delay = kDelay;
    const GameUIController* central = GameUIController::Instance.get();
    if (central && central->IsArtGalleryScrolled && TotalLength >= 4) {
        if (count < TotalLength)
            return -1;
        delay = kScrollDelay;
    }
    engine::Ref<LoadImage> self = this;
    Invoke("LoadimageFromPath", delay, [self] {
        if (LoadImage* loader = self.get())
            loader->LoadimageFromPath();
    });
    return delay;
}

std::string LoadImage::PicturePath(const std::string& dirName, const std::string& imgName) {
    if (!game::pinselo::IsPlainFileName(dirName) || !game::pinselo::IsPlainFileName(imgName))
        return {};
    return (fs::path(GameUIController::PersistentPath()) / dirName / (imgName + ".png")).string();
}

std::shared_ptr<engine::Texture2D> LoadImage::IsImgExistInPersistantPath(const std::string& imgName) {
    FilePath = PicturePath(DirName, imgName);
    std::error_code ec;
    if (FilePath.empty() || !fs::is_directory(fs::path(FilePath).parent_path(), ec) || !fs::exists(FilePath, ec))
        return nullptr;
    if (!game::WhenWritten(FilePath)->landed.load(std::memory_order_acquire)) {
        engine::Log::Warning(kLabel, "the picture is still being saved:", FilePath);
        return nullptr;
    }
    auto bytes = engine::ReadFileBytes(FilePath);
    if (!bytes) {
        engine::Log::Error(kLabel, "cannot read", FilePath);
        return nullptr;
    }
    _bytes = std::move(*bytes);
    auto picture = engine::Texture2D::Create(kPictureWidth, kPictureHeight, engine::TextureFormat::ARGB32);
    picture->SetFilterMode(engine::FilterMode::Point);
    if (engine::Status read = picture->LoadImage(_bytes); !read.ok()) {
        engine::Log::Error(kLabel, "not a readable picture:", FilePath, read.error());
        _bytes.clear();
        return nullptr;
    }
    picture->SetName(imgName);
    return picture;
}

engine::Result<engine::DecodedImage> LoadImage::DecodeShrunk(const std::vector<std::uint8_t>& bytes, int width) {
    auto decoded = engine::ImageCodec::Decode(bytes, engine::ImageLimits::ForTexture());
    if (!decoded.ok())
        return engine::Status::Fail(decoded.error());
    engine::DecodedImage& full = decoded.value();
    const int factor = std::max(1, (full.width + width - 1) / std::max(1, width));
    if (factor == 1)
        return std::move(full);
    engine::DecodedImage small;
    small.width = std::max(1, full.width / factor);
    small.height = std::max(1, full.height / factor);
    small.hasAlpha = full.hasAlpha;
    small.pixels.resize(static_cast<size_t>(small.width) * small.height);
    const int area = factor * factor;
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const engine::Color32& p =
                        full.pixels[static_cast<size_t>(y * factor + dy) * full.width + x * factor + dx];
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            small.pixels[static_cast<size_t>(y) * small.width + x] = {
                static_cast<std::uint8_t>(sum[0] / area), static_cast<std::uint8_t>(sum[1] / area),
                static_cast<std::uint8_t>(sum[2] / area), static_cast<std::uint8_t>(sum[3] / area)};
        }
    return small;
}

std::shared_ptr<engine::Texture2D> LoadImage::ToTexture(const engine::DecodedImage& image, const std::string& name) {
    auto texture = engine::Texture2D::Create(image.width, image.height);
    if (engine::Status set = texture->SetPixels32(image.pixels); !set.ok()) {
        engine::Log::Error(kLabel, "cannot fill the texture of", name, set.error());
        return nullptr;
    }
    texture->Apply();
    texture->SetName(name);
    return texture;
}

void LoadImage::LoadimageFromPath() {
    if (reading_ != 0)
        return;
    FilePath = PicturePath(DirName, ImageName);
    std::error_code ec;
    // A picture's first save may still be on its way: the read waits for it.
    if (FilePath.empty() ||
        (!fs::exists(FilePath, ec) && game::WhenWritten(FilePath)->landed.load(std::memory_order_acquire))) {
        engine::Log::Warning(kLabel, "no picture for the card", ImageName, "in", DirName, "- the placeholder stays");
        return;
    }
    reading_ = StartCoroutine(Read(FilePath));
}

engine::Routine LoadImage::Read(std::string path) {
    // The placeholder shows while a save of the picture is on its way; the writer replaces the file whole and
    // signals when it has, so the read then finds the new painting, never a part of it.
    // The read and the decode run off the main thread; the state they write is owned by the task, which joins
    // its thread when this routine ends with the card.
    const std::filesystem::path record = game::savedpicture::GalleryRecordPath(DirName, ImageName);
    std::optional<engine::Result<Loaded>> result;
    std::shared_ptr<const game::WritesLanded> written;
    do {
        // Kept across the read: it tells of a save queued after the ones awaited.
        written = game::WhenWritten(path);
        game::AwaitWrites saved(written);
        if (engine::Status landed = co_await saved; !landed.ok())
            engine::Log::Warning(kLabel, "a save of the picture failed, the card shows the file as it is:", path,
                                 landed.error());
        engine::BackgroundTask<engine::Result<Loaded>> task(
            "gallery thumbnail", [path, record]() -> engine::Result<Loaded> {
                auto bytes = engine::ReadFileBytes(path);
                if (!bytes)
                    return engine::Status::Fail("cannot read the file");
                auto thumbnail = DecodeShrunk(*bytes, kThumbnailWidth);
                if (!thumbnail)
                    return engine::Status::Fail(thumbnail.error());
                return Loaded{std::move(thumbnail).value(), game::savedpicture::ReadGalleryMode(record)};
            });
        result = co_await task;
        // A save queued while the file was read: read again once it lands, so the card never keeps the older one.
    } while (written->requeued.load(std::memory_order_acquire));
    if (!result || !result->ok()) {
        reading_ = 0;
        engine::Log::Error(kLabel, "the card keeps its placeholder:", path,
                           result ? result->error() : "the read failed");
        co_return;
    }
    Loaded read = std::move(result->value());
    std::shared_ptr<engine::Texture2D> texture = ToTexture(read.thumbnail, ImageName);
    // The outline is rendered on the art service's workers; the main thread only lays it over the paint. The
    // awaited condition is a named local: the routine's frame owns it for the whole wait.
    auto outlineReady = std::make_shared<bool>(true);
    engine::WaitUntil outline([outlineReady] { return *outlineReady; });
    if (texture && read.mode && !read.mode->empty()) {
        *outlineReady = false;
        outline.jobs = {game::savedpicture::PrepareOutline(ImageName, *read.mode, texture->width(), texture->height(),
                                                           [outlineReady] { *outlineReady = true; })};
        co_await outline;
    }
    if (texture) {
        game::savedpicture::ShowAsRecorded(*texture, ImageName, read.mode, kLabel);
        // The card is drawn anew with its picture in the next frame, not in the one that laid the lines.
        co_await engine::NextFrame{};
    }
    reading_ = 0;
    Show(std::move(texture));
}

void LoadImage::Show(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture)
        return;
    sprite = texture;
    engine::Transform* card = transform().parent();
    if (!card)
        return;
    if (engine::Transform* shown = card->Find("Bg/CompletedImage"))
        if (auto* image = shown->gameObject().GetComponent<engine::RawImage>()) {
            image->SetTexture(texture);
            shown->gameObject().SetActive(true);
        }
    if (engine::Transform* placeholder = card->Find("Bg/Loading"))
        engine::Destroy(&placeholder->gameObject());
    engine::Destroy(&gameObject());
}
