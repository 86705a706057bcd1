/*
 * Keeps a list of commands and a cursor, activeNode, on the one that Undo takes back next. Undo
 * only moves the cursor towards the front; the commands behind it stay in the list until a new one
 * is added. The list and the snapshot ring must shrink and restart together, which Reinit and
 * RemoveFirstSnapshotFromHistory see to.
 */
#include "game/canvas/UndoManager.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/pinselo/CanvasCameraController.h"
#include "game/canvas/undo/SnapshotCommand.h"
#include "game/canvas/utils/GOUtil.h"

namespace Pinselo::Canvas1 {

namespace {

SnapshotPool& PoolOf(CanvasController& canvas) {
    engine::GameObject* owner = canvas.CanvasCameraController ? &canvas.CanvasCameraController->gameObject() : nullptr;
    if (!owner) {
        // Without the canvas camera the ring still needs a home; it then finds no paint and records nothing.
        engine::Log::Error("UndoManager", "the canvas has no canvas camera; the undo ring records nothing");
        owner = &canvas.gameObject();
    }
    return Utils::GOUtil::AddComponentIfNoExists<SnapshotPool>(*owner);
}

}  // namespace

UndoManager::UndoManager(CanvasController& canvas, int historySize)
    : UndoManager(PoolOf(canvas), historySize, canvas.RenderTextureSize) {}

UndoManager::UndoManager(SnapshotPool& pool, int historySize, engine::Vector2 textureSize) : pool_(&pool) {
    pool.Init(historySize, textureSize);
}

void UndoManager::Reinit(engine::Vector2 textureSize) {
    if (SnapshotPool* pool = pool_.get())
        pool->ResetStatus(textureSize);
    commandHistory.clear();
    // clear() invalidates an iterator to a command, so the cursor must be set again.
    activeNode = commandHistory.end();
}

void UndoManager::AddNewCommandToHistory(std::shared_ptr<ICanvasCommand> command) {
    if (!command)
        return;
    // No active command means an empty history or one undone completely, so everything goes. With
    // A, B, C and two undos, adding D leaves A, D; after three undos it leaves D alone.
    if (activeNode == commandHistory.end())
        commandHistory.clear();
    else if (std::next(activeNode) != commandHistory.end())
        RemoveAllSnapshotAfterActive();
    commandHistory.push_back(std::move(command));
    activeNode = std::prev(commandHistory.end());
}

void UndoManager::RemoveAllSnapshotAfterActive() {
    // Needs activeNode on a command: end() never equals the last element, and the loop would run
    // past an empty list.
    while (std::prev(commandHistory.end()) != activeNode)
        commandHistory.pop_back();
}

void UndoManager::Undo() {
    if (activeNode == commandHistory.end()) {
        engine::Log::Warning("UndoManager", "don't have undo");
        return;
    }
    (*activeNode)->Undo();
    activeNode = activeNode == commandHistory.begin() ? commandHistory.end() : std::prev(activeNode);
}

void UndoManager::RemoveFirstSnapshotFromHistory() {
    bool found = false;
    for (const auto& command : commandHistory)
        if (dynamic_cast<const SnapshotCommand*>(command.get())) {
            found = true;
            break;
        }
    SnapshotPool* pool = pool_.get();
    if (!found || !pool) {
        engine::Log::Error("UndoManager", "didn't remove any snapshots, probably cause an error here");
        return;
    }
    pool->ReleaseOldest();
    // Must precede pop_front, which would leave the cursor on a destroyed node.
    if (activeNode == commandHistory.begin())
        activeNode = commandHistory.end();
    commandHistory.pop_front();
}

size_t UndoManager::undoableCount() const {
    if (activeNode == commandHistory.end())
        return 0;
    // Starts at one for the active command itself: with A, B, C and B active, the loop adds A and
    // the result is 2.
    size_t count = 1;
    for (auto node = commandHistory.cbegin();
         node != std::list<std::shared_ptr<ICanvasCommand>>::const_iterator(activeNode); ++node)
        ++count;
    return count;
}

}  // namespace Pinselo::Canvas1
