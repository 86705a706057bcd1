/*
 * Runs a page of two tabs: it switches between them, scrolls the story to a chosen section, and
 * handles share, close and a delayed review prompt. Awake lays the page out and selects the first
 * tab without animation while the story is still transparent, and Start fades it in 0.6 s later.
 * Later tab changes go through ScaleAnimation, which clears AllowInput until the button's bounce
 * ends and only then swaps the content. A section press becomes one sequence that moves the text,
 * the scrollbar and the handle together. OnEnable hides the main menu behind the page and
 * OnDisable brings it back.
 */
#include "game/menu/AboutusNew.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/AboutPageRtlLineWrapper.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/scroll/UIExtensions.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/GateMenuSeam.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/review/NativeReview_Manager.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/story/ScrollPositionManager.h"
#include "game/menu/story/StoryGate.h"
#include "game/menu/story/StoryServices.h"

using game::GateMenuSeam;
using game::ScreenPress;
using game::StoryGate;

namespace {

constexpr const char* kLabel = "AboutusNew";
// These two are the names of the tab objects themselves: HeaderButtonClick reads the pressed
// object's name and the panels compare it with them. A renamed object would match neither, leaving
// both contents at scale 0 and the blue background hidden.
constexpr const char* kOurStory = "Btn_OurStory";
constexpr const char* kForParents = "Btn_ForParents";

std::string Code() {
    return GameUIController::CurrentLanguageCode();
}
// Counts as left-to-right while there is no GameUIController.
bool RightToLeft() {
    const GameUIController* central = GameUIController::Instance.get();
    return central && central->IsRTLlangugaes();
}
void SetMask(engine::RectMask2D* mask, bool on) {
    if (mask)
        mask->SetEnabled(on);
}
void SetScale(engine::GameObject* object, float s) {
    if (object)
        object->transform().SetLocalScale({s, s, s});
}
void SetAlpha(engine::GameObject* object, float alpha) {
    if (object)
        if (auto* group = object->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(alpha);
}
// Does nothing when the menu or its canvas group is gone, so the page can also be disabled while
// the menu is being torn down.
void SetMainMenuAlpha(float alpha) {
    if (MainScreen* menu = MainScreen::Instance.get())
        if (engine::CanvasGroup* group = menu->mainmenuCanvasGroup.get())
            group->SetAlpha(alpha);
}

}  // namespace

void AboutusNew::Awake() {
    // Makes the HeaderButtonClick call below take its immediate path, without bounce or sound.
    FromEnable = true;
    Instance = this;
    // Reads the flag and clears it in one step, so the next opening of the page does not inherit
    // this one's origin.
    isComeFromSetting = std::exchange(GateMenuSeam::AboutOpenedFromSettings, false);
    SetOurStoryScreen();
    ModifySecondContainer();
    HeaderButtonClick(ButtonOurStory.get());
    // Must follow HeaderButtonClick, which sets the story's scale to 1 and would undo the 0 set
    // here. English keeps scale 1 and only fades in; the other languages also grow from 0 in
    // FadeInOurStoryScreen.
    SetAlpha(OurStoryContent.get(), 0);
    SetScale(OurStoryContent.get(), Code() == "EN" ? 1.0f : 0.0f);
}

void AboutusNew::OnDestroy() {
    // Clears the reference only if it is still this page, so an old page destroyed late does not
    // unregister its successor.
    if (Instance.get() == this)
        Instance = nullptr;
}

void AboutusNew::SetOurStoryScreen() {
    if (FullContent)
        FullContent->gameObject().SetActive(true);
    if (PageContent)
        if (engine::RectTransform* rect = PageContent->rectTransform()) {
            // Zeroes the position first, then the left and right offsets. The vertical offsets are
            // read back after the move and written unchanged, so only the horizontal fit is
            // altered.
            rect->SetAnchoredPosition({0, 0});
            rect->SetOffsetMin({0, rect->offsetMin().y});
            rect->SetOffsetMax({0, rect->offsetMax().y});
        }
}

// Gives the second tab separate insets for English and for the rest. The English text keeps 180
// free at the bottom and 140 at the top, the others 100 and 160; the sides are 50 in both cases.
void AboutusNew::ModifySecondContainer() {
    const bool english = Code() == "EN";
    if (ForParentHeader)
        ForParentHeader->SetAnchoredPosition({0, english ? -30.0f : -50.0f});
    if (ForParentText) {
        ForParentText->SetOffsetMin({50, english ? 180.0f : 100.0f});
        ForParentText->SetOffsetMax({-50, english ? -140.0f : -160.0f});
    }
}

void AboutusNew::OnEnable() {
    if (shareButton) {
        const MultiUserController* profiles = MultiUserController::Instance.get();
        // Without a profiles controller the button stays visible; only a controller that disables
        // sharing hides it.
        shareButton->SetActive(!profiles || profiles->IsNativeShareEnable());
    }
    SetMainMenuAlpha(0);
    FounderLine(false);
    if (NativeReview_Manager::IsRateUsFlowEnable() && !NativeReview_Manager::IsReviewFlowCompleted()) {
        // A request that has already succeeded is not repeated, but the 15 s wait starts either
        // way.
        if (NativeReview_Manager& review = game::storyservices::Review(); !review.isRequestSuccess)
            review.RequestReviewFlow();
        // The name is what OnDisable cancels by, so leaving the page early drops the prompt.
        Invoke("CheckReviewConditions", 15.0f, [this] { CheckReviewConditions(); });
    }
}

void AboutusNew::Start() {
    Invoke("FadeInOurStoryScreen", 0.6f, [this] { FadeInOurStoryScreen(); });
}

void AboutusNew::OnDisable() {
    CancelInvoke("CheckReviewConditions");
    SetMainMenuAlpha(1);
}

// Builds the founder line from two localised texts and fits it to the language. The text is shaped
// before it is set, because right-to-left languages need their own order and line breaks. With
// sizeBoxAlways false, English keeps the box as it was laid out.
void AboutusNew::FounderLine(bool sizeBoxAlways) {
    engine::Text* line = ForParentsFoundersText.get();
    if (!line)
        return;
    std::string text = "- " + LocalizationExtention::GetTextFromID("txt_messagefromwendo1") + " " +
                       LocalizationExtention::GetTextFromID("txt_founderof");
    const bool english = Code() == "EN";
    if (!english) {
        if (LocaleManager* locales = LocaleManager::Existing())
            locales->ChangeFontForText(line, false, false);
        // Hebrew goes through its own line wrapper, as every other Hebrew text of the page does.
        if (Code() == "IW")
            text = AboutPageRtlLineWrapper::WrapHebrew(text, line, 0);
        else if (RightToLeft())
            text = AboutPageRtlLineWrapper::Shape(text, 0);
    }
    line->SetText(text);
    // A language switch passes true, since the box may still be sized for the previous language
    // when the new one is English.
    if (!english || sizeBoxAlways) {
        if (BottomTextContainer)
            BottomTextContainer->SetSizeDelta({BottomTextContainer->sizeDelta().x, 40});
        if (engine::RectTransform* rect = line->rectTransform()) {
            rect->SetSizeDelta({rect->sizeDelta().x, 40});
            rect->SetAnchoredPosition({0, -187});
        }
    }
}

// Runs when the 15 s are over and checks the top screen again, because another screen may have
// covered the page without disabling it. The preference is stored even when there is no manager to
// show the prompt.
void AboutusNew::CheckReviewConditions() {
    if (ScreenPress::Top() != "ForParents" || NativeReview_Manager::CountryCode() == "IN")
        return;
    engine::PlayerPrefs::SetInt(game::prefs::kShouldShowNativeReview, 1);
    if (NativeReview_Manager* review = NativeReview_Manager::Instance.get())
        review->DisplayReviewConditions(0, false);
}

// Used for the first showing and again after a language change. The fade starts from the current
// alpha, so content that is already opaque stays so.
void AboutusNew::FadeInOurStoryScreen() {
    SetMask(FullContentMask.get(), true);
    engine::GameObject* content = OurStoryContent.get();
    if (!content)
        return;
    engine::Ref<engine::CanvasGroup> group = content->GetComponent<engine::CanvasGroup>();
    // The callback holds a reference and looks the group up on each step, since the page may be
    // destroyed during the 0.3 s.
    if (group)
        engine::tween::Value(group->alpha(), 1.0f, 0.3f, [group](float a) {
            if (engine::CanvasGroup* g = group.get())
                g->SetAlpha(a);
        }).SetTarget(*group);
    engine::tween::Scale(content->transform(), 1.0f, 0.3f);
}

// --- Tabs --------------------------------------------------------------------------------------------------------

void AboutusNew::HeaderButtonClick(engine::Transform* tab) {
    if (!tab)
        return;
    if (!AllowInput && !ScreenPress::GateOpen())
        return;
    if (RightToLeft())
        ScreenPress::CloseGate(1);
    const std::string name = tab->gameObject().name();
    // Pressing the open tab changes nothing. currentActiveButton is written by SetBlueActiveBg,
    // the last step of a switch, so during the bounce it still names the old tab.
    if (name == currentActiveButton)
        return;
    // The first selection is applied at once. If Awake had no story button, the flag stays set and
    // the user's first press takes this path instead.
    if (FromEnable) {
        FromEnable = false;
        AdjustTopPanel(name, true);
        AdjustBottomPanelContent(name);
        SetBlueActiveBg(name, true);
        return;
    }
    // The content changes only after the bounce, about 0.3 s later, and not at all if the page has
    // gone by then.
    engine::Ref<AboutusNew> self = this;
    ScaleAnimation(&tab->gameObject(), [self, name] {
        if (AboutusNew* page = self.get()) {
            page->AdjustTopPanel(name, false);
            page->AdjustBottomPanelContent(name);
            page->SetBlueActiveBg(name, false);
        }
    });
}

// Each tab carries two looks: child 0 for selected and child 1 for unselected. Both are kept
// active and shown or hidden by scale. Choosing For Parents gives its child 0 scale 1 and its
// child 1 scale 0, and Our Story the reverse.
void AboutusNew::AdjustTopPanel(const std::string& name, bool firstTime) {
    for (engine::Transform* button : {ButtonOurStory.get(), ButtonForParents.get()})
        if (button)
            for (int i = 0; i < std::min(2, button->childCount()); ++i)
                button->GetChild(i)->gameObject().SetActive(true);
    auto looks = [](engine::Transform* chosen, engine::Transform* other) {
        if (chosen && chosen->childCount() >= 2) {
            chosen->GetChild(0)->SetLocalScale({1, 1, 1});
            chosen->GetChild(1)->SetLocalScale({0, 0, 0});
        }
        if (other && other->childCount() >= 2) {
            other->GetChild(0)->SetLocalScale({0, 0, 0});
            other->GetChild(1)->SetLocalScale({1, 1, 1});
        }
    };
    if (name == kOurStory) {
        looks(ButtonOurStory.get(), ButtonForParents.get());
        // On the first selection the mask is left alone, because FadeInOurStoryScreen turns it on.
        if (RightToLeft() && !firstTime)
            SetMask(FullContentMask.get(), true);
    } else if (name == kForParents) {
        looks(ButtonForParents.get(), ButtonOurStory.get());
        // The right-to-left body is laid out unclipped (its shaped lines are measured against the whole width).
        if (RightToLeft())
            SetMask(FullContentMask.get(), false);
    }
}

// Both contents stay active and the hidden one is only scaled to 0. A name that matches neither
// tab leaves both hidden.
void AboutusNew::AdjustBottomPanelContent(const std::string& name) {
    for (engine::GameObject* content : {OurStoryContent.get(), ForParentContent.get()})
        if (content) {
            SetScale(content, 0);
            content->SetActive(true);
        }
    if (name == kOurStory) {
        SetScale(OurStoryContent.get(), 1);
        if (scroll) {
            // 1 is the top of the text. Stopping the movement keeps a leftover swipe from carrying
            // the page away from it.
            scroll->SetVerticalNormalizedPosition(1);
            scroll->StopMovement();
        }
    } else if (name == kForParents) {
        SetScale(ForParentContent.get(), 1);
    }
}

void AboutusNew::SetBlueActiveBg(const std::string& name, bool firstTime) {
    engine::Transform* bg = BlueActiveBg.get();
    engine::Transform* one = bg ? bg->Find("ActiveBg_1") : nullptr;
    engine::Transform* two = bg ? bg->Find("ActiveBg_2") : nullptr;
    engine::Transform* three = bg ? bg->Find("ActiveBg_3") : nullptr;
    if (!one || !two || !three) {
        engine::Log::Error(kLabel,
                           "ActiveBg children not found! Make sure ActiveBg_1, ActiveBg_2, and ActiveBg_3 exist "
                           "as children of BlueActiveBg.");
        return;
    }
    if (name != kOurStory && name != kForParents) {
        bg->gameObject().SetActive(false);
        // With no active name stored, the next press of either tab counts as a change.
        currentActiveButton.clear();
        return;
    }
    bg->gameObject().SetActive(true);
    currentActiveButton = name;
    const bool story = name == kOurStory;
    if (firstTime) {
        one->gameObject().SetActive(story);
        two->gameObject().SetActive(false);
        three->gameObject().SetActive(!story);
        return;
    }
    one->gameObject().SetActive(false);
    two->gameObject().SetActive(true);
    three->gameObject().SetActive(false);
    // References rather than raw pointers, since the page can close within the 0.15 s.
    engine::Ref<engine::Transform> a = one, b = two, c = three;
    engine::tween::NewSequence().AppendInterval(0.15f).AppendCallback([a, b, c, story] {
        if (a && b && c) {
            a->gameObject().SetActive(story);
            b->gameObject().SetActive(false);
            c->gameObject().SetActive(!story);
        }
    });
}

// Plays the press sound, blocks input and bounces the button, then runs the callback. From scale 1
// it goes to 0.96, 1.07 and back to 1 in 0.05, 0.15 and 0.1 s. Without a button the callback runs
// at once.
void AboutusNew::ScaleAnimation(engine::GameObject* button, std::function<void()> callback) {
    ScreenPress::Click();
    ScreenPress::CloseGate(1);
    AllowInput = false;
    engine::Ref<AboutusNew> self = this;
    if (!button) {
        AllowInput = true;
        callback();
        return;
    }
    engine::Transform& t = button->transform();
    const float s = t.localScale().x;
    engine::tween::NewSequence()
        .Append(engine::tween::Scale(t, s - 0.04f, 0.05f))
        .Append(engine::tween::Scale(t, s + 0.07f, 0.15f))
        .Append(engine::tween::Scale(t, s, 0.1f))
        .AppendCallback([self, callback] {
            // Input is released before the callback, so the callback may start another animation.
            // If the page is gone, the callback is dropped.
            if (AboutusNew* page = self.get()) {
                page->AllowInput = true;
                callback();
            }
        });
}

// --- Close and share ---------------------------------------------------------------------------------------------

void AboutusNew::OnBtnCloseClick(engine::GameObject* button) {
    // Presses during a running bounce are ignored, so a double tap does not go back two screens.
    if (!AllowInput)
        return;
    ScaleAnimation(button, [] { ScreenPress::Back(); });
}

void AboutusNew::OnShareButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(1);
    if (isComeFromSetting) {
        if (!AllowInput)
            return;
        ScaleAnimation(button, [] {
            game::storyservices::Share().onNativeShareWithImage("", false);
            ScreenPress::CloseGate(1);
        });
        return;
    }
    // Outside the settings, sharing goes through the gate, opened after a short delay instead of
    // from a bounce callback.
    Invoke("onNativeButtonPress", 0.3f, [this] { onNativeButtonPress(); });
}

