/*
 * Shows the launch caption, then runs an intro and a percentage bar side by side until one of them
 * ends the wait. OnEnable counts the launch and sets the caption; Start either loads at once or
 * starts FirstFrame, which starts the intro and then BarFill. The end of the bar and
 * OnAnimationCompletes both lead to Start_1, where isCallCompletedVideo lets only the first caller
 * load the main scene.
 */
#include "game/menu/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/core/SceneIndex.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/grownups/settings/PreferenceKeys.h"
#include "game/menu/PreferenceKeys.h"
#include "game/menu/startup/Intro_Video_Friends.h"

namespace {

constexpr float kIntroDelay = 0.2f;
constexpr float kCarDisplayDelay = 2.0f;
constexpr float kCountingStep = 0.007f;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Picks one random value from each of n equal bands, so the targets always rise. For n = 9 the
// step is 11: the first lies in 0 to 10, the last in 88 to 98. What the integer division leaves
// over is covered by the bar's last run to 100. The early return also keeps n = 0 from dividing by
// zero.
std::vector<int> LoadingScreen::BarTargets(int n) {
    std::vector<int> targets;
    if (n <= 0)
        return targets;
    const int step = 100 / n;
    for (int k = 0; k < n; ++k)
        targets.push_back(engine::Random::Range(k * step, (k + 1) * step));  // [k·step, (k+1)·step − 1]
    return targets;
}

void LoadingScreen::OnEnable() {
    CountLaunch();
    if (Intro_Video_Friends* intro = objIntro_Video_Friends.get())
        intro->gameObject().SetActive(false);
    ShowCaption();
}

void LoadingScreen::CountLaunch() {
    const int count = engine::PlayerPrefs::GetInt(game::prefs::kOnBoardingSpwnedCount, 0);
    // Once the main scene has written its data version (every launch after the first, and the first after an
    // update from a version that stored one), the counter lands above 1 and the onboarding pages are dropped.
    const int stored =
        engine::PlayerPrefs::GetInt(game::prefs::kLastVersionForUpdateXML, 0) >= 1 ? count + 2 : count + 1;
    engine::PlayerPrefs::SetInt(game::prefs::kOnBoardingSpwnedCount, stored);
    engine::Log::Error("LoadingScreen", "OnBoardingSpwnedCount: " + std::to_string(stored));
}

void LoadingScreen::ShowCaption() {
    engine::Text* caption = txtLoadingScreen.get();
    if (!caption)
        return;
    // With nothing stored, the caption reads "Loading..." in the font of the EN locale, if that
    // has one.
    caption->SetText(engine::PlayerPrefs::GetString(game::prefs::kDisplayLoadingScreen, "Loading..."));
    const std::string code = engine::PlayerPrefs::GetString(game::prefs::kDisplayLoadingScreenLocale, "EN");
    for (const Locale& locale : LocaleManager::Instance()->locales) {
        if (locale.languageLocale != code)
            continue;
        if (locale.LanguageFont)
            caption->SetFont(locale.LanguageFont);
        return;  // only the first match counts; without a font the scene's font stays
    }
}

void LoadingScreen::Start() {
    // The default of 1 means the intro plays unless another value has been stored.
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsShowCharIntroOnLaunch, 1) != 1) {
        Start_1();
        return;
    }
    StartCoroutine(FirstFrame());
}

