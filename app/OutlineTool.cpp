// Drives a painting canvas frame by frame in a headless runtime until its region map exists or its outline pass
// has failed, then writes the two textures (PNG files list the top row first, as image viewers expect).
#include "app/OutlineTool.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/FastPng.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/CanvasController.h"
#include "game/core/controller/GameUIController.h"
#include "game/vector/import/MainThreadDispatcher.h"
#include "game/vector/region/TextureUtil.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using PinseloPro::Vectrine::ImportResult;

// Seeds of a colour-by-numbers picture from its layout document ("<picture>_layout.json" beside it), placed as the
// canvas places them; each area takes the region table's colour of its layer index, since the canvas's own colour
// collection belongs to its template.
std::vector<JsonFileData> ReadLayoutSeeds(const fs::path& picture, std::string& note) {
    const fs::path layout = picture.parent_path() / (picture.stem().string() + "_layout.json");
    auto text = engine::ReadFileText(layout);
    if (!text) {
        note = "no layout " + layout.filename().string() + ": no colour-by-numbers seeds";
        return {};
    }
    auto parsed = engine::Json::Parse(*text);
    if (!parsed) {
        note = layout.filename().string() + ": " + parsed.error();
        return {};
    }
    std::vector<JsonFileData> seeds;
    const auto& layers = (*parsed)["layers"].items();
    const auto& table = PinseloPro::Vectrine::TextureUtil::ColorsList();
    for (size_t b = 0; b < layers.size(); ++b) {
        const engine::Json& layer = layers[b];
        const std::string& name = layer["name"].AsString();
        const auto& rect = layer["rect"].items();
        if (name == "bg.png" || rect.size() != 4)
            continue;
        const int x0 = static_cast<int>(rect[0].AsNumber()), y0 = static_cast<int>(rect[1].AsNumber());
        const int x1 = static_cast<int>(rect[2].AsNumber()), y1 = static_cast<int>(rect[3].AsNumber());
        const int cx = (x0 + x1) / 2 - 350;
        const int cy = 296 - (y0 + y1) / 2;
        const size_t cut = name.find('_') != std::string::npos ? name.find('_') : name.find('.');
        const int number = std::atoi(name.substr(0, cut).c_str());
        seeds.emplace_back(PinseloPro::Vectrine::TextureUtil::GetNewColor1(table[b % table.size()]), number,
                           static_cast<int>(b), static_cast<float>(cx + 326), static_cast<float>(cy + 296),
                           name.substr(0, name.find('.')));
    }
    note = std::to_string(seeds.size()) + " seeds from " + layout.filename().string();
    return seeds;
}

// Four bands of rows side by side for each file.
constexpr int kPngBands = 4;

// Writes one encoded file; says on stderr why it failed.
bool WritePng(const engine::Result<std::vector<std::uint8_t>>& png, const fs::path& file) {
    engine::Status written = png.ok() ? engine::Status::Ok() : engine::Status::Fail(png.error());
    if (written.ok()) {
        if (!file.parent_path().empty()) {
            std::error_code ec;
            fs::create_directories(file.parent_path(), ec);
        }
        // Atomic but not synced: the files are made again by running the tool again, and waiting for the disk
        // took longer than everything else of writing them.
        written = engine::WriteFileAtomicUnsynced(file, *png);
    }
    if (written.ok())
        return true;
    std::fprintf(stderr, "colouring: %s: %s\n", file.string().c_str(), written.error().c_str());
    return false;
}

double Milliseconds(double seconds) {
    return seconds * 1000.0;
}

// The run is one picture and the process ends after it: its large buffers come from the heap and stay there when
// freed, as handing each back to the system (and making every thread forget its pages) took longer than the
// process's own end does.
void KeepFreedBuffers() {
#ifdef __GLIBC__
    // Hints only: one the allocator refuses leaves its default, which is still correct.
    static_cast<void>(mallopt(M_MMAP_THRESHOLD, 32 << 20));
    static_cast<void>(mallopt(M_TRIM_THRESHOLD, 1 << 30));
#endif
}

}  // namespace

