/*
 * Passes one line of text over a Unix domain socket whose path is derived from the data folder, so
 * both sides find each other without further setup. The sending side connects, writes the link
 * with a newline and waits for a one-word answer; any failure makes the caller start the game
 * itself. The listening side runs one thread that polls the socket and a wake pipe, serves clients
 * one after another, and puts accepted links into a list guarded by a mutex. The main thread
 * drains that list, and destruction writes to the pipe to end the thread.
 */
#include "app/LinkHandoff.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/content/Sha256.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DeepLinks.h"

namespace app {
namespace {

constexpr int kClientTimeoutMs = 2000;  // a client that sends nothing is dropped after this

bool FillAddress(const std::filesystem::path& socket, sockaddr_un& address) {
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    const std::string text = socket.string();
    // The path must leave one byte for its terminating zero: with a 108-byte sun_path, 107
    // characters fit and 108 are refused.
    if (text.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

// Reads until a newline, the end or `limit` bytes, each wait bounded by the timeout.
std::string ReadLine(int fd, size_t limit, bool& complete) {
    std::string text;
    complete = false;
    char buffer[512];
    // The limit is tested between reads, so the text can pass it by most of one buffer; a newline
    // in that last chunk still completes the line, and its length is left to the caller to judge.
    while (text.size() <= limit) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kClientTimeoutMs) <= 0)
            return text;
        ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A peer that closes without a newline still delivers its text as a whole line;
            // closing with nothing sent counts as incomplete.
            complete = !text.empty();
            return text;
        }
        text.append(buffer, static_cast<size_t>(n));
        if (size_t nl = text.find('\n'); nl != std::string::npos) {
            text.resize(nl);
            complete = true;
            return text;
        }
    }
    return text;
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return, where SIGPIPE would
        // end the process by default.
        ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text.remove_prefix(static_cast<size_t>(n));
    }
}

// Owns a descriptor and closes it on every early return; release() hands it on and leaves -1,
// which the destructor skips.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

}  // namespace

std::filesystem::path LinkSocketPath(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    // Different spellings of one folder, such as through a link or "..", must give the same
    // digest, or the second start would miss the running game.
    std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder, ec);
    if (ec)
        folder = dataFolder;
    const std::string digest = engine::Sha256::HexOf(folder.string()).substr(0, 16);
    std::filesystem::path runtimeDir;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg) {
        runtimeDir = xdg;
    } else {
        // A private folder of our own: one that is a link, or another user's, is not used.
        runtimeDir = std::filesystem::temp_directory_path() / ("colouring-" + std::to_string(::getuid()));
        ::mkdir(runtimeDir.c_str(), 0700);
        struct stat info;
        // lstat looks at the entry itself, so a link fails the directory test. Any group or other
        // permission bit also disqualifies it: 0750 & 077 leaves 050.
        if (::lstat(runtimeDir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
            (info.st_mode & 077) != 0)
            runtimeDir = dataFolder;
    }
    return runtimeDir / ("colouring-" + digest + ".sock");
}

