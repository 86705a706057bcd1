/*
 * Builds the gameplay screen's object tree in code and wires it up. BuildGamePlayScreen makes the
 * board as a root of its own and the rest under the UI canvas, binds the buttons and the slider to
 * GamePlayUI and GamePlayClose, and stores the parts in those two components' fields, through
 * which they are reached later. The board, the screen, the close panel and many parts inside them
 * are left inactive, so each has to be switched on before it shows. The mascot is hosted last,
 * once the fields are filled.
 */
#include "game/canvas/screen/GamePlayScreen.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/GamePlayBackground.h"
#include "game/canvas/GamePlayBoardSeam.h"
#include "game/canvas/GamePlayClose.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/GamePlayMascot.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenKit.h"

using game::CloseSliderTouch;
using game::HostGamePlayMascot;

namespace game::gameplayscreen {
namespace {

using engine::GameObject;
using engine::Placement;

constexpr int kToastSortingOrder = 27990;  // over the modes' own screens, under the rainbow

// Makes a path under kArt; the screenkit function of the same name is the one that puts an image
// on an object.
std::string Art(const char* name) {
    return std::string(kArt) + name;
}

// A picture that takes no touches.
engine::Image& Picture(GameObject& parent, const std::string& name, const Placement& placement, const char* art) {
    GameObject& object = engine::AddUIObject(parent, name, placement);
    engine::Image& image = game::screenkit::Art(object, Art(art));
    image.SetRaycastTarget(false);
    return image;
}

// A round button drawn by `art` on its first child "Image" (the part that pulses or bounces).
engine::Button& RoundButton(GameObject& parent, const std::string& name, const Placement& placement, const char* art) {
    GameObject& object = engine::AddUIObject(parent, name, placement);
    // The picture child takes no touches, so the hit area is this fill on the button itself,
    // invisible with its alpha of 0.
    game::screenkit::Fill(object, {1, 1, 1, 0}, true);
    auto& button = object.AddComponent<engine::Button>();
    Picture(object, "Image", Placement::Stretch(), art);
    return button;
}

// The board: its own canvas at the top of the scene, drawn by the main camera before the paint.
GameObject& Board() {
    GameObject& root = GameObject::CreateUI("GamePlayBoard");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetPlaneDistance(50);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetMatchWidthOrHeight(1);
    // The board's backgrounds (the picture's, the good-job one) and the reward cycle after Next.
    GameObject& background = engine::AddUIObject(root, "Gameplay_Background", Placement::Stretch());
    background.AddComponent<GamePlayBackground>();
    // The hook is a shared variable, set again at each build. The lambda captures nothing and
    // finds the board through the screen it is given, so it does not hold on to this build's
    // objects. With no board, or no GamePlayBackground on it, the plain routine runs instead.
    game::gameplayboard::MoveGamePlayBackground = [](GamePlayUI& screen) -> engine::Routine {
        GameObject* board = screen.Gameplay_Background.get();
        GamePlayBackground* routine = board ? board->GetComponent<GamePlayBackground>() : nullptr;
        return routine ? routine->MoveGamePlayBackground() : game::gameplayboard::PlainBoardRoutine(screen);
    };
    root.SetActive(false);
    return root;
}

// The slide-to-leave control: a track, the knob that slides along it to the target house, and the hand hint.
engine::Slider& CloseSlider(GameObject& panel, GamePlayClose& close) {
    GameObject& object = engine::AddUIObject(panel, "Slider", Placement{{0, 1}, {0, 1}, {0, 1}, {150, -2}, {380, 84}});
    GameObject& glow = engine::AddUIObject(object, "Background", Placement::Stretch(-8, -8, -8, -8));
    game::screenkit::Fill(glow, {1, 0xC9 / 255.0f, 0x3C / 255.0f, 0.55f}).SetRaycastTarget(false);
    glow.SetActive(false);
    game::screenkit::Art(object, Art("SliderTrack"), {}, true);
    GameObject& target = engine::AddUIObject(object, "CloseTargetImage",
                                             Placement{{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-46, 0}, {104, 104}});
    game::screenkit::Art(target, Art("CloseTarget")).SetRaycastTarget(false);
    target.SetActive(false);
    // The inset of 46 at both ends leaves the knob's centre 380 - 92 = 288 units to travel. The
    // far end of that stretch lies 46 in from the right edge, on the centre of CloseTargetImage,
    // so changing the inset means moving the target too.
    GameObject& area = engine::AddUIObject(object, "Handle Slide Area", Placement::Stretch(46, 0, 46, 0));
    GameObject& knob = engine::AddUIObject(area, "Handle", Placement::Centre({96, 96}));
    game::screenkit::Art(knob, Art("SliderKnob"), {}, true);
    GameObject& hand =
        engine::AddUIObject(object, "HandImage", Placement{{0, 0.5f}, {0, 0.5f}, {0.5f, 1}, {37, 0}, {76, 90}});
    game::screenkit::Art(hand, Art("Hand")).SetRaycastTarget(false);
    hand.SetActive(false);

    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetHandleRect(knob.rectTransform());
    slider.SetValueWithoutNotify(0);
    // Held as Refs, with the owner tested at each change of value, so that a change with no panel
    // behind it is dropped.
    engine::Ref<GamePlayClose> owner = &close;
    engine::Ref<engine::Slider> self = &slider;
    slider.onValueChanged.AddListener([owner, self](float) {
        if (GamePlayClose* c = owner.get())
            c->OnCloseSlider(self.get());
    });
    object.AddComponent<CloseSliderTouch>().panel = &close;
    return slider;
}

// The eraser and, under it, the tray of its three sizes (each with its highlight "Chosen"; "55" starts chosen).
GameObject& Eraser(GameObject& panel, GamePlayClose& close) {
    // The holder sits a little above the top edge, so the button's resting y (-66) keeps it in the top strip.
    GameObject& holder =
        engine::AddUIObject(panel, "EraserHolder", Placement{{0, 1}, {0, 1}, {0.5f, 0.5f}, {610, 22}, {88, 88}});
    // The holder's centre is 22 above the top edge and the button's 66 below that, so the button
    // rests with its centre 44 under the edge and, being 88 high, just touches it.
    engine::Button& eraser = RoundButton(
        holder, "Eraserbutton", Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -66}, {88, 88}}, "Eraser");
    game::screenkit::Bind(eraser, close, &GamePlayClose::OnEraserButtonPressed);
    GameObject& tray = engine::AddUIObject(eraser.gameObject(), "Content",
                                           Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -8}, {96, 262}});
    game::screenkit::Art(tray, Art("EraserSizeTray"), {}, true);
    GameObject& sizes = engine::AddUIObject(tray, "Sizes", Placement::Stretch());
    // y is a button's centre, counted down from the tray's top: -46, -130, -214. Less half a
    // height, the top offsets are 8, 92 and 176, which leaves gaps of 8, and the last button ends
    // at 252 of the tray's 262.
    float y = -46;
    for (const char* size : {"40", "55", "70"}) {
        const std::string art = std::string("EraserSize") + size;
        engine::Button& button = RoundButton(sizes, size, Placement::Top(-y - 38, {76, 76}), art.c_str());
        GameObject& chosen = engine::AddUIObject(button.gameObject(), "Chosen", Placement::Stretch(-8, -8, -8, -8));
        game::screenkit::Art(chosen, Art("EraserSizeChosen")).SetRaycastTarget(false);
        // Compared as strings; two plain character pointers would compare addresses.
        chosen.SetActive(std::string(size) == "55");
        // The three sizes share one handler; here they differ in object name, art and place.
        game::screenkit::Bind(button, close, &GamePlayClose::OnEraseScaleChangeButton);
        y -= 84;
    }
    tray.SetActive(false);
    // The button is returned, not its holder. The tray is the button's child, so switching the
    // button off hides the tray with it.
    return eraser.gameObject();
}

