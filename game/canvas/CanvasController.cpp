// The canvas's vector picture road: two import workers one after the other, the mesh made on the main thread, one
// render into the outline texture, then the region map.
#include "game/canvas/CanvasController.h"

#include <atomic>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/canvas/ImportStepRunner.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreparedTexture.h"
#include "game/canvas/brush/BrushPainter.h"
#include "game/canvas/pinselo/CanvasCameraController.h"
#include "game/core/controller/GameUIController.h"
#include "game/vector/import/MainThreadDispatcher.h"
#include "game/vector/import/VectrineImporter.h"
#include "game/vector/region/VectrineUtil.h"

using PinseloPro::Vectrine::ImportResult;
using PinseloPro::Vectrine::ImportSettings;
using PinseloPro::Vectrine::VectrineImporter;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs one step of the import so that nothing escapes the worker: whatever the step lets through fails the import.
template <class Step>
void RunStep(const ThreadData& obj, const char* what, Step&& step) {
    if (!obj._Importer)
        return;
    try {
        step(*obj._Importer);
    } catch (const std::exception& e) {
        obj._Importer->ReportFailure(std::string(what) + " failed: " + e.what());
    } catch (...) {
        obj._Importer->ReportFailure(std::string(what) + " failed with an unknown error");
    }
}

}  // namespace

void CanvasController::mythreadtest(const ThreadData& obj, std::stop_token stop) {
    RunStep(obj, "reading the picture", [&](VectrineImporter& importer) {
        // The importer records the failure in its result, which the set-up reads; this line names the picture.
        if (engine::Status read = importer.Import(stop); !read)
            engine::Log::Info("CanvasController", "reading", importer.name, "stopped:", read.error());
    });
}

void CanvasController::mythreadtest_1(const ThreadData& obj, std::stop_token stop) {
    RunStep(obj, "building the picture", [&](VectrineImporter& importer) { importer.Build(stop); });
}

engine::Routine CanvasController::BuildPicture(std::string mode) {
    OutlineTexture.reset();
    RegionTexture.reset();
    const bool tapToFill = mode == "TapToFill";
    std::shared_ptr<engine::Material> material = engine::Material::Create("GUI/Text Shader");
    if (!material) {
        OutlineResult = ImportResult::Failed;
        OutlineFailure = "the outline shader \"GUI/Text Shader\" is missing";
        engine::Log::Error("CanvasController", "picture not set up:", OutlineFailure);
        co_return;
    }
    const unsigned pass = passNumber_ + 1;  // the number the outline pass below takes
    co_await RenderGLToTexture_1(SVGAsset, material, SvgAntiAliasing, FilterMode);
    if (pass != passNumber_)
        co_return;  // a newer set-up took over
    if (!OutlineTexture) {
        regionStorage_.reset();
        outlineTarget_.reset();
        engine::Log::Error("CanvasController", "picture not set up: its outline is", ToString(OutlineResult),
                           OutlineFailure.empty() ? "" : "(" + OutlineFailure + ")");
        co_return;
    }
    if (onOutlineReady)
        onOutlineReady(*this);
    const Clock::time_point start = Clock::now();
    std::shared_ptr<engine::Texture2D> regionStorage = regionStorage_ ? regionStorage_->Take() : nullptr;
    regionStorage_.reset();
    PinseloPro::Vectrine::VectrineUtil::CreatePaintRegion(
        OutlineTexture, RegionTexture, SvgAntiAliasing, RegionMaxAlpha, FilterMode, mode == "ColorsByNumbers",
        MyjsonFileDataList, regionDataList, tapToFill, &PaintRegionCount, std::move(regionStorage));
    stageTimes.regions = SecondsSince(start);
}

