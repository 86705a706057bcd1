#include "game/canvas/UndoManager.h"

#include <algorithm>

UndoManager::UndoManager(CanvasController& canvas, int historySize) : canvas_(&canvas) {
    Reinit(historySize);
}

void UndoManager::Reinit(int historySize) {
    historySize_ = std::max(1, historySize);
}
