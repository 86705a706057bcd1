/*
 * Drives a two-page popup that turns its pages on a timer, follows swipes, and runs voice rows of
 * which at most one plays. Timed work goes through two named messages, so any method can schedule
 * or cancel it by name. pageno decides what the next timed turn or swipe does, and scrolling is
 * off while the strip slides. Without music the strip stays on one fixed page, and both timer and
 * swipes leave it alone.
 */
#include "game/menu/story/OnBoardingStoryPopup.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr const char* kChangePage = "ChangePage";
constexpr const char* kChangeBool = "changebool";

// Only the two left anchors that the rows use have a mirror; any other anchor comes back
// unchanged.
engine::TextAnchor Mirrored(engine::TextAnchor anchor) {
    switch (anchor) {
        case engine::TextAnchor::MiddleLeft:
            return engine::TextAnchor::MiddleRight;
        case engine::TextAnchor::UpperLeft:
            return engine::TextAnchor::UpperRight;
        default:
            return anchor;
    }
}

}  // namespace

engine::Color OnBoardingStoryPopup::Unpack(std::uint32_t rgba) {
    // Red sits in the top byte and alpha in the lowest. 0xFF800040 gives red 1, green about 0.5,
    // blue 0 and alpha about 0.25.
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
            (rgba & 0xFF) / 255.0f};
}

void OnBoardingStoryPopup::Awake() {
    // The delayed calls below pass only a name, so both handlers have to be registered before
    // OnEnable schedules them.
    RegisterMessage(kChangePage, [this] { ChangePage(); });
    RegisterMessage(kChangeBool, [this] { changebool(); });
}

void OnBoardingStoryPopup::OnEnable() {
    CheckMusic();
    ShowDots(1);
    // CheckMusic may have just switched scrolling on; it goes off again until changebool runs
    // after delayforAnimation.
    SetScrollEnabled(false);
    Invoke(kChangeBool, delayforAnimation);
    // Starts at 2 although the first dot is lit, because ChangePage flips the number: the first
    // timed turn then goes to page 1.
    pageno = 2;
    CancelInvoke(kChangePage);
    Invoke(kChangePage, animationTime);
}

void OnBoardingStoryPopup::Start() {
    DefaultUI();
}

void OnBoardingStoryPopup::OnDisable() {
    // Drops both timers, and the running slide is stopped below, so nothing moves the strip after
    // the popup is hidden.
    CancelInvoke();
    if (engine::RectTransform* rect = strip())
        engine::tween::KillTarget(*rect);
    // A hidden popup says nothing: its rows go quiet with it.
    DefaultUI();
}

engine::RectTransform* OnBoardingStoryPopup::strip() const {
    engine::GameObject* viewPort = ViewPort.get();
    return viewPort ? viewPort->rectTransform() : nullptr;
}

void OnBoardingStoryPopup::SetScrollEnabled(bool on) {
    if (engine::ScrollRect* scroll = scrollRect.get())
        scroll->SetEnabled(on);
}

void OnBoardingStoryPopup::CheckMusic() {
    if (engine::GameObject* bottom = Bottom.get())
        bottom->SetActive(isMusicAvailable);
    SetScrollEnabled(isMusicAvailable);
    if (!isMusicAvailable)
        if (engine::RectTransform* rect = strip()) {
            engine::Vector2 at = rect->anchoredPosition();
            at.x = pageOneWithoutMusicX;
            rect->SetAnchoredPosition(at);
        }
}

void OnBoardingStoryPopup::changebool() {
    SetScrollEnabled(isMusicAvailable);
}

void OnBoardingStoryPopup::ShowDots(int page) {
    if (engine::Image* dot = Dot1.get())
        dot->SetArt(page == 1 ? OnEnablePage : OnDisablePage);
    if (engine::Image* dot = Dot2.get())
        dot->SetArt(page == 2 ? OnEnablePage : OnDisablePage);
}

void OnBoardingStoryPopup::SlideTo(float x, float seconds, bool enableAfter) {
    engine::RectTransform* rect = strip();
    if (!rect)
        return;
    // The old slide is stopped so that two never pull at the strip together. SetTarget ties the
    // new one to the strip, which lets the next KillTarget find it.
    engine::tween::KillTarget(*rect);
    engine::Ref<OnBoardingStoryPopup> self = this;
    auto tween = engine::tween::AnchorPosX(*rect, x, seconds);
    tween.SetTarget(*rect);
    if (enableAfter)
        tween.OnComplete([self] {
            if (OnBoardingStoryPopup* popup = self.get())
                popup->changebool();
        });
}

void OnBoardingStoryPopup::ChangePage() {
    // Returning here also ends the timer, since each turn schedules the next one at its end.
    if (!isMusicAvailable)
        return;
    const int next = pageno == 2 ? 1 : 2;
    pageno = next;
    ShowDots(next);
    SetScrollEnabled(false);
    SlideTo(next == 1 ? kPageOneX : kPageTwoX, kSlideSeconds, true);
    Invoke(kChangePage, kAutoPageSeconds);
}

