// The our-story screen "OurStoryScreen": a story panel and a message panel (chosen by tab or swipe, alternating
// from one showing to the next), four pages stepped by dots, by the timer after the story video and tracked by a
// handle; share through the grown-ups gate (at once when opened from the settings), the story video and close.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/device/ScreenType.h"

class NewOurStoryScreen : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
  public:
    // The screen on show; cleared when it goes, so the next one registers.
    static inline engine::Ref<NewOurStoryScreen> Instance;
    static constexpr float kSwipeMinX = 3;  // world units
    static constexpr float kSwipeMaxY = 2;

    bool isComeFromSetting = false;
    int CurrentPage = 1;
    engine::Ref<engine::GameObject> leftPanel, rightPanel;
    engine::Ref<engine::GameObject> btn_share, btn_yt, btn_msg, txt_Wendo;
    engine::Ref<engine::GameObject> PageContent, page1_story_text, bottom_txt, handle;
    engine::Ref<engine::GameObject> Page1_up_text;     // page 1's heading row; its margins follow the screen
    engine::Ref<engine::GameObject> screen1, screen2;  // the page sets; screen2 only without the adults' message
    engine::Ref<engine::GameObject> scroll1, scroll2;  // the four pages, and the short page of other languages
    engine::Ref<engine::GameObject> content2;          // the short page's column
    // Rows whose arrangement is reversed where the founder is named first.
    engine::Ref<engine::GameObject> page1_uptext1, page1_uptxt2, screen2_page;
    std::array<engine::Ref<engine::GameObject>, 4> pageDots;
    engine::Ref<engine::ScrollRect> scroll;
    bool isdown = false;
    bool isleftpanel = true;
    bool allowScrollMove = false;
    // Swipe ends in world units; none until a touch records one (the screen's centre is a point like any other).
    std::optional<engine::Vector3> touchStartPos, touchEndPos;
    int finger_ID = -1;

    enum class Swipe { None, ToStory, ToMessage };
    // What a swipe from `start` to `end` does with the story panel chosen or not.
    static Swipe Evaluate(engine::Vector3 start, engine::Vector3 end, bool storyChosen);
    // The page a handle at `handleY` marks, with the dots' heights growing from dot 1 to dot 4.
    static int PageAt(float handleY, const std::array<float, 4>& dotYs);
    // The page one step after `page`: 1 → 2 → 3 → 4 → 1.
    static int NextPage(int page) { return page >= 1 && page <= 3 ? page + 1 : 1; }
    // The object a step to `page` scrolls to the top; page 1 starts with the story row while it shows.
    static std::string PageTarget(int page, bool storyRow);

    void OnYoutubeButtonClick(engine::GameObject* button);
    void OnMessageButtonClick(engine::GameObject* button);
    void OnYoutubeButtonPost(engine::GameObject* button);
    void OnMessageButtonPost(engine::GameObject* button);
    void onShareButtonClick(engine::GameObject* button);
    void onVideoBtnClick(engine::GameObject* button);
    void onCloseButtonClick(engine::GameObject* button);
    void OnCurrentValuechanged(int current);
    void GetRect(engine::Vector2 value);
    void StartAutoScroll(float delay);
    void PageAnimationMove(bool pointerDown);
    void EvaluateSwipe();

    // The rows, texts and page sets for the language `code` (upper case).
    void ApplyLanguageLayout(const std::string& code);
    // The side margins of page 1's heading row (or its story row) for the screen's shape, at most a quarter of the
    // page's width (when known) on each side.
    static float SideMargin(ScreenType type, bool storyRow, float pageWidth);
    // The rows' side margins and the speech box's height for the screen's shape.
    void ApplyScreenType(ScreenType type, const std::string& code);

    void OnPointerDown(engine::PointerEventData&) override { isdown = true; }
    void OnPointerUp(engine::PointerEventData&) override { isdown = false; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnChangeObject(engine::GameObject* button);
    void FadeScreen();
    void shareOurStory();
    void ForceCurserMove();
    void MoveHandleTo(int page);
    void ResolutionChangeEvent();
    engine::Subscription resolution_;
    int fadeGeneration_ = 0;
};