engine::Status SendLinkToRunningGame(const std::filesystem::path& socket, const std::string& url) {
    sockaddr_un address;
    if (!FillAddress(socket, address))
        return engine::Status::Fail("socket path too long: " + socket.string());
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.fd < 0)
        return engine::Status::Fail(std::string("socket: ") + std::strerror(errno));
    if (::connect(fd.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return engine::Status::Fail("no running game at " + socket.string());
    WriteAll(fd.fd, url + "\n");
    bool complete = false;
    // The completeness flag isn't needed here, since a partial answer can't equal "ok".
    const std::string answer = ReadLine(fd.fd, 64, complete);
    if (answer == "ok")
        return engine::Status::Ok();
    return engine::Status::Fail(answer.empty() ? "the running game did not answer"
                                               : "the running game refused the link");
}

bool HandLinkToRunningGame(const std::filesystem::path& dataFolder, const std::string& url) {
    const std::filesystem::path folder = dataFolder.empty() ? engine::Runtime::DefaultDataFolder() : dataFolder;
    const std::filesystem::path socket = LinkSocketPath(folder);
    std::error_code ec;
    if (!std::filesystem::exists(socket, ec))
        return false;
    engine::Status sent = SendLinkToRunningGame(socket, url);
    if (!sent) {
        engine::Log::Info("LinkHandoff", sent.error(), "- starting the game");
        return false;
    }
    engine::Log::Info("LinkHandoff", "link handed to the running game");
    return true;
}

engine::Result<std::unique_ptr<LinkServer>> LinkServer::Start(const std::filesystem::path& socket) {
    using R = engine::Result<std::unique_ptr<LinkServer>>;
    sockaddr_un address;
    if (!FillAddress(socket, address))
        return R::Fail("socket path too long: " + socket.string());
    Fd listenFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (listenFd.fd < 0)
        return R::Fail(std::string("socket: ") + std::strerror(errno));
    if (::bind(listenFd.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // Only an address in use can mean a leftover file; other bind errors are final.
        if (errno != EADDRINUSE)
            return R::Fail("cannot bind " + socket.string() + ": " + std::strerror(errno));
        // A socket file is there: another game listens, or a crashed run left it behind.
        Fd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // A successful connection proves a live listener, so its file must stay.
        if (::connect(probe.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return R::Fail("another game listens at " + socket.string());
        struct stat info;
        if (::lstat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
            return R::Fail(socket.string() + " is not a socket");
        ::unlink(socket.c_str());
        if (::bind(listenFd.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            return R::Fail("cannot bind " + socket.string() + ": " + std::strerror(errno));
    }
    ::chmod(socket.c_str(), 0600);
    // Clients can connect only from here on, after the file mode has been narrowed.
    if (::listen(listenFd.fd, 8) != 0)
        return R::Fail(std::string("listen: ") + std::strerror(errno));
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0)
        return R::Fail(std::string("pipe: ") + std::strerror(errno));
    return std::unique_ptr<LinkServer>(new LinkServer(socket, listenFd.release(), wake[0], wake[1]));
}

LinkServer::LinkServer(std::filesystem::path socket, int listenFd, int wakeRead, int wakeWrite)
    : socket_(std::move(socket)), listenFd_(listenFd), wakeRead_(wakeRead), wakeWrite_(wakeWrite) {
    // Started in the body, once the descriptors, mutex and list that Serve() uses exist.
    thread_ = std::thread([this] { Serve(); });
}

LinkServer::~LinkServer() {
    char byte = 1;
    while (::write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
    }
    // The thread must end before the descriptors close, as it still polls them; a client being
    // answered is finished first.
    thread_.join();
    ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    ::unlink(socket_.c_str());
}

std::vector<std::string> LinkServer::TakeReceived() {
    std::lock_guard lock(mutex_);
    return std::exchange(received_, {});
}

void LinkServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            engine::Log::Error("LinkServer", "poll:", std::strerror(errno));
            return;
        }
        // Checked before the listening socket, so shutdown wins over waiting clients.
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            Fd client(::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC));
            if (client.fd >= 0)
                Answer(client.fd);
        }
    }
}

void LinkServer::Answer(int client) {
    bool complete = false;
    // One byte above the longest link leaves room for its newline.
    const std::string url = ReadLine(client, engine::DeepLinks::kMaxLength + 1, complete);
    engine::Status check = complete ? engine::DeepLinks::Check(url) : engine::Status::Fail("link too long or cut off");
    if (!check) {
        engine::Log::Error("LinkServer", "link refused:", check.error());
        WriteAll(client, "refused\n");
        return;
    }
    {
        // The link is stored before "ok" goes out, so a sender that exits on "ok" leaves it in the
        // list. The lock covers only the push, so a slow client never holds up TakeReceived().
        std::lock_guard lock(mutex_);
        received_.push_back(url);
    }
    WriteAll(client, "ok\n");
}

}  // namespace app
