#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt)
        return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({std::round(texture_->width() * uvRect_.width), std::round(texture_->height() * uvRect_.height)});
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    Rect r = GetPixelAdjustedRect();
    mesh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, color(), {uvRect_.x, uvRect_.y},
                 {uvRect_.xMax(), uvRect_.yMax()});
}

}  // namespace engine
