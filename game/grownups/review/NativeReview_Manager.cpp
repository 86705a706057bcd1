/*
 * Prepares the platform review early and launches it later, keeping the progress in two stored
 * preferences: one says a review is due, the other that the flow is completed. Start requests the
 * review info after two seconds if a review is due, and DisplayReviewConditions asks again if
 * there was no success yet. That method then picks the route by country and by whether a button
 * was pressed. A launch uses up the info, so another one needs a new request.
 */
#include "game/grownups/review/NativeReview_Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Reachability.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedDevice.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/review/PreferenceKeys.h"

namespace {

constexpr const char* kPendingReview = "ShowReview";

bool ShouldShowNativeReview() {
    return engine::PlayerPrefs::GetInt(game::prefs::kShouldShowNativeReview, 0) == 1;
}

}  // namespace

bool NativeReview_Manager::IsReviewFlowCompleted() {
    return engine::PlayerPrefs::GetInt(game::prefs::kIsReviewFlowCompleted, 0) == 1;
}

// Without the profile controller the answer is yes, so its absence does not block a review.
bool NativeReview_Manager::IsRateUsFlowEnable() {
    MultiUserController* profiles = MultiUserController::Instance.get();
    return !profiles || profiles->IsRateUsFlowEnable();
}

std::string NativeReview_Manager::CountryCode() {
    ShopController* shop = ShopController::Instance.get();
    return shop ? engine::ToUpperAscii(shop->detectedCountryCode) : "";
}

// The first manager to wake keeps the Instance; a later one does not replace it.
void NativeReview_Manager::Awake() {
    if (!Instance)
        Instance = this;
}

void NativeReview_Manager::Start() {
    Invoke("RequestAtStart", 2.0f, [this] {
        if (!IsReviewFlowCompleted() && ShouldShowNativeReview())
            RequestReviewFlow();
    });
}

void NativeReview_Manager::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

// Leaves the earlier result untouched when offline or completed, so callers must look at
// isRequestSuccess and not assume a fresh request.
void NativeReview_Manager::RequestReviewFlow() {
    if (!engine::Reachability::IsReachable() || IsReviewFlowCompleted())
        return;
    RequestFlowCoroutine();
}

void NativeReview_Manager::RequestFlowCoroutine() {
    // The device call comes first and can fail on its own; the real request is made only after it
    // succeeds.
    if (engine::Status asked = engine::SimulatedDevice::Current().Call(kRequestCall); !asked) {
        engine::Log::Error("NativeReview_Manager", "the review info request failed:", asked.error());
        isRequestSuccess = false;
        return;
    }
    isRequestSuccess = engine::OutwardServices::Instance().RequestReviewInfo();
    _playReviewInfo = isRequestSuccess;
    if (!isRequestSuccess)
        engine::Log::Error("NativeReview_Manager", "the review info request failed");
}

void NativeReview_Manager::LaunchReviewFlow() {
    Invoke("LaunchFlow", 0.1f, [this] { LaunchFlowCoroutine(); });
}

void NativeReview_Manager::LaunchFlowCoroutine() {
    // LaunchReviewFlow gets here 0.1 s later and checks nothing itself, so this is where a launch
    // without info stops.
    if (!_playReviewInfo) {
        engine::Log::Error("NativeReview_Manager", "no review info; the review does not launch");
        return;
    }
    engine::OutwardServices::Instance().LaunchReviewFlow();
    // The review is no longer due and is marked completed, which also stops further requests.
    // Clearing both info flags keeps the same info from being launched twice.
    engine::PlayerPrefs::SetInt(game::prefs::kShouldShowNativeReview, 0);
    engine::PlayerPrefs::SetInt(game::prefs::kIsReviewFlowCompleted, 1);
    _playReviewInfo = false;
    isRequestSuccess = false;
}

void NativeReview_Manager::OpenStoreRatingPage() {
    engine::PlayerPrefs::SetInt(game::prefs::kIsReviewFlowCompleted, 1);
    ShopController::OpenExternalURL(GameUIController::RateUsURL);
}

void NativeReview_Manager::SpawnRateForGame() {
    if (StackManager* stack = StackManager::Instance.get())
        if (!stack->SpawnUIScreen("RateForGame", false, true))
            engine::Log::Warning("NativeReview_Manager", "the rating popup RateForGame is not there");
}

// Schedules or opens the rating and does not wait for it; the answer is false on every path, so it
// tells the caller nothing about what was chosen.
bool NativeReview_Manager::DisplayReviewConditions(float delay, bool isFromButtonClick) {
    if (!isRequestSuccess)
        RequestReviewFlow();
    // A button press skips these conditions. An automatic call needs all three: the flow enabled,
    // a review due and the flow not completed.
    if (!isFromButtonClick && !(IsRateUsFlowEnable() && ShouldShowNativeReview() && !IsReviewFlowCompleted()))
        return false;
    if (CountryCode() == "IN") {
        if (isFromButtonClick) {
            OpenStoreRatingPage();
            return false;
        }
        // Marked completed before the popup appears, so another automatic call during the delay
        // already stops at the check above.
        engine::PlayerPrefs::SetInt(game::prefs::kIsReviewFlowCompleted, 1);
        StackManager* stack = StackManager::Instance.get();
        if (stack && stack->GetPeekScreenName() == "RateForGame")
            return false;
        // Only over the settings panel: the grown-up passed the gate for it, and a panel closed meanwhile
        // leaves the child's menu on top, where an ungated rating must not appear.
        Invoke("SpawnRateForGame", delay, [this] {
            StackManager* s = StackManager::Instance.get();
            if (s && s->GetPeekScreenName() == "Setting_Panel")
                SpawnRateForGame();
            else
                engine::Log::Info("NativeReview_Manager", "the settings panel is no longer on top; no rating popup");
        });
        return false;
    }
    // Repeated calls leave one pending review, with the delay and origin of the latest call.
    CancelInvoke(kPendingReview);
    Invoke(kPendingReview, delay, [this, isFromButtonClick] {
        // Checked again because the preference or the profile's answer can change during the
        // delay. Here the check holds for a button press too.
        if (!IsRateUsFlowEnable() || !ShouldShowNativeReview())
            return;
        if (isFromButtonClick) {
            OpenStoreRatingPage();
        } else if (isRequestSuccess) {
            engine::PlayerPrefs::SetInt(game::prefs::kIsReviewFlowCompleted, 1);
            LaunchReviewFlow();
        }
    });
    return false;
}
