/*
 * Builds the keyboard-mode objects in code and wires them into one controller.
 * AddKeyboardNavigation takes the running event system or creates one, hangs the highlight and the
 * badge under the UI canvas, then fills the controller on an inactive object and activates it
 * last. The small builders return references to what they made, and the controller's fields are
 * where those pieces meet.
 */
#include "game/core/keyboard/KeyboardNavigationScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/keyboard/HighlightColorChange.h"
#include "game/core/keyboard/KeyboardNavigationArt.h"
#include "game/core/keyboard/KeyboardNavigationController.h"

using game::KeyboardNavigationArt;

namespace game {
namespace {

constexpr int kBadgeSortingOrder = 25000;  // above every screen, below an open dropdown list

// The picture ignores raycasts, so a highlight or badge lying over a control does not take its
// clicks. A sliced sprite keeps its corners when stretched to another size.
engine::Image& AddPicture(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite, bool sliced) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
    image.SetRaycastTarget(false);
    return image;
}

engine::GameObject& BuildHighlight(engine::GameObject& uiCanvas) {
    engine::GameObject& highlight = engine::AddUIObject(uiCanvas, KeyboardNavigationController::kHighlightName,
                                                        engine::Placement::Centre({100, 100}));
    engine::Image& frame = AddPicture(highlight, KeyboardNavigationArt::HighlightFrame(), true);
    // Negative margins push the glow 14 units past the frame on each side (a 100 x 100 frame gives
    // 128 x 128). As a child it also moves and hides with the frame.
    engine::GameObject& glow = engine::AddUIObject(highlight, "glow", engine::Placement::Stretch(-14, -14, -14, -14));
    engine::Image& halo = AddPicture(glow, KeyboardNavigationArt::HighlightGlow(), true);
    auto& colours = highlight.AddComponent<HighlightColorChange>();
    colours.defaultColor = {1.0f, 0.62f, 0.05f, 1};
    colours.defaultColor_Glow = {1.0f, 0.86f, 0.35f, 0.9f};
    colours.NewSettingScreen = {0.20f, 0.55f, 0.95f, 1};
    frame.SetColor(colours.defaultColor);
    halo.SetColor(colours.defaultColor_Glow);
    highlight.SetActive(false);  // hidden until a control takes the focus
    return highlight;
}

engine::GameObject& BuildBadge(engine::GameObject& uiCanvas) {
    engine::GameObject& badge =
        engine::AddUIObject(uiCanvas, "WifiStatus", engine::Placement::TopRight({24, 24}, {64, 64}));
    auto& layer = badge.AddComponent<engine::Canvas>();
    // Without the override the badge would sort with its parent canvas and the order below would
    // not count.
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kBadgeSortingOrder);
    AddPicture(badge, KeyboardNavigationArt::WifiBadge(), false);
    // This must stay the badge's first child, because the controller finds the offline sign by
    // that position.
    engine::GameObject& offline = engine::AddUIObject(badge, "OfflineSign", engine::Placement::Stretch());
    AddPicture(offline, KeyboardNavigationArt::OfflineBar(), false);
    return badge;
}

engine::GameObject& EventSystemObject() {
    // An event system already running is used as it is; the input module is added only to a new
    // one.
    if (engine::EventSystem* existing = engine::EventSystem::current())
        return existing->gameObject();
    engine::GameObject& object = engine::GameObject::Create("EventSystem");
    object.AddComponent<engine::EventSystem>();
    object.AddComponent<engine::StandaloneInputModule>();
    return object;
}

}  // namespace

void AddKeyboardNavigation(engine::GameObject& uiCanvas) {
    engine::GameObject& events = EventSystemObject();
    engine::GameObject& highlight = BuildHighlight(uiCanvas);
    engine::GameObject& badge = BuildBadge(uiCanvas);

    // Switched on once its fields are set: it decides keyboard mode as it wakes.
    engine::GameObject& object = engine::GameObject::Create("KeyboardNavigationController");
    object.SetActive(false);
    auto& controller = object.AddComponent<KeyboardNavigationController>();
    controller.HighlightImage = &highlight;
    controller.canvas = &uiCanvas;
    controller.EventSystem = &events;
    controller.defaultCursor = KeyboardNavigationArt::DefaultCursor();
    controller.clickCursor = KeyboardNavigationArt::ClickCursor();
    controller.wifiObject = &badge;
    object.SetActive(true);
}

}  // namespace game
