// The painting canvas of the colouring modes. So far it holds what a vector picture's set-up needs: the picture's
// SVG text, the outline pass (import and build on two worker threads one after the other, then one render into
// the 890 x 592 outline texture) and the region map built from the outline on the main thread.
#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Worker.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "game/vector/region/JsonFileData.h"
#include "game/vector/region/RegionData.h"
#include "game/canvas/ThreadData.h"
#include "game/vector/import/ImportResult.h"

class CanvasController : public engine::Component {
  public:
    static constexpr int OutlineWidth = 890;
    static constexpr int OutlineHeight = 592;

    // Wall-clock seconds of each stage of the last picture set-up, for the log and the picture tool.
    struct StageTimes {
        double import = 0;   // parse, on the import worker
        double build = 0;    // triangulation, on the build worker
        double outline = 0;  // render and read-back
        double regions = 0;  // region map
    };

    std::string SVGAsset;                               // the picture's SVG text
    std::shared_ptr<engine::Texture2D> OutlineTexture;  // set by the outline pass; none while it runs
    std::shared_ptr<engine::Texture2D> RegionTexture;   // set after the outline; none until the regions are built
    int SvgAntiAliasing = 4;                            // samples a pixel of the outline render
    int RegionMaxAlpha = 250;                           // outline pixels with alpha below this are open
    engine::FilterMode FilterMode = engine::FilterMode::Point;  // filter of the outline texture
    std::vector<JsonFileData> MyjsonFileDataList;               // colour-by-numbers records of the picture
    std::vector<RegionData> regionDataList;                     // tap-to-fill records, one per region
    std::unique_ptr<engine::WorkerThread> thread;               // the import worker of the current picture
    std::unique_ptr<engine::WorkerThread> thread1;              // the build worker of the current picture

    // How the last outline pass ended (Pending while it runs); a failed or cancelled pass sets no outline, so
    // whoever waits for one must also watch this. OutlineFailure says why a pass failed.
    PinseloPro::Vectrine::ImportResult OutlineResult = PinseloPro::Vectrine::ImportResult::Pending;
    std::string OutlineFailure;
    StageTimes stageTimes;
    int PaintRegionCount = 0;  // regions filled in the last region map

    // The picture set-up (timed): clears both textures, runs the outline pass for SVGAsset and builds the region
    // map from it, with tap-to-fill records when the central controller's mode is "TapToFill". `ModeType` is not
    // read. Ends without a region map when the pass fails or is cancelled (logged).
    engine::Routine SetTexturedata(std::string ModeType);
    // The outline pass (timed): stops the previous picture's workers, imports and builds `svgText` on two worker
    // threads, waiting frame by frame for each, renders the mesh with `material` into a new OutlineTexture and
    // ends. Sets OutlineResult; on failure or cancellation OutlineTexture stays unset.
    engine::Routine RenderGLToTexture_1(std::string svgText, std::shared_ptr<engine::Material> material,
                                        int antialiasing, engine::FilterMode filterMode);

    // The worker entry points: the importer's Import and Build. Nothing escapes them: an error becomes the
    // import's failure.
    static void mythreadtest(const ThreadData& obj, std::stop_token stop);
    static void mythreadtest_1(const ThreadData& obj, std::stop_token stop);

    // Draws `mesh` into the active target with the material's first pass, under a pixel projection from
    // (-width/2, -height/2) to (width/2, height/2) (integer halves), at the origin.
    static void RenderMesh(int width, int height, const engine::Material& material, const engine::Mesh& mesh);
    // The outline texture of `mesh`: one render into a temporary 890 x 592 target with `antialiasing` samples
    // cleared to (0, 0, 0, 0), read back into an RGBA32 texture with `filterMode`.
    static std::shared_ptr<engine::Texture2D> RenderOutline(const engine::Mesh& mesh, const engine::Material& material,
                                                            int antialiasing, engine::FilterMode filterMode);

    // Asks both workers to stop (the build first) and cancels the import; returns at once.
    void StopImportWorkers();
    bool importWorkersRunning() const;

    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<PinseloPro::Vectrine::VectrineImporter> importer_;
    // Each pass takes the next number; a pass that finds a newer one running ends without touching the canvas.
    unsigned passNumber_ = 0;
};