void OnBoardingStoryPopup::SnapTo(int page) {
    if (engine::ScrollRect* scroll = scrollRect.get())
        scroll->StopMovement();
    pageno = page;
    SetScrollEnabled(false);
    // The slide finishes 0.1 seconds before scrolling comes back: with a delay of 0.5 it takes
    // 0.4. That is why it does not enable scrolling itself.
    SlideTo(page == 1 ? kPageOneX : kPageTwoX, delayforAnimation - 0.1f, false);
    Invoke(kChangeBool, delayforAnimation);
    ShowDots(page);
}

void OnBoardingStoryPopup::OnScrollReport(engine::Vector2 position) {
    engine::ScrollRect* scroll = scrollRect.get();
    // The strip can also move without the user, so only a drag or leftover speed counts as a
    // swipe. Other reports just update the position that the next swipe is compared with.
    const bool swiped = scroll && (scroll->dragging() || !(scroll->velocity() == engine::Vector2{}));
    if (swiped)
        OnValueChanged_Scroll(position);
    else
        lastposition = position.x;
}

void OnBoardingStoryPopup::OnValueChanged_Scroll(engine::Vector2 position) {
    if (!isMusicAvailable)
        return;
    // Every swipe report restarts the wait, so the page does not turn by itself until
    // kAfterSwipeSeconds have passed without one.
    CancelInvoke(kChangePage);
    Invoke(kChangePage, kAfterSwipeSeconds);
    // Going from 0.6 to 0.4 on page 2 snaps to page 1, and 0.4 to 0.6 on page 1 snaps to page 2.
    // An unchanged position counts as towards page 1. If that page is already current, only the
    // dots are refreshed.
    if (position.x <= lastposition) {
        if (pageno == 2)
            SnapTo(1);
        else
            ShowDots(1);
    } else {
        if (pageno == 1)
            SnapTo(2);
        else
            ShowDots(2);
    }
    lastposition = position.x;
}

// --- Voice rows ------------------------------------------------------------------------------------------------

int OnBoardingStoryPopup::playingRow() const {
    for (int row = 0; row < kRows; ++row)
        if (S[row] == 1)
            return row;
    return -1;
}

void OnBoardingStoryPopup::TextAnchorSet(const std::array<engine::TextAnchor, kRows>& anchors) {
    for (int row = 0; row < kRows; ++row)
        if (engine::Text* text = sText[row].get())
            text->SetAlignment(rightToLeft ? Mirrored(anchors[row]) : anchors[row]);
}

void OnBoardingStoryPopup::ButtonSet(const std::array<bool, kRows>& shown) {
    // Hidden first, so the line that stops is quiet before the next one speaks.
    for (bool showing : {false, true})
        for (int row = 0; row < kRows; ++row)
            if (engine::GameObject* sound = Sound[row].get(); sound && shown[row] == showing)
                sound->SetActive(showing);
}

void OnBoardingStoryPopup::TextColorSet(const std::array<std::uint32_t, kRows>& colours) {
    for (int row = 0; row < kRows; ++row)
        if (engine::Text* text = sText[row].get())
            text->SetColor(Unpack(colours[row]));
}

void OnBoardingStoryPopup::IconSet(const std::array<std::string, kRows>& icons) {
    for (int row = 0; row < kRows; ++row)
        if (engine::Image* icon = sPlay[row].get())
            icon->SetArt(icons[row]);
}

void OnBoardingStoryPopup::DefaultUI() {
    S.fill(0);
    // These lists hold one entry per row, so they have to be extended if kRows grows; a missing
    // icon would be an empty string.
    TextAnchorSet({engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleLeft,
                   engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleLeft});
    ButtonSet({false, false, false, false, false});
    TextColorSet({normalColor, normalColor, normalColor, normalColor, normalColor});
    IconSet({PlayIcon, PlayIcon, PlayIcon, PlayIcon, PlayIcon});
}

void OnBoardingStoryPopup::OnClickSound(int row) {
    if (row < 0 || row >= kRows)
        return;
    // Pressing the row that is playing stops it and resets all the rows.
    if (S[row] == 1) {
        DefaultUI();
        return;
    }
    std::array<engine::TextAnchor, kRows> anchors{};
    std::array<bool, kRows> shown{};
    std::array<std::uint32_t, kRows> colours{};
    std::array<std::string, kRows> icons;
    for (int other = 0; other < kRows; ++other) {
        const bool playing = other == row;
        // Exactly one row ends up marked: pressing row 2 of five gives 0, 0, 1, 0, 0, and the
        // other lists follow the same pattern.
        S[other] = playing ? 1 : 0;
        anchors[other] = playing ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft;
        shown[other] = playing;
        colours[other] = playing ? playColor : normalColor;
        icons[other] = playing ? PauseIcon : PlayIcon;
    }
    ButtonSet(shown);
    TextAnchorSet(anchors);
    TextColorSet(colours);
    IconSet(icons);
}

void OnBoardingStoryPopup::LineFinished(int row) {
    // A late report from a row that was already stopped or replaced is ignored, so it cannot
    // silence the row playing now.
    if (row >= 0 && row < kRows && S[row] == 1)
        DefaultUI();
}
