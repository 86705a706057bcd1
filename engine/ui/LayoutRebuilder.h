// Runs layout over a tree: first every element measures itself (children before parents), then the
// controllers (size fitters first, then layout groups) set rectangles from the top down; horizontal, then
// vertical.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void Rebuild(RectTransform& root);
    // Lays out `root`'s tree at once (the canvases are also laid out every frame).
    static void ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }
    // Layout runs every frame, so marking is never needed; kept for game code.
    static void MarkLayoutForRebuild(RectTransform&) {}
};

}  // namespace engine
