/*
 * Keeps a list of registered toggles and switches the others off when one comes on. It calls back
 * into Toggle::Set, which asks the group again, so the toggle coming on must already be registered
 * and on; otherwise the others could refuse to go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Works on a copy, since listeners run inside the loop and may register or unregister toggles.
    auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == toggle || !t->alive())
            continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn())
            out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn())
            return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    // Without this, the last toggle to go off would find none on and switch itself back on.
    allowSwitchOff_ = true;
    auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        // An inactive toggle doesn't notify the group from Set, so it is done here; toggles
        // already off ignore the repeat.
        NotifyToggleOn(toggles_.front());
    }
}

}  // namespace engine
