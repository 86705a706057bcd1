// The older room's slide-to-close: from a side view it pages back to the main view, from the main view it leaves
// the room. Touching it shows the track, the target and a sliding hand over a dark cover; let go short of the end
// it springs back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Slider.h"

class Zumpo_Room;

class GamePlayCloseCC : public engine::Component {
  public:
    static constexpr float kCloseAt = 0.95f;

    engine::Ref<engine::Slider> slidermenu;
    engine::Ref<engine::GameObject> HandObj, BlackBackground;
    engine::Ref<Zumpo_Room> room;
    bool isClose = false;

    // The close action: a shown side view pages back, else the room is left.
    void CloseAction();
    void OnCloseButtonPressed(engine::GameObject* pressed);
    void OnCloseSlider(engine::Slider* slider);
    void OnPointerEnter(engine::Slider* slider);
    void OnPointerExit(engine::Slider* slider);
    void OnDragBegin(engine::Slider* slider);
    void OnDRagingEnd(engine::Slider* slider);
    void ResetSlider();

    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void ShowOverlay(bool shown);
    void ParkHand();
};

namespace game {
class CloseCCTouch : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
  public:
    engine::Ref<GamePlayCloseCC> panel;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
}  // namespace game
