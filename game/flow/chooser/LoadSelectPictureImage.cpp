#include "game/flow/chooser/LoadSelectPictureImage.h"

#include <filesystem>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/core/controller/GameUIController.h"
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
    engine::RawImage* image = Img_Picture.get();
    if (!image || loaded_)
        return loaded_;
    const std::string saved = SavedPicturePath();
    if (!saved.empty() && std::filesystem::exists(saved)) {
        if (auto bytes = engine::ReadFileBytes(saved)) {
            auto texture = engine::Texture2D::Create(2, 2);
            if (engine::Status read = texture->LoadImage(*bytes); read.ok()) {
                // The file holds the paint alone; the card shows it with its outline, as the canvas did.
                if (engine::Status lines = savedpicture::ShowAsOnCanvas(*texture, gameObject().name(), Mode); !lines)
                    engine::Log::Error(kLabel, "the saved picture shows without its outline:", saved, lines.error());
                image->SetTexture(texture);
                loaded_ = true;
            } else {
                engine::Log::Error(kLabel, "saved picture unreadable, the card keeps its template picture:", saved,
                                   read.error());
            }
        } else {
            engine::Log::Error(kLabel, "saved picture cannot be read:", saved);
        }
    }
    if (!loaded_) {
        const std::string art = PictureArtPath();
        if (!art.empty()) {
            image->SetArt(art);
            loaded_ = true;
        } else if (DirName != GameUIController::blankSheetDirectoryname &&
                   DirName != GameUIController::glowDirectoryname) {
            engine::Log::Warning(kLabel, "no picture to show for the card", gameObject().name());
        }
    }
    if (engine::GameObject* loading = Loading.get())
        loading->SetActive(false);
    return loaded_;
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