void AboutusNew::onNativeButtonPress() {
    StoryGate::Open(14);
}

// --- Sections ----------------------------------------------------------------------------------------------------

engine::RectTransform* AboutusNew::HandleBar() const {
    // Looks the bar up on each call; null when the handle or its child is missing, which callers
    // must check.
    if (!handle)
        return nullptr;
    engine::Transform* bar = handle->transform().Find(kHandleBar);
    return bar ? bar->asRect() : nullptr;
}

// Takes an index from 0 and clamps it, so 7 reads the sixth dot. A missing dot gives 0.
float AboutusNew::DotY(int index) const {
    const int i = std::clamp(index, 0, 5);
    const engine::GameObject* dot = pageDots[i].get();
    const engine::RectTransform* rect = dot ? dot->rectTransform() : nullptr;
    return rect ? rect->anchoredPosition().y : 0;
}

// Sections count from 1. The manager's headers are preferred and the index is clamped: with six
// headers, section 9 goes to index 5 and section 0 to index 0. Without them the page's own six are
// used, and a section outside 1 to 6 finds no target.
void AboutusNew::OnCurrentValuechanged(int section) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(1);
    CurrentPage = section;
    engine::RectTransform* target = nullptr;
    ScrollPositionManager* manager = scrollPositionManager.get();
    if (manager && !manager->sectionHeaders.empty()) {
        const int i = std::clamp(section - 1, 0, static_cast<int>(manager->sectionHeaders.size()) - 1);
        target = manager->sectionHeaders[i].get();
    } else if (section >= 1 && section <= 6) {
        target = OurStoryHeaders[section - 1].get();
    }
    // With no header to scroll to, the scrollbar and handle still show the chosen section.
    if (!target) {
        MoveHandleToCurrentPage(0.5f);
        return;
    }
    ScrollToRect(*target);
}

