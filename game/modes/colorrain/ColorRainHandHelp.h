// The colour-rain hand hints: on a first visit the hand points at the first drop on the board (painting waits
// for it), and after 15 s without a drop tap it points at a visible drop again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace ShapeColor {

class ColorRainDrop;
class ColorRainSpawner;

class ColorRainHandHelp : public engine::Component {
  public:
    float idleTimeout = 15;
    std::string handArt = "Art/Kit/Hand";
    engine::Ref<engine::GameObject> handInstance;
    engine::Ref<ColorRainDrop> currentTargetDrop;
    bool firstTimeHelpDone = false;
    bool isFirstTimeHelpActive = false;
    float idleTimer = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnAnyDropClicked();
    void StartIdleTimer();
    void HideHand();
    void AttachHandToOnScreenDrop();
    void AttachHandToDrop(ColorRainDrop& drop);
    ColorRainDrop* GetFirstOnScreenDrop() const;
    bool IsDropOnScreen(const ColorRainDrop& drop) const;
    bool handShown() const;

  private:
    void EndFirstHelp();
    void SetPainting(bool allow);
    ColorRainSpawner* Spawner() const;

    enum class Phase { Idle, FirstLooking, FirstWaiting, FirstShown };
    Phase phase_ = Phase::Idle;
    bool idleRunning_ = false;
    int framesUntilGate_ = -1;
    float lookFor_ = 0;  // seconds left to find a first drop
    float waitFor_ = 0;  // seconds left before the hand comes
};

}  // namespace ShapeColor
