/*
 * Runs a paged help popup that pushes itself on the screen stack, shows one page at a time and
 * closes when the user goes past the last page. lstActiveTabs holds the page order and
 * currentPageCount the zero-based index into it; InitializePopup sets both, and the dots, buttons
 * and page lookups read them. Clicks and swipes pass the InputController gate and start
 * onScreenAnim, which fades the old page, swaps the objects, moves the index and animates the new
 * page. Delayed steps go by the names registered in Awake. OnDisable turns multi-touch back on,
 * drops the stack subscription and lowers the help flags.
 */
#include "game/menu/OnBoardingHelpPopup.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/animation/CommonAnimationController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"
#include "game/menu/VibationController.h"

using game::PageName;

namespace {

// Called both when the pages are set up and when the popup is disabled, so the flag is down after
// either. Without the language flow there is nothing to lower.
void ClearLaunchHelp() {
    if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
        flow->isAppLaunchHelpShow = false;
}

// A null parent and a missing child both give nullptr, so a caller can pass an unchecked parent
// and test only the result.
engine::GameObject* Child(engine::Transform* parent, const std::string& path) {
    if (!parent)
        return nullptr;
    engine::Transform* found = parent->Find(path);
    return found ? &found->gameObject() : nullptr;
}

// The element "txt" inside the first child (the holder) of `box`.
engine::GameObject* HolderText(engine::Transform* box) {
    // GetChild(0) needs a child to exist, so an empty box is turned away first.
    if (!box || box->childCount() == 0)
        return nullptr;
    return Child(box->GetChild(0), "txt");
}

// Follows the path "TittlePatti", its first child, then "txt"; a break anywhere gives nullptr,
// which callers take as a page without a title.
engine::GameObject* TitleText(engine::Transform& content) {
    engine::GameObject* band = Child(&content, "TittlePatti");
    return band ? HolderText(&band->transform()) : nullptr;
}

// Accepts two layouts: the text inside "Bottom box" when the whole path exists, otherwise the
// "BottomBox" element itself. A "Bottom box" without its text also falls through to the second
// name.
engine::GameObject* BottomBox(engine::Transform& content) {
    if (engine::GameObject* box = Child(&content, "Bottom box"))
        if (engine::GameObject* text = HolderText(&box->transform()))
            return text;
    return Child(&content, "BottomBox");
}

// Fades an alpha from its value now to `to`; the layer may be gone before the end.
engine::Tween FadeLayer(engine::CanvasGroup& layer, float to, float seconds) {
    engine::Ref<engine::CanvasGroup> handle = &layer;
    const float from = layer.alpha();
    return engine::tween::Value(from, to, seconds,
                                [handle](float a) {
                                    if (engine::CanvasGroup* g = handle.get())
                                        g->SetAlpha(a);
                                })
        .SetTarget(&layer.gameObject());
}

engine::Tween FadeImage(engine::Image& image, float from, float to, float seconds) {
    engine::Ref<engine::Image> handle = &image;
    engine::Color c = image.color();
    c.a = from;
    // The start alpha is applied at once, so the image does not show at its old alpha until the
    // tween's first step.
    image.SetColor(c);
    return engine::tween::Value(from, to, seconds,
                                [handle](float a) {
                                    if (engine::Image* i = handle.get()) {
                                        // The colour is read again on each step and only its alpha
                                        // replaced, so a tint changed during the fade is kept.
                                        engine::Color now = i->color();
                                        now.a = a;
                                        i->SetColor(now);
                                    }
                                })
        .SetTarget(&image.gameObject());
}

}  // namespace

// Group fades need this component. Adding it on first use means elements need no preparation, and
// later calls find the same group again.
engine::CanvasGroup& GetOrAddCanvasGroup(engine::GameObject& element) {
    if (auto* group = element.GetComponent<engine::CanvasGroup>())
        return *group;
    return element.AddComponent<engine::CanvasGroup>();
}

void OnBoardingHelpPopup::Awake() {
    if (!Instance)
        Instance = this;
    // Invoke and CancelInvoke in this class refer to these strings, so renaming one here means
    // renaming it there too.
    RegisterMessage("InitializePopup", [this] { InitializePopup(); });
    RegisterMessage("EnableClose", [this] { EnableClose(); });
    RegisterMessage("SelectFirstSelectable", [this] { SelectFirstSelectable(); });
    RegisterMessage("AutoClose", [this] { AutoClose(); });
}

