// The three steps of the import: the parse (XML nodes to DocumentParser calls, layer groups to their own
// documents, the unsupported-feature report), the build (walk, bounds, pivot and scale) and the main-thread step
// that makes the mesh; and how each step ends (done, failed, cancelled).
#include "game/vector/import/VectrineImporter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "game/vector/import/GlobalSettings.h"
#include "game/vector/import/ImportCancelled.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/import/MainThreadDispatcher.h"
#include "game/vector/import/SharedStateLock.h"
#include "game/vector/import/SvgXmlTree.h"
#include "game/vector/matrix/MException.h"

namespace PinseloPro::Vectrine {

// The queued main-thread step holds this, not the importer: an importer that is gone before its step runs
// leaves nothing behind to touch.
struct VectrineImporter::HandOff {
    // Held for the whole of the queued step and taken by the importer's destructor, so the
    // importer cannot go away while the step uses it.
    std::mutex mutex;
    VectrineImporter* importer = nullptr;
};

// One step at a time per importer; the worker's stop request reaches the importer's own stop source.
class VectrineImporter::StepScope {
  public:
    // exchange(true) hands back the old flag, so of two steps starting together just one sees
    // false and enters. A stop callback runs inside its own constructor when the token is already
    // stopped, which is why a step can test cancelRequested() right after making the scope.
    StepScope(VectrineImporter& importer, std::stop_token stop)
        : importer_(importer),
          entered_(!importer.stepRunning_.exchange(true)),
          forward_(std::move(stop), std::function<void()>([&importer] { importer.stop_.request_stop(); })) {}
    // A scope that did not enter leaves the flag alone, as it belongs to the step still running.
    ~StepScope() {
        if (entered_)
            importer_.stepRunning_ = false;
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;
    bool entered() const { return entered_; }

  private:
    VectrineImporter& importer_;
    bool entered_;
    // Unregisters itself when the scope ends, so the worker's token keeps no callback to an
    // importer that may be gone by then.
    std::stop_callback<std::function<void()>> forward_;
};

namespace {

constexpr const char* kCancelled = "The import was cancelled";

// NaN becomes 0 first, because clamp would let it through and its conversion to an integer is
// undefined. A channel of 0.5 gives 127.5 and so 128; 1.7 gives 255.
std::uint8_t ToByte(float channel) {
    // Clamped to 0..1, then rounded to the nearest integer with halves to even (the default rounding mode).
    const float clamped = std::clamp(std::isnan(channel) ? 0.0f : channel, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));
}

}  // namespace

VectrineImporter::VectrineImporter(std::string svgData_, std::string name_, ImportSettings settings)
    : name(std::move(name_)),
      importSettings(std::move(settings)),
      svgData(std::move(svgData_)),
      handOff_(std::make_shared<HandOff>()) {
    handOff_->importer = this;
}

// Waits for a queued step that is inside MainThreadCode, then clears the pointer so that a step
// run later does nothing. Code called from MainThreadCode must not destroy the importer, since its
// thread already holds this mutex.
VectrineImporter::~VectrineImporter() {
    std::lock_guard lock(handOff_->mutex);
    handOff_->importer = nullptr;
}

// Runs the two reading stages and stores their output once both have succeeded. Success leaves
// result() at Pending, because the mesh is still to be made.
engine::Status VectrineImporter::Import(std::stop_token stop) {
    StepScope step(*this, std::move(stop));
    if (!step.entered()) {
        engine::Log::Error("Vectrine", name + ": a step of this import is already running");
        return engine::Status::Fail("A step of this import is already running");
    }
    if (cancelRequested()) {
        ReportCancelled();
        return engine::Status::Fail(kCancelled);
    }
    if (svgData.empty()) {
        ReportFailure("SVG data was null or empty");
        return engine::Status::Fail("SVG data was null or empty");
    }
    SharedStateLock lock;
    // XML text to a tree of elements.
    engine::Result<SvgXmlNode> tree = SvgXmlTree::Read(svgData, stop_.get_token());
    // Tested before tree.ok(): a stopped read also comes back as a failed result, and looking at
    // that first would record Failed instead of Cancelled.
    if (cancelRequested()) {
        ReportCancelled();
        return engine::Status::Fail(kCancelled);
    }
    if (!tree.ok()) {
        ReportFailure(tree.error());
        return engine::Status::Fail(tree.error());
    }
    // The tree of elements to the picture's element tree.
    engine::Result<DocumentReading> read =
        DocumentBuilder::Read(*tree, importSettings.splitMeshesByLayers, *this, name, stop_.get_token());
    if (cancelRequested()) {
        ReportCancelled();
        return engine::Status::Fail(kCancelled);
    }
    if (!read.ok()) {
        ReportFailure(read.error());
        return engine::Status::Fail(read.error());
    }
    document = std::move(read->document);
    svgDocumentLayers = std::move(read->layers);
    // Features are grouped by description here, before MakeReport turns the groups into text.
    for (const UnsupportedFeature& feature : read->unsupported)
        RecordUnsupported(feature.description, feature.line);
    MakeReport();
    return engine::Status::Ok();
}

bool VectrineImporter::Build(std::stop_token stop) {
    StepScope step(*this, std::move(stop));
    if (!step.entered()) {
        engine::Log::Error("Vectrine", name + ": a step of this import is already running");
        return false;
    }
    if (result() != ImportResult::Pending)
        return false;  // a failed or cancelled import has nothing to build
    if (cancelRequested()) {
        ReportCancelled();
        return false;
    }
    if (!document) {
        ReportFailure("There is no picture to build: the import made no document");
        return false;
    }
    SharedStateLock lock;
    // The layer entries are made first: once the mesh is queued the main thread may see the import as done.
    meshLayers.clear();
    collisionShapeDataLayers.clear();
    names.clear();
    // The three lists are filled side by side, so one index stands for the same layer group in
    // each of them and in svgDocumentLayers.
    if (importSettings.splitMeshesByLayers) {
        for (const auto& layer : svgDocumentLayers) {
            meshLayers.emplace_back();
            collisionShapeDataLayers.emplace_back();
            names.push_back(layer->GetRootID());
        }
    }
    std::string reason;
    try {
        // True means that the step was queued; the final result is settled by MainThreadCode.
        if (BuildMeshFromDocument(*document, true, reason))
            return true;
    } catch (const ImportCancelled&) {
        // A cancellation is an ending of its own and must not reach ReportFailure below.
        ReportCancelled();
        return false;
    } catch (const ImportError& e) {
        reason = e.what();
    } catch (const MException& e) {
        // MException is a std::runtime_error, so its handler has to stand before the
        // std::exception one to keep its message free of the "unexpected error" prefix.
        reason = e.what();
    } catch (const std::exception& e) {
        reason = std::string("unexpected error: ") + e.what();
    }
    ReportFailure(reason);
    return false;
}

// Walks the document, measures the vertices, then moves and scales them in place. Both bounds are
// handed on unscaled; MainThreadCode picks one and applies the scale.
bool VectrineImporter::BuildMeshFromDocument(SVGDocument& source, bool moveByPivot, std::string& reason) {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Color> colours;
    // The importer's own token, stopped by Cancel() as well as by the worker's stop.
    source.stopToken = stop_.get_token();
    const bool walked = source.Triangulate(importSettings, vertices, triangles, colours);
    // Tested before `walked`, so a picture over the limit is reported by its vertex count even
    // when the walk also returned false. Exactly maxVertexCount vertices are accepted.
    if (vertices.size() > SVGDocument::maxVertexCount) {
        reason = "The picture has more than " + std::to_string(SVGDocument::maxVertexCount) + " vertices";
        return false;
    }
    if (!walked) {
        reason = "The picture could not be triangulated";
        return false;
    }
    if (vertices.size() < 3) {
        reason = "The picture has nothing to draw (" + std::to_string(vertices.size()) + " vertices)";
        return false;
    }

    // Starting from the first vertex, not from zero, keeps the origin out of the bounds; the size
    // test above makes front() valid.
    engine::Vector3 min = vertices.front(), max = vertices.front();
    for (const engine::Vector3& v : vertices) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
    const engine::Vector2 size{std::abs(max.x - min.x), std::abs(max.y - min.y)};
    // The mesh's y axis points up, so pivot.y is measured down from the top edge.
    const float px = min.x + importSettings.pivot.x * size.x;
    // With x from 10 to 30, y from -40 to 0 and a pivot of (0.5, 0.25), px is 20 and py is 0 -
    // 0.25 * 40 = -10. Shifted, x runs from -10 to 10 and y from -30 to 10.
    const float py = max.y - importSettings.pivot.y * size.y;
    engine::Bounds unshifted, shifted;
    unshifted.SetMinMax(min, max);
    shifted.SetMinMax({min.x - px, min.y - py, min.z}, {max.x - px, max.y - py, max.z});

    std::vector<engine::Vector2> uvs;
    uvs.reserve(vertices.size());
    const float scale = importSettings.scale;
    for (engine::Vector3& v : vertices) {
        // Worked out before the vertex moves, since min is in unmoved coordinates: x = 15 in a
        // range of 10 to 30 gives 0.25. A picture without width or height gets 0 on that axis
        // instead of a division by zero.
        uvs.push_back({size.x > 0 ? (v.x - min.x) / size.x : 0.0f, size.y > 0 ? (v.y - min.y) / size.y : 0.0f});
        if (moveByPivot) {
            v.x -= px;
            v.y -= py;
        }
        v = {v.x * scale, v.y * scale, v.z * scale};
    }
    std::vector<engine::Color32> bytes;
    bytes.reserve(colours.size());
    for (const engine::Color& c : colours)
        bytes.emplace_back(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));

