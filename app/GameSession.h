// One run of the game: the engine runtime set up from the command line, with the game's scenes loaded.
#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/LinkHandoff.h"
#include "engine/core/Runtime.h"

namespace app {

class GameSession {
  public:
    explicit GameSession(const AppOptions& options);
    ~GameSession();
    engine::Runtime& runtime() { return *runtime_; }

  private:
    void StartLinkServer();

    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<LinkServer> links_;  // links from later starts; stopped before the runtime goes
    int linkHook_ = 0;
};

// Runs without a display on the fixed step; returns the process exit status.
int RunHeadless(const AppOptions& options);

}  // namespace app
