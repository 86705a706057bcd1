/*
 * Sizes an image so that it covers its whole canvas without distortion, letting one side overflow.
 * Awake finds the canvas and pins the anchors, OnEnable and OnDisable keep the shared list of
 * enabled covers, and Refresh does the fitting. Refresh runs at Start, when LateUpdate sees a size
 * change, and for the whole list through RefreshAllFillImageCovers.
 */
#include "game/core/scaling/FillImageCover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

std::vector<engine::Ref<FillImageCover>>& FillImageCover::Live() {
    static std::vector<engine::Ref<FillImageCover>> live;
    return live;
}

void FillImageCover::RefreshAllFillImageCovers() {
    std::vector<engine::Ref<FillImageCover>>& live = Live();
    std::erase_if(live, [](const engine::Ref<FillImageCover>& cover) { return !cover; });
    // Iterates over a copy, so a cover enabled or disabled during a refresh cannot invalidate the
    // loop; the test inside skips one destroyed meanwhile.
    const std::vector<engine::Ref<FillImageCover>> snapshot = live;
    for (const engine::Ref<FillImageCover>& cover : snapshot)
        if (cover)
            cover->Refresh();
}

void FillImageCover::Awake() {
    rectTransform = Component::rectTransform();
    image = GetComponent<engine::Image>();
    if (engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>())
        canvasRect = canvas->rectTransform();
    if (rectTransform) {
        // With the lower anchor the bottom edge stays in place and extra height overflows at the
        // top; with the centre it is shared between both sides.
        const engine::Vector2 anchor = ISLowerAnchored ? engine::Vector2{0.5f, 0} : engine::Vector2{0.5f, 0.5f};
        rectTransform->SetAnchors(anchor, anchor);
        rectTransform->SetPivot(anchor);
    }
}

void FillImageCover::OnEnable() {
    Live().push_back(this);
}

void FillImageCover::OnDisable() {
    std::erase_if(Live(), [this](const engine::Ref<FillImageCover>& cover) { return !cover || cover == this; });
}

void FillImageCover::Start() {
    Refresh();
}

void FillImageCover::LateUpdate() {
    // Its own rectangle changed size, or the canvas did (a canvas that is still settling when the image wakes).
    const bool ownChanged = rectTransform && ownSize_.Changed(*rectTransform);
    const bool canvasChanged = canvasRect && canvasSize_.Changed(*canvasRect);
    if ((ownChanged || canvasChanged) && image)
        Refresh();
}

void FillImageCover::Refresh() {
    if (!image || !image->sprite() || !canvasRect || !rectTransform)
        return;
    const engine::Sprite& sprite = *image->sprite();
    const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100;
    const float sw = sprite.rect().width / ppu, sh = sprite.rect().height / ppu;
    // On a canvas of 1136 x 640 (aspect 1.775), a 2:1 sprite becomes 1280 x 640 and a 4:3 sprite
    // 1136 x 852. Pixels per unit cancel out, as only the ratio of the sprite's sides counts.
    const engine::Vector2 canvas = canvasRect->rect().size();
    if (sw <= 0 || sh <= 0 || canvas.x <= 0 || canvas.y <= 0)
        return;
    // Height fits and width overflows, or width fits and height overflows.
    const engine::Vector2 size = sw / sh > canvas.x / canvas.y ? engine::Vector2{sw * canvas.y / sh, canvas.y}
                                                               : engine::Vector2{canvas.x, canvas.x / sw * sh};
    // Written only when different, so a refresh that changes nothing leaves the rectangle
    // untouched.
    if (rectTransform->sizeDelta() != size)
        rectTransform->SetSizeDelta(size);
    if (rectTransform->anchoredPosition() != engine::Vector2{0, 0})
        rectTransform->SetAnchoredPosition({0, 0});
    ownSize_.Accept(*rectTransform);
    canvasSize_.Accept(*canvasRect);
}
