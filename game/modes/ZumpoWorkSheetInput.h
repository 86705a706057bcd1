// Pointer input over the colour page's view: a tap fills the part under it with the colour panel's settings, the
// wheel and a two-finger pinch zoom, a drag pans the zoomed view. It also runs the page's opening: taps wait for
// the loading to end, then the pinch hint shows until the child has zoomed once.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "game/modes/worksheet/FillType.h"
#include "game/modes/worksheet/WorksheetPage.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class ZumpoWorkSheetInput : public engine::Component,
                            public engine::IPointerClickHandler,
                            public engine::IDragHandler,
                            public engine::IScrollHandler {
  public:
    static constexpr float kPinchThreshold = 30;  // pixels of change in one update
    static constexpr float kLoadingCeiling = 6;   // seconds the taps wait for the loading overlay at most
    static constexpr float kTapSlop = 24;         // pixels a tap may move between press and release

    static inline engine::Ref<ZumpoWorkSheetInput> Instance;  // the open page's view

    bool AllowTap = false;
    bool isPinching = false;
    float speedOfMove = -17;
    engine::Ref<engine::GameObject> PinchHelp;
    engine::Ref<engine::GameObject> TouchParticle;  // the tap effect, moved to each tap
    std::shared_ptr<const engine::AudioClip> ColorFill;

    FillType currentFillType = FillType::_color;
    std::string currentTexture;  // resource path, empty for none
    engine::Color screenWriteColor{1, 1, 1, 1};
    engine::Color screenReadColor{0, 0, 0, 0};

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this)
            Instance = nullptr;
    }
    void Start() override;
    void Update() override;
    // One frame after the start: the new-patterns reveal, when it is due.
    engine::Routine SpawnColorPopUp();

    // The colour panel's settings; a texture's grid is taken at the end of the frame.
    void UpdateTextureData(FillType fillType, const std::string& texture, engine::Color color);
    void PerformZoom();
    // Zooms as a scroll of `value` would: straight up zooms in, straight down out.
    void ScrollZoom(engine::Vector2 value);
    // A pinch whose finger distance went from `previous` to `current` in one update.
    void Pinch(float previous, float current);
    // A tap at a view point (units from the view's centre, the view being 890 x 592 units); true when accepted.
    bool TapAtLocal(engine::Vector2 local);
    void Pan(engine::Vector2 direction);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

    const game::PatternGrid* colorArray2D() const { return grid_; }

  private:
    bool ToLocal(engine::Vector2 screen, engine::Vector2& local) const;
    void EndPinchHelp();

    const game::PatternGrid* grid_ = nullptr;
    int framesSincePinch_ = 1000;  // a finger lifted from a pinch is no tap
};
