/*
 * Runs the star popup from the choice to the stored rating. While enabled it listens to the star
 * row's event; eventGet then shows the thank-you for five, or the feedback form for one to four.
 * The thank-you, a sent form and the cross each schedule OnCloseButton under the same name,
 * cancelling the earlier timer first. OnCloseButton leaves the screen stack and lets
 * CallAfterClose store the rating, and OnDisable does this for a popup that goes another way.
 * isClosePressed tells these paths that closing has begun.
 */
#include "game/grownups/review/starforgame.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedDevice.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/controller/WebServiceSettings.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/review/NativeReview_Manager.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/grownups/review/StarForRateUs.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Empty text counts as blank too, because all_of is true for an empty range. Taking each byte as
// unsigned char matters for non-English text: isspace is undefined for negative values other than
// EOF.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Gives "EN" when the manager, its current locale or the locale's name is lacking.
std::string LanguageName() {
    LocaleManager* locales = LocaleManager::Existing();
    const std::string name = locales && locales->currentLocale ? locales->currentLocale->languageName : "";
    return name.empty() ? "EN" : name;
}

// A coroutine that posts the form and reports through `done`, if there is one. Both parameters are
// taken by value so that they live in the coroutine's frame after PostFeedback has returned.
engine::Routine SendFeedback(engine::FormFields fields, std::function<void(bool)> done) {
    const std::string base = game::WebServiceSettings::BaseUrl();
    if (base.empty()) {
        engine::Log::Error("starforgame", "feedback not sent: no service address is set");
        if (done)
            done(false);
        co_return;
    }
    engine::HttpOptions options;
    options.caFile = game::WebServiceSettings::CaFile();
    options.maxBodyBytes = 64 << 10;  // the answer is discarded
    auto transfer = engine::HttpClient::StartPostForm(base + starforgame::kFeedbackPath, fields, options);
    // Suspends until the transfer ends instead of blocking. The lambda can capture by reference
    // because `transfer` lives in the coroutine's frame across the wait.
    co_await engine::WaitUntil([&] { return transfer->isDone(); });
    const auto& response = transfer->response();
    // Success needs both a response without failure and a 2xx status: 204 passes, 302 and 500 do
    // not.
    const bool ok = response.ok() && response.statusCode >= 200 && response.statusCode < 300;
    if (ok)
        engine::Log::Info("starforgame", "feedback sent");
    else
        engine::Log::Error("starforgame", "feedback not sent:",
                           response.error.empty() ? "HTTP " + std::to_string(response.statusCode) : response.error);
    if (done)
        done(ok);
}

}  // namespace

void starforgame::PostFeedback(const std::string& feedback, const std::string& languageName,
                               std::function<void(bool)> done) {
    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        engine::Log::Error("starforgame", "feedback not sent: no central controller");
        // Here `done` hears false before PostFeedback returns; on the other path SendFeedback
        // calls it.
        if (done)
            done(false);
        return;
    }
    const engine::FormFields fields = {
        {"feedback", feedback},
        {"appname", COLOURING_PRODUCT_NAME},
        {"language", languageName.empty() ? "EN" : languageName},
        {"appversion", COLOURING_PRODUCT_VERSION},
        {"platform", "Google"},
    };
    central->StartCoroutine(SendFeedback(fields, std::move(done)));
}

// --- Showing ----------------------------------------------------------------------------------------------------

void starforgame::Start() {
    firstShown_ = true;
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->PlayAssetBundleSound("pleaseeeee", 0, SoundType::vocal);
    Show(MainContainer.get(), true);
    Show(ThankFor4Container.get(), false);
    Show(ThankFor5Container.get(), false);
    // The hint may come one second from now at the earliest. A SpawnTime of 0 means Start has not
    // run, and Update does nothing.
    SpawnTime = engine::Time::timeAsDouble() + 1.0;
    // Disables Send for the empty field at the start, before any change has reached the listener.
    OnFeedbackChanged("");
}

void starforgame::OnEnable() {
    // The event is static and outlives the popup, so the subscription is kept in choice_ and
    // dropped in OnDisable.
    choice_ = engine::Subscription(StarForRateUs::OnClickEvent, [this](int n) { eventGet(n); });
    // Counts openings half a second in, before the one-second SpawnTime, so that Update tests the
    // parity of this opening. From 0 the first opening makes 1 and may show the hint; the next
    // makes 2 and does not.
    Invoke("AlternateAnimation", 0.5f, [] {
        engine::PlayerPrefs::SetInt(game::prefs::kAlternateAnimation,
                                    engine::PlayerPrefs::GetInt(game::prefs::kAlternateAnimation, 0) + 1);
    });
}

