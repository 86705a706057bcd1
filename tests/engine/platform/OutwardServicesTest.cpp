/*
 * Exercises the services that reach outside the program: opening addresses, sharing, printing,
 * review requests and quitting. Each test gets its own scratch folder and runtime, while the
 * services are one shared instance. Results are checked through what the services record, the
 * files they leave in the outbox, and the log. One test hands an address to a real child process
 * and reads back what it received.
 */
#include "engine/platform/OutwardServices.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "support/ScratchFolder.h"

namespace {

class OutwardServicesTest : public testing::Test {
  protected:
    // The opener and the handoff switch live in the shared instance, so they are put back here for
    // the next test.
    void TearDown() override {
        services().SetDesktopHandoff(false);
        services().SetOpener("xdg-open");
    }
    static engine::OutwardServices& services() { return engine::OutwardServices::Instance(); }

    // Declared before the runtime because the runtime's data folder is inside it. Members are
    // destroyed in reverse order, so the runtime ends before its folder goes.
    testsupport::ScratchFolder scratch_{"outward"};
    engine::Runtime runtime_{{.dataFolder = scratch_ / "data"}};
};

TEST_F(OutwardServicesTest, OnlyWebAndStoreAddressesOpen) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme may be in capitals, but it needs "://" and something after it, with no space or
    // line break in the address.
    const Case cases[] = {
        {"https://example.org/page?a=1", true},
        {"HTTP://example.org", true},
        {"market://details?id=org.example.colouring", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https:example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
        {"example.org", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::OutwardServices::IsAllowedURL(c.url), c.allowed) << c.url;
        EXPECT_EQ(services().OpenURL(c.url).ok(), c.allowed) << c.url;
    }
    // Refused addresses are not recorded, so the three allowed ones remain in order and the market
    // address has index 2.
    EXPECT_EQ(services().openedURLs().size(), 3u);
    EXPECT_EQ(services().openedURLs()[2], "market://details?id=org.example.colouring");
}

TEST_F(OutwardServicesTest, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    // A stand-in opener that writes each argument it gets on a line of its own.
    const auto opener = scratch_ / "opener";
    const auto record = scratch_ / "arguments";
    ASSERT_TRUE(engine::WriteFileAtomic(
        opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.string() + "'\n"));
    ::chmod(opener.c_str(), 0755);
    // The script must exist and be executable before the services are pointed at it.
    services().SetOpener(opener);
    services().SetDesktopHandoff(true);
    // Holds characters a shell would act on. If one expanded them, the touch command would create
    // a file called pwned, and the recorded text would differ from the address.
    const std::string url = "https://example.org/?q=$(touch${IFS}pwned)&x=`id`;echo|cat";
    ASSERT_TRUE(services().OpenURL(url));
    // The opener runs as a separate process, so its output can be read only after it has finished.
    services().WaitForOpeners();
    // The script ends each argument with a line break; the address followed by a single one shows
    // that it arrived whole.
    EXPECT_EQ(engine::ReadFileText(record), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // An opener that cannot be started makes OpenURL fail rather than report success.
    services().SetOpener(scratch_ / "no-such-opener");
    EXPECT_FALSE(services().OpenURL("https://example.org"));
}

TEST_F(OutwardServicesTest, ShareAndPrintPutTheFileIntoTheOutboxWithALogLine) {
    const auto picture = scratch_ / "picture.png";
    ASSERT_TRUE(engine::WriteFileAtomic(picture, std::string("png bytes")));
    engine::LogCapture log;
    auto shared = services().Share({picture, "My picture", "Colouring", "Look what I made"});
    ASSERT_TRUE(shared) << shared.error();
    EXPECT_EQ(shared->parent_path(), engine::OutwardServices::OutboxFolder());
    EXPECT_EQ(engine::ReadFileText(*shared), "png bytes");
    // The note sits beside the copied file, under the same name with ".txt" added.
    auto note = engine::ReadFileText(shared->string() + ".txt");
    ASSERT_TRUE(note);
    EXPECT_NE(note->find("subject: My picture"), std::string::npos);
    EXPECT_NE(note->find("text: Look what I made"), std::string::npos);
    EXPECT_TRUE(log.Contains("Share " + shared->string()));

    auto printed = services().Print({picture, "Colouring ColorPages", "portrait"});
    ASSERT_TRUE(printed) << printed.error();
    // The same picture is sent again, so the outbox needs a new name to keep the shared copy.
    EXPECT_NE(*printed, *shared);
    EXPECT_EQ(engine::ReadFileText(*printed), "png bytes");
    EXPECT_TRUE(log.Contains("Print " + printed->string() + " title: Colouring ColorPages orientation: portrait"));

    auto sharedAgain = services().Share({picture, "", "", ""});
    ASSERT_TRUE(sharedAgain);
    EXPECT_NE(*sharedAgain, *shared) << "earlier outbox files are kept";

    // A file that does not exist and an empty path are both refused.
    EXPECT_FALSE(services().Print({scratch_ / "missing.png", "t", "landscape"}));
    EXPECT_FALSE(services().Print({{}, "t", "landscape"}));
}

TEST_F(OutwardServicesTest, ReviewIsRecordedAndQuitEndsTheRun) {
    EXPECT_TRUE(services().RequestReviewInfo());
    services().LaunchReviewFlow();
    EXPECT_EQ(services().reviewRequests(), 1);
    EXPECT_EQ(services().reviewLaunches(), 1);
    // Checked before Quit as well, so the flag is known to come from that call and not from the
    // review steps.
    EXPECT_FALSE(runtime_.quitRequested());
    services().Quit();
    EXPECT_TRUE(runtime_.quitRequested());
}

}  // namespace