    // The last look on the worker thread; a stop that comes later is picked up by MainThreadCode.
    if (cancelRequested())
        throw ImportCancelled();
    // The closure shares ownership of the HandOff, so its mutex still exists when the importer is
    // gone. The lists are moved into the closure and cannot be used here afterwards, whether it
    // was queued or not.
    const bool queued = MainThreadDispatcher::TryEnqueue(
        [handOff = handOff_, vertices = std::move(vertices), triangles = std::move(triangles), bytes = std::move(bytes),
         uvs = std::move(uvs), moveByPivot, unshifted, shifted]() mutable {
            std::lock_guard lock(handOff->mutex);
            if (handOff->importer) {
                handOff->importer->MainThreadCode(std::move(vertices), std::move(triangles), std::move(bytes),
                                                  std::move(uvs), moveByPivot, unshifted, shifted);
            }
        });
    if (!queued) {
        reason = "No main-thread dispatcher exists to make the mesh";
        return false;
    }
    return true;
}

// The mesh is put together in a local variable and published at the end, so an error part way
// leaves `mesh` as it was.
void VectrineImporter::MainThreadCode(std::vector<engine::Vector3> vertices, std::vector<int> triangles,
                                      std::vector<engine::Color32> colours, std::vector<engine::Vector2> uvs,
                                      bool moveByPivot, engine::Bounds unshifted, engine::Bounds shifted) {
    if (cancelRequested()) {
        ReportCancelled();  // a cancelled import's mesh is never made
        return;
    }
    // An ending recorded while the step waited in the queue stands, and no mesh is made for it.
    if (result() != ImportResult::Pending)
        return;
    auto made = engine::Mesh::Create();
    made->SetName(name);
    // Pictures of more than 65,535 vertices need 32-bit indices.
    if (vertices.size() > 65535) {
        if (engine::Status status = made->SetIndexFormat(engine::IndexFormat::UInt32); !status.ok()) {
            ReportFailure("The mesh could not be made: " + status.error());
            return;
        }
    }
    // Moves the list away, so the vertex count has to be tested before this.
    made->SetVertices(std::move(vertices));
    if (engine::Status status = made->SetTriangles(triangles); !status.ok()) {
        ReportFailure("The mesh could not be made: " + status.error());
        return;
    }
    made->SetColors32(colours);
    if (engine::Status status = made->SetUVs(0, std::move(uvs)); !status.ok()) {
        ReportFailure("The mesh could not be made: " + status.error());
        return;
    }
    // The bounds must fit the vertices as sent, which were moved only with moveByPivot but scaled
    // in both cases. Shifted x from -10 to 10 at scale 0.1 gives centre 0 and size 2.
    const engine::Bounds& fitted = moveByPivot ? shifted : unshifted;
    const float scale = importSettings.scale;
    made->SetBounds(engine::Bounds(fitted.center * scale, fitted.size() * scale));
    // Stored before the result turns to Done, so a caller that sees Done finds the mesh in place.
    mesh = std::move(made);
    result_ = ImportResult::Done;
}

