// The story pages' share through the grown-ups gate: the pending story share, no sharing app chosen, and the gate
// drawn above the page that opened it.
#pragma once

namespace game {
class StoryGate {
  public:
    // Opens "ParentSectionPopUp" with the pending action OurStoryHelp at canvas sorting order `sortingOrder`.
    static void Open(int sortingOrder);
};
}  // namespace game
