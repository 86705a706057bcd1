// One run of the game: the engine runtime set up from the command line, with the game's scenes loaded.
#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"

namespace app {

class GameSession {
  public:
    explicit GameSession(const AppOptions& options);
    ~GameSession();
    engine::Runtime& runtime() { return *runtime_; }

  private:
    std::unique_ptr<engine::Runtime> runtime_;
};

// Runs without a display on the fixed step; returns the process exit status.
int RunHeadless(const AppOptions& options);

}  // namespace app
