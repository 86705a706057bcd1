// The apps the pages show, by their key in the app list: eight on the kids' page (and the shop's apps tab), six
// on the parents' page, each with the name its button shows.
#pragma once

#include <string>
#include <vector>

namespace game::AppPages {

struct ShownApp {
    std::string key;
    std::string title;
};

inline const std::vector<ShownApp>& KidsApps() {
    static const std::vector<ShownApp> apps{{"PaintParade", "Paint Parade"}, {"StickerSafari", "Sticker Safari"},
                                            {"NumberNest", "Number Nest"},   {"LetterLagoon", "Letter Lagoon"},
                                            {"PuzzlePond", "Puzzle Pond"},   {"DinoDoodle", "Dino Doodle"},
                                            {"BubbleBeats", "Bubble Beats"}, {"ShapeShore", "Shape Shore"}};
    return apps;
}

inline const std::vector<ShownApp>& ParentApps() {
    static const std::vector<ShownApp> apps{{"ParentPlanner", "Parent Planner"}, {"BedtimeTales", "Bedtime Tales"},
                                            {"FamilyRecipes", "Family Recipes"}, {"KidsCalm", "Kids Calm"},
                                            {"ScreenBalance", "Screen Balance"}, {"PhotoKeeper", "Photo Keeper"}};
    return apps;
}

}  // namespace game::AppPages
