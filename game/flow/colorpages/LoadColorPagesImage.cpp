/*
 * Shows a card's saved page in place of its outline, reading the file no earlier than the card is
 * in view. Start either loads at once or listens for the card entering the viewport; both ways
 * lead to LoadimageFromPath. That reads the file directly, or starts a coroutine when a save of
 * the same file has not landed yet, and both paths end in ReadSaved. The flags loaded_ and
 * waiting_ keep repeated calls from loading or waiting twice.
 */
#include "game/flow/colorpages/LoadColorPagesImage.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/save/FileWriter.h"

// Only builds the path, whatever the name suggests: whether the file exists is checked in
// ReadSaved.
std::string LoadColorPagesImage::IsImgExistInPersistantPath() const {
    const std::string& name = gameObject().name();
    if (!game::pinselo::IsPlainFileName(name) || !game::pinselo::IsPlainFileName(DirName))
        return {};
    return (std::filesystem::path(GameUIController::PersistentPath()) / DirName / (name + ".png")).string();
}

bool LoadColorPagesImage::LoadimageFromPath() {
    // A call during a wait returns false and starts no second coroutine.
    if (loaded_ || waiting_ != 0)
        return loaded_;
    const std::string saved = IsImgExistInPersistantPath();
    // The page just closed may still be writing its picture: the outline shows until it lands.
    if (!saved.empty()) {
        std::shared_ptr<const game::WritesLanded> written = game::WhenWritten(saved);
        if (!written->landed.load(std::memory_order_acquire)) {
            waiting_ = StartCoroutine(ReadWhenSaved(saved, std::move(written)));
            return loaded_;
        }
    }
    // Also reached with an empty path, when ReadSaved does nothing but hide the loading marker.
    ReadSaved(saved);
    return loaded_;
}

// Both parameters are taken by value because the coroutine outlives the caller's locals across the
// co_await.
engine::Routine LoadColorPagesImage::ReadWhenSaved(std::string saved,
                                                   std::shared_ptr<const game::WritesLanded> signal) {
    game::AwaitWrites landed(std::move(signal));
    if (engine::Status written = co_await landed; !written.ok())
        engine::Log::Warning("LoadColorPagesImage",
                             "a save of the page failed, the card shows the file as it is:", saved, written.error());
    // Cleared whether or not the read succeeds, so that a later call can try again.
    waiting_ = 0;
    ReadSaved(saved);
}

void LoadColorPagesImage::ReadSaved(const std::string& saved) {
    std::error_code ec;
    if (!saved.empty() && std::filesystem::exists(saved, ec)) {
        if (auto bytes = engine::ReadFileBytes(saved)) {
            auto texture = engine::Texture2D::Create(2, 2);
            if (engine::Status read = texture->LoadImage(*bytes); read.ok()) {
                texture->SetFilterMode(engine::FilterMode::Bilinear);
                if (engine::RawImage* image = Img_Picture.get()) {
                    image->SetTexture(texture);
                    image->gameObject().SetActive(true);
                }
                if (engine::Image* outline = Outline.get())
                    outline->gameObject().SetActive(false);
                // Set only after a successful decode; a missing or unreadable file leaves it false
                // and the outline on.
                loaded_ = true;
            } else {
                engine::Log::Error("LoadColorPagesImage", "saved page unreadable, the card shows the picture:", saved,
                                   read.error());
            }
        }
    }
    if (engine::GameObject* loading = Loading.get())
        loading->SetActive(false);
}

// Without this reset the guard in LoadimageFromPath would take the dropped wait for a live one and
// refuse to start another.
void LoadColorPagesImage::OnDisable() {
    waiting_ = 0;
}

void LoadColorPagesImage::Start() {
    auto* watch = GetComponent<engine::ViewportVisibility>();
    if (!watch || watch->isInViewport()) {
        LoadimageFromPath();
        return;
    }
    engine::Ref<LoadColorPagesImage> self = this;
    watch->onEnteredViewport.AddListener([self] {
        if (LoadColorPagesImage* loader = self.get())
            loader->LoadimageFromPath();
    });
}
