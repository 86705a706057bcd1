// Writes the board's picture as PNG without stalling the main thread: the caller hands over a copy of the
// pixels, a worker encodes it and replaces the file atomically (a kill mid-write leaves the old or the new file).
// Saves run one after another, in order; a picture identical to the last one saved is not written again.
// The destructor waits for the save in flight, so no worker outlives the saver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class WorkerThread;
}

namespace game::garden {

class TextureSaver {
  public:
    TextureSaver();
    ~TextureSaver();
    TextureSaver(const TextureSaver&) = delete;
    TextureSaver& operator=(const TextureSaver&) = delete;

    // Starts writing `pixels` (width × height, bottom row first) to `file`; false when it equals the last saved
    // picture of the same file, which is then left alone.
    bool Save(const std::filesystem::path& file, int width, int height, std::vector<engine::Color32> pixels);
    // Tells the saver the file already holds `pixels` (a loaded picture), so an unchanged leave writes nothing.
    void Remember(const std::filesystem::path& file, const std::vector<engine::Color32>& pixels);
    // Waits for the save in flight, if any.
    void Wait();

  private:
    std::unique_ptr<engine::WorkerThread> worker_;
    std::filesystem::path lastFile_;
    std::vector<engine::Color32> last_;
};

}  // namespace game::garden