int RunOutlineTool(const AppOptions& options) {
    KeepFreedBuffers();
    if (options.outlineMode == "ColorRain")
        return RunColorRainRegionTool(options);
    const fs::path& picture = options.outlinePicture;
    auto svg = engine::ReadFileText(picture);
    if (!svg) {
        std::fprintf(stderr, "colouring: %s: cannot read the picture\n", picture.string().c_str());
        return 1;
    }

    // The player's own data stays untouched: the run gets a private data folder unless one is given.
    fs::path dataFolder = options.dataDir;
    const bool privateData = dataFolder.empty();
    if (privateData)
        dataFolder = fs::temp_directory_path() / ("colouring-outline-" + std::to_string(::getpid()));
    int status = 1;
    {
        engine::RuntimeOptions runtimeOptions;
        runtimeOptions.dataFolder = dataFolder;
        runtimeOptions.device = options.device;
        engine::Runtime runtime(runtimeOptions);
        // Nothing is shown: no screen is made, so no frame composes or clears one.

        PinseloPro::Vectrine::MainThreadDispatcher::Instance();

        engine::GameObject& canvasObject = engine::GameObject::Create("Pinselo");
        auto& canvas = canvasObject.AddComponent<CanvasController>();
        canvas.SVGAsset = std::move(*svg);
        std::string seedNote;
        if (options.outlineMode == "ColorsByNumbers")
            canvas.MyjsonFileDataList = ReadLayoutSeeds(picture, seedNote);
        // The outline's file is encoded and written while the region map is made from it.
        bool outlineWritten = false;
        std::jthread outlineWriter;
        canvas.onOutlineReady = [&](CanvasController& drawn) {
            outlineWriter = std::jthread([&outlineWritten, &options, outline = drawn.OutlineTexture] {
                outlineWritten = WritePng(EncodePngFast(*outline, kPngBands), options.outlineOut);
            });
        };
        canvas.StartCoroutine(canvas.BuildPicture(options.outlineMode));

        // The workers run in real time; frames go on until the map exists or the pass has ended without it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!canvas.RegionTexture && (canvas.OutlineResult == ImportResult::Pending || canvas.OutlineTexture)) {
            if (std::chrono::steady_clock::now() > deadline) {
                canvas.StopImportWorkers();
                canvas.OutlineFailure = "the picture took more than two minutes";
                break;
            }
            runtime.Frame();
            if (canvas.OutlineResult == ImportResult::Pending)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }

        if (!canvas.OutlineReport.empty())
            std::printf("%s\n", canvas.OutlineReport.c_str());
        if (!canvas.OutlineTexture || !canvas.RegionTexture) {
            const std::string why =
                canvas.OutlineFailure.empty() ? std::string("the picture gave no outline") : canvas.OutlineFailure;
            std::fprintf(stderr, "colouring: %s: %s\n", picture.string().c_str(), why.c_str());
        } else {
            const bool regionsWritten = options.regionsOut.empty() ||
                                        WritePng(EncodePngFast(*canvas.RegionTexture, kPngBands), options.regionsOut);
            if (outlineWriter.joinable())  // started as the outline was drawn, before the region map
                outlineWriter.join();
            status = outlineWritten && regionsWritten ? 0 : 1;
            const auto& times = canvas.stageTimes;
            std::printf("%s: %d regions (%s)\n", picture.filename().string().c_str(), canvas.PaintRegionCount,
                        options.outlineMode.c_str());
            if (!seedNote.empty())
                std::printf("  %s\n", seedNote.c_str());
            std::printf("  import  %8.2f ms\n  build   %8.2f ms\n  outline %8.2f ms\n  regions %8.2f ms\n",
                        Milliseconds(times.import), Milliseconds(times.build), Milliseconds(times.outline),
                        Milliseconds(times.regions));
        }
    }
    if (privateData) {
        std::error_code ec;
        fs::remove_all(dataFolder, ec);
    }
    return status;
}

}  // namespace app
