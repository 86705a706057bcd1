/*
 * Runs the garden's scrolling screen and the decor that is dragged across it. While enabled, it
 * listens to the scroll view, pushes positions that leave the range back into it, and shares that
 * view with the static scrolling switch. Disabling drops the listener, stops the background track
 * and, if the garden is no longer on the screen stack, builds the hub and pushes it. A decor's
 * drag works in its parent's coordinates; its end hands the object to the current screen instance,
 * which picks the band and the canvas order.
 */
#include "game/garden/BackGroundMoving.h"

#include <algorithm>

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/CharacterDragControl.h"

using game::ScreenPress;

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenScreen";

// The walk starts at the node itself, so a transform counts as its own ancestor. OnStack needs
// this when the stacked screen is the very object that carries the component.
bool IsAncestorOf(const engine::Transform& ancestor, const engine::Transform* node) {
    for (; node; node = node->parent())
        if (node == &ancestor)
            return true;
    return false;
}

}  // namespace

// Works on the view that OnEnable published, so it does nothing before a garden has been enabled
// or once that view is gone.
void BackGroundMoving::EnableDisbaleScrollHandle(bool IsEnable) {
    if (engine::ScrollRect* scroll = scrollHandler.get())
        scroll->SetHorizontal(IsEnable);
}

void BackGroundMoving::Awake() {
    Instance = this;
    // Flags of a previous visit must not carry over into this one.
    ResetCharacterStatics();
    // A scroll view assigned beforehand wins; the one on this object is only the fallback.
    if (!_ScrollRect)
        _ScrollRect = gameObject().GetComponent<engine::ScrollRect>();
}

void BackGroundMoving::OnEnable() {
    engine::ScrollRect* scroll = _ScrollRect.get();
    if (!scroll)
        return;
    // The listener holds a Ref instead of a raw this, so a call that arrives after the component
    // is gone finds null and does nothing.
    engine::Ref<BackGroundMoving> self = this;
    listener_ = scroll->onValueChanged.AddListener([self](engine::Vector2 p) {
        if (BackGroundMoving* mover = self.get())
            mover->OnValueChanged(p);
    });
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scrollHandler = scroll;
}

void BackGroundMoving::Start() {
    // Without a controller, a UI canvas or its rect, the height keeps its default of 640.
    if (GameUIController* central = GameUIController::Instance.get(); central && central->UICanvas)
        if (const engine::RectTransform* canvas = central->UICanvas->rectTransform())
            MainCanvasHeight = canvas->rect().height;
    engine::Log::Debug(kLabel, "CC MainCanvasHeight", MainCanvasHeight);
}

void BackGroundMoving::OnValueChanged(engine::Vector2 position) {
    engine::ScrollRect* scroll = _ScrollRect.get();
    if (!scroll)
        return;
    const float clamped = ClampScroll(position.x);
    // Writing only on a difference ends any echo: 1.08 is set to 1, and a change event raised by
    // that finds 1 already in range.
    if (clamped != position.x)
        scroll->SetHorizontalNormalizedPosition(clamped);
}

bool BackGroundMoving::OnStack() const {
    StackManager* stack = StackManager::Instance.get();
    if (!stack)
        return false;
    for (const auto& screen : stack->GameWindowStack)
        if (screen && IsAncestorOf(screen->transform(), &transform()))
            return true;
    return false;
}

void BackGroundMoving::OnDisable() {
    if (engine::ScrollRect* scroll = _ScrollRect.get(); scroll && listener_)
        scroll->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
    // This comes before the early returns below, so the track also stops when the garden is
    // disabled while still on the stack.
    if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
        bank->StopBgAudioloop();
    // The hub comes back once, when the garden has left the stack, and only when no hub is there already.
    StackManager* stack = StackManager::Instance.get();
    if (hubRestored_ || !stack || OnStack())
        return;
    for (const auto& screen : stack->GameWindowStack)
        if (screen && screen->name() == "ZumpoRoomRewamp")
            return;
    // Set before the load, so a load that fails is not tried again by a later disable.
    hubRestored_ = true;
    LoadZumpoRoom();
}

