// Text forms of the scalar values kept in XML records (strings, bools, integers, floating point): independent of
// the locale, and exact on the way back (a value written and read again is the same value).
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Trims XML white space (space, tab, carriage return, line feed) from both ends.
std::string_view TrimXmlSpace(std::string_view text);

// The text form of a value type. Read returns nullopt when the text is not a value of the type.
template <class V>
struct XmlValue;

template <>
struct XmlValue<std::string> {
    static constexpr std::string_view kName = "text";
    static std::string Write(const std::string& value) { return value; }
    static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
};

// "true" or "false"; reading also takes "1" and "0", with surrounding white space (the XML Schema boolean).
template <>
struct XmlValue<bool> {
    static constexpr std::string_view kName = "true or false";
    static std::string Write(bool value) { return value ? "true" : "false"; }
    static std::optional<bool> Read(std::string_view text);
};

std::string WriteXmlInteger(long long value);
std::string WriteXmlUnsigned(unsigned long long value);
std::optional<long long> ReadXmlInteger(std::string_view text);
std::optional<unsigned long long> ReadXmlUnsigned(std::string_view text);
std::string WriteXmlDouble(double value);
std::string WriteXmlFloat(float value);
std::optional<double> ReadXmlDouble(std::string_view text);
std::optional<float> ReadXmlFloat(std::string_view text);

// Decimal digits with an optional sign; a value outside the type's range does not read.
template <std::integral I>
    requires(!std::same_as<I, bool>)
struct XmlValue<I> {
    static constexpr std::string_view kName = "a whole number in range";
    static std::string Write(I value) {
        if constexpr (std::is_signed_v<I>) {
            return WriteXmlInteger(value);
        } else {
            return WriteXmlUnsigned(value);
        }
    }
    static std::optional<I> Read(std::string_view text) {
        if constexpr (std::is_signed_v<I>) {
            const std::optional<long long> value = ReadXmlInteger(text);
            if (!value || !std::in_range<I>(*value)) {
                return std::nullopt;
            }
            return static_cast<I>(*value);
        } else {
            const std::optional<unsigned long long> value = ReadXmlUnsigned(text);
            if (!value || !std::in_range<I>(*value)) {
                return std::nullopt;
            }
            return static_cast<I>(*value);
        }
    }
};

// The shortest decimal text that reads back as the same value; "INF", "-INF" and "NaN" for the special values.
template <std::floating_point F>
struct XmlValue<F> {
    static constexpr std::string_view kName = "a number";
    static std::string Write(F value) {
        if constexpr (std::same_as<F, float>) {
            return WriteXmlFloat(value);
        } else {
            return WriteXmlDouble(static_cast<double>(value));
        }
    }
    static std::optional<F> Read(std::string_view text) {
        if constexpr (std::same_as<F, float>) {
            return ReadXmlFloat(text);
        } else {
            const std::optional<double> value = ReadXmlDouble(text);
            return value ? std::optional<F>(static_cast<F>(*value)) : std::nullopt;
        }
    }
};

}  // namespace engine
