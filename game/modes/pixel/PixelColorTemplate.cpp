// The screen template "Prefabs/UIScreens/PixelColor" and its two parts "Prefabs/Pixel" (a board cell) and
// "Prefabs/ColorSwatch" (a colour of the swatch row).
//
// On the meadow: the left panel holds the coloured preview on a paper card, the swatch row on a strip that scrolls
// when the colours do not fit, and the number and hint buttons; the right panel holds the big answer board on its
// card. The next button waits below the bottom right corner, the close cross sits in the top right, the confetti
// and the demonstrating hand lie over everything.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/keyboard/ExplicitNavigation.h"
#include "game/core/ui/ScreenKit.h"
#include "game/modes/PixelManager.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/PixelCellButton.h"
#include "game/modes/pixel/PixelHand.h"
#include "game/modes/pixel/cellInfo.h"

using game::LoadBuiltInPixelPictures;
using game::PixelCellButton;
using game::PixelHand;

namespace {

using engine::Placement;
using namespace game::screenkit;

constexpr float kSwatchSide = 56;
const engine::Color kGridLine{0xB9 / 255.0f, 0xBE / 255.0f, 0xD0 / 255.0f, 1};

// FitGrid finds the frame in the board's parent by the board's name plus "Frame", so both must
// share one parent and keep this naming. The side given here is the room the cells are fitted
// into, not their final extent.
engine::GameObject& Board(engine::GameObject& card, const std::string& name, float side) {
    // Behind the board: the grid lines, which show in the gaps between the cells (one graphic for the whole grid,
    // sized to the cells by the screen).
    Fill(engine::AddUIObject(card, name + "Frame", Placement::Centre({side, side})), kGridLine);
    engine::GameObject& board = engine::AddUIObject(card, name, Placement::Centre({side, side}));
    board.AddComponent<engine::GridLayoutGroup>();
    return board;
}

// Hands the screen its preview board, swatch row and two buttons. The panel's horizontal place is
// provisional, since PlacePanels sets x again and keeps y.
engine::GameObject& BuildLeftPanel(engine::GameObject& area, PixelManager& screen) {
    Placement left{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {208, 0}, {400, 600}};
    engine::GameObject& panel = engine::AddUIObject(area, "LeftPanel", left);

    engine::GameObject& preview = Panel(panel, "PreviewCard", Placement::Top(0, {330, 360}));
    engine::GameObject& title = engine::AddUIObject(preview, "Title", Placement::Top(22, {290, 40}));
    Art(engine::AddUIObject(title, "Tiles", Placement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {4, 0}, {80, 20}}),
        "Art/Pixel/TitleTiles")
        .SetPreserveAspect(true);
    LocalisedLabel(title, "txt_Title", "txt_PixelArtTitle", "Pixel art", 28, Placement::Stretch(90, 0, 0, 0),
                   engine::TextAnchor::MiddleLeft);
    engine::GameObject& previewArea = engine::AddUIObject(preview, "PreviewArea", Placement::Stretch(25, 40, 25, 70));
    screen._pixelQuestionBoard = &Board(previewArea, "PixelQuestionBoard", 250);

    engine::GameObject& strip = Panel(panel, "SwatchStrip", Placement::Centre({400, 104}, {0, -118}));
    engine::GameObject& viewport = engine::AddUIObject(strip, "SwatchViewport", Placement::Stretch(14, 20, 14, 10));
    // Clips the swatches that lie outside the viewport while the row is scrolled.
    viewport.AddComponent<engine::RectMask2D>();
    Fill(viewport, {1, 1, 1, 0}, true);  // catches the drags that scroll the row
    // The width starts at 0 because the size fitter below supplies it; the height of 74 leaves
    // room for the 70-unit selection ring.
    engine::GameObject& row = engine::AddUIObject(viewport, "ColorSwatchContainer", Placement::Centre({0, 74}));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    // With control and expansion off, each swatch keeps its own 56 units and the gaps come from
    // the spacing that AdjustHorizontalSpacing sets.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetPadding({8, 8, 0, 0});
    // The row grows with its swatches: five need 5 × 56 + 4 × 13 + 16 = 348 units and fit the
    // strip of 400, six need 417 and have to scroll. The switch from a centred to a left-aligned
    // row in calculateSpaceAvailable happens at the same count.
    row.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetContent(row.rectTransform());
    scroll.SetViewport(viewport.rectTransform());
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    screen._colorSwatchContainer = &row;

