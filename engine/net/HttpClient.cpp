/*
 * Runs HTTP GETs and form POSTs through libcurl and reports the outcome in an HttpResponse. The
 * blocking and the threaded calls all end in Perform, which sets up the handle, lets OnData fill
 * the body and OnProgress watch for stalls and aborts, and then picks one error text from what
 * they left in Call. The threaded calls run Perform on a worker that shares a state block with the
 * polling thread: atomics carry the progress and the abort request across, and the response may be
 * read only once done is set.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <mutex>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Several workers can arrive here at once, so call_once lets one of them initialise libcurl while
// the others wait for it to finish.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lives on Perform's stack for one transfer. A callback can only tell libcurl to stop, not why, so
// it leaves the reason here for Perform to read afterwards.
struct Call {
    const HttpProgress* progress = nullptr;
    std::vector<std::uint8_t>* body = nullptr;
    std::uint64_t maxBodyBytes = 0;
    std::chrono::steady_clock::duration stallLimit{};
    // Starts at construction, so time spent connecting counts towards the stall limit too.
    std::chrono::steady_clock::time_point lastMoved = std::chrono::steady_clock::now();
    std::uint64_t bytesSeen = 0;
    bool overCap = false;
    bool stalled = false;
    std::string callbackError;  // an exception stopped inside a callback
};

// Callbacks run inside libcurl, which is C: no exception may leave them. A failure ends the transfer instead.
size_t OnData(char* data, size_t size, size_t count, void* user) noexcept {
    auto* call = static_cast<Call*>(user);
    const size_t bytes = size * count;
    // Tested before the insert, so the body never grows past the cap. With a cap of 1000 and 900
    // bytes held, a chunk of 100 fits and a chunk of 101 is refused whole.
    if (call->body->size() + bytes > call->maxBodyBytes) {
        call->overCap = true;
        return 0;  // stops the transfer
    }
    try {
        call->body->insert(call->body->end(), data, data + bytes);
    } catch (const std::exception& e) {
        call->callbackError = e.what();
        return 0;
    }
    return bytes;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) noexcept {
    auto* call = static_cast<Call*>(user);
    // libcurl calls this about once a second even while nothing arrives, which is what the stall test needs.
    const auto now = std::chrono::steady_clock::now();
    // Both directions are summed, so a long upload with no answer yet still counts as moving.
    const auto moved = static_cast<std::uint64_t>(dlNow) + static_cast<std::uint64_t>(ulNow);
    if (moved != call->bytesSeen) {
        call->bytesSeen = moved;
        call->lastMoved = now;
    } else if (now - call->lastMoved > call->stallLimit) {
        call->stalled = true;
        return 1;
    }
    // Covers a null pointer and an empty std::function, which would throw when called.
    if (!call->progress || !*call->progress)
        return 0;
    try {
        bool goOn = (*call->progress)(static_cast<std::uint64_t>(dlNow), static_cast<std::uint64_t>(dlTotal),
                                      static_cast<std::uint64_t>(ulNow), static_cast<std::uint64_t>(ulTotal));
        return goOn ? 0 : 1;
    } catch (const std::exception& e) {
        call->callbackError = e.what();
        return 1;
    } catch (...) {
        call->callbackError = "unknown exception in the progress callback";
        return 1;
    }
}

bool IsHttps(std::string_view url) {
    if (url.size() < 8)
        return false;
    std::string scheme(url.substr(0, 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "https://";
}

bool DeviceOffline() {
    // Without a current Runtime the device counts as online.
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && (runtime->device().offline || runtime->device().network == "none");
}

// `offline` is read on the main thread before a worker starts.
HttpResponse Perform(const std::string& url, const std::string* formBody, const HttpOptions& options,
                     const HttpProgress& progress, bool offline) {
    HttpResponse response;
    // Leaves before libcurl is touched, with statusCode still 0.
    if (offline) {
        response.error = "offline: the device has no network";
        return response;
    }
    GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "cannot start an HTTP call";
        return response;
    }
    CURL* h = curl.get();
    char errorText[CURL_ERROR_SIZE] = {0};
    // The body pointer leads straight into response, so OnData fills the answer in place.
    Call call{&progress, &response.body, options.maxBodyBytes, std::chrono::seconds(options.stallTimeoutSeconds)};
    const bool secure = IsHttps(url);
    curl_slist* headers = nullptr;
    for (const auto& header : options.headers)
        headers = curl_slist_append(headers, header.c_str());
    // libcurl keeps only a pointer to the list, so this owner has to live until the transfer is
    // over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);

    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    // Transfers run on worker threads, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A call made over https stays on https through its redirects.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, options.caFile.c_str());
    // No total limit: the progress callback ends a transfer that moves no byte for the stall time.
    // A declared length past the cap is refused before any body byte is read.
    const std::uint64_t declaredCap = std::min<std::uint64_t>(options.maxBodyBytes, INT64_MAX);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(declaredCap));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &call);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &call);
    // Progress calls are off by default in libcurl; without this line neither the stall test nor
    // an abort would work.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    if (headers)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    if (formBody) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes, so formBody must outlive the transfer. The size is
        // given apart, so the length does not depend on a terminating zero.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, formBody->c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody->size()));
    }

    CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.statusCode);
    const char* effective = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        response.effectiveUrl = effective;
    // A stop from a callback also makes libcurl return an error code. The callbacks' own reasons
    // are therefore tested before the code, or the caller would see only a general write or abort
    // error.
    if (call.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        response.body.clear();
        response.body.shrink_to_fit();
        response.error = "the answer is larger than the limit of " + std::to_string(options.maxBodyBytes) + " bytes";
    } else if (call.stalled) {
        response.body.clear();
        response.error = "no data for " + std::to_string(options.stallTimeoutSeconds) + " seconds";
    } else if (!call.callbackError.empty()) {
        response.body.clear();
        response.error = "the transfer stopped: " + call.callbackError;
    } else if (secure && !IsHttps(response.effectiveUrl)) {
        // Tested ahead of the result code, so the body is dropped even if the transfer itself went
        // well.
        response.body.clear();
        response.error = "an https call was answered from an address that is not https";
    } else if (code != CURLE_OK) {
        // The body keeps whatever arrived before the failure, so callers must check ok() before
        // using it.
        response.error = std::string(curl_easy_strerror(code)) + (errorText[0] ? std::string(": ") + errorText : "");
    } else if (response.statusCode >= 400) {
        // libcurl counts a 404 as a completed transfer, so the status is turned into an error
        // here. The body stays, and the server's explanation can still be read.
        response.error = "HTTP " + std::to_string(response.statusCode);
    }
    return response;
}

}  // namespace

HttpResponse HttpClient::Get(const std::string& url, const HttpOptions& options, const HttpProgress& progress) {
    return Perform(url, nullptr, options, progress, DeviceOffline());
}

HttpResponse HttpClient::PostForm(const std::string& url, const FormFields& fields, const HttpOptions& options,
                                  const HttpProgress& progress) {
    const std::string body = EncodeForm(fields);
    return Perform(url, &body, options, progress, DeviceOffline());
}

std::string HttpClient::EncodeForm(const FormFields& fields) {
    static const char kDigits[] = "0123456789ABCDEF";
    auto encode = [](const std::string& text, std::string& out) {
        // Bytes are taken as unsigned so that c >> 4 stays within 0..15. '&' is 0x26 and becomes
        // "%26", which cannot be mistaken for a field separator; a UTF-8 letter gives one escape
        // per byte.
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                out.push_back('%');
                out.push_back(kDigits[c >> 4]);
                out.push_back(kDigits[c & 15]);
            }
        }
    };
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out.push_back('&');
        encode(fields[i].first, out);
        out.push_back('=');
        encode(fields[i].second, out);
    }
    return out;
}

std::unique_ptr<HttpTransfer> HttpClient::StartGet(const std::string& url, const HttpOptions& options) {
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer());
    // The worker reads the device's offline flag now, on the main thread.
    bool offline = DeviceOffline();
    // The worker holds its own share of the state and copies of the address and options, so
    // nothing here depends on the caller's arguments after the return.
    transfer->worker_ = std::thread([state = transfer->state_, url, options, offline] {
        HttpProgress progress = [&state](std::uint64_t down, std::uint64_t total, std::uint64_t, std::uint64_t) {
            state->downloaded.store(down);
            state->total.store(total);
            // An abort is noticed at the next progress call, so it can take about a second while
            // nothing arrives.
            return !state->abort.load();
        };
        state->response = Perform(url, nullptr, options, progress, offline);
        // Stored last: a thread that sees done as true also sees the finished response.
        state->done.store(true);
    });
    return transfer;
}

std::unique_ptr<HttpTransfer> HttpClient::StartPostForm(const std::string& url, const FormFields& fields,
                                                        const HttpOptions& options) {
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer());
    bool offline = DeviceOffline();
    // The form is encoded on the calling thread, and the closure owns the text for as long as the
    // transfer needs it.
    transfer->worker_ = std::thread([state = transfer->state_, url, body = EncodeForm(fields), options, offline] {
        HttpProgress progress = [&state](std::uint64_t down, std::uint64_t total, std::uint64_t, std::uint64_t) {
            state->downloaded.store(down);
            state->total.store(total);
            return !state->abort.load();
        };
        state->response = Perform(url, &body, options, progress, offline);
        state->done.store(true);
    });
    return transfer;
}

HttpTransfer::~HttpTransfer() {
    // Must come before the join, which would otherwise wait for the whole transfer.
    state_->abort.store(true);
    if (worker_.joinable())
        worker_.join();
}

float HttpTransfer::progress() const {
    std::uint64_t total = totalBytes();
    if (total == 0)
        return 0;
    // The two counters are read separately and may come from different progress calls, so the
    // share is held to 1. 512 of 2048 bytes gives 0.25.
    return static_cast<float>(
        std::min<double>(1.0, static_cast<double>(downloadedBytes()) / static_cast<double>(total)));
}

}  // namespace engine