GameObject& ExitToast(GameObject& screen) {
    GameObject& toast = engine::AddUIObject(screen, "ExitToast", Placement::Bottom(60, {560, 74}));
    auto& layer = toast.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kToastSortingOrder);
    engine::Text& text = game::screenkit::Toast(toast);
    text.gameObject().SetActive(false);  // the localised caption below takes its place
    game::screenkit::LocalisedLabel(toast, "Caption", "txt_exit_toast", "Press back again to leave", 30,
                                    Placement::Stretch(24, 12, 24, 6))
        .SetColor(engine::Color::white());
    toast.SetActive(false);
    return toast;
}

// A mascot layer: an empty stage the mascot fills with its drawing when it comes on.
GameObject& Layer(GameObject& screen, const char* name, const Placement& placement) {
    GameObject& layer = engine::AddUIObject(screen, name, placement);
    layer.SetActive(false);
    return layer;
}

// The close panel's keyboard ring: Undo at the bottom left, the eraser above the board, Next at the bottom right,
// the focus first on Next. Screens laid over the board link their own buttons in between.
void FocusRing(GameObject& panel, engine::Button& undo, GameObject& eraser, engine::Button& next) {
    // The links read as up, down, left, right, and a control linked to itself keeps the focus in
    // that direction: from Undo, up leads to the eraser and right to Next, while down and left
    // stay put.
    auto& ring = panel.AddComponent<ExplicitKeyboardNavigation>();
    engine::Selectable* eraserButton = eraser.GetComponent<engine::Selectable>();
    undo.SetNavigation(engine::Navigation::Explicit(eraserButton, &undo, &undo, &next));
    next.SetNavigation(engine::Navigation::Explicit(eraserButton, &next, &undo, &next));
    ring.lstOfExplicitSelectables = {{&undo, &undo.gameObject()}, {&next, &next.gameObject()}};
    // Without a selectable on the eraser, the ring holds just Undo and Next, and their upward link
    // is null.
    if (eraserButton) {
        eraserButton->SetNavigation(engine::Navigation::Explicit(eraserButton, &undo, &undo, &next));
        ring.lstOfExplicitSelectables.push_back({eraserButton, &eraserButton->gameObject()});
    }
    ring.lstOfDefaultSelectables = {{&next, &next.gameObject()}};
    // Set after both lists are filled, so the flag does not announce lists that are still empty.
    ring.IsListLoaded = true;
}

}  // namespace

