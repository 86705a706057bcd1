// Runs a callback so that no exception crosses the component boundary: it is logged instead.
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

template <class F>
void Guarded(std::string_view what, std::string_view who, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Exception", what, who, e.what());
    } catch (...) {
        Log::Error("Exception", what, who, "(unknown)");
    }
}

}  // namespace engine