    engine::Button& numbers =
        IconButton(panel, "btn_Number", Placement::Bottom(18, {96, 104}), "Art/Pixel/IconNumbersOff");
    // Replaces the whole position, hence the repeated 18. With the hint button at +70, the two
    // 96-unit buttons stand 44 units apart.
    numbers.gameObject().rectTransform()->SetAnchoredPosition({-70, 18});
    // The second look: numbers shown (the one at start).
    engine::GameObject& on =
        engine::AddUIObject(numbers.gameObject(), "NumbersOn", Placement::Centre({56, 56}, {0, 3}));
    // StartGame switches the looks by child index, 1 shown and 0 hidden, so adding or reordering
    // children of this button changes what it toggles.
    Art(on, "Art/Pixel/IconNumbersOn").SetPreserveAspect(true);
    Bind(numbers, screen, &PixelManager::OnNumberButtonPressed);
    screen._numberButton = &numbers.gameObject();

    engine::Button& hint =
        IconButton(panel, "btn_Hint", Placement::Bottom(18, {96, 104}), "Art/Pixel/IconHint", art::kRoundBlue);
    hint.gameObject().rectTransform()->SetAnchoredPosition({70, 18});
    Bind(hint, screen, &PixelManager::OnHintButtonPressed);
    screen._hintButton = &hint.gameObject();
    return panel;
}

engine::GameObject& BuildRightPanel(engine::GameObject& area, PixelManager& screen) {
    // Measured from the right edge, the panel covers 120 to 680 units. On a canvas 1136 wide that
    // is 456 to 1016, which leaves 48 units to the left panel's edge at 408.
    Placement right{{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-400, 0}, {560, 560}};
    engine::GameObject& panel = engine::AddUIObject(area, "RightPanel", right);
    engine::GameObject& card = Panel(panel, "AnswerCard", Placement::Stretch());
    screen._pixelAnswerBoard = &Board(card, "PixelAnswerBoard", 480);
    // The frame does not move with this line; FitGrid copies the board's position to it later.
    screen._pixelAnswerBoard->rectTransform()->SetAnchoredPosition({0, 6});
    return panel;
}

// Later siblings are drawn over earlier ones, so the order of creation matters: the confetti
// covers the panels, the next and close buttons stay above the confetti, and the hand comes last.
engine::GameObject& BuildPixelColor(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, PixelManager::kScreenName);
    auto& screen = root.AddComponent<PixelManager>();
    screen._lstQuestionsTextures = LoadBuiltInPixelPictures();

    engine::GameObject& area = engine::AddUIObject(root, "SafeArea", Placement::Stretch());
    screen._safeArea = &area;
    BuildLeftPanel(area, screen);
    BuildRightPanel(area, screen);

    engine::GameObject& confetti = engine::AddUIObject(root, "Confetti", Placement::Stretch());
    Art(confetti, "Art/Pixel/Confetti");
    confetti.AddComponent<CoverParent>().aspect = 1.5f;
    confetti.SetActive(false);
    screen._completeConfetti = &confetti;

    // The pivot is the bottom right corner, so at y = −200 a button 190 high has its top edge 10
    // units below the screen until it is moved up.
    Placement nextPlace{{1, 0}, {1, 0}, {1, 0}, {-36, -200}, {150, 190}};
    engine::Button& next = IconButton(root, "btn_Next", nextPlace, "Art/Kit/IconNext", art::kRound);
    Bind(next, screen, &PixelManager::OnNextButtonClick);
    next.gameObject().SetActive(false);
    screen.nextButtonTransform = &next.gameObject();

    engine::Button& close = CloseButton(root, "btn_Close", Placement::TopRight({24, 24}, {80, 86}));
    Bind(close, screen, &PixelManager::CloseFromSlider);

    engine::GameObject& hand = engine::AddUIObject(root, "HandHelp", Placement::Centre({0, 0}));
    // The pivot lies near the top of the picture, about 33 units from its left and 92 from its
    // bottom. That point stays on the parent's position while PixelHand scales the picture.
    Placement handPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.34f, 0.96f}, {0, 0}, {96, 96}};
    engine::GameObject& click = engine::AddUIObject(hand, "hand_click", handPlace);
    Art(click, "Art/Kit/PointingHand").SetPreserveAspect(true);
    // Sits on the inner object because it overwrites the local scale; the outer object is left
    // free for placing and hiding the hand.
    click.AddComponent<PixelHand>();
    hand.SetActive(false);
    screen._handHelp = &hand;

    // The keyboard focus starts on the number button, and on the first swatch once the row is built.
    root.AddComponent<ExplicitNavigation>().Firstselectable = screen._numberButton->GetComponent<engine::Button>();
    screen._audioSource = &root.AddComponent<engine::AudioSource>();
    screen._tapSound = game::audio::LoadClip("Sounds/Pixel/Tap", "PixelColor");
    screen._completeSound = game::audio::LoadClip("Sounds/Pixel/Complete", "PixelColor");
    // A clip that does not load is left out, so the list can be shorter than three or empty.
    for (const char* name : {"Sounds/Pixel/Motivation1", "Sounds/Pixel/Motivation2", "Sounds/Pixel/Motivation3"})
        if (auto clip = game::audio::LoadClip(name, "PixelColor"))
            screen._motivationSounds.push_back(clip);
    return root;
}