GameObject& BuildGamePlayScreen(GameObject& uiCanvas) {
    // The board is not a child of the screen, so switching the screen on or off leaves it as it
    // is; GamePlayUI gets it through BoardCanvas.
    GameObject& board = Board();

    GameObject& screen = engine::AddUIObject(uiCanvas, "GamePlay", Placement::Stretch());
    // Switched off before its components and children are added, so the screen is not showing
    // while it is half built.
    screen.SetActive(false);
    screen.AddComponent<engine::CanvasGroup>();
    auto& gameplay = screen.AddComponent<GamePlayUI>();
    // The result of Find is used unchecked: the name must stay the one that Board() gives its
    // child.
    gameplay.Gameplay_Background = &board.transform().Find("Gameplay_Background")->gameObject();
    gameplay.BoardCanvas = &board;

    gameplay.TikkoCanvas = &Layer(screen, "TikkoCanvas", Placement{{0, 0}, {0, 0}, {0.5f, 0}, {220, 0}, {200, 260}});

    GameObject& panel = engine::AddUIObject(screen, "gameplayCloseTransform", Placement::Stretch());
    auto& close = panel.AddComponent<GamePlayClose>();
    // The first child of the panel, so the slider and the buttons come after it and lie over the
    // dimming.
    GameObject& dim = engine::AddUIObject(panel, "BlackBackground", Placement::Stretch());
    game::screenkit::Fill(dim, game::screenkit::kDim, true);
    dim.SetActive(false);
    close.BlackBackground = &dim;
    close.slidermenu = &CloseSlider(panel, close);

    // Holder and button carry the same name, so a search by name among the panel's children meets
    // the holder. Both components are given the inner button, which is the one to switch on and
    // off.
    GameObject& nextHolder =
        engine::AddUIObject(panel, "NextButton", Placement{{1, 0}, {1, 0}, {0.5f, 0}, {-86, 4}, {120, 120}});
    engine::Button& next =
        RoundButton(nextHolder, "NextButton", Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {120, 120}}, "Next");
    game::screenkit::Bind(next, gameplay, &GamePlayUI::OnNextButtonPressed);
    close.nextButton = &next.gameObject();

    GameObject& eraser = Eraser(panel, close);
    engine::Button& undo =
        RoundButton(panel, "Undobutton", Placement{{0, 0}, {0, 0}, {0.5f, 0.5f}, {74, 46}, {88, 88}}, "Undo");
    game::screenkit::Bind(undo, close, &GamePlayClose::OnUndoButtonPressed);
    // These three are switched off one by one besides the panel itself, so showing the panel
    // brings up the slider but none of them.
    eraser.SetActive(false);
    undo.gameObject().SetActive(false);
    next.gameObject().SetActive(false);
    FocusRing(panel, undo, eraser, next);

    gameplay.gameplayCloseTransform = &panel;
    gameplay.nextButtonTransform = &next.gameObject();
    gameplay.Eraserbutton = &eraser;
    gameplay.Undobutton = &undo.gameObject();
    panel.SetActive(false);

    // Centred 60 left of the screen's edge and 260 wide, this layer spans -190 to 70: just its
    // right-hand 70 units are on screen.
    gameplay.LionCanvas = &Layer(screen, "LionCanvas", Placement{{0, 0}, {0, 0}, {0.5f, 0}, {-60, 25}, {260, 300}});
    gameplay.Board_tikkocanvas =
        &Layer(screen, "Board_tikkocanvas", Placement{{0, 0}, {0, 0}, {0.5f, 0}, {160, 0}, {220, 280}});
    gameplay.ExitToast = &ExitToast(screen);
    // Comes after the layers are stored in `gameplay`, so the mascot host is handed a screen whose
    // fields are complete.
    HostGamePlayMascot(gameplay);
    return screen;
}

}  // namespace game::gameplayscreen
