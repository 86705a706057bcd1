/*
 * Runs a screen with two panels, one scrolled through four pages and the other a message, and lets
 * tabs or swipes switch between them. OnEnable chooses the starting panel, lays out rows for the
 * language and screen shape and hides the main menu; Start fades content in, and OnDisable brings
 * the menu back. Tabs and swipes set isleftpanel, which FadeScreen reads a moment later to
 * cross-fade the panels. CurrentPage is shared: stepping scrolls to the page after it, while
 * scroll tracking updates it from the handle. Share, video and close check the ScreenPress gate,
 * then close it before their delayed work.
 */
#include "game/menu/story/NewOurStoryScreen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/AboutPageRtlLineWrapper.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/scaling/CanvasAutoScalar.h"
#include "game/core/scroll/UIExtensions.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/ShopController.h"
#include "game/menu/MainScreen.h"
#include "game/menu/OnBoardingHelpPopup.h"
#include "game/menu/OurStory_Video.h"
#include "game/menu/story/StoryGate.h"
#include "game/menu/story/StoryServices.h"

using game::ScreenPress;
using game::StoryGate;

namespace {

constexpr const char* kScreen = "OurStoryScreen";
// Indexed by page minus one, and PageTarget brings the page into 1 to 4 before reading it. The
// names must match objects under PageContent, or a step ends in an error log without scrolling.
const char* const kPageTargets[] = {"page-1_up_txt", "page2_txt-msg", "page3_txt-msg", "page4_txt-msg"};

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void Show(engine::Transform* object, bool shown) {
    if (object)
        object->gameObject().SetActive(shown);
}
engine::CanvasGroup* Group(engine::GameObject* object) {
    return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}
void SetAlpha(engine::GameObject* object, float alpha) {
    if (engine::CanvasGroup* group = Group(object))
        group->SetAlpha(alpha);
}
engine::Tween FadeTo(engine::GameObject* object, float alpha, float seconds) {
    // A tween comes back in either case, so callers can chain OnComplete or SetDelay unchecked.
    // Without a canvas group a plain delay of the same length stands in, and FadeScreen's swap of
    // panels still happens on time.
    engine::Ref<engine::CanvasGroup> group = Group(object);
    if (!group)
        return engine::tween::DelayedCall(seconds, [] {});
    // The start value is read at the call, so a fade begins from whatever alpha the group has now.
    // The reference is tested on each tick in case the group goes away during the fade.
    return engine::tween::Value(group->alpha(), alpha, seconds,
                                [group](float a) {
                                    if (group)
                                        group->SetAlpha(a);
                                })
        .SetEase(engine::Ease::Linear);
}
void SetMainMenuAlpha(float alpha) {
    if (MainScreen* menu = MainScreen::Instance.get())
        if (engine::CanvasGroup* group = menu->mainmenuCanvasGroup.get())
            group->SetAlpha(alpha);
}
engine::Transform* Child(engine::GameObject* object, const char* path) {
    return object ? object->transform().Find(path) : nullptr;
}
// A line set in code, in display order for the right-to-left languages.
void SetLine(engine::Transform* where, const std::string& line) {
    engine::Text* text = where ? where->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text)
        return;
    const std::string code = GameUIController::CurrentLanguageCode();
    if (code == "IW")
        text->SetText(AboutPageRtlLineWrapper::WrapHebrew(line, text, 0));
    else if (code == "AR" || code == "FA" || code == "UR")
        text->SetText(AboutPageRtlLineWrapper::Shape(line, 0));
    else
        text->SetText(line);
}

bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes) {
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
}
// Points a localised text at another id and shows it in the language in force.
void SetTextId(engine::Transform* where, const std::string& id) {
    auto* localised = where ? where->gameObject().GetComponent<LocaleText_uGUI>() : nullptr;
    if (!localised || localised->txtID == id)
        return;
    localised->txtID = id;
    // The current locale is applied at once so the new id shows now. When no locale is loaded,
    // only the id changes.
    if (LocaleManager* locales = LocaleManager::Existing(); locales && locales->currentLocale)
        localised->OnLocaleChanged(*locales->currentLocale);
}
void SetSideMargins(engine::GameObject* row, float margin) {
    if (auto* layout = row ? row->GetComponent<engine::HorizontalLayoutGroup>() : nullptr) {
        // The padding is copied, changed and written back, so the top and bottom values stay as
        // they were.
        engine::RectOffset padding = layout->padding();
        padding.left = padding.right = margin;
        layout->SetPadding(padding);
    }
}

}  // namespace

