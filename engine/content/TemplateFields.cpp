/*
 * Converts the text fields of one template component into typed values and gathers faults on the
 * way instead of stopping at them. Each typed read goes through Take, which notes the name as
 * known, and returns the fallback when the field is absent or its text does not fit. Only the
 * first fault is kept. Finish has to come after all the reads, since it refuses any field that no
 * read has asked for.
 */
#include "engine/content/TemplateFields.h"

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/Strings.h"
#include "engine/data/NumberParse.h"

namespace engine {
namespace {

// The numbers of a list separated by spaces or commas; nullopt when any part is not a number.
std::optional<std::vector<float>> Numbers(std::string_view text) {
    // Runs of separators count as one, so "10, 20" gives two numbers. Empty text gives an empty
    // list and not nullopt, which leaves the check of the count to the caller.
    std::vector<float> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t'))
            ++i;
        size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '\t')
            ++end;
        // Only separators were left at the end of the text, so there is no further number to
        // parse.
        if (end == i)
            break;
        auto number = NumberParse::ParseFloat(text.substr(i, end - i));
        if (!number)
            return std::nullopt;
        out.push_back(*number);
        i = end;
    }
    return out;
}

// The float as an int when it is a whole number in range.
int WholeFrom(float f, bool& ok) {
    // The range is tested before the cast because converting an out-of-range float to an integer
    // is undefined. 2147483520 is the largest float below 2^31; the next one up would overflow an
    // int. NaN fails the comparisons and is refused as well.
    ok = f >= -2147483648.0f && f <= 2147483520.0f && f == static_cast<float>(static_cast<long long>(f));
    return ok ? static_cast<int>(f) : 0;
}

}  // namespace

// Does not mark the field as read, so a field that is only tested here is still refused by Finish.
bool TemplateFields::Has(std::string_view name) const {
    return info_.fields.find(std::string(name)) != info_.fields.end();
}

const std::string* TemplateFields::Take(std::string_view name) {
    // The name is noted even when the field is absent or its value later proves wrong. The pointer
    // returned leads into the component's description, which must outlive this reader.
    read_.insert(std::string(name));
    auto it = info_.fields.find(std::string(name));
    return it == info_.fields.end() ? nullptr : &it->second;
}

void TemplateFields::Wrong(std::string_view name, const std::string& value, std::string_view what) {
    Fail("field " + std::string(name) + ": \"" + value + "\" is not " + std::string(what));
}

void TemplateFields::Fail(std::string error) {
    // Later faults are dropped, so the message names the first one met in the order of the reads.
    if (!error_)
        error_ = std::move(error);
}

std::string TemplateFields::String(std::string_view name, std::string fallback) {
    const std::string* v = Take(name);
    return v ? *v : std::move(fallback);
}

bool TemplateFields::Bool(std::string_view name, bool fallback) {
    const std::string* v = Take(name);
    if (!v)
        return fallback;
    if (*v == "true" || *v == "1")
        return true;
    if (*v == "false" || *v == "0")
        return false;
    Wrong(name, *v, "true or false");
    return fallback;
}

int TemplateFields::Int(std::string_view name, int fallback) {
    const std::string* v = Take(name);
    if (!v)
        return fallback;
    auto number = NumberParse::ParseFloat(*v);
    bool whole = false;
    const int value = number ? WholeFrom(*number, whole) : 0;
    // Text with a point or an exponent is refused even when its value is whole, such as "3.0".
    if (!number || !whole || v->find_first_of(".eE") != std::string::npos) {
        Wrong(name, *v, "a whole number");
        return fallback;
    }
    return value;
}

float TemplateFields::Float(std::string_view name, float fallback) {
    const std::string* v = Take(name);
    if (!v)
        return fallback;
    auto number = NumberParse::ParseFloat(*v);
    if (!number) {
        Wrong(name, *v, "a number");
        return fallback;
    }
    return *number;
}

Vector2 TemplateFields::Vector(std::string_view name, Vector2 fallback) {
    const std::string* v = Take(name);
    if (!v)
        return fallback;
    auto numbers = Numbers(*v);
    if (!numbers || numbers->size() != 2) {
        Wrong(name, *v, "two numbers");
        return fallback;
    }
    return {(*numbers)[0], (*numbers)[1]};
}

Rect TemplateFields::RectValue(std::string_view name, Rect fallback) {
    const std::string* v = Take(name);
    if (!v)
        return fallback;
    auto numbers = Numbers(*v);
    if (!numbers || numbers->size() != 4) {
        Wrong(name, *v, "four numbers (x y width height)");
        return fallback;
    }
    return {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

std::vector<Vector2> TemplateFields::Points(std::string_view name) {
    const std::string* v = Take(name);
    if (!v)
        return {};
    auto numbers = Numbers(*v);
    // Empty text passes with no points, since zero is even. "0 0, 10 0, 10 10" holds six numbers
    // and gives three points; an odd count is a fault.
    if (!numbers || numbers->size() % 2 != 0) {
        Wrong(name, *v, "a list of points (x y, x y, ...)");
        return {};
    }
    std::vector<Vector2> points;
    for (size_t i = 0; i + 1 < numbers->size(); i += 2)
        points.push_back({(*numbers)[i], (*numbers)[i + 1]});
    return points;
}

Color TemplateFields::ColorValue(std::string_view name, Color fallback) {
    const std::string* v = Take(name);
    if (!v)
        return fallback;
    std::string_view hex = *v;
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) {
        Wrong(name, *v, "a colour (#rrggbb or #rrggbbaa)");
        return fallback;
    }
    // Alpha starts at 1, so a six-digit colour is opaque. For "#FFF8EC" the loop fills red with
    // 255 / 255 = 1, green with 248 / 255 = 0.973 and blue with 236 / 255 = 0.925.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigitValue(hex[i]), lo = HexDigitValue(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            Wrong(name, *v, "a colour (#rrggbb or #rrggbbaa)");
            return fallback;
        }
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// The match is exact, including case. The fallback is returned as it is and need not be a position
// in the list.
int TemplateFields::Choice(std::string_view name, std::initializer_list<std::string_view> names, int fallback) {
    const std::string* v = Take(name);
    if (!v)
        return fallback;
    int index = 0;
    std::string list;
    for (std::string_view n : names) {
        if (*v == n)
            return index;
        // Gathers the names passed over, so that after a failed search the message can list every
        // accepted one.
        list += (list.empty() ? "" : ", ") + std::string(n);
        ++index;
    }
    Wrong(name, *v, "one of " + list);
    return fallback;
}

Status TemplateFields::Finish() const {
    if (error_)
        return Status::Fail(*error_);
    // A recorded fault goes first; after that the unread field that sorts first by name is
    // reported, which catches misspelt names.
    for (const auto& [field, value] : info_.fields)
        if (!read_.count(field))
            return Status::Fail("no field " + field + " on this component");
    return Status::Ok();
}

}  // namespace engine
