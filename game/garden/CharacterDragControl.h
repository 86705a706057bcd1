// A garden character's controller: pick-up, carry (the garden scrolls at the edges), release onto a toy or a
// throw or glide onto a depth band; the entrance, the idle loop, the idle timer and walks, the edge arrows and the
// first-visit hand hint. The lead and the rabbit share it; their differences are a table of traits.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "game/garden/CharacterStates.h"
#include "game/garden/ICharacter.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace game::garden {

// What the two characters do differently.
struct CharacterTraits {
    CharacterName name;
    std::string pickUpKey, pickUpList;  // sound key and random list at the pick-up
    std::string greetingKey;            // after "Idle_EB", when on screen
    std::string braveAnimation;         // the idle loop's "Brave" step
    float walkSpeedLeftNormal, walkSpeedLeftHappy, walkSpeedRightNormal, walkSpeedRightHappy;
    bool walkTowardsLargerXNeedsHint;  // no walk towards larger x before the hand hint was done
    bool firstWalkHappy;
    float layer1GlideOffset;  // the glide's target below the "Layer1" ground
    float jumpOffDirection;   // balloon jump-off: -1 to the left, +1 to the right
};

const CharacterTraits& ZumpoTraits();
const CharacterTraits& TikoTraits();

class CharacterDragControl : public engine::Component, public ICharacter {
  public:
    // One world unit of the main camera in canvas units (orthographic size 5 on a 640-unit canvas).
    static constexpr float kWorld = 64.0f;

    explicit CharacterDragControl(const CharacterTraits& traits);
    ~CharacterDragControl() override;

    // Authored.
    engine::Ref<engine::GameObject> Tummy, Face, ArrowLeft, ArrowRight, Whitetransition, _Room, _helpTarget, HandHelp;
    float IdleTime = 15;
    float ScrollSpeed = 8;
    float fadeDuration = 0.25f;
    float originalVolume = 1;

    // ICharacter.
    engine::SkeletonGraphic* CharcterSkeleton() override;
    engine::RectTransform* CharRectTransform() override;
    engine::Transform* CharacterTransform() override;
    engine::BoxCollider2D* CharcterCollider() override;
    Status CurrentStatus() const override { return status_; }
    void SetCurrentStatus(Status s) override { status_ = s; }
    float LastActivityTime() const override { return lastActivityTime_; }
    float WalkingStartTime() const override { return walkingStartTime_; }
    void CheckCharacterCurrentStatus(Status status) override;
    void UpdateChacterTimeStatus() override;
    void SetRayCastStatus(bool on) override;
    bool SwitchAnimationBool() const override { return switching_; }
    void SetSwitchAnimationBool(bool on) override { switching_ = on; }
    bool CharacterIdleAnimBool() const override { return idleRequest_; }
    void SetCharacterIdleAnimBool(bool on) override { idleRequest_ = on; }
    bool IsCharacterCanDrag() const override { return canDrag_; }
    void SetIsCharacterCanDrag(bool can) override { canDrag_ = can; }
    bool IsCharacterDragging() const override { return dragging_; }
    CharacterName characterName() const override { return traits_.name; }
    int CanvasOrder() const override;
    void SetCanvasOrder(int order) override;

    // The pointer road, forwarded by the pick-up areas; `area` is the pressed area's name.
    void OnPointerDown(const std::string& area, engine::Vector2 screen);
    void OnBeginDrag(engine::Vector2 screen);
    void OnDrag(engine::Vector2 screen, bool dragging);
    void OnPointerUp(engine::Vector2 screen);
    void OnEndDrag(engine::Vector2 screen);
    // A tap on a pick-up area that did not become a drag.
    void OnTapped();

    void SetCharacterWithinBounds(float x, float y);
    void UpdateCanvasOfCharacter(const std::string& band);
    void SetAltrnateParent(bool isContent);
    // The release over a free toy hands the character to it; a busy toy plays the release in place.
    void SetSpeciFicAnimation(engine::GameObject& onDropItem);
    void HighLightingtheObject(engine::GameObject* object, bool iskill);
    // Landing preparation after a throw (far) or a glide (hardly moved), from the character's height.
    void SetColliders(bool ignoreBands);
    void SetZumpoAccrodingTolayer(bool ignoreBands);
    bool CheckItsIgnoreBoard(const engine::GameObject* underPointer) const;

