// The main menu's handlers through which a deep-link event acts on it (the receiver calls them only while the main
// menu is on top): new colours, images, stickers, toys, stamps and patterns, pixel art, the seasonal mode and the
// colour pages.
#include "engine/core/Log.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/StickerScreen.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/MainScreen.h"

using game::ScreenPress;

namespace {

// Empties the receiver's stored event name, marking the event as consumed; without a receiver
// there is nothing to clear.
void ClearPendingEvent() {
    if (IOSEventManager* receiver = IOSEventManager::Instance.get())
        receiver->myEventName.clear();
}

}  // namespace

// Passes the named button to OnModeButtonPressed, so the link follows that handler's path instead
// of choosing a mode itself. Input is enabled before the lookup, so it is on even when no button
// matches.
void MainScreen::PressModeButton(const std::string& name) {
    InputController::Instance()->EnableInput();
    engine::GameObject* button = ModeButton(name);
    if (!button) {
        engine::Log::Warning("MainScreen", "no mode button", name, "for the deep link");
        return;
    }
    OnModeButtonPressed(button);
}

void MainScreen::fiveNewColorsEvent() {
    PrepareCaptureTexture(890, 289);
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    // These fields are filled in before SelectGameMode, so that the mode finds them set when it
    // starts. This event bypasses the mode button, which is why it does the button's bookkeeping
    // itself.
    central->IsDirectFromMode = true;
    central->IsFromSelectPictureScreen = true;
    central->CurrentModeType = "BlankSheet";
    central->SelectedPictureId = -1;
    SelectGameMode("BlankSheet");
}

engine::Routine MainScreen::newImagesEvent() {
    co_await engine::WaitForSeconds(2.0f);
    PressModeButton("TapToFill");
}

// Opens the board first and then names the page, because the component that takes the page lives
// inside the opened screen, under mainContainer. If that child or component is missing, the board
// stays open on its own page.
void MainScreen::OpenStickerBoard(const std::string& page) {
    engine::GameObject* board = ScreenPress::Open("StickerScreen");
    if (!board)
        return;
    engine::Transform* container = board->transform().Find("mainContainer");
    StickerScreen* screen = container ? container->gameObject().GetComponent<StickerScreen>() : nullptr;
    if (!screen) {
        engine::Log::Warning("MainScreen", "the sticker board has no page switch; it opens on its own page");
        return;
    }
    screen->DefaultButtonOpen = page;
}

void MainScreen::NewStampsAddition() {
    OpenStickerBoard("Stamp");
}

void MainScreen::NewToysAddition() {
    OpenStickerBoard("Toy");
}

void MainScreen::NewStickerAddition() {
    OpenStickerBoard("Sticker");
}

// The pending event is cleared whether or not the popup opened, so it is not left waiting for
// another attempt.
void MainScreen::NewColorsAndStickerEvent() {
    ScreenPress::Open("NewPatternsAndStickerPopup_IOS");
    ClearPendingEvent();
}

void MainScreen::NewPatternsEvent() {
    ScreenPress::Open("NewColorsPopup_OnlyPatternIOS");
    ClearPendingEvent();
}

void MainScreen::PixelModeEvent() {
    PressModeButton("PixelColor");
    ClearPendingEvent();
}

void MainScreen::ChristmanModeOpen() {
    PressModeButton("WaterWow");
}

void MainScreen::OnColorPageButtonClickEvent() {
    InputController::Instance()->EnableInput();
    // Prefers the parent of the badge, which is the button that carries it, and looks the button
    // up by name if the badge is missing or has no parent.
    engine::GameObject* button = ColorPageBadge && ColorPageBadge->transform().parent()
                                     ? &ColorPageBadge->transform().parent()->gameObject()
                                     : ModeButton("ColorPages");
    if (button)
        OnColorPageButtonClick(button);
}
