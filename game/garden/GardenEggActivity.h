// The egg as a toy: a character dropped on it stands beside it and sings one of two jingles, alternating between
// visits, while the egg sings along; the garden music stops while it sings.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/garden/ToyActivity.h"

namespace engine {
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace game::garden {

class GardenEggControl;

class GardenEggActivity : public GardenStateInfo {
  public:
    ICharacter* _character = nullptr;
    float _zumpoActivityScale = 1;
    int _counter = 0;
    int thisSortingOrder = 0;
    bool isEggFirstVariationPlayed = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EnterState(ICharacter& character) override;
    void ExitState() override;
    engine::Vector2 GetUIElementSize(const engine::RectTransform* rect) const override;
    ICharacter* GetCharacter() const { return _character; }

    void ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry);
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void ZumpoAnimation_Interrupt_Callback(engine::TrackEntry& entry);
    void SetCharacterPerformingActivityStatus(bool value);

    // True while a character sings on the egg.
    bool singing() const { return !IsActivityFree; }

  private:
    engine::Ref<engine::GameObject> characterObject_;
    SkeletonHandlers handlers_;
    void Subscribe(ICharacter& character);
    void Unsubscribe();
    void Play(const std::string& name);
    void HandBack();
    GardenEggControl* Egg();
};

}  // namespace game::garden