// Leaves result_ alone; a step records Cancelled when it next looks. A stop source cannot be
// reset, so the request holds for the rest of the importer's life.
void VectrineImporter::Cancel() {
    stop_.request_stop();
}

// Returns a copy made under the lock, because another thread may be writing the text.
std::string VectrineImporter::failure() const {
    std::lock_guard lock(failureMutex_);
    return failure_;
}

void VectrineImporter::ReportFailure(const std::string& reason) {
    ImportResult pending = ImportResult::Pending;
    {
        std::lock_guard lock(failureMutex_);
        if (result_.load() != ImportResult::Pending)
            return;
        // Written before the state changes, so whoever sees Failed can already fetch the reason.
        failure_ = reason;
    }
    // An exchange, not a plain store: an ending that arrived after the test above is kept, and
    // then nothing is logged.
    if (result_.compare_exchange_strong(pending, ImportResult::Failed))
        engine::Log::Error("Vectrine", name + ":", reason);
}

// Replaces Pending only, so a cancel that comes after Done or Failed does not change the result.
void VectrineImporter::ReportCancelled() {
    ImportResult pending = ImportResult::Pending;
    result_.compare_exchange_strong(pending, ImportResult::Cancelled);
}

void VectrineImporter::RecordUnsupported(const std::string& description, int line) {
    auto found = std::find_if(unsupportedElements.begin(), unsupportedElements.end(),
                              [&](const auto& entry) { return entry.first == description; });
    if (found == unsupportedElements.end()) {
        unsupportedElements.emplace_back(description, std::vector<int>{});
        found = std::prev(unsupportedElements.end());
    }
    found->second.push_back(line);
}

void VectrineImporter::MakeReport() {
    if (unsupportedElements.empty())
        return;
    const int maximum = GlobalSettings::Get().maxUnsupportedFeatureWarningCount;
    std::string report = "The picture \"" + name +
                         "\" uses SVG features that are not supported. Check the SVG export settings of the "
                         "drawing program.\n\n";
    int shown = 0;
    for (const auto& [description, lines] : unsupportedElements) {
        if (shown == maximum)
            break;
        ++shown;
        report += description + " at lines:";
        // Ten lines are written as the first seven followed by "and 3 more lines."
        const size_t listed = std::min<size_t>(lines.size(), 7);
        for (size_t i = 0; i < listed; ++i)
            report += (i == 0 ? " " : ", ") + std::to_string(lines[i]);
        if (lines.size() > listed)
            report += " and " + std::to_string(lines.size() - listed) + " more lines.";
        report += "\n\n";
    }
    if (static_cast<int>(unsupportedElements.size()) > maximum) {
        report += "Showing only first " + std::to_string(maximum) + " warnings...";
    }
    errors = report;
    // Emptied so that a later report does not repeat these features.
    unsupportedElements.clear();
}

}  // namespace PinseloPro::Vectrine
