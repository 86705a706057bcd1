#include "game/menu/mainscreen/ModeBlockFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void ModeBlockFit::LateUpdate() {
    engine::Transform* parent = transform().parent();
    engine::RectTransform* area = parent ? parent->gameObject().rectTransform() : nullptr;
    if (!area)
        return;
    const float room = area->rect().height - topBand - bottomBand;
    const float scale = std::clamp(room / blockHeight, 0.5f, 1.0f);
    if (transform().localScale().x != scale)
        transform().SetLocalScale({scale, scale, 1});
}
