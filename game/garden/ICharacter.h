// What every garden part may ask of a garden character: its skeleton, rectangle, state and timers, its pick-up
// hit areas, and the three events through which the garden's character manager keeps one drag at a time.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/garden/GardenModel.h"

namespace engine {
class BoxCollider2D;
class RectTransform;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace game::garden {

class ICharacter;

struct CharacterEventArgs {
    ICharacter* Character = nullptr;
    bool Status = false;
};

class ICharacter {
  public:
    virtual ~ICharacter() = default;

    virtual engine::SkeletonGraphic* CharcterSkeleton() = 0;
    virtual engine::RectTransform* CharRectTransform() = 0;
    virtual engine::Transform* CharacterTransform() = 0;
    virtual engine::BoxCollider2D* CharcterCollider() = 0;
    virtual Status CurrentStatus() const = 0;
    virtual void SetCurrentStatus(Status status) = 0;
    virtual float LastActivityTime() const = 0;
    virtual float WalkingStartTime() const = 0;
    // Enters the walking state that matches a walking status; any other status does nothing.
    virtual void CheckCharacterCurrentStatus(Status status) = 0;
    virtual void UpdateChacterTimeStatus() = 0;
    // Pointer hit-testing of the two pick-up images, together.
    virtual void SetRayCastStatus(bool on) = 0;
    virtual bool SwitchAnimationBool() const = 0;
    virtual void SetSwitchAnimationBool(bool on) = 0;
    virtual bool CharacterIdleAnimBool() const = 0;
    virtual void SetCharacterIdleAnimBool(bool on) = 0;
    virtual bool IsCharacterCanDrag() const = 0;
    virtual void SetIsCharacterCanDrag(bool can) = 0;
    virtual bool IsCharacterDragging() const = 0;
    virtual CharacterName characterName() const = 0;

    // The canvas order the character draws at, and setting it.
    virtual int CanvasOrder() const = 0;
    virtual void SetCanvasOrder(int order) = 0;

    // Asks for the character's box collider to become a trigger (true) or solid (false).
    engine::Event<const CharacterEventArgs&> CharcterTriggerStatus;
    // A drag of this character began; the argument is the character's own transform.
    engine::Event<engine::Transform*> SetCharacterBeginDragStatus;
    // The character came to rest after a drag.
    engine::Event<> SetCharacterEndDragStatus;
};

// The performing flag of a character (set while a toy holds it).
void SetPerformingActivity(CharacterName character, bool performing);
bool IsPerformingActivity(CharacterName character);

}  // namespace game::garden
