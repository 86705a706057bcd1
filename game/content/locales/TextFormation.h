// A placeholder inside a localised text and the value it is replaced by ("###" -> a child's name).
#pragma once

#include <string>
#include <utility>

struct TextFormation {
    TextFormation() = default;
    TextFormation(std::string Key, std::string Value) : Key(std::move(Key)), Value(std::move(Value)) {}

    std::string Key;
    std::string Value;
};
