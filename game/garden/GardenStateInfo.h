// The toy protocol's base: what every toy and character state shares (its free flag, the scroll view's viewport
// and content, the depth band from its own height, re-parenting a character, a prop's reappearance).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/garden/ICharacter.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game::garden {

class IGardenActivities {
  public:
    virtual ~IGardenActivities() = default;
    virtual void EnterState(ICharacter& character) = 0;
    virtual void ExitState() = 0;
    // Width and height of the rectangle; (0, 0) and a warning without one.
    virtual engine::Vector2 GetUIElementSize(const engine::RectTransform* rect) const;
    virtual bool IsactivityFree() const = 0;
};

class GardenStateInfo : public engine::Component, public IGardenActivities {
  public:
    engine::Ref<engine::Transform> _Viewport, _Content;
    int AnimCounter = 0;
    bool IsActivityFree = true;
    engine::Ease LineareaseType = engine::Ease::Linear;
    int characterActivityOffSet = 100;

    bool IsactivityFree() const override { return IsActivityFree; }

    // The canvas order of `object` from its anchored y (the toys' bands).
    static void SetActivityLayer(engine::GameObject& object);
    // Puts the character back under the content (true) or the viewport, keeping where it is on screen.
    void SetAltrnateParent(bool isContent, ICharacter* character) const;
    // A prop reappears: the activity effect, the appear sound, and its scale grows from zero in 0.15 s.
    void ReSpawnObjects(Status status, engine::GameObject* prop, float scale) const;

  protected:
    // Copies the viewport and content from the scroll view.
    void TakeScrollParts();
};

}  // namespace game::garden
