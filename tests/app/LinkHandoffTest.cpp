#include "app/LinkHandoff.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "app/GameSession.h"
#include "engine/platform/DeepLinks.h"
#include "game/menu/IOSEventManager.h"
#include "support/TestRuntime.h"

namespace {

int RunGame(const std::string& args, std::string& output) {
    std::string command = std::string(COLOURING_EXECUTABLE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    int raw = pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(LinkHandoff, TheServerTakesGoodLinksAndRefusesBadOnes) {
    const auto folder = testsupport::FreshFolder();
    const auto socket = app::LinkSocketPath(folder);
    auto server = app::LinkServer::Start(socket);
    ASSERT_TRUE(server) << server.error();
    // A second server on the same data folder is refused: one game listens there.
    EXPECT_FALSE(app::LinkServer::Start(socket));
    EXPECT_TRUE(app::SendLinkToRunningGame(socket, "colouring://event?name=colorrain"));
    EXPECT_FALSE(app::SendLinkToRunningGame(socket, "colouring://event?name=a b"));
    EXPECT_FALSE(app::SendLinkToRunningGame(socket, "colouring://e?n=" + std::string(2100, 'x')));
    EXPECT_EQ((*server)->TakeReceived(), (std::vector<std::string>{"colouring://event?name=colorrain"}));
    EXPECT_TRUE((*server)->TakeReceived().empty());
    server->reset();
    // With the game gone nothing listens, and a new game takes the socket over.
    EXPECT_FALSE(app::SendLinkToRunningGame(socket, "colouring://event?name=colorrain"));
    EXPECT_TRUE(app::LinkServer::Start(socket));
}

TEST(LinkHandoff, LinksAtStartAndFromASecondStartReachTheReceiver) {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = testsupport::FreshFolder();
    options.openUrl = "colouring://event?name=colorrain";
    app::GameSession session(options);
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(testsupport::RunUntil(runtime, [] { return IOSEventManager::Instance != nullptr; }))
        << "no deep-link receiver";
    EXPECT_EQ(IOSEventManager::Instance->myEventName, "colorrain");

    // A second start of the game with a link hands it over and exits at once.
    std::string output;
    EXPECT_EQ(RunGame("--data-dir " + options.dataDir.string() + " --open-url 'colouring://event?=pixelmode'", output),
              0)
        << output;
    runtime.Frame();
    EXPECT_EQ(IOSEventManager::Instance->myEventName, "pixelmode");
    EXPECT_EQ(engine::DeepLinks::Instance().history().back(), "colouring://event?=pixelmode");

    // A bad link never gets that far: the second start refuses it itself.
    output.clear();
    EXPECT_EQ(RunGame("--data-dir " + options.dataDir.string() + " --open-url 'colouring://e?=a\"b'", output), 2);
    EXPECT_NE(output.find("outside URL characters"), std::string::npos) << output;
}

}  // namespace
