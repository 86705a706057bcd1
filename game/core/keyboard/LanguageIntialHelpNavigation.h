// The navigator of the first-launch language help screen: it narrows the toolkit's automatic navigation to the
// screen's own active controls (those under it, leaving out a fixed list of names) and lets the toolkit move the focus,
// one step per 0.5 s while an arrow is held; the highlight follows the toolkit's selection. The full list of
// selectables is put back when the navigator is disabled.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

class LanguageIntialHelpNavigation : public engine::Component {
  public:
    static constexpr float kArrowStep = 0.5f;  // seconds between two steps of a held arrow
    // Controls never visited here: the corner buttons and helpers of the menu under the screen, and scrollbars.
    static constexpr std::array<std::string_view, 12> kExcluded = {
        "MoreAppButton",      "WhyItsFreeBtn",        "btn_Language", "buttonSettings",
        "btnShowCase",        "ArtGalleryButton",     "BtnZumpoRoom", "Blocker",
        "Scrollbar Vertical", "Scrollbar Horizontal", "HintImage",    "Img-BlackHelp",
    };

    std::vector<engine::Ref<engine::Selectable>> selectables;  // the controls collected by the last fillData
    double pretime = 0;  // real seconds before which a held arrow does not place the highlight again
    std::string firstControl = "btn_nextPage";  // the control an arrow selects when nothing is selected yet

    // Collects the active controls and makes them the toolkit's list of selectables.
    void fillData();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

  private:
    void RestoreToolkit();

    std::vector<engine::Ref<engine::Selectable>> fullList_;  // the toolkit's list before it was narrowed
    bool narrowed_ = false;
    engine::Ref<engine::GameObject> highlighted_;  // where the last arrow put the highlight
    bool navigationEventsWere_ = true;
    float repeatDelayWas_ = 0.5f, actionsPerSecondWas_ = 10;
};