engine::Routine CanvasController::RenderGLToTexture_1(std::string svgText, std::shared_ptr<engine::Material> material,
                                                      int antialiasing, engine::FilterMode filterMode) {
    const unsigned pass = ++passNumber_;
    OutlineResult = ImportResult::Pending;
    OutlineFailure.clear();
    OutlineReport.clear();
    stageTimes = {};

    // Only one import runs at a time: the previous picture's import is cancelled and its workers waited for.
    StopImportWorkers();
    if (importWorkersRunning()) {
        co_await engine::WaitUntil([this] { return !importWorkersRunning(); }, importWorkers());
        if (pass != passNumber_)
            co_return;
    }
    thread1.reset();
    thread.reset();
    // Made while the picture is read, built and drawn, so that its memory is in place for the region map.
    regionStorage_ = std::make_unique<PreparedTexture>(OutlineWidth, OutlineHeight, engine::TextureFormat::ARGB32);
    outlineTarget_ = std::make_unique<PreparedTarget>(OutlineWidth, OutlineHeight, antialiasing);

    ImportSettings settings;
    settings.scale = 1;
    settings.pivot = {0.5f, 0.5f};
    const bool small = svgText.size() <= kPictureBytesReadInPlace;
    auto importer = std::make_shared<VectrineImporter>(std::move(svgText), "test object", settings);
    importer_ = importer;
    // The build's last step is queued for the main thread, so the queue must exist before the build starts.
    PinseloPro::Vectrine::MainThreadDispatcher::Instance();

    // Small pictures are read and built here: starting the workers and waiting a frame for each cost more than the
    // work.
    const ImportStepRunner steps(small ? ImportStepRunner::Place::InPlace : ImportStepRunner::Place::OnWorkers);
    co_await ReadAndBuild(importer, steps);
    if (pass != passNumber_)
        co_return;

    if (!importer->mesh) {
        OutlineResult = importer->result() == ImportResult::Cancelled ? ImportResult::Cancelled : ImportResult::Failed;
        OutlineFailure = importer->failure();
        co_return;
    }
    const Clock::time_point start = Clock::now();
    std::shared_ptr<engine::RenderTexture> target = outlineTarget_ ? outlineTarget_->Take() : nullptr;
    outlineTarget_.reset();
    OutlineTexture = RenderOutline(*importer->mesh, *material, antialiasing, filterMode, std::move(target));
    stageTimes.outline = SecondsSince(start);
    OutlineResult = ImportResult::Done;
}

engine::Routine CanvasController::ReadAndBuild(std::shared_ptr<VectrineImporter> importer, ImportStepRunner steps) {
    const unsigned pass = passNumber_;
    struct StepTimes {
        std::atomic<double> import{0}, build{0};
    };
    auto times = std::make_shared<StepTimes>();  // written by each step as it ends, here or on its worker
    const ThreadData data{importer};
    steps.Start(thread, "Vectrine import", [data, times](std::stop_token stop) {
        const Clock::time_point start = Clock::now();
        mythreadtest(data, stop);
        times->import = SecondsSince(start);
    });
    co_await steps.WaitForWorkers([this, &importer] { return importer_ != importer || thread->finished(); },
                                  importWorkers());
    if (pass != passNumber_)
        co_return;  // a newer picture took over (it stopped this one's workers)
    OutlineReport = importer->errors;
    if (!OutlineReport.empty())
        engine::Log::Warning("CanvasController", OutlineReport);

    if (importer->result() == ImportResult::Pending) {
        steps.Start(thread1, "Vectrine build", [data, times](std::stop_token stop) {
            const Clock::time_point start = Clock::now();
            mythreadtest_1(data, stop);
            times->build = SecondsSince(start);
        });
        // Wherever the build ran, its last step (the mesh) comes from the main-thread queue, in the frame after
        // the worker ends.
        co_await engine::WaitUntil(
            [&importer] { return importer->mesh || importer->result() != ImportResult::Pending; }, importWorkers());
        if (pass != passNumber_)
            co_return;
    }
    // The pass ends only once its workers have: nothing of this picture runs on (or logs) after its result is known.
    co_await steps.WaitForWorkers([this] { return !importWorkersRunning(); }, importWorkers());
    if (pass != passNumber_)
        co_return;
    stageTimes.import = times->import;
    stageTimes.build = times->build;
}

std::shared_ptr<engine::Texture2D> CanvasController::RenderOutline(const engine::Mesh& mesh,
                                                                   const engine::Material& material, int antialiasing,
                                                                   engine::FilterMode filterMode,
                                                                   std::shared_ptr<engine::RenderTexture> target) {
    const std::optional<engine::Rect> savedViewport = engine::GL::viewport();
    const bool temporary = !target || target->width() != OutlineWidth || target->height() != OutlineHeight;
    if (temporary)
        target = engine::RenderTexture::GetTemporary(OutlineWidth, OutlineHeight, 0, antialiasing);
    else
        target->SetAntiAliasing(antialiasing);
    engine::Graphics::SetActiveTarget(target);
    engine::GL::ResetViewport();
    engine::GL::Clear(false, true, engine::Color(0, 0, 0, 0));
    RenderMesh(OutlineWidth, OutlineHeight, material, mesh);

    // The target's resolved pixels become the texture's: no second buffer to fill and copy.
    std::shared_ptr<engine::Texture2D> texture = target->ToTexture2D();
    texture->SetFilterMode(filterMode);
    texture->Apply(false);

    engine::Graphics::SetActiveTarget(nullptr);
    if (savedViewport)
        engine::GL::Viewport(*savedViewport);
    if (temporary)
        engine::RenderTexture::ReleaseTemporary(target);
    return texture;
}

