// The colour-pages templates: the play screen "ZumpoWorkSheetModule" (the page on a paper card in the middle of
// the meadow, the pinch hint over it), the worksheet "WorkSheetSVGMode" that owns the page, and the colour panel
// "Prefabs/GameMode/ColorPagesPanel": the fill modes and their pencils along the left edge, the close slider in
// the top right corner, the eraser, undo, zoom and Next buttons down the right edge.
#include <iterator>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/canvas/panel/ColorNames.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/canvas/panel/ToolPanelContent.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"
#include "game/modes/WorksheetSVGImporter.h"
#include "game/modes/ZumpoWorkSheetInput.h"
#include "game/modes/ZumpoWorkSheetMode.h"
#include "game/modes/colorpages/ColorPageTapData.h"
#include "game/modes/colorpages/ColorPagesClose.h"
#include "game/modes/colorpages/ColorPagesPopUp.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// The scale is 720 / 890, about 0.809, and 592 times that is 478.9, hence 479; change both numbers
// together or the page is stretched.
constexpr engine::Vector2 kViewSize{720, 479};  // the 890 x 592 page, scaled to fit the smallest screens
constexpr float kPencil = 74;
// Upper limit for the water, crayon and glitter columns; the pattern column passes its own, larger
// one.
constexpr int kPencilsPerRow = 18;

// Builds the page view and its input first and hands them to the mode last, once both exist. The
// colour panel is not built here: the mode only gets the root as the parent to put it under.
engine::GameObject& BuildWorkSheetModule(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "ZumpoWorkSheetModule");
    auto& mode = root.AddComponent<ZumpoWorkSheetMode>();
    engine::GameObject& area = engine::AddUIObject(root, "SafeArea", Placement::Stretch());
    // The card shares the view's centre and is 36 larger each way, 756 x 515, so a border of 18
    // shows on every side. It is added before the view so that it lies beneath the page.
    Panel(area, "PageCard", Placement::Centre({kViewSize.x + 36, kViewSize.y + 36}, {40, -20}));
    engine::GameObject& view = engine::AddUIObject(area, "RawImage", Placement::Centre(kViewSize, {40, -20}));
    auto& image = view.AddComponent<engine::RawImage>();
    image.SetColor({1, 1, 1, 1});
    auto& input = view.AddComponent<ZumpoWorkSheetInput>();
    input.ColorFill = game::audio::LoadClip("Sounds/ColorPages/ColorFill", "ColorPages");
    // A child of the view, so its position is relative to the page. It starts hidden, as does the
    // pinch hint below, and the input component holds the reference to each.
    engine::GameObject& sparkle = engine::AddUIObject(view, "toy_back_effect_New", Placement::Centre({90, 90}));
    Art(sparkle, "Art/ColorPages/TapSparkle");
    sparkle.SetActive(false);
    input.TouchParticle = &sparkle;
    engine::GameObject& hint = engine::AddUIObject(area, "PinchHelp", Placement::Centre({150, 150}, {-230, -170}));
    Art(hint, "Art/ColorPages/PinchHint");
    hint.SetActive(false);
    input.PinchHelp = &hint;

    // Sits in the same column as the panel's eraser at 140 and undo at 20, one more step of 120
    // down. It belongs to this screen because its click goes to the input component, which the
    // panel does not know.
    engine::Button& zoom =
        IconButton(area, "ZoomButton", Placement{{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-84, -100}, {96, 96}},
                   "Art/ColorPages/IconZoom", art::kRoundBlue);
    Bind(zoom, input, &ZumpoWorkSheetInput::PerformZoom);
    mode.view = &image;
    mode.input = &input;
    mode.panelParent = &root;
    return root;
}

engine::GameObject& BuildWorkSheetSVGMode(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("WorkSheetSVGMode", parent);
    root.AddComponent<WorksheetSVGImporter>();
    return root;
}

