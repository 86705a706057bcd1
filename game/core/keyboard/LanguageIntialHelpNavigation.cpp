#include "game/core/keyboard/LanguageIntialHelpNavigation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/StandaloneInputModule.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"

using game::FocusKeys;

namespace {

bool Excluded(const std::string& name) {
    return std::find(LanguageIntialHelpNavigation::kExcluded.begin(), LanguageIntialHelpNavigation::kExcluded.end(),
                     name) != LanguageIntialHelpNavigation::kExcluded.end();
}

}  // namespace

void LanguageIntialHelpNavigation::Awake() {
    RegisterMessage("fillData", [this] { fillData(); });
}

void LanguageIntialHelpNavigation::Start() {
    Invoke("fillData", 0.2f);
}

void LanguageIntialHelpNavigation::OnApplicationPause(bool paused) {
    if (!paused)
        Invoke("fillData", 0.5f);
}

void LanguageIntialHelpNavigation::fillData() {
    auto& toolkit = engine::Selectable::allSelectablesArray();
    // Everything alive that the toolkit knows of: the list saved when it was first narrowed, and what has been
    // enabled since.
    std::vector<engine::Selectable*> known;
    for (auto& ref : fullList_)
        if (engine::Selectable* s = ref.get())
            known.push_back(s);
    for (engine::Selectable* s : toolkit)
        if (std::find(known.begin(), known.end(), s) == known.end())
            known.push_back(s);
    if (!narrowed_) {
        fullList_.assign(toolkit.begin(), toolkit.end());
        narrowed_ = true;
    }
    selectables.clear();
    std::vector<engine::Selectable*> visited;
    // Only this screen's own controls: the automatic navigation must not find the menu's buttons behind it.
    for (engine::Selectable* s : known)
        if (s->isActiveAndEnabled() && s->gameObject().activeInHierarchy() && s->transform().IsChildOf(transform()) &&
            !Excluded(s->gameObject().name())) {
            selectables.emplace_back(s);
            visited.push_back(s);
        }
    toolkit = visited;

    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    // The toolkit moves the focus on this screen: its arrow moves on, paced to one step per 0.5 s when held.
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        navigationEventsWere_ = events->sendNavigationEvents();
        events->SetSendNavigationEvents(true);
        if (engine::StandaloneInputModule* module = events->currentInputModule()) {
            repeatDelayWas_ = module->repeatDelay();
            actionsPerSecondWas_ = module->inputActionsPerSecond();
            module->SetRepeatDelay(kArrowStep);
            module->SetInputActionsPerSecond(1 / kArrowStep);
        }
    }
}

void LanguageIntialHelpNavigation::RestoreToolkit() {
    if (!narrowed_)
        return;
    auto& toolkit = engine::Selectable::allSelectablesArray();
    std::vector<engine::Selectable*> restored;
    for (auto& ref : fullList_)
        if (engine::Selectable* s = ref.get(); s && s->isActiveAndEnabled())
            restored.push_back(s);
    for (engine::Selectable* s : toolkit)
        if (std::find(restored.begin(), restored.end(), s) == restored.end())
            restored.push_back(s);
    toolkit = restored;
    fullList_.clear();
    narrowed_ = false;
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->SetSendNavigationEvents(navigationEventsWere_);
        if (engine::StandaloneInputModule* module = events->currentInputModule()) {
            module->SetRepeatDelay(repeatDelayWas_);
            module->SetInputActionsPerSecond(actionsPerSecondWas_);
        }
    }
}

void LanguageIntialHelpNavigation::OnDisable() {
    CancelInvoke("fillData");
    RestoreToolkit();
    FocusKeys::HideHighlight();
}

void LanguageIntialHelpNavigation::Update() {
    if (!KeyboardNavigationController::isKeyBoardNavigation || !engine::Input::anyKey())
        return;
    if (FocusKeys::TopScreen() != gameObject().name())
        return;
    if (FocusKeys::MousePressDown())
        FocusKeys::HideHighlight();

    // Enter, Space and Escape are handled at once; the toolkit has already submitted Return, keypad Enter and
    // Space to the selection this frame (its event system updates before the screens).
    using engine::Input;
    using engine::KeyCode;
    if (FocusKeys::ChromReturnDown()) {
        FocusKeys::HideHighlight();
        FocusKeys::SubmitSelectedControl();
        FocusKeys::Select(nullptr);
    }
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Return) ||
        Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetKeyDown(KeyCode::Space)) {
        FocusKeys::HideHighlight();
        FocusKeys::Select(nullptr);
    }

    // A held arrow: the toolkit steps the selection once per 0.5 s; the highlight follows each step at once and is
    // otherwise put back at most once per step.
    if (!FocusKeys::ArrowHeld())
        return;
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    engine::GameObject* selected = FocusKeys::Selected();
    if (selected == highlighted_.get() && now < pretime)
        return;
    pretime = now + kArrowStep;
    if (selected) {
        highlighted_ = selected;
        FocusKeys::Highlight(selected, 0);
        return;
    }
    for (engine::Selectable* control : gameObject().GetComponentsInChildren<engine::Selectable>())
        if (control->gameObject().name() == firstControl) {
            highlighted_ = &control->gameObject();
            FocusKeys::Select(&control->gameObject());
            FocusKeys::Highlight(&control->gameObject(), 0);
            return;
        }
}