void BackGroundMoving::OnDestroy() {
    // A newer garden may have taken the slot in its Awake already; the older one must not clear
    // it.
    if (Instance.get() == this)
        Instance = nullptr;
}

void BackGroundMoving::LoadZumpoRoom() {
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    auto bundle = bundles ? bundles->GetAssetBundle(AssetBundleManager::ZumpoRoomRevampBundle) : nullptr;
    if (!bundle) {
        engine::Log::Error(kLabel, "the room bundle is not loaded; no hub to go back to");
        return;
    }
    GameUIController* central = GameUIController::Instance.get();
    engine::Transform* canvas = central && central->UICanvas ? &central->UICanvas->transform() : nullptr;
    auto made = engine::BundleTemplateRegistry::Instance().Instantiate(bundle, "ZumpoRoomRewamp", canvas);
    if (!made) {
        engine::Log::Error(kLabel, "ZumpoRoomRewamp ist null:", made.error());
        return;
    }
    // OnDisable recognises a hub on the stack by this exact name, so the two must stay the same.
    made.value()->SetName("ZumpoRoomRewamp");
    if (StackManager* stack = StackManager::Instance.get())
        stack->PushScreen(made.value());
}

void BackGroundMoving::OnBackButtonPressed() {
    if (!ScreenPress::GateOpen())
        return;
    // Closed before anything else happens, so a second tap within 1.2 s stops at the check above
    // and does not go back twice.
    ScreenPress::CloseGate(1.2f);
    ScreenPress::Click();
    if (engine::Transform* back = transform().Find("Viewport/SafeArea/BackButton"))
        ScreenPress::Bounce(&back->gameObject());
    ScreenPress::Back();
}

void BackGroundMoving::SnapObjectToScreenEdge(engine::RectTransform& objectRect, bool alignLeft) {
    engine::ScrollRect* scroll = _ScrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    engine::RectTransform* viewport = scroll ? scroll->viewRect() : nullptr;
    if (!content || !viewport) {
        engine::Log::Warning(kLabel, "[SnapObjectToScreenEdge] Required components are null!");
        return;
    }
    const float a = viewport->rect().width;
    // The distance the content can travel: a normalized position of 1 means scrolled by b. A
    // content 3000 wide in a view of 1136 gives 1864.
    const float b = content->rect().width - a;
    const std::string& name = objectRect.gameObject().name();
    const float w = name == "Plane" ? 348 : objectRect.rect().width;
    // Its place in the content: a toy in a holder of its own (the balloon stand) stands where its holder does.
    const engine::RectTransform* placed = &objectRect;
    // Climbs to the direct child of the content, because only there is the anchored x measured in
    // the content's own space. It stops early at a parent without a rect.
    while (placed->parent() && placed->parent() != content && placed->parent()->gameObject().rectTransform())
        placed = placed->parent()->gameObject().rectTransform();
    const float x = placed->anchoredPosition().x;
    const float onScreenLeft = x - w / 2 + content->anchoredPosition().x;
    const float onScreenRight = x + w / 2 + content->anchoredPosition().x;
    if (onScreenLeft >= 0 && onScreenRight <= a) {
        engine::Log::Debug(kLabel, "[SnapObjectToScreenEdge] Object '", name, "' is completely inside the screen.");
        return;
    }
    const bool wide = name == "BallonStand" || name == "FootBall" || name == "WoobleToy";
    // Leaves 100 units beside the toy, and 250 more on the left for the three named ones. With a =
    // 1136, b = 1864, x = 1500 and w = 200, alignLeft gives 1300 and a position of about 0.70;
    // otherwise t is 564, about 0.30.
    const float t = alignLeft ? x - w / 2 - (wide ? 250.0f : 0.0f) - 100 : x + w / 2 - a + 100;
    // Content no wider than the view cannot scroll, and b is the divisor below.
    if (b <= 0)
        return;
    const float target = std::clamp(t, 0.0f, b) / b;
    engine::Ref<engine::ScrollRect> keep = scroll;
    engine::tween::Value(scroll->horizontalNormalizedPosition(), target, 0.5f, [keep](float v) {
        if (engine::ScrollRect* s = keep.get())
            s->SetHorizontalNormalizedPosition(v);
    }).SetEase(LinearEaseType);
}

