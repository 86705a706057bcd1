/*
 * Shows one saved picture, first as the thumbnail handed over and then from its file once pending
 * saves have landed. The name of the shown texture identifies the picture: PicturePath turns it,
 * with DirName, into the file that sharing and printing use. Touch starts those two through hold
 * callbacks, while keyboard mode sends them through the grown-ups popup and comes back by the
 * AfterPassword methods. While the view is enabled in keyboard mode, the gallery under it has its
 * navigation switched off.
 */
#include "game/flow/ArtGalleryDisplayImgae.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/save/FileWriter.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/gallery/LoadImage.h"
#include "game/flow/hold/HoldPress.h"
#include "game/flow/saved/GalleryRecord.h"
#include "game/grownups/NativeShareController.h"

using game::HoldPress;
using game::ScreenPress;

namespace fs = std::filesystem;

namespace {
constexpr const char* kLabel = "ArtGalleryDisplayImgae";
using Pending = GameUIController::NEXTOPEN_PARENTSHARESCREEN;

// The share and print service, made on first use like every other caller does.
NativeShareController& ShareService() {
    if (NativeShareController* service = NativeShareController::Instance.get())
        return *service;
    return engine::GameObject::Create("NativeShareController").AddComponent<NativeShareController>();
}

// Finds the gallery by name under the UI canvas; null when the controller, the canvas or the
// gallery is absent, and the callers then leave it alone.
engine::GameObject* GalleryUnderCanvas() {
    GameUIController* central = GameUIController::Instance.get();
    engine::GameObject* canvas = central ? central->UICanvas.get() : nullptr;
    engine::Transform* gallery = canvas ? canvas->transform().Find("ArtGalleryPopup") : nullptr;
    return gallery ? &gallery->gameObject() : nullptr;
}
}  // namespace

void ArtGalleryDisplayImgae::Awake() {
    Instance = this;
}

void ArtGalleryDisplayImgae::OnEnable() {
    const bool keyboard = ScreenPress::KeyboardMode();
    if (keyboard) {
        if (engine::GameObject* print = btn_print.get())
            print->SetActive(false);
        if (engine::Image* icon = img_share.get())
            if (engine::Transform* parent = icon->transform().parent(); parent && parent->gameObject().rectTransform())
                parent->gameObject().rectTransform()->SetAnchoredPosition({0, 58});
    }
    // Comes after the keyboard branch and applies in either mode, so on a car display the share
    // button is hidden even though keyboard mode has just positioned it.
    if (AndroidAutoDetection::isRunningOnAndroidAuto || AndroidAutoDetection::isRunningOnAutomotiveOS) {
        if (engine::GameObject* print = btn_print.get())
            print->SetActive(false);
        if (engine::GameObject* share = btn_share.get())
            share->SetActive(false);
    }
    // Only one of the two screens may answer the keys, or focus would also move in the gallery
    // underneath. OnDisable turns its navigator on again.
    if (keyboard)
        if (engine::GameObject* gallery = GalleryUnderCanvas())
            if (auto* navigator = gallery->GetComponent<ExplicitKeyboardNavigation>())
                navigator->SetEnabled(false);
}

void ArtGalleryDisplayImgae::OnDisable() {
    if (engine::GameObject* gallery = GalleryUnderCanvas()) {
        // Pointer input is given back to the gallery in both modes, its navigator only in keyboard
        // mode.
        if (auto* group = gallery->GetComponent<engine::CanvasGroup>())
            group->SetBlocksRaycasts(true);
        if (ScreenPress::KeyboardMode())
            if (auto* navigator = gallery->GetComponent<ExplicitKeyboardNavigation>())
                navigator->SetEnabled(true);
    }
}

