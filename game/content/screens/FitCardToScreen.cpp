#include "game/content/screens/FitCardToScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

float FitCardToScreen::ScaleFor(engine::Vector2 card, engine::Vector2 room) {
    if (card.x <= 0 || card.y <= 0 || room.x <= 0 || room.y <= 0)
        return 1;
    return std::clamp(std::min((room.x - 2 * kMargin) / card.x, (room.y - 2 * kMargin) / card.y), 0.1f, 1.0f);
}

void FitCardToScreen::Fit() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect)
        return;
    const engine::Rect room = rect->parentRect();
    const float scale = ScaleFor(rect->sizeDelta(), {room.width, room.height});
    if (rect->localScale().x != scale)
        rect->SetLocalScale({scale, scale, 1});
}
