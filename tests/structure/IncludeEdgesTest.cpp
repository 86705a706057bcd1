// Checks every #include of the engine, the game and the front end against the folder edges the architecture
// allows: the engine never includes the game, the vector pictures include only the engine, the scenes are built
// on top, and a subsystem reaches only the subsystems it is known to call. A new edge fails here until it is
// added to the table on purpose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The module of a path inside the tree: "engine/ui", "game/core", "app", ...
std::string ModuleOf(const std::string& path) {
    const size_t first = path.find('/');
    if (first == std::string::npos)
        return path;
    const std::string top = path.substr(0, first);
    if (top != "engine" && top != "game")
        return top;
    const size_t second = path.find('/', first + 1);
    return second == std::string::npos ? top : path.substr(0, second);
}

// Modules each module may include besides itself. Engine modules list engine modules only.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"engine/animation", {"engine/core"}},
    // Binds content bundles to the systems that show what they hold: the components a bundle template names, art and
    // pictures from bundles.
    {"engine/assets",
     {"engine/animation", "engine/audio", "engine/content", "engine/core", "engine/data", "engine/particles",
      "engine/physics", "engine/render", "engine/skeletal", "engine/ui", "engine/video"}},
    {"engine/audio", {"engine/core", "engine/platform"}},
    {"engine/content", {"engine/core", "engine/data", "engine/net", "engine/platform"}},
    // The core is the bottom: the platform builds on it and plugs in through the core's interfaces.
    {"engine/core", {}},
    {"engine/crypto", {"engine/core"}},
    {"engine/data", {"engine/core", "engine/platform", "engine/text"}},
    {"engine/input", {"engine/core"}},
    {"engine/net", {"engine/core"}},
    {"engine/particles", {"engine/animation", "engine/core", "engine/platform", "engine/render"}},
    {"engine/physics", {"engine/core"}},
    {"engine/platform", {"engine/core"}},
    {"engine/pool", {"engine/core"}},
    {"engine/render", {"engine/core", "engine/platform"}},
    {"engine/skeletal", {"engine/content", "engine/core", "engine/data", "engine/platform", "engine/render"}},
    {"engine/text", {"engine/core", "engine/render"}},
    {"engine/tween", {"engine/animation", "engine/core"}},
    {"engine/ui", {"engine/core", "engine/input", "engine/render", "engine/text"}},
    {"engine/video",
     {"engine/audio", "engine/content", "engine/core", "engine/platform", "engine/render", "engine/ui"}},
    // The game's subsystems call each other's single instances where the design names the call.
    {"game/canvas", {"game/core", "game/flow", "game/menu", "game/vector"}},
    {"game/content", {"game/core", "game/grownups", "game/menu"}},
    {"game/core",
     {"game/canvas", "game/content", "game/flow", "game/grownups", "game/menu", "game/modes", "game/rooms"}},
    {"game/flow", {"game/canvas", "game/content", "game/core", "game/grownups", "game/menu"}},
    {"game/garden", {"game/content", "game/core", "game/rooms"}},
    {"game/grownups", {"game/content", "game/core", "game/flow"}},
    {"game/menu", {"game/content", "game/core", "game/flow", "game/grownups"}},
    {"game/modes", {"game/canvas", "game/content", "game/core", "game/flow", "game/menu", "game/vector"}},
    {"game/rooms", {"game/content", "game/core"}},
    {"game/vector", {}},
};

// Files that may cross an engine edge no other file of their module may: the canvas skeleton is the skeletal
// runtime's one adapter to the UI.
const std::set<std::pair<std::string, std::string>> kFileExceptions = {
    {"engine/skeletal/SkeletonGraphic.h", "engine/ui"},
    {"engine/skeletal/SkeletonGraphic.cpp", "engine/ui"},
};

bool EdgeAllowed(const std::string& file, const std::string& from, const std::string& to) {
    if (from == to)
        return true;
    const bool fromGame = from.starts_with("game/");
    if (from == "app")
        return to.starts_with("engine/") || to.starts_with("game/");
    if (to == "app" || to == "tests" || to == "bench" || to == "fuzz")
        return false;
    if (from == "game/scenes")  // the composition root: built on top of everything
        return to.starts_with("engine/") || to.starts_with("game/");
    if (fromGame && to.starts_with("engine/"))
        return true;
    if (kFileExceptions.count({file, to}))
        return true;
    const auto allowed = kAllowed.find(from);
    if (allowed == kAllowed.end())
        return false;  // a module the table does not know: add it on purpose
    return allowed->second.count(to) > 0;
}