NewOurStoryScreen::Swipe NewOurStoryScreen::Evaluate(engine::Vector3 start, engine::Vector3 end, bool storyChosen) {
    const float dx = end.x - start.x;
    // Both limits are excluded: a move of exactly 3 across is too short and one of 2 up or down is
    // too steep. From (0, 0) to (4, 1) with the message showing gives ToStory, while ending at (4,
    // 2) or (3, 0) gives None.
    if (std::fabs(dx) <= kSwipeMinX || std::fabs(end.y - start.y) >= kSwipeMaxY)
        return Swipe::None;
    // Moving right leads to the story and moving left to the message. A swipe towards the panel
    // already chosen matches neither test and ends as None.
    if (dx > 0 && !storyChosen)
        return Swipe::ToStory;
    if (dx < 0 && storyChosen)
        return Swipe::ToMessage;
    return Swipe::None;
}

std::string NewOurStoryScreen::PageTarget(int page, bool storyRow) {
    // This keeps the table index below within bounds. PageTarget(7, true) is treated as page 1 and
    // gives "page1_story_behind", while PageTarget(2, true) gives "page2_txt-msg".
    if (page < 1 || page > 4)
        page = 1;
    return page == 1 && storyRow ? "page1_story_behind" : kPageTargets[page - 1];
}

int NewOurStoryScreen::PageAt(float h, const std::array<float, 4>& d) {
    // Each range includes its lower dot and excludes its upper one, so no height belongs to two
    // pages. With dots at 10, 20, 30 and 40, a handle at 15 gives 2 and one at 20 gives 3; below
    // 10, or from 40 up, the result is 1.
    if (d[0] <= h && h < d[1])
        return 2;
    if (d[1] <= h && h < d[2])
        return 3;
    if (d[2] <= h && h < d[3])
        return 4;
    return 1;
}

void NewOurStoryScreen::Awake() {
    Instance = this;
}

void NewOurStoryScreen::OnDestroy() {
    // Another screen may have registered itself before this one is destroyed, and its entry must
    // stay.
    if (Instance.get() == this)
        Instance = nullptr;
}

void NewOurStoryScreen::OnEnable() {
    Instance = this;
    GameUIController* central = GameUIController::Instance.get();
    if (central) {
        // The flag is used as it stands for this showing and flipped for the next. With no
        // controller, isleftpanel keeps the value it had.
        isleftpanel = central->NewOurStoryAlternate;
        central->NewOurStoryAlternate = !central->NewOurStoryAlternate;
    }
    const std::string founder = LocalizationExtention::GetTextFromID("txt_messagefromwendo1");
    SetLine(Child(bottom_txt.get(), "txt-wendo"), "- " + founder);

    // GetRect ignores scroll reports until this turns true, so movement in the first 0.7 seconds
    // changes neither the page nor the handle.
    allowScrollMove = false;
    Invoke("GetScrollData", 0.7f, [this] { allowScrollMove = true; });

    // ApplyLanguageLayout and ApplyScreenType compare against upper-case codes, so the code is
    // brought to that form once here.
    const std::string code = engine::ToUpperAscii(GameUIController::CurrentLanguageCode());
    ApplyLanguageLayout(code);

    const ShopController* shop = ShopController::Instance.get();
    if (code == "EN" && shop && shop->detectedCountryCode == "IN") {
        const std::string& name = LocalizationExtention::IndiaSignatureName;
        if (txt_Wendo) {
            // The localised component is switched off before the plain name is written, so that
            // the two do not compete for the same text.
            if (auto* localised = txt_Wendo->GetComponent<LocaleText_uGUI>())
                localised->SetEnabled(false);
            SetLine(&txt_Wendo->transform(), name);
        }
        // Replaces the signature written near the top of this method, so it has to come after it.
        SetLine(Child(bottom_txt.get(), "txt-wendo"), "- " + name);
    }

    const ResolutionDetector* detector = ResolutionDetector::Instance.get();
    ApplyScreenType(detector ? detector->screenType : ScreenType::Normal, code);

    CurrentPage = 1;
    if (PageContent)
        if (engine::RectTransform* rect = PageContent->rectTransform())
            rect->SetAnchoredPosition({0, 0});
    if (isleftpanel) {
        Show(btn_share.get(), true);
        Show(leftPanel.get(), true);
        Show(rightPanel.get(), false);
    } else {
        // NextPage wraps from 4 to 1, so the first step taken from here lands on page 1.
        CurrentPage = 4;
        Show(btn_share.get(), false);
        // Start fades in only the story panel, so the message panel needs its full alpha here. The
        // story panel goes to 0 so that a later FadeScreen can raise it from there.
        SetAlpha(rightPanel.get(), 1);
        SetAlpha(leftPanel.get(), 0);
        Show(rightPanel.get(), true);
        Show(leftPanel.get(), false);
        OnChangeObject(btn_msg.get());
    }
    // Comes after both branches because it overrides the share button that the story branch has
    // just shown.
    if (OnBoardingHelpPopup::Instance)
        Show(btn_share.get(), false);
    // The callback holds a bare pointer to this screen, so the subscription must end with the
    // showing; OnDisable drops it.
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2) { ResolutionChangeEvent(); });
    SetMainMenuAlpha(0);
}

