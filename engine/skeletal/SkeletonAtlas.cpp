#include "engine/skeletal/SkeletonAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ArtService.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SvgRasterizer.h"

namespace engine {
namespace {

constexpr int kMaxShelfWidth = 2048;
// Levels below the sharpest, a quarter octave apart.
constexpr int kLevelsBelow = 12;

struct Part {
    std::filesystem::path file;
    DecodedImage image;
    int x = 0, y = 0;  // bottom left of the image inside its one-pixel border
};

// The texels of `image` that are not clear, a texel wider each way and within it, as fractions of it (rows from
// the first, which the atlas puts at the bottom); empty when all are clear.
Rect DrawnPartOf(const DecodedImage& image) {
    const int w = image.width, h = image.height;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const Color32* row = image.pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            if (row[x].a != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0)
        return {};
    // A bilinear sample reads the texels within a texel of it: one wider each way, and half as much again for
    // the rounding on the way.
    const float left = static_cast<float>(std::max(0, x0 - 1)), right = static_cast<float>(std::min(w, x1 + 2));
    const float bottom = static_cast<float>(std::max(0, y0 - 1)), top = static_cast<float>(std::min(h, y1 + 2));
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return {left / fw, bottom / fh, (right - left) / fw, (top - bottom) / fh};
}

bool IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// A part image's bytes: from the skeleton's bundle, or from the disk.
std::optional<std::vector<std::uint8_t>> ReadPartBytes(const SkeletonData& data, const std::filesystem::path& file) {
    if (!data.bundle)
        return ReadFileBytes(file);
    if (const BundleAsset* asset = data.bundle->Find(file.generic_string()))
        return asset->bytes;
    return std::nullopt;
}

// The part's drawing rendered at the largest size any attachment shows it (pixelsPerUnit pixels a unit).
Result<DecodedImage> RenderSvgPart(const std::string& text, int widthPx, int heightPx) {
    Result<std::shared_ptr<Texture2D>> rendered = Status::Fail("not rendered");
    if (Runtime* runtime = Runtime::TryCurrent())
        rendered = runtime->Service<ArtService>().RenderText(text, widthPx, heightPx);
    else
        rendered = SvgRasterizer::Render(text, widthPx, heightPx);
    if (!rendered)
        return Status::Fail(rendered.error());
    DecodedImage image;
    image.width = widthPx;
    image.height = heightPx;
    image.hasAlpha = true;
    image.pixels = (*rendered)->pixelData();
    return image;
}

// A part drawing's SVG text, from the skeleton's bundle or the disk.
std::optional<std::string> ReadPartText(const SkeletonData& data, const std::filesystem::path& file) {
    if (!data.bundle)
        return ReadFileText(file);
    if (const BundleAsset* asset = data.bundle->Find(file.generic_string()))
        return std::string(asset->text());
    return std::nullopt;
}

int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

// Places the parts in rows (tallest first), each with a border of one pixel; returns the atlas size.
std::pair<int, int> PackShelves(std::vector<Part*>& parts) {
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part* a, const Part* b) { return a->image.height > b->image.height; });
    long long area = 0;
    int widest = 0;
    for (const Part* p : parts) {
        area += static_cast<long long>(p->image.width + 2) * (p->image.height + 2);
        widest = std::max(widest, p->image.width + 2);
    }
    int width =
        std::max(widest, std::min(kMaxShelfWidth, NextPowerOfTwo(static_cast<int>(std::ceil(std::sqrt(area))))));
    int x = 0, y = 0, shelf = 0;
    for (Part* p : parts) {
        int w = p->image.width + 2, h = p->image.height + 2;
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        p->x = x + 1;
        p->y = y + 1;
        x += w;
        shelf = std::max(shelf, h);
    }
    return {width, y + shelf};
}

// Copies the image with its edge pixels repeated into the border, so bilinear reads at the edge stay inside it.
void Blit(Texture2D& atlas, const Part& part) {
    PixelBuffer& out = atlas.mutablePixelData();
    const int w = part.image.width, h = part.image.height;
    for (int dy = -1; dy <= h; ++dy) {
        int sy = std::clamp(dy, 0, h - 1);
        for (int dx = -1; dx <= w; ++dx) {
            int sx = std::clamp(dx, 0, w - 1);
            out[static_cast<size_t>(part.y + dy) * atlas.width() + part.x + dx] =
                part.image.pixels[static_cast<size_t>(sy) * w + sx];
        }
    }
    atlas.PixelsChanged();
}

}  // namespace

float SkeletonAtlas::LevelFor(float shownPixelsPerUnit) {
    int step = 0;
    // NaN or anything at least as large as the sharpest level takes the sharpest.
    while (step < kLevelsBelow && shownPixelsPerUnit <= kSvgPixelsPerUnit * std::exp2(-0.25f * (step + 1)))
        ++step;
    return step == 0 ? kSvgPixelsPerUnit : kSvgPixelsPerUnit * std::exp2(-0.25f * step);
}

