// Saved pictures go through the one file writer: the PNG or JPEG encoding and the atomic file writes run on its
// worker, in order with every other save.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "game/core/save/FileWriter.h"

namespace game::picturesave {

enum class Format { Png, Jpeg };

// Queues one encoding of `pixels` (bottom row first, width x height) written to each of `paths` in turn (folders
// made when there is more than one); the ticket fails at the first path that cannot be written. The writer reads
// the pixels on its worker: their owner must not change them until the ticket has finished.
std::shared_ptr<game::WriteTicket> QueuePicture(game::FileWriter& writer, std::vector<std::string> paths, Format format,
                                                int width, int height,
                                                std::shared_ptr<const engine::PixelBuffer> pixels);

}  // namespace game::picturesave
