// The reveal of new patterns and stickers over the play screen: the patterns fly into the pattern button and, 1.5 s
// later, the stickers into the sticker button of the painting tool panel. Over colour pages, which have no
// stickers, the card keeps only its pattern row and the patterns fly into the colour panel's pattern button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/reveal/RevealPopup.h"

class NewPatternsAndStickerPopup : public game::RevealPopup {
  public:
    engine::Ref<engine::GameObject> PatternsRow, StickersRow;
    engine::Ref<engine::GameObject> BG, Mask, Container, PatternRowShadow, StickerRowShadow;

  protected:
    void Prepare(const Panels& panels) override;
    engine::GameObject* BoxOf(const Panels& panels) override;
    std::vector<Flight> Flights(const Panels& panels) override;
    Nudge NudgeFor(const std::string& rowName) const override;
};
