// The tool panel's first-use colour hint: the hand points at the colour (or pen) the mode's help asks for, the
// answering press is recorded once per install and the hand demonstrates on the picture. Without a hand the hint
// is skipped and the input gate opened, so a mode never waits on a hand that is not there.
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/panel/ChangeColorOnClick.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/menu/PreferenceKeys.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

struct HelpTarget {
    const char* colour;
    engine::Vector3 at;
};

void Place(engine::Animator& hand, const engine::Vector3& at) {
    engine::Transform* holder = hand.gameObject().transform().parent();
    if (engine::RectTransform* rect = holder ? holder->gameObject().rectTransform() : nullptr)
        rect->SetAnchoredPosition3D(at);
}

void SetLayerOfTree(engine::Transform& root, int layer) {
    root.gameObject().SetLayer(layer);
    for (engine::Transform* child : root.children())
        SetLayerOfTree(*child, layer);
}

void Trigger(engine::Animator& hand, const char* trigger) {
    if (hand.gameObject().activeInHierarchy())
        hand.SetTrigger(trigger);
}

}  // namespace

void CommonMode::SpwanHelpContent() {
    GameUIController* controller = GameUIController::Instance.get();
    const std::string mode = ModeName();
    const bool christmas = PlayerPrefs::GetInt(game::prefs::kChristmasMode, 0) == 1;
    const bool strokeModes = IsTapToFillMode || IsFillColorMode || IsBlankSheetMode;
    const bool colourDone =
        (IsTapToFillMode && !christmas && PlayerPrefs::GetInt(game::prefs::kTapToFillModeHelp) == 1) ||
        (IsFillColorMode && PlayerPrefs::GetInt(game::prefs::kFillColorModeHelp) == 1) ||
        (IsBlankSheetMode && PlayerPrefs::GetInt(game::prefs::kBlankSheetModeHelp) == 1);
    if (colourDone) {
        if (PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish) == 0 && controller)
            anim = controller->SpwanHelpContent(false);
        EnableModeContent();
    } else if (IshelpPendig || (PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish) == 0 && strokeModes)) {
        // The seasonal tap mode keeps the hand it holds; it fetches none.
        if (!(christmas && IsTapToFillMode) && controller)
            anim = controller->SpwanHelpContent(false);
        if (engine::Animator* hand = anim.get()) {
            SetAnimationTrigger(*hand);
            if (BrushSizeContent)
                BrushSizeContent->SetActive(false);
            InputController::Instance()->DisableInput();
        } else {
            engine::Log::Warning("CommonMode", "no help hand for", mode, "; the hint is skipped");
            InputController::Instance()->EnableInput();
        }
    } else if (controller && controller->IsDirectFromMode && GamePlayUI::Instance) {
        if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
            mascot->LionEntryAnimation();
    }
    if (controller)
        controller->IsDirectFromMode = false;
}

const char* CommonMode::HelpColourName() const {
    return IsTapToFillMode ? "Apricot_orange" : IsFillColorMode ? "Green_Thumb" : IsBlankSheetMode ? "Lime" : nullptr;
}

void CommonMode::SetColorPanelForHelp() {
    GameObject* row = CurrentSelectedMode.get();
    const char* colourName = HelpColourName();
    engine::Transform* colour = row && colourName ? row->transform().Find(colourName) : nullptr;
    engine::RectTransform* rowRect = row ? row->rectTransform() : nullptr;
    if (!colour || !rowRect || !colour->gameObject().rectTransform()) {
        engine::Log::Warning("CommonMode", "no help colour in the current row; the row stays as it is");
        return;
    }
    for (engine::Transform* button : row->transform().children())
        if (engine::Transform* body = button->Find("Body"))
            if (engine::RectTransform* rect = body->gameObject().rectTransform())
                rect->SetAnchoredPosition({0, 0});
    // The row stands on its bottom edge below the window's top: lift it so the help colour sits in the middle of
    // the window, where the hand can point at it.
    constexpr float kWindowMiddle = -150;
    const float colourFromBottom = rowRect->sizeDelta().y + colour->gameObject().rectTransform()->anchoredPosition().y;
    rowRect->SetAnchoredPosition({143, kWindowMiddle - colourFromBottom});
    SetRowScrolling(false);
}

void CommonMode::SetRowScrolling(bool on) {
    if (GameObject* row = CurrentSelectedMode.get())
        if (engine::Transform* window = row->transform().parent())
            if (auto* scroll = window->gameObject().GetComponent<engine::ScrollRect>())
                scroll->SetVertical(on);
}

