// Turns one picture's SVG text into one vertex-coloured triangle mesh, in three steps: Import reads the text into
// an element tree (first worker thread), Build triangulates it into vertex lists fitted to the settings (second
// worker thread) and queues the last step on the main-thread dispatcher, which makes `mesh` (main thread).
// result() tells the caller how it ended, so nobody waits for a mesh that will never come.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/helpers/CollisionShapeData.h"
#include "game/vector/import/DocumentBuilder.h"
#include "game/vector/import/ImportResult.h"
#include "game/vector/import/ImportSettings.h"

namespace engine {
class Mesh;
}

namespace PinseloPro::Vectrine {

// The picture's road, each stage returning a result: SvgXmlTree (XML text to a tree of elements), then
// DocumentBuilder (that tree to the SVG element tree, with the report of what was left out), then Build (the
// element tree to mesh lists). The element being read is kept in the ElementBeingRead fields (type,
// elementIsEmpty, elementRecognized, attributeName, value).
class VectrineImporter : public ElementBeingRead {
  public:
    std::string name;  // picture name for reports
    ImportSettings importSettings;
    std::string svgFile;  // not read by the importer
    std::unique_ptr<SVGDocument> document;
    std::vector<std::unique_ptr<SVGDocument>> svgDocumentLayers;
    std::string svgData;
    // The result, made on the main thread by the step Build queues; unset until then (and for ever when the
    // import failed or was cancelled). Main thread only.
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::shared_ptr<engine::Mesh>> meshLayers;  // one empty entry per layer group (see Build)
    std::vector<std::optional<std::string>> names;          // the id of each layer group, in document order
    CollisionShapeData collisionShapeData;
    std::vector<CollisionShapeData> collisionShapeDataLayers;
    // The unsupported-feature report; empty when none was made.
    std::string errors;
    // Feature description -> line numbers, in the order first met; cleared once reported.
    std::vector<std::pair<std::string, std::vector<int>>> unsupportedElements;

    // Stores the text, the name and the settings (defaults when none are given). Does no work.
    VectrineImporter(std::string svgData, std::string name, ImportSettings settings = {});
    ~VectrineImporter();
    VectrineImporter(const VectrineImporter&) = delete;
    VectrineImporter& operator=(const VectrineImporter&) = delete;

    // Reads svgData into `document` (and, with splitMeshesByLayers, the layer documents). Malformed XML, a root
    // that is not svg and a picture beyond the size bounds are refused: the import fails with the reason logged
    // and returned, and `document` stays unset. Empty text logs "SVG data was null or empty". A value that
    // cannot be used, an unknown element or an attribute nothing takes is skipped with a warning and listed in
    // the unsupported-feature report (`errors`), which is logged. `stop` (the worker's) is checked at every
    // element; a stop cancels the import. Holds the SharedStateLock while it runs.
    engine::Status Import(std::stop_token stop = {});

    // Triangulates `document` into vertex, index and colour lists, moves and scales them by the settings and
    // queues the making of `mesh` on the main-thread dispatcher. True when the mesh has been queued. False, with
    // the import failed, when there is no document (or the import failed), the walk raised an error, the picture
    // has fewer than 3 or more than SVGDocument::maxVertexCount vertices, or no dispatcher exists; a stop cancels it.
    // Holds the SharedStateLock while it runs.
    bool Build(std::stop_token stop = {});
    // Builds the lists of one document and queues the main-thread step. False with `reason` set when the
    // document gives no usable mesh. Raises ImportError, ImportCancelled or MException from the walk.
    bool BuildMeshFromDocument(SVGDocument& source, bool moveByPivot, std::string& reason);
    // The queued step (main thread): makes `mesh` from the lists, unless the import was cancelled meanwhile.
    void MainThreadCode(std::vector<engine::Vector3> vertices, std::vector<int> triangles,
                        std::vector<engine::Color32> colours, std::vector<engine::Vector2> uvs, bool moveByPivot,
                        engine::Bounds unshifted, engine::Bounds shifted);

    // Asks a running step to stop (any thread). A mesh still waiting in the queue is discarded; an import that
    // is done stays done.
    void Cancel();
    bool cancelRequested() const { return stop_.stop_requested(); }
    ImportResult result() const { return result_.load(); }
    // Why the import failed; empty unless result() is Failed.
    std::string failure() const;
    // Marks the import failed with `reason` (logged), unless it has ended already. For worker entry points that
    // catch what a step let through.
    void ReportFailure(const std::string& reason);

  private:
    struct HandOff;
    class StepScope;

    void ReportCancelled();
    void RecordUnsupported(const std::string& description, int line);
    void MakeReport();

    std::stop_source stop_;
    std::atomic<ImportResult> result_{ImportResult::Pending};
    std::atomic<bool> stepRunning_{false};
    mutable std::mutex failureMutex_;
    std::string failure_;
    // What the queued main-thread step reaches the importer through; cleared when the importer goes.
    std::shared_ptr<HandOff> handOff_;
};

}  // namespace PinseloPro::Vectrine