void NewOurStoryScreen::ApplyLanguageLayout(const std::string& code) {
    const bool founderFirst = IsOneOf(code, {"HI", "MR", "BHO", "NE", "GU"});
    // The flag is written for both outcomes, so moving from Hindi to English puts the rows back in
    // their usual order.
    for (engine::GameObject* row : {page1_uptext1.get(), page1_uptxt2.get(), screen2_page.get()})
        if (auto* layout = row ? row->GetComponent<engine::HorizontalLayoutGroup>() : nullptr)
            layout->SetReverseArrangement(founderFirst);
    if (!founderFirst) {
        // Bengali greets the parents on the short page, with no slider, portrait or signature.
        const bool bengali = code == "BN";
        // Other languages write the opposite value, which brings back what Bengali hid if the same
        // objects are laid out again.
        Show(Child(scroll2.get(), "rightside-slider"), !bengali);
        Show(Child(content2.get(), "page-1_up_txt/txt-wendo"), !bengali);
        Show(Child(content2.get(), "page1_txt-founder"), !bengali);
        SetTextId(Child(content2.get(), "page-1_up_txt/txt-msg"),
                  bengali ? "txtDearParentsTeachers" : "txt_messagefromwendo");
        if (engine::Transform* main = Child(content2.get(), "page1_main_txt"))
            if (auto* fitter = main->gameObject().GetComponent<engine::ContentSizeFitter>())
                fitter->SetEnabled(bengali);
        Show(bottom_txt.get(), !bengali);
    }

    Show(screen1.get(), true);  // the adults' message is always on
    Show(screen2.get(), false);

    // Exactly one of the two scroll areas is wanted: "FR" gets the long pages, "BN" and "HI" the
    // short one.
    const bool longPages = code == "EN" || IsOneOf(code, {"FR", "ES", "DE", "PT", "RU"});
    Show(scroll1.get(), longPages);
    Show(scroll2.get(), !longPages);
    // A preference that was never stored counts as 1, so the row shows in English unless 0 was
    // saved. Whether this row is active also decides where PageAnimationMove scrolls for page 1.
    if (code == "EN")
        Show(page1_story_text.get(), engine::PlayerPrefs::GetInt(game::prefs::kIsDeviceSupportVideo, 1) != 0);
    else if (longPages)
        Show(page1_story_text.get(), false);
}

float NewOurStoryScreen::SideMargin(ScreenType type, bool storyRow, float pageWidth) {
    const float wanted = type == ScreenType::ExtraWide ? (storyRow ? 300 : 200) : type == ScreenType::Wide ? 120 : 50;
    // The pages sit beside the story's drawing, so a wide screen's margins would squeeze a title to a word a line.
    return pageWidth > 0 ? std::min(wanted, pageWidth / 4) : wanted;
}

void NewOurStoryScreen::ApplyScreenType(ScreenType type, const std::string& code) {
    const engine::RectTransform* page = PageContent ? PageContent->rectTransform() : nullptr;
    const float width = page ? page->rect().width : 0;
    SetSideMargins(Page1_up_text.get(), SideMargin(type, false, width));
    SetSideMargins(page1_story_text.get(), SideMargin(type, true, width));

    // The margins above are set for every shape; the sizes below are changed only on the two tall
    // ones.
    if (type != ScreenType::Tall && type != ScreenType::ExtraTall)
        return;
    const bool tall = type == ScreenType::Tall;
    if (engine::Transform* speech = Child(rightPanel.get(), "Page-1/bottom-panel/txt-speech"))
        if (engine::RectTransform* rect = speech->asRect())
            rect->SetSizeWithCurrentAnchors(1, tall ? 515 : 600);
    if (code == "BN")
        if (engine::Transform* main = Child(content2.get(), "page1_main_txt"))
            if (auto* size = main->gameObject().GetComponent<engine::LayoutElement>()) {
                // The flexible share is set to 0 along with the preferred width, so the layout
                // does not hand this text spare room beyond it.
                size->SetPreferredWidth(tall ? 364 : 346);
                size->SetFlexibleWidth(0);
            }
}