void starforgame::Update() {
    if (SpawnTime == 0 || engine::Time::timeAsDouble() < SpawnTime || count <= 0)
        return;
    if (engine::PlayerPrefs::GetInt(game::prefs::kAlternateAnimation, 0) % 2 == 0)
        return;
    // `count` is a number of updates: starting at 5, the fifth one that passes the tests above
    // shows the hint. It then stays at 0, so the hint is shown once for each popup.
    if (--count > 0)
        return;
    if (engine::GameObject* hint = checkmarkHint.get()) {
        const bool rtl = ArabicLanguageController::Instance && ArabicLanguageController::Instance->IsArabicLanguage;
        hint->transform().SetLocalScale({1, 1, 1});
        // 172 lies between the fourth star at 108 and the fifth at 216, below the row. The sign
        // follows the mirrored row in right-to-left languages.
        if (auto* rect = hint->rectTransform())
            rect->SetAnchoredPosition({rtl ? -172.0f : 172.0f, -100});
        hint->SetActive(true);
    }
}

// --- Choosing ---------------------------------------------------------------------------------------------------

void starforgame::eventGet(int n) {
    starCount = n;
    // Only the first choice sets the launch for the next prompt, however often the stars are
    // tapped again. Launches 3 and 4 both give 12; without the language controller the count is 0
    // and gives 8.
    if (!choiceMade_) {
        choiceMade_ = true;
        const int launches =
            PreferedLangugaeController::Instance ? PreferedLangugaeController::Instance->LaunchCountForInitalHelp : 0;
        engine::PlayerPrefs::SetInt(game::prefs::kShowEnjoyingGamePopupInSettingScreen, NextEnjoyingPrompt(launches));
    }
    if (n == 5) {
        Show(starContainer.get(), false);
        Show(checkmarkHint.get(), false);
        Show(ThankFor5Container.get(), true);
        LocalizationExtention::setTextWithID(txt_5starLoveGame.get(), "txt_rateThanks");
        // Once closing has begun, the panel and its text still change, but no confetti, sound or
        // new closing timer starts.
        if (!isClosePressed) {
            Show(confetti.get(), true);
            Invoke("RemoveConfetti", 2.0f, [this] { RemoveConfetti(); });
            if (AudioManager* audio = AudioManager::Instance.get(); audio && audio_ThumsUp)
                audio->StartCoroutine(audio->PlayClip(audio_ThumsUp, 0));
            // A repeated five restarts the three seconds instead of adding a second close. The
            // confetti goes after two, one second before the popup.
            CancelInvoke("OnCloseButton");
            Invoke("OnCloseButton", 3.0f, [this] { OnCloseButton(); });
        }
        return;
    }
    // A 0, the row's value before any star is entered, leaves both panels as they are.
    if (n >= 1) {
        Show(MainContainer.get(), false);
        Show(ThankFor4Container.get(), true);
    }
}

void starforgame::OnFeedbackChanged(const std::string& text) {
    if (engine::Button* send = sendButton.get())
        send->SetInteractable(!Blank(text));
}

void starforgame::OnFeedbackEndEdit(const std::string& text) {
    Currentfeedback = text;
}

// Posts the feedback and shows the thanks without waiting for the service's answer. After the
// press the panels change at 0.5 s, the clip plays at 1 s and the popup closes at 2.5 s.
void starforgame::OnSendButton(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    // Send takes what the field holds now: the field may still be in focus.
    if (engine::InputField* field = feedbackField.get())
        Currentfeedback = field->text();
    if (Blank(Currentfeedback))
        return;
    // One second without input outlasts the half second until the form is hidden, so a second tap
    // cannot post the same text again.
    InputController::Instance()->DisableInputForDelay(1.0f);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
    PostFeedback(Currentfeedback, LanguageName());
    Invoke("ShowFeedbackThanks", 0.5f, [this] {
        Show(ThankFor4Container.get(), false);
        // MainContainer was hidden when the form opened and holds the thank-you panel, so it has
        // to return first; the star row inside it is then hidden.
        Show(MainContainer.get(), true);
        Show(starContainer.get(), false);
        ShowThanks("txtThanksForFeedBack");
        Invoke("ThumbsUp", 0.5f, [this] {
            if (AudioManager* audio = AudioManager::Instance.get(); audio && audio_ThumsUp)
                audio->StartCoroutine(audio->PlayClip(audio_ThumsUp, 0));
        });
        CancelInvoke("OnCloseButton");
        Invoke("OnCloseButton", 2.0f, [this] { OnCloseButton(); });
    });
}

