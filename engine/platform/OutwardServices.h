// Desktop forms of the services that lead out of the game: opening a web or store address, launching another
// installed app, the share sheet, printing, the in-app review and quitting.
//
// Addresses open with the desktop's opener (xdg-open), started with an argument vector and never through a
// shell; only http, https and the store's "market:" scheme are accepted. Shared and printed files are copied
// into the outbox folder of the data folder with a log line; with the desktop hand-off on (the window front end)
// the copy is also handed to the desktop's opener.
#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

struct ShareRequest {
    std::filesystem::path file;  // may be empty: share the text alone
    std::string subject;
    std::string title;
    std::string text;
};

struct PrintRequest {
    std::filesystem::path file;
    std::string title;
    std::string orientation = "landscape";  // landscape | portrait
};

class OutwardServices {
  public:
    static OutwardServices& Instance();

    // Accepts http(s)://host... and market:... only; anything else is refused with an error and not opened.
    Status OpenURL(std::string_view url);
    static bool IsAllowedURL(std::string_view url);
    // Launches another app installed on the simulated device (its package manager's launch intent); the launch
    // is recorded and logged. An app that is not installed, a bad id or a failing package manager is refused
    // with an error and nothing is launched.
    Status LaunchApp(std::string_view packageId);
    // Puts the file (and a note of subject, title and text) into the outbox; gives the outbox copy.
    Result<std::filesystem::path> Share(const ShareRequest& request);
    Result<std::filesystem::path> Print(const PrintRequest& request);
    // The in-app review: preparing it always succeeds here, launching it is recorded and logged.
    bool RequestReviewInfo();
    void LaunchReviewFlow();
    // Quits the app: tells the components, then ends the frame loop.
    void Quit();

    // Off by default (headless runs and tests start no program); the window front end switches it on.
    void SetDesktopHandoff(bool on) { desktopHandoff_ = on; }
    bool desktopHandoff() const { return desktopHandoff_; }
    // The desktop's opener; default "xdg-open", looked up on PATH.
    void SetOpener(std::filesystem::path program) { opener_ = std::move(program); }
    // Waits for the opener processes started so far; for tests.
    void WaitForOpeners();

    static std::filesystem::path OutboxFolder();

    // What this run asked for, in order.
    const std::vector<std::string>& openedURLs();
    const std::vector<std::string>& launchedApps();
    int reviewRequests();
    int reviewLaunches();

  private:
    void SyncWithRuntime();
    Status Spawn(const std::string& argument);
    Result<std::filesystem::path> CopyToOutbox(const std::filesystem::path& file, const std::string& prefix,
                                               const std::string& note);

    unsigned long long runtimeId_ = 0;
    bool desktopHandoff_ = false;
    std::filesystem::path opener_ = "xdg-open";
    std::vector<std::string> openedURLs_;
    std::vector<std::string> launchedApps_;
    int reviewRequests_ = 0;
    int reviewLaunches_ = 0;
    std::vector<pid_t> children_;
};

}  // namespace engine
