// Application-wide facts and requests: the data folders, development builds and quitting.
#pragma once

#include <filesystem>

namespace engine {

class Application {
  public:
    // The app's private data folder (persistent across runs).
    static std::filesystem::path persistentDataPath();
    // A folder for temporary files, emptied by nobody in particular.
    static std::filesystem::path temporaryCachePath();
    // True in debug builds or when the runtime was started as a development build.
    static bool isDevelopmentBuild();
    // Asks the frame loop to end after the current frame.
    static void Quit();
};

}  // namespace engine
