/*
 * Keeps a shared list of enabled event systems whose front entry is the current one; only that one
 * works in Update, where it updates the canvases and then runs its input module. A selection
 * change tells the old object, stores the new one, then tells the new one, under a flag that
 * refuses nested changes. Pointer queries gather the hits of the enabled raycasters into one list
 * ordered by depth.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
    if (eventSystem_)
        eventSystem_->SetSelectedGameObject(object, this);
}

EventSystem* EventSystem::current() {
    return Systems().empty() ? nullptr : Systems().front();
}

// Joins at the back, so a newly enabled system does not displace the current one; when the front
// one is disabled, the next in line takes over.
void EventSystem::OnEnable() {
    if (std::find(Systems().begin(), Systems().end(), this) == Systems().end())
        Systems().push_back(this);
}
void EventSystem::OnDisable() {
    std::erase(Systems(), this);
}
void EventSystem::OnDestroy() {
    std::erase(Systems(), this);
}

StandaloneInputModule* EventSystem::currentInputModule() const {
    auto* module = GetComponent<StandaloneInputModule>();
    return module && module->enabled() ? module : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData* eventData) {
    // A handler called below that tries to select again ends up here: its request is dropped and
    // the outer change completes.
    if (selecting_) {
        Log::Error("EventSystem:", "Attempting to select while already selecting an object.");
        return;
    }
    if (object == selected_.get())
        return;
    selecting_ = true;
    BaseEventData fallback(this);
    BaseEventData& data = eventData ? *eventData : fallback;
    // Deselect handlers still see the old object as the current selection; select handlers already
    // see the new one.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = object;
    ExecuteEvents::Execute<ISelectHandler>(selected_.get(), [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::all())
        if (raycaster->isActiveAndEnabled())
            raycaster->Raycast(eventData, results);
    // Stable, so equal depths keep the order in which the raycasters reported them.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    StandaloneInputModule* module = currentInputModule();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::Update() {
    if (current() != this)
        return;
    UISystem::Ensure().UpdateCanvases();
    if (StandaloneInputModule* module = currentInputModule())
        module->Process();
}

}  // namespace engine
