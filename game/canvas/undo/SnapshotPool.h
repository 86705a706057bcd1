// The undo ring on the canvas camera's object: a fixed number of paint-sized render textures, allocated once and
// reused, with the counters of how far back and forward the paint can be taken.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/undo/SnapshotData.h"

namespace Pinselo::Canvas1 {

class SnapshotPool : public engine::Component {
  public:
    std::shared_ptr<engine::RenderTexture> cameraTargetTexture;  // the paint: the target of this object's camera
    std::shared_ptr<engine::Texture2D> snapshot;                 // not read
    std::vector<std::shared_ptr<SnapshotData>> snapshotHistory;  // the ring
    int historySize = 0;
    int snapshotOrderId = -1;  // slot of the current snapshot; -1 before the first
    int maxSnapshotId = -1;    // while snapshotOrderId equals it, the ring is full

    int UndoBackSize() const { return undoBackSize_; }
    int RedoAheadSize() const { return redoAheadSize_; }

    // `size` slots (fewer than 1 count as 1), each a new target of `textureSize` (cut to whole pixels).
    void Init(int size, engine::Vector2 textureSize);
    // Starts the ring again for a new picture: counters back to empty, the camera's target read again, and every
    // slot brought to `textureSize` (a slot's texture is replaced only when its size changed).
    void ResetStatus(engine::Vector2 textureSize);
    // Copies the paint into the next slot; none (logged) while the ring is full or there is no paint.
    std::shared_ptr<SnapshotData> MakeSnapshot();
    std::shared_ptr<SnapshotData> GetCurrentSnapshotData() const;
    // Steps back (forward) one snapshot and copies `data` into the paint. Missing data restores nothing and
    // leaves the counters as they are (logged).
    void Undo(const std::shared_ptr<SnapshotData>& data);
    void Redo(const std::shared_ptr<SnapshotData>& data);

    // Called by the history when it frees the oldest slot.
    void ReleaseOldest();

  private:
    void CopyIntoPaint(const SnapshotData& data);

    int undoBackSize_ = 0;
    int redoAheadSize_ = 0;
};

}  // namespace Pinselo::Canvas1
