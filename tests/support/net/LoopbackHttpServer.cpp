/*
 * Serves canned HTTP or HTTPS responses on the loopback interface from one background thread, so
 * that tests can exercise real sockets. The constructor binds and listens before it starts the
 * thread, which then accepts one connection at a time, parses a single request, records it, passes
 * it to the handler and writes the response the handler describes. The recorded requests are
 * shared with the test's thread under a mutex. A pipe wakes the thread for shutdown, and the
 * destructor joins it before closing the descriptors.
 */
#include "support/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace testsupport {
namespace {

void FreeContext(SSL_CTX* ctx) {
    if (ctx)
        SSL_CTX_free(ctx);
}

SSL_CTX* MakeContext(const TlsIdentity& identity) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    // The memory BIOs read straight from the identity's strings without copying them, so the
    // strings must stay unchanged until both PEM reads are done.
    std::unique_ptr<BIO, decltype(&BIO_free)> certBio(
        BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size())), BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(
        BIO_new_mem_buf(identity.privateKeyPem.data(), static_cast<int>(identity.privateKeyPem.size())), BIO_free);
    X509* cert = PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr);
    bool ok = cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
    // The context holds its own references after the `use` calls, so these are released on success
    // and failure alike; both functions accept null.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!ok) {
        // Nothing owns the raw context yet, so it has to be freed by hand before the throw.
        SSL_CTX_free(ctx);
        throw std::runtime_error("cannot load the test server's certificate");
    }
    return ctx;
}

