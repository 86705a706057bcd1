/*
 * Adapts one card to two panels. Prepare cuts it down to patterns when the colour panel is
 * present; BoxOf and Flights then choose the box and the targets, trying the tools first; NudgeFor
 * gives each row its motion.
 */
#include "game/flow/reveal/NewPatternsAndStickerPopup.h"

#include "engine/core/Transform.h"
#include "game/canvas/CommonMode.h"
#include "game/core/ui/ColourModeButtons.h"

using game::RevealPopup;

namespace {

constexpr float kOneRowHeight = 220;  // the card's heading and one row

// Does nothing for a null object or one without a RectTransform, so callers may pass optional
// parts unchecked.
void Reshape(engine::GameObject* object, engine::Vector2 at, engine::Vector2 size) {
    if (engine::RectTransform* rect = object ? object->rectTransform() : nullptr) {
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
    }
}

}  // namespace

void NewPatternsAndStickerPopup::Prepare(const Panels& panels) {
    if (!panels.colours)
        return;
    // Colour pages have no stickers: the card shrinks to its pattern row.
    if (engine::GameObject* row = StickersRow.get())
        row->SetActive(false);
    if (engine::GameObject* shadow = StickerRowShadow.get())
        shadow->SetActive(false);
    // The headings are swapped only when both are found; otherwise the current one stays, so the
    // card is not left without a heading.
    if (engine::Transform* both = Container ? Container->transform().Find("txtHeading") : nullptr)
        if (engine::Transform* patterns = Container->transform().Find("txtHeadingPatterns")) {
            both->gameObject().SetActive(false);
            patterns->gameObject().SetActive(true);
        }
    // Position and width are read back and kept, only the height changes: a card 680 wide and 400
    // high becomes 680 by 220.
    const engine::RectTransform* card = Container ? Container->rectTransform() : nullptr;
    Reshape(Container.get(), card ? card->anchoredPosition() : engine::Vector2{0, 0},
            {card ? card->sizeDelta().x : 680, kOneRowHeight});
    // The shadow and the row keep their sizes but both move to 0,0, so they stay aligned with each
    // other in the shorter card.
    Reshape(PatternRowShadow.get(), {0, 0},
            PatternRowShadow && PatternRowShadow->rectTransform() ? PatternRowShadow->rectTransform()->sizeDelta()
                                                                  : engine::Vector2{640, 90});
    Reshape(PatternsRow.get(), {0, 0},
            PatternsRow && PatternsRow->rectTransform() ? PatternsRow->rectTransform()->sizeDelta()
                                                        : engine::Vector2{624, 80});
}

engine::GameObject* NewPatternsAndStickerPopup::BoxOf(const Panels& panels) {
    if (panels.tools)
        return Grandparent(panels.tools->ColorBox_BtnPattern.get());
    if (panels.colours) {
        SetFillModeButtons(10, "UI");
        return Grandparent(panels.colours->Btn_PatternColorMode.get());
    }
    return nullptr;
}

std::vector<RevealPopup::Flight> NewPatternsAndStickerPopup::Flights(const Panels& panels) {
    if (panels.tools) {
        std::vector<Flight> flights{{PatternsRow, panels.tools->ColorBox_BtnPattern}};
        // The sticker flight is optional: a tool panel without that button gets the pattern flight
        // alone.
        if (panels.tools->ColorBox_BtnSticker)
            flights.push_back({StickersRow, panels.tools->ColorBox_BtnSticker});
        return flights;
    }
    if (panels.colours)
        return {{PatternsRow, panels.colours->Btn_PatternColorMode}};
    return {};
}

// A name matching neither row keeps the default nudge, apart from the cue flag.
RevealPopup::Nudge NewPatternsAndStickerPopup::NudgeFor(const std::string& rowName) const {
    Nudge nudge;
    if (rowName == "PatternsRow") {
        nudge = {.flies = true, .dx = 30, .xSeconds = 0.02f, .dy = 200, .ySeconds = 0.02f, .clipped = true};
        nudge.sound = &RevealPopup::ColorSound;
    } else if (rowName == "StickerRow") {
        nudge = {.flies = true, .dx = 100, .xSeconds = 0.02f, .dy = 120, .ySeconds = 0.04f};
        nudge.climbOutCirc = nudge.flightOutCirc = true;
        nudge.sound = &RevealPopup::StickerSound;
        nudge.shine = true;
    }
    // Set last because both branches assign a whole new Nudge, which would wipe an earlier value.
    nudge.cueOnFirstLaunch = true;
    return nudge;
}