engine::Routine LoadingScreen::FirstFrame() {
    // The upper bound is excluded, so the variant is 1 or 2.
    const int variant = engine::Random::Range(1, 3);
    const bool car = AndroidAutoDetection::isRunningOnAndroidAuto || AndroidAutoDetection::isRunningOnAutomotiveOS;
    engine::Log::Info("LoadingScreen", std::string("Start Detection 1:") +
                                           TrueFalse(AndroidAutoDetection::isRunningOnAndroidAuto) + " " +
                                           TrueFalse(AndroidAutoDetection::isRunningOnAutomotiveOS));
    // In a car this adds to the intro delay: 2.0 + 0.2 = 2.2 s before anything starts.
    if (car)
        co_await engine::WaitForSeconds(kCarDisplayDelay);
    co_await engine::WaitForSeconds(kIntroDelay);
    // Looked up after the waits, so an intro destroyed meanwhile is seen as null here.
    Intro_Video_Friends* intro = objIntro_Video_Friends.get();
    if (intro)
        intro->videoId = variant;
    if (engine::Image* fill = PercentageFill.get())
        if (engine::RectTransform* bar = fill->transform().parent() ? fill->transform().parent()->asRect() : nullptr) {
            engine::Vector2 at = bar->anchoredPosition();
            bar->SetAnchoredPosition({0, at.y});
        }
    if (intro)
        intro->StartVideoAnimations();
    else
        engine::Log::Error("LoadingScreen", "no intro to play; the bar decides the load");
    isSplashImageActive = false;
    if (engine::GameObject* splash = SplashImage.get())
        splash->SetActive(false);
    const int launches = engine::PlayerPrefs::GetInt(game::prefs::kCurrentLaunchCountForInitalHelp, 0);
    // Shows the button on odd counts only: 1, 3 and 5 do, 0, 2 and 4 do not.
    if (launches >= 1 && launches % 2 == 1)
        if (engine::GameObject* button = yt_btn.get())
            button->SetActive(true);
    // Two bar routines would write different numbers to the same text and fill, so an earlier one
    // is stopped first.
    if (barRoutine_)
        StopCoroutine(barRoutine_);
    barRoutine_ = StartCoroutine(BarFill());
}

engine::Routine LoadingScreen::BarFill() {
    // Gives 9 to 14 runs, the upper bound being excluded.
    const int n = engine::Random::Range(9, 15);
    const std::vector<int> targets = BarTargets(n);
    co_await engine::WaitForSeconds(kBarDelay);
    if (engine::Image* fill = PercentageFill.get())
        if (engine::Transform* bar = fill->transform().parent())
            bar->gameObject().SetActive(true);
    if (engine::Text* text = txtPercentage.get())
        text->SetText("0%");
    co_await engine::WaitForSeconds(0.05f);
    // The intervals are counted from one start, so the frames' rounding does not add up over the run.
    const double countingStart = engine::Time::timeAsDouble();
    for (int k = 0; k < n; ++k) {
        // Each run ends where the next begins, and the last aims at 100. The bar jumps from 0% to
        // targets[0], as no run covers that stretch.
        const int to = k + 1 < n ? targets[k + 1] : 100;
        StartCoroutine(CountingRun(targets[k], to));  // not awaited: runs may overlap at low frame rates
        const double next = countingStart + kBarRun * (k + 1) / n;
        // The small tolerance keeps a rounding error from costing another frame when the time is
        // exactly due.
        co_await engine::WaitUntil([next] { return engine::Time::timeAsDouble() >= next - 1e-6; });
    }
    // Runs stop one short of their end, so the last one reaches 99 and the full bar has to be set
    // here.
    ShowPercentage(100);
    co_await engine::WaitForSeconds(kFullBarHold);
    if (!isCallCompletedVideo)
        Start_1();
}

engine::Routine LoadingScreen::CountingRun(int from, int to) {
    // The end is left out because the next run shows it: 11 to 22 shows 11 up to 21.
    for (int j = from; j < to; ++j) {
        ShowPercentage(j);
        co_await engine::WaitForSeconds(kCountingStep);
    }
}

void LoadingScreen::ShowPercentage(int value) {
    if (engine::Text* text = txtPercentage.get())
        text->SetText(std::to_string(value) + "%");
    if (engine::Image* fill = PercentageFill.get())
        fill->SetFillAmount(static_cast<float>(value) / 100.0f);
}

void LoadingScreen::OnAnimationCompletes() {
    Start_1();
}

void LoadingScreen::Start_1() {
    if (isCallCompletedVideo)
        return;
    // Set before the load is requested, so a bar and an intro that finish close together still
    // cause one load.
    isCallCompletedVideo = true;
    engine::Log::Info("LoadingScreen", "Start_1");
    // The load runs at the end of this frame, so the start-up scene's last frame is still drawn.
    engine::Runtime::Current().scenes().LoadScene(game::kMainSceneIndex);
}
