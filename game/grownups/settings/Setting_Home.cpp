/*
 * Runs the Home page of the settings panel: its contents while shown and the answers to its
 * buttons. Showing the page subscribes to bundle downloads and language changes, chooses and
 * stacks the buttons, sets the founder's texts and closes the speech rows; hiding it ends the
 * subscriptions, the sound and the pending delayed calls. A language change in between repeats the
 * layout and text steps. Each button handler starts by asking InputController whether input is
 * allowed, then blocks further input for a moment and acts, often after a delay shorter than that
 * block. Services are looked up through their Instance when needed, since they may be absent.
 */
#include "game/grownups/settings/Setting_Home.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/GrownUpsLinks.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/review/NativeReview_Manager.h"
#include "game/grownups/settings/HomeCarousel.h"
#include "game/grownups/settings/SettingLinks.h"

using game::GrownUpsLinks;
using game::HomeCarousel;
using game::SettingLinks;

namespace {

// Ring and sound together; ClickOnly below gives the sound without the ring. With no panel alive
// both do nothing.
void Feedback() {
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get()) {
        panel->BtnClickRingParticle();
        panel->onButtonClickSoundForSetting();
    }
}

void ClickOnly() {
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get())
        panel->onButtonClickSoundForSetting();
}

void Press(engine::GameObject* button) {
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
}

// A missing stack and a refused spawn both end in the warning, so callers need no check of their
// own.
void OpenScreen(const char* name) {
    if (StackManager* stack = StackManager::Instance.get(); !stack || !stack->SpawnUIScreen(name, false, true))
        engine::Log::Warning("Setting_Home", "the screen", name, "is not there; nothing opens");
}

void Block(float seconds) {
    InputController::Instance()->DisableInputForDelay(seconds);
}

}  // namespace

// Rounds to whole seconds before splitting into minutes, so 59.6 becomes 60 and reads "01:00",
// never "00:60". Zero and negative input give "00:00". With `left` set, 75.4 reads "- 01:15".
std::string Setting_Home::FormatTime(float seconds, bool left) {
    const long whole = seconds > 0 ? std::lround(seconds) : 0;
    char text[24];
    std::snprintf(text, sizeof text, "%s%02ld:%02ld", left ? "- " : "", whole / 60, whole % 60);
    return text;
}

// The first page to wake keeps the Instance; a later one leaves it alone, and OnDestroy clears it
// only for the page that holds it.
void Setting_Home::Awake() {
    if (!Instance)
        Instance = this;
}

void Setting_Home::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

// The subscriptions capture a bare `this`, so each is kept in a member that OnDisable resets;
// otherwise an event could reach a page that is hidden or gone.
void Setting_Home::OnEnable() {
    finished_ = engine::Subscription(
        AssetBundleDownloader::OnDownloadedAssetBundle, [this](const std::shared_ptr<AssetInfo>& info) {
            // Any status other than Downloaded is passed on as a failure.
            if (info)
                OnBundleFinished(info->Name, info->Status == MyAssetBundleStatus::Downloaded);
        });
    progress_ = engine::Subscription(AssetBundleDownloader::AssetDownloadProgress,
                                     [this](const std::shared_ptr<AssetInfo>& info) {
                                         if (info)
                                             OnBundleProgress(info->Name, info->Progress);
                                     });
    // The offered buttons and the founder's signature both depend on the language, so they are
    // worked out again here just as on showing.
    locale_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent, [this](const Locale&) {
        LayoutButtons();
        ShowSpeechVariant();
        ApplyFounderTexts();
        // The rows offered changed: the keyboard's column follows.
        if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get())
            panel->FillKeyboardList();
    });
    if (StackManager* stack = StackManager::Instance.get())
        stack->MainScreenButtonsAnimtionOnDisable();
    LayoutButtons();
    ShowSpeechVariant();
    ApplyFounderTexts();
    if (HomeCarousel* pages = carousel.get()) {
        const ShopController* shop = ShopController::Instance.get();
        // True needs a valid shop country, a live ShopController and a launch count of at least 2;
        // with no controller the carousel is reset with false.
        pages->Reset(ShopController::IsValidCountryForShop && shop && shop->CurrentAppLaunchForShop > 1);
    }
    for (size_t n = 0; n < speechRows.size(); ++n)
        CloseRow(static_cast<int>(n));
    // -1 stands for no current row; OnDisable tests for it before closing one.
    CurrentPlayClip = -1;
}