void OnBoardingHelpPopup::OnEnable() {
    // The flag goes up only if the stored value is still 0, which means the first opening. The
    // read has to come before the write below, or the flag would never be raised.
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsIntialHelpEnable, 0) == 0)
        InputController::Instance()->IsIntialHelpEnable = true;
    engine::PlayerPrefs::SetInt(game::prefs::kIsIntialHelpEnable, 1);
    // Limits input to one finger while the popup is open; OnDisable turns multi-touch back on.
    engine::Input::SetMultiTouchEnabled(false);
    // The language flow does not run again once the pages have shown.
    engine::PlayerPrefs::SetInt(game::prefs::kLanguageDetectionCompleted, 1);
    engine::PlayerPrefs::SetInt(game::prefs::kSelectLanguagePopupShown, 1);
    // The callback captures this, so the subscription is kept in screenEvents_ and reset in
    // OnDisable, before the popup can go away.
    screenEvents_ = engine::Subscription(
        StackManager::OnScreenStatusUpdatedEvent,
        [this](bool isStatus, std::string name) { OnScreenStatusUpdatedEventFire(isStatus, name); });
    // True when the popup is enabled again with its pages already set up, for example index 1 of
    // 3. Initialising then would throw the user back to the first page.
    const bool shown =
        !lstActiveTabs.empty() && currentPageCount >= 0 && currentPageCount < static_cast<int>(lstActiveTabs.size());
    if (!shown)
        Invoke("InitializePopup", 0.35f);
}

void OnBoardingHelpPopup::Start() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->PushScreen(&gameObject());
    if (engine::RectTransform* logo = imgLogo.get()) {
        // The logo moves into the bottom right corner: anchors, position, size and scale together.
        const engine::Vector2 fromMin = logo->anchorMin(), fromMax = logo->anchorMax();
        // The starting values are copied once. Reading them inside the callback would blend from
        // the previous step's result and distort the movement.
        const engine::Vector2 fromPos = logo->anchoredPosition(), fromSize = logo->sizeDelta();
        const float fromScale = logo->localScale().x;
        engine::Ref<engine::RectTransform> handle = logo;
        // One progress value moves all properties together. A logo starting at scale 2 is at 1.5
        // when the eased t is 0.5, and at t 1 it sits exactly on the target anchors, offset, size
        // and scale 1.
        engine::tween::Value(0, 1, 0.75f,
                             [=](float t) {
                                 engine::RectTransform* r = handle.get();
                                 if (!r)
                                     return;
                                 auto mix = [t](engine::Vector2 a, engine::Vector2 b) { return a + (b - a) * t; };
                                 r->SetAnchors(mix(fromMin, {1, 0}), mix(fromMax, {1, 0}));
                                 r->SetAnchoredPosition(mix(fromPos, {-67, 46}));
                                 r->SetSizeDelta(mix(fromSize, {114, 72}));
                                 const float s = fromScale + (1 - fromScale) * t;
                                 r->SetLocalScale({s, s, 1});
                             })
            .SetEase(engine::Ease::OutCubic)
            .SetTarget(&logo->gameObject());
    }
    Invoke("InitializePopup", 0.35f);
}

void OnBoardingHelpPopup::OnDisable() {
    // Counts closings rather than openings, starting from 0 when nothing is stored.
    engine::PlayerPrefs::SetInt(game::prefs::kOnBoardingSpwnedCount,
                                engine::PlayerPrefs::GetInt(game::prefs::kOnBoardingSpwnedCount, 0) + 1);
    engine::Input::SetMultiTouchEnabled(true);
    CancelInvoke("AutoClose");
    screenEvents_.reset();
    ClearLaunchHelp();
    if (MainScreen* menu = MainScreen::Instance.get())
        menu->EnableChracterIntroFlow();
    // Existing(): the pages may close while the scene unloads, when nothing is to be made any more.
    if (InputController* gate = InputController::Existing())
        gate->IsIntialHelpEnable = false;
}

// --- Set-up --------------------------------------------------------------------------------------------------

