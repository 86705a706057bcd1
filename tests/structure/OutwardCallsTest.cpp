// Every outgoing link, share and print of the game goes through the shop service and the share service: no other
// game file calls the outward services' OpenURL, Share or Print.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bare file names, so on their own they would also excuse a file of the same name in another
// folder; the scan below therefore also asks for the parent folder "grownups".
const std::vector<std::string> kOwners = {"ShopController.h", "ShopController.cpp", "NativeShareController.h",
                                          "NativeShareController.cpp"};

// The calls in `text`: "OutwardServices" followed, on the same statement, by ".OpenURL(", ".Share(" or ".Print(".
std::vector<std::string> OutwardCalls(const std::string& text) {
    // `\s*` also matches line breaks, so a call chained onto the next line is found. Capture group
    // 1 is the method's name, which becomes the entry in the result.
    static const std::regex call(R"(OutwardServices\s*::\s*Instance\s*\(\s*\)\s*\.\s*(OpenURL|Share|Print)\s*\()");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    // A held reference ("auto& out = OutwardServices::Instance(); out.Share(...)") counts as well.
    static const std::regex held(R"(&\s*(\w+)\s*=\s*(?:engine\s*::\s*)?OutwardServices\s*::\s*Instance\s*\()");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), held); it != std::sregex_iterator(); ++it) {
        // The held name is made of `\w` characters, so it goes into the new pattern unescaped. The
        // search covers the whole text, and one binding adds one entry however many calls are made
        // through it.
        const std::regex use("\\b" + (*it)[1].str() + R"(\s*\.\s*(OpenURL|Share|Print)\s*\()");
        if (std::regex_search(text, use))
            found.push_back((*it)[1].str() + " (held)");
    }
    return found;
}

TEST(OutwardCalls, TheCheckFindsDirectAndHeldCalls) {
    EXPECT_EQ(OutwardCalls("engine::OutwardServices::Instance().OpenURL(url);").size(), 1u);
    EXPECT_EQ(OutwardCalls("OutwardServices::Instance()\n    .Print({file});").size(), 1u);
    // The direct pattern misses this one because a semicolon follows `Instance()`. The held
    // pattern captures "out", then finds `out.Share(`, which gives the single entry "out (held)".
    EXPECT_EQ(OutwardCalls("auto& out = engine::OutwardServices::Instance();\nout.Share(request);").size(), 1u);
    // Near misses: another method of the same object, then a similarly named method of another
    // class.
    EXPECT_TRUE(OutwardCalls("engine::OutwardServices::Instance().LaunchApp(id);").empty());
    EXPECT_TRUE(OutwardCalls("ShopController::OpenExternalURL(url);").empty());
}

TEST(OutwardCalls, OnlyTheShopAndShareServicesOpenLinksShareOrPrint) {
    const fs::path game = fs::path(COLOURING_SOURCE_TREE) / "game";
    std::vector<std::string> offenders;
    int owners = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::vector<std::string> calls = OutwardCalls(text.str());
        const std::string name = entry.path().filename().string();
        const bool owner = std::find(kOwners.begin(), kOwners.end(), name) != kOwners.end() &&
                           entry.path().parent_path().filename() == "grownups";
        if (owner) {
            // Counts files, not calls: an owner with three calls still adds 1.
            owners += calls.empty() ? 0 : 1;
            continue;
        }
        for (const std::string& c : calls)
            offenders.push_back(fs::relative(entry.path(), game.parent_path()).string() + ": " + c);
    }
    std::string list;
    for (const std::string& o : offenders)
        list += "  " + o + "\n";
    EXPECT_TRUE(offenders.empty()) << "outward calls outside the shop and share services:\n" << list;
    // Guards against a hollow pass: if the patterns stopped matching or the owners moved, the
    // offender list would be empty too, but this count would fall below 2.
    EXPECT_GE(owners, 2) << "the shop and share services make the calls themselves";
}

}  // namespace
