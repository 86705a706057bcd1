// Reads a bundle-template component's fields with their types: each read names the field and its type, the first
// value that does not fit is remembered, and Finish() also refuses fields the component does not have.
//
//   TemplateFields fields(info);
//   float volume = fields.Float("volume", 1);
//   bool loop = fields.Bool("loop", false);
//   if (Status s = fields.Finish(); !s) return s;   // "field volume: "loud" is not a number"
#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace engine {

struct TemplateComponentInfo;

class TemplateFields {
  public:
    explicit TemplateFields(const TemplateComponentInfo& info) : info_(info) {}

    bool Has(std::string_view name) const;
    // Any text.
    std::string String(std::string_view name, std::string fallback = {});
    // "true", "false", "1" or "0".
    bool Bool(std::string_view name, bool fallback);
    // A whole number.
    int Int(std::string_view name, int fallback);
    // A number with "." as the decimal point.
    float Float(std::string_view name, float fallback);
    // Two numbers separated by a space or a comma: "10 20".
    Vector2 Vector(std::string_view name, Vector2 fallback);
    // A list of points: "0 0, 10 0, 10 10".
    std::vector<Vector2> Points(std::string_view name);
    // "#rrggbb" or "#rrggbbaa" (the "#" may be left out).
    Color ColorValue(std::string_view name, Color fallback);
    // One of `names` (exactly); gives its position in the list.
    int Choice(std::string_view name, std::initializer_list<std::string_view> names, int fallback);
    // Four numbers "x y width height".
    Rect RectValue(std::string_view name, Rect fallback);

    // Records a fault of the component's own (a missing asset) as the first fault.
    void Fail(std::string error);
    // Ok when every value read fitted and every field of the template was read.
    Status Finish() const;

  private:
    const std::string* Take(std::string_view name);
    void Wrong(std::string_view name, const std::string& value, std::string_view what);

    const TemplateComponentInfo& info_;
    std::set<std::string, std::less<>> read_;
    std::optional<std::string> error_;
};

}  // namespace engine
