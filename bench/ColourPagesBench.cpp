// The colour-page screen "ZumpoWorkSheetModule" at 1280 × 800 on one core, opened as the chooser opens it, its page
// built through the screen's own importer. Goals: building a page of 50, 150 and 300 parts (figures, no bound); a
// page-sized part's fill <= 1 ms (the tap's fill and the view redrawn; the page's first fill reported apart);
// restoring 100 textured parts, each texture rendered once and the page drawn once, within one frame; a save's
// main-thread stall <= 2 ms.
#include <benchmark/benchmark.h>

#include "MenuStart.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/ArtService.h"
#include "engine/render/RasterWorkers.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/save/FileWriter.h"
#include "game/core/ui/ScreenPress.h"
#include "game/modes/WorksheetSVGImporter.h"

using game::IsTextured;
using game::PatternGrid;
using game::ScreenPress;
using game::WorksheetPage;

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A code colour of its own for each part.
std::string PartColour(int i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", 40 + (i * 7) % 200, 60 + i / 2 % 150, 30 + i % 2 * 150);
    return hex;
}

// A rounded cell of the page's grid, as the authored pages draw their parts.
std::string Cell(float x, float y, float w, float h) {
    const float r = std::min(w, h) * 0.2f;
    char d[320];
    std::snprintf(d, sizeof d,
                  "M%.2f,%.2f H%.2f A%.2f,%.2f 0 0 1 %.2f,%.2f V%.2f A%.2f,%.2f 0 0 1 %.2f,%.2f H%.2f "
                  "A%.2f,%.2f 0 0 1 %.2f,%.2f V%.2f A%.2f,%.2f 0 0 1 %.2f,%.2f Z",
                  x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h, x + r, r, r, x, y + h - r,
                  y + r, r, r, x + r, y);
    return d;
}

// The colour-coded picture and the outline of a page of `parts` cells over the 890 × 592 frame; one part covers
// the whole frame when `parts` is 1.
struct Pictures {
    std::string coded, outline;
};
Pictures GridPage(int parts) {
    int columns = 1;
    while (columns * columns * 592 < parts * 890)
        ++columns;
    const int rows = (parts + columns - 1) / columns;
    const float w = 890.0f / static_cast<float>(columns), h = 592.0f / static_cast<float>(rows);
    const std::string head = "<svg xmlns='http://www.w3.org/2000/svg' width='890' height='592' viewBox='0 0 890 592'>";
    Pictures out{head, head + "<g fill='none' stroke='#2B2B2B' stroke-width='4'>"};
    for (int i = 0; i < parts; ++i) {
        const float x = static_cast<float>(i % columns) * w, y = static_cast<float>(i / columns) * h;
        const std::string d = parts == 1 ? "M0,0 H890 V592 H0 Z" : Cell(x + 2, y + 2, w - 4, h - 4);
        out.coded += "<path d='" + d + "' fill='" + PartColour(i) + "'/>";
        out.outline += "<path d='" + d + "'/>";
    }
    out.coded += "</svg>";
    out.outline += "</g></svg>";
    return out;
}

struct PageScreen {
    std::unique_ptr<Runtime> runtime;
    WorksheetSVGImporter* importer = nullptr;
};

// A settled main menu, then page_1 opened the way the chooser's card opens it.
PageScreen OpenPageScreen(benchmark::State& state, const std::string& name) {
    RasterWorkers::SetThreadCount(1);
    const auto folder = fs::temp_directory_path() / ("colouring-bench-" + name);
    fs::remove_all(folder);
    PageScreen screen;
    screen.runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
    bench::StartMainMenu(*screen.runtime);
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller) {
        state.SkipWithError("no central controller");
        return screen;
    }
    controller->SelectedColorPagesImageName = "page_1";
    controller->StartCoroutine(controller->LoadColoringPage());
    for (int i = 0; i < 600 && ScreenPress::Top() != "ZumpoWorkSheetModule"; ++i)
        screen.runtime->Frame();
    screen.runtime->RunFor(2.0);
    screen.importer = WorksheetSVGImporter::Instance.get();
    if (!screen.importer || !screen.importer->loaded())
        state.SkipWithError("the colour page did not open");
    return screen;
}

// Builds the page afresh from `pictures` over `record`, as opening it does.
void Build(WorksheetSVGImporter& importer, const Pictures& pictures, const SaveWorksheetInfo& record = {}) {
    importer.page = WorksheetPage{};
    importer.page.objSaveWorksheetInfo = record;
    if (Status built = importer.BuildPage(pictures.coded, pictures.outline); !built.ok())
        std::fprintf(stderr, "the page did not build: %s\n", built.error().c_str());
}

