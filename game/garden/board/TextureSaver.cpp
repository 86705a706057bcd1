/*
 * Compares each picture with the last one recorded, by file and pixels, and hands a changed one to
 * a worker thread to encode and write. The worker uses only its own captured values, not the
 * saver's members. A failed encode or write reaches the log, not the caller.
 */
#include "game/garden/board/TextureSaver.h"

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"

namespace game::garden {

TextureSaver::TextureSaver() = default;

TextureSaver::~TextureSaver() {
    Wait();
}

void TextureSaver::Wait() {
    if (worker_)
        worker_->Join();
    worker_.reset();
}

void TextureSaver::Remember(const std::filesystem::path& file, const std::vector<engine::Color32>& pixels) {
    lastFile_ = file;
    last_ = pixels;
}

bool TextureSaver::Save(const std::filesystem::path& file, int width, int height, std::vector<engine::Color32> pixels) {
    if (file == lastFile_ && pixels == last_)
        return false;
    // Joining the earlier worker first keeps two writes to one file from finishing out of order.
    // The unchanged check above returns before this can block.
    Wait();
    lastFile_ = file;
    // This copy has to come before the lambda moves the pixels away.
    last_ = pixels;
    worker_ = std::make_unique<engine::WorkerThread>(
        "BoardSave", [file, width, height, pixels = std::move(pixels)](std::stop_token) {
            auto png = engine::ImageCodec::EncodePng(width, height, pixels.data(), true);
            if (!png) {
                engine::Log::Error("DrawingBoard", "Failed to save texture: ", png.error());
                return;
            }
            if (engine::Status s = engine::WriteFileAtomic(file, *png); !s) {
                engine::Log::Error("DrawingBoard", "Failed to save texture: ", s.error());
                return;
            }
            engine::Log::Info("DrawingBoard", "Texture saved successfully at: ", file.string());
        });
    return true;
}

}  // namespace game::garden
