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
    grid.opaque.reserve(grid.texels.size());
    for (engine::Color t : grid.texels) {
        t.a = 1;
        grid.opaque.push_back(engine::Color32::From(t));
    }
    return grid;
}

bool ApplyOverlay::Matches(engine::Color c) const {
    const engine::Color& o = myOriginalColor;
    const double d =
        (c.r - o.r) * (c.r - o.r) + (c.g - o.g) * (c.g - o.g) + (c.b - o.b) * (c.b - o.b) + (c.a - o.a) * (c.a - o.a);
    return d < 1e-10;
}

namespace {
// The ink of the outline over a painted texel.
engine::Color32 Inked(engine::Color32 paint, engine::Color32 ink) {
    auto mix = [&](std::uint8_t under, std::uint8_t over) {
        return static_cast<std::uint8_t>((under * (255 - ink.a) + over * ink.a + 127) / 255);
    };
    return {mix(paint.r, ink.r), mix(paint.g, ink.g), mix(paint.b, ink.b), 255};
}
// Most texels have no ink: they stay as painted without the mix.
inline engine::Color32 UnderInk(engine::Color32 paint, engine::Color32 ink) {
    return ink.a == 0 ? paint : Inked(paint, ink);
}
}  // namespace

void WorksheetPage::BuildParts(const std::vector<WorksheetShape>& shapes) {
    shownStale_ = true;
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
    shownStale_ = true;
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

namespace {
// One row of a part's bounds: the texels `owner` owns take `valueAt(column)`, in the painted and (when `shown` is
// given) the shown page, the outline's ink over it.
template <class ValueAt>
inline void PaintRow(int width, std::int16_t owner, const std::int16_t* owners, engine::Color32* paint,
                     engine::Color32* shown, const engine::Color32* ink, ValueAt valueAt) {
    for (int i = 0; i < width; ++i) {
        if (owners[i] != owner)
            continue;
        const engine::Color32 value = valueAt(i);
        paint[i] = value;
        if (shown)
            shown[i] = ink ? UnderInk(value, ink[i]) : value;
    }
}
}  // namespace

void WorksheetPage::Paint(size_t index, FillType type, const PatternGrid* pattern, engine::Color colour) {
    const engine::PixelRect& r = overlayList[index].bounds;
    const engine::Color32 flat = engine::Color32::From({colour.r, colour.g, colour.b, 1});
    const bool textured = IsTextured(type) && pattern && pattern->width > 0 &&
                          pattern->opaque.size() == static_cast<size_t>(pattern->width) * pattern->height;
    const int tileW = textured ? std::min(kPatternTile, pattern->width) : 1;
    const int tileH = textured ? std::min(kPatternTile, pattern->height) : 1;
    const auto owner = static_cast<std::int16_t>(index);
    const bool inked = outline_.size() == owners_.size();
    const bool showing = !shownStale_ && shown_.size() == owners_.size();
    for (int y = r.y; y < r.yMax(); ++y) {
        const size_t at = Index(r.x, y);
        engine::Color32* shown = showing ? &shown_[at] : nullptr;
        const engine::Color32* ink = inked ? &outline_[at] : nullptr;
        if (!textured) {
            PaintRow(r.width, owner, &owners_[at], &paint_[at], shown, ink, [flat](int) { return flat; });
            continue;
        }
        // Patterns repeat from the part's lower-left corner.
        const engine::Color32* row = &pattern->opaque[static_cast<size_t>((y - r.y) % tileH) * pattern->width];
        PaintRow(r.width, owner, &owners_[at], &paint_[at], shown, ink, [row, tileW](int i) { return row[i % tileW]; });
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

const std::vector<engine::Color32>& WorksheetPage::Shown() const {
    if (!shownStale_ && shown_.size() == static_cast<size_t>(kWidth) * kHeight)
        return shown_;
    shown_ = paint_;
    if (shown_.empty())
        shown_.assign(static_cast<size_t>(kWidth) * kHeight, engine::Color32(255, 255, 255, 255));
    if (outline_.size() == shown_.size())
        for (size_t i = 0; i < shown_.size(); ++i)
            shown_[i] = UnderInk(shown_[i], outline_[i]);
    shownStale_ = false;
    return shown_;
}
