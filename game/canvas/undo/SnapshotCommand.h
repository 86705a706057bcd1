// One stroke as an undo step: the paint before it (the ring's current snapshot, or a new one for the first
// stroke) and after it (a new snapshot, freeing the oldest step when the ring is full).
#pragma once

#include <memory>

#include "game/canvas/undo/ICanvasCommand.h"
#include "game/canvas/undo/SnapshotData.h"

namespace Pinselo::Canvas1 {

class UndoManager;

class SnapshotCommand : public ICanvasCommand {
  public:
    explicit SnapshotCommand(UndoManager& manager) : undoManager(&manager) {}

    void BeforeCommand() override;
    void AfterCommand() override;
    // Both restore nothing (logged) when the step holds no copy: a full ring refused its after-state.
    void Undo() override;
    void Redo() override;

    UndoManager* undoManager;
    std::shared_ptr<SnapshotData> stateBefore;
    std::shared_ptr<SnapshotData> stateAfter;
};

}  // namespace Pinselo::Canvas1
