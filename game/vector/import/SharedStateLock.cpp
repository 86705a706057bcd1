// One process-wide mutex for the import's class-wide working values.
#include "game/vector/import/SharedStateLock.h"

#include <atomic>

namespace PinseloPro::Vectrine {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::atomic<bool>& Held() {
    static std::atomic<bool> held{false};
    return held;
}

}  // namespace

SharedStateLock::SharedStateLock() : lock_(Mutex()) {
    Held() = true;
}

SharedStateLock::~SharedStateLock() {
    Held() = false;
}

bool SharedStateLock::IsHeld() {
    return Held();
}

}  // namespace PinseloPro::Vectrine
