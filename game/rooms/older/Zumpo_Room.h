// The older room screen "ZumpoRoomRewamp" (built-in template "Prefabs/UIScreens/ZumpoRoomRewamp"): a pager of
// views side by side in "MainContainer" — the main view with the room's buttons, dino toy and pumpkin, the family
// view "Screen_2", the friends view "Screen_3" and an empty demo view — with the figure Zumpo_CC in the main view.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rooms/older/ZumpoFigure.h"

namespace engine {
class Animator;
class AudioSource;
class RectTransform;
class Transform;
}  // namespace engine
class SpotlightTour;

class Zumpo_Room : public engine::Component {
  public:
    static inline engine::Ref<Zumpo_Room> Instance;
    static constexpr const char* kTemplate = "Prefabs/UIScreens/ZumpoRoomRewamp";
    static constexpr float kPageSeconds = 0.5f;

    engine::Ref<engine::GameObject> Help, CloseCC, AlertICon, DowloadButton;
    engine::Ref<engine::GameObject> screen_Main, screen_Family, screen_Friends, screen_Demo;
    engine::Ref<engine::GameObject> MainContainer;
    engine::Ref<SpotlightTour> _family_anim_script, _friends_anim_script;
    engine::Ref<engine::Animator> DinoAnimator;
    engine::Ref<engine::AudioSource> src_audio;
    float width = 1136, height = 640, PosX = 1136;
    std::string screentocall = "main";
    bool isLidOpen = false;

    // The six instrument choices, by a draw from 0 to 5: the animations queued, in order.
    static std::vector<std::string> InstrumentChoice(int draw);
    static const char* DanceChoice(int draw);

    void OnInitZumpoRoom(_ZumpoState state);
    void OnClickOfDanceButton(engine::GameObject* control);
    void OnClickOfBugleButton(engine::GameObject* control);
    void OnClickOfFamilyButton(engine::GameObject* control);
    void OnClickOfFriendsButton(engine::GameObject* control);
    void OnClickToyGarden(engine::GameObject* control);
    void OnDinoToyButtonClick(engine::GameObject* control);
    void OnPumpkinButtonClick(engine::GameObject* control);

    void CallFamilyScreen();
    void CallFriendsScreen();
    void TransitScreenToScreen2();
    void TransitToMainScreenFromFamilyScreen();
    void TransitToMainScreenFromFriendsScreen();
    // The pager: v = PosX shows a side view, 0 the main view.
    void SetValues(float value);
    float pagerValue() const { return pager_; }
    void InitialChanges();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The shared press of the dance, instrument, family and friends buttons; false when the room is busy.
    bool BeginPress(engine::GameObject* control);
    void ReturnToMain(engine::GameObject* view);
    void PlayRoomClip(const std::string& clip);
    float pager_ = 0;
};
