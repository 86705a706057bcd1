// The onboarding pages "OnBoardingHelpPopup", placed in the main scene and shown once on the first launch: three
// pages paged with Next and Previous or a leftward swipe, with a close button after a few seconds. While they own
// the screen the device back key is inert; when they close the main-menu character intros begin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "game/menu/onboarding/EnumOnBoardingHelp.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class OnBoardingHelpPopup : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
  public:
    static inline engine::Ref<OnBoardingHelpPopup> Instance;
    static constexpr float kSwipeDistance = 50;  // a leftward drag longer than this pages on

    engine::Ref<engine::GameObject> screenContainer;
    int currentPageCount = 0;
    std::vector<EnumOnBoardingHelp> lstActiveTabs;
    engine::Ref<engine::Transform> BottomButtonPanel;
    engine::Ref<engine::GameObject> closeButtonIcon;
    std::string whiteDOT, GreenDOT;  // art of the current page's dot and of the others
    std::vector<engine::Ref<engine::Image>> dots;
    engine::Ref<engine::RectTransform> imgLogo;
    float titleBounceAmplitude = 1.7f;
    bool doOnce = true;
    std::string previousScreenName;  // the last screen named in a screen event other than this one
    bool isFirstTime = true;
    engine::Vector2 SwipeMovePosition, touchDownPos;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Button handlers.
    void onNextButtonClick(engine::GameObject* button);
    void onPreviousButtonclick(engine::GameObject* button);
    void closeButton(engine::GameObject* button);
    // Drag handlers.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    // Called by name.
    void InitializePopup();
    void EnableClose();
    void SelectFirstSelectable();
    void AutoClose();
    void showMaskLayer(int pageCount);

    bool OnBackButton() const { return false; }
    EnumOnBoardingHelp GetActiveTab(int index) const;
    void UpdateDots();
    void ButtonOnOff(int currentPageNo);
    static bool IsSecondPageAvailable();
    void ForEditorLocalization();

  private:
    engine::GameObject* PageObject(EnumOnBoardingHelp page) const;
    void AnimateScreenElements(EnumOnBoardingHelp page);
    void AnimateBottomBox(engine::Transform& screenContent);
    void FadeOutScreenElements(EnumOnBoardingHelp page, float duration, std::function<void()> done);
    void AnimateElementFadeOut(engine::GameObject& element, float duration, std::function<void()> done);
    void AnimateElementFadeIn(engine::GameObject& element, float duration);
    void Pop(engine::GameObject* element, float scaleSeconds, float fadeSeconds);
    engine::Routine onScreenAnim(bool isNextClick);
    void ChangeCreenOnSwipe();
    void Object_Scale_Animation(engine::GameObject* control);
    void AnimateZumpoTikoFunction();
    void RefreshKeyboardFocus();
    void OnScreenStatusUpdatedEventFire(bool isStatus, const std::string& screenName);
    void Vibrate();
    void CloseThroughStack();

    engine::Subscription screenEvents_;
};

// The fading layer of an element, added on first use.
engine::CanvasGroup& GetOrAddCanvasGroup(engine::GameObject& element);