    // Per-frame steps, in this order.
    void HandleBackGroundScroll();
    void HandleCharacterIdleMovement();
    void HandleArrowUI();
    float ClearOfOtherArrows(const engine::RectTransform& arrow, float y) const;
    void CheckingInput();

    void SetWalkingAccodingTopos(float size);
    void OnWalkingRight();
    void OnWalkingLeft();
    void SetZumPoIdleState();
    void ArrowButtonClicked();
    // The balloon stand ran out of balloons: the stand refills and the character jumps off it.
    void BallonCompleteAnimation();
    // The target x and the seconds of the arrow tap's scroll to content point x.
    static std::pair<float, float> ArrowScroll(float contentX, float visibleWidth, float pointX);

    void ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry);
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    // Plays an animation on track 0 once, clearing the tracks first unless `keep`.
    void PlayAnimation(const std::string& name, bool keep = false);

    // The lead's entrance and hand hint, the rabbit's wait for the lead's cues.
    void ZumpoIntroIntoGarden();
    void SetActiveContent();
    void TikoIntroIntoGarden();
    void KIllIntroHandHelp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool iSintroAnimation = true;
    bool ISWalking = false;
    bool isHappyWalking = false;
    bool handHelpCalled = false;
    float SpeedofCharacter = 1;
    int AnimCounter = 0;
    bool ZumpoisThrown = false;
    bool _isthrown = false;
    engine::Ref<engine::GameObject> HighlightedGameobject;
    DragActivity* dragActivity = nullptr;

  protected:
    const CharacterTraits& traits_;

  private:
    // Starts the walk `walk` at `speed`; the gait then alternates.
    void StartWalk(Status walk, float speed);
    Status status_ = Status::Intro;
    float lastActivityTime_ = 0, walkingStartTime_ = 0;
    bool switching_ = false, idleRequest_ = false, canDrag_ = true, dragging_ = false;
    engine::Vector2 offset_{}, startPos_{}, movePosition_{}, lastPointer_{};
    float startTime_ = 0;
    std::string pressed_;
    engine::Tween pulse_, leftArrowTween_, rightArrowTween_;
    float leftArrowRest_ = 0, rightArrowRest_ = 0;
    std::unique_ptr<WalkActivity> walks_[4];
    int handLoop_ = 0;  // the running hand hint's generation; 0 none
    bool subscribed_ = false;

    engine::RectTransform* Content() const;
    engine::RectTransform* Viewport() const;
    engine::Vector2 ToContent(engine::Vector2 screen) const;
    engine::RectTransform* Band(const char* name) const;
    // The toy (a "Target" with a free activity) whose rectangle holds the screen point; none else.
    engine::GameObject* ToyAt(engine::Vector2 screen) const;
    void Land(const char* band, float scale);
    void NewCCHandHelp();
};

class ZumpoDragControl : public CharacterDragControl {
  public:
    static inline engine::Ref<ZumpoDragControl> Instance;
    static inline bool isZumpoPerformingActivity = false;
    static inline bool IsZumpoInScreen = false;
    ZumpoDragControl() : CharacterDragControl(ZumpoTraits()) {}
};

class TikoDragControl : public CharacterDragControl {
  public:
    static inline engine::Ref<TikoDragControl> Instance;
    static inline bool isTikoPerformingActivity = false;
    static inline bool isTikoInScreen = false;
    TikoDragControl() : CharacterDragControl(TikoTraits()) {}
};

// Resets the class-wide flags a previous visit may have left (performing, on screen).
void ResetCharacterStatics();

// A pick-up region ("Tummy", "Face_Midle"): a control that hands the pointer road to its character.
class PickUpArea : public engine::Selectable,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerClickHandler {
  public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

  private:
    CharacterDragControl* Owner() const;
    bool dragged_ = false;
};

}  // namespace game::garden
