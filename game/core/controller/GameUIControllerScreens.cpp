// The central controller's shared screen helpers: the mode start, the hand help, the main-menu dimming, the
// particle despawn broadcast and the translation-report toast.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/canvas/GamePlayUI.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/screens/LanguageText.h"
#include "game/core/controller/GameUIController.h"
#include "game/menu/LionSpineMainScreenController.h"
#include "game/menu/MainScreen.h"

using game::LanguageText;

namespace {

constexpr int kHandHelpLayer = 12;

// Sets the layer on root and on `depth` levels below it: 0 touches root alone, 1 adds its direct
// children. Anything deeper keeps the layer it had.
void SetLayerOfTree(engine::Transform& root, int layer, int depth) {
    root.gameObject().SetLayer(layer);
    if (depth == 0)
        return;
    for (engine::Transform* child : root.children())
        SetLayerOfTree(*child, layer, depth - 1);
}

}  // namespace

// The mode name is not used here. The rainbow routine starts whether or not the lion screen
// exists; with no lion the rest is skipped.
void GameUIController::setGameModeAndName(const std::string& /*modeName*/) {
    StartCoroutine(RainBowAnimation(true));
    if (LionSpineMainScreenController* lion = LionSpineMainScreenController::Instance.get()) {
        lion->isPressedAnyMode = true;
        lion->stopPlayClipWhenPressedAnyMode();
    }
}

// Returns the animator of the one help hand, made from its prefab when no holder is found and
// reused otherwise. The result is also kept in anim, from which HelpHand finds the holder next
// time. It is null when there is no gameplay canvas, when the prefab gives no object, or when no
// hand_click with an animator is found.
engine::Animator* GameUIController::SpwanHelpContent(bool isDestoryLayer) {
    engine::GameObject* canvas = GamePlayCanvas.get();
    if (!canvas) {
        engine::Log::Error("SpwanHelpContent", "no gameplay canvas");
        return nullptr;
    }
    // One hand at a time: a holder still out under a panel comes back under the canvas instead of a second one.
    engine::GameObject* existing = HelpHand();
    if (existing && existing->transform().parent() != &canvas->transform())
        existing->transform().SetParent(&canvas->transform(), false);
    engine::Transform* parent = existing ? &existing->transform() : nullptr;
    if (!parent) {
        engine::GameObject* made =
            engine::TemplateRegistry::Instantiate("Prefabs/GamePlayAnimation/Hand_ClickParent", &canvas->transform());
        if (!made)
            return nullptr;
        // HelpHand looks the holder up by exactly this name. Under another name the canvas search
        // would miss it and a second hand could be made.
        made->SetName("Hand_ClickParent");
        if (engine::RectTransform* rect = made->rectTransform())
            rect->SetAnchoredPosition3D(Vector3Zero);
        made->transform().SetLocalScale(Vector3One);
        // The hand draws above the painting, except where the mode's own tools need the top layers.
        if (CurrentModeType != "GlowMode" && CurrentModeType != "ColorsByNumbers") {
            made->SetLayer(kHandHelpLayer);
            // Layer 12 goes to the holder, its first child and that child's direct children;
            // nothing further down is changed.
            if (engine::Transform* first = made->transform().GetChild(0))
                SetLayerOfTree(*first, kHandHelpLayer, 1);
        }
        parent = &made->transform();
    }
    parent->gameObject().SetActive(true);
    // hand_click is looked for under the holder itself and, failing that, under each of its
    // children. The loop does not stop at a match, so with several the last child's one is used.
    engine::Transform* hand = parent->Find("hand_click");
    if (!hand) {
        for (engine::Transform* child : parent->children())
            if (engine::Transform* found = child->Find("hand_click"))
                hand = found;
    }
    // This overwrites anim even with null; HelpHand then falls back to its search under the
    // canvas.
    anim = hand ? hand->gameObject().GetComponent<engine::Animator>() : nullptr;
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    // Only the Canvas components are destroyed, the two hand parts stay. Without an active
    // gameplay screen the request has no effect.
    if (isDestoryLayer && anim && gameplay && gameplay->gameObject().activeInHierarchy()) {
        for (const char* name : {"hand-1", "hand-2"})
            if (engine::Transform* part = anim->transform().Find(name))
                if (auto* partCanvas = part->gameObject().GetComponent<engine::Canvas>())
                    engine::Destroy(partCanvas);
    }
    return anim.get();
}

// Climbs from the cached animator first, because a holder that was moved under a panel is no
// longer a child of the canvas. Only when that finds nothing is the canvas searched by name; null
// means neither way found a holder.
engine::GameObject* GameUIController::HelpHand() const {
    if (const engine::Animator* hand = anim.get())
        for (engine::Transform* up = hand->transform().parent(); up; up = up->parent())
            if (up->gameObject().name() == "Hand_ClickParent")
                return &up->gameObject();
    const engine::GameObject* canvas = GamePlayCanvas.get();
    engine::Transform* child = canvas ? canvas->transform().Find("Hand_ClickParent") : nullptr;
    return child ? &child->gameObject() : nullptr;
}

void GameUIController::adjustmainmenualpha(float alpha) {
    if (MainScreen* menu = MainScreen::Instance.get())
        if (engine::CanvasGroup* group = menu->safeareaCanvasGroup.get())
            group->SetAlpha(alpha);
}

void GameUIController::ParticleDespawnerCalled() {
    if (!onParticleDespawner.empty())
        onParticleDespawner.Invoke();
}

// Gives seconds and milliseconds only, as SS:mmm: 5 s and 42 ms read as "05:042".
std::string GameUIController::GetCurrentDisplayTime() {
    auto now = std::chrono::system_clock::now();
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%03d", local.tm_sec, static_cast<int>(millis));
    return text;
}

void GameUIController::ShowReportTranslationToast(bool isNetworkError) {
    engine::GameObject* toast = ToastMessage.get();
    if (!toast)
        return;
    // A toast without a Text child is still shown, only its wording is not set.
    if (engine::Transform* label = toast->transform().Find("Text"))
        LanguageText::ShowFromTable(label->gameObject().GetComponent<engine::Text>(),
                                    isNetworkError ? "txt_ConnectionError" : "txt_PostSuccess", CurrentLanguageCode());
    toast->transform().SetAsLastSibling();  // over the screen that asked for it
    toast->SetActive(true);
}

void GameUIController::DisableReportTranslationToast() {
    // Hidden, not destroyed, so ShowReportTranslationToast can show the same object again.
    if (engine::GameObject* toast = ToastMessage.get())
        toast->SetActive(false);
}
