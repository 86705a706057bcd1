// The canvas's undo history: the finished stroke commands, oldest first, over the snapshot ring on the canvas
// camera's object. Made at the first picture load and started again at every later one.
#pragma once

#include <list>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/canvas/undo/ICanvasCommand.h"
#include "game/canvas/undo/SnapshotPool.h"

class CanvasController;

namespace Pinselo::Canvas1 {

class UndoManager {
  public:
    // The ring on the canvas camera's object (added when missing), `historySize` slots of the paint size.
    UndoManager(CanvasController& canvas, int historySize);
    // The ring on `pool`'s object, for a paint of `textureSize`.
    UndoManager(SnapshotPool& pool, int historySize, engine::Vector2 textureSize);

    SnapshotPool* snapshotPool() const { return pool_.get(); }
    int historySize() const { return pool_ ? pool_->historySize : 0; }

    // A new picture of `textureSize`: the ring starts again and the history is emptied.
    void Reinit(engine::Vector2 textureSize);
    // Appends a finished command; commands undone before it are dropped.
    void AddNewCommandToHistory(std::shared_ptr<ICanvasCommand> command);
    // Takes back the active command; only a warning when there is none.
    void Undo();
    // Frees the oldest slot and drops the oldest command (when the ring is full).
    void RemoveFirstSnapshotFromHistory();

    size_t commandCount() const { return commandHistory.size(); }
    // Commands that Undo can still take back.
    size_t undoableCount() const;

  private:
    using Node = std::list<std::shared_ptr<ICanvasCommand>>::iterator;
    void RemoveAllSnapshotAfterActive();

    engine::Ref<SnapshotPool> pool_;
    std::list<std::shared_ptr<ICanvasCommand>> commandHistory;
    Node activeNode = commandHistory.end();  // end(): none
};

}  // namespace Pinselo::Canvas1

using Pinselo::Canvas1::UndoManager;
