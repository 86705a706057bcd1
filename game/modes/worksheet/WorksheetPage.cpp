/*
 * Turns taps on a colour page into painted parts and a fill record. BuildParts rasters the shapes
 * into owners_, which maps each texel to a part; HitColour reads a code colour from it, and
 * OnFillColorEvent fills the parts that have that colour. A fill updates the record, then Paint
 * writes the part's precomputed runs into paint_ and, once Shown has composed the page, into
 * shown_ as well. Whatever changes owners_ or outline_ must clear spans_ and set shownStale_,
 * since both caches derive from them.
 */
#include "game/modes/worksheet/WorksheetPage.h"

#include <algorithm>

#include "game/modes/worksheet/WorksheetRaster.h"

using game::IsTextured;
using game::PatternGrid;
using game::RasterColours;
using game::RasterOwners;
using game::WorksheetPage;
using game::WorksheetShape;

PatternGrid PatternGrid::GetColor2DimArray(const std::vector<engine::Color>& oneDimArray, int width, int height) {
    std::vector<engine::Color32> bytes;
    bytes.reserve(oneDimArray.size());
    for (const engine::Color& t : oneDimArray)
        bytes.push_back(engine::Color32::From(t));
    return GetColor2DimArray(std::move(bytes), width, height);
}

PatternGrid PatternGrid::GetColor2DimArray(std::vector<engine::Color32> oneDimArray, int width, int height) {
    PatternGrid grid;
    // A bad size or too few texels gives a grid of width 0, which the fills take as having no
    // texture.
    if (width <= 0 || height <= 0 || oneDimArray.size() < static_cast<size_t>(width) * height)
        return grid;
    grid.width = width;
    grid.height = height;
    // Drops surplus texels, because Paint uses a pattern only when its texel count is exactly
    // width times height.
    oneDimArray.resize(static_cast<size_t>(width) * height);
    for (engine::Color32& t : oneDimArray)
        t.a = 255;
    grid.opaque = std::move(oneDimArray);
    return grid;
}

bool ApplyOverlay::Matches(engine::Color c) const {
    const engine::Color& o = myOriginalColor;
    const double d =
        (c.r - o.r) * (c.r - o.r) + (c.g - o.g) * (c.g - o.g) + (c.b - o.b) * (c.b - o.b) + (c.a - o.a) * (c.a - o.a);
    // Allows for float rounding but keeps neighbouring byte colours apart: one step of 1/255 in a
    // single channel already gives about 1.5e-5.
    return d < 1e-10;
}

namespace {
// The ink of the outline over a painted texel.
engine::Color32 Inked(engine::Color32 paint, engine::Color32 ink) {
    auto mix = [&](std::uint8_t under, std::uint8_t over) {
        // Adding 127 rounds to the nearest value: black ink of alpha 128 over 255 gives (255 * 127
        // + 127) / 255 = 127.
        return static_cast<std::uint8_t>((under * (255 - ink.a) + over * ink.a + 127) / 255);
    };
    return {mix(paint.r, ink.r), mix(paint.g, ink.g), mix(paint.b, ink.b), 255};
}
// Most texels have no ink: they stay as painted without the mix.
inline engine::Color32 UnderInk(engine::Color32 paint, engine::Color32 ink) {
    return ink.a == 0 ? paint : Inked(paint, ink);
}
}  // namespace

// Starts the page afresh with white paint and unfilled parts; the outline and the fill record stay
// as they are.
void WorksheetPage::BuildParts(const std::vector<WorksheetShape>& shapes) {
    shownStale_ = true;
    spans_.clear();
    overlayList.clear();
    owners_ = RasterOwners(shapes, kWidth, kHeight);
    paint_.assign(static_cast<size_t>(kWidth) * kHeight, engine::Color32(255, 255, 255, 255));
    // The minimum corner starts at the far edge and the maxima at -1, so the first owned texel
    // sets them all. A maximum still at -1 marks a shape that owns no texel.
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
        // The maxima are inclusive, hence the + 1: columns 10 to 14 make a width of 5. A part
        // hidden under later shapes keeps its default bounds.
        if (xMax[i] >= 0)
            overlay.bounds = {extent[i].x, extent[i].y, xMax[i] - extent[i].x + 1, yMax[i] - extent[i].y + 1};
        overlayList.push_back(std::move(overlay));
    }
}

void WorksheetPage::SetOutline(const std::vector<WorksheetShape>& shapes) {
    outline_ = RasterColours(shapes, kWidth, kHeight);
    shownStale_ = true;
    // Runs are split where ink begins and ends, so a new outline makes them out of date.
    spans_.clear();
}

engine::Color WorksheetPage::HitColour(int x, int y) const {
    // Before BuildParts there is no map to read, and every point counts as lying outside the
    // parts.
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
        // Tested before anything is changed, so a refused part keeps its earlier fill and record.
        if (IsTextured(type) && (!pattern || pattern->width <= 0))
            continue;  // no texture to paint with yet
        part.isFilled = type != FillType::Eraser;
        // Automatic gives each part its own code colour and Eraser its default colour; `newColour`
        // counts for the other types. An erased part is included in the returned count.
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
    // The record is found by index, so the code colour confirms that the index still means the
    // same part.
    if (!part.Matches(code))
        return false;  // the picture changed since the record was written
    if (IsTextured(entry.fillType) && (!pattern || pattern->width <= 0))
        return false;
    // Takes the same path as a tap, so parts that share the code colour are painted and recorded
    // together.
    return OnFillColorEvent(code, entry.fillType, pattern, FromHexaToColor(entry.filledColor),
                            entry.filledTextureName.value_or("")) > 0;
}

