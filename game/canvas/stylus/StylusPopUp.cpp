/*
 * Shows the stylus hint and fits it to the language and mode of play. OnEnable announces the
 * opening, picks the left panel's picture, lays out the panels through ApplyLayout and hides a
 * visible help hand. OnDisable announces the closing and brings that hand back, so the two work as
 * a pair around hiddenHand_. The close button goes through the screen stack and then asks the
 * canvas for its colours popup.
 */
#include "game/canvas/StylusPopUp.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/stylus/PreferenceKeys.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"

namespace {

// Codes are held in upper case because HasCaptions raises its argument before the search. A
// language outside this list gets the hint without captions and title.
constexpr std::array<std::string_view, 28> kCaptionLanguages = {
    "FIL", "KK", "EN", "KO", "BN", "ES", "TR", "ZHSI", "PA", "MR", "MS", "DA", "DE", "AR",
    "PT",  "JA", "VI", "IN", "UR", "IT", "RU", "GU",   "HU", "FI", "UK", "RO", "HI", "ZHTR"};

// A missing panel or rect is skipped, and a null `at` leaves the position as the template set it.
void SetPanel(engine::GameObject* panel, float height, const engine::Vector3* at, float width) {
    engine::RectTransform* rect = panel ? panel->rectTransform() : nullptr;
    if (!rect)
        return;
    rect->SetSizeDelta({width, height});
    if (at)
        rect->SetAnchoredPosition3D(*at);
}

}  // namespace

// The whole code must match in any letter case: "zhTr" becomes "ZHTR" and is found, while "pt-BR"
// becomes "PT-BR" and is not.
bool StylusPopUp::HasCaptions(const std::string& languageCode) {
    std::string upper = languageCode;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return std::find(kCaptionLanguages.begin(), kCaptionLanguages.end(), upper) != kCaptionLanguages.end();
}

void StylusPopUp::ApplyLayout(const std::string& languageCode, const std::string& mode) {
    // The left panel's width is read once and given to both panels, so only heights and positions
    // change below.
    const float width = left && left->rectTransform() ? left->rectTransform()->sizeDelta().x : 0;
    const bool captions = HasCaptions(languageCode);
    for (engine::GameObject* text : {Text1.get(), Text2.get()})
        if (text)
            text->SetActive(captions);
    if (captions) {
        SetPanel(left.get(), 292, nullptr, width);
        SetPanel(right.get(), 292, nullptr, width);
    } else {
        if (TitleText)
            TitleText->SetActive(false);
        // Without captions the panels are lower and sit 280 apart, centred on x = 0.
        const engine::Vector3 leftAt{-140, 20, 0}, rightAt{140, 20, 0};
        SetPanel(left.get(), 250, &leftAt, width);
        SetPanel(right.get(), 250, &rightAt, width);
    }
    // This must follow the caption branch, since it overrides the left panel's position and reads
    // back the height just set. Without captions, for example, left is first 250 high at (-140,
    // 20), then moves to (0, 0) still 250 high.
    if (mode == "WaterWow") {
        if (right)
            right->SetActive(false);
        const engine::Vector3 centre{0, 0, 0};
        SetPanel(left.get(), left && left->rectTransform() ? left->rectTransform()->sizeDelta().y : 0, &centre, width);
    }
}

void StylusPopUp::OnEnable() {
    PopUpClosed.Invoke(false);
    using engine::PlayerPrefs;
    // Once the hint has been marked as shown in all three modes, the general preference goes to 2.
    // StylusPopUpController opens the hint only from 0 and resets only a 1, so 2 ends the hints
    // for good.
    if (PlayerPrefs::GetInt(game::prefs::kShowStylusPopupBlankSheet) == 1 &&
        PlayerPrefs::GetInt(game::prefs::kShowStylusPopupFillColors) == 1 &&
        PlayerPrefs::GetInt(game::prefs::kShowStylusPopupWaterWow) == 1)
        PlayerPrefs::SetInt(game::prefs::kShowStylusPopup, 2);
    const CommonMode* panel = CommonMode::Instance.get();
    const CanvasController* canvas = panel ? panel->Canvas.get() : nullptr;
    if (canvas && canvas->LineConfig && ActualImage) {
        const bool water = canvas->LineConfig->settings->SelectedMode == "WaterColorMode";
        ActualImage->SetArt(water ? left1 : left2);
    }
    GameUIController* controller = GameUIController::Instance.get();
    ApplyLayout(GameUIController::CurrentLanguageCode(), controller ? controller->CurrentModeType : std::string());
    // Only a hand that was showing is remembered; one already hidden stays hidden after the hint
    // closes.
    if (engine::GameObject* hand = controller ? controller->HelpHand() : nullptr; hand && hand->activeSelf()) {
        hand->SetActive(false);
        hiddenHand_ = hand;
    }
}

void StylusPopUp::OnDisable() {
    PopUpClosed.Invoke(true);
    if (engine::GameObject* hand = hiddenHand_.get())
        hand->SetActive(true);
    hiddenHand_ = nullptr;
}

void StylusPopUp::close(engine::GameObject* /*_transform*/) {
    // The flag drops on the first accepted press, so a quick second press cannot send another back
    // step to the stack.
    if (!allowckick)
        return;
    allowckick = false;
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound(false);
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
    if (GameUIController* controller = GameUIController::Instance.get())
        if (CanvasController* canvas = controller->PinseloCanvas.get())
            canvas->SpawnNewColorsPopup();
}
