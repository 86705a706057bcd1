/*
 * Each LateUpdate works out one column in window pixels and either splits the drawing there or
 * puts the plain order back. ColumnNow holds the conditions and changes nothing. Layer raises the
 * lion's canvas one order and the strip two orders above the root canvas, then sets the two masks
 * that meet at the column; Unlayer takes this back. The choice is made afresh every frame, so
 * Layer must give the same result when repeated, and layered_ tells whether there is anything to
 * undo.
 */
#include "game/flow/LevelCompleteLayers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/core/ui/ScreenKit.h"

namespace {

engine::GameObject* LionLayer() {
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    return gameplay ? gameplay->LionCanvas.get() : nullptr;
}

engine::SkeletonGraphic* Lion() {
    LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get();
    return mascot ? mascot->LionSpineSkeletonAnimation.get() : nullptr;
}

// Whether anything of the canvas is drawn after `node` (in tree order), up to the canvas itself, leaving out
// `besides`.
bool DrawnAfter(const engine::Transform& node, const engine::Transform* besides) {
    // Climbs one parent at a time and looks only at siblings with a higher index, since these and
    // their subtrees are drawn later: for index 1 among 4 children, indices 2 and 3 are tested.
    // One active sibling holding a Graphic is enough, whatever its colour or position.
    for (const engine::Transform* t = &node; t->parent(); t = t->parent()) {
        const engine::Transform& parent = *t->parent();
        for (int i = t->GetSiblingIndex() + 1; i < parent.childCount(); ++i) {
            const engine::Transform* later = parent.GetChild(i);
            if (later != besides && later->gameObject().activeInHierarchy() &&
                !later->gameObject().GetComponentsInChildren<engine::Graphic>().empty())
                return true;
        }
        if (const auto* canvas = parent.gameObject().GetComponent<engine::Canvas>(); canvas && canvas->isRootCanvas())
            break;
    }
    return false;
}

// Whether another canvas sorts among the two orders above `root` that the lion and the strip take.
bool OrdersTaken(const engine::Canvas& root) {
    // With the root at order 10, another active root canvas at 11 or 12 counts as a clash; one at
    // 10 or 13 does not.
    for (const engine::Canvas* other : engine::Canvas::allCanvases())
        if (other != &root && other->isActiveAndEnabled() && other->isRootCanvas() &&
            other->sortingOrder() > root.sortingOrder() && other->sortingOrder() <= root.sortingOrder() + 2)
            return true;
    return false;
}

bool SamePlacement(const engine::RectTransform& a, const engine::RectTransform& b) {
    // Exact equality without a tolerance, so even the smallest move of the source is copied.
    return a.anchorMin() == b.anchorMin() && a.anchorMax() == b.anchorMax() && a.pivot() == b.pivot() &&
           a.anchoredPosition3D() == b.anchoredPosition3D() && a.sizeDelta() == b.sizeDelta() &&
           a.localScale() == b.localScale() && a.localRotation() == b.localRotation();
}

// The same look in the same place on the same-sized parent; what already matches is left alone (the board stands
// still through the flight).
void CopyLook(const engine::GameObject& from, engine::GameObject& to) {
    // The active state is carried over too, so a flash that is hidden on the screen is hidden in
    // the strip as well.
    if (to.activeSelf() != from.activeSelf())
        to.SetActive(from.activeSelf());
    const auto* look = from.GetComponent<engine::Graphic>();
    if (auto* copy = to.GetComponent<engine::Graphic>(); look && copy && !(copy->color() == look->color()))
        copy->SetColor(look->color());
    const engine::RectTransform* a = from.rectTransform();
    engine::RectTransform* b = to.rectTransform();
    if (!a || !b || SamePlacement(*a, *b))
        return;
    b->SetAnchorMin(a->anchorMin());
    b->SetAnchorMax(a->anchorMax());
    b->SetPivot(a->pivot());
    b->SetAnchoredPosition3D(a->anchoredPosition3D());
    b->SetSizeDelta(a->sizeDelta());
    to.transform().SetLocalScale(from.transform().localScale());
    to.transform().SetLocalRotation(from.transform().localRotation());
}

// A clip from `from` to `to` (window pixels, whole) on a mask over the full rectangle of its object.
void ClipColumns(engine::RectMask2D& mask, float from, float to) {
    const engine::RectTransform* rect = mask.rectTransform();
    if (!rect)
        return;
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(*rect);
    const engine::Vector3 scale = mask.transform().lossyScale();
    // A zero scale would divide by zero below; the negated form also turns away a NaN.
    if (!(scale.x > 0))
        return;
    const engine::Vector4 old = mask.padding();
    // Padding is in the mask's own units, hence the division by scale: a rectangle from 0 to 1000
    // pixels at scale 2, clipped from 300, gets a left padding of 150. The clamp to 0 keeps a
    // limit outside the rectangle from widening the mask, and the top and bottom paddings stay as
    // they were.
    mask.SetPadding({std::max(0.0f, (from - r.x) / scale.x), old.y, std::max(0.0f, (r.xMax() - to) / scale.x), old.w});
}

}  // namespace

