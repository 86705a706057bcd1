// The global input gate: button handlers act only while it is open, and a handler that accepts a press closes it
// for a short real-time interval. Also turns the device back key into the back event the screen stack listens to.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/core/startup/Singleton.h"

class InputController : public Singleton<InputController> {
  public:
    // The gate; true = input accepted. Open before the component exists, closed when it is created.
    static inline bool _canInput = true;
    static bool canInput() { return _canInput; }

    // The back event, raised with false by the back key; the screen stack subscribes while it is enabled.
    static inline engine::Event<bool> OnBackButtonPressedEvent;

    // Set while a first-launch help screen owns the screen: the back key is then inert.
    bool IsIntialHelpEnable = false;
    // Real seconds since start at which the pending timed reopen opens the gate.
    double pauseTime = 0;

    // Each of these cancels a pending timed reopen first.
    void DisableInput();
    void EnableInput();
    // Closes the gate and opens it `delay` real seconds from now; a later call replaces this one.
    void DisableInputForDelay(float delay);
    // The same, called on the keyboard-navigation paths.
    void DisableInputForDelayKeyBoard(float delay);

    // The back key went down this frame: raises the back event unless the gate, a first-launch help or the
    // first-launch language chooser keeps it.
    void OnDeviceBackKey();

    void Awake() override;
    // Polls the back key once a frame.
    void Update() override;

  private:
    engine::Routine EnableInputAfterDelay(float delay);
    void StopPendingReopen();

    engine::RoutineId reopen_ = 0;
};