bool WorksheetPage::IsLevelCompleted() const {
    // std::all_of is true for an empty list, so a page without parts needs its own answer.
    if (overlayList.empty())
        return false;
    return std::all_of(overlayList.begin(), overlayList.end(), [](const ApplyOverlay& o) { return o.isFilled; });
}

void WorksheetPage::PrepareFills() {
    // A matching count means the runs are still valid, which is why BuildParts and SetOutline
    // empty the list.
    if (spans_.size() != overlayList.size()) {
        // One pass over the page for every part: a fill then writes whole runs instead of testing each texel.
        spans_.assign(overlayList.size(), {});
        // Without an outline of the page's size, all runs count as clear of ink.
        const bool inked = outline_.size() == owners_.size();
        for (int y = 0; y < kHeight; ++y) {
            const size_t row = Index(0, y);
            for (int x = 0; x < kWidth;) {
                const std::int16_t owner = owners_[row + x];
                const bool ink = inked && outline_[row + x].a != 0;
                int end = x + 1;
                // A run ends at the row's end, at another owner or where ink starts or stops.
                // Texels 10 to 19 of one part with ink from 15 on give two runs of 5. The length
                // limit keeps a run within its 16-bit field.
                while (end < kWidth && owners_[row + end] == owner && (inked && outline_[row + end].a != 0) == ink &&
                       end - x < 0xFFFF)
                    ++end;
                if (owner >= 0)
                    spans_[static_cast<size_t>(owner)].push_back(
                        {static_cast<std::uint32_t>(row + x), static_cast<std::uint16_t>(end - x), ink});
                x = end;
            }
        }
    }
}

void WorksheetPage::Paint(size_t index, FillType type, const PatternGrid* pattern, engine::Color colour) {
    const engine::PixelRect& r = overlayList[index].bounds;
    // Paint is kept opaque whatever alpha the colour carries.
    const engine::Color32 flat = engine::Color32::From({colour.r, colour.g, colour.b, 1});
    const bool textured = IsTextured(type) && pattern && pattern->width > 0 &&
                          pattern->opaque.size() == static_cast<size_t>(pattern->width) * pattern->height;
    const int tileW = textured ? std::min(kPatternTile, pattern->width) : 1;
    const int tileH = textured ? std::min(kPatternTile, pattern->height) : 1;
    // If the page is not composed yet, only paint_ is written and Shown picks the fill up from
    // there.
    const bool showing = !shownStale_ && shown_.size() == owners_.size();
    // Runs are copied from a row of the colour: a fill of four-byte texels would store them one by one.
    std::vector<engine::Color32> flatRow(textured ? 0 : kWidth, flat);
    PrepareFills();
    for (const Span& span : spans_[index]) {
        engine::Color32* paint = &paint_[span.at];
        if (!textured) {
            std::copy_n(flatRow.data(), span.length, paint);
        } else {
            // Patterns repeat from the part's lower-left corner.
            const int x = static_cast<int>(span.at % kWidth), y = static_cast<int>(span.at / kWidth);
            // The bounds start at the part's lowest owned texel, so y - r.y is not negative. With
            // a tile height of 144, a run 150 rows up reads pattern row 6.
            const engine::Color32* row = &pattern->opaque[static_cast<size_t>((y - r.y) % tileH) * pattern->width];
            // Only the first copy can start inside a tile. A run of 200 texels that starts 100
            // into a tile of 144 is copied as 44, 144 and 12.
            for (int done = 0, column = (x - r.x) % tileW; done < span.length; column = 0) {
                const int n = std::min(span.length - done, tileW - column);
                std::copy_n(row + column, n, paint + done);
                done += n;
            }
        }
        if (!showing)
            continue;
        engine::Color32* shown = &shown_[span.at];
        if (!span.inked) {
            std::copy_n(paint, span.length, shown);
            continue;
        }
        const engine::Color32* ink = &outline_[span.at];
        // Mixes from paint_, not from the old shown texel, so ink does not build up over repeated
        // fills.
        for (int i = 0; i < span.length; ++i)
            shown[i] = Inked(paint[i], ink[i]);
    }
}

void WorksheetPage::SaveCurrentPartData(const ApplyOverlay& part, FillType type, engine::Color newColour,
                                        const std::string& patternName) {
    PartsInfo& entry = objSaveWorksheetInfo.Entry(part.name);
    entry.originalColor = ToHexRGB(part.myOriginalColor);
    entry.fillType = type;
    entry.isFilled = type != FillType::Eraser;
    entry.filledColor = ToHexRGB(newColour);
    // An untextured fill or an erase clears the texture name that an earlier fill left in the
    // entry.
    if (patternName.empty())
        entry.filledTextureName.reset();
    else
        entry.filledTextureName = patternName;
}

// Composes the page on first use or after a rebuild. The result refers to the cache itself, so
// later fills change what the caller sees.
const std::vector<engine::Color32>& WorksheetPage::Shown() const {
    if (!shownStale_ && shown_.size() == static_cast<size_t>(kWidth) * kHeight)
        return shown_;
    shown_ = paint_;
    if (shown_.empty())
        shown_.assign(static_cast<size_t>(kWidth) * kHeight, engine::Color32(255, 255, 255, 255));
    // An outline that is not set or differs in size is left out, and the paint shows alone.
    if (outline_.size() == shown_.size())
        for (size_t i = 0; i < shown_.size(); ++i)
            shown_[i] = UnderInk(shown_[i], outline_[i]);
    shownStale_ = false;
    return shown_;
}
