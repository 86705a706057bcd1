// The garden's single effects controller: a pool of effects by name (one instance each, moved and restarted where
// asked), the toys' activity effects, the balloon stand's cycle (first pop by the pin, taps, automatic popping,
// ropes emptying, the stand's return ten seconds later), the piano's note with colours drawn without repeats, and
// the decor's reactions to a tap.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/controller/GameUIController.h"
#include "game/garden/GardenModel.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::garden {

struct EffectRequest;

class SpawnPartilcleControl : public engine::Component {
  public:
    static inline engine::Ref<SpawnPartilcleControl> Instance;

    // Pool.
    std::vector<std::string> pooledObjectNames;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;
    engine::Ref<engine::GameObject> _SpawnedParticle;
    engine::Ref<engine::GameObject> RadioParticle;

    // Balloon stand.
    std::vector<engine::Ref<engine::GameObject>> Ballons;
    engine::Ref<engine::GameObject> _FirstPopBallon;
    engine::Ref<engine::GameObject> BalloonStand;
    engine::Ref<engine::GameObject> BalloonStandParent;
    std::vector<engine::Ref<engine::GameObject>> DummyBallons;
    std::vector<engine::Ref<engine::GameObject>> SetRelaseimages;
    std::vector<engine::Ref<engine::GameObject>> Ropes;
    std::vector<engine::Ref<engine::GameObject>> _BalloonParticles;
    engine::Ref<engine::GameObject> _ParticleDummy;
    float LastballonPopTime = 0;
    bool isAlredySpawning = false;
    bool ISAlredyPoping = true;
    int Randint = 1;
    int RopeCount = 0;
    bool balloonCompleteAnimation = false;
    float balloonSDelay = 0.6f;

    // Piano.
    std::string PianoParticle = "Piano_Note";  // the note effect's template
    engine::Ref<engine::GameObject> TempPainoPaticle;
    std::vector<engine::Color32> ColorCode{{240, 255, 0, 160}, {169, 0, 255, 160}, {255, 0, 223, 160},
                                           {255, 81, 0, 160},  {0, 255, 56, 160},  {0, 204, 255, 160}};
    std::vector<engine::Color32> DummyColorCode;
    std::vector<engine::Vector2> PianoParticlePosition{{70, -15},  {174, -15}, {265, -15}, {370, -15},
                                                       {455, -15}, {550, -8},  {655, -15}};

    // Decor.
    int ScaleAnimationHashState = 0;
    engine::Ref<engine::ParticleSystem> _treeShakeParticleTheme;
    engine::Ref<engine::Animator> _butterFlyAnimator;
    std::string _butterFlyToucjanimName = "ButterFly_Touch";
    std::string _houseScaleAnimName = "BirdHouse";
    // The template's objects carrying the themed tree's effect and the butterfly; their components are taken when
    // the controller wakes.
    engine::Ref<engine::GameObject> treeShakeObject, butterFlyObject;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Places the pooled effect `name` under `parent` at anchored (x, y) after `delay` s (0: the next frame).
    void SpawningpartilcesFrompool(engine::GameObject* parent, const std::string& name, float x, float y, float z,
                                   float delay);
    void OnActivityStart(Status status, engine::GameObject* object, bool IsFirstAnim);
    void OnActivityEnd();
    void SetInActiveParticle(const std::string& name);
    void ReturnToPool(engine::GameObject* object);
    // A toy's request (ToyEffects), played as the matching operation above.
    void Play(const EffectRequest& request);

    void FirstBallonpopupAnimation();
    void SetBallonsAndRaycasting();
    void OnBallonButtonClicked(engine::GameObject* balloon);
    void PopBallonsInBetween();
    void SpawnBallonsAgain();

    void Pianopartilce(engine::GameObject* parent, int key, bool iSLeft);
    void ReleasePianoParticle();
    // The next note colour: the cycle refills from the used colours once all six were drawn.
    engine::Color32 NextPianoColor();

    void OnFrontTreeAnimation(engine::GameObject* object);
    void BackTreeAnimation(engine::GameObject* object);
    void OnBushesScaleAnimation(engine::GameObject* object);
    void OnMushRoomButtonClick(engine::GameObject* object);
    void OnleafButtonClick(engine::GameObject* object);
    void OnThemsTreeAnimation(engine::GameObject* object);
    void OnFlowerPotClicked(engine::GameObject* pot);
    void OnHouseShoesButtonClick(engine::GameObject* object);

    // The front tree's effect in a theme.
    static std::string FrontTreeEffect(GameUIController::Themes theme);
    // The balloons popped in the current cycle, each counted once.
    int poppedCount() const { return static_cast<int>(popped_.size()); }

  private:
    engine::Routine Place(engine::Ref<engine::GameObject> parent, std::string name, float x, float y, float delay);
    engine::Routine PopBallons(engine::Ref<engine::GameObject> balloon, float Delay);
    engine::Routine CheckParent(engine::Ref<engine::GameObject> rope);
    engine::Routine AutopopUpballoonWithDelay();
    engine::Routine ReturnStand();
    void PopAllTheBallons();
    void StartAutomaticPopping();
    void SetBalloonHitTest(engine::GameObject& balloon, bool on);
    void SetStandCollider(bool on);
    bool PlayScale(engine::GameObject* object);
    void PlayDecorSound(engine::GameObject* object);

    std::set<const engine::GameObject*> popped_;  // balloons popped this cycle (a second finger pops nothing)
    std::vector<std::string> missingLogged_;
    bool subscribed_ = false;
};

}  // namespace game::garden