void BackGroundMoving::SetpositionAndLayer(engine::GameObject& decor) {
    engine::RectTransform* rect = decor.rectTransform();
    auto* canvas = decor.GetComponent<engine::Canvas>();
    if (!rect)
        return;
    // With the pivot at the bottom centre, the y compared with the bands and then animated is that
    // of the decor's foot.
    rect->SetPivot({0.5f, 0});
    const float y = rect->anchoredPosition().y;
    auto ground = [](const engine::Ref<engine::RectTransform>& band) {
        return band ? band->anchoredPosition().y : 0.0f;
    };
    float targetY;
    int order;
    // The first band whose ground lies strictly below the foot wins, so the tests must run from
    // the highest band to the lowest. With grounds at 100, 0 and -100, a foot at 40 fails the
    // first and settles at 0. An unset band is skipped.
    if (_Layer4RectTransform && y > ground(_Layer4RectTransform)) {
        targetY = ground(_Layer4RectTransform);
        order = 6;
    } else if (_Layer2RectTransform && y > ground(_Layer2RectTransform)) {
        targetY = ground(_Layer2RectTransform);
        order = rect->anchoredPosition().x < 330 ? 6 : 16;
    } else if (_Layer1RectTransform && y > ground(_Layer1RectTransform)) {
        targetY = ground(_Layer1RectTransform);
        order = 18;
    } else {
        // Below every band the decor lands on the front strip, 20 under its ground except for the
        // flower, with the highest order a drop can give.
        targetY = ground(bgLayer) - (decor.name() == "Flower" ? 0 : 20);
        order = 24;
    }
    if (canvas)
        canvas->SetSortingOrder(order);
    engine::tween::AnchorPosY(*rect, targetY, 0.3f).SetEase(LinearEaseType);
}

void GardenDecor::Begin(engine::Vector2 screen) {
    engine::RectTransform* rect = gameObject().rectTransform();
    engine::Transform* parent = transform().parent();
    engine::RectTransform* area = parent ? parent->gameObject().rectTransform() : nullptr;
    if (!rect || !area)
        return;
    engine::Vector2 local{};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen, nullptr, local);
    // Keeps the gap between finger and decor, so the object does not jump to the finger. Grabbed
    // at 480 while standing at 500, the offset is 20, and a finger at 600 puts it at 620.
    offset_ = rect->anchoredPosition() - local;
    // Above 24, the highest order a drop assigns, so the dragged decor is drawn over settled ones.
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(26);
}

void GardenDecor::Move(engine::Vector2 screen) {
    engine::RectTransform* rect = gameObject().rectTransform();
    engine::Transform* parent = transform().parent();
    engine::RectTransform* area = parent ? parent->gameObject().rectTransform() : nullptr;
    if (!rect || !area)
        return;
    engine::Vector2 local{};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen, nullptr, local);
    const engine::Vector2 p = local + offset_;
    const float half = area->rect().height / 2;
    // In a parent 640 high, y stays between -320 and 224. The parent must be at least 96 high,
    // since std::clamp needs its lower bound not to exceed the upper.
    rect->SetAnchoredPosition({std::clamp(p.x, 0.0f, area->rect().width), std::clamp(p.y, -half, half - 96)});
}

void GardenDecor::End() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect)
        return;
    // Moved before the band is chosen, because the middle band reads x: a drop at 120 becomes 300,
    // which is under 330 and gets order 6 there.
    if (rect->anchoredPosition().x < 300)
        rect->SetAnchoredPosition({300, rect->anchoredPosition().y});
    if (BackGroundMoving* mover = BackGroundMoving::Instance.get())
        mover->SetpositionAndLayer(gameObject());
}

}  // namespace game::garden
