// The filter nodes a brush is made of. A stroke's run hands its context to the brush's start node; each node
// does its work (FilterBody), runs the next node when that work says so, and then cleans up (FilterFinalizer),
// so finalizers run in reverse chain order after every later node.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/data/Json.h"
#include "engine/render/Material.h"
#include "game/canvas/brush/BrushContext.h"

namespace Pinselo::Tools {

class Brush;

using engine::Result;
using engine::Status;

// A node's settings as read from its brush file, with the brush's named materials.
class FilterSettings {
  public:
    FilterSettings(const engine::Json& json, const Brush& brush) : json_(json), brush_(brush) {}
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    engine::Vector2 Vector(std::string_view key, engine::Vector2 fallback) const;
    const std::string& String(std::string_view key) const;
    bool Has(std::string_view key) const { return json_.Find(key) != nullptr; }
    const engine::Json* Find(std::string_view key) const { return json_.Find(key); }
    // The brush material named by setting `key`; none when the setting is absent; a name the brush does not
    // define fails.
    Result<std::shared_ptr<engine::Material>> Material(std::string_view key) const;

  private:
    const engine::Json& json_;
    const Brush& brush_;
};

enum class BrushPropertyType { Fixed = 0, Adjustable = 1 };

// A spacing that is either fixed or the drawing configuration's current spacing.
struct SpacingProperty {
    BrushPropertyType PropertyType = BrushPropertyType::Fixed;
    float Value = 1;
    float GetSpacingValue(const BrushContext& c) const {
        return PropertyType == BrushPropertyType::Fixed || !c.LineConfig ? Value : c.LineConfig->Spacing;
    }
    // {"type": "Fixed" | "Adjustable", "value": n}, or a plain number (fixed).
    static Result<SpacingProperty> Read(const engine::Json* json);
};

class IFilter {
  public:
    virtual ~IFilter() = default;
    virtual bool Apply(BrushContext& c) = 0;
    // Reads the node's settings; a bad setting fails and the brush is not made.
    virtual Status Configure(const FilterSettings&) { return Status::Ok(); }
    // The node's outgoing links by their file names ("next", or "yes" and "no").
    virtual std::vector<std::pair<std::string_view, IFilter**>> Links() { return {}; }
};

class FilterWithNextNode : public IFilter {
  public:
    IFilter* NextFilter = nullptr;
    bool runNextFilter = false;

    bool Apply(BrushContext& c) override;
    virtual bool FilterBody(BrushContext& c) = 0;
    virtual void FilterFinalizer(BrushContext&) {}
    void RunNextFilter(BrushContext& c) {
        if (NextFilter)
            NextFilter->Apply(c);
    }
    std::vector<std::pair<std::string_view, IFilter**>> Links() override { return {{"next", &NextFilter}}; }
};

// A node that has a PointType setting (default: both lists).
class PointTypeFilter : public FilterWithNextNode {
  public:
    std::int32_t PointType = kBothPointTypes;
    Status Configure(const FilterSettings& s) override {
        ReadPointType(s);
        return Status::Ok();
    }
    void ReadPointType(const FilterSettings& s) { PointType = s.Int("PointType", kBothPointTypes); }
};

// The drawable copy of B moved to A + (B - A) * t, field by field (used by both interpolators).
void LerpPointFields(Point& out, const Point& a, const Point& b, float t);

}  // namespace Pinselo::Tools
