/*
 * Decides at startup whether the app runs in keyboard mode, and looks after one highlight object,
 * the cursor images and the connection badge. The highlight is not copied per control: it is
 * reparented under the control in focus, and back under the canvas when hidden. Since it would be
 * destroyed together with such a control, it is pulled out of dying parents by two passes a frame.
 * In keyboard mode a repeating check compares the connection with the last known state and acts
 * only on a change.
 */
#include "game/core/keyboard/KeyboardNavigationController.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/Setting_Panel_New.h"

namespace {

constexpr float kFirstCheck = 4.0f;      // seconds after start
constexpr float kCheckEvery = 15.0f;     // seconds between checks
constexpr float kOnlineBadgeFor = 3.0f;  // how long the badge stays after the connection returns

bool IsZero(const engine::Quaternion& q) {
    return std::fabs(q.x) + std::fabs(q.y) + std::fabs(q.z) + std::fabs(q.w) < 1e-6f;
}

// The highlight's scale for controls whose frame differs from the generic one; nullopt keeps (1, 1, 1).
std::optional<engine::Vector3> ScaleFor(const std::string& name) {
    if (name == "tab_ParentApps" || name == "tab_Worksheets")
        return engine::Vector3{1.3f, 1, 0};
    if (name == "VideoWatch" || name == "RateUS")
        return engine::Vector3{0.95f, 0.8f, 0};
    // WorkSheet_ may stand anywhere in the name, but ColoringPage_ has to be the whole name, and
    // both count only while the settings panel exists.
    if ((name.find("WorkSheet_") != std::string::npos || name == "ColoringPage_") && Setting_Panel_New::Instance)
        return engine::Vector3{0.95f, 0.95f, 0};
    return std::nullopt;
}

}  // namespace

bool KeyboardNavigationController::isChromeBook() {
    return engine::SimulatedDevice::Current().hasSystemFeature(engine::SimulatedDevice::kChromebookFeature);
}

void KeyboardNavigationController::Awake() {
    if (!Instance)
        Instance = this;
    isKeyBoardNavigation = isChromeBook();
    engine::EventSystem* events = EventSystem ? EventSystem->GetComponent<engine::EventSystem>() : nullptr;
    if (!isKeyBoardNavigation && events)
        events->SetSendNavigationEvents(false);  // arrow keys never move a selection
    if (engine::GameObject* badge = wifiObject.get())
        badge->SetActive(false);
    // Checks fall 4, 19 and 34 seconds after the start, and so on.
    if (isKeyBoardNavigation)
        InvokeRepeating("CheckInternetConnection", kFirstCheck, kCheckEvery, [this] { CheckInternetConnection(); });
    setDefaultCursor();
    if (isKeyBoardNavigation && EventSystem)
        if (auto* module = EventSystem->GetComponent<engine::StandaloneInputModule>())
            module->SetForceModuleActive(true);
    RegisterMessage("setDefaultCursor", [this] { setDefaultCursor(); });
    RegisterMessage("setClickCurson", [this] { setClickCurson(); });
    RegisterMessage("DisableWifiButton", [this] { DisableWifiButton(); });
    // The hook reaches the component through a Ref and tests it on each run; its id is kept so
    // that OnDestroy can remove it.
    engine::Ref<KeyboardNavigationController> self = this;
    endOfFrameHook_ = engine::Runtime::Current().AddHook(engine::FramePhase::EndOfFrame, [self] {
        if (KeyboardNavigationController* controller = self.get())
            controller->RescueHighlight();
    });
}

void KeyboardNavigationController::OnDisable() {
    CancelInvoke("CheckInternetConnection");
}

void KeyboardNavigationController::OnDestroy() {
    if (endOfFrameHook_)
        engine::Runtime::Current().RemoveHook(endOfFrameHook_);
    endOfFrameHook_ = 0;
    // Only the registered instance clears the shared state; destroying a second one leaves the
    // mode as it is.
    if (Instance.get() == this) {
        Instance.reset();
        isKeyBoardNavigation = false;  // the run that decided it is over
    }
}

void KeyboardNavigationController::LateUpdate() {
    RescueHighlight();
}

// Runs in LateUpdate and again at the end of the frame, which also covers a control marked for
// destruction in between. The whole parent chain is walked because destroying a screen takes
// everything below it.
void KeyboardNavigationController::RescueHighlight() {
    engine::GameObject* highlight = HighlightImage.get();
    if (!highlight)
        return;
    for (engine::Transform* t = highlight->transform().parent(); t; t = t->parent())
        if (t->gameObject().pendingDestroy()) {
            ResetHighlightImageProperties();
            // The reset has moved the highlight, so the rest of the old chain no longer matters.
            return;
        }
}