// One column of pencils of a mode, in a scrolling strip; hidden until its mode is chosen.
engine::GameObject& PencilColumn(engine::GameObject& board, ColorPagesPopUp& panel, const std::string& mode,
                                 const std::vector<std::string>& names, size_t count) {
    // The left inset of 96 is where the mode box ends: it starts at 8 and is 88 wide.
    engine::GameObject& holder = engine::AddUIObject(board, mode + "Holder", Placement::Stretch(96, 10, 8, 10));
    engine::GameObject& viewport = engine::AddUIObject(holder, "Viewport", Placement::Stretch());
    viewport.AddComponent<engine::RectMask2D>();
    // The fill has zero alpha, so it shows nothing; it is there to give the gaps between pencils a
    // surface that a drag can start on.
    Fill(viewport, {1, 1, 1, 0}, true);
    engine::GameObject& column = engine::AddUIObject(viewport, mode, Placement::Top(0, {kPencil + 16, 0}));
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    // With size control and expansion off, each pencil keeps its own 74 x 74 and the layout only
    // places it.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetSpacing(8);
    layout.SetPadding({0, 0, 10, 10});
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The column is placed with height 0, so the fitter must supply the height that the scroll
    // works with. Eighteen pencils need 18 x 74 + 17 x 8 + 20 = 1488, far more than the board's
    // 560.
    column.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetContent(column.rectTransform());
    scroll.SetViewport(viewport.rectTransform());
    scroll.SetHorizontal(false);
    // Stops at the shorter of the list and the limit, so a row with fewer names than `count` is
    // fine.
    for (size_t i = 0; i < names.size() && i < count; ++i) {
        const std::string& name = names[i];
        engine::GameObject& pencil = engine::AddUIObject(column, name, Placement::Centre({kPencil, kPencil}));
        auto& button = pencil.AddComponent<engine::Button>();
        button.SetTargetGraphic(&Art(pencil, game::toolpanel::SwatchArt(mode, name), {}, true));
        button.SetTransition(engine::Selectable::Transition::None);
        Bind(button, panel, &ColorPagesPopUp::OnColorPencilClick);
        // Only water pencils carry a plain colour, looked up from the pencil's name. Code that
        // handles the other modes' pencils must not expect this component on them.
        if (mode == game::toolnames::kWater)
            pencil.AddComponent<ColorPageTapData>().screenWriteColor =
                engine::Color32::From(game::colornames::CheckColorCode(name));
    }
    // The holder is what gets hidden, while the column two levels below it is returned and stays
    // active itself. Showing a mode therefore means activating the holder; activating the returned
    // object alone changes nothing on screen.
    holder.SetActive(false);
    return column;
}