void OnBoardingHelpPopup::InitializePopup() {
    // Sets the page order and returns to the first page; lookups by index before this point fall
    // back to OurImpactTab in GetActiveTab.
    lstActiveTabs = {EnumOnBoardingHelp::OurImpactTab, EnumOnBoardingHelp::OurstoryTab,
                     EnumOnBoardingHelp::ForParentsTab};
    currentPageCount = 0;
    if (engine::GameObject* container = screenContainer.get())
        container->SetActive(true);
    if (engine::GameObject* first = PageObject(lstActiveTabs[0])) {
        first->SetActive(true);
        if (engine::RectTransform* rect = first->rectTransform())
            rect->SetAnchoredPosition({0, 0});
    }
    ClearLaunchHelp();
    AnimateZumpoTikoFunction();
    // Holds input back for 3 s while the opening animation plays. The close icon comes later: at 5
    // s, or already at 4 s if doOnce was still set and the language has no second page.
    InputController::Instance()->DisableInputForDelay(3.0f);
    UpdateDots();
    AnimateScreenElements(lstActiveTabs[0]);
    Invoke("EnableClose", 5.0f);
}

void OnBoardingHelpPopup::AnimateZumpoTikoFunction() {
    // Runs once for each popup; later calls, such as those made when paging back, end here.
    if (!doOnce)
        return;
    doOnce = false;
    if (!IsSecondPageAvailable())
        Invoke("EnableClose", 4.0f);
}

bool OnBoardingHelpPopup::IsSecondPageAvailable() {
    std::string code;
    if (const Locale* locale = LocaleManager::Instance()->currentLocale)
        code = locale->languageLocale;
    // Makes the comparison independent of case, so "et" matches "ET". The parameter is unsigned
    // char because toupper is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    // With no current locale the code stays empty and matches none of the three, so the second
    // page counts as available.
    return code != "ET" && code != "EU" && code != "SQ";
}

void OnBoardingHelpPopup::ForEditorLocalization() {
    // Builds a shorter list without the parents' page. For "ET", "EU" or "SQ" only the first page
    // is left, and the button panel is hidden as there is nowhere to go.
    lstActiveTabs = {EnumOnBoardingHelp::OurImpactTab};
    const bool second = IsSecondPageAvailable();
    if (second)
        lstActiveTabs.push_back(EnumOnBoardingHelp::OurstoryTab);
    if (engine::Transform* panel = BottomButtonPanel.get())
        panel->gameObject().SetActive(second);
}

void OnBoardingHelpPopup::EnableClose() {
    if (engine::GameObject* close = closeButtonIcon.get())
        close->SetActive(true);
}

void OnBoardingHelpPopup::SelectFirstSelectable() {
    // Tested again when the delayed message arrives, since keyboard mode may have ended during the
    // wait.
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>())
        navigator->SelectFirstSelectable();
}

void OnBoardingHelpPopup::AutoClose() {
    CloseThroughStack();
}

void OnBoardingHelpPopup::showMaskLayer(int pageCount) {
    // Turns the zero-based index into the one-based page number that ButtonOnOff expects: 0
    // becomes 1.
    ButtonOnOff(pageCount + 1);
}

// Always yields a page, so callers need no check of their own. An empty list gives OurImpactTab,
// and an index outside the list gives its first entry; with three pages, index 3 returns entry 0.
// Both cases are logged.
EnumOnBoardingHelp OnBoardingHelpPopup::GetActiveTab(int index) const {
    if (lstActiveTabs.empty()) {
        engine::Log::Error(
            "OnBoardingHelpPopup",
            "[OnBoardingHelpPopup.GetActiveTab] lstActiveTabs is empty or null. TabIndex: " + std::to_string(index));
        return EnumOnBoardingHelp::OurImpactTab;
    }
    if (index < 0 || index >= static_cast<int>(lstActiveTabs.size())) {
        engine::Log::Error("OnBoardingHelpPopup",
                           "[OnBoardingHelpPopup.GetActiveTab] TabIndex " + std::to_string(index) +
                               " is out of range. List count: " + std::to_string(lstActiveTabs.size()));
        return lstActiveTabs[0];
    }
    return lstActiveTabs[index];
}

// Pages are found by name under the container, so each child must be named exactly as PageName
// spells it. Callers have to allow for nullptr.
engine::GameObject* OnBoardingHelpPopup::PageObject(EnumOnBoardingHelp page) const {
    engine::GameObject* container = screenContainer.get();
    return container ? Child(&container->transform(), PageName(page)) : nullptr;
}

