// The screen templates of the reveal popups: "Prefabs/UIScreens/NewPatternsAndStickerPopup" (opened over a
// picture), the main menu's "NewPatternsAndStickerPopup_IOS" and "NewColorsPopup_OnlyPatternIOS" (each with a
// close cross), and the four cards of colours, patterns and stickers. A dimmed layer holds a paper card with its
// heading and the pulsing "new" label and, in a clipping window, one row of tiles for each row that flies.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectMask2D.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/canvas/panel/ToolPanelContent.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/reveal/NewColorsIOSPopUP.h"
#include "game/flow/reveal/NewColorsPopups.h"
#include "game/flow/reveal/NewPatternsAndStickerPopup.h"

using game::RevealPopup;

namespace {

using engine::Placement;
using namespace game::screenkit;

// Which tiles a row shows: the swatches of one tool, or stickers.
struct RowKind {
    const char* tool;  // nullptr: stickers
    // A function, not a list, so the names are asked for when a popup is built and not while these
    // constants are being set up.
    const std::vector<std::string>& (*names)();
};
const RowKind kPatterns{game::toolnames::kPattern, &game::toolpanel::PatternRow};
const RowKind kStickers{nullptr, &game::toolpanel::StickerRow};
const RowKind kCrayons{game::toolnames::kCrayon, &game::toolpanel::CrayonRow};
const RowKind kGlitters{game::toolnames::kGlitter, &game::toolpanel::GlitterRow};
const RowKind kPaints{game::toolnames::kWater, &game::toolpanel::WaterRow};

constexpr float kRowStep = 96;  // one row and its shadow

// A row of `count` item tiles named `name` on a tile shadow, starting `skip` names into the kind's list.
engine::GameObject& Row(engine::GameObject& mask, const std::string& name, float y, const RowKind& kind, int count,
                        int skip = 0) {
    // Tiles are 70 wide, which leaves 8 between them. Eight tiles make a row of 624, just inside
    // the 640 of the shadow.
    constexpr float kStep = 78;
    // The shadow is a sibling of the row, not its child, because MoveColors sends off each child
    // of a row. It is added first so that the tiles are drawn over it, and BuildReveal finds it
    // again by the "Shadow" ending.
    engine::GameObject& shadow = engine::AddUIObject(mask, name + "Shadow", Placement::Centre({640, 90}, {0, y}));
    Art(shadow, art::kTile, art::kTileBorder);
    // The name is more than a label: MoveColors hands it to the variant's NudgeFor, which picks
    // how the tiles leave. A name the variant does not know can leave the row waiting in place.
    engine::GameObject& row =
        engine::AddUIObject(mask, name, Placement::Centre({kStep * static_cast<float>(count), 80}, {0, y}));
    const auto& names = kind.names();
    // An empty list gives a row without tiles and keeps the remainder below from dividing by zero.
    for (int i = 0; i < count && !names.empty(); ++i) {
        // Runs on from the start of the list when it is too short: with 10 names and a skip of 8,
        // the tiles show names 8, 9 and then 0 to 5.
        const std::string& item = names[static_cast<size_t>(skip + i) % names.size()];
        // Positions count from the row's left edge to the tile's middle: 39 for the first tile,
        // 117 for the second and 585 for the eighth.
        engine::GameObject& tile = engine::AddUIObject(
            row, item,
            Placement{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kStep * (static_cast<float>(i) + 0.5f), 0}, {70, 70}});
        Art(tile, kind.tool ? game::toolpanel::SwatchArt(kind.tool, item) : game::toolpanel::StickerArt(item))
            .SetPreserveAspect(true);
    }
    return row;
}

