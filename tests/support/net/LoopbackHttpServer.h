// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or over TLS. It answers one request per connection
// through a handler and remembers every request it read. It runs on its own thread until destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/net/TestCertificates.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace testsupport {

struct LoopbackRequest {
    std::string method;
    std::string target;                          // "/path?query"
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct LoopbackResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    size_t chunkBytes = 16384;         // the body is written in pieces of this size
    int chunkPauseMs = 0;              // a pause after each piece, so a client sees the body arrive in steps
    std::vector<std::string> headers;  // further header lines, "Location: https://..."
    // After the body, this many more filler bytes, counted in the Content-Length (sent until the client hangs up).
    std::uint64_t fillerBytes = 0;
    // A chunked answer that never ends: chunks of chunkBytes until the client hangs up.
    bool endlessChunks = false;
};

class LoopbackHttpServer {
  public:
    using Handler = std::function<LoopbackResponse(const LoopbackRequest&)>;

    // Listens on a free port of 127.0.0.1; with `tls` it speaks HTTPS (TLS 1.2 or later) with that identity.
    explicit LoopbackHttpServer(Handler handler, const TlsIdentity* tls = nullptr);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http(s)://127.0.0.1:<port><path>"
    std::string url(std::string_view path) const;
    std::vector<LoopbackRequest> requests() const;
    int failedHandshakes() const { return failedHandshakes_.load(); }

  private:
    void Serve();
    void HandleConnection(int fd);

    Handler handler_;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls_;
    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<LoopbackRequest> requests_;
    std::atomic<int> failedHandshakes_{0};
};

}  // namespace testsupport