void ArtGalleryDisplayImgae::Show(const std::string& dirName, const std::string& pictureName,
                                  std::shared_ptr<engine::Texture> thumbnail) {
    DirName = dirName;
    engine::RawImage* shown = image.get();
    if (!shown)
        return;
    // A wait left from an earlier Show must end here, or it would later put the previous picture
    // over this one. Zero means that no wait is running.
    StopCoroutine(showing_);
    showing_ = 0;
    // The name has to be on the thumbnail already, since PicturePath reads it from whatever
    // texture is shown. Sharing therefore finds the right file even when the full picture never
    // replaces the thumbnail.
    if (thumbnail)
        thumbnail->SetName(pictureName);
    shown->SetTexture(std::move(thumbnail));
    const std::string path = LoadImage::PicturePath(dirName, pictureName);
    std::shared_ptr<const game::WritesLanded> written = game::WhenWritten(path);
    // With no save on its way the file is read within this call; otherwise a routine waits for it.
    // The flag is read before the pointer is moved into that routine.
    if (!written->landed.load(std::memory_order_acquire))
        showing_ = StartCoroutine(ShowWhenSaved(path, pictureName, std::move(written)));
    else
        ShowSaved(path, pictureName);
}

// The strings are taken by value because the routine outlives the call that started it, and
// references to the caller's strings could dangle after the wait.
engine::Routine ArtGalleryDisplayImgae::ShowWhenSaved(std::string path, std::string pictureName,
                                                      std::shared_ptr<const game::WritesLanded> written) {
    // The thumbnail shows meanwhile; the writer replaces the file whole and signals when it has, so what is read
    // then is the new painting.
    game::AwaitWrites saved(std::move(written));
    // A failed save does not end the routine: it is logged, and the file is still shown if it can
    // be read.
    if (engine::Status landed = co_await saved; !landed.ok())
        engine::Log::Warning(kLabel, "a save of the picture failed, the view shows the file as it is:", path,
                             landed.error());
    // Cleared before showing, so a later Show does not try to stop a wait that is already over.
    showing_ = 0;
    ShowSaved(path, pictureName);
}

void ArtGalleryDisplayImgae::ShowSaved(const std::string& path, const std::string& pictureName) {
    // Looked up again because the image may have gone while the routine was waiting.
    engine::RawImage* shown = image.get();
    if (!shown)
        return;
    // An empty path counts as a missing file, so a name that gives no path keeps the thumbnail
    // without touching the disk.
    auto bytes = path.empty() ? std::nullopt : engine::ReadFileBytes(path);
    if (!bytes) {
        engine::Log::Error(kLabel, "no picture file, the thumbnail stays:", path);
        return;
    }
    auto full = engine::Texture2D::Create(LoadImage::kPictureWidth, LoadImage::kPictureHeight);
    if (engine::Status read = full->LoadImage(*bytes); !read.ok()) {
        engine::Log::Error(kLabel, "the picture cannot be read, the thumbnail stays:", path, read.error());
        return;
    }
    // A painting holds the paint alone: the view shows it with its outline, as the card does.
    game::savedpicture::ShowAsRecorded(
        *full, pictureName,
        game::savedpicture::ReadGalleryMode(game::savedpicture::GalleryRecordPath(DirName, pictureName)), kLabel);
    // The full picture takes over the thumbnail's name before it is shown, so PicturePath gives
    // the same file before and after the swap.
    full->SetName(pictureName);
    shown->SetTexture(full);
}

std::string ArtGalleryDisplayImgae::PicturePath() const {
    const engine::RawImage* shown = image.get();
    // Without a texture there is no name to build from. The empty path that results makes Share
    // and Print stop with a log entry.
    if (!shown || !shown->texture())
        return {};
    return LoadImage::PicturePath(DirName, shown->texture()->name());
}

void ArtGalleryDisplayImgae::OnCloseButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    // The delay leaves the bounce time to be seen. Back runs with its default, which ignores the
    // gate; it has to, because the gate closed above for 0.5 s is still shut after 0.2 s.
    Invoke("CloseView", 0.2f, [] { ScreenPress::Back(); });
}

void ArtGalleryDisplayImgae::Share() {
    std::error_code ec;
    // Passing an error code makes a file system error count as a missing file instead of throwing
    // an exception.
    if (FilePath.empty() || !fs::exists(FilePath, ec)) {
        engine::Log::Error(kLabel, "nothing to share: the picture's file is gone:", FilePath);
        return;
    }
    ShareService().onNativeShare("General", NativeShareController::nativeSharePlace::other, FilePath, true);
}

