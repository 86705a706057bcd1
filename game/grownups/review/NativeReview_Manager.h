// The review service: prepares the platform's in-app review and decides, when a review is due, between that
// review, the store's rating page and the game's own rating popup "RateForGame" (always the latter two in India).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class NativeReview_Manager : public engine::Component {
  public:
    static constexpr const char* kRequestCall = "requestReviewFlow";
    static inline engine::Ref<NativeReview_Manager> Instance;
    static inline bool _playReviewInfo = false;  // the info the last successful request returned

    bool isRequestSuccess = false;

    // "IsReviewFlowCompleted" is 1: the store page opened, the review launched or the own popup showed.
    static bool IsReviewFlowCompleted();
    // The rating flow may run on this device (the child-profile store's answer; yes without the store).
    static bool IsRateUsFlowEnable();
    // The device country, upper case ("" before the shop service read it).
    static std::string CountryCode();

    // Online and the flow not completed: asks the platform for review info.
    void RequestReviewFlow();
    // The decision; always answers false.
    bool DisplayReviewConditions(float delay, bool isFromButtonClick);
    void SpawnRateForGame();
    void LaunchReviewFlow();
    bool IsSupportNativeReview() const { return true; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void RequestFlowCoroutine();
    void LaunchFlowCoroutine();
    static void OpenStoreRatingPage();
};