TEST(IncludeEdges, EveryIncludeFollowsTheAllowedFolderEdges) {
    const fs::path root = COLOURING_SOURCE_TREE;
    std::vector<std::string> violations;
    int files = 0;
    for (const char* top : {"engine", "game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            ++files;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string from = ModuleOf(file);
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const size_t hash = line.find_first_not_of(" \t");
                if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0)
                    continue;
                const size_t open = line.find('"');
                const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
                if (close == std::string::npos)
                    continue;  // a system header
                const std::string target = line.substr(open + 1, close - open - 1);
                const std::string to = ModuleOf(target);
                if (!EdgeAllowed(file, from, to))
                    violations.push_back(file + ":" + std::to_string(number) + " includes " + target + " (" + from +
                                         " -> " + to + ")");
            }
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found at " << root;
    std::string report;
    for (const std::string& v : violations)
        report += "\n  " + v;
    EXPECT_TRUE(violations.empty()) << "includes across folder edges that are not allowed:" << report;
}

TEST(IncludeEdges, TheTableRefusesTheEdgesTheArchitectureForbids) {
    struct Case {
        const char* file;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/ui/Image.cpp", "game/core/ui/ScreenKit.h", false},
        {"engine/render/Camera.cpp", "app/GameWindow.h", false},
        {"engine/core/Runtime.cpp", "engine/platform/Preferences.h", false},
        {"engine/platform/Preferences.cpp", "engine/core/Runtime.h", true},
        {"game/vector/import/Svg.cpp", "game/canvas/CanvasController.h", false},
        {"game/vector/import/Svg.cpp", "engine/render/Mesh.h", true},
        {"engine/skeletal/SkeletonRenderer.cpp", "engine/ui/Graphic.h", false},
        {"engine/skeletal/SkeletonGraphic.cpp", "engine/ui/Graphic.h", true},
        {"game/flow/LevelComplete.cpp", "game/scenes/MainScene.h", false},
        {"game/scenes/MainScene.cpp", "game/flow/LevelComplete.h", true},
        {"app/main.cpp", "game/scenes/GameScenes.h", true},
        {"game/core/Thing.cpp", "app/Script.h", false},
        {"engine/platform/Storage.cpp", "engine/content/Bundle.h", false},
        {"engine/animation/AnimationClip.cpp", "engine/tween/Tween.h", false},
        {"engine/audio/AudioSource.cpp", "engine/tween/Tweens.h", false},
        {"game/content/screens/OnLangugeButtonEvent.cpp", "game/flow/SelectPicturePopup.h", false},
        {"game/flow/hold/HoldPress.cpp", "game/core/ui/HoldLoading.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EdgeAllowed(c.file, ModuleOf(c.file), ModuleOf(c.target)), c.allowed) << c.file << " -> " << c.target;
}

// The engine's modules stack in layers: following the allowed edges from any engine module never leads back to it,
// so a new edge that would close a circle has to be refused here rather than added to the table.
TEST(IncludeEdges, TheEngineModulesIncludeEachOtherInNoCircle) {
    std::vector<std::string> circles;
    for (const auto& [start, _] : kAllowed) {
        if (!start.starts_with("engine/"))
            continue;
        std::vector<std::vector<std::string>> paths = {{start}};
        std::set<std::string> seen;
        while (!paths.empty()) {
            const std::vector<std::string> path = paths.back();
            paths.pop_back();
            const auto next = kAllowed.find(path.back());
            if (next == kAllowed.end())
                continue;
            for (const std::string& to : next->second) {
                std::vector<std::string> longer = path;
                longer.push_back(to);
                if (to == start) {
                    std::string circle;
                    for (const std::string& step : longer)
                        circle += (circle.empty() ? "" : " -> ") + step;
                    circles.push_back(circle);
                } else if (seen.insert(to).second) {
                    paths.push_back(longer);
                }
            }
        }
    }
    std::string report;
    for (const std::string& c : circles)
        report += "\n  " + c;
    EXPECT_TRUE(circles.empty()) << "engine modules that include each other in a circle:" << report;
}

}  // namespace
