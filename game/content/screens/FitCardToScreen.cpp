#include "game/content/screens/FitCardToScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

using game::FitCardToScreen;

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
    // The parent covers the whole screen and the card stays centred on it: the room is what the safe area leaves
    // free around the centre, the larger cut-out of each axis taken from both of its sides.
    engine::Vector2 free{room.width, room.height};
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (screenWidth > 0 && screenHeight > 0) {
        const engine::Rect safe = engine::Screen::safeArea();
        const float sideX = std::max(safe.x, screenWidth - safe.x - safe.width);
        const float sideY = std::max(safe.y, screenHeight - safe.y - safe.height);
        free = {room.width * std::clamp(1 - 2 * sideX / screenWidth, 0.0f, 1.0f),
                room.height * std::clamp(1 - 2 * sideY / screenHeight, 0.0f, 1.0f)};
    }
    const float scale = ScaleFor(rect->sizeDelta() + overhang, free);
    if (rect->localScale().x != scale)
        rect->SetLocalScale({scale, scale, 1});
}
