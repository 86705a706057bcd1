// The curl functions the HTTP client calls, opened with the first request (see LazyLibrary.h). Without the
// library each call fails as curl reports failures: CURLE_FAILED_INIT, a null handle.
#include <curl/curl.h>

#include <cstdarg>

#include "engine/platform/lazy/LazyLibrary.h"

// The header's type-checking macros of the same names would rewrite the definitions below.
#undef curl_easy_setopt
#undef curl_easy_getinfo

namespace {
engine::lazy::LazyLibrary curl(COLOURING_SONAME_CURL, "curl");
}  // namespace

COLOURING_LAZY_FORWARD(curl, CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
COLOURING_LAZY_FORWARD(curl, struct curl_slist*, curl_slist_append, (struct curl_slist * list, const char* data),
                       (list, data), nullptr)
COLOURING_LAZY_FORWARD_VOID(curl, curl_slist_free_all, (struct curl_slist * list), (list))
COLOURING_LAZY_FORWARD(curl, const char*, curl_easy_strerror, (CURLcode code), (code),
                       "the network library (curl) is not installed")
COLOURING_LAZY_FORWARD(curl, CURL*, curl_easy_init, (void), (), nullptr)
COLOURING_LAZY_FORWARD(curl, CURLcode, curl_easy_perform, (CURL * handle), (handle), CURLE_FAILED_INIT)
COLOURING_LAZY_FORWARD_VOID(curl, curl_easy_cleanup, (CURL * handle), (handle))

// The option's number says which type its one argument has (curl.h, CURLOPTTYPE_*).
extern "C" CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    using Fn = CURLcode (*)(CURL*, CURLoption, ...);
    static const auto real = engine::lazy::Resolve<Fn>(curl, "curl_easy_setopt");
    if (!real)
        return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(handle, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(handle, option, va_arg(arguments, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(handle, option, va_arg(arguments, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(handle, option, va_arg(arguments, curl_off_t));
    else
        result = real(handle, option, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

// Every piece of information is written through the one pointer argument.
extern "C" CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    using Fn = CURLcode (*)(CURL*, CURLINFO, ...);
    static const auto real = engine::lazy::Resolve<Fn>(curl, "curl_easy_getinfo");
    if (!real)
        return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, info);
    void* out = va_arg(arguments, void*);
    va_end(arguments);
    return real(handle, info, out);
}
