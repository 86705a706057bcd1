// Libraries opened on first use: a present one gives its own functions, a missing library or function gives none
// and says so once in the log, and the engine's forwarders reach the real library.
#include "engine/platform/lazy/LazyLibrary.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <curl/curl.h>

#include <string>

#include "engine/core/Log.h"

namespace {

TEST(LazyLibrary, APresentLibraryGivesItsOwnFunctions) {
    engine::lazy::LazyLibrary zlib("libz.so.1", "zlib");
    const auto version = engine::lazy::Resolve<const char* (*)()>(zlib, "zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version()), std::string(zlibVersion()));
}

TEST(LazyLibrary, AMissingLibraryOrFunctionGivesNoneAndSaysWhich) {
    engine::LogCapture log;
    engine::lazy::LazyLibrary missing("libcolouring-no-such-library.so.7", "the test library");
    EXPECT_EQ(missing.Symbol("anything"), nullptr);
    EXPECT_EQ(missing.Symbol("anything else"), nullptr);
    EXPECT_TRUE(log.Contains("the test library cannot be loaded")) << testing::PrintToString(log.lines());

    engine::lazy::LazyLibrary zlib("libz.so.1", "zlib");
    EXPECT_EQ(zlib.Symbol("colouring_no_such_function"), nullptr);
    EXPECT_TRUE(log.Contains("zlib has no function colouring_no_such_function"));
}

TEST(LazyLibrary, TheForwardersReachTheRealLibrary) {
    // curl's variadic options go through with the type their number gives them.
    CURL* handle = curl_easy_init();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, 1000L), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_URL, "http://127.0.0.1:1/"), CURLE_OK);
    char* url = nullptr;
    EXPECT_EQ(curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &url), CURLE_OK);
    ASSERT_NE(url, nullptr);
    EXPECT_STREQ(url, "http://127.0.0.1:1/");
    curl_easy_cleanup(handle);
    EXPECT_STREQ(curl_easy_strerror(CURLE_OK), "No error");
}

}  // namespace