void NewOurStoryScreen::Start() {
    engine::GameObject* bar = scroll ? &scroll->gameObject() : nullptr;
    engine::Ref<NewOurStoryScreen> self = this;
    // Runs from a tween's completion as well as directly, so it looks up the screen and its
    // scrollbar again when called instead of relying on them still being there.
    auto fadeBar = [self] {
        if (NewOurStoryScreen* s = self.get())
            if (engine::Transform* scrollbar = s->scroll ? s->scroll->transform().Find("Scrollbar") : nullptr)
                FadeTo(&scrollbar->gameObject(), 1, 0.35f).SetDelay(0.2f);
    };
    // The bar waits for the panel: 0.35 seconds of panel fade, a 0.2 delay and 0.35 for the bar
    // make 0.9 in all. With the message panel there is no first fade, and the bar is up after
    // 0.55.
    if (isleftpanel)
        FadeTo(leftPanel.get(), 1, 0.35f).OnComplete(fadeBar);
    else
        fadeBar();
    (void)bar;
}

void NewOurStoryScreen::OnDisable() {
    // Putting an empty subscription in place of the live one stops resolution events from reaching
    // a hidden screen.
    resolution_ = {};
    CurrentPage = 1;
    // The panel and the scrollbar go back to 0, the value the fades in Start rise from.
    SetAlpha(leftPanel.get(), 0);
    if (scroll)
        if (engine::Transform* bar = scroll->transform().Find("Scrollbar"))
            SetAlpha(&bar->gameObject(), 0);
    SetMainMenuAlpha(1);
}

// --- Panels ------------------------------------------------------------------------------------------------------

void NewOurStoryScreen::OnChangeObject(engine::GameObject* button) {
    // One flag drives both tabs, so the story tab's disabled mark and the message tab's enabled
    // mark are switched together. A null button, or one that is neither tab, changes nothing.
    const bool message = button && button == btn_msg.get();
    if (!button || (button != btn_yt.get() && !message))
        return;
    if (engine::Transform* off = Child(btn_yt.get(), "OurStory-disable"))
        off->gameObject().SetActive(message);
    if (engine::Transform* on = Child(btn_msg.get(), "message-enable"))
        on->gameObject().SetActive(message);
}

void NewOurStoryScreen::OnYoutubeButtonClick(engine::GameObject* button) {
    isleftpanel = true;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    Show(btn_share.get(), !OnBoardingHelpPopup::Instance);
    OnChangeObject(button);
    // Stepping from 4 wraps to page 1. If isdown is still set, this first step is refused;
    // OnCurrentValuechanged then clears it and makes the step itself, provided the gate is open.
    CurrentPage = 4;
    PageAnimationMove(isdown);
    FadeScreen();
    OnCurrentValuechanged(4);
}

void NewOurStoryScreen::OnYoutubeButtonPost(engine::GameObject* button) {
    // Closing the gate first is what sets the swipe's path apart from the tab press: the pages are
    // scrolled once, and no handle move is scheduled.
    ScreenPress::CloseGate(1);
    isleftpanel = true;
    Show(btn_share.get(), !OnBoardingHelpPopup::Instance);
    OnChangeObject(button);
    CurrentPage = 4;
    PageAnimationMove(isdown);
    FadeScreen();
    OnCurrentValuechanged(4);  // finds the gate closed
}

void NewOurStoryScreen::OnMessageButtonClick(engine::GameObject* button) {
    isleftpanel = false;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    Show(btn_share.get(), false);
    OnChangeObject(button);
    FadeScreen();
}

void NewOurStoryScreen::OnMessageButtonPost(engine::GameObject* button) {
    // The swipe's version of the message tab: no bounce or click, and the gate is shut while the
    // panels change.
    ScreenPress::CloseGate(1);
    isleftpanel = false;
    Show(btn_share.get(), false);
    OnChangeObject(button);
    FadeScreen();
}

