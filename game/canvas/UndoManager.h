// The canvas's undo history. Here only what a picture load does with it: it is made with the history size at the
// first load and sized again at every later one; the snapshots themselves come with the stroke input.
#pragma once

class CanvasController;

class UndoManager {
  public:
    UndoManager(CanvasController& canvas, int historySize);

    // Starts an empty history of `historySize` steps (fewer than 1 counts as 1).
    void Reinit(int historySize);
    int historySize() const { return historySize_; }

  private:
    CanvasController* canvas_;
    int historySize_ = 1;
};
