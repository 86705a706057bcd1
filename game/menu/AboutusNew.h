// The about page for parents, screen "ForParents": two tabs (Our Story, For Parents), the long Our Story text in six
// sections reached by side buttons with a handle marking the section, the founder line, share (through the
// grown-ups gate unless opened from the settings) and close; 15 s on the page may ask for a review.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

class ScrollPositionManager;

class AboutusNew : public engine::Component {
  public:
    // The page on screen; cleared when it goes, so the next page registers.
    static inline engine::Ref<AboutusNew> Instance;
    static constexpr const char* kHandleBar = "Bar";

    engine::Ref<engine::Transform> FullContent;
    engine::Ref<engine::RectMask2D> FullContentMask;
    engine::Ref<engine::Transform> BlueActiveBg;
    engine::Ref<engine::Transform> ButtonOurStory, ButtonForParents;
    std::string currentActiveButton;
    engine::Ref<engine::GameObject> OurStoryContent, ForParentContent;
    engine::Ref<engine::RectTransform> ForParentHeader, ForParentText;
    std::array<engine::Ref<engine::RectTransform>, 6> OurStoryHeaders;  // OurStoryHeader1 … 6
    engine::Ref<engine::GameObject> PageContent;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Scrollbar> scrollbarPoint;
    engine::Ref<engine::GameObject> handle;
    std::array<engine::Ref<engine::GameObject>, 6> pageDots;  // page1_dot … page6_dot
    engine::Ref<ScrollPositionManager> scrollPositionManager;
    int CurrentPage = 1;
    engine::Vector2 handleSizeNormal{20, 40};
    engine::Tween handleSizeTween;
    engine::Ref<engine::Text> ForParentsFoundersText;
    engine::Ref<engine::RectTransform> BottomTextContainer;
    engine::Ref<engine::GameObject> shareButton;
    bool isComeFromSetting = false;
    bool AllowInput = true;
    bool FromEnable = true;

    void OnBtnCloseClick(engine::GameObject* button);
    void OnShareButtonClick(engine::GameObject* button);
    void HeaderButtonClick(engine::Transform* tab);
    void OnCurrentValuechanged(int section);
    void OnCurrentValuechangedForRTL(int) {}
    // After a language change: the body and For Parents layout again, then the founder line and fade 1 s later.
    void ForEditorLocalization();
    void CheckReviewConditions();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SetOurStoryScreen();
    void ModifySecondContainer();
    void AdjustTopPanel(const std::string& name, bool firstTime);
    void AdjustBottomPanelContent(const std::string& name);
    void SetBlueActiveBg(const std::string& name, bool firstTime);
    void ScaleAnimation(engine::GameObject* button, std::function<void()> callback);
    void onNativeButtonPress();
    void FounderLine(bool sizeBoxAlways);
    void FadeInOurStoryScreen();
    void MoveHandleToCurrentPage(float duration);
    void ScrollToRect(engine::RectTransform& header);
    void SettleHandle(int index);
    engine::RectTransform* HandleBar() const;
    float DotY(int index) const;
};
