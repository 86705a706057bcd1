/*
 * Shows the worksheet chosen in worksheetController::currentlyZoomWorksheet and turns it into a
 * JPG file for printing or sharing. Start fetches the picture and keeps its art path in shownArt_.
 * A press passes through TakePress, and 0.3 seconds later callPrint or callShare has
 * CaptureWorksheet draw that path afresh and gives the file's path to NativeShareController. The
 * choice of worksheet has to be made before the popup starts, since it is read there once.
 */
#include "game/grownups/worksheets/WorksheetZoomPopup.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ArtService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/core/input/InputController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/worksheets/worksheetController.h"

using game::ScreenPress;

namespace {

constexpr const char* kLabel = "WorksheetZoomPopup";
// The captured picture's size in pixels, independent of how large the popup shows the sheet.
constexpr int kCaptureWidth = 890, kCaptureHeight = 592;

void Place(engine::GameObject* object, engine::Vector2 at) {
    if (object)
        if (auto* rect = object->rectTransform())
            rect->SetAnchoredPosition(at);
}

// Callers use the result without a null check, so a missing service is created on the spot. The
// new component is returned directly, which avoids relying on when Instance is set.
NativeShareController* Share() {
    if (NativeShareController* share = NativeShareController::Instance.get())
        return share;
    return &engine::GameObject::Create("NativeShareController").AddComponent<NativeShareController>();
}

}  // namespace

// Works from the art path and not from the screen, so buttons and frame don't appear in the
// picture. Each failing step logs its reason and returns an empty string, which callers take as
// nothing to hand on.
std::string WorksheetZoomPopup::CaptureWorksheet(const std::string& artPath) {
    if (artPath.empty()) {
        engine::Log::Error(kLabel, "no worksheet shown; nothing captured");
        return {};
    }
    auto texture =
        engine::Runtime::Current().Service<engine::ArtService>().Render(artPath, kCaptureWidth, kCaptureHeight);
    if (!texture) {
        engine::Log::Error(kLabel, "cannot draw", artPath + ":", texture.error());
        return {};
    }
    // The sheet is printed on white paper.
    auto& pixels = *texture;
    auto flat = engine::Texture2D::Create(kCaptureWidth, kCaptureHeight);
    std::vector<engine::Color32> out = pixels->GetPixels32();
    for (engine::Color32& p : out) {
        const int a = p.a;
        // Blends the colour over white by its alpha: black at alpha 128 becomes 255 * 127 / 255 =
        // 127, and a fully transparent pixel becomes 255. The sum is done in int and is at most
        // 65025, so the cast back to eight bits loses nothing. JPG stores no alpha, so the
        // blending must come before encoding.
        p.r = static_cast<std::uint8_t>((p.r * a + 255 * (255 - a)) / 255);
        p.g = static_cast<std::uint8_t>((p.g * a + 255 * (255 - a)) / 255);
        p.b = static_cast<std::uint8_t>((p.b * a + 255 * (255 - a)) / 255);
        p.a = 255;
    }
    if (!flat->SetPixels32(out)) {
        engine::Log::Error(kLabel, "cannot flatten the worksheet picture");
        return {};
    }
    flat->Apply();
    auto jpg = flat->EncodeToJPG();
    if (!jpg) {
        engine::Log::Error(kLabel, "cannot encode the worksheet:", jpg.error());
        return {};
    }
    // The file is named after the active child, with spaces turned into underscores. Further
    // captures for the same child go to the same path.
    std::string child = engine::PlayerPrefs::GetString(game::prefs::kCurrentActiveFile, "Child 1");
    for (char& c : child)
        if (c == ' ')
            c = '_';
    const std::filesystem::path file = engine::Application::persistentDataPath() / (child + ".jpg");
    if (engine::Status written = engine::WriteFileAtomic(file, *jpg); !written) {
        engine::Log::Error(kLabel, "cannot write", file.string() + ":", written.error());
        return {};
    }
    return file.string();
}

void WorksheetZoomPopup::Start() {
    if (engine::GameObject* content = zoomContent.get())
        content->transform().SetLocalScale({1, 1, 1});
    worksheetController* sheets = worksheetController::Instance.get();
    const worksheetController::Picture picture =
        sheets ? sheets->getSpriteFromDownloadAsset(sheets->currentlyZoomWorksheet) : worksheetController::Picture{};
    // An empty path stays here when there is no controller or no picture; a later print or share
    // then ends in CaptureWorksheet with a log line.
    shownArt_ = picture.artPath;
    if (engine::GameObject* content = zoomContent.get())
        if (engine::Transform* image = content->transform().Find("worksheet_Image"))
            if (auto* shown = image->gameObject().GetComponent<engine::Image>()) {
                // With no picture the image is made fully transparent, as it would otherwise show
                // as a plain filled area.
                if (picture.empty())
                    shown->SetColor({1, 1, 1, 0});
                else
                    shown->SetArt(picture.artPath);
            }
    // The keyboard layout is set first: print hidden and share alone in the middle. Outside
    // keyboard mode the lines below bring print back and move the two buttons apart.
    if (engine::GameObject* print = btnPrint.get())
        print->SetActive(false);
    Place(btnShare.get(), {0, 15});
    if (!ScreenPress::KeyboardMode()) {
        if (engine::GameObject* print = btnPrint.get())
            print->SetActive(true);
        Place(btnShare.get(), {-107, 21});
        Place(btnPrint.get(), {95, 21});
    }
}

// Drops a print or share still in its 0.3 second wait, so closing the popup in that time captures
// nothing and no callback runs on a closed popup.
void WorksheetZoomPopup::OnDisable() {
    CancelInvoke();
}

bool WorksheetZoomPopup::TakePress(engine::GameObject* button) {
    if (!InputController::canInput())
        return false;
    ScreenPress::Click();
    // A second press, or a press on the other button, waits until this capture is handed on.
    InputController::Instance()->DisableInputForDelay(0.9f);
    ScreenPress::CommonBounce(button);
    return true;
}

// Goes back at once, without the bounce and wait of Setting_Worksheet::onCloseClick.
void WorksheetZoomPopup::onBackBtnClick(engine::GameObject*) {
    if (!InputController::canInput())
        return;
    InputController::Instance()->DisableInputForDelay(0.9f);
    ScreenPress::Click();
    ScreenPress::Back();
}

void WorksheetZoomPopup::onBtnPrintClick(engine::GameObject* button) {
    // The 0.3 second wait lets the bounce show before the capture is drawn and written. It lies
    // well within the 0.9 seconds for which TakePress holds input.
    if (TakePress(button))
        Invoke("callPrint", 0.3f, [this] { callPrint(); });
}

void WorksheetZoomPopup::onBtnShareClick(engine::GameObject* button) {
    if (TakePress(button))
        Invoke("callShare", 0.3f, [this] { callShare(); });
}

void WorksheetZoomPopup::callPrint() {
    const std::string path = CaptureWorksheet(shownArt_);
    if (!path.empty())
        Share()->PrintButtonClicked("Landscape", "Worksheet", path);
}

void WorksheetZoomPopup::callShare() {
    const std::string path = CaptureWorksheet(shownArt_);
    if (!path.empty())
        Share()->onNativeShare("General", NativeShareController::nativeSharePlace::other, path, false);
}
