// Turns mouse, touch and keyboard input into UI events for the event system on its object: enter and exit
// as the pointer moves; down, up and click; initialize-potential-drag at the press, then begin-drag, drag
// and end-drag once the pointer has moved past the drag threshold (up comes before end-drag); scroll; and,
// while navigation events are on, arrow-key moves (repeating while held), submit (Return, keypad Enter,
// Space) and cancel (Escape) to the selected object, after its update-selected event.
#pragma once

#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/EventData.h"

namespace engine {

class EventSystem;

class StandaloneInputModule : public Component {
  public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    StandaloneInputModule();

    // Moves a second of held arrow keys makes after the repeat delay.
    float inputActionsPerSecond() const { return actionsPerSecond_; }
    void SetInputActionsPerSecond(float v) { actionsPerSecond_ = v; }
    float repeatDelay() const { return repeatDelay_; }
    void SetRepeatDelay(float v) { repeatDelay_ = v; }
    // Kept for game code: this module is always the active one.
    bool forceModuleActive() const { return forceActive_; }
    void SetForceModuleActive(bool v) { forceActive_ = v; }
    // The input source (the engine's input state unless replaced).
    BaseInput& input() { return *input_; }
    void SetInputOverride(std::unique_ptr<BaseInput> input);

    bool IsPointerOverGameObject(int pointerId) const;
    // The pointer data of the mouse or a touch from the last frame, or nullptr.
    PointerEventData* GetLastPointerEventData(int pointerId) const;

    // One frame of event processing (the event system calls this from its update).
    void Process();
    void OnEnable() override;

  private:
    EventSystem* eventSystem() const;
    PointerEventData& GetPointerData(int id, bool& created);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    void Raycast(PointerEventData& data);

    std::unique_ptr<BaseInput> input_;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    float actionsPerSecond_ = 10;
    float repeatDelay_ = 0.5f;
    bool forceActive_ = false;
    int consecutiveMoves_ = 0;
    Vector2 lastMove_;
    double prevActionTime_ = 0;
    Vector2 lastMousePosition_;
    bool activated_ = false;
};

}  // namespace engine
