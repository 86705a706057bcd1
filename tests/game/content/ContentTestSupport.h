// Test support for the content requests: a runtime with a fresh data folder and the download queue and both
// bundle sources in place, an asset-pack service the test scripts, and a record of the queue's events.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/download/AWSBundleManager.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/download/AssetPackService.h"
#include "game/content/download/PADBundleManager.h"
#include "support/TestRuntime.h"

namespace testsupport {

// An asset-pack delivery whose every answer the test sets.
class ScriptedAssetPackService : public game::AssetPackService {
  public:
    struct Pack : Retrieval {
        std::string name;
        bool done = false;
        engine::AssetDeliveryErrorCode error = engine::AssetDeliveryErrorCode::NoError;
        engine::AssetDeliveryStatus status = engine::AssetDeliveryStatus::Pending;
        float progress = 0;
        std::shared_ptr<const engine::Bundle> bundle;

        bool IsDone() override { return done; }
        engine::AssetDeliveryErrorCode Error() override { return error; }
        engine::AssetDeliveryStatus Status() override { return status; }
        float DownloadProgress() override { return progress; }
        std::shared_ptr<const engine::Bundle> AssetBundle() override { return bundle; }

        void Deliver(std::shared_ptr<const engine::Bundle> delivered = std::make_shared<engine::Bundle>()) {
            bundle = std::move(delivered);
            status = engine::AssetDeliveryStatus::Loaded;
            progress = 1;
            done = true;
        }
        void Fail(engine::AssetDeliveryErrorCode code) {
            error = code;
            status = engine::AssetDeliveryStatus::Failed;
            done = true;
        }
    };
    struct Answer : Confirmation {
        bool done = false;
        bool error = false;
        bool accepted = false;
        bool IsDone() override { return done; }
        bool Error() override { return error; }
        bool Accepted() override { return accepted; }
    };

    std::shared_ptr<Retrieval> RetrieveAssetBundleAsync(const std::string& name) override {
        auto pack = std::make_shared<Pack>();
        pack->name = name;
        packs.push_back(pack);
        return pack;
    }
    std::shared_ptr<Confirmation> ShowCellularDataConfirmation() override {
        confirmations.push_back(std::make_shared<Answer>());
        return confirmations.back();
    }

    // The names asked for, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : packs)
            out.push_back(p->name);
        return out;
    }
    Pack& last() { return *packs.back(); }

    std::vector<std::shared_ptr<Pack>> packs;
    std::vector<std::shared_ptr<Answer>> confirmations;
};

class ContentDownloadTest : public testing::Test {
  protected:
    ContentDownloadTest() { ClearRegistry(); }
    ~ContentDownloadTest() override { ClearRegistry(); }

    // The registry lives for a run of the game; each test is a run of its own.
    static void ClearRegistry() {
        AssetBundleManager::dictDownloadedBundles.clear();
        AssetBundleManager::currentLangBundle.reset();
        AssetBundleManager::dictBannerPictures.clear();
        AssetBundleManager::isLanguageDownloadSkiped = false;
    }

    // The queue and both sources, as the main scene holds them; the asset packs come from `packs`.
    void PlaceManagers() {
        queue = &engine::GameObject::Create("AssetBundleDownloader").AddComponent<AssetBundleDownloader>();
        pad = &engine::GameObject::Create("PADBundleManager").AddComponent<PADBundleManager>();
        pad->service = packs;
        aws = &engine::GameObject::Create("AWSBundleManager").AddComponent<AWSBundleManager>();
        finishedListener = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                                [this](const std::shared_ptr<AssetInfo>& r) { finished.push_back(r); });
        progressListener = engine::Subscription(AssetBundleDownloader::AssetDownloadProgress,
                                                [this](const std::shared_ptr<AssetInfo>& r) {
                                                    const int percent = static_cast<int>(r->Progress);
                                                    progress.push_back(r->Name + ":" + std::to_string(percent));
                                                });
    }

    static std::shared_ptr<AssetInfo> Request(const std::string& name, int priority = 0) {
        auto request = std::make_shared<AssetInfo>(name);
        request->downloadPriority = priority;
        return request;
    }

    // Runs frames until `done` holds (see Waits.h: the frames leave a loopback server and workers time to answer).
    // Gives whether `done` held.
    bool RunUntil(const std::function<bool()>& done) { return runtime.RunUntil(done); }
    // Runs at most `frames` frames until `done` holds, where the number of frames is what is checked.
    bool RunFramesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i)
            runtime->Frame();
        return done();
    }

    // The finished events' names, in order.
    std::vector<std::string> finishedNames() const {
        std::vector<std::string> out;
        for (const auto& r : finished)
            out.push_back(r->Name);
        return out;
    }

    static engine::RuntimeOptions Wifi() {
        engine::RuntimeOptions options;
        options.device.network = "wifi";
        return options;
    }

    TestRuntime runtime{Wifi()};
    std::shared_ptr<ScriptedAssetPackService> packs = std::make_shared<ScriptedAssetPackService>();
    AssetBundleDownloader* queue = nullptr;
    PADBundleManager* pad = nullptr;
    AWSBundleManager* aws = nullptr;
    std::vector<std::shared_ptr<AssetInfo>> finished;
    std::vector<std::string> progress;
    engine::Subscription finishedListener;
    engine::Subscription progressListener;
};

}  // namespace testsupport
