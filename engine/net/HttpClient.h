// HTTP GET and URL-encoded form POST through libcurl, with progress. Secure connections use TLS 1.2 or later
// and always verify the server's certificate (against the system's store, or a CA file given in the options).
// Only http and https addresses are followed, and a call to an https address never leaves https: its redirects may go
// to https only and the address that answered is checked again. Answers are capped in size, and a call that
// receives nothing for a while ends, however long an honest slow transfer takes. A device that is offline
// (--offline) makes no request.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    static constexpr std::uint64_t kDefaultMaxBodyBytes = 8ull << 20;

    std::filesystem::path caFile;  // extra trusted certificates (PEM); empty: the system's store only
    // A call that receives no byte for this long fails; there is no limit on a transfer that keeps moving.
    long stallTimeoutSeconds = 30;
    long connectTimeoutSeconds = 20;
    // An answer body larger than this is refused (the call stops as soon as it passes the cap).
    std::uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
    std::vector<std::string> headers;  // "Name: value"
};

struct HttpResponse {
    long statusCode = 0;  // 0 when no answer came
    std::vector<std::uint8_t> body;
    std::string error;         // empty on success; a transport failure, a refused certificate or "HTTP <code>"
    std::string effectiveUrl;  // the address that answered, after redirects
    bool ok() const { return error.empty(); }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

// Called during a transfer with bytes so far and the totals (0 while unknown). Return false to abort.
using HttpProgress = std::function<bool(std::uint64_t downloaded, std::uint64_t downloadTotal, std::uint64_t uploaded,
                                        std::uint64_t uploadTotal)>;

class HttpTransfer;

class HttpClient {
  public:
    // Blocking calls; `progress` runs on the calling thread.
    static HttpResponse Get(const std::string& url, const HttpOptions& options = {}, const HttpProgress& progress = {});
    static HttpResponse PostForm(const std::string& url, const FormFields& fields, const HttpOptions& options = {},
                                 const HttpProgress& progress = {});
    // Starts a call on a worker thread; poll the transfer from the main thread.
    static std::unique_ptr<HttpTransfer> StartGet(const std::string& url, const HttpOptions& options = {});
    static std::unique_ptr<HttpTransfer> StartPostForm(const std::string& url, const FormFields& fields,
                                                       const HttpOptions& options = {});
    // "a=1&b=two%20words": fields in the given order, names and values percent-encoded.
    static std::string EncodeForm(const FormFields& fields);
};

// A call running on a worker thread. Destroying it aborts the call and waits for the thread.
class HttpTransfer {
  public:
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool isDone() const { return state_->done.load(); }
    std::uint64_t downloadedBytes() const { return state_->downloaded.load(); }
    std::uint64_t totalBytes() const { return state_->total.load(); }
    // Downloaded share 0..1; 0 while the size is unknown.
    float progress() const;
    // The answer; valid once isDone().
    const HttpResponse& response() const { return state_->response; }
    void Abort() { state_->abort.store(true); }

  private:
    friend class HttpClient;
    struct State {
        std::atomic<bool> done{false};
        std::atomic<bool> abort{false};
        std::atomic<std::uint64_t> downloaded{0};
        std::atomic<std::uint64_t> total{0};
        HttpResponse response;
    };
    HttpTransfer() : state_(std::make_shared<State>()) {}
    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace engine
