/*
 * Holds what the filter nodes share: the run of one node, the reading of its settings and the
 * blending of two points. Apply calls the node's body, then the rest of the chain if the body
 * returned true, then the node's finalizer. Plain settings fall back to the caller's value when
 * absent, while materials and spacings can fail and pass an error to Configure.
 */
#include "game/canvas/brush/filters/Filter.h"

#include "engine/core/Log.h"
#include "game/canvas/brush/Brush.h"

namespace Pinselo::Tools {

bool FilterWithNextNode::Apply(BrushContext& c) {
    if (c.Points.empty() && c.BasePoints.empty())
        engine::Log::Warning("Brush", "No points in brush context");
    // The result covers this node's body alone; what later nodes return is dropped. The finalizer
    // runs even after a false body, so its clean-up must also suit a run that stopped here. Empty
    // lists only cause a warning, so bodies must cope with them.
    const bool r = FilterBody(c);
    runNextFilter = r;
    if (r)
        RunNextFilter(c);
    FilterFinalizer(c);
    return r;
}

float FilterSettings::Float(std::string_view key, float fallback) const {
    const engine::Json* v = json_.Find(key);
    return v ? v->AsFloat(fallback) : fallback;
}

int FilterSettings::Int(std::string_view key, int fallback) const {
    const engine::Json* v = json_.Find(key);
    return v ? v->AsInt(fallback) : fallback;
}

bool FilterSettings::Bool(std::string_view key, bool fallback) const {
    const engine::Json* v = json_.Find(key);
    return v ? v->AsBool(fallback) : fallback;
}

engine::Vector2 FilterSettings::Vector(std::string_view key, engine::Vector2 fallback) const {
    const engine::Json* v = json_.Find(key);
    // Anything but an array of two gives the whole fallback; within a pair, each component has its
    // own.
    if (!v || !v->isArray() || v->size() != 2)
        return fallback;
    return {v->items()[0].AsFloat(fallback.x), v->items()[1].AsFloat(fallback.y)};
}

const std::string& FilterSettings::String(std::string_view key) const {
    const engine::Json* v = json_.Find(key);
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kEmpty;
    return v ? v->AsString() : kEmpty;
}

Result<std::shared_ptr<engine::Material>> FilterSettings::Material(std::string_view key) const {
    const engine::Json* v = json_.Find(key);
    // An absent or null setting succeeds with a null pointer, so callers must tell that apart from
    // a failure.
    if (!v || v->isNull())
        return std::shared_ptr<engine::Material>();
    if (!v->isString())
        return Status::Fail(std::string(key) + " must name a material");
    auto it = brush_.materials.find(v->AsString());
    if (it == brush_.materials.end())
        return Status::Fail(std::string(key) + " names the unknown material \"" + v->AsString() + "\"");
    return it->second;
}

Result<SpacingProperty> SpacingProperty::Read(const engine::Json* json) {
    SpacingProperty p;
    // No setting gives a fixed spacing of 1, and a plain 2.5 a fixed 2.5. For an adjustable
    // spacing the value still matters: GetSpacingValue uses it when there is no LineConfig.
    if (!json)
        return p;
    if (json->isNumber()) {
        p.Value = json->AsFloat();
        return p;
    }
    if (!json->isObject())
        return Status::Fail("Spacing must be a number or {type, value}");
    const std::string type = (*json)["type"].AsString("Fixed");
    if (type == "Fixed")
        p.PropertyType = BrushPropertyType::Fixed;
    else if (type == "Adjustable")
        p.PropertyType = BrushPropertyType::Adjustable;
    else
        return Status::Fail("unknown spacing type \"" + type + "\"");
    p.Value = (*json)["value"].AsFloat(1);
    return p;
}

// Fields not listed here, such as Status and Material, keep what `out` already holds. t is not
// clamped; sizes 10 and 20 at t = 0.25 give 12.5.
void LerpPointFields(Point& out, const Point& a, const Point& b, float t) {
    out.Position = a.Position + (b.Position - a.Position) * t;
    out.Size = a.Size + (b.Size - a.Size) * t;
    out.Offset = a.Offset + (b.Offset - a.Offset) * t;
    out.Velocity = a.Velocity + (b.Velocity - a.Velocity) * t;
    out.Rotation = a.Rotation + (b.Rotation - a.Rotation) * t;
    out.Scale = a.Scale + (b.Scale - a.Scale) * t;
    out.Time = a.Time + (b.Time - a.Time) * t;
}

}  // namespace Pinselo::Tools