void Setting_Home::OnDisable() {
    StopSoundifPlaying();
    finished_.reset();
    progress_.reset();
    locale_.reset();
    // A download left running while the tab is away is tested again on the next showing, never left locking
    // the rows.
    isAnySpeechDownloading = false;
    isDownloadingBundle = false;
    locked_ = false;
    // A press whose delay has not run out when the page is hidden is dropped here, so its link or
    // screen does not open afterwards.
    CancelInvoke();
    if (CurrentPlayClip >= 0)
        CloseRow(CurrentPlayClip);
    CurrentPlayClip = -1;
    if (StackManager* stack = StackManager::Instance.get()) {
        stack->MainScreenButtonsAnimtionOnDisable();
        stack->MainScreenButtonsAnimtionOnEnable();
    }
}

// Sets which buttons are offered, then places the active children of the column. The switching
// comes first because the placing reads the result, and it still happens when there is no column.
void Setting_Home::LayoutButtons() {
    const MultiUserController* users = MultiUserController::Instance.get();
    const bool rate = users && users->IsRateUsFlowEnable();
    const bool story = GameUIController::IsOurstoryVideoEnable();
    // Without a user controller sharing stays on offer, while rating above is withdrawn.
    const bool share = !users || users->IsNativeShareEnable();
    if (rateButton)
        rateButton->SetActive(rate);
    if (storyButton)
        storyButton->SetActive(story);
    if (shareButton)
        shareButton->SetActive(share);
    // Translation feedback stays offered in English too: English texts get reported like any other.
    if (feedbackButton)
        feedbackButton->SetActive(true);
    engine::GameObject* column = buttonColumn.get();
    if (!column)
        return;
    // The shown rows stand one under another from the top, spread over the column but never far apart.
    std::vector<engine::RectTransform*> shown;
    float heights = 0;
    // activeSelf looks at the child's own switch, so the rows are counted correctly even while a
    // parent is inactive.
    for (engine::Transform* child : column->transform().children())
        if (child->gameObject().activeSelf())
            if (auto* rect = child->gameObject().rectTransform()) {
                shown.push_back(rect);
                heights += rect->sizeDelta().y;
            }
    const float room = column->rectTransform() ? column->rectTransform()->sizeDelta().y - heights : 0;
    // Three rows of 80 in a column of 400 leave 160, or 80 per gap, which is cut to 30: the rows
    // stand at 0, -110 and -220. Rows too tall for the column make the room negative and still get
    // 8 between them, running past its end. The size test also avoids dividing by zero for a
    // single row.
    const float gap = shown.size() > 1 ? std::clamp(room / static_cast<float>(shown.size() - 1), 8.0f, 30.0f) : 0;
    float y = 0;
    for (engine::RectTransform* rect : shown) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -y});
        y += rect->sizeDelta().y + gap;
    }
}

// The short story shows the forParents text in place of the message and signature; the long one
// does the reverse.
void Setting_Home::ApplyFounderTexts() {
    const bool shortMessage = GameUIController::isShortOurStory();
    for (engine::Text* text : {signature.get(), message.get()})
        if (text)
            text->gameObject().SetActive(!shortMessage);
    if (forParents)
        forParents->gameObject().SetActive(shortMessage);
    engine::Text* text = signature.get();
    if (!text)
        return;
    auto* localised = text->gameObject().GetComponent<LocaleText_uGUI>();
    const bool fixed = GameUIController::CurrentLanguageCode() == "EN" && NativeReview_Manager::CountryCode() == "IN";
    // The localising component is switched off before the fixed name is written, so that it does
    // not put its own text over it, and on again once language or country no longer match.
    if (localised)
        localised->SetEnabled(!fixed);
    if (fixed)
        text->SetText(SettingLinks::SecondSignatureName);
}

// --- Buttons -----------------------------------------------------------------------------------------------------

void Setting_Home::onRateUsButtonClicked(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    StopSoundifPlaying();
    Feedback();
    // The block of 1 second outlasts the 0.4 second delay, so a second tap cannot queue the popup
    // twice.
    Block(1.0f);
    Press(button);
    if (GameUIController* central = GameUIController::Instance.get())
        central->Popup_Open_Delay(button, 0.4f, [](bool) {
            if (StackManager* stack = StackManager::Instance.get())
                stack->OpenRateUS();
        });
}

void Setting_Home::onOurStoreVideoButtonClicked(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    StopSoundifPlaying();
    Feedback();
    Block(0.5f);
    Press(button);
    Invoke("OurStoreCalled", 0.4f, [this] { OurStoreCalled(); });
}

