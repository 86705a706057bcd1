// Saved paintings for the benchmarks that show them: written by the game's own file writer, as a finished
// canvas hands its paint layer in, so the screens load real PNGs from the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/save/QueuePicture.h"
#include "game/core/controller/GameUIController.h"

namespace bench {

// A paint layer of the canvas's size: bands of colour with unpainted (transparent) gaps, a little different for
// each `seed`, so every file encodes like a real painting and not like a flat fill.
inline engine::PixelBuffer PaintLayer(int seed) {
    const int w = CanvasController::OutlineWidth, h = CanvasController::OutlineHeight;
    engine::PixelBuffer pixels(static_cast<size_t>(w) * h);
    const engine::Color32 colours[] = {
        {244, 130, 60, 255}, {120, 200, 80, 255}, {250, 180, 200, 255}, {90, 160, 240, 255}, {250, 220, 70, 255}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int band = ((x + seed * 37) / 60 + (y + x / 3) / 45) % 6;
            pixels[static_cast<size_t>(y) * w + x] = band == 5 ? engine::Color32{0, 0, 0, 0} : colours[band];
        }
    return pixels;
}

// Writes the paintings `names` into the data folder's `dirName` through the file writer and waits for them;
// false when one was not written.
inline bool SavePaintings(const std::string& dirName, const std::vector<std::string>& names) {
    const auto folder = std::filesystem::path(GameUIController::PersistentPath()) / dirName;
    std::filesystem::create_directories(folder);
    game::FileWriter& writer = game::FileWriter::Shared();
    std::vector<std::shared_ptr<game::WriteTicket>> tickets;
    for (size_t i = 0; i < names.size(); ++i)
        tickets.push_back(game::picturesave::QueuePicture(
            writer, {(folder / (names[i] + ".png")).string()}, game::picturesave::Format::Png,
            CanvasController::OutlineWidth, CanvasController::OutlineHeight,
            std::make_shared<const engine::PixelBuffer>(PaintLayer(static_cast<int>(i)))));
    writer.Drain();
    for (const auto& ticket : tickets)
        if (!ticket->finished || !ticket->result.ok())
            return false;
    return true;
}

}  // namespace bench