void CommonMode::SetAnimationTrigger(engine::Animator& hand) {
    hand.SetEnabled(true);
    Trigger(hand, "draw paint help-taping");
    const HelpTarget target = IsTapToFillMode    ? HelpTarget{"Apricot_orange", {-15, 0, 0}}
                              : IsFillColorMode  ? HelpTarget{"Green_Thumb", {-15, 0, 0}}
                              : IsBlankSheetMode ? HelpTarget{"Lime", {-15, 0, 0}}
                              : Is123Mode        ? HelpTarget{"13", {22, -42, 0}}
                                                 : HelpTarget{"green", {25.6f, -36, 0}};
    GameObject* colour = nullptr;
    if (Is123Mode && ContentObj) {
        if (engine::Transform* pen = ContentObj->transform().Find(target.colour))
            colour = &pen->gameObject();
    } else if (GameObject* row = CurrentSelectedMode.get()) {
        if (engine::Transform* found = row->transform().Find(target.colour))
            colour = &found->gameObject();
    }
    if (engine::Transform* holder = hand.gameObject().transform().parent(); holder && colour) {
        holder->SetParent(&colour->transform(), false);
        // The hand is drawn with the panel it points into (its own layer is for the open canvas).
        SetLayerOfTree(*holder, colour->layer());
    }
    Place(hand, target.at);
}

void CommonMode::CheckForHelp(GameObject* PressedButton) {
    if (!PressedButton)
        return;
    const std::string name = PressedButton->name();
    const char* trigger = nullptr;
    std::string_view key;
    float speed = 1;
    if (IsTapToFillMode && PlayerPrefs::GetInt(game::prefs::kTapToFillModeHelp) == 0) {
        trigger = "tap to fill help", key = game::prefs::kTapToFillModeHelp;
    } else if (IsFillColorMode && PlayerPrefs::GetInt(game::prefs::kFillColorModeHelp) == 0 && name == "Green_Thumb") {
        trigger = "draw paint help-dawing", key = game::prefs::kFillColorModeHelp;
    } else if (IsBlankSheetMode && PlayerPrefs::GetInt(game::prefs::kBlankSheetModeHelp) == 0) {
        trigger = "blank_help_glow", key = game::prefs::kBlankSheetModeHelp;
    } else if (IsGlowMode && PlayerPrefs::GetInt(game::prefs::kGlowModeHelp) == 0) {
        trigger = "blank_help_glow", key = game::prefs::kGlowModeHelp, speed = 0.8f;
    } else if (Is123Mode && PlayerPrefs::GetInt(game::prefs::kColorByNumberModeHelp) == 0 && name == "13") {
        trigger = "fill by number", key = game::prefs::kColorByNumberModeHelp;
    }
    if (key.empty())
        return;
    PlayerPrefs::SetInt(key, 1);
    SetRowScrolling(true);
    if (!Is123Mode)
        isallowclick = true;  // this and every later colour press get through the closed gate
    if (Canvas && Canvas->LineConfig)
        Canvas->LineConfig->settings->IsHelpDone = true;
    SetDefaultColorForHelp(PressedButton);
    engine::Animator* hand = anim.get();
    if (!hand) {
        InputController::Instance()->EnableInput();  // nothing to demonstrate
        return;
    }
    hand->speed = speed;
    Trigger(*hand, trigger);
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    GameObject* close = gameplay ? gameplay->gameplayCloseTransform.get() : nullptr;
    engine::Transform* holder = hand->gameObject().transform().parent();
    if (holder && close && close->transform().parent() && close->transform().parent()->parent())
        holder->SetParent(close->transform().parent()->parent(), false);
    if (IsFillColorMode)
        Place(*hand, {45, 87, 0});
    else if (IsTapToFillMode)
        Place(*hand, {-87, -141, 0});
    else if (Is123Mode)
        Place(*hand, {20, 150, 0});
}

void CommonMode::SetDefaultColorForHelp(GameObject* PressedButton) {
    if (!Is123Mode || !PressedButton)
        return;  // the other modes paint with the pressed colour through the colour press itself
    if (auto* holder = PressedButton->GetComponent<ChangeColorOnClick>()) {
        engine::Color colour = holder->color;
        colour.a = 1;
        if (Canvas && Canvas->LineConfig)
            Canvas->LineConfig->settings->Color.SetColor(colour);
    }
    SetBrush(BucketBrush ? BucketBrush : brush);
    if (Canvas)
        if (engine::Transform* label = PressedButton->transform().Find("Image/Text"))
            if (auto* text = label->gameObject().GetComponent<engine::Text>();
                text && !text->text().empty() && text->text().find_first_not_of("0123456789") == std::string::npos)
                Canvas->SelectedNumber = std::stoi(text->text());
    if (auto* animator = PressedButton->GetComponent<engine::Animator>(); animator && animator != anim.get())
        animator->SetEnabled(false);
    engine::tween::Scale(PressedButton->transform(), 1.2f, 0.2f);
    if (engine::RectTransform* rect = PressedButton->rectTransform())
        engine::tween::AnchorPosX(*rect, 25, 0.2f);
    PreviousButton = PressedButton;
}
