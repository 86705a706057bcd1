// The garden piano: a dropped character hangs on the start marker nearest where it landed, then hops along the
// keys on the beats of its jump animation (a key sound and a coloured note each beat) by a movement table per start
// marker, twice over, and jumps down; the garden music gives way to a piano tune while it plays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/garden/ToyActivity.h"

namespace engine {
class RectTransform;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace game::garden {

class PianoActivity : public GardenStateInfo {
  public:
    struct MovementConfig {
        MovementConfig(int jumpCount, int keyCountChange, float positionChange)
            : JumpCount(jumpCount), KeyCountChange(keyCountChange), PositionChange(positionChange) {}
        int JumpCount;
        int KeyCountChange;
        float PositionChange;
    };
    // The rows by start marker name; a name without rows uses "Default".
    static const std::map<std::string, std::vector<MovementConfig>>& MovementTable();
    // The row of `position`'s list for the keyed event `jumpCount`; nullptr: no hop.
    static const MovementConfig* RowFor(const std::string& position, int jumpCount);
    // The start marker for a drop at anchored x `x` on a piano `width` wide, and its key.
    static std::pair<std::string, int> StartMarker(float x, float width);

    ICharacter* _character = nullptr;
    float _zumpoActivityScale = 0.96f;
    engine::Ref<engine::GameObject> PianoMusicpartilce;
    bool BgPianoSound1 = false;
    engine::Ref<engine::RectTransform> TempObjpos;
    int jumpCount = 0;
    int KeyCount = 0;
    bool FirstJump = true;
    float oldTime = 0;
    float DiffTime = 0;
    engine::Tween _pianoJumpTween;
    int thisActivitiesCanvasSortingOrder = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EnterState(ICharacter& character) override;
    void ExitState() override;
    engine::Vector2 GetUIElementSize(const engine::RectTransform* rect) const override;

    void ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry);
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void ZumpoAnimation_Interrupt_Callback(engine::TrackEntry& entry);
    void SetCharacterPerformingActivityStatus(bool value);

    void PianoActivityFun(engine::GameObject& piano);
    void CheckforTime();
    void HandlePianoMovement(const std::string& position, int count);
    void SetPianoEndAnimation();
    void ResetPianoActivity();

  private:
    engine::Ref<engine::GameObject> characterObject_;
    SkeletonHandlers handlers_;
    void Subscribe(ICharacter& character);
    void Unsubscribe();
    void Play(const std::string& name);
    void ShowNotes(bool on);
};

}  // namespace game::garden