// The size of 30 matters only outside a board, since the board's grid gives its cells their own
// size.
engine::GameObject& BuildPixel(engine::Transform* parent) {
    engine::GameObject& cell = engine::GameObject::CreateUI("Pixel", parent);
    engine::Place(cell, Placement::Centre({30, 30}));
    Fill(cell, kCloud, false);
    Label(cell, "PixelId", "", 15, Placement::Stretch(), engine::TextAnchor::MiddleCenter, kInk);
    auto& press = cell.AddComponent<PixelCellButton>();
    press.SetTransition(engine::Selectable::Transition::None);  // the face's colour is the fill, never tinted
    cell.AddComponent<cellInfo>();
    auto& record = *cell.GetComponent<cellInfo>();
    engine::Ref<cellInfo> self = &record;
    // The keyboard's way to fill a cell; pointer presses go through
    // PixelCellButton::OnPointerDown. The manager is looked up at the press because BuildBoard
    // assigns it after this function has returned. The weak reference covers a cell that is gone
    // by then.
    press.onClick.AddListener([self] {
        if (cellInfo* c = self.get())
            if (PixelManager* screen = c->manager.get())
                screen->OnCellKeyPressed(*c);
    });
    return cell;
}

// The child names are part of the contract: SetLightColorToText finds the number by "Id". No
// button is added here; FillSelectionPanel adds one to each swatch it makes.
engine::GameObject& BuildColorSwatch(engine::Transform* parent) {
    engine::GameObject& swatch = engine::GameObject::CreateUI("ColorSwatch", parent);
    engine::Place(swatch, Placement::Centre({kSwatchSide, kSwatchSide}));
    // This image on the root is the one FillSelectionPanel tints; the edge is a child of its own
    // and so keeps its colours.
    Art(swatch, "Art/Pixel/Swatch", {}, true);
    Art(engine::AddUIObject(swatch, "Edge", Placement::Stretch()), "Art/Pixel/SwatchEdge");
    Label(swatch, "Id", "", 24, Placement::Stretch(), engine::TextAnchor::MiddleCenter, kInk);
    // At 70 units the ring reaches 7 units beyond the swatch on each side.
    engine::GameObject& ring =
        engine::AddUIObject(swatch, "SelectedCircle", Placement::Centre({kSwatchSide + 14, kSwatchSide + 14}));
    Art(ring, "Art/Pixel/SelectedCircle");
    ring.SetActive(false);
    swatch.AddComponent<ColorSwatch>();
    return swatch;
}

// These objects register the builders while the program's static objects are constructed. The
// paths are the lookup keys and must match the strings given to TemplateRegistry::Instantiate,
// such as kCellTemplate and kSwatchTemplate.
const engine::TemplateRegistrar screenTemplate("Prefabs/UIScreens/PixelColor", &BuildPixelColor);
const engine::TemplateRegistrar cellTemplate("Prefabs/Pixel", &BuildPixel);
const engine::TemplateRegistrar swatchTemplate("Prefabs/ColorSwatch", &BuildColorSwatch);

}  // namespace