// The card: dimmed layer, paper card with heading and "new" label, a clipping window for `rows` rows, the shine
// and the two clips. Returns the window the rows go into.
engine::GameObject& Card(engine::GameObject& root, RevealPopup& popup, int rows, const char* headingKey,
                         const char* heading, engine::GameObject** container = nullptr) {
    Fill(root, {0, 0, 0, 0}, true);  // the dimming: black at 0.7 once the reveal starts
    // Added before the card, so it lies behind it. Reveal switches it off when the closing starts,
    // unless the variant keeps it.
    engine::GameObject& dark = engine::AddUIObject(root, "bgBlackImage", Placement::Stretch());
    Fill(dark, {0, 0, 0, 0.2f});
    popup.bgBlackImage = &dark;

    // The 110 matches the 20 and 90 that the window below keeps clear of the card's edges, so the
    // window is 96 per row plus 14. Two rows give a card 316 high and a window of 206. A change to
    // those margins has to be made here too.
    const float height = 110 + kRowStep * static_cast<float>(rows) + 14;
    // Left of the middle, clear of the tool panel along the right edge.
    engine::GameObject& card = Panel(root, "Container", Placement::Centre({680, height}, {-120, 0}));
    if (container)
        *container = &card;
    engine::Text& title = LocalisedLabel(card, "txtHeading", headingKey, heading, 34, Placement::Top(24, {460, 56}));
    title.SetFontStyle(engine::FontStyle::Bold);
    // A long translation shrinks from 34 down to 18 at the least to fit the 460 x 56 box.
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(18);
    title.SetResizeTextMaxSize(34);

    // Hangs on the card and not in the clipping window, so the pulse to 1.32 times its size is not
    // cut off. The text is its child and pulses with it.
    engine::GameObject& tag = engine::AddUIObject(card, "newTag", Placement::TopLeft({18, -10}, {120, 64}));
    Art(tag, "Art/Reveal/NewTag").SetPreserveAspect(true);
    engine::Text& tagText = LocalisedLabel(tag, "Text", "txt_reveal_new", "NEW", 26, Placement::Stretch(14, 10, 14, 8),
                                           engine::TextAnchor::MiddleCenter);
    tagText.SetFontStyle(engine::FontStyle::Bold);
    tagText.SetColor(engine::Color::white());
    popup.newTag = &tag;

    engine::GameObject& mask = engine::AddUIObject(card, "Mask", Placement::Stretch(20, 20, 20, 90));
    // Cuts off tiles at the window's edge for as long as their images are maskable; MoveColors
    // ends that when a tile begins its flight.
    mask.AddComponent<engine::RectMask2D>();

    engine::GameObject& shine = engine::AddUIObject(root, "Stickerparticle", Placement::Centre({120, 120}));
    Art(shine, "Art/Reveal/Sticker_Shine").SetPreserveAspect(true);
    // Stays hidden until a cue has moved it onto a button. Reveal takes over this very object as
    // Sticker_Particle.
    shine.SetActive(false);
    popup.Stickerparticle = &shine;

    // The source makes no sound by itself: the popup holds the clips and plays them through it
    // when a cue fires.
    auto& source = root.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    popup.audioSource = &source;
    popup.ColorSound = game::audio::LoadClip("Sounds/Reveal/ColorSound", "RevealPopup");
    popup.StickerSound = game::audio::LoadClip("Sounds/Reveal/StickerSound", "RevealPopup");
    return mask;
}

// The y of row `i` of `rows` in the window, top first.
float RowY(int i, int rows) {
    // Centres the rows around 0: four rows lie at 144, 48, -48 and -144, and a single row at 0.
    return kRowStep * (static_cast<float>(rows - 1) / 2 - static_cast<float>(i));
}

void AddClose(engine::GameObject& root, RevealPopup& popup) {
    auto& closer = root.AddComponent<NewColorsIOSPopUP>();
    closer.popup = &popup;
    // Looked up by name, so Card has to run before this. Without a card the cross goes on the
    // root.
    engine::Transform* card = root.transform().Find("Container");
    Bind(CloseButton(card ? card->gameObject() : root), closer, &NewColorsIOSPopUP::Close);
}

