#include "game/modes/worksheet/WorksheetPage.h"

#include <algorithm>

#include "game/modes/worksheet/WorksheetRaster.h"

PatternGrid PatternGrid::GetColor2DimArray(std::vector<engine::Color> oneDimArray, int width, int height) {
    PatternGrid grid;
    if (width <= 0 || height <= 0 || oneDimArray.size() < static_cast<size_t>(width) * height)
        return grid;
    grid.width = width;
    grid.height = height;
    oneDimArray.resize(static_cast<size_t>(width) * height);
    grid.texels = std::move(oneDimArray);
    return grid;
}

bool ApplyOverlay::Matches(engine::Color c) const {
    const engine::Color& o = myOriginalColor;
    const double d =
        (c.r - o.r) * (c.r - o.r) + (c.g - o.g) * (c.g - o.g) + (c.b - o.b) * (c.b - o.b) + (c.a - o.a) * (c.a - o.a);
    return d < 1e-10;
}

void WorksheetPage::BuildParts(const std::vector<WorksheetShape>& shapes) {
    overlayList.clear();
    owners_ = RasterOwners(shapes, kWidth, kHeight);
    paint_.assign(static_cast<size_t>(kWidth) * kHeight, engine::Color32(255, 255, 255, 255));
    std::vector<engine::PixelRect> extent(shapes.size(), engine::PixelRect{kWidth, kHeight, 0, 0});
    std::vector<int> xMax(shapes.size(), -1), yMax(shapes.size(), -1);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::int16_t owner = owners_[Index(x, y)];
            if (owner < 0)
                continue;
            engine::PixelRect& r = extent[static_cast<size_t>(owner)];
            r.x = std::min(r.x, x);
            r.y = std::min(r.y, y);
            xMax[static_cast<size_t>(owner)] = std::max(xMax[static_cast<size_t>(owner)], x);
            yMax[static_cast<size_t>(owner)] = std::max(yMax[static_cast<size_t>(owner)], y);
        }
    for (size_t i = 0; i < shapes.size(); ++i) {
        ApplyOverlay overlay;
        overlay.name = "part_" + std::to_string(i);
        overlay.myOriginalColor = shapes[i].colour;
        if (xMax[i] >= 0)
            overlay.bounds = {extent[i].x, extent[i].y, xMax[i] - extent[i].x + 1, yMax[i] - extent[i].y + 1};
        overlayList.push_back(std::move(overlay));
    }
}

void WorksheetPage::SetOutline(const std::vector<WorksheetShape>& shapes) {
    outline_ = RasterColours(shapes, kWidth, kHeight);
}

engine::Color WorksheetPage::HitColour(int x, int y) const {
    if (owners_.empty())
        return {0, 0, 0, 0};
    x = std::clamp(x, 0, kWidth - 1);
    y = std::clamp(y, 0, kHeight - 1);
    const std::int16_t owner = owners_[Index(x, y)];
    return owner < 0 ? engine::Color{0, 0, 0, 0} : overlayList[static_cast<size_t>(owner)].myOriginalColor;
}

int WorksheetPage::OnFillColorEvent(engine::Color tapped, FillType type, const PatternGrid* pattern,
                                    engine::Color newColour, const std::string& textureName) {
    int filled = 0;
    for (size_t i = 0; i < overlayList.size(); ++i) {
        ApplyOverlay& part = overlayList[i];
        if (!part.Matches(tapped))
            continue;
        if (IsTextured(type) && (!pattern || pattern->width <= 0))
            continue;  // no texture to paint with yet
        part.isFilled = type != FillType::Eraser;
        const engine::Color applied = type == FillType::Automatic ? part.myOriginalColor
                                      : type == FillType::Eraser  ? part.defaultColor
                                                                  : newColour;
        SaveCurrentPartData(part, type, applied, IsTextured(type) ? textureName : std::string());
        Paint(i, type, pattern, applied);
        ++filled;
    }
    return filled;
}

bool WorksheetPage::Replay(size_t index, const PartsInfo& entry, const PatternGrid* pattern) {
    if (index >= overlayList.size())
        return false;
    const ApplyOverlay& part = overlayList[index];
    const engine::Color code = FromHexaToColor(entry.originalColor);
    if (!part.Matches(code))
        return false;  // the picture changed since the record was written
    if (IsTextured(entry.fillType) && (!pattern || pattern->width <= 0))
        return false;
    return OnFillColorEvent(code, entry.fillType, pattern, FromHexaToColor(entry.filledColor),
                            entry.filledTextureName.value_or("")) > 0;
}

bool WorksheetPage::IsLevelCompleted() const {
    if (overlayList.empty())
        return false;
    return std::all_of(overlayList.begin(), overlayList.end(), [](const ApplyOverlay& o) { return o.isFilled; });
}

void WorksheetPage::Paint(size_t index, FillType type, const PatternGrid* pattern, engine::Color colour) {
    const engine::PixelRect& r = overlayList[index].bounds;
    const engine::Color32 flat = engine::Color32::From({colour.r, colour.g, colour.b, 1});
    const bool textured = IsTextured(type) && pattern && pattern->width > 0;
    const int tileW = textured ? std::min(kPatternTile, pattern->width) : 1;
    const int tileH = textured ? std::min(kPatternTile, pattern->height) : 1;
    for (int y = r.y; y < r.yMax(); ++y)
        for (int x = r.x; x < r.xMax(); ++x) {
            const size_t at = Index(x, y);
            if (owners_[at] != static_cast<std::int16_t>(index))
                continue;
            if (!textured) {
                paint_[at] = flat;
                continue;
            }
            engine::Color t = pattern->At((x - r.x) % tileW, (y - r.y) % tileH);
            t.a = 1;
            paint_[at] = engine::Color32::From(t);
        }
}

void WorksheetPage::SaveCurrentPartData(const ApplyOverlay& part, FillType type, engine::Color newColour,
                                        const std::string& patternName) {
    PartsInfo& entry = objSaveWorksheetInfo.Entry(part.name);
    entry.originalColor = ToHexRGB(part.myOriginalColor);
    entry.fillType = type;
    entry.isFilled = type != FillType::Eraser;
    entry.filledColor = ToHexRGB(newColour);
    if (patternName.empty())
        entry.filledTextureName.reset();
    else
        entry.filledTextureName = patternName;
}

std::vector<engine::Color32> WorksheetPage::Compose() const {
    std::vector<engine::Color32> out = paint_;
    if (out.empty())
        out.assign(static_cast<size_t>(kWidth) * kHeight, engine::Color32(255, 255, 255, 255));
    if (outline_.size() != out.size())
        return out;
    for (size_t i = 0; i < out.size(); ++i) {
        const engine::Color32 ink = outline_[i];
        if (ink.a == 0)
            continue;
        auto mix = [&](std::uint8_t under, std::uint8_t over) {
            return static_cast<std::uint8_t>((under * (255 - ink.a) + over * ink.a + 127) / 255);
        };
        out[i] = {mix(out[i].r, ink.r), mix(out[i].g, ink.g), mix(out[i].b, ink.b), 255};
    }
    return out;
}