// Reuses the five-star panel with another text, so the lion appears for sent feedback as well.
void starforgame::ShowThanks(const std::string& txtID) {
    Show(ThankFor5Container.get(), true);
    LocalizationExtention::setTextWithID(txt_5starLoveGame.get(), txtID);
}

// --- Closing ----------------------------------------------------------------------------------------------------

void starforgame::OnCloseButtonPressed(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    RemoveConfetti();
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
    // Replaces any automatic close still waiting with one half a second away, which leaves time
    // for the button's animation.
    CancelInvoke("OnCloseButton");
    starCount = 0;
    // Set before the wait, so that a five arriving meanwhile cannot replace this close with its
    // own three-second one.
    isClosePressed = true;
    Invoke("OnCloseButton", 0.5f, [this] { OnCloseButton(); });
}

// Sets isClosePressed before leaving the stack, so that an OnDisable caused by that does not store
// the rating a second time.
void starforgame::OnCloseButton() {
    isClosePressed = true;
    CancelInvoke("OnCloseButton");
    // The lit stars are read straight from the row, so a star tapped less than two seconds before
    // closing still counts.
    if (StarForRateUs* row = StarForRateUs::Instance.get())
        starCount = row->curr_Star;
    StackManager* stack = StackManager::Instance.get();
    // Steps back only while this popup is on top; otherwise another screen would be closed in its
    // place.
    if (stack && stack->GetPeekScreenName() == kScreenName)
        stack->OnBackButtonPressed(true);
    CallAfterClose();
}

// Stores the outcome by starCount. Five is stored in any case, and the review is asked for after
// one second if the settings panel exists. One to four are stored, and the dislike counter raised,
// only while that panel exists. Zero stores nothing.
void starforgame::CallAfterClose() {
    if (starCount == 5) {
        engine::PlayerPrefs::SetInt(game::prefs::kGivenNumberOfStar, 5);
        engine::PlayerPrefs::SetInt(game::prefs::kShouldShowNativeReview, 1);
        if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get())
            panel->ShowNativeReviewAfterDelay(1.0f);
    } else if (starCount >= 1 && Setting_Panel_New::Instance) {
        engine::PlayerPrefs::SetInt(game::prefs::kDisLikeCounter,
                                    engine::PlayerPrefs::GetInt(game::prefs::kDisLikeCounter, 0) + 1);
        engine::PlayerPrefs::SetInt(game::prefs::kGivenNumberOfStar, starCount);
    }
}

void starforgame::RemoveConfetti() {
    CancelInvoke("RemoveConfetti");
    Show(confetti.get(), false);
}

void starforgame::OnDisable() {
    RemoveConfetti();
    // Stars lit but not yet delivered as a choice go through eventGet now, so that starCount is
    // set before CallAfterClose reads it.
    if (StarForRateUs* row = StarForRateUs::Instance.get(); starCount == 0 && row && row->curr_Star > 0)
        eventGet(row->curr_Star);
    if (!isClosePressed) {
        isClosePressed = true;
        CallAfterClose();
    }
    choice_.reset();
    // Writes 6 only where nothing is stored yet, and also for a popup closed without stars. Five
    // never writes it, so the test below succeeds only with a 6 stored earlier.
    if (starCount <= 4 && engine::PlayerPrefs::GetInt(game::prefs::kNextAutoStarPopUpLaunchCount, 0) == 0)
        engine::PlayerPrefs::SetInt(game::prefs::kNextAutoStarPopUpLaunchCount, 6);
    if (starCount == 5 && engine::PlayerPrefs::GetInt(game::prefs::kNextAutoStarPopUpLaunchCount, 0) == 6 &&
        NativeReview_Manager::CountryCode() == "IN")
        if (NativeReview_Manager* review = NativeReview_Manager::Instance.get())
            review->SpawnRateForGame();
}