// Builds one popup class in its different forms. withStickers decides the heading, the height of
// the card and whether there is a second row; without it, StickersRow and StickerRowShadow are
// left unset.
engine::GameObject& BuildReveal(engine::Transform* parent, const std::string& name, bool withStickers, bool withClose) {
    engine::GameObject& root = Layer(parent, name);
    auto& popup = root.AddComponent<NewPatternsAndStickerPopup>();
    const int rows = withStickers ? 2 : 1;
    engine::GameObject* card = nullptr;
    engine::GameObject& mask =
        Card(root, popup, rows, withStickers ? "txt_reveal_patterns_stickers" : "txt_reveal_patterns",
             withStickers ? "New patterns and stickers!" : "New patterns!", &card);
    popup.Container = card;
    popup.Mask = &mask;
    popup.PatternsRow = &Row(mask, "PatternsRow", RowY(0, rows), kPatterns, 8);
    // Used without a null check because Row has just made this object; the name here must follow
    // the one passed to Row plus "Shadow".
    popup.PatternRowShadow = &mask.transform().Find("PatternsRowShadow")->gameObject();
    if (withStickers) {
        // Over colour pages, which have no stickers, the card says patterns only.
        engine::Text& patternsOnly = LocalisedLabel(*card, "txtHeadingPatterns", "txt_reveal_patterns", "New patterns!",
                                                    34, Placement::Top(24, {460, 56}));
        patternsOnly.SetFontStyle(engine::FontStyle::Bold);
        // Has the same place and size as the main heading, so only one of the two can be shown at
        // a time without the texts overlapping.
        patternsOnly.gameObject().SetActive(false);
        // The object is called "StickerRow" here but "StickersRow" on the four-row card, while the
        // field is StickersRow on both. NudgeFor sees the object's name, so the two spellings are
        // not interchangeable.
        popup.StickersRow = &Row(mask, "StickerRow", RowY(1, rows), kStickers, 8);
        popup.StickerRowShadow = &mask.transform().Find("StickerRowShadow")->gameObject();
    }
    if (withClose)
        AddClose(root, popup);
    return root;
}

engine::GameObject& BuildPatternsAndStickers(engine::Transform* parent) {
    return BuildReveal(parent, "NewPatternsAndStickerPopup", true, false);
}
engine::GameObject& BuildPatternsAndStickersIOS(engine::Transform* parent) {
    return BuildReveal(parent, "NewPatternsAndStickerPopup_IOS", true, true);
}
engine::GameObject& BuildOnlyPatternIOS(engine::Transform* parent) {
    return BuildReveal(parent, "NewColorsPopup_OnlyPatternIOS", false, true);
}

engine::GameObject& BuildColorsAndSticker(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "NewColorsAndStickerPopup");
    auto& popup = root.AddComponent<NewColorsAndStickerPopup>();
    engine::GameObject& mask = Card(root, popup, 4, "txt_reveal_colours_stickers", "New colours and stickers!");
    popup.CrayonColorsRow = &Row(mask, "CrayonColorsRow", RowY(0, 4), kCrayons, 8);
    popup.GlitterColorsRow = &Row(mask, "GlitterColorsRow", RowY(1, 4), kGlitters, 8);
    popup.PaintColorsRow = &Row(mask, "PaintColorsRow", RowY(2, 4), kPaints, 8);
    // The index given to RowY has to match the row's place in the order, and its second argument
    // the row count given to Card; otherwise rows overlap or slip out of the window.
    popup.StickersRow = &Row(mask, "StickersRow", RowY(3, 4), kStickers, 8);
    return root;
}

