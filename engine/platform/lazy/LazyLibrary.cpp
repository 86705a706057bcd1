#include "engine/platform/lazy/LazyLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::lazy {

void* LazyLibrary::Symbol(const char* name) {
    std::call_once(opened_, [this] {
        // Local: the library's functions are reached through the handle only, so this program's forwarders of
        // the same names never stand in for them.
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const char* why = dlerror();
            Log::Error("LazyLibrary", what_, "cannot be loaded:", why ? std::string(why) : std::string(soname_));
        }
    });
    if (!handle_)
        return nullptr;
    void* symbol = dlsym(handle_, name);
    if (!symbol)
        Log::Error("LazyLibrary", what_, "has no function", name);
    return symbol;
}

}  // namespace engine::lazy