// Runs 0.4 seconds after the press. A video already on the device opens offline too; the error
// popup needs both no file and no connection.
void Setting_Home::OurStoreCalled() {
    const OurStoryDownloadController* videos = OurStoryDownloadController::Instance.get();
    if (!(videos && videos->isVideoDownloadAtPath()) && !engine::Reachability::IsReachable()) {
        OpenScreen("NoInternetConnectionErrorPopup");
        return;
    }
    // The back step comes before the video opens, or it would act on the new screen instead.
    // Nothing below uses this object's members, so the rest still works if that step takes the
    // page away.
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
    OpenScreen("OurStory_Video");
    engine::PlayerPrefs::SetInt(game::prefs::kSettingPanelLaunchCount,
                                engine::PlayerPrefs::GetInt(game::prefs::kSettingPanelLaunchCount) - 1);
}

void Setting_Home::onTranslationFeedbackButtonClicked(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    ClickOnly();
    Block(0.5f);
    Press(button);
    if (StackManager* stack = StackManager::Instance.get();
        !stack || !stack->SpawnUIScreen("TranslationFeedbackPopup", false, true))
        engine::Log::Error("Setting_Home", "the translation feedback form could not be opened");
}

void Setting_Home::OnShareClick(engine::GameObject*) {
    if (!InputController::canInput())
        return;
    Block(0.5f);
    Feedback();
    // The share service is looked up when the delay ends, not at the press, and the callback holds
    // nothing of this page.
    Invoke("OnShare", 0.5f, [] {
        if (NativeShareController* share = NativeShareController::Instance.get())
            share->onNativeShare("General", NativeShareController::nativeSharePlace::settingScreen, "", false);
        else
            engine::Log::Warning("Setting_Home", "no share service; nothing is shared");
    });
}

void Setting_Home::onPrintAbleButtonClicked(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    Feedback();
    StopSoundifPlaying();
    Block(0.5f);
    Press(button);
    Invoke("OpenPrintables", 0.4f, [] { ShopController::OpenExternalURL(GrownUpsLinks::PrintablesURL); });
}

void Setting_Home::OnAnimatedGifsButtonClicked(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    StopSoundifPlaying();
    ClickOnly();
    Block(1.0f);
    Press(button);
    if (GameUIController* central = GameUIController::Instance.get())
        central->Popup_Open_Delay(button, 0.2f, [](bool) { OpenScreen("Animatedgifs_Popup"); });
}

void Setting_Home::onYoutubeVideoButtonClicked(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    Feedback();
    Block(1.0f);
    StopSoundifPlaying();
    Press(button);
    // The connection is tested at the press, after the feedback, so an offline tap still clicks
    // before the error popup appears.
    if (!engine::Reachability::IsReachable()) {
        OpenScreen("NoInternetConnectionErrorPopup");
        return;
    }
    if (OurStoryDownloadController* videos = OurStoryDownloadController::Instance.get())
        videos->getYoutubeLink();
}

void Setting_Home::onSocialPlatfomFollowButtonClicked(engine::GameObject* button) {
    if (!button || !InputController::canInput())
        return;
    Feedback();
    Block(1.0f);
    StopSoundifPlaying();
    Press(button);
    // The button's object name selects the target, so renaming one in the page template changes
    // what it opens. Youtube goes through the story controller at once, without the delay the web
    // pages get.
    const std::string& name = button->name();
    if (name == "Youtube") {
        if (OurStoryDownloadController* videos = OurStoryDownloadController::Instance.get())
            videos->getYoutubeLink();
        return;
    }
    if (name == "Instagram")
        url = SettingLinks::PhotosPageURL;
    else if (name == "Facebook")
        url = SettingLinks::FriendsPageURL;
    else if (name == "Pinterest")
        url = SettingLinks::BoardsPageURL;
    // `url` is a member read when the delay ends; the input block of 1 second keeps another press
    // from changing it during those 0.4 seconds.
    Invoke("OpenFollow", 0.4f, [this] { ShopController::OpenExternalURL(url); });
}

void Setting_Home::OnShopButtonClick(engine::GameObject* button) {
    if (!button || !InputController::canInput())
        return;
    Block(0.9f);
    Feedback();
    Press(button);
    // The choice is taken now and captured as a plain bool, so the button need not outlive the
    // 0.75 second delay. Any name but btn_ShopTShirt leads to the book address.
    const bool shirts = button->name() == "btn_ShopTShirt";
    Invoke("OpenShop", 0.75f, [shirts] {
        ShopController::OpenExternalURL(shirts ? ShopController::ShopURL() : ShopController::ShopURLBook());
    });
}