void NewOurStoryScreen::FadeScreen() {
    // Every call takes a new number, and steps still waiting with an older one give up. Two
    // presses within 0.1 seconds therefore lead to one fade, the one for the second press.
    const int generation = ++fadeGeneration_;
    engine::Ref<NewOurStoryScreen> self = this;
    Invoke("FadeScreen", 0.1f, [self, generation] {
        NewOurStoryScreen* s = self.get();
        if (!s || generation != s->fadeGeneration_)
            return;
        engine::GameObject* in = s->isleftpanel ? s->leftPanel.get() : s->rightPanel.get();
        engine::GameObject* out = s->isleftpanel ? s->rightPanel.get() : s->leftPanel.get();
        engine::Ref<engine::GameObject> inRef = in, outRef = out;
        // The incoming panel is switched on before its own fade, and the outgoing one is switched
        // off only once it has faded to 0, about 0.4 seconds after the press. The number is tested
        // again because another press can come during this fade.
        FadeTo(out, 0, 0.3f).OnComplete([self, generation, inRef, outRef] {
            NewOurStoryScreen* live = self.get();
            if (!live || generation != live->fadeGeneration_)
                return;
            Show(inRef.get(), true);
            Show(outRef.get(), false);
            FadeTo(inRef.get(), 1, 0.3f);
        });
    });
}

// --- Swipes ------------------------------------------------------------------------------------------------------

void NewOurStoryScreen::Update() {
    engine::Camera* camera = engine::Camera::main();
    // Swipe limits are in world units, so screen positions are converted at a fixed depth of 10.
    // With no main camera the screen position is used as it is.
    auto world = [camera](engine::Vector2 screen) {
        return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 10}) : engine::Vector3{screen.x, screen.y, 0};
    };
    // In keyboard navigation the mouse button plays the part of the finger, and touches are not
    // read in that frame.
    if (KeyboardNavigationController::isKeyBoardNavigation) {
        if (engine::Input::GetMouseButtonDown(0))
            touchStartPos = world(engine::Input::mousePosition().xy());
        if (engine::Input::GetMouseButtonUp(0)) {
            touchEndPos = world(engine::Input::mousePosition().xy());
            EvaluateSwipe();
        }
        return;
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            // The newest finger takes over. If a second one lands, lifting the first no longer
            // ends the swipe, because its id does not match.
            finger_ID = touch.fingerId;
            touchStartPos = world(touch.position);
        } else if (touch.fingerId == finger_ID &&
                   (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)) {
            // A cancelled touch ends the swipe just as a lifted finger does.
            finger_ID = -1;
            touchEndPos = world(touch.position);
            EvaluateSwipe();
        }
    }
}

void NewOurStoryScreen::EvaluateSwipe() {
    // A tap that ends exactly where it began stops here with its points kept; the next press and
    // release write over them.
    if (!touchStartPos || !touchEndPos || *touchStartPos == *touchEndPos)
        return;
    const Swipe swipe = Evaluate(*touchStartPos, *touchEndPos, isleftpanel);
    // Both points are cleared before the panel changes, so one gesture is counted once.
    touchStartPos.reset();
    touchEndPos.reset();
    if (swipe == Swipe::ToStory)
        OnYoutubeButtonPost(btn_yt.get());
    else if (swipe == Swipe::ToMessage)
        OnMessageButtonPost(btn_msg.get());
}

// --- Pages -------------------------------------------------------------------------------------------------------

void NewOurStoryScreen::PageAnimationMove(bool pointerDown) {
    // A step asked for while the pointer is down is dropped whole: CurrentPage does not advance
    // either.
    if (pointerDown)
        return;
    // CurrentPage has to hold the page before the wanted one on entry, so 2 leads to page 3 and 4
    // leads to page 1.
    CurrentPage = NextPage(CurrentPage);
    const std::string target = PageTarget(CurrentPage, page1_story_text && page1_story_text->activeSelf());
    engine::Transform* found = Child(PageContent.get(), target.c_str());
    engine::RectTransform* content = PageContent ? PageContent->rectTransform() : nullptr;
    if (!found || !found->asRect() || !content || !scroll) {
        engine::Log::Error("NewOurStoryScreen", "no page", target, "to scroll to");
        return;
    }
    UIExtensions::ScrollToRect(*scroll, *found->asRect(), *content);
}

