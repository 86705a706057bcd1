// What every new-content reveal shares: while shown the input gate stays shut; it dims the play screen, lifts the
// box of tool buttons above the dimming, pulses its "new" label, flies its rows one after another (1.5 s apart)
// into their buttons on the painting tool panel or the colour-pages panel, shrinks away and closes its own screen.
// Each variant says which rows fly where, how a row's items leave, and how it shrinks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/ui/RaisedLayer.h"

class CommonMode;
namespace game {
class ColourModeButtons;
}  // namespace game

namespace game {
class RevealPopup : public engine::Component {
  public:
    static constexpr float kItemGap = 0.07f;
    static constexpr float kFlightSeconds = 0.47f;
    static constexpr float kRowGap = 1.5f;

    engine::Ref<engine::GameObject> newTag, bgBlackImage;
    std::shared_ptr<const engine::AudioClip> ColorSound, StickerSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> Stickerparticle, Sticker_Particle;
    engine::Ref<engine::GameObject> targetColorBoxParent;

    int soundsPlayed = 0;   // clips started (for the log and tests)
    int itemsLaunched = 0;  // items sent on their way
    int rowsFlown = 0;      // rows started
    bool closing = false;   // the shrinking began
    bool closed = false;    // the popup's own screen was closed

    // Gives `object` its own sorting override ("UI", `order`); RemoveCanvas puts back what it had before.
    void ApplyCanvas(engine::GameObject& object, int order);
    void RemoveCanvas(engine::GameObject& object);
    // Sets the layer and order of the own sorting override of the button's child "Image", where it has one.
    static void UpdateCanvasSortingOrder(engine::GameObject* button, int order, const std::string& layer);
    void SetStickerParticle(engine::GameObject& target);
    // Closes this popup's own screen, once, whatever is on top (a screen pushed over it stays).
    void CloseOwnScreen();
    // Flies the items of `row` into `target`, the way the variant flies a row of that name.
    engine::Routine MoveColors(engine::GameObject* row, engine::GameObject* target);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The panels the popup flies into; at most one is present in practice.
    struct Panels {
        CommonMode* tools = nullptr;
        ColourModeButtons* colours = nullptr;
    };
    struct Flight {
        engine::Ref<engine::GameObject> row, target;
    };
    // How a row's items leave it: a sideways nudge and a climb (at once), then the flight when the climb ends.
    struct Nudge {
        bool flies = false;  // rows of other names only wait
        float dx = 0, xSeconds = 0, dy = 0, ySeconds = 0;
        bool climbOutCirc = false, flightOutCirc = false;
        bool clipped = false;           // the window clips the item until its flight
        bool clipFirstChild = false;    // and the item's first child too
        bool cueOnFirstLaunch = false;  // the cue goes with the first item launched, else with the launch counter at 0
        std::shared_ptr<const engine::AudioClip> RevealPopup::*sound = nullptr;
        bool shine = false;
    };
    enum class Shrink { ThroughPointFour, Straight };

  protected:
    // The variant's own answers.
    virtual void Prepare(const Panels&) {}
    virtual engine::GameObject* BoxOf(const Panels& panels) = 0;
    virtual std::vector<Flight> Flights(const Panels& panels) = 0;
    virtual Nudge NudgeFor(const std::string& rowName) const = 0;
    virtual Shrink shrink() const { return Shrink::ThroughPointFour; }
    virtual bool hidesDarkOnClose() const { return true; }
    virtual bool logsTargets() const { return false; }

    // The colour-pages panel's five fill-mode buttons to `layer`, `order` (no panel: nothing).
    void SetFillModeButtons(int order, const std::string& layer);
    static engine::GameObject* Grandparent(engine::GameObject* button);
    static engine::GameObject* Parent(engine::GameObject* button);

  private:
    engine::Routine Reveal();
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
    std::optional<RaisedLayer> box_;
    bool fillButtonsRaised_ = false;
};
}  // namespace game
