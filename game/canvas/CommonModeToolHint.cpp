// The second link of a mode's first-use help: after the colour hint the hand walks down the tool column until the
// child presses a tool. The keys are shared by every mode, so a child who answered once never sees it again. In the
// brush and blank-sheet modes (and after the sticker tool in any) the size hint follows (CommonModeSizeHint.cpp).
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

engine::RectTransform* Holder(engine::Animator& hand) {
    engine::Transform* holder = hand.transform().parent();
    return holder ? holder->gameObject().rectTransform() : nullptr;
}

// The tool hint's five stops down the column, from the crayon to the sticker.
float ToolStop(int i) {
    const float b = 80 - 80.0f * static_cast<float>(i);
    const float c = i == 0 ? 60 : (b > 0 ? 80 : 50);
    return b + c;
}

}  // namespace

void CommonMode::EnableModeContent() {
    if (GameObject* tools = Top_ColorBox.get())
        for (int i = 0; i < tools->transform().childCount(); ++i)
            engine::tween::Scale(*tools->transform().GetChild(i), 1, 0.2f).SetDelay(0.1f);
    GameUIController* controller = GameUIController::Instance.get();
    if (PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish) == 1) {
        if (PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish) == 0 && (IsFillColorMode || IsBlankSheetMode)) {
            InputController::Instance()->DisableInput();
            if (Canvas && Canvas->LineConfig) {
                Canvas->LineConfig->settings->IsHelpDone = false;
                Canvas->LineConfig->settings->IsAnyHelpPending = true;
            }
            ShowHandForSizes();
            if (engine::Animator* hand = anim.get())
                if (engine::RectTransform* rect = Holder(*hand))
                    rect->SetAnchoredPosition3D({-185, 140, 0});
            ShowObjectSizeHelp_1 = StartCoroutine(ShowObjectSizeHelp(false));
            return;
        }
        if (Selected_Bg)
            Selected_Bg->SetActive(true);
        if (GameObject* tool = ModePreviousButton.get())
            if (engine::Transform* sparkle = tool->transform().Find("ParticleModeSelect"))
                sparkle->gameObject().SetActive(true);
        if (!anim)
            InputController::Instance()->EnableInput();
        if (controller && controller->IsDirectFromMode && GamePlayUI::Instance) {
            if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
                mascot->LionEntryAnimation();
            controller->IsDirectFromMode = false;
        }
        return;
    }
    engine::Animator* hand = anim.get();
    GameObject* column = Top_ColorBox.get();
    if (!hand || !column) {
        engine::Log::Warning("CommonMode", "no help hand or tool column; the tool hint is skipped");
        InputController::Instance()->EnableInput();
        return;
    }
    // The colours step aside so the child looks at the tools.
    if (GameObject* row = CurrentSelectedMode.get())
        for (engine::Transform* button : row->transform().children())
            if (engine::RectTransform* rect = button->gameObject().rectTransform())
                rect->SetAnchoredPosition({270, rect->anchoredPosition().y});
    for (GameObject* hidden : {BrushSizeContent.get(), Arrow.get(), Selected_Bg.get()})
        if (hidden)
            hidden->SetActive(false);
    InputController::Instance()->DisableInput();
    if (engine::Transform* holder = hand->transform().parent()) {
        holder->SetParent(&column->transform(), false);
        holder->SetAsLastSibling();
        holder->SetLocalScale({0.6f, 0.6f, 0.6f});
        holder->gameObject().SetActive(true);
    }
    hand->SetEnabled(true);
    if (engine::RectTransform* rect = Holder(*hand))
        rect->SetAnchoredPosition3D({28, 132, 0});
    if (!IshelpPendig && Canvas && Canvas->LineConfig) {
        Canvas->LineConfig->settings->IsHelpDone = false;
        Canvas->LineConfig->settings->IsAnyHelpPending = true;
    }
    StartCoroutine(ShowModeHelp());
}

engine::Routine CommonMode::ShowModeHelp() {
    // The hint goes round until the key says a tool was pressed (or the hand is gone).
    for (;;) {
        for (int i = 0; i < 5; ++i) {
            engine::Animator* hand = anim.get();
            if (PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish) == 1 || !hand)
                co_return;
            if (hand->gameObject().activeInHierarchy())
                hand->SetTrigger("draw paint help-taping");
            if (engine::RectTransform* rect = Holder(*hand))
                engine::tween::AnchorPosY(*rect, ToolStop(i), 0.2f).SetDelay(0.3f);
            co_await engine::WaitForSeconds(2.3f);
        }
    }
}

void CommonMode::AnswerToolHint(GameObject& pressed) {
    if (PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish) != 0)
        return;
    engine::Animator* hand = anim.get();
    GameObject* column = Top_ColorBox.get();
    engine::Transform* holder = hand ? hand->transform().parent() : nullptr;
    if (!holder || !column || holder->parent() != &column->transform())
        return;
    PlayerPrefs::SetInt(game::prefs::kIsModeHelpFinish, 1);
    IsModeHelpDone = true;
    if (EraserSize != 0)
        GameUIController::BrushSize = EraserSize;
    if (!(IsTapToFillMode || IsFillColorMode || IsBlankSheetMode))
        return;
    const bool stickers = pressed.name() == game::toolnames::kSticker;
    if (IsTapToFillMode && !stickers) {
        InputController::Instance()->EnableInput();
        if (Canvas && Canvas->LineConfig) {
            Canvas->LineConfig->settings->IsHelpDone = true;
            Canvas->LineConfig->settings->IsModeHelpDone = true;
        }
        engine::Destroy(&holder->gameObject());
        anim = nullptr;
        return;
    }
    if (PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish) == 1) {
        AnswerSizeHint(stickers);  // already seen in another mode: the chain ends here
        return;
    }
    // The hand waits out of sight until the size hint shows it.
    holder->gameObject().SetActive(false);
    if (engine::RectTransform* rect = holder->gameObject().rectTransform())
        rect->SetAnchoredPosition3D(stickers ? engine::Vector3{-290, 0, 0} : engine::Vector3{-185, 140, 0});
    if (stickers)
        ShowStickerSizeHelp_1 = StartCoroutine(ShowStickerSizeHelp(false));
    else
        ShowObjectSizeHelp_1 = StartCoroutine(ShowObjectSizeHelp(false));
}
