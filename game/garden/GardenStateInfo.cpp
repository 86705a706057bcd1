/*
 * Gives the garden's toys their common helpers: measuring a UI rectangle, taking a canvas order
 * from height, moving a character between two parents and bringing a prop back. TakeScrollParts
 * has to run before SetAltrnateParent, which does nothing while the parent it needs is still
 * empty. A missing canvas, rectangle, character or parent makes a helper return without changing
 * anything.
 */
#include "game/garden/GardenStateInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BackGroundMoving.h"
#include "game/garden/ToyEffects.h"

namespace game::garden {

engine::Vector2 IGardenActivities::GetUIElementSize(const engine::RectTransform* rect) const {
    if (!rect) {
        engine::Log::Warning("Garden", "UI Element is null!");
        return {0, 0};
    }
    const engine::Vector2 size = rect->rect().size();
    engine::Log::Debug("Garden", "UI Element", rect->gameObject().name(), "Size => Width:", size.x, "Height:", size.y);
    return size;
}

void GardenStateInfo::SetActivityLayer(engine::GameObject& object) {
    auto* canvas = object.GetComponent<engine::Canvas>();
    auto* rect = object.rectTransform();
    if (!canvas || !rect)
        return;
    canvas->SetSortingOrder(ToyBandOrder(rect->anchoredPosition().y, canvas->sortingOrder()));
}

void GardenStateInfo::SetAltrnateParent(bool isContent, ICharacter* character) const {
    engine::Log::Debug("Garden", "SetAltrnateParent");
    engine::Transform* parent = isContent ? _Content.get() : _Viewport.get();
    if (!character || !parent || !character->CharacterTransform())
        return;
    character->CharacterTransform()->SetParent(parent, true);
}

// The effect and the sound run even without a prop; just the scaling needs one.
void GardenStateInfo::ReSpawnObjects(Status status, engine::GameObject* prop, float scale) const {
    engine::Log::Debug("Garden", "ReSpawnObjects Scaling|", prop ? prop->name() : std::string("null"));
    ToyEffects::OnActivityStart(status, prop, false);
    AudioControlNewCC::Play("Ball_Appear_1");
    if (!prop)
        return;
    // Shrinking to zero comes before SetActive, so the prop does not appear at its old size before
    // it starts to grow.
    prop->transform().SetLocalScale({0, 0, 0});
    prop->SetActive(true);
    engine::tween::Scale(prop->transform(), scale, 0.15f).SetEase(LineareaseType);
}

// A part the scroll view lacks keeps its previous value here instead of being cleared.
void GardenStateInfo::TakeScrollParts() {
    if (engine::ScrollRect* scroll = BackGroundMoving::scrollHandler.get()) {
        if (scroll->viewport())
            _Viewport = scroll->viewport();
        if (scroll->content())
            _Content = scroll->content();
    }
}

}  // namespace game::garden
