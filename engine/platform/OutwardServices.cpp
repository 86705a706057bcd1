/*
 * Carries out requests that leave the app and records them for the current runtime. Public calls
 * that touch the records first run SyncWithRuntime, which empties them when the runtime has
 * changed. Share and Print both go through CopyToOutbox, which writes the file and a note beside
 * it. With the desktop hand-off on, OpenURL, Share and Print pass the address or the copy to
 * Spawn, which starts the opener and keeps its process id until it is reaped.
 */
#include "engine/platform/OutwardServices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SimulatedDevice.h"

extern char** environ;

namespace engine {
namespace {}  // namespace

OutwardServices& OutwardServices::Instance() {
    static OutwardServices services;
    return services;
}

// The singleton outlives a runtime, so the records are tied to a runtime's instance id, with 0
// standing for no runtime. The hand-off setting, the opener and the child processes carry over,
// since they do not belong to one run.
void OutwardServices::SyncWithRuntime() {
    Runtime* runtime = Runtime::TryCurrent();
    unsigned long long id = runtime ? runtime->instanceId() : 0;
    if (id == runtimeId_)
        return;
    runtimeId_ = id;
    openedURLs_.clear();
    launchedApps_.clear();
    reviewRequests_ = 0;
    reviewLaunches_ = 0;
}

bool OutwardServices::IsAllowedURL(std::string_view url) {
    if (url.empty() || url.size() > 8192)
        return false;
    // Read as unsigned, bytes from 0x80 up pass this test; as signed chars they would be negative
    // and count as control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f)
            return false;  // no spaces or control characters
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const std::string scheme = ToLowerAscii(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "market")
        return !rest.empty();
    if (scheme != "http" && scheme != "https")
        return false;
    if (rest.substr(0, 2) != "//")
        return false;
    // Without a delimiter find_first_of gives npos, and npos - 2 is still longer than the text, so
    // substr takes all that is left.
    std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    return !host.empty();
}

// Starts the opener without waiting for it. A success means that the process started, not that it
// managed to open the argument.
Status OutwardServices::Spawn(const std::string& argument) {
    // Reap openers that have finished, so none lingers as a zombie.
    std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == pid; });
    std::string program = opener_.string();
    // The argument is one argv entry, so spaces or quotes in it are not split or interpreted. The
    // list must end with a null pointer, and both strings must outlive the spawn call.
    std::vector<char*> argv = {program.data(), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0)
        return Status::Fail("cannot start " + program + ": " + std::strerror(error));
    children_.push_back(pid);
    return Status::Ok();
}