// One connection's reads and writes, plain or through TLS.
struct Channel {
    int fd;
    SSL* ssl = nullptr;
    long Read(char* buffer, size_t size) {
        if (ssl)
            return SSL_read(ssl, buffer, static_cast<int>(size));
        return ::recv(fd, buffer, size, 0);
    }
    // One write may take just part of the data, so the sent prefix is dropped and the rest tried
    // again. False means the peer is gone or the send timed out; empty data succeeds without a
    // write.
    bool WriteAll(std::string_view data) {
        while (!data.empty()) {
            long n = ssl ? SSL_write(ssl, data.data(), static_cast<int>(data.size()))
                         : ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }
};

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        // Other codes still give a well-formed status line, such as "HTTP/1.1 503 Status".
        default:
            return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler, const TlsIdentity* tls)
    : handler_(std::move(handler)), tls_(tls ? MakeContext(*tls) : nullptr, FreeContext) {
    ::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test program
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // 127.0.0.1 only
    // Port 0 lets the kernel pick a free port, so parallel test runs do not collide; `getsockname`
    // below reads back the one chosen.
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listenFd_, 16) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t length = sizeof(address);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (::pipe2(wakePipe_, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Started last, since the thread uses the listening socket and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    char byte = 1;
    // The byte makes the pipe readable, which ends the endless `poll` in `Serve`. It is noticed
    // between connections, so the join waits for the connection being served; an endless response
    // must first lose its client.
    [[maybe_unused]] ssize_t n = ::write(wakePipe_[1], &byte, 1);
    if (thread_.joinable())
        thread_.join();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

std::string LoopbackHttpServer::url(std::string_view path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<LoopbackRequest> LoopbackHttpServer::requests() const {
    // Returns a copy made under the lock, because the serving thread may append while the caller
    // reads.
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Looked at before the listening socket, so shutdown wins over a client that is waiting.
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Ten seconds for each blocked read or write. Without it a silent client would hold the
        // only serving thread, and the destructor with it.
        timeval timeout{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
        HandleConnection(fd);
        ::close(fd);
    }
}

void LoopbackHttpServer::HandleConnection(int fd) {
    Channel channel{fd};
    // Frees the session on every return path. `SSL_set_fd` does not take over the descriptor, so
    // `Serve` still closes it afterwards.
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(nullptr, SSL_free);
    if (tls_) {
        ssl.reset(SSL_new(tls_.get()));
        SSL_set_fd(ssl.get(), fd);
        if (SSL_accept(ssl.get()) != 1) {
            // OpenSSL's error queue belongs to the thread, so leftovers would carry over to the
            // next connection.
            ERR_clear_error();
            failedHandshakes_++;
            return;
        }
        channel.ssl = ssl.get();
    }
    std::string data;
    char buffer[8192];
    size_t headerEnd;
    // The blank line may be split between two reads, so the search covers everything received so
    // far. Bytes beyond it are the start of the body.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        long n = channel.Read(buffer, sizeof(buffer));
        if (n <= 0 || data.size() > (1u << 20))
            return;
        data.append(buffer, static_cast<size_t>(n));
    }
    LoopbackRequest request;
    std::string_view head(data.data(), headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 characters from
    // position 4: "/a".
    size_t space1 = requestLine.find(' '), space2 = requestLine.rfind(' ');
    request.method = std::string(requestLine.substr(0, space1));
    request.target = std::string(requestLine.substr(space1 + 1, space2 - space1 - 1));
    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view{} : head.substr(lineEnd + 2);
    while (!rest.empty()) {
        size_t end = rest.find("\r\n");
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
        size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string name(line.substr(0, colon));
        // Header names ignore case, so they are stored in lower case and looked up that way, as
        // "content-length" is below. A repeated header keeps its last value.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        request.headers[name] = std::string(value);
    }
    size_t length = request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < length) {
        long n = channel.Read(buffer, sizeof(buffer));
        // A client that leaves before its whole body has arrived gets no response, and its request
        // is not recorded.
        if (n <= 0)
            return;
        request.body.append(buffer, static_cast<size_t>(n));
    }
    {
        // The lock ends with this block, so the handler runs without it and may itself call
        // `requests()`. Recording first means a client that has its response can already find its
        // request listed.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    LoopbackResponse response = handler_(request);
    std::string header = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
                         "\r\nContent-Type: " + response.contentType;
    // An endless body has no length to announce. Otherwise the length covers body and filler
    // together: 5 and 100 bytes give 105.
    if (response.endlessChunks)
        header += "\r\nTransfer-Encoding: chunked";
    else
        header += "\r\nContent-Length: " + std::to_string(response.body.size() + response.fillerBytes);
    for (const std::string& line : response.headers)
        header += "\r\n" + line;
    header += "\r\nConnection: close\r\n\r\n";
    if (!channel.WriteAll(header))
        return;
    if (response.endlessChunks) {
        char size[32];
        // At least one byte, because a chunk of size zero would mark the end of the body.
        const std::string piece(std::max<size_t>(1, response.chunkBytes), 'x');
        // Chunk sizes are written in hexadecimal: 8192 bytes become "2000".
        std::snprintf(size, sizeof(size), "%zx\r\n", piece.size());
        // Ends when a write fails, that is when the client hangs up or stops reading until the
        // send timeout.
        while (channel.WriteAll(size) && channel.WriteAll(piece) && channel.WriteAll("\r\n")) {
            if (response.chunkPauseMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(response.chunkPauseMs));
        }
        return;
    }
    std::string_view body = response.body;
    while (!body.empty()) {
        // A `chunkBytes` of 0 counts as 1, or the loop would never advance. With 4, a 10-byte body
        // goes out as 4, 4 and 2, with pauses after the first two.
        size_t piece = std::min(body.size(), std::max<size_t>(1, response.chunkBytes));
        if (!channel.WriteAll(body.substr(0, piece)))
            return;
        body.remove_prefix(piece);
        if (response.chunkPauseMs > 0 && !body.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(response.chunkPauseMs));
    }
    // One block is sent repeatedly, so a huge response needs little memory: 150000 bytes go out as
    // 65536, 65536 and 18928.
    const std::string filler(64 << 10, 'x');
    for (std::uint64_t left = response.fillerBytes; left > 0;) {
        const size_t piece = static_cast<size_t>(std::min<std::uint64_t>(left, filler.size()));
        if (!channel.WriteAll(std::string_view(filler).substr(0, piece)))
            return;
        left -= piece;
    }
    // Sends TLS's closing notice, which tells the client that the response was not cut short.
    if (channel.ssl)
        SSL_shutdown(channel.ssl);
}

}  // namespace testsupport
