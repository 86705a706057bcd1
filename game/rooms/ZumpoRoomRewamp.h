// The room hub screen's own concerns: its music, the 640-unit canvas height while it is shown, the garden bundle
// with the garden buttons' download, progress and "new" states, and the way into the garden.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/rooms/RoomRules.h"

namespace engine {
class AudioSource;
class Bundle;
}  // namespace engine
struct AssetInfo;

class ZumpoRoomRewamp : public engine::Component {
  public:
    static inline engine::Ref<ZumpoRoomRewamp> Instance;

    std::shared_ptr<const engine::Bundle> roomBundle;  // the bundle the hub was built from (its clips)
    std::shared_ptr<const engine::Bundle> modeBundle;  // the loaded garden bundle, once registered
    engine::Ref<engine::AudioSource> src_audio;
    std::vector<engine::Ref<engine::GameObject>> AlertICons, DowloadButtons;
    engine::Ref<engine::GameObject> Whitetransition;
    bool isZumpoGardenopened = false;
    bool TravelToFriendsRoom = false, TravelToFamilyRoom = false;
    engine::Vector2 CanvasreferenceResolution{1136, 640};

    // The garden button.
    void OnClickToyGarden(engine::GameObject* control);
    // The way into the garden: the garden is built first; only then is the hub popped and the garden pushed.
    // A garden that cannot be built leaves the hub open and usable.
    void SpawnnewCCScreen();
    void OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& info);
    // The template's close: pops the hub through the screen stack (hiding it alone would leave it stacked).
    void OnCloseClick();
    // Sets every garden button's indicators.
    void ShowGardenState(game::rooms::GardenState state);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::ListenerId downloadListener_ = 0;
    bool scalerSaved_ = false;
};
