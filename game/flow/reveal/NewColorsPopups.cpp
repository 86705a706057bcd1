/*
 * Gives the shared reveal base what differs per popup: the box to show, the list of rows with
 * their target buttons, and the motion of each row. Targets come from the painting tools or from
 * the colour mode buttons, with the tools preferred when both are present. Motion is looked up by
 * row name, apart from the flight list, so a new row needs attention in both places.
 */
#include "game/flow/reveal/NewColorsPopups.h"

#include "game/canvas/CommonMode.h"
#include "game/core/ui/ColourModeButtons.h"

using game::ColourModeButtons;
using game::RevealPopup;

namespace {

using Nudge = RevealPopup::Nudge;

// The nudge of a clipped row: 30 aside and 200 up in 0.02 s, the colour sound as the counter reaches 0.
Nudge Clipped(bool shine) {
    Nudge nudge{.flies = true, .dx = 30, .xSeconds = 0.02f, .dy = 200, .ySeconds = 0.02f, .clipped = true};
    nudge.sound = &RevealPopup::ColorSound;
    nudge.shine = shine;
    return nudge;
}

// The slower nudge of the colour rows: 70 aside and 170 up in 0.1 s, never clipped.
Nudge Wide() {
    return {.flies = true, .dx = 70, .xSeconds = 0.1f, .dy = 170, .ySeconds = 0.1f};
}

// Goes 100 aside and 120 up, easing out on a circular curve in both the climb and the flight. Only
// the sideways time varies: 0.04 s equals the climb's time, 0.02 s is half of it. Sound and shine
// are left to the caller.
Nudge StickerNudge(float xSeconds) {
    Nudge nudge{.flies = true, .dx = 100, .xSeconds = xSeconds, .dy = 120, .ySeconds = 0.04f};
    nudge.climbOutCirc = nudge.flightOutCirc = true;
    return nudge;
}

}  // namespace

// --- colours and stickers ---------------------------------------------------------------------------------------

engine::GameObject* NewColorsAndStickerPopup::BoxOf(const Panels& panels) {
    // The box is found by climbing from the crayon button, so moving that button in the hierarchy
    // changes the result. Null over the colour panel.
    return panels.tools ? Grandparent(panels.tools->ColorBox_BtnCrayon.get()) : nullptr;
}

std::vector<RevealPopup::Flight> NewColorsAndStickerPopup::Flights(const Panels& panels) {
    // Its rows need the painting tool panel; elsewhere nothing flies and it closes 1.5 s after the pulse.
    if (!panels.tools)
        return {};
    const CommonMode& tools = *panels.tools;
    return {{CrayonColorsRow, tools.ColorBox_BtnCrayon},
            {GlitterColorsRow, tools.ColorBox_BtnGlitter},
            {PaintColorsRow, tools.ColorBox_BtnWater},
            {StickersRow, tools.ColorBox_BtnSticker}};
}

// Names are compared exactly, case included, and an unmatched row takes the wide nudge:
// "CrayonColorsRow" goes 70 aside and 170 up, with no sound set here.
Nudge NewColorsAndStickerPopup::NudgeFor(const std::string& rowName) const {
    if (rowName == "PaintColorsRow") {
        // Clipped presets the colour sound, which is why it has to be cleared again below.
        Nudge nudge = Clipped(false);
        nudge.sound = nullptr;  // this one flies in silence
        nudge.clipFirstChild = true;
        return nudge;
    }
    if (rowName == "StickersRow")
        return StickerNudge(0.04f);
    return Wide();
}

// --- colours ----------------------------------------------------------------------------------------------------

engine::GameObject* NewColorsPopup::BoxOf(const Panels& panels) {
    // Tools are tested first here and in Flights, so the box and the flight targets come from the
    // same panel.
    if (panels.tools)
        return Grandparent(panels.tools->ColorBox_BtnPattern.get());
    if (panels.colours) {
        // More than a lookup: over the colour panel, asking for the box also sets the fill mode
        // buttons. The box is one level above the pattern button here, against two in the tool
        // panel.
        SetFillModeButtons(10, "UI");
        return Parent(panels.colours->Btn_PatternColorMode.get());
    }
    return nullptr;
}