void NewOurStoryScreen::OnCurrentValuechanged(int current) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(1);
    // The argument is the page to step from, so passing 1 scrolls to page 2. isdown is cleared
    // because PageAnimationMove would refuse the step while it is set.
    CurrentPage = current;
    isdown = false;
    PageAnimationMove(isdown);
    // The handle follows a little later and reads CurrentPage at that time, after the step has
    // advanced it.
    Invoke("ForceCurserMove", 0.15f, [this] { ForceCurserMove(); });
}

void NewOurStoryScreen::ForceCurserMove() {
    MoveHandleTo(CurrentPage);
}

void NewOurStoryScreen::MoveHandleTo(int page) {
    // The handle stays put for a page outside 1 to 4 or a missing dot. Otherwise it takes only the
    // dot's height, with x and z set to 0.
    if (page < 1 || page > 4 || !handle || !pageDots[page - 1])
        return;
    engine::RectTransform* rect = handle->rectTransform();
    engine::RectTransform* dot = pageDots[page - 1]->rectTransform();
    if (rect && dot)
        engine::tween::AnchorPos3D(*rect, {0, dot->anchoredPosition().y, 0}, 0.2f);
}

void NewOurStoryScreen::GetRect(engine::Vector2) {
    if (!allowScrollMove || !handle)
        return;
    // PageAt needs all four heights to compare, so one missing dot ends the tracking for this
    // report.
    std::array<float, 4> dots{};
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* dot = pageDots[i] ? pageDots[i]->rectTransform() : nullptr;
        if (!dot)
            return;
        dots[i] = dot->anchoredPosition().y;
    }
    const int page = PageAt(handle->rectTransform()->anchoredPosition().y, dots);
    // Reports within the same page are ignored, so they do not start the handle's tween again.
    if (page != CurrentPage) {
        MoveHandleTo(page);
        CurrentPage = page;
    }
}

void NewOurStoryScreen::StartAutoScroll(float delay) {
    engine::Ref<NewOurStoryScreen> self = this;
    // Makes one step per call. isdown is read when the delay ends, so a pointer held down at that
    // moment cancels the step, and it is not retried here.
    Invoke("StartAutoScroll", delay, [self] {
        if (NewOurStoryScreen* s = self.get())
            s->PageAnimationMove(s->isdown);
    });
}

void NewOurStoryScreen::ResolutionChangeEvent() {
    // While another screen is on top, the change is ignored.
    if (ScreenPress::Top() != kScreen)
        return;
    if (CanvasAutoScalar* scaler = CanvasAutoScalar::Instance.get())
        scaler->reCalculateData();
    // In each pass all four fitters go off before any goes on again, and the passes end with them
    // enabled. A page without its text or fitter is skipped.
    for (int pass = 0; pass < 2; ++pass)
        for (bool on : {false, true})
            for (int i = 1; i <= 4; ++i) {
                const std::string name = "page" + std::to_string(i) + "_main_txt";
                if (engine::Transform* text = Child(PageContent.get(), name.c_str()))
                    if (auto* fitter = text->gameObject().GetComponent<engine::ContentSizeFitter>())
                        fitter->SetEnabled(on);
            }
}

// --- Share, video, close -----------------------------------------------------------------------------------------

void NewOurStoryScreen::onShareButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    // The gate closes for 1 second, longer than the 0.3 second wait below, so a second press
    // cannot queue the same action again.
    ScreenPress::CloseGate(1);
    if (isComeFromSetting) {
        shareOurStory();
        return;
    }
    Invoke("onNativeButtonPress", 0.3f, [] { StoryGate::Open(11); });
}

void NewOurStoryScreen::shareOurStory() {
    game::storyservices::Share().onNativeShareWithImage("", false);
    ScreenPress::CloseGate(0.5f);
}

void NewOurStoryScreen::onVideoBtnClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(1);
    // The wait is shorter than the gate's 1 second. The flag is set on the screen just opened, and
    // is skipped when Open gives nothing or the object has no video component.
    Invoke("OpenVideo", 0.85f, [] {
        engine::GameObject* opened = ScreenPress::Open("OurStory_Video");
        if (OurStory_Video* video = opened ? opened->GetComponent<OurStory_Video>() : nullptr)
            video->isFromOurStory = true;
    });
}

void NewOurStoryScreen::onCloseButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.8f);
    // The callback captures nothing from this screen, so going back does not depend on it still
    // being there.
    Invoke("onClosePress", 0.3f, [] { ScreenPress::Back(); });
}
