/*
 * Brackets a stroke with two snapshots: BeforeCommand has to run before the paint changes and
 * AfterCommand once it has. Without a pool neither state is filled, and Undo and Redo then only
 * log.
 */
#include "game/canvas/undo/SnapshotCommand.h"

#include "engine/core/Log.h"
#include "game/canvas/UndoManager.h"

namespace Pinselo::Canvas1 {

void SnapshotCommand::BeforeCommand() {
    SnapshotPool* pool = undoManager->snapshotPool();
    if (!pool)
        return;
    // Sharing the previous step's after-state saves a slot: with 5 slots, the first stroke takes
    // two and the next three take one each.
    stateBefore = pool->GetCurrentSnapshotData();
    if (!stateBefore)
        stateBefore = pool->MakeSnapshot();
}

void SnapshotCommand::AfterCommand() {
    SnapshotPool* pool = undoManager->snapshotPool();
    if (!pool)
        return;
    // Room must be made first, because MakeSnapshot refuses a full ring.
    if (pool->snapshotOrderId == pool->maxSnapshotId)
        undoManager->RemoveFirstSnapshotFromHistory();
    stateAfter = pool->MakeSnapshot();
}

void SnapshotCommand::Undo() {
    SnapshotPool* pool = undoManager->snapshotPool();
    if (!pool || !stateBefore || !stateAfter) {
        engine::Log::Error("SnapshotCommand", "the step holds no copy of the paint; nothing restored");
        return;
    }
    pool->Undo(stateBefore);
}

void SnapshotCommand::Redo() {
    SnapshotPool* pool = undoManager->snapshotPool();
    if (!pool || !stateBefore || !stateAfter) {
        engine::Log::Error("SnapshotCommand", "the step holds no copy of the paint; nothing restored");
        return;
    }
    pool->Redo(stateAfter);
}

}  // namespace Pinselo::Canvas1