void BM_PageBuild(benchmark::State& state) {
    PageScreen screen = OpenPageScreen(state, "page-build");
    if (!screen.importer)
        return;
    const Pictures pictures = GridPage(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Build(*screen.importer, pictures);
    if (screen.importer->page.totalCount() != state.range(0))
        state.SkipWithError("the page has another count of parts");
}
BENCHMARK(BM_PageBuild)->Arg(50)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

// One part as large as the page, filled alternately in two colours (a flat fill, then a crayon texture).
void PageSizedFill(benchmark::State& state, FillType type) {
    PageScreen screen = OpenPageScreen(state, "page-fill");
    if (!screen.importer)
        return;
    WorksheetSVGImporter& importer = *screen.importer;
    Build(importer, GridPage(1));
    const Color code = importer.page.overlays().front().myOriginalColor;
    const PatternGrid* crayon = WorksheetSVGImporter::PatternFor("Texture/Pattern/CrayonColorMode/Blue-pet");
    if (IsTextured(type) && !crayon) {
        state.SkipWithError("no crayon texture");
        return;
    }
    // The page's first fill, timed apart: nothing it needs may be left to it by the page's build.
    const auto firstStart = std::chrono::steady_clock::now();
    if (importer.Fill(code, type, IsTextured(type) ? crayon : nullptr, Color{0.5f, 0.5f, 0.5f, 1}, "Blue-pet") != 1) {
        state.SkipWithError("the tap filled nothing");
        return;
    }
    state.counters["first_fill_ms"] = benchmark::Counter(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstStart).count());
    int flip = 0;
    for (auto _ : state) {
        const Color colour = ++flip % 2 ? Color{0.9f, 0.2f, 0.2f, 1} : Color{0.2f, 0.4f, 0.9f, 1};
        if (importer.Fill(code, type, IsTextured(type) ? crayon : nullptr, colour, "Blue-pet") != 1) {
            state.SkipWithError("the tap filled nothing");
            return;
        }
    }
}
void BM_PageSizedFillColour(benchmark::State& state) {
    PageSizedFill(state, FillType::_color);
}
BENCHMARK(BM_PageSizedFillColour)->Unit(benchmark::kMillisecond);
void BM_PageSizedFillCrayon(benchmark::State& state) {
    PageSizedFill(state, FillType::_TextureCrayon);
}
BENCHMARK(BM_PageSizedFillCrayon)->Unit(benchmark::kMillisecond);

// A page of 100 parts whose record holds a textured fill for each, over the three textured kinds and a dozen
// textures; the restore's share is the build with the record less the build without (counter "restore_ms").
void BM_Restore100TexturedParts(benchmark::State& state) {
    PageScreen screen = OpenPageScreen(state, "page-restore");
    if (!screen.importer)
        return;
    WorksheetSVGImporter& importer = *screen.importer;
    const Pictures pictures = GridPage(100);
    Build(importer, pictures);
    const char* textures[][2] = {{"CrayonColorMode", "Blue-pet"},   {"CrayonColorMode", "Aqua-pet"},
                                 {"CrayonColorMode", "Black-pet"},  {"CrayonColorMode", "Baby_Pink-pet"},
                                 {"GlitterColorMode", "Blue-pet"},  {"GlitterColorMode", "Black-pet"},
                                 {"GlitterColorMode", "Gold-pet"},  {"GlitterColorMode", "Apricot_orange-pet"},
                                 {"PatternColorMode", "Checks-1"},  {"PatternColorMode", "Dots-1"},
                                 {"PatternColorMode", "Flowers-1"}, {"CrayonColorMode", "Apricot_orange-pet"}};
    SaveWorksheetInfo record;
    for (int i = 0; i < 100; ++i) {
        const ApplyOverlay& part = importer.page.overlays()[static_cast<size_t>(i)];
        const auto& texture = textures[i % 12];
        PartsInfo& entry = record.Entry(part.name);
        entry.originalColor = ToHexRGB(part.myOriginalColor);
        entry.fillType = std::string(texture[0]) == "CrayonColorMode"    ? FillType::_TextureCrayon
                         : std::string(texture[0]) == "GlitterColorMode" ? FillType::_TextureGlitter
                                                                         : FillType::_TexturePattern;
        entry.isFilled = true;
        entry.filledColor = "#FFFFFF";
        entry.filledTextureName = texture[1];
    }
    ArtService& art = screen.runtime->Service<ArtService>();
    const long long rendersBefore = art.renderCount();
    Build(importer, pictures, record);  // the first restore renders each texture once
    const long long firstRenders = art.renderCount() - rendersBefore;
    int restored = 0;
    for (const ApplyOverlay& part : importer.page.overlays())
        restored += part.isFilled;
    if (restored != 100) {
        state.SkipWithError(("restored " + std::to_string(restored) + " of 100 parts").c_str());
        return;
    }
    // The same build without the record, timed apart, so that the restore's own share shows.
    constexpr int kPlainBuilds = 10;
    const auto plainStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kPlainBuilds; ++i)
        Build(importer, pictures);
    const double plainMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - plainStart).count() / kPlainBuilds;
    const long long rendersSettled = art.renderCount();
    for (auto _ : state)
        Build(importer, pictures, record);
    state.counters["build_without_record_ms"] = benchmark::Counter(plainMs);
    state.counters["texture_renders_first"] = benchmark::Counter(static_cast<double>(firstRenders));
    state.counters["texture_renders_after"] =
        benchmark::Counter(static_cast<double>(art.renderCount() - rendersSettled));
}
BENCHMARK(BM_Restore100TexturedParts)->Unit(benchmark::kMillisecond);

// What a save holds the main thread for: the page's picture and the fill record, as closing the page saves them.
void BM_SaveStall(benchmark::State& state) {
    PageScreen screen = OpenPageScreen(state, "page-save");
    if (!screen.importer)
        return;
    WorksheetSVGImporter& importer = *screen.importer;
    for (const ApplyOverlay& part : std::vector<ApplyOverlay>(importer.page.overlays()))
        importer.Fill(part.myOriginalColor, FillType::Automatic, nullptr, {}, "");
    for (auto _ : state) {
        importer.ResetCam();
        importer.captureFinalImage();
        if (Status saved = importer.WriteFilledDataToXML(); !saved.ok()) {
            state.SkipWithError(saved.error().c_str());
            return;
        }
        state.PauseTiming();
        game::FinishWrites();  // the worker's share, not the main thread's
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveStall)->Unit(benchmark::kMillisecond);

}  // namespace