void KeyboardNavigationController::SetHighlightImageForSelectedUI(engine::GameObject* SelectedObject,
                                                                  float Updated_YPos) {
    if (!isKeyBoardNavigation)
        return;
    engine::GameObject* highlight = HighlightImage.get();
    if (!highlight)
        return;
    // Nothing has been moved yet, so the highlight keeps its former place and state.
    if (!SelectedObject || !SelectedObject->rectTransform()) {
        engine::Log::Warning("KeyboardNavigation", "no UI object to highlight");
        return;
    }
    highlight->SetActive(true);
    highlight->transform().SetParent(&SelectedObject->transform(), false);
    // Has to come before the named scale, as it sets the scale back to one. A 200 x 80 control
    // gets a 210 x 84 highlight; for RateUS the scale then draws it at 199.5 x 67.2.
    SetImageRectForHover(highlight->rectTransform(), SelectedObject, Updated_YPos);
    if (auto scale = ScaleFor(SelectedObject->name()))
        highlight->transform().SetLocalScale(*scale);
}

void KeyboardNavigationController::SetImageRectForHover(engine::RectTransform* HighlightImageRect,
                                                        engine::GameObject* SelectedObject, float Updated_YPos) {
    if (!HighlightImageRect || !SelectedObject || !SelectedObject->rectTransform())
        return;
    const engine::Rect target = SelectedObject->rectTransform()->rect();
    HighlightImageRect->SetAnchoredPosition3D({0, 0, 0});
    HighlightImageRect->SetSizeWithCurrentAnchors(0, target.width * 1.05f);
    HighlightImageRect->SetSizeWithCurrentAnchors(1, target.height * 1.05f);
    HighlightImageRect->SetLocalScale(engine::Vector3::one());
    // An all-zero quaternion is not a valid rotation, so the identity is used in its place.
    HighlightImageRect->SetLocalRotation(IsZero(quaternionZero) ? engine::Quaternion::identity() : quaternionZero);
    if (Updated_YPos != 0)
        HighlightImageRect->SetAnchoredPosition({0, Updated_YPos});
}

void KeyboardNavigationController::ResetHighlightImageProperties() {
    engine::GameObject* highlight = HighlightImage.get();
    if (!highlight)
        return;
    engine::Transform* home = canvas ? &canvas->transform() : nullptr;
    // A highlight already at home sits on no control, so repeated calls return here.
    if (highlight->transform().parent() == home)
        return;
    highlight->transform().SetParent(home, false);
    highlight->SetActive(false);
}

void KeyboardNavigationController::setDefaultCursor() {
    engine::Cursor::SetCursor(defaultCursor, {0, 0}, engine::CursorMode::Auto);
}

void KeyboardNavigationController::setClickCurson() {
    engine::Cursor::SetCursor(clickCursor, {0, 0}, engine::CursorMode::Auto);
}

void KeyboardNavigationController::CheckInternetConnection() {
    StackManager* stack = StackManager::Instance.get();
    // The remembered state is left untouched without a stack, so a later check can still see the
    // change.
    if (!stack)
        return;
    const bool online = stack->isInternetAvailable();
    if (online == storelastStatus)
        return;
    storelastStatus = online;
    engine::GameObject* badge = wifiObject.get();
    engine::GameObject* offlineSign =
        badge && badge->transform().childCount() > 0 ? &badge->transform().GetChild(0)->gameObject() : nullptr;
    if (online) {
        // The back call acts on the screen stack, so it is made only while the error popup is on
        // top; otherwise it would reach some other screen.
        if (stack->GetPeekScreenName().find("NoInternetConnectionErrorPopup") != std::string::npos) {
            InputController::Instance()->DisableInputForDelay(0.5f);
            stack->OnBackButtonPressed(true);
        }
        // Only the sign goes at once; the badge itself stays for kOnlineBadgeFor to show that the
        // connection is back.
        if (offlineSign)
            offlineSign->SetActive(false);
        Invoke("DisableWifiButton", kOnlineBadgeFor, [this] { DisableWifiButton(); });
    } else {
        // A hide still pending from a recent reconnection would take the badge away while offline.
        CancelInvoke("DisableWifiButton");
        if (offlineSign)
            offlineSign->SetActive(true);
        if (badge)
            badge->SetActive(true);
    }
}

void KeyboardNavigationController::DisableWifiButton() {
    if (engine::GameObject* badge = wifiObject.get())
        badge->SetActive(false);
}
