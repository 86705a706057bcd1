/*
 * Runs a table of values through HttpsBase: a refused value comes back as an empty string, while
 * an accepted one loses all its trailing slashes but keeps its letter case.
 */
#include "game/core/controller/HttpsSetting.h"

#include <gtest/gtest.h>

TEST(HttpsSetting, AcceptsOnlyHttpsBasesWithoutTrailingSlash) {
    const struct {
        const char* value;
        const char* base;
    } cases[] = {
        {"", ""},
        {"http://cdn.example.org", ""},
        {"https://", ""},
        {"ftp://https://cdn.example.org", ""},
        {"https://cdn.example.org", "https://cdn.example.org"},
        {"https://cdn.example.org/bundles//", "https://cdn.example.org/bundles"},
        {"HTTPS://cdn.example.org/", "HTTPS://cdn.example.org"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::HttpsBase("TEST_SETTING", c.value), c.base) << c.value;
}