void AboutusNew::MoveHandleToCurrentPage(float duration) {
    ScrollPositionManager* manager = scrollPositionManager.get();
    if (manager && !manager->SectionPercentages.empty() && scrollbarPoint) {
        const auto& p = manager->SectionPercentages;
        const int i = std::clamp(CurrentPage - 1, 0, static_cast<int>(p.size()) - 1);
        // Percentages run down from the top while the scrollbar is 1 at the top, so 0.25 becomes
        // 0.75.
        scrollbarPoint->SetValue(1 - p[i]);
    }
    if (CurrentPage >= 1 && CurrentPage <= 6 && handle)
        if (engine::RectTransform* rect = handle->rectTransform())
            engine::tween::AnchorPos3D(*rect, {0, DotY(CurrentPage - 1), 0}, duration).SetEase(engine::Ease::Linear);
}

// Joins up to three half-second movements, of the text, the scrollbar and the handle, so that they
// end together. Each is left out when its objects are missing. SettleHandle follows once they are
// done.
void AboutusNew::ScrollToRect(engine::RectTransform& header) {
    ScrollPositionManager* manager = scrollPositionManager.get();
    // Found by identity in the manager's list. It stays -1 for a header from elsewhere, and then
    // neither scrollbar nor handle is animated.
    int index = -1;
    if (manager)
        for (std::size_t i = 0; i < manager->sectionHeaders.size(); ++i)
            if (manager->sectionHeaders[i].get() == &header)
                index = static_cast<int>(i);
    // The percentages may be fewer than the headers, so the index is checked against their own
    // size.
    const bool hasPercent = manager && index >= 0 && index < static_cast<int>(manager->SectionPercentages.size());
    const float value = hasPercent ? 1 - manager->SectionPercentages[index] : 1;

    engine::Sequence sequence = engine::tween::NewSequence();
    engine::RectTransform* content = PageContent ? PageContent->rectTransform() : nullptr;
    engine::Ref<engine::Scrollbar> bar = scrollbarPoint;
    if (content && scroll) {
        const float end = UIExtensions::ScrollToRectCalc(*scroll, header, *content);
        sequence.Join(engine::tween::AnchorPosY(*content, end, 0.5f)
                          .SetEase(engine::Ease::Linear)
                          .OnStart([bar] {
                              // The scrollbar is locked while the text moves, so a drag does not
                              // fight the tween.
                              if (bar)
                                  bar->SetInteractable(false);
                          })
                          .OnComplete([bar, hasPercent, value] {
                              if (!bar)
                                  return;
                              bar->SetInteractable(true);
                              // Sets the exact end value once more, after anything the moving text
                              // may have done to the scrollbar.
                              if (hasPercent)
                                  bar->SetValue(value);
                          }));
    }
    if (hasPercent && bar) {
        const float from = bar->value();
        sequence.Join(engine::tween::Value(from, value, 0.5f, [bar](float v) {
                          if (bar)
                              bar->SetValue(v);
                      }).SetEase(engine::Ease::Linear));
    }
    if (index >= 0 && handle)
        if (engine::RectTransform* rect = handle->rectTransform())
            sequence.Join(engine::tween::AnchorPos3D(*rect, {0, DotY(index), 0}, 0.5f).SetEase(engine::Ease::Linear));
    engine::Ref<AboutusNew> self = this;
    sequence.AppendCallback([self, index] {
        if (AboutusNew* page = self.get())
            page->SettleHandle(index);
    });
}

