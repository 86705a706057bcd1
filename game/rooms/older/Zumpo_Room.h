// The older room screen "ZumpoRoomRewamp" (built-in template "Prefabs/UIScreens/ZumpoRoomRewamp"): a pager of
// views side by side in "MainContainer" — the main view with the room's buttons, dino toy and pumpkin, the family
// view "Screen_2", the friends view "Screen_3" and an empty demo view — with the figure Zumpo_CC in the main view.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/older/ZumpoFigure.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class RectTransform;
class Transform;
}  // namespace engine
namespace game {
class SpotlightTour;
}  // namespace game
class ExplicitKeyboardNavigation;
struct AssetInfo;
namespace engine {
class Bundle;
}

class Zumpo_Room : public engine::Component {
  public:
    static inline engine::Ref<Zumpo_Room> Instance;
    static constexpr const char* kTemplate = "Prefabs/UIScreens/ZumpoRoomRewamp";
    static constexpr float kPageSeconds = 0.5f;

    engine::Ref<engine::GameObject> Help, CloseCC, AlertICon, DowloadButton;
    engine::Ref<engine::GameObject> screen_Main, screen_Family, screen_Friends, screen_Demo;
    engine::Ref<engine::GameObject> MainContainer;
    engine::Ref<game::SpotlightTour> _family_anim_script, _friends_anim_script;
    engine::Ref<engine::Animator> DinoAnimator;
    engine::Ref<engine::AudioSource> src_audio;
    engine::Ref<engine::Button> btnClose, btn_family;
    engine::Ref<ExplicitKeyboardNavigation> navigator;
    std::shared_ptr<const engine::Bundle> modeBundle;  // the garden bundle once it is registered
    float width = 1136, height = 640, PosX = 1136;
    std::string screentocall = "main";
    _ZumpoState _StateForDemoScreen = _ZumpoState::None;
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
    // The download queue's finished event: only the garden bundle's request counts.
    void DowloadComplete(const std::shared_ptr<AssetInfo>& info);
    // Asks for the garden bundle; the busy look shows only while a queue will answer.
    void RequestGarden();
    void OnPumpkinButtonClick(engine::GameObject* control);

    void CallFamilyScreen();
    void CallFriendsScreen();
    void TransitScreenToScreen2();
    void TransitToMainScreenFromFamilyScreen();
    void TransitToMainScreenFromFriendsScreen();
    // The demo view shows what a routine of the figure plays; its end comes back here.
    void CallDemoScreenScreen(_ZumpoState state);
    void TransitToMainScreenFromDemoScreen();
    // The pager: v = PosX shows a side view, 0 the main view.
    void SetValues(float value);
    float pagerValue() const { return pager_; }
    void InitialChanges();
    // The close control's neighbours: in the main view up and left stay on it, down and right go to the family
    // button; in a side view every way stays on it. In keyboard mode the focus then goes to it.
    void CloseControlNavigation(bool mainView);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The shared press of the dance, instrument, family and friends buttons; false when the room is busy.
    bool BeginPress(engine::GameObject* control);
    void ReturnToMain(engine::GameObject* view, float seconds = kPageSeconds);
    void PlayRoomClip(const std::string& clip);
    void ShowGarden(game::rooms::GardenState state);
    float pager_ = 0;
};
