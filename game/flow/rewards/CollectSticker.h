// The sticker board ("CollectSticker"): the child's newest stickers on a wooden board and a strip of stickers to
// pick; one sticker dragged onto the board snaps into the nearest empty slot and is saved to the collection.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/EventInterfaces.h"
#include "game/flow/rewards/RewardRabbit.h"
#include "game/flow/rewards/RewardScreen.h"

class CollectSticker : public engine::Component {
  public:
    static constexpr float kRabbitOutX = 225;  // where she comes to cheer beside the board

    engine::Ref<engine::SkeletonGraphic> RabbitSpineSkeletonAnimation;
    std::shared_ptr<const engine::AudioClip> Rabbitlaugh;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> ParentObj;      // the board's slots
    engine::Ref<engine::GameObject> stickerParent;  // the strip's content
    engine::Ref<engine::GameObject> Logo;
    engine::Ref<engine::GameObject> stickerHint;
    engine::Ref<engine::GameObject> target;  // the held sticker
    bool isShowHelpInScreen = true;          // picking is blocked while true
    float scrollContentSize = 0;

    // Fills the board and the strip from the child's records.
    void FillScreen();
    // A sticker of the strip taken up; false when it may not be (blocked, gate closed, already dropped one).
    bool PickUp(engine::GameObject& sticker);
    void Follow(engine::Vector2 screenPoint);
    // Released at `screenPoint`: over the board with an empty slot it sticks, anything else returns it.
    void Release(engine::Vector2 screenPoint);
    void ScrollStrip(int direction);
    void OnNextStrip() { ScrollStrip(1); }
    void OnPreviousStrip() { ScrollStrip(-1); }
    bool dropped() const { return dropped_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    // Her cheer over, she goes back.
    void OnRabbitComplete(engine::TrackEntry& entry);
    const game::rewards::RabbitListening& rabbitListening() const { return rabbit_; }

  private:
    engine::Routine Opening();
    void RabbitCheers();
    void ReturnHeld();
    game::rewards::RabbitListening rabbit_;
    game::rewards::CounterHold counter_;
    engine::Ref<engine::GameObject> holder_;
    engine::Vector3 offset_;
    bool dropped_ = false;
};

namespace game {
// On each sticker of the strip: hands its drag to the board.
class StickerDragItem : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
  public:
    engine::Ref<CollectSticker> board;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    bool holding_ = false;
};
}  // namespace game