// Brings the bar back to handleSizeNormal in 0.2 s and puts the handle exactly on its dot. Without
// a bar neither happens.
void AboutusNew::SettleHandle(int index) {
    engine::RectTransform* bar = HandleBar();
    if (!bar) {
        engine::Log::Error(kLabel, "handle is null");
        return;
    }
    // An earlier size tween is stopped first, otherwise two would write the size at once.
    if (handleSizeTween.IsActive())
        handleSizeTween.Kill();
    handleSizeTween = engine::tween::To([bar] { return bar->sizeDelta(); },
                                        [bar](engine::Vector2 v) { bar->SetSizeDelta(v); }, handleSizeNormal, 0.2f);
    handleSizeTween.SetEase(engine::Ease::OutQuad);
    if (index >= 0 && handle)
        if (engine::RectTransform* rect = handle->rectTransform())
            rect->SetAnchoredPosition({0, DotY(index)});
}

// --- Language switcher -------------------------------------------------------------------------------------------

void AboutusNew::ForEditorLocalization() {
    SetOurStoryScreen();
    ModifySecondContainer();
    // The body is hidden for the second in which the new language's texts settle, then shown again
    // with the founder line rebuilt.
    if (PageContent)
        PageContent->SetActive(false);
    Invoke("ManageBottomText_EditorLocalization", 1.0f, [this] {
        if (PageContent)
            PageContent->SetActive(true);
        FounderLine(true);
        FadeInOurStoryScreen();
    });
}
