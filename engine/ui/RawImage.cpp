/*
 * Draws one quad over the rect, its texture either given or rendered from an art path.
 * PopulateSections refreshes the art before handing over to the base class; SetArt and Clone leave
 * the remembered pixel size at zero, which forces that refresh.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ArtService.h"
#include "engine/render/Texture.h"
#include "engine/ui/ArtPixels.h"

namespace engine {

void RawImage::SetArt(std::string path) {
    art_ = std::move(path);
    texture_ = nullptr;
    artWidthPx_ = artHeightPx_ = 0;
}

void RawImage::PopulateSections(std::vector<MeshSection>& out) {
    if (!art_.empty()) {
        auto [w, h] = ArtPixelSize(GetPixelAdjustedRect().size(), ArtScale(*this));
        // Art is requested again only for a new pixel size or a missing texture; a rect with no
        // area keeps what it had.
        if (w > 0 && h > 0 && (w != artWidthPx_ || h != artHeightPx_ || !texture_)) {
            // On failure an empty sprite's texture: transparent, so nothing shows where the art is bad.
            texture_ = Runtime::Current().Service<ArtService>().SpriteFor(art_, w, h)->texture();
            artWidthPx_ = w;
            artHeightPx_ = h;
        }
    }
    MaskableGraphic::PopulateSections(out);
}

std::unique_ptr<Component> RawImage::Clone() const {
    auto copy = std::make_unique<RawImage>();
    CopyMaskableTo(*copy);
    copy->texture_ = texture_;
    copy->uvRect_ = uvRect_;
    copy->art_ = art_;
    return copy;
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt)
        return;
    // With both anchors equal the size delta is the full size: a 512 pixel wide texture with a UV
    // width of 0.5 gives 256.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({std::round(texture_->width() * uvRect_.width), std::round(texture_->height() * uvRect_.height)});
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    Rect r = GetPixelAdjustedRect();
    mesh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, color(), {uvRect_.x, uvRect_.y},
                 {uvRect_.xMax(), uvRect_.yMax()});
}

}  // namespace engine
