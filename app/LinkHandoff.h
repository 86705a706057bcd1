// Handing a link from a second start of the game to the one already running: the running game listens on a
// local socket in $XDG_RUNTIME_DIR (one per data folder, so separate data folders are separate games); a
// second start with --open-url connects, sends its link and exits.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Result.h"

namespace app {

// The socket of the game that uses `dataFolder`: $XDG_RUNTIME_DIR/colouring-<hash>.sock (a private folder under
// the temporary folder when the variable is unset).
std::filesystem::path LinkSocketPath(const std::filesystem::path& dataFolder);

// Sends `url` to the game listening at `socket`. Fails when no game listens there (the caller then starts
// one) or when the running game refuses the link.
engine::Status SendLinkToRunningGame(const std::filesystem::path& socket, const std::string& url);

// A start with --open-url while a game runs on the same data folder: hands the link over. True when the
// running game took it (this start then exits); false when no game runs (this start becomes the game).
bool HandLinkToRunningGame(const std::filesystem::path& dataFolder, const std::string& url);

// Listens on the socket on a thread of its own until destroyed; links received wait in an inbox the main
// thread empties. Each link is checked before it is taken; a client gets "ok\n" or "refused\n".
class LinkServer {
  public:
    // Binds the socket (a stale one left by a crashed run is replaced); fails when another game listens there.
    static engine::Result<std::unique_ptr<LinkServer>> Start(const std::filesystem::path& socket);
    ~LinkServer();
    LinkServer(const LinkServer&) = delete;
    LinkServer& operator=(const LinkServer&) = delete;

    // The links received since the last call, in order; thread-safe.
    std::vector<std::string> TakeReceived();

  private:
    LinkServer(std::filesystem::path socket, int listenFd, int wakeRead, int wakeWrite);
    void Serve();
    void Answer(int client);

    std::filesystem::path socket_;
    int listenFd_ = -1;
    int wakeRead_ = -1, wakeWrite_ = -1;
    std::mutex mutex_;
    std::vector<std::string> received_;
    std::thread thread_;
};

}  // namespace app