void CanvasController::RenderMesh(int width, int height, const engine::Material& material, const engine::Mesh& mesh) {
    material.SetPass(0);
    engine::GL::PushMatrix();
    // Integer halves, cut toward zero as the projection of the pass expects.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    engine::GL::LoadPixelMatrix(static_cast<float>(-halfWidth), static_cast<float>(halfWidth),
                                static_cast<float>(-halfHeight), static_cast<float>(halfHeight));
    engine::Graphics::DrawMeshNow(mesh, engine::Vector3(0, 0, 0), engine::Quaternion::identity());
    engine::GL::PopMatrix();
}

void CanvasController::StopImportWorkers() {
    if (importer_)
        importer_->Cancel();
    if (thread1)
        thread1->RequestStop();
    if (thread)
        thread->RequestStop();
}

engine::WaitUntil::Jobs CanvasController::importWorkers() const {
    engine::WaitUntil::Jobs jobs;
    for (const auto& worker : {thread, thread1})
        if (worker)
            jobs.push_back(worker);
    return jobs;
}

bool CanvasController::importWorkersRunning() const {
    return (thread && !thread->finished()) || (thread1 && !thread1->finished());
}

void CanvasController::OnDisable() {
    OutlineTexture.reset();
    RegionTexture.reset();
    regionStorage_.reset();
    outlineTarget_.reset();
    if (importWorkersRunning() || (importer_ && importer_->result() == ImportResult::Pending)) {
        StopImportWorkers();
        if (OutlineResult == ImportResult::Pending)
            OutlineResult = ImportResult::Cancelled;
    }
    // A load cut short by switching off never finishes; the next load starts afresh.
    if (OutlineResult == ImportResult::Pending)
        OutlineResult = ImportResult::Cancelled;
    if (engine::GameObject* particle = SelectedParticle.get())
        particle->SetActive(false);
    SelectedParticle = nullptr;
    if (const GameUIController* controller = GameUIController::Instance.get())
        if (engine::GameObject* close = controller->gameplayCloseTransform_UI.get())
            if (engine::Transform* parent = close->transform().parent())
                if (engine::Transform* leftover = parent->Find("ClearImageContent"))
                    engine::Destroy(&leftover->gameObject());
    IsTikkoAnimStart = false;
    if (::LineConfig* config = LineConfig.get())
        config->settings->SelectedMode.clear();
}

CanvasController::CanvasController() {
    waterWowSetUp = [](CanvasController& canvas) { return canvas.LoadWaterWowImages(); };
}
CanvasController::~CanvasController() = default;

void CanvasController::BindPainter() {
    const std::shared_ptr<engine::RenderTexture> paint = PaintTexture();
    if (!paint)
        return;
    engine::Camera* camera = CanvasCameraController ? CanvasCameraController->Camera.get() : nullptr;
    if (!Painter || Painter->paint() != paint || Painter->paintCamera() != camera) {
        std::shared_ptr<Pinselo::Tools::LineConfig> settings = LineConfig ? LineConfig->settings : nullptr;
        Painter = std::make_unique<Pinselo::Tools::BrushPainter>(paint, RegionTexture, camera, std::move(settings));
    }
    Pinselo::Tools::BrushCanvas& target = Painter->canvas();
    target.RegionTexture = RegionTexture;
    target.position = transform().position();
    target.Width = static_cast<float>(paint->width());
    target.Height = static_cast<float>(paint->height());
    target.DefaultBGColor = DefaultBGColor;
    target.BrushOffset = BrushOffset;
    target.BrushLayerId = BrushLayerId;
    target.TempRenderLayerId = TempRenderLayerId;
    SyncPainterState();
}

void CanvasController::SyncPainterState() {
    if (!Painter)
        return;
    Pinselo::Tools::BrushCanvas& target = Painter->canvas();
    target.StickerSize = StickerSize;
    target.SelectedParticle = SelectedParticle;
    target.BrushSize = GameUIController::BrushSize;
    target.deviceIsChromeBook = GameUIController::deviceIsChromeBook;
    if (const GameUIController* controller = GameUIController::Instance.get()) {
        target.CurrentMode = controller->CurrentModeType;
        target.UsingPen = controller->UsingPen;
        target.chormeBookhasPen = controller->chormeBookhasPen;
    }
}

void CanvasController::OnDestroy() {
    StopImportWorkers();
    // Joins both workers; the cooperative stop makes that quick.
    thread1.reset();
    thread.reset();
}