void ArtGalleryDisplayImgae::Print() {
    std::error_code ec;
    if (FilePath.empty() || !fs::exists(FilePath, ec)) {
        engine::Log::Error(kLabel, "nothing to print: the picture's file is gone:", FilePath);
        return;
    }
    ShareService().PrintButtonClicked("LandScape", "", FilePath);
}

void ArtGalleryDisplayImgae::OnPrintShareDownEvent() {
    engine::Ref<ArtGalleryDisplayImgae> self = this;
    // The callback rebuilds the path before sharing, so the file belongs to the picture shown at
    // that moment. With done false nothing is shared, but the path is still refreshed and the hold
    // is still ended.
    HoldPress::Down(*this, HoldContent.get(), btn_share.get(), [self](bool done) {
        ArtGalleryDisplayImgae* view = self.get();
        if (!view)
            return;
        view->FilePath = view->PicturePath();
        if (done)
            view->Share();
        view->OnPrintShareUpEvent();
    });
}

void ArtGalleryDisplayImgae::OnPrintShareUpEvent() {
    HoldPress::Up();
}

void ArtGalleryDisplayImgae::OnPrintDownEvent() {
    engine::Ref<ArtGalleryDisplayImgae> self = this;
    // Unlike the share callback, this one returns at once when done is false, leaving both
    // FilePath and the hold as they are.
    HoldPress::Down(*this, HoldContent.get(), btn_print.get(), [self](bool done) {
        ArtGalleryDisplayImgae* view = self.get();
        if (!view || !done)
            return;
        view->FilePath = view->PicturePath();
        view->Print();
        view->OnPrintUpEvent();
    });
}

void ArtGalleryDisplayImgae::OnPrintUpEvent() {
    HoldPress::Up();
}

void ArtGalleryDisplayImgae::OpenGate(int pending) {
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    // The wanted action is recorded before the popup opens, so it is already in place when the
    // popup's own code starts.
    central->NextOpen_ParentShareScreen = static_cast<Pending>(pending);
    engine::GameObject* gate = ScreenPress::Open("ParentSectionPopUp");
    if (!gate) {
        engine::Log::Error(kLabel, "the grown-ups gate did not open");
        return;
    }
    // The popup gets a canvas with a sorting order of its own, so its place in front does not
    // depend on the canvas that holds it.
    engine::Canvas& canvas = gate->GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(11);
}

void ArtGalleryDisplayImgae::OnShareButtonPressed(engine::GameObject* button) {
    // Without keyboard mode a plain press does nothing here, since touch uses the hold events
    // instead.
    if (!ScreenPress::KeyboardMode() || !ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    OpenGate(static_cast<int>(Pending::ArtGalleryDisplayImage_Share));
}

void ArtGalleryDisplayImgae::OnPrintButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::KeyboardMode() || !ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    OpenGate(static_cast<int>(Pending::ArtGalleryDisplayImage_Print));
}

void ArtGalleryDisplayImgae::OnShareButtonAfterPassword() {
    engine::Log::Info(kLabel, "share after the gate");
    // Built again after the gate rather than kept from an earlier share or print, which may have
    // been for another picture.
    FilePath = PicturePath();
    // Outside keyboard mode only the path is refreshed and nothing is shared; the print
    // counterpart has no such condition.
    if (ScreenPress::KeyboardMode())
        Share();
}

void ArtGalleryDisplayImgae::OnPrintButtonAfterPassword() {
    engine::Log::Info(kLabel, "print after the gate");
    FilePath = PicturePath();
    Print();
}

void ArtGalleryDisplayImgae::SetKeyboardNavigation(bool on) {
    // The wish is remembered even when the view has no navigator to switch.
    keyboardNavigation = on;
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>())
        navigator->SetEnabled(on);
}

void ArtGalleryDisplayImgae::SetSelectableObjectWithDelay() {
    engine::Log::Info(kLabel, "focus the first control");
    // If another screen has come on top by the time this runs, focus is left where it is.
    if (ScreenPress::Top() != "ArtGalleryDisplayImgae")
        return;
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>())
        navigator->SelectFirstSelectable();
}