// Both pieces must be placed before this call, because their placement is read here. The strip
// holds copies of the two objects' own graphics only, not of their children.
LevelCompleteLayers& LevelCompleteLayers::Add(engine::GameObject& root, const Piece& glow, const Piece& onBoard) {
    auto& layers = root.AddComponent<LevelCompleteLayers>();
    engine::GameObject& strip = engine::AddUIObject(root, "LionStrip", engine::Placement::Stretch());
    strip.AddComponent<engine::Canvas>();  // sorted over the lion while layered
    strip.AddComponent<engine::RectMask2D>();
    const auto copy = [&strip](const Piece& piece) -> engine::GameObject& {
        engine::GameObject& made = engine::AddUIObject(strip, piece.object->name(), engine::Placement::Stretch());
        // This gives the copy its starting state and placement; Layer repeats the copying on each
        // layered frame, which also keeps the colour in step.
        CopyLook(*piece.object, made);
        game::screenkit::Art(made, piece.art).SetRaycastTarget(false);
        return made;
    };
    layers.stripFlash = &copy(glow);
    layers.stripBoard = &copy(onBoard);
    // Hidden until Layer shows it, as the screen's own flash and board are drawn whole until then.
    strip.SetActive(false);
    layers.flash = glow.object;
    layers.board = onBoard.object;
    layers.strip = &strip;
    return layers;
}

float LevelCompleteLayers::ColumnNow() const {
    const engine::GameObject* onBoard = board.get();
    const engine::GameObject* glow = flash.get();
    engine::GameObject* layer = LionLayer();
    const engine::SkeletonGraphic* lion = Lion();
    if (!onBoard || !glow || !strip || !stripFlash || !stripBoard || !layer || !lion || !onBoard->activeInHierarchy())
        return -1;
    // The flyer, a direct child of the board, is the sign that the flight is on. One already
    // marked for destruction can still be found in the tree, so it is ruled out separately.
    const engine::Transform* flyer = onBoard->transform().Find("PictureFlyer");
    if (!flyer || flyer->gameObject().pendingDestroy() || !layer->activeInHierarchy() || !lion->isActiveAndEnabled())
        return -1;
    // Nothing may be drawn over this screen or over the lion in his screen: the lion would come over it.
    if (DrawnAfter(transform(), nullptr) || DrawnAfter(layer->transform(), &transform()))
        return -1;
    engine::Canvas* own = engine::Canvas::Of(gameObject());
    if (!own || OrdersTaken(*own->rootCanvas()))
        return -1;
    const engine::RectTransform* rect = onBoard->rectTransform();
    if (!rect)
        return -1;
    const engine::Rect area = engine::RectTransformUtility::ScreenRect(*rect);
    // Rounded so that both masks meet on a whole pixel: a board at x 260 and 760 wide gives 260 +
    // 144.4 = 404.4, so the column is 404.
    const float column = std::round(area.x + area.width * kColumnInBoard);
    // The pose's box, as the lion's drawing works it out this frame (far left when nothing of him shows).
    const float right = lion->ShownNow().max.x;
    // With the column at 404, a right edge at 399 passes (403 < 404) and one at 400 does not (404
    // < 404). The negated form also refuses a NaN.
    if (!(right + kClearance < column))
        return -1;
    return column;
}

void LevelCompleteLayers::LateUpdate() {
    // A column left of the window comes out negative and is treated like a refusal.
    const float column = ColumnNow();
    if (column >= 0)
        Layer(column);
    else
        Unlayer();
}

// A disabled component gets no further LateUpdate, so without this the lion would stay sorted
// above the other screens.
void LevelCompleteLayers::OnDisable() {
    Unlayer();
}

// Relies on ColumnNow having just found the strip, the flash, the board and both copies, which are
// used here without a check.
void LevelCompleteLayers::Layer(float column) {
    engine::GameObject* layer = LionLayer();
    engine::Canvas* own = engine::Canvas::Of(gameObject());
    engine::Canvas* root = own ? own->rootCanvas() : nullptr;
    if (!layer || !root)
        return;
    // The canvas is added the first time it is needed and stays on the lion's layer afterwards;
    // Unlayer only switches its own sorting off.
    auto* lionCanvas = layer->GetComponent<engine::Canvas>();
    if (!lionCanvas)
        lionCanvas = &layer->AddComponent<engine::Canvas>();
    lionCanvas->SetOverrideSorting(true);
    lionCanvas->SetSortingOrder(root->sortingOrder() + 1);
    if (auto* stripCanvas = strip->GetComponent<engine::Canvas>()) {
        stripCanvas->SetOverrideSorting(true);
        stripCanvas->SetSortingOrder(root->sortingOrder() + 2);
    }
    // Copied before the strip is shown and again each layered frame, so a change in the flash or
    // the board also reaches the part left of the column.
    CopyLook(*flash, *stripFlash);
    CopyLook(*board, *stripBoard);
    auto* screenMask = GetComponent<engine::RectMask2D>();
    if (!screenMask)
        screenMask = &gameObject().AddComponent<engine::RectMask2D>();
    screenMask->SetEnabled(true);
    strip->SetActive(true);
    // Both masks take the same column, so the strip ends exactly where the screen begins: no gap
    // and no pixel drawn twice. The limits of a million pixels leave the other side open, as their
    // padding clamps to 0.
    if (auto* stripMask = strip->GetComponent<engine::RectMask2D>())
        ClipColumns(*stripMask, -1e6f, column);
    ClipColumns(*screenMask, column, 1e6f);
    layered_ = true;
}

// Called on every frame without a column, so the flag makes the usual case cost nothing.
void LevelCompleteLayers::Unlayer() {
    if (!layered_)
        return;
    layered_ = false;
    // The lion's layer is looked up again and may be gone by now; the mask and the strip are still
    // put back then.
    if (engine::GameObject* layer = LionLayer())
        if (auto* lionCanvas = layer->GetComponent<engine::Canvas>())
            lionCanvas->SetOverrideSorting(false);
    if (auto* screenMask = GetComponent<engine::RectMask2D>())
        screenMask->SetEnabled(false);
    if (engine::GameObject* s = strip.get())
        s->SetActive(false);
}
