// Entry point: the desktop window, the headless runner and the picture tool.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/GameWindow.h"
#include "app/LinkHandoff.h"
#include "app/OutlineTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = app::ParseCommandLine(args);
    if (!options) {
        std::fprintf(stderr, "colouring: %s\n%s", options.error().c_str(), app::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    // A second start with a link hands it to the game already running and ends.
    if (!options->openUrl.empty() && app::HandLinkToRunningGame(options->dataDir, options->openUrl))
        return 0;
    if (!options->outlinePicture.empty()) {
        const int status = app::RunOutlineTool(*options);
        // Its files are written and its report printed: unwinding the libraries and statics only adds time.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    if (options->headless)
        return app::RunHeadless(*options);
    return app::RunWindow(*options);
}