// The pop-up component is added first because the mode buttons and the pencils bind their clicks
// to it while they are being built. The close component joins it on the same root later, and each
// then holds a reference to the other.
engine::GameObject& BuildColorPagesPanel(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("ColorPagesPanel", parent);
    engine::Place(root, Placement::Stretch());
    auto& panel = root.AddComponent<ColorPagesPopUp>();
    panel.colorChange = game::audio::LoadClip("Sounds/ColorPages/ColorChange", "ColorPages");
    panel.SwapSound = game::audio::LoadClip("Sounds/ColorPages/Swap", "ColorPages");

    // The board along the left edge: the five modes in the first column, the chosen mode's pencils beside them.
    Placement boardPlace{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, -20}, {216, 560}};
    engine::GameObject& board = Panel(root, "ModeGameplay", boardPlace);
    engine::GameObject& modes =
        engine::AddUIObject(board, "Top_ColorBox", Placement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {88, 520}});
    engine::GameObject& highlight = engine::AddUIObject(modes, "Selected_obj", Placement::Centre({98, 98}));
    Art(highlight, "Art/ColorPages/PencilRing");
    highlight.SetActive(false);
    panel.selectedObj = &highlight;
    const struct {
        const char* name;
        const char* icon;
    } kModes[] = {{"AutomaticColorMode", "Art/ColorPages/IconAutomatic"},
                  {"WaterColorMode", "Art/Gameplay/Panel/ToolWater"},
                  {"CrayonColorMode", "Art/Gameplay/Panel/ToolCrayon"},
                  {"GlitterColorMode", "Art/Gameplay/Panel/ToolGlitter"},
                  {"PatternColorMode", "Art/Gameplay/Panel/ToolPattern"}};
    // Matched to kModes by index: a mode added, removed or moved in one array needs the same
    // change in the other, or a button lands in the wrong field.
    engine::Ref<engine::GameObject>* const kFields[] = {&panel.Btn_AutomatiColorMode, &panel.Btn_WaterColorMode,
                                                        &panel.Btn_CrayonColorMode, &panel.Btn_GlitterColorMode,
                                                        &panel.Btn_PatternColorMode};
    // Steps of 104 give centres at 208, 104, 0, -104 and -208, symmetric about the middle. Buttons
    // 88 high leave gaps of 16 and reach 252 from the centre, inside the box's half height of 260.
    float y = 208;
    for (std::size_t i = 0; i < std::size(kModes); ++i) {
        const auto& m = kModes[i];
        engine::Button& button = IconButton(modes, m.name, Placement::Centre({84, 88}, {0, y}), m.icon, art::kRound);
        Bind(button, panel, &ColorPagesPopUp::OnModeClick);
        *kFields[i] = &button.gameObject();
        y -= 104;
    }
    engine::GameObject& arrow = engine::AddUIObject(modes, "arrow", Placement::Centre({28, 28}, {52, 0}));
    Art(arrow, "Art/Kit/IconArrowRight");
    panel.TopColorBox = &modes;
    panel.Arrow = &arrow;
    // The mode buttons come first among the box's children: index 1 is the starting mode.
    highlight.transform().SetAsLastSibling();
    // With the ring and the arrow behind them, the buttons hold indices 0 to 4 in kModes order, so
    // index 1 is WaterColorMode. The ring was created before the buttons; left in front, it would
    // shift them by one and make index 1 AutomaticColorMode.
    arrow.transform().SetAsLastSibling();
    panel.WaterColorMode =
        &PencilColumn(board, panel, game::toolnames::kWater, game::toolpanel::WaterRow(), kPencilsPerRow);
    panel.CrayonColorMode =
        &PencilColumn(board, panel, game::toolnames::kCrayon, game::toolpanel::CrayonRow(), kPencilsPerRow);
    panel.GlitterColorMode =
        &PencilColumn(board, panel, game::toolnames::kGlitter, game::toolpanel::GlitterRow(), kPencilsPerRow);
    // Patterns may run to 64 entries instead of 18; the strip scrolls, so the extra length needs
    // no other change.
    panel.PatternColorMode = &PencilColumn(board, panel, game::toolnames::kPattern, game::toolpanel::PatternRow(), 64);

    // The controls down the right edge and the close slider in the top right corner.
    auto& close = root.AddComponent<ColorPagesClose>();
    close.colorPagesPopUp = &panel;
    panel.colorPagesClose = &close;
    // Anchored to the middle of the right edge, so these buttons keep their spacing on any screen
    // height.
    auto right = [](float yPos) { return Placement{{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-84, yPos}, {96, 96}}; };
    engine::Button& eraser = IconButton(root, "EraserButton", right(140), "Art/ColorPages/IconEraser", art::kRound);
    Bind(eraser, close, &ColorPagesClose::OnEraserButtonPressed);
    engine::GameObject& shine =
        engine::AddUIObject(eraser.gameObject(), "Sticker_Shine", Placement::Centre({120, 120}));
    Art(shine, "Art/ColorPages/EraserShine");
    shine.SetActive(false);
    close.EraserButton = &eraser.gameObject();
    close.EraserShine = &shine;
    engine::Button& undo = IconButton(root, "Undobutton", right(20), "Art/ColorPages/IconUndo", art::kRound);
    Bind(undo, close, &ColorPagesClose::OnUndoButtonPressed);
    // Anchored to the bottom corner instead, with the pivot on the button's lower edge, so 24 is
    // the gap beneath it.
    Placement nextPlace{{1, 0}, {1, 0}, {0.5f, 0}, {-84, 24}, {110, 110}};
    engine::Button& next = IconButton(root, "NextButton", nextPlace, "Art/Kit/IconNext", art::kRound);
    Bind(next, close, &ColorPagesClose::OnNextButtonPress);

    Placement sliderPlace{{1, 1}, {1, 1}, {1, 1}, {-20, -14}, {300, 80}};
    engine::GameObject& sliderObject = engine::AddUIObject(root, "CloseSlider", sliderPlace);
    Art(sliderObject, "Art/ColorPages/SliderTrack", {}, true);
    // The inset of 40 at both ends keeps the handle on the track: 76 wide, it reaches 38 past its
    // centre, which leaves 2 to spare at either end.
    engine::GameObject& area = engine::AddUIObject(sliderObject, "HandleSlideArea", Placement::Stretch(40, 0, 40, 0));
    engine::GameObject& handle = engine::AddUIObject(area, "Handle", Placement::Centre({76, 76}));
    Art(handle, "Art/ColorPages/SliderHandle");
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    slider.SetHandleRect(handle.rectTransform());
    slider.SetTransition(engine::Selectable::Transition::None);
    // The listener captures a Ref, not the component itself, so a value change that arrives after
    // the controls are destroyed finds null and is ignored.
    engine::Ref<ColorPagesClose> controls = &close;
    slider.onValueChanged.AddListener([controls](float value) {
        if (ColorPagesClose* c = controls.get())
            c->OnCloseSlider(value);
    });
    close.slidermenu = &slider;
    return root;
}

// These static objects register the builders at program start. The builders have internal linkage,
// so the path strings are how other code reaches them and must match what it asks for.
const engine::TemplateRegistrar screenTemplate("Prefabs/UIScreens/ZumpoWorkSheetModule", &BuildWorkSheetModule);
const engine::TemplateRegistrar worksheetTemplate("Prefabs/UIScreens/WorkSheetSVGMode", &BuildWorkSheetSVGMode);
const engine::TemplateRegistrar panelTemplate("Prefabs/GameMode/ColorPagesPanel", &BuildColorPagesPanel);

}  // namespace