std::vector<RevealPopup::Flight> NewColorsPopup::Flights(const Panels& panels) {
    if (panels.tools) {
        const CommonMode& tools = *panels.tools;
        return {{CrayonColorsRow, tools.ColorBox_BtnCrayon},
                {GlitterColorsRow, tools.ColorBox_BtnGlitter},
                {PaintingColorsRow, tools.ColorBox_BtnWater},
                {patterncolorsRow, tools.ColorBox_BtnPattern}};
    }
    // The same four rows in the same order as above, aimed at the colour panel's buttons.
    if (panels.colours) {
        const ColourModeButtons& colours = *panels.colours;
        return {{CrayonColorsRow, colours.Btn_CrayonColorMode},
                {GlitterColorsRow, colours.Btn_GlitterColorMode},
                {PaintingColorsRow, colours.Btn_WaterColorMode},
                {patterncolorsRow, colours.Btn_PatternColorMode}};
    }
    return {};
}

// Every row shines. Crayon, glitter and painting rows match neither name and end in the wide
// nudge, which gets the colour sound added; the "StickerRow" branch sets none.
Nudge NewColorsPopup::NudgeFor(const std::string& rowName) const {
    if (rowName == "PatternColorsRow")
        return Clipped(true);
    if (rowName == "StickerRow") {
        Nudge nudge = StickerNudge(0.02f);
        nudge.shine = true;
        return nudge;
    }
    Nudge nudge = Wide();
    nudge.sound = &RevealPopup::ColorSound;
    nudge.shine = true;
    return nudge;
}

// --- patterns only ----------------------------------------------------------------------------------------------

namespace {

// The one place that picks the panel for the three-row popup; null when there is no panel or its
// pattern button is empty.
engine::GameObject* PatternButton(CommonMode* tools, ColourModeButtons* colours) {
    if (tools)
        return tools->ColorBox_BtnPattern.get();
    return colours ? colours->Btn_PatternColorMode.get() : nullptr;
}

}  // namespace

engine::GameObject* NewColorsPopup_OnlyPattern::BoxOf(const Panels& panels) {
    // Depends on the colour panel alone, so the fill mode buttons are set even when tools are
    // present and the box then comes from the tool panel.
    if (panels.colours)
        SetFillModeButtons(10, "UI");
    return Grandparent(PatternButton(panels.tools, panels.colours));
}

std::vector<RevealPopup::Flight> NewColorsPopup_OnlyPattern::Flights(const Panels& panels) {
    engine::GameObject* button = PatternButton(panels.tools, panels.colours);
    // Without a target the list stays empty, rather than holding three rows with nowhere to go.
    if (!button)
        return {};
    return {{patterncolorsRow1, button}, {patterncolorsRow2, button}, {patterncolorsRow3, button}};
}

// The name is ignored: all three rows move alike, 30 aside and 200 up, without shine.
Nudge NewColorsPopup_OnlyPattern::NudgeFor(const std::string&) const {
    return Clipped(false);
}

engine::GameObject* NewColorsPopup_OnlyPattern_New::BoxOf(const Panels& panels) {
    if (panels.colours)
        SetFillModeButtons(10, "UI");
    // The box is located from the pattern button alone, although the five rows land on five
    // different buttons.
    return Grandparent(PatternButton(panels.tools, panels.colours));
}

std::vector<RevealPopup::Flight> NewColorsPopup_OnlyPattern_New::Flights(const Panels& panels) {
    if (panels.tools) {
        const CommonMode& tools = *panels.tools;
        return {{patterncolorsRow1, tools.ColorBox_BtnCrayon},
                {patterncolorsRow2, tools.ColorBox_BtnGlitter},
                {patterncolorsRow3, tools.ColorBox_BtnWater},
                {patterncolorsRow4, tools.ColorBox_BtnPattern},
                {patterncolorsRow5, tools.ColorBox_BtnSticker}};
    }
    // Rows 1 to 4 meet the same kinds of button as in the tool panel; only row 5 differs, going to
    // the automatic colour button instead of the stickers.
    if (panels.colours) {
        const ColourModeButtons& colours = *panels.colours;
        return {{patterncolorsRow1, colours.Btn_CrayonColorMode},
                {patterncolorsRow2, colours.Btn_GlitterColorMode},
                {patterncolorsRow3, colours.Btn_WaterColorMode},
                {patterncolorsRow4, colours.Btn_PatternColorMode},
                {patterncolorsRow5, colours.Btn_AutomatiColorMode}};
    }
    return {};
}

Nudge NewColorsPopup_OnlyPattern_New::NudgeFor(const std::string&) const {
    return Clipped(false);
}