engine::GameObject& BuildColors(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "NewColorsPopup");
    auto& popup = root.AddComponent<NewColorsPopup>();
    engine::GameObject& mask = Card(root, popup, 4, "txt_reveal_colours", "New colours!");
    popup.CrayonColorsRow = &Row(mask, "CrayonColorsRow", RowY(0, 4), kCrayons, 8);
    popup.GlitterColorsRow = &Row(mask, "GlitterColorsRow", RowY(1, 4), kGlitters, 8);
    popup.PaintingColorsRow = &Row(mask, "PaintingColorsRow", RowY(2, 4), kPaints, 8);
    // The field and the object differ in capitals; the object's name is the one that reaches
    // NudgeFor.
    popup.patterncolorsRow = &Row(mask, "PatternColorsRow", RowY(3, 4), kPatterns, 8);
    return root;
}

engine::GameObject& BuildOnlyPattern(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "NewColorsPopup_OnlyPattern");
    auto& popup = root.AddComponent<NewColorsPopup_OnlyPattern>();
    engine::GameObject& mask = Card(root, popup, 3, "txt_reveal_patterns", "New patterns!");
    // The three rows walk through the pattern list in runs of eight, starting at 0, 8 and 16. It
    // takes 24 names to fill them without repeats; with 20, the third row shows 16 to 19 and then
    // 0 to 3.
    popup.patterncolorsRow1 = &Row(mask, "patterncolorsRow1", RowY(0, 3), kPatterns, 8);
    popup.patterncolorsRow2 = &Row(mask, "patterncolorsRow2", RowY(1, 3), kPatterns, 8, 8);
    popup.patterncolorsRow3 = &Row(mask, "patterncolorsRow3", RowY(2, 3), kPatterns, 8, 16);
    return root;
}

engine::GameObject& BuildOnlyPatternNew(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "NewColorsPopup_OnlyPattern_New");
    auto& popup = root.AddComponent<NewColorsPopup_OnlyPattern_New>();
    engine::GameObject& mask = Card(root, popup, 5, "txt_reveal_colours", "New colours!");
    // Pointers to the popup's own fields, so the loop below fills those and not copies. This list
    // and the kinds are read with the same index and must stay in step.
    engine::Ref<engine::GameObject>* rows[] = {&popup.patterncolorsRow1, &popup.patterncolorsRow2,
                                               &popup.patterncolorsRow3, &popup.patterncolorsRow4,
                                               &popup.patterncolorsRow5};
    // Despite the row names, just the fourth row holds patterns. The third, "patterncolorsRow3",
    // gets the water paints and lies at y = 0.
    const RowKind* kinds[] = {&kCrayons, &kGlitters, &kPaints, &kPatterns, &kStickers};
    for (int i = 0; i < 5; ++i)
        *rows[i] = &Row(mask, "patterncolorsRow" + std::to_string(i + 1), RowY(i, 5), *kinds[i], 8, 8);
    return root;
}

// These objects register their builders while static objects are constructed, before any screen is
// asked for. RevealOpener looks for "Prefabs/UIScreens/" plus the screen name, so the path must
// match the name it spawns, letter for letter.
const engine::TemplateRegistrar reveal("Prefabs/UIScreens/NewPatternsAndStickerPopup", &BuildPatternsAndStickers);
const engine::TemplateRegistrar revealIOS("Prefabs/UIScreens/NewPatternsAndStickerPopup_IOS",
                                          &BuildPatternsAndStickersIOS);
const engine::TemplateRegistrar onlyPatternIOS("Prefabs/UIScreens/NewColorsPopup_OnlyPatternIOS", &BuildOnlyPatternIOS);
const engine::TemplateRegistrar colorsAndSticker("Prefabs/UIScreens/NewColorsAndStickerPopup", &BuildColorsAndSticker);
const engine::TemplateRegistrar colors("Prefabs/UIScreens/NewColorsPopup", &BuildColors);
const engine::TemplateRegistrar onlyPattern("Prefabs/UIScreens/NewColorsPopup_OnlyPattern", &BuildOnlyPattern);
const engine::TemplateRegistrar onlyPatternNew("Prefabs/UIScreens/NewColorsPopup_OnlyPattern_New",
                                               &BuildOnlyPatternNew);

}  // namespace