void OnBoardingHelpPopup::UpdateDots() {
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        if (i == 3)
            continue;  // a fourth dot keeps the sprite it was given
        // On the second of three pages, index 1, dot 1 gets whiteDOT while dots 0 and 2 get
        // GreenDOT. Unset entries are skipped.
        if (engine::Image* dot = dots[i].get())
            dot->SetArt(i == currentPageCount ? whiteDOT : GreenDOT);
    }
}

// Takes a one-based page number. With three pages, page 1 disables the previous button and enables
// next, page 2 enables both, and page 3 enables previous and leaves next as it was, because a
// click there closes the popup.
void OnBoardingHelpPopup::ButtonOnOff(int currentPageNo) {
    engine::Transform* panel = BottomButtonPanel.get();
    engine::GameObject* prev = Child(panel, "btnPrev");
    engine::GameObject* next = Child(panel, "btnNext");
    auto setState = [](engine::GameObject* button, bool disabled, bool keepAlpha) {
        if (!button)
            return;
        // The "iconDisable" child doubles as the stored state: the loop at the end of the method
        // reads it to decide whether the button reacts.
        if (engine::GameObject* icon = Child(&button->transform(), "iconDisable"))
            icon->SetActive(disabled);
        // The button's own image is hidden while the disabled icon stands in for it, and shown
        // again when the button is enabled.
        if (!keepAlpha)
            if (auto* image = button->GetComponent<engine::Image>()) {
                engine::Color c = image->color();
                c.a = disabled ? 0 : 1;
                image->SetColor(c);
            }
    };
    const int pages = static_cast<int>(lstActiveTabs.size());
    if (currentPageNo == 1) {
        // On page 1 the index passed is -1, so the test rests on GetActiveTab falling back to the
        // first entry. Changing that fallback changes when the previous button is disabled.
        if (GetActiveTab(currentPageCount - 1) == EnumOnBoardingHelp::OurImpactTab)
            setState(prev, true, false);
        setState(next, false, false);
    } else if (currentPageNo > 1 && currentPageNo < pages) {
        setState(prev, false, false);
        setState(next, false, false);
    } else if (currentPageNo == pages) {
        setState(prev, false, false);
    }
    // Must come after the states above are set, as it reads the icons they switched. A button
    // without an icon stays interactable.
    for (engine::GameObject* button : {prev, next}) {
        if (!button)
            continue;
        engine::GameObject* icon = Child(&button->transform(), "iconDisable");
        if (auto* control = button->GetComponent<engine::Button>())
            control->SetInteractable(!(icon && icon->activeSelf()));
    }
}

// --- Element animations --------------------------------------------------------------------------------------

void OnBoardingHelpPopup::Pop(engine::GameObject* element, float scaleSeconds, float fadeSeconds) {
    // Null is accepted so that the result of a lookup can be passed straight in; elements a page
    // lacks are simply skipped.
    if (!element)
        return;
    engine::CanvasGroup& layer = GetOrAddCanvasGroup(*element);
    // Size and alpha are put at their starting values before the tweens begin, so a page shown
    // again does not flash at full size first. OutBack then carries the scale a little past 1.0
    // before it settles.
    element->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    layer.SetAlpha(0);
    engine::tween::Scale(element->transform(), 1.0f, scaleSeconds)
        .SetEase(engine::Ease::OutBack, titleBounceAmplitude)
        .SetTarget(&element->transform());
    FadeLayer(layer, 1, fadeSeconds).SetEase(engine::Ease::OutSine);
}

