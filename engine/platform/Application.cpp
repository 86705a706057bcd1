/*
 * Passes the folder lookups and the quit request to the current Runtime and keeps no state of its
 * own.
 */
#include "engine/platform/Application.h"

#include "engine/core/Runtime.h"

namespace engine {

std::filesystem::path Application::persistentDataPath() {
    return Runtime::Current().dataFolder();
}
std::filesystem::path Application::temporaryCachePath() {
    return Runtime::Current().temporaryFolder();
}

bool Application::isDevelopmentBuild() {
#ifndef NDEBUG
    // Without NDEBUG the runtime's option is not consulted.
    return true;
#else
    return Runtime::Current().options().developmentBuild;
#endif
}

void Application::Quit() {
    Runtime::Current().RequestQuit();
}

}  // namespace engine
