// A small JSON document model and strict parser (RFC 8259) for the engine's own data files.
// Numbers are read without the locale; objects keep their members in file order.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class Json {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;  // null
    explicit Json(bool value) : type_(Type::Bool), bool_(value) {}
    explicit Json(double value) : type_(Type::Number), number_(value) {}
    explicit Json(std::string value) : type_(Type::String), string_(std::move(value)) {}
    explicit Json(Array items) : type_(Type::Array), array_(std::move(items)) {}
    explicit Json(Object members) : type_(Type::Object), object_(std::move(members)) {}

    // Parses a whole document. The error names the line and column of the first fault.
    // Nesting deeper than 200 levels is refused.
    static Result<Json> Parse(std::string_view text);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    // Typed reads; the fallback when the value has another type.
    bool AsBool(bool fallback = false) const { return isBool() ? bool_ : fallback; }
    double AsNumber(double fallback = 0) const { return isNumber() ? number_ : fallback; }
    float AsFloat(float fallback = 0) const { return isNumber() ? static_cast<float>(number_) : fallback; }
    int AsInt(int fallback = 0) const;
    // The string, or `fallback` (a string that outlives the call) when this is no string.
    const std::string& AsString(const std::string& fallback = EmptyString()) const {
        return isString() ? string_ : fallback;
    }

    // Array items (empty for other types).
    const Array& items() const { return isArray() ? array_ : EmptyArray(); }
    // Object members in file order (empty for other types).
    const Object& members() const { return isObject() ? object_ : EmptyObject(); }
    size_t size() const;

    // The member named `key` (the first one if repeated), or nullptr when absent or this is no object.
    const Json* Find(std::string_view key) const;
    // The member named `key`, or a null value.
    const Json& operator[](std::string_view key) const;
    // The item at `index`, or a null value when out of range or this is no array.
    const Json& operator[](size_t index) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // Member reads with fallbacks.
    float Float(std::string_view key, float fallback = 0) const { return (*this)[key].AsFloat(fallback); }
    int Int(std::string_view key, int fallback = 0) const { return (*this)[key].AsInt(fallback); }
    bool Bool(std::string_view key, bool fallback = false) const { return (*this)[key].AsBool(fallback); }
    std::string String(std::string_view key, std::string fallback = {}) const;

  private:
    static const std::string& EmptyString();
    static const Array& EmptyArray();
    static const Object& EmptyObject();
    static const Json& NullValue();

    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    Array array_;
    Object object_;
};

}  // namespace engine
