#include <gtest/gtest.h>

#include "game/core/profiles/ChildNameRules.h"

namespace {

TEST(ChildNameRules, AcceptsOnlyPlainNamesThatStayInTheDataFolder) {
    const std::pair<const char*, bool> cases[] = {
        {"Child 1", true},
        {"Anna", true},
        {"a", true},
        {"Mary Ann 2", true},
        {"ABCDEFGHIJKLMNOPQRST", true},    // 20 characters
        {"ABCDEFGHIJKLMNOPQRSTU", false},  // 21
        {"", false},
        {" Anna", false},
        {"Anna ", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {"Anna.xml", false},
        {"Zo\xC3\xAB", false},  // letters outside a-z
        {"tab\tname", false},
        {"userdata", false},
        {"UserData", false},
        {"WATERWOWIMAGEDATA", false},
        {"UserNumericModeProgress", false},
        {"bundlepatchdata", false},
        {"UserData2", true},
    };
    for (auto [name, valid] : cases)
        EXPECT_EQ(ChildNameRules::IsValid(name), valid) << '"' << name << '"';
}

TEST(ChildNameRules, DocumentNamesComeOnlyFromValidNames) {
    EXPECT_EQ(ChildNameRules::DocumentFileName("Anna"), "Anna.xml");
    EXPECT_FALSE(ChildNameRules::DocumentFileName("../Anna"));
    EXPECT_FALSE(ChildNameRules::Check("a/b").error().empty());
}

}  // namespace
