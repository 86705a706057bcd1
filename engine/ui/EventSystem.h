// The scene's event system: it keeps the current selection, asks the raycasters what lies under a pointer,
// and each frame lets its input module turn mouse, touch and key input into UI events. The first enabled
// one is `current`.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class StandaloneInputModule;

class EventSystem : public Component {
  public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects `object` (nullptr clears), sending deselect and select events.
    void SetSelectedGameObject(GameObject* object, BaseEventData* eventData = nullptr);
    bool alreadySelecting() const { return selecting_; }
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = object; }
    // Arrow keys, submit and cancel reach the selection only while this is on.
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool v) { sendNavigationEvents_ = v; }
    // Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int px) { pixelDragThreshold_ = px; }
    StandaloneInputModule* currentInputModule() const;

    // True when the pointer (mouse: -1; a touch: its finger id) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Everything under the pointer, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool selecting_ = false;
    bool sendNavigationEvents_ = true;
    int pixelDragThreshold_ = 10;
};

}  // namespace engine
