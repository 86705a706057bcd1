// The story popup: two picture pages on a strip that slides by itself every 5 s (a swipe postpones the next slide
// to 10 s) and five voice rows, at most one of them playing, each row's line heard while its sound mark shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class OnBoardingStoryPopup : public engine::Component {
  public:
    static constexpr int kRows = 5;
    static constexpr float kPageOneX = 142;
    static constexpr float kPageTwoX = -142;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kAutoPageSeconds = 5;
    static constexpr float kAfterSwipeSeconds = 10;

    // Dot art of the shown page and of the other page.
    std::string OnEnablePage = "Art/Kit/PageDotActive";
    std::string OnDisablePage = "Art/Kit/PageDot";
    engine::Ref<engine::Image> Dot1, Dot2;
    engine::Ref<engine::GameObject> ViewPort;  // the sliding strip holding both pages
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> Bottom;  // the voice rows, offered only with music
    bool isMusicAvailable = true;
    int pageno = 2;
    float animationTime = kAutoPageSeconds;
    float delayforAnimation = 0.3f;
    float lastposition = 0;
    // Without music the strip shows its first page: this anchored x, set (never moved by) each showing.
    float pageOneWithoutMusicX = kPageOneX;

    std::array<engine::Ref<engine::Text>, kRows> sText;   // s1Text ... s5Text
    std::array<engine::Ref<engine::Image>, kRows> sPlay;  // s1Play ... s5Play
    std::string PlayIcon = "Art/Story/IconPlay";
    std::string PauseIcon = "Art/Story/IconPause";
    std::array<engine::Ref<engine::GameObject>, kRows> Sound;  // Sound1 ... Sound5
    std::array<int, kRows> S{};                                // S1 ... S5: 1 while the row plays
    std::uint32_t normalColor = 0xA4A4A4FF;                    // (164, 164, 164, 255)
    std::uint32_t playColor = 0x4B3319FF;                      // (75, 51, 25, 255)
    bool rightToLeft = false;                                  // rows read from the right

    // Row buttons.
    void OnClickSound1() { OnClickSound(0); }
    void OnClickSound2() { OnClickSound(1); }
    void OnClickSound3() { OnClickSound(2); }
    void OnClickSound4() { OnClickSound(3); }
    void OnClickSound5() { OnClickSound(4); }
    // Row `row` (0 to 4): the playing row goes idle with all the others, another becomes the only playing row.
    void OnClickSound(int row);
    // The scroll view's value-changed handler (normalised position).
    void OnValueChanged_Scroll(engine::Vector2 position);
    // What the scroll view reports: a child's swipe goes to the handler; the popup's own slides only move
    // `lastposition` along (the view reports them once it is enabled again).
    void OnScrollReport(engine::Vector2 position);
    // Called by name.
    void ChangePage();
    void changebool();

    void CheckMusic();
    // Every row idle.
    void DefaultUI();
    // One value per row, rows 1 to 5 in order.
    void TextAnchorSet(const std::array<engine::TextAnchor, kRows>& anchors);
    void ButtonSet(const std::array<bool, kRows>& shown);
    void TextColorSet(const std::array<std::uint32_t, kRows>& colours);
    void IconSet(const std::array<std::string, kRows>& icons);
    // A row's line came to its end: the row goes idle.
    void LineFinished(int row);

    static engine::Color Unpack(std::uint32_t rgba);
    int playingRow() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void ShowDots(int page);
    void SnapTo(int page);
    void SlideTo(float x, float seconds, bool enableAfter);
    void SetScrollEnabled(bool on);
    engine::RectTransform* strip() const;
};
