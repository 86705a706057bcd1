// The garden's red egg: it idles by itself, plays four touch animations in turn when tapped, sings along with a
// character on it (Tiko's clip set while she sings, the default set otherwise), voices its animations' events on
// its own audio source, and falls silent while scrolled off screen.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "game/garden/ICharacter.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider2D;
class GraphicRaycaster;
class RectTransform;
class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace game::garden {

using Clip = std::shared_ptr<const engine::AudioClip>;

class GardenEggControl : public engine::Component, public engine::IPointerDownHandler {
  public:
    engine::Ref<engine::SkeletonGraphic> _eggSpine;
    // The object carrying the egg's skeleton; `_eggSpine` is taken from it when the egg wakes.
    engine::Ref<engine::GameObject> eggSpineObject;
    int AnimCounter = 0;
    Clip Egg_N_I_am_so_happy_01, Egg_N_I_am_so_happy_02, Egg_N_I_am_so_happy_03, Egg_N_I_am_so_happy_04,
        Egg_N_I_am_so_happy_05, Egg_N_I_am_so_happy_06;
    Clip Wave_Wave_and_say_hello, Jump_HappySmiling_05_6;
    Clip TK_I_am_so_happy_01, TK_I_am_so_happy_02, TK_I_am_so_happy_03, TK_I_am_so_happy_04, TK_I_am_so_happy_05,
        TK_I_am_so_happy_06;
    Clip TK_Wave_Wave_and_say_hello, TK_Hehe_Laugh4;
    Clip Dance_2_Hand_1, Dance_2_Hand_2, Dizziling, Funny_Face_With_Hand, Funny_Face_With_Hand_R, Hi_1_Hand, Hi_2_Hand,
        Jump_Happy;
    int _currentTouchAnimIndex = 0;
    engine::Ref<engine::AudioSource> _eggAudioSource;
    std::map<std::string, Clip> AudioClipsData;
    std::map<std::string, Clip> AudioClipsData_Tiko;
    int _isTouChAnimCounter = 0;
    engine::Ref<engine::BoxCollider2D> _eggBoxCollider;
    engine::Ref<engine::GraphicRaycaster> _eggRayCaster;
    bool isEventAlreadyPlaying = false;
    ICharacter* _character = nullptr;
    // The clips played, in order (for the tests and the logs).
    std::vector<std::string> playedLog;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void EggSpineCompleteCallbacks(engine::TrackEntry& trackEntry);
    void EggSpineEventCallbacks(engine::TrackEntry& trackEntry, const engine::SkeletonEvent& event);
    void OnEnterEggFunActivity(const std::string& zumpoAnimName);
    void TriggerIntruption();
    void ExitState();
    static bool IsSpecialAnimation(const std::string& name);
    void CheckEggVisibilityAndSetVolume();
    static bool IsUIElementVisible(const engine::RectTransform* rect);
    void playClip(const Clip& clip);
    // Plays `name` on track 0 once, after clearing the tracks.
    void Play(const std::string& name);
    std::string Playing() const;

  private:
    bool subscribed_ = false;
    void SetTaps(bool on);
    void SetDrops(bool on);
};

}  // namespace game::garden
