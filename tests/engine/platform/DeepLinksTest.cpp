/*
 * Checks which link texts DeepLinks accepts and how accepted links reach listeners. A launch link
 * is kept until someone listens and is handed over at once; links activated later go to the
 * current listeners, and a refused link reaches nobody. DeepLinks is a single shared instance, so
 * the tests that use it create a TestRuntime first.
 */
#include "engine/platform/DeepLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestRuntime.h"

namespace {

using engine::DeepLinks;

TEST(DeepLinks, ChecksLengthCharactersAndScheme) {
    // The text before the filler is 19 bytes long, so this link is exactly at the limit and one
    // more byte must be refused.
    const std::string longest = "colouring://e?name=" + std::string(DeepLinks::kMaxLength - 19, 'a');
    ASSERT_EQ(longest.size(), DeepLinks::kMaxLength);
    struct Case {
        std::string url;
        bool ok;
    };
    // The zero-byte case passes its length of 19 explicitly; built from the pointer alone, the
    // string would end before the zero byte and be a valid link.
    const Case cases[] = {
        {"colouring://event?name=colorrain", true},
        {"colouring://open?x=a%20b&y=[1]~'!$()*+,;@#frag", true},
        {"https://example.org/a?b=c", true},
        {longest, true},
        {longest + "a", false},                        // one byte too long
        {"", false},                                   // empty
        {"colouring://event?name=color rain", false},  // a space
        {"colouring://event?name=\"x\"", false},       // a quote
        {"colouring://e?n=<script>", false},
        {std::string("colouring://e?n=a\0b", 19), false},  // a zero byte
        {"colouring://e?n=\xc3\xa9", false},               // raw UTF-8 (must be escaped)
        {"colouring://e?n=a\nb", false},
        {"no-scheme-here", false},
        {":nothing", false},
        {"1abc://x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeepLinks::Check(c.url).ok(), c.ok) << c.url.substr(0, 60);
}

TEST(DeepLinks, ListenGetsTheLaunchLinkAtOnceAndLaterLinksInOrder) {
    testsupport::TestRuntime runtime;
    DeepLinks& links = DeepLinks::Instance();
    ASSERT_TRUE(links.SetLaunchURL("colouring://event?name=newimages"));
    std::vector<std::string> got;
    auto id = links.Listen([&](const std::string& url) { got.push_back(url); });
    ASSERT_EQ(got, (std::vector<std::string>{"colouring://event?name=newimages"}));
    EXPECT_TRUE(links.Activate("colouring://event?name=pixelmode"));
    EXPECT_FALSE(links.Activate("colouring://event?name=bad link"));
    EXPECT_FALSE(links.Activate(std::string(3000, 'a')));
    EXPECT_EQ(got.back(), "colouring://event?name=pixelmode");
    EXPECT_EQ(got.size(), 2u);
    links.Unsubscribe(id);
    // The link is still accepted after Unsubscribe, but the removed listener no longer hears of
    // it.
    EXPECT_TRUE(links.Activate("colouring://event?name=colorrain"));
    EXPECT_EQ(got.size(), 2u);
    // History holds the launch link and the two accepted activations, not the two refused ones.
    EXPECT_EQ(links.history().size(), 3u);
}

TEST(DeepLinks, ABadLaunchLinkIsRefusedAndNoneIsHanded) {
    testsupport::TestRuntime runtime;
    DeepLinks& links = DeepLinks::Instance();
    EXPECT_FALSE(links.SetLaunchURL("colouring://x?name=" + std::string(2100, 'z')));
    EXPECT_TRUE(links.absoluteURL().empty());
    // With no launch link stored, Listen must not call back, not even with an empty string.
    int calls = 0;
    links.Listen([&](const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
