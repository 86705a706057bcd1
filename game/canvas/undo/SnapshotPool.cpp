/*
 * Keeps copies of the paint in a ring of reused textures and copies them back on request.
 * MakeSnapshot moves snapshotOrderId forward and fills that slot, while Undo and Redo move it back
 * and forth and write a slot into the camera's target. maxSnapshotId marks the last slot that may
 * be filled, and ReleaseOldest pushes it on. Init must come before any snapshot, and
 * SnapshotCommand decides which slot is handed to Undo and Redo.
 */
#include "game/canvas/undo/SnapshotPool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/canvas/utils/MathUtil.h"
#include "game/canvas/utils/TextureUtil.h"

namespace Pinselo::Canvas1 {

using Utils::MathUtil;
using Utils::TextureUtil;

void SnapshotPool::Init(int size, engine::Vector2 textureSize) {
    // Set before ResetStatus, which derives maxSnapshotId from it.
    historySize = std::max(1, size);
    ResetStatus(textureSize);
    snapshotHistory.clear();
    snapshotHistory.reserve(static_cast<size_t>(historySize));
    const float width = std::trunc(textureSize.x), height = std::trunc(textureSize.y);
    for (int i = 0; i < historySize; ++i) {
        auto slot = std::make_shared<SnapshotData>();
        slot->RenderTexture = TextureUtil::CreateRenderTexture(width, height);
        snapshotHistory.push_back(std::move(slot));
    }
}

void SnapshotPool::ResetStatus(engine::Vector2 textureSize) {
    undoBackSize_ = redoAheadSize_ = 0;
    snapshotOrderId = -1;
    // With 3 slots the limit is 2: snapshots fill slots 0, 1 and 2, and a fourth is refused until
    // ReleaseOldest moves the limit.
    maxSnapshotId = historySize - 1;
    const engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    cameraTargetTexture = camera ? camera->targetTexture() : nullptr;
    if (!cameraTargetTexture)
        engine::Log::Error("SnapshotPool", "the canvas camera has no paint target; undo records nothing");
    const float width = std::trunc(textureSize.x), height = std::trunc(textureSize.y);
    for (auto& slot : snapshotHistory)
        slot->RenderTexture = TextureUtil::UpdateRenderTextureSize(slot->RenderTexture, width, height);
}

std::shared_ptr<SnapshotData> SnapshotPool::MakeSnapshot() {
    if (snapshotOrderId == maxSnapshotId) {
        engine::Log::Error("SnapshotPool", "Don't have free snapshot slot, please free one manually");
        return nullptr;
    }
    if (!cameraTargetTexture || snapshotHistory.empty()) {
        engine::Log::Error("SnapshotPool", "no paint to copy; snapshot skipped");
        return nullptr;
    }
    snapshotOrderId = MathUtil::IncrementIntLoop(snapshotOrderId, 0, historySize);
    const std::shared_ptr<SnapshotData>& slot = snapshotHistory[static_cast<size_t>(snapshotOrderId)];
    // The old picture is about to be overwritten whole, so its contents need not be kept.
    slot->RenderTexture->DiscardContents();
    if (engine::Status copied = engine::Graphics::CopyTexture(*cameraTargetTexture, *slot->RenderTexture); !copied.ok())
        engine::Log::Error("SnapshotPool", "the paint could not be copied into its slot:", copied.error());
    undoBackSize_ += 1;
    // After an undo the new snapshot overwrites the slot that redo would have used, so the steps
    // ahead are no longer valid.
    if (redoAheadSize_ > 0)
        redoAheadSize_ = 0;
    return slot;
}

std::shared_ptr<SnapshotData> SnapshotPool::GetCurrentSnapshotData() const {
    // Covers both -1, before the first snapshot, and a ring without slots.
    if (snapshotOrderId < 0 || snapshotOrderId >= static_cast<int>(snapshotHistory.size()))
        return nullptr;
    return snapshotHistory[static_cast<size_t>(snapshotOrderId)];
}

void SnapshotPool::Undo(const std::shared_ptr<SnapshotData>& data) {
    if (undoBackSize_ < 1) {
        engine::Log::Error("SnapshotPool", "don't have undo snapshots");
        return;
    }
    if (!data) {
        engine::Log::Error("SnapshotPool", "the step holds no copy of the paint; nothing restored");
        return;
    }
    // The checks come first so that a refused call leaves the ring where it was. From slot 2 with
    // counters 3 and 0, one undo gives slot 1 with counters 2 and 1.
    undoBackSize_ -= 1;
    redoAheadSize_ += 1;
    snapshotOrderId = MathUtil::DecrementIntLoop(snapshotOrderId, 0, historySize);
    // A mismatch means that the history and the ring disagree on the current step. It is only
    // logged, and the caller's `data` is what gets restored.
    if (GetCurrentSnapshotData() != data)
        engine::Log::Warning("SnapshotPool", "wrong snapshot data here");
    CopyIntoPaint(*data);
}

void SnapshotPool::Redo(const std::shared_ptr<SnapshotData>& data) {
    if (redoAheadSize_ < 1) {
        engine::Log::Error("SnapshotPool", "don't have redo snapshots");
        return;
    }
    if (!data) {
        engine::Log::Error("SnapshotPool", "the step holds no copy of the paint; nothing restored");
        return;
    }
    undoBackSize_ += 1;
    redoAheadSize_ -= 1;
    snapshotOrderId = MathUtil::IncrementIntLoop(snapshotOrderId, 0, historySize);
    if (GetCurrentSnapshotData() != data)
        engine::Log::Error("SnapshotPool", "wrong snapshot data here");
    CopyIntoPaint(*data);
}

// Moving the limit on by one lets the next MakeSnapshot overwrite the oldest slot. The texture
// itself stays allocated, and there is one step less to go back.
void SnapshotPool::ReleaseOldest() {
    maxSnapshotId = MathUtil::IncrementIntLoop(maxSnapshotId, 0, historySize);
    undoBackSize_ -= 1;
}

void SnapshotPool::CopyIntoPaint(const SnapshotData& data) {
    if (!cameraTargetTexture || !data.RenderTexture)
        return;
    if (engine::Status copied = engine::Graphics::CopyTexture(*data.RenderTexture, *cameraTargetTexture); !copied.ok())
        engine::Log::Error("SnapshotPool", "the snapshot could not be copied back into the paint:", copied.error());
}

}  // namespace Pinselo::Canvas1