void OutwardServices::WaitForOpeners() {
    for (pid_t pid : children_) {
        // A signal can interrupt the wait with EINTR, in which case the same child is waited for
        // again. Any other error ends the wait for that child.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    children_.clear();
}

Status OutwardServices::OpenURL(std::string_view url) {
    SyncWithRuntime();
    if (!IsAllowedURL(url)) {
        Log::Error("OpenURL", "refused (only http, https and market addresses open):", std::string(url));
        return Status::Fail("refused address " + std::string(url));
    }
    // Recorded before the opener starts, so an accepted address stays in the list even when Spawn
    // fails.
    openedURLs_.emplace_back(url);
    Log::Info("OpenURL", std::string(url));
    if (!desktopHandoff_)
        return Status::Ok();
    Status s = Spawn(std::string(url));
    if (!s)
        Log::Error("OpenURL", s.error());
    return s;
}

Status OutwardServices::LaunchApp(std::string_view packageId) {
    SyncWithRuntime();
    auto installed = SimulatedDevice::Current().isAppInstalled(packageId);
    // Two separate tests: the Result is false when the query itself failed, while *installed is
    // false when the query worked and the app is absent.
    if (!installed) {
        Log::Error("LaunchApp", installed.error());
        return Status::Fail(installed.error());
    }
    if (!*installed) {
        Log::Error("LaunchApp", "not installed:", std::string(packageId));
        return Status::Fail("not installed: " + std::string(packageId));
    }
    launchedApps_.emplace_back(packageId);
    Log::Info("LaunchApp", std::string(packageId));
    return Status::Ok();
}

std::filesystem::path OutwardServices::OutboxFolder() {
    if (Runtime* runtime = Runtime::TryCurrent())
        return runtime->dataFolder() / "Outbox";
    return std::filesystem::temp_directory_path() / "colouring-outbox";
}

// Sharing "picture.png" for the first time gives "share-001-picture.png" and the note
// "share-001-picture.png.txt". With an empty file path the note's text becomes the main file too,
// named "share-001-text.txt". The returned path is the main file, not the note.
Result<std::filesystem::path> OutwardServices::CopyToOutbox(const std::filesystem::path& file,
                                                            const std::string& prefix, const std::string& note) {
    using R = Result<std::filesystem::path>;
    const fs::path outbox = OutboxFolder();
    std::error_code ec;
    fs::create_directories(outbox, ec);
    // A numbered name that is not taken yet: "share-001-picture.png".
    const std::string base = file.empty() ? "text.txt" : file.filename().string();
    fs::path target;
    // A number counts as free when neither the file nor its note exists, so a new pair does not
    // overwrite half of an older one. "%03d" pads to three digits and grows beyond them: 7 gives
    // "007", 1000 gives "1000".
    for (int n = 1; n < 100000; ++n) {
        char number[16];
        std::snprintf(number, sizeof(number), "%03d", n);
        target = outbox / (prefix + "-" + number + "-" + base);
        if (!fs::exists(target, ec) && !fs::exists(fs::path(target.string() + ".txt"), ec))
            break;
    }
    if (!file.empty()) {
        auto bytes = ReadFileBytes(file);
        if (!bytes)
            return R::Fail("cannot read " + file.string());
        if (Status s = WriteFileAtomic(target, *bytes); !s)
            return R::Fail(s.error());
    } else {
        if (Status s = WriteFileAtomic(target, note); !s)
            return R::Fail(s.error());
    }
    if (Status s = WriteFileAtomic(fs::path(target.string() + ".txt"), note); !s)
        return R::Fail(s.error());
    return target;
}

Result<std::filesystem::path> OutwardServices::Share(const ShareRequest& request) {
    SyncWithRuntime();
    const std::string note =
        "subject: " + request.subject + "\ntitle: " + request.title + "\ntext: " + request.text + "\n";
    auto copy = CopyToOutbox(request.file, "share", note);
    if (!copy) {
        Log::Error("Share", copy.error());
        return copy;
    }
    Log::Info("Share", copy->string(), "subject:", request.subject, "title:", request.title);
    // Text shared alone is not handed over. A failing opener is logged, but the result remains a
    // success because the copy is already in the outbox.
    if (desktopHandoff_ && !request.file.empty())
        if (Status s = Spawn(copy->string()); !s)
            Log::Error("Share", s.error());
    return copy;
}

Result<std::filesystem::path> OutwardServices::Print(const PrintRequest& request) {
    SyncWithRuntime();
    // Must be caught here, because CopyToOutbox takes an empty path to mean a text without a file.
    if (request.file.empty()) {
        Log::Error("Print", "no file to print");
        return Result<std::filesystem::path>::Fail("no file to print");
    }
    const std::string note = "title: " + request.title + "\norientation: " + request.orientation + "\n";
    auto copy = CopyToOutbox(request.file, "print", note);
    if (!copy) {
        Log::Error("Print", copy.error());
        return copy;
    }
    Log::Info("Print", copy->string(), "title:", request.title, "orientation:", request.orientation);
    if (desktopHandoff_)
        if (Status s = Spawn(copy->string()); !s)
            Log::Error("Print", s.error());
    return copy;
}

bool OutwardServices::RequestReviewInfo() {
    SyncWithRuntime();
    ++reviewRequests_;
    Log::Info("InAppReview", "review info requested");
    return true;
}

void OutwardServices::LaunchReviewFlow() {
    SyncWithRuntime();
    ++reviewLaunches_;
    Log::Info("InAppReview", "review flow launched");
}

// Without a current runtime there is nothing to stop, and the call just logs.
void OutwardServices::Quit() {
    Log::Info("Application", "quit");
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->SendApplicationQuit();
        runtime->RequestQuit();
    }
}

// The reference is to the live list: later requests add to it, and the first synchronised call
// under another runtime empties it.
const std::vector<std::string>& OutwardServices::openedURLs() {
    SyncWithRuntime();
    return openedURLs_;
}

const std::vector<std::string>& OutwardServices::launchedApps() {
    SyncWithRuntime();
    return launchedApps_;
}

int OutwardServices::reviewRequests() {
    SyncWithRuntime();
    return reviewRequests_;
}

int OutwardServices::reviewLaunches() {
    SyncWithRuntime();
    return reviewLaunches_;
}

}  // namespace engine
