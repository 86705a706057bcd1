// The painting canvas of the colouring modes, on the first child of the "Prefabs/Pinselo" object: the picture of
// the current mode (outline texture and region map, 890 x 592), the paint render texture on the back layer, the
// per-mode settings the brush engine and the stroke input read, the loading of a picture (the SVG import on two
// worker threads, then the outline render and the region map), restoring a saved painting, the small progress
// tests after a stroke and the timing of the mascot's encouragement.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"
#include "engine/core/Worker.h"
#include "engine/data/XmlDocument.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/ThreadData.h"
#include "game/canvas/UndoManager.h"
#include "game/vector/import/ImportResult.h"
#include "game/vector/region/JsonFileData.h"
#include "game/vector/region/RegionData.h"

class BackLayerController;
class OutlineLayerController;
class CanvasCameraController;
class LineConfig;
class ImportStepRunner;
class PreparedTexture;
class PreparedTarget;
namespace Pinselo::Tools {
class BrushPainter;
class Brush;
}  // namespace Pinselo::Tools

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

    // --- the picture and the paint --------------------------------------------------------------------------
    std::shared_ptr<engine::Texture2D> OutlineTexture;             // line art; none while a picture loads
    std::shared_ptr<engine::Texture2D> RegionTexture;              // region map; none until the picture is ready
    float Width = 0, Height = 0;                                   // size of the loaded picture in pixels
    engine::Ref<::BackLayerController> BackLayerController;        // the paint plane, made at the first load
    engine::Ref<::OutlineLayerController> OutlineLayerController;  // the outline plane, made at the first load
    engine::Ref<::CanvasCameraController> CanvasCameraController;  // template: draws the brush layer into the paint
    engine::Ref<engine::GameObject> screenCameraController;        // template: the screen camera's object
    engine::Vector2 RenderTextureSize{0, 0};                       // size of the paint = (Width, Height)
    float BrushOffset = 50;
    int BrushLayerId = 9;        // render layer of the brush swatches, drawn by the canvas camera into the paint
    int TempRenderLayerId = 10;  // render layer of the brush engine's temporary drawing
    engine::Color DefaultBGColor{0, 0, 0, 1};    // what the paint is cleared to; set per mode at load
    float OutlineLayerOffset = 25;               // distance of the outline plane from the canvas object
    float BackLayerOffset = 100;                 // distance of the paint plane from the canvas object
    engine::Ref<::LineConfig> LineConfig;        // template: the drawing configuration
    engine::Bounds inputBounds;                  // where strokes are taken
    std::string SelectedImageName;               // the loaded picture, also its save-file stem; empty after a failure
    int InputTresholdMargin = 0;                 // added to the input area's width and height; set per mode at load
    std::unique_ptr<::UndoManager> UndoManager;  // made at the first load
    int HistorySize = 10;
    float CamMaxZoomInPercent = 500;
    std::string SVGAsset;                                       // the picture's SVG text
    int SvgAntiAliasing = 4;                                    // samples a pixel of the outline render
    int RegionMaxAlpha = 250;                                   // outline pixels with alpha below this are open
    engine::FilterMode FilterMode = engine::FilterMode::Point;  // filter of the outline texture

    // --- template objects ----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> Pattern_Bg;
    engine::Ref<engine::GameObject> MyCanvas;        // the number-label layer
    engine::Ref<engine::GameObject> SelectedEraser;  // the eraser cursor
    engine::Ref<engine::GameObject> Template;        // one number label
    engine::Ref<engine::GameObject> mask;            // shown once the mode's help is finished
    engine::Ref<engine::GameObject> MyObj;           // parent of the number labels

    // --- numbers, water reveal and progress ----------------------------------------------------------------
    std::vector<int> NumberToDisplayList;
    std::string numericModeData_XML_Name = "UserNumericModeProgress.xml";
    std::optional<engine::XmlDocument> xdoc_NumericModeImageData;
    std::vector<JsonFileData> MyjsonFileDataList;      // colour-by-numbers records of the picture
    engine::Ref<engine::GameObject> SelectedParticle;  // the particle that follows the brush tip
    bool IsPositiveWordCalled = false;                 // a timed cheer of the mascot is on screen
    bool IsTikkoAnimStart = false;
    float StickerSize = 65;
    std::vector<RegionData> regionDataList;  // tap-to-fill records, one per region
    bool IsSpineAnimCalled = false;          // the mode's help is finished, so the mascot may encourage
    bool IswaterWowModeimageCompleted = false;
    bool IsDoSaveChangesCalled = false;
    std::shared_ptr<const engine::AudioClip> Imagecomplete_waterwow;
    int SelectedNumber = 0;
    bool IsHelpPending = false;  // the mode's first-use help has not been finished
    bool IsHalfImageRevealed = false;
    std::vector<int> FillColorRatio;                        // motivation markers reached in the brush mode (11, 33, 55)
    std::shared_ptr<engine::WorkerThread> thread;           // the import worker of the current picture
    std::shared_ptr<engine::WorkerThread> thread1;          // the build worker of the current picture
    std::unique_ptr<PreparedTexture> regionStorage_;        // the current pass's region map, made early
    std::unique_ptr<PreparedTarget> outlineTarget_;         // the current pass's outline target, made early
    std::shared_ptr<engine::Texture2D> tmpTexture2D;        // RGB24 at the paint size: a saved painting decodes here
    std::shared_ptr<engine::RenderTexture> MydownscaledRT;  // scratch target of the progress tests
    std::shared_ptr<engine::Texture2D> MyTemp;              // scratch read-back of the progress tests
    std::vector<int> DestoryNumberList;
    std::vector<engine::Color32> ColorCollection;  // region colours of the number mode
    std::vector<std::string> MyTest;               // art of the number labels, one path per number shown
    bool IsremoveSkecthPen = false;
    int RightMatchCount = 0;

    // How the last outline pass or load ended (Pending while it runs); a failed load sets no region map, so
    // whoever waits for one must also watch this. OutlineFailure says why.
    PinseloPro::Vectrine::ImportResult OutlineResult = PinseloPro::Vectrine::ImportResult::Pending;
    std::string OutlineFailure;
    // The picture's unsupported-feature report (what its import skipped, with line numbers); empty when none.
    std::string OutlineReport;
    StageTimes stageTimes;
    int PaintRegionCount = 0;  // regions filled in the last region map

    // The brush engine over the paint, bound to the region map and the drawing configuration at the end of every
    // successful load; none before the first. Strokes and taps go to it.
    std::unique_ptr<Pinselo::Tools::BrushPainter> Painter;
    // Called at the end of every successful load, once the paint, the region map, both layers and the painter
    // are in place.
    std::function<void(CanvasController&)> onPictureReady;
    // Called once a picture's outline is drawn, before the region map is made from it: the outline texture stays
    // as it is from here on, so a caller may read it on another thread meanwhile.
    std::function<void(CanvasController&)> onOutlineReady;
    // The water-reveal set-up (two images instead of SVG text); until it is connected a water picture fails.
    std::function<engine::Routine(CanvasController&)> waterWowSetUp;

    // --- properties ----------------------------------------------------------------------------------------
    float Size() const { return Width; }
    const std::shared_ptr<engine::Texture2D>& TmpTexture2D() const { return tmpTexture2D; }
    // The paint render texture; none before the first load.
    std::shared_ptr<engine::RenderTexture> PaintTexture() const;
    // The folder of the current picture's saved painting (created when missing), in the data folder.
    std::string SaveDirectory() const;
    // That folder joined with SelectedImageName + ".png" (renaming OutlineTexture first); empty when no picture is
    // loaded or its name is not a plain file name, so nothing is saved for it.
    std::string SaveFilePath();

    // --- loading a picture ---------------------------------------------------------------------------------
    // The load (timed): the mode's picture (help picture, sheet, built-in or pack picture) through the outline
    // render and the region map to layers, cameras, undo history and the saved painting. A picture that cannot
    // be loaded ends it at once with OutlineResult Failed, SelectedImageName empty and nothing restored.
    // `ModeType` is not read.
    engine::Routine SetTexturedata(std::string ModeType);
    // Steps of the load for SVG text already in SVGAsset (timed): clears both textures, runs the outline pass and
    // builds the region map, with tap-to-fill records in "TapToFill" and number seeds in "ColorsByNumbers". Ends
    // without a region map when the pass fails or is cancelled (logged). The picture tool runs only this.
    engine::Routine BuildPicture(std::string mode);
    // Restores the saved painting of the picture into the paint; otherwise (none, a new sheet, a file that does
    // not decode or is not of the paint size) clears the paint. True when restored.
    bool LoadFromDiskOrClear();
    // Clears the paint to the mode's sheet (black in "GlowMode", white otherwise).
    void ClearCanvs();
    // Size of OutlineTexture, else of RegionTexture, else (0, 0).
    engine::Vector2 GetSize() const;
    bool isCoordWithinRect(engine::Vector2 point) const;
    // False: the picture's size plus the margin; true: the fixed 840 x 580 area.
    void SetInputBounds(bool fixedArea);
    // Creates tmpTexture2D (RGB24) at RenderTextureSize, or resizes it.
    void SetupTmpTextureSize();

    // --- after a stroke, encouragement and popups ----------------------------------------------------------
    // Marks the picture for saving and runs the mode's progress test (the brush mode's 8 x 8 markers).
    void DoSaveChangesToDisk();
    // Non-white pixels of the paint sampled 8 x 8 at the nearest texel centres (0..64).
    int CountPaintedCells();
    void StopStartLionAnimation();
    void ShowLionAnim();
    void CancelLionAnimInvoking(bool force);
    // The stylus hint once per mode after a pen was seen, then the new-content popup.
    void SpawnStylus();
    void SpawnNewColorsPopup();
    // From the reward cycle (timed; start it on this component): the level-complete screen, then the canvas and
    // the mode panel go away.
    engine::Routine CallLevelCompleteAnimation();

    // --- colour by numbers (CanvasControllerNumbers.cpp) ---------------------------------------------------
    // Reads the picture's filled areas and its layout, makes a label under MyObj and a record per open area.
    // A missing or broken layout leaves the picture without labels (logged); bad layers are skipped (logged).
    void ReadjsonFile(const std::string& pictureName);
    // In "ColorsByNumbers": shows the label layer and fades every label in.
    void FadeInOfNumbers();
    void DestoryNumObjOnNextClick();
    // Records the filled labels (and destroys them) in the progress document.
    void AddNumberInXml();
    // With both flags false the filled animation of a label, otherwise a write of the picture's record: the
    // reset flag makes it "-1", else `listText` goes in front as the newest batch.
    void CallNumberAnimation(int layerIndex, bool isSave, bool isReset, const std::string& listText);
    void ActiveErasedNumber(int layerIndex, int displayNumber, bool isWrong);
    // Retires the chosen pen once every label of its number is filled; cheers every third filled area.
    void RemoveSketchPen();

    // --- water reveal (CanvasControllerWater.cpp) ------------------------------------------------------------
    std::shared_ptr<Pinselo::Tools::Brush> patternbrush;  // the water brush; loaded at the first water picture
    // Step 7 of the load in "WaterWow" (timed): the line art and the colour image, then the set-up. A missing
    // image fails the load at once.
    engine::Routine LoadWaterWowImages();
    engine::Routine SetPatternForWaterWow();
    // The reveal test after a stroke; OnRevealCount takes the white pixels of the 128 x 128 copy.
    void WaterRevealTest();
    void OnRevealCount(int white);
    void RevealedImage();
    void ShowImageRevealedParticle();
    // Clears the paint and deletes the picture's saved images, each deletion renewing its progress record.
    void DeleteImageFromPath();

    // --- the outline pass ----------------------------------------------------------------------------------
    // The outline pass (timed): stops the previous picture's workers, imports and builds `svgText` (on two worker
    // threads, waiting frame by frame for each, unless it is small), renders the mesh with `material` into a new
    // OutlineTexture and ends. Sets OutlineResult; on failure or cancellation OutlineTexture stays unset.
    engine::Routine RenderGLToTexture_1(std::string svgText, std::shared_ptr<engine::Material> material,
                                        int antialiasing, engine::FilterMode filterMode);

    // The worker entry points: the importer's Import and Build. Nothing escapes them: an error becomes the
    // import's failure.
    static void mythreadtest(const ThreadData& obj, std::stop_token stop);
    static void mythreadtest_1(const ThreadData& obj, std::stop_token stop);
    // Pictures up to this size are read and built on the calling thread, larger ones on the two workers.
    static constexpr size_t kPictureBytesReadInPlace = 8 * 1024;
    // Reads, then builds `importer`'s picture where `steps` runs them and waits for the mesh (and any workers);
    // the pass may be taken over.
    engine::Routine ReadAndBuild(std::shared_ptr<PinseloPro::Vectrine::VectrineImporter> importer,
                                 ImportStepRunner steps);

    // Draws `mesh` into the active target with the material's first pass, under a pixel projection from
    // (-width/2, -height/2) to (width/2, height/2) (integer halves), at the origin.
    static void RenderMesh(int width, int height, const engine::Material& material, const engine::Mesh& mesh);
    // The outline texture of `mesh`: one render into a temporary 890 x 592 target with `antialiasing` samples
    // cleared to (0, 0, 0, 0), read back into an RGBA32 texture with `filterMode`. A `target` of that size and
    // sample count made beforehand is drawn into instead of a temporary.
    static std::shared_ptr<engine::Texture2D> RenderOutline(const engine::Mesh& mesh, const engine::Material& material,
                                                            int antialiasing, engine::FilterMode filterMode,
                                                            std::shared_ptr<engine::RenderTexture> target = nullptr);

    // Asks both workers to stop (the build first) and cancels the import; returns at once.
    void StopImportWorkers();
    bool importWorkersRunning() const;

    CanvasController();
    ~CanvasController() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Copies what changes while the picture is open (the chosen sizes, the pen, the touch particle, the mode) into
    // what the painter's strokes read: a stroke starts from the panel's current choices, not the load's.
    void SyncPainterState();

  private:
    engine::Status WriteNumberProgress(bool isReset, const std::string& listText);
    // Makes or rebinds the painter for the paint, region map and canvas camera of the loaded picture, and copies
    // the canvas's layers, colours and sizes into what its strokes read.
    void BindPainter();
    // Ends a load: logs why, OutlineResult Failed, no picture name.
    void FailLoad(const std::string& why);
    // Step 5 for the SVG modes: the picture's SVG text and name; false (logged through FailLoad) when there is none.
    bool ChoosePicture(const std::string& mode, int helpFlag);
    // Step 10: layers, cameras, undo history, then the saved painting.
    void SetUpLayersAndRestore(const std::string& mode);
    // The brush-mode markers after a stroke: `count` painted cells of 64.
    void UpdateFillMarkers(int count);
    // The workers of the current picture, for a wait on them.
    engine::WaitUntil::Jobs importWorkers() const;

    std::shared_ptr<PinseloPro::Vectrine::VectrineImporter> importer_;
    // Each pass takes the next number; a pass that finds a newer one running ends without touching the canvas.
    unsigned passNumber_ = 0;
    unsigned loadNumber_ = 0;  // the same for whole loads
};
