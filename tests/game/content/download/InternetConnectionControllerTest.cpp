// The reachability test reports what the device reports and contacts no server; the content managers outlive a
// scene load.
#include "game/content/download/InternetConnectionController.h"

#include <gtest/gtest.h>

#include "game/content/ContentTestSupport.h"

namespace {

TEST(InternetConnectionControllerTest, ReportsTheDevicesReachabilityOnly) {
    struct Case {
        const char* network;
        bool offline;
        bool available;
    };
    // A joined Wi-Fi network counts whether or not it reaches the internet; airplane mode and --offline do not.
    const Case cases[] = {{"wifi", false, true},
                          {"cellular", false, true},
                          {"none", false, false},
                          {"wifi", true, false},
                          {"cellular", true, false}};
    for (const auto& c : cases) {
        engine::RuntimeOptions options;
        options.device.network = c.network;
        options.device.offline = c.offline;
        testsupport::TestRuntime runtime(options);
        EXPECT_EQ(InternetConnectionController::Instance()->IsInternetAvailable(), c.available)
            << c.network << (c.offline ? " --offline" : "");
    }
}

class ContentManagersLifetime : public testsupport::ContentDownloadTest {};

TEST_F(ContentManagersLifetime, QueueSourcesAndReachabilityOutliveASceneLoad) {
    PlaceManagers();
    InternetConnectionController* reachability = InternetConnectionController::Instance();
    runtime->scenes().Register(1, "Main", [] {});
    runtime->scenes().LoadScene(1);
    runtime->Frame();
    EXPECT_EQ(AssetBundleDownloader::Instance.get(), queue);
    EXPECT_EQ(PADBundleManager::Instance.get(), pad);
    EXPECT_EQ(AWSBundleManager::Instance.get(), aws);
    EXPECT_EQ(InternetConnectionController::Instance(), reachability);
}

}  // namespace