void OnBoardingHelpPopup::AnimateScreenElements(EnumOnBoardingHelp page) {
    engine::GameObject* pageObject = PageObject(page);
    engine::GameObject* contentObject = pageObject ? Child(&pageObject->transform(), "ScreenContent") : nullptr;
    if (!contentObject)
        return;
    engine::Transform& content = contentObject->transform();
    // The very first showing only fades in the page image and the title band, without popping the
    // elements. Coming back to this page later takes the staggered path below.
    if (page == EnumOnBoardingHelp::OurImpactTab && isFirstTime) {
        isFirstTime = false;
        auto* image = contentObject->GetComponent<engine::Image>();
        if (!image)
            return;
        FadeImage(*image, 0, 1, 0.5f).SetEase(engine::Ease::OutBack);
        if (engine::GameObject* band = Child(&content, "TittlePatti"))
            if (auto* bandImage = band->GetComponent<engine::Image>())
                FadeImage(*bandImage, 0, 1, 0.5f).SetEase(engine::Ease::OutSine);
        return;
    }
    // The delayed calls can run after the popup or the page is gone, so they hold handles and test
    // them.
    engine::Ref<OnBoardingHelpPopup> self = this;
    engine::Ref<engine::GameObject> contentRef = contentObject;
    const bool story = page == EnumOnBoardingHelp::OurstoryTab;
    // With a title the parts follow one another: the title at once, the body after 0.1 s and the
    // bottom box after 0.2 s. The title takes 0.25 s, so the pops overlap.
    if (engine::GameObject* title = TitleText(content)) {
        Pop(title, 0.25f, 0.25f);
        engine::tween::DelayedCall(0.1f, [self, contentRef, story] {
            OnBoardingHelpPopup* popup = self.get();
            engine::GameObject* c = contentRef.get();
            if (!popup || !c)
                return;
            if (story) {
                engine::GameObject* body = Child(&c->transform(), "Body");
                // A story page without a body brings in its bottom box right away instead of
                // waiting another 0.1 s.
                if (!body) {
                    popup->AnimateBottomBox(c->transform());
                    return;
                }
                popup->Pop(body, 0.2f, 0.25f);
            } else {
                popup->Pop(Child(&c->transform(), "Body_1"), 0.2f, 0.25f);
                popup->Pop(Child(&c->transform(), "Body_2"), 0.15f, 0.2f);
            }
            engine::tween::DelayedCall(0.1f, [self, contentRef] {
                if (self && contentRef)
                    self->AnimateBottomBox(contentRef->transform());
            }).SetTarget(&c->transform());
        }).SetTarget(&content);
        return;
    }
    // Without a title there is nothing to wait for, so the body and the bottom box pop together.
    if (story) {
        engine::GameObject* body = Child(&content, "Body");
        if (!body)
            return;
        Pop(body, 0.2f, 0.25f);
    } else {
        Pop(Child(&content, "Body_1"), 0.15f, 0.2f);
        Pop(Child(&content, "Body_2"), 0.15f, 0.2f);
    }
    AnimateBottomBox(content);
}

void OnBoardingHelpPopup::AnimateBottomBox(engine::Transform& screenContent) {
    Pop(BottomBox(screenContent), 0.3f, 0.3f);
}

// Fades the same parts that AnimateScreenElements pops, then calls `done`. With no content or no
// parts to fade, `done` runs before this method returns, so a caller must be ready for both
// timings.
void OnBoardingHelpPopup::FadeOutScreenElements(EnumOnBoardingHelp page, float duration, std::function<void()> done) {
    engine::GameObject* pageObject = PageObject(page);
    engine::GameObject* contentObject = pageObject ? Child(&pageObject->transform(), "ScreenContent") : nullptr;
    if (!contentObject) {
        done();
        return;
    }
    engine::Transform& content = contentObject->transform();
    std::vector<engine::GameObject*> elements{TitleText(content)};
    if (page == EnumOnBoardingHelp::OurstoryTab) {
        elements.push_back(Child(&content, "Body"));
    } else {
        elements.push_back(Child(&content, "Body_1"));
        elements.push_back(Child(&content, "Body_2"));
    }
    elements.push_back(BottomBox(content));
    // Missing parts are dropped before the count is taken; a null entry would never report and
    // `done` would never run.
    std::erase(elements, nullptr);
    if (elements.empty()) {
        done();
        return;
    }
    // Every element reports once; `done` runs with the last report.
    auto remaining = std::make_shared<int>(static_cast<int>(elements.size()));
    // The fades outlive this call, so the counter and the callback are shared by the lambdas. The
    // full count is set before the loop, so a part that reports immediately cannot bring it to 0
    // early: with three parts it goes 3, 2, 1, 0.
    auto finished = std::make_shared<std::function<void()>>(std::move(done));
    for (engine::GameObject* element : elements)
        AnimateElementFadeOut(*element, duration, [remaining, finished] {
            if (--*remaining == 0 && *finished)
                (*finished)();
        });
}

void OnBoardingHelpPopup::AnimateElementFadeOut(engine::GameObject& element, float duration,
                                                std::function<void()> done) {
    auto* layer = element.GetComponent<engine::CanvasGroup>();
    // A part without a group has nothing to fade and reports at once. This can happen when the
    // first page is left after its image-only entrance, which adds no groups.
    if (!layer) {
        done();
        return;
    }
    // The completion runs even when the element goes first, so a page change never waits for ever.
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    // Both OnComplete and OnKill call this. The exchange empties the stored function on the first
    // call, so the second does nothing and the shared counter drops only once for each element.
    auto finish = [once] {
        if (*once)
            std::exchange(*once, nullptr)();
    };
    FadeLayer(*layer, 0, duration).SetEase(engine::Ease::InBack).OnComplete(finish).OnKill(finish);
}

