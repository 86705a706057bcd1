// The start-up scene's controller: counts the launch, shows the caption in the language last chosen, starts the
// character intro beside a simulated progress bar and loads the main scene once, when the intro ends or at the
// latest 3 s after the bar is full (at once when the grown-ups switched the intro off).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class Intro_Video_Friends;

class LoadingScreen : public engine::Component {
  public:
    // Seconds from the intro's start to the bar's first showing, and the whole run of the counting.
    static constexpr float kBarDelay = 1.6f;
    static constexpr float kBarRun = 6.7f;
    static constexpr float kFullBarHold = 3.0f;

    // Whether the splash picture is to be shown; read every frame by the letterboxing.
    static inline bool isSplashImageActive = true;

    engine::Ref<engine::Text> txtLoadingScreen;
    engine::Ref<engine::Text> txtPercentage;
    engine::Ref<engine::Image> PercentageFill;  // its parent is the bar container, shown and moved as a whole
    engine::Ref<Intro_Video_Friends> objIntro_Video_Friends;
    engine::Ref<engine::GameObject> SplashImage;
    engine::Ref<engine::GameObject> yt_btn;
    bool isCallCompletedVideo = false;  // the main-scene load has been started

    // The bar's targets: n rising values, one drawn in each band of width 100 / n.
    static std::vector<int> BarTargets(int n);

    void OnEnable() override;
    void Start() override;
    // The intro has ended: starts the main-scene load (once).
    void OnAnimationCompletes();

  private:
    void CountLaunch();
    void ShowCaption();
    engine::Routine FirstFrame();
    engine::Routine BarFill();
    engine::Routine CountingRun(int from, int to);
    void ShowPercentage(int value);
    void Start_1();

    engine::RoutineId barRoutine_ = 0;
};
