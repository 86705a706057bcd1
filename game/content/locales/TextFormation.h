// A placeholder inside a localised text and the value it is replaced by ("###" -> a child's name).
#pragma once

#include <string>
#include <utility>

struct TextFormation {
    TextFormation() = default;
    TextFormation(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    std::string Value;
};
