#include "game/canvas/capture/CameraScript.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UISystem.h"
#include "game/canvas/save/QueuePicture.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"

namespace {

constexpr const char* kLabel = "CameraScript";

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

CameraScript& CameraScript::Ensure() {
    if (CameraScript* camera = Instance.get())
        return *camera;
    engine::GameObject& root = engine::GameObject::Create("CaptureCamera");
    auto& camera = root.AddComponent<CameraScript>();
    return camera;
}

void CameraScript::Awake() {
    if (!Instance)
        Instance = this;
}

void CameraScript::OnDisable() {
    grab = true;
}

void CameraScript::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

std::string CameraScript::WorksheetPath() {
    std::string child = engine::PlayerPrefs::GetString(game::prefs::kCurrentActiveFile, "Child 1");
    for (char& c : child)
        if (c == ' ')
            c = '_';
    return (engine::Application::persistentDataPath() / (child + ".jpg")).string();
}

std::string CameraScript::CaptureName() {
    // 100-ns ticks from 0001-01-01 to the Unix epoch, then the local time since it.
    constexpr long long kEpochTicks = 621355968000000000LL;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const long long sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    const long long ticks = kEpochTicks + sinceEpoch + static_cast<long long>(local.tm_gmtoff) * 10000000LL;
    return "Capture_" + std::to_string(ticks);
}

bool CameraScript::SetUp() {
    if (active_) {
        engine::Log::Error(kLabel, "a capture is under way; the new one is refused");
        return false;
    }
    engine::GameObject* source = CapturedScreen_Obj.get();
    if (!source || !source->rectTransform()) {
        engine::Log::Error(kLabel, "nothing to capture; the capture is skipped");
        return false;
    }
    // The engine's user-interface components are not copied by Instantiate, so the camera draws the object
    // itself at its own rectangle (what a copy under its canvas would show), within this frame.
    engine::RectTransform* rect = source->rectTransform();
    obj = source;
    width = static_cast<int>(rect->rect().width);
    height = static_cast<int>(rect->rect().height);
    if (width <= 0 || height <= 0) {
        engine::Log::Error(kLabel, "the object to capture has no size");
        return false;
    }
    // The target is the camera's own (the writer only reads it until its write lands, and a capture waits for
    // that before drawing), so a target of the same size is drawn into again. The texture is handed out: only one
    // that nobody else still holds is filled again, or a picture shown elsewhere would change.
    if (!rendertex || rendertex->width() != width || rendertex->height() != height)
        rendertex = engine::RenderTexture::Create(width, height, 0);
    if (!dummyTexture || dummyTexture.use_count() > 1 || dummyTexture->width() != width ||
        dummyTexture->height() != height)
        dummyTexture = engine::Texture2D::Create(width, height);
    active_ = true;
    grab = true;
    SetEnabled(true);
    return true;
}

bool CameraScript::loadScreenForCapture(std::function<void(const std::string&)> onCaptureCallBack) {
    if (!SetUp())
        return false;
    colourRain_ = false;
    OnScreenCapturedCallBack = std::move(onCaptureCallBack);
    return true;
}

std::shared_ptr<engine::Texture2D> CameraScript::CaptureFinalImageForColorRainMode() {
    if (!SetUp())
        return nullptr;
    colourRain_ = true;
    return dummyTexture;
}

void CameraScript::LateUpdate() {
    // The camera's render: the object as laid out this frame is drawn into the target, then read back. Not while
    // a write is pending: the writer is still reading the target.
    if (active_ && grab && !write_)
        Capture();
}

void CameraScript::Capture() {
    grab = false;
    engine::GameObject* source = obj.get();
    engine::RenderTexture* target = rendertex.get();
    if (!source || !source->rectTransform() || !target) {
        engine::Log::Error(kLabel, "the object to capture is gone; nothing captured");
        DeactiveCamera();
        return;
    }
    if (engine::Status drawn = engine::UISystem::Ensure().RenderToTexture(*source->rectTransform(), *target); !drawn) {
        engine::Log::Error(kLabel, "the object could not be drawn:", drawn.error());
        DeactiveCamera();
        return;
    }
    const engine::PixelBuffer& pixels = target->pixelData();
    if (!dummyTexture->SetPixels32(pixels)) {
        engine::Log::Error(kLabel, "the capture could not be read back");
        DeactiveCamera();
        return;
    }
    dummyTexture->Apply();
    std::vector<std::string> paths;
    using Format = game::picturesave::Format;
    Format format = Format::Jpeg;
    GameUIController* controller = GameUIController::Instance.get();
    if (colourRain_ || (controller && controller->CurrentModeType == "ColorRain")) {
        colourRain_ = true;
        format = Format::Png;
        pendingName_ = CaptureName();
        const std::string mode = Lower(controller ? controller->CurrentModeType : std::string("ColorRain"));
        const std::filesystem::path data = engine::Application::persistentDataPath();
        paths = {(data / mode / (pendingName_ + ".png")).string(),
                 (data / GameUIController::CompletedImageDirectoryname / (pendingName_ + ".png")).string()};
    } else {
        paths = {WorksheetPath()};
    }
    // The writer reads the target's own pixels on its thread, with no copy here: the target is drawn into again
    // only after this write has landed (see LateUpdate), and the writer keeps it alive until then.
    std::shared_ptr<const engine::PixelBuffer> shared(rendertex, &pixels);
    write_ = game::picturesave::QueuePicture(game::FileWriter::Shared(), std::move(paths), format, width, height,
                                             std::move(shared));
}

void CameraScript::Update() {
    if (write_ && write_->finished.load(std::memory_order_acquire))
        Landed();
}

void CameraScript::Landed() {
    std::shared_ptr<game::WriteTicket> done = std::move(write_);
    write_ = nullptr;
    if (!done->result) {
        engine::Log::Error(kLabel, "the capture was not written:", done->result.error());
        OnScreenCapturedCallBack = nullptr;
        Invoke("DeactiveCamera", 0.2f, [this] { DeactiveCamera(); });
        return;
    }
    const std::filesystem::path data = engine::Application::persistentDataPath();
    if (colourRain_) {
        if (GameUIController* controller = GameUIController::Instance.get())
            controller->AddImageCompletedDataInXml(pendingName_, false);
        CapturedImage_path = (data / GameUIController::CompletedImageDirectoryname / (pendingName_ + ".png")).string();
    } else {
        CapturedImage_path = WorksheetPath();
        if (auto callback = std::move(OnScreenCapturedCallBack)) {
            OnScreenCapturedCallBack = nullptr;
            callback(CapturedImage_path);
        }
    }
    Invoke("DeactiveCamera", 0.2f, [this] { DeactiveCamera(); });
}

void CameraScript::DeactiveCamera() {
    grab = true;
    active_ = false;
    obj = nullptr;
}

void CameraScript::Delete_capturedScreen() {
    std::error_code error;
    const std::filesystem::path file = WorksheetPath();
    if (std::filesystem::exists(file, error))
        std::filesystem::remove(file, error);
}
