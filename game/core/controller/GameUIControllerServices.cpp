// The central controller's small services: feature tests, the locale-free number reader, the storage test,
// the store link and the user-review post.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/NumberParse.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/platform/Storage.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/controller/PreferenceKeys.h"
#include "game/core/controller/WebServiceSettings.h"

namespace {
// Starts with "/" because the base address comes without a trailing one; the two are joined as
// they are.
constexpr const char* kUserReviewPath = "/twgames/support/twproducts/userreview.php";
}

// Not a plain query: each call also writes 0 to the kOpenDirectToySection preference. The answer
// is false in every case.
bool GameUIController::WoodenToyButtonVisibility() {
    engine::PlayerPrefs::SetInt(game::prefs::kOpenDirectToySection, 0);
    return false;
}

std::optional<float> GameUIController::FloatParseHandle(const std::string& str) {
    return engine::NumberParse::ParseFloat(str);
}

// requiredSpace is in megabytes. Space that cannot be measured counts as too little, so the caller
// gets true.
bool GameUIController::ISRunningLowMemory(float requiredSpace) {
    auto path = engine::Storage::ExternalStorageDirectory();
    auto available = engine::Storage::AvailableBytes(path);
    if (!available) {
        engine::Log::Error("External path|" + path.string() + "|::availableBytesInMB:|unknown | ", requiredSpace);
        return true;
    }
    // Whole megabytes, rounded down: 1572864 bytes count as 1, so a need of 1.5 is reported as low
    // and a need of exactly 1 is not.
    auto megabytes = static_cast<long long>(*available / 1048576ULL);
    engine::Log::Info("External path|" + path.string() + "|::availableBytesInMB:|" + std::to_string(megabytes) + " | " +
                      std::to_string(requiredSpace));
    return requiredSpace > static_cast<float>(megabytes);
}

void GameUIController::SetRateUsURL() {
    RateUsURL = "market://details?id=" + kPackageIdentifier;
}

bool GameUIController::isInternetAvailable() const {
    return engine::Reachability::IsReachable();
}

void GameUIController::postuserfeedback(const std::string& feedback, const std::string& language,
                                        std::function<void(bool)> done) {
    StartCoroutine(PostUserFeedback(feedback, language, std::move(done)));
}

// The texts and the callback are taken by value since the routine can live on after
// postuserfeedback has returned; references could dangle across the wait.
engine::Routine GameUIController::PostUserFeedback(std::string feedback, std::string language,
                                                   std::function<void(bool)> done) {
    // Both endings go through here, so done, when set, hears the result once. The reference
    // captures stay valid because they point into the routine's own frame.
    auto finish = [&](bool ok, const std::string& why) {
        if (ok)
            engine::Log::Info("UserReview", "sent");
        else
            engine::Log::Error("UserReview", "not sent:", why);
        if (done)
            done(ok);
    };
    const std::string base = game::WebServiceSettings::BaseUrl();
    if (base.empty()) {
        finish(false, "no service address is set");
        co_return;
    }
    const engine::SimulatedDevice device = engine::SimulatedDevice::Current();
    const engine::FormFields fields = {
        {"Comment", feedback},
        {"appname", "Colouring"},
        {"language", language},
        {"AppVersion", "0.1"},
        {"OS", device.operatingSystem()},
        {"platform", "Google"},
        {"Model", device.model()},
        {"isPaying", "0"},
    };
    engine::HttpOptions options;
    options.caFile = game::WebServiceSettings::CaFile();
    options.maxBodyBytes = 64 << 10;  // the answer is a short acknowledgement
    auto transfer = engine::HttpClient::StartPostForm(base + kUserReviewPath, fields, options);
    // Yields until the transfer ends; its response is read only after that.
    co_await engine::WaitUntil([&] { return transfer->isDone(); });
    const auto& response = transfer->response();
    // The transfer must succeed and carry a 2xx status: 204 counts as sent, 404 does not. An error
    // text, when there is one, takes the place of the status in the log.
    finish(response.ok() && response.statusCode >= 200 && response.statusCode < 300,
           response.error.empty() ? "HTTP " + std::to_string(response.statusCode) : response.error);
}
