/*
 * Packs a picture into one job for the file writer. QueuePicture passes on the paths and a
 * closure; when the writer runs it, Write checks the size, encodes once and puts the same bytes at
 * each path, stopping at the first failure.
 */
#include "game/canvas/save/QueuePicture.h"

#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"

namespace game::picturesave {

namespace {

engine::Status Write(const std::vector<std::string>& paths, Format format, int width, int height,
                     const engine::PixelBuffer* pixels) {
    // The encoders read width x height pixels: a picture of another size is refused rather than read past.
    if (width <= 0 || height <= 0 || !pixels ||
        pixels->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return engine::Status::Fail("the picture's pixels do not match its size of " + std::to_string(width) + " x " +
                                    std::to_string(height));
    auto bytes = format == Format::Jpeg ? engine::ImageCodec::EncodeJpeg(width, height, pixels->data())
                                        : engine::ImageCodec::EncodePng(width, height, pixels->data());
    if (!bytes)
        return engine::Status::Fail("the picture did not encode: " + bytes.error());
    // One path is written without making its folder here.
    if (paths.size() == 1)
        return engine::WriteFileAtomic(paths.front(), *bytes);
    for (const std::string& path : paths) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        if (engine::Status written = engine::WriteFileAtomic(path, *bytes); !written)
            return written;
    }
    return engine::Status::Ok();
}

}  // namespace

std::shared_ptr<game::WriteTicket> QueuePicture(game::FileWriter& writer, std::vector<std::string> paths, Format format,
                                                int width, int height,
                                                std::shared_ptr<const engine::PixelBuffer> pixels) {
    // Answered at once with a finished, failed ticket, which also keeps Write from being given an
    // empty list.
    if (paths.empty()) {
        auto ticket = std::make_shared<game::WriteTicket>();
        ticket->result = engine::Status::Fail("no path to write the picture to");
        ticket->finished.store(true, std::memory_order_release);
        return ticket;
    }
    // Copied in a statement of its own, before the closure takes `paths` by move; within the call
    // below, the order in which the arguments are evaluated is not fixed.
    std::vector<std::filesystem::path> written(paths.begin(), paths.end());
    // No `what`: the ticket's owner reports a failure in its own words.
    return writer.Queue(std::move(written), {},
                        [paths = std::move(paths), format, width, height, pixels = std::move(pixels)] {
                            // The closure's shared pointer keeps the buffer alive until the write
                            // has run. Null pixels get this far and come back as the size failure.
                            return Write(paths, format, width, height, pixels.get());
                        });
}

}  // namespace game::picturesave