void OnBoardingHelpPopup::AnimateElementFadeIn(engine::GameObject& element, float duration) {
    engine::CanvasGroup& layer = GetOrAddCanvasGroup(element);
    // Starts from 0 whatever the alpha was, as FadeLayer takes its starting point from the current
    // value.
    layer.SetAlpha(0);
    FadeLayer(layer, 1, duration).SetEase(engine::Ease::OutSine);
}

// --- Paging --------------------------------------------------------------------------------------------------

engine::Routine OnBoardingHelpPopup::onScreenAnim(bool isNextClick) {
    // Longer than the 0.3 s fade, because a second run started during the wait would move
    // currentPageCount under this one.
    InputController::Instance()->DisableInputForDelay(0.8f);
    const int pages = static_cast<int>(lstActiveTabs.size());
    if (!isNextClick) {
        if (currentPageCount <= 0)
            co_return;  // nothing before the first page
        // Going back does not wait for the fade to report, hence the empty callback: it waits a
        // fixed 0.25 s and then switches the page off with the fade nearly done.
        FadeOutScreenElements(GetActiveTab(currentPageCount), 0.3f, [] {});
        co_await engine::WaitForSeconds(0.25f);
        if (engine::GameObject* previous = PageObject(GetActiveTab(currentPageCount - 1))) {
            if (engine::RectTransform* rect = previous->rectTransform())
                rect->SetAnchoredPosition({0, 0});
            previous->SetActive(true);
        }
        if (engine::GameObject* current = PageObject(GetActiveTab(currentPageCount)))
            current->SetActive(false);
        // The index moves only after the swap: the lookups above count from the page being left,
        // the calls below from the one just reached.
        --currentPageCount;
        UpdateDots();
        AnimateScreenElements(GetActiveTab(currentPageCount));
        ButtonOnOff(currentPageCount + 1);
        RefreshKeyboardFocus();
        AnimateZumpoTikoFunction();
        co_return;
    }
    // With three pages, indexes 0 and 1 move on, while index 2 skips this block and closes the
    // popup.
    if (currentPageCount < pages - 1) {
        // Shared with the callback, which may run during the call itself or while this coroutine
        // is suspended.
        auto faded = std::make_shared<bool>(false);
        FadeOutScreenElements(GetActiveTab(currentPageCount), 0.3f, [faded] { *faded = true; });
        // If the fade had nothing to do the flag is already set, and the swap goes on without
        // suspending.
        if (!*faded) {
            // A named awaitable: the compiler mishandles a capturing temporary awaited in an unbraced branch
            // (its captures were released twice).
            engine::WaitUntil untilFaded([faded] { return *faded; });
            co_await untilFaded;
        }
        if (engine::GameObject* next = PageObject(GetActiveTab(currentPageCount + 1))) {
            if (engine::RectTransform* rect = next->rectTransform())
                rect->SetAnchoredPosition({0, 0});
            next->SetActive(true);
        }
        if (engine::GameObject* current = PageObject(GetActiveTab(currentPageCount)))
            current->SetActive(false);
        // As when going back, the index follows the swap; dots, animation and buttons then use the
        // new page.
        ++currentPageCount;
        UpdateDots();
        AnimateScreenElements(GetActiveTab(currentPageCount));
        RefreshKeyboardFocus();
        ButtonOnOff(currentPageCount + 1);
        co_return;
    }
    CloseThroughStack();
}

void OnBoardingHelpPopup::RefreshKeyboardFocus() {
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    // Forgets the control chosen on the page being left, so the selection made 0.7 s later starts
    // afresh on the new page.
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>())
        navigator->LastSelected = nullptr;
    if (KeyboardNavigationController* keyboard = KeyboardNavigationController::Instance.get())
        keyboard->ResetHighlightImageProperties();
    Invoke("SelectFirstSelectable", 0.7f);
}

void OnBoardingHelpPopup::CloseThroughStack() {
    // The close button, the last page and AutoClose all leave this way, so the stack that received
    // the popup in Start also takes part in its closing.
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}

