// The four other reveals, each a card of rows flown one after another into their buttons:
// - NewColorsAndStickerPopup: crayon, glitter and paint colours and stickers, into the painting tool panel only;
// - NewColorsPopup: crayon, glitter, paint and pattern colours, into either panel;
// - NewColorsPopup_OnlyPattern: three rows of patterns, all into the pattern button;
// - NewColorsPopup_OnlyPattern_New: five rows, one for each button of the panel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/reveal/RevealPopup.h"

class NewColorsAndStickerPopup : public game::RevealPopup {
  public:
    engine::Ref<engine::GameObject> CrayonColorsRow, GlitterColorsRow, PaintColorsRow, StickersRow;

  protected:
    engine::GameObject* BoxOf(const Panels& panels) override;
    std::vector<Flight> Flights(const Panels& panels) override;
    Nudge NudgeFor(const std::string& rowName) const override;
    Shrink shrink() const override { return Shrink::Straight; }
    bool hidesDarkOnClose() const override { return false; }
};

class NewColorsPopup : public game::RevealPopup {
  public:
    engine::Ref<engine::GameObject> CrayonColorsRow, GlitterColorsRow, PaintingColorsRow, patterncolorsRow, StickersRow;

  protected:
    engine::GameObject* BoxOf(const Panels& panels) override;
    std::vector<Flight> Flights(const Panels& panels) override;
    Nudge NudgeFor(const std::string& rowName) const override;
    bool hidesDarkOnClose() const override { return false; }
};

class NewColorsPopup_OnlyPattern : public game::RevealPopup {
  public:
    engine::Ref<engine::GameObject> patterncolorsRow1, patterncolorsRow2, patterncolorsRow3;

  protected:
    engine::GameObject* BoxOf(const Panels& panels) override;
    std::vector<Flight> Flights(const Panels& panels) override;
    Nudge NudgeFor(const std::string& rowName) const override;
};

class NewColorsPopup_OnlyPattern_New : public game::RevealPopup {
  public:
    engine::Ref<engine::GameObject> patterncolorsRow1, patterncolorsRow2, patterncolorsRow3, patterncolorsRow4,
        patterncolorsRow5;

  protected:
    engine::GameObject* BoxOf(const Panels& panels) override;
    std::vector<Flight> Flights(const Panels& panels) override;
    Nudge NudgeFor(const std::string& rowName) const override;
    bool logsTargets() const override { return true; }
};
