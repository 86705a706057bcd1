// The colour-page play screen "ZumpoWorkSheetModule": makes the worksheet and the colour panel when it opens,
// loads the chosen page into the view, and answers the back protocol.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
}
class ZumpoWorkSheetInput;

class ZumpoWorkSheetMode : public engine::Component {
  public:
    static inline engine::Ref<ZumpoWorkSheetMode> Instance;

    engine::Ref<engine::GameObject> currentGameMode;  // the colour panel
    engine::Ref<engine::GameObject> SVGPrefab;        // the worksheet
    engine::Ref<engine::RawImage> view;               // "SafeArea/RawImage"
    engine::Ref<ZumpoWorkSheetInput> input;
    engine::Ref<engine::GameObject> panelParent;  // where the colour panel goes

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The central controller's two-press rule: the first press shows the exit toast and stays.
    bool OnBackButton();
};