void OnBoardingHelpPopup::Vibrate() {
    VibationController::Instance()->Vibrate();
}

void OnBoardingHelpPopup::onNextButtonClick(engine::GameObject* button) {
    // Ignored while the gate is closed, so taps during a page change do not queue up further ones.
    if (!InputController::canInput())
        return;
    Vibrate();
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    // Closes the gate right after the click is accepted, before any animation starts.
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (button)
        Object_Scale_Animation(button);
    StartCoroutine(onScreenAnim(true));
}

void OnBoardingHelpPopup::onPreviousButtonclick(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    Vibrate();
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (CommonAnimationController* animation = CommonAnimationController::Instance.get())
        animation->Object_Scale_Animation(button, 0, false);
    // Passing false pages backwards; on the first page the coroutine returns without changing
    // anything.
    StartCoroutine(onScreenAnim(false));
}

void OnBoardingHelpPopup::closeButton(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (CommonAnimationController* animation = CommonAnimationController::Instance.get())
        animation->Object_Scale_Animation(button, 0, false);
    CloseThroughStack();
}

// Squeezes the control to 0.96 in 0.05 s, then stretches each axis on its own: y to 1.1 and back
// in 0.07 + 0.18 s, x to 1.07 and back in 0.15 + 0.1 s. Both finish 0.25 s after the squeeze. It
// ends at scale 1, so it suits controls that rest at that size.
void OnBoardingHelpPopup::Object_Scale_Animation(engine::GameObject* control) {
    if (!control)
        return;
    engine::Transform& t = control->transform();
    engine::Ref<engine::Transform> handle = &t;
    // Every stage looks the transform up again, as the control may be destroyed between two
    // tweens.
    engine::tween::Scale(t, 0.96f, 0.05f).SetTarget(&t).OnComplete([handle] {
        engine::Transform* x = handle.get();
        if (!x)
            return;
        engine::tween::ScaleY(*x, 1.1f, 0.07f).SetTarget(x).OnComplete([handle] {
            if (engine::Transform* y = handle.get())
                engine::tween::ScaleY(*y, 1.0f, 0.18f).SetTarget(y);
        });
        engine::tween::ScaleX(*x, 1.07f, 0.15f).SetTarget(x).OnComplete([handle] {
            if (engine::Transform* y = handle.get())
                engine::tween::ScaleX(*y, 1.0f, 0.1f).SetTarget(y);
        });
    });
}

void OnBoardingHelpPopup::OnBeginDrag(engine::PointerEventData& eventData) {
    // Marks the point that OnDrag measures the swipe from.
    if (InputController::canInput())
        touchDownPos = eventData.position;
}

void OnBoardingHelpPopup::OnDrag(engine::PointerEventData& eventData) {
    if (!InputController::canInput())
        return;
    SwipeMovePosition = eventData.position;
    // Only a move to the left counts, and it always goes forward. The distance is taken from the
    // start of the drag, so it stays past the limit as the finger moves on.
    if (SwipeMovePosition.x - touchDownPos.x < -kSwipeDistance)
        ChangeCreenOnSwipe();
}

void OnBoardingHelpPopup::ChangeCreenOnSwipe() {
    if (!InputController::canInput())
        return;
    Vibrate();
    // The same drag keeps sending events after the limit is passed; closing the gate for 1 s stops
    // them from turning further pages.
    InputController::Instance()->DisableInputForDelay(1.0f);
    // Takes the same path as the next button, so a swipe on the last page closes the popup.
    StartCoroutine(onScreenAnim(true));
}

void OnBoardingHelpPopup::OnScreenStatusUpdatedEventFire(bool /*isStatus*/, const std::string& screenName) {
    // Events for other screens only record their name. When the popup's own name arrives,
    // previousScreenName therefore holds the last other screen reported.
    if (screenName != gameObject().name()) {
        previousScreenName = screenName;
        return;
    }
    // Returning from the story video or a story screen clears the old highlight and selects a
    // control again after 1 s. SelectFirstSelectable itself checks for keyboard mode, so touch
    // users see no selection.
    if (previousScreenName == "OurStory_Video" || previousScreenName.find("OurStoryScreen") != std::string::npos) {
        if (KeyboardNavigationController* keyboard = KeyboardNavigationController::Instance.get())
            keyboard->ResetHighlightImageProperties();
        Invoke("SelectFirstSelectable", 1.0f);
    }
}