std::shared_ptr<const SkeletonAtlas> SkeletonAtlas::For(const std::shared_ptr<const SkeletonData>& data,
                                                        float pixelsPerUnit) {
    if (!data)
        return nullptr;
    pixelsPerUnit = LevelFor(pixelsPerUnit);
    // Keyed by the data's ownership, so a new skeleton at a freed one's address never finds the old atlas.
    using Levels = std::map<float, std::shared_ptr<const SkeletonAtlas>>;
    static std::map<std::weak_ptr<const SkeletonData>, Levels, std::owner_less<>> atlases;
    std::erase_if(atlases, [](const auto& entry) { return entry.first.expired(); });
    auto& atlas = atlases[data][pixelsPerUnit];
    if (!atlas)
        atlas = Build(*data, pixelsPerUnit);
    return atlas;
}

std::shared_ptr<const SkeletonAtlas> SkeletonAtlas::Build(const SkeletonData& data, float pixelsPerUnit) {
    auto atlas = std::make_shared<SkeletonAtlas>();
    atlas->pixelsPerUnit_ = pixelsPerUnit;
    std::map<std::filesystem::path, Part> parts;
    std::vector<std::string> skipped;
    auto skip = [&](const std::string& name) {
        if (std::find(skipped.begin(), skipped.end(), name) == skipped.end())
            skipped.push_back(name);
    };
    // SVG parts: each file once, at the largest size an attachment draws it.
    std::map<std::filesystem::path, std::pair<int, int>> svgSizes;
    for (const Skin& skin : data.skins)
        for (const auto& [key, attachment] : skin.attachments)
            if (!attachment.imagePath.empty() && IsSvg(attachment.imagePath)) {
                auto side = [pixelsPerUnit](float units) {
                    int px = static_cast<int>(std::ceil(std::fabs(units) * pixelsPerUnit - 0.01f));
                    return std::clamp(px, 1, kMaxShelfWidth);
                };
                auto& size = svgSizes[attachment.imagePath];
                size.first = std::max(size.first, side(attachment.width * attachment.scaleX));
                size.second = std::max(size.second, side(attachment.height * attachment.scaleY));
            }
    for (const Skin& skin : data.skins)
        for (const auto& [key, attachment] : skin.attachments) {
            const std::filesystem::path& file = attachment.imagePath;
            if (file.empty()) {
                skip(attachment.image);
                continue;
            }
            if (parts.count(file))
                continue;
            if (IsSvg(file)) {
                auto text = ReadPartText(data, file);
                auto [w, h] = svgSizes[file];
                auto image = text ? RenderSvgPart(*text, w, h) : Result<DecodedImage>(Status::Fail("cannot read it"));
                if (!image) {
                    Log::Error("SkeletonAtlas", data.name, file.string(), image.error());
                    skip(attachment.image);
                    continue;
                }
                parts[file] = Part{file, std::move(image).value()};
                continue;
            }
            if (parts.count(file))
                continue;
            auto bytes = ReadPartBytes(data, file);
            if (!bytes) {
                Log::Error("SkeletonAtlas", data.name, "cannot read", file.string());
                skip(attachment.image);
                continue;
            }
            auto image = ImageCodec::Decode(*bytes);
            if (!image || image->width <= 0 || image->height <= 0) {
                Log::Error("SkeletonAtlas", data.name, file.string(), image ? "is empty" : image.error());
                skip(attachment.image);
                continue;
            }
            parts[file] = Part{file, std::move(image).value()};
        }
    if (!skipped.empty()) {
        std::string names;
        for (const std::string& name : skipped)
            names += (names.empty() ? "" : ", ") + name;
        Log::Warning("SkeletonAtlas", data.name + ": parts without a usable image are not drawn:", names);
    }
    if (parts.empty())
        return atlas;

    std::vector<Part*> order;
    for (auto& [file, part] : parts)
        order.push_back(&part);
    auto [width, height] = PackShelves(order);
    atlas->texture_ = Texture2D::Create(width, height);
    atlas->texture_->SetName("SkeletonAtlas " + data.name);
    atlas->texture_->SetWrapMode(TextureWrapMode::Clamp);
    for (const Part* part : order)
        Blit(*atlas->texture_, *part);

    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Skin& skin : data.skins)
        for (const auto& [key, attachment] : skin.attachments) {
            auto it = parts.find(attachment.imagePath);
            if (it == parts.end())
                continue;
            const Part& p = it->second;
            atlas->regions_[&attachment] = {p.x / w, p.y / h, p.image.width / w, p.image.height / h};
            atlas->drawn_[&attachment] = DrawnPartOf(p.image);
        }
    return atlas;
}

Rect SkeletonAtlas::DrawnPart(const RegionAttachment* attachment) const {
    auto it = drawn_.find(attachment);
    return it == drawn_.end() ? Rect{0, 0, 1, 1} : it->second;
}

const Rect* SkeletonAtlas::Find(const RegionAttachment* attachment) const {
    auto it = regions_.find(attachment);
    return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace engine
