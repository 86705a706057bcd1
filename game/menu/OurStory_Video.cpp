/*
 * Plays the story video from a local file, downloading it first when it is missing and the device
 * is online. Start or a play press leads either to StartPlayback, whose coroutine prepares the
 * player and swaps the controls, or to a download whose completion event calls StartPlayback in
 * turn. During playback a 0.1 s poll keeps the furthest time reached and brings up replay near the
 * end; OnDisable uses that time to decide on a review. The button handlers share the ScreenPress
 * gate, and in keyboard mode the focus follows the control being shown.
 */
#include "game/menu/OurStory_Video.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/scaling/CanvasAutoScalar.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/review/NativeReview_Manager.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/story/NewOurStoryScreen.h"
#include "game/menu/story/StoryGate.h"
#include "game/menu/story/StoryServices.h"

using game::ScreenPress;
using game::StoryGate;

namespace {

constexpr const char* kLabel = "OurStory_Video";

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
// Reads the object's own flag, and a null object counts as hidden.
bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}
void SetMainMenuAlpha(float alpha) {
    if (MainScreen* menu = MainScreen::Instance.get())
        if (engine::CanvasGroup* group = menu->mainmenuCanvasGroup.get())
            group->SetAlpha(alpha);
}
// Null when any link of the chain is absent, so callers test the result before touching the
// scaler.
engine::CanvasScaler* UIScaler() {
    GameUIController* central = GameUIController::Instance.get();
    engine::GameObject* canvas = central ? central->UICanvas.get() : nullptr;
    return canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
}
bool FileThere() {
    return game::storyservices::Video().isVideoDownloadAtPath();
}
void StopMusic() {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->StopBackgroundMusicinOurStory();
}
void StartMusic() {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->StartBackgroundMusicinOurStory();
}

}  // namespace

// The 15 s limit is inclusive: 15.0 s in "US" with the flow not completed gives true, 14.9 s gives
// false, and "IN" gives false however long the video was watched.
bool OurStory_Video::ReviewDue(double watchedSeconds, const std::string& country, bool flowCompleted) {
    return !flowCompleted && watchedSeconds >= kReviewSeconds && country != "IN";
}

void OurStory_Video::Awake() {
    Instance = this;
}

void OurStory_Video::OnDestroy() {
    // A newer player may have registered itself before this one is destroyed; the test keeps its
    // registration.
    if (Instance.get() == this)
        Instance = nullptr;
}

void OurStory_Video::OnEnable() {
    // Registers again on each enable, so a player that was hidden and comes back takes the
    // instance over from one enabled in between.
    Instance = this;
    SetMainMenuAlpha(0);
    // The handlers capture this, so the subscriptions live only while the screen is enabled;
    // OnDisable drops them.
    downloaded_ = engine::Subscription(OurStoryDownloadController::OnVideoDownloadCompleted,
                                       [this](bool ok) { OnVideoDownloadCompletedEvent(ok); });
    progress_ =
        engine::Subscription(AssetBundleDownloader::AssetDownloadProgress,
                             [this](const std::shared_ptr<AssetInfo>& request) { AssetDownloadProgress(request); });
    resolution_ =
        engine::Subscription(ResolutionDetector::OnResolutionChangedEvent, [this](engine::Vector2) { AdaptCanvas(); });
    // The player must be assigned before the screen is enabled, or its end and error events stay
    // unheard until the next enable.
    if (engine::VideoPlayer* player = thisVideoplayer.get()) {
        finished_ =
            engine::Subscription(player->loopPointReached, [this](engine::VideoPlayer&) { OnVideoPlayFinished(); });
        error_ = engine::Subscription(player->errorReceived,
                                      [this](engine::VideoPlayer&, const std::string& error) { OnVideoError(error); });
    }
    Invoke("selectSelectableAfterDelay", 0.7f, [this] { FocusOn(nullptr); });
    AdaptCanvas();
}

// Null outside keyboard mode, which turns FocusOn and DropFocus into no-ops there, so handlers
// call them without checking the mode.
ExplicitKeyboardNavigation* OurStory_Video::Navigator() {
    return ScreenPress::KeyboardMode() ? GetComponent<ExplicitKeyboardNavigation>() : nullptr;
}

void OurStory_Video::FocusOn(engine::GameObject* control) {
    ExplicitKeyboardNavigation* navigator = Navigator();
    if (!navigator)
        return;
    // A given control replaces the remembered one. With null, the remembered control survives only
    // while it is active in the hierarchy.
    if (control)
        navigator->LastSelected = control->GetComponent<engine::Selectable>();
    else if (engine::Selectable* last = navigator->LastSelected.get(); last && !last->gameObject().activeInHierarchy())
        navigator->LastSelected = nullptr;  // gone from the screen: the first control shown takes the focus
    navigator->SelectFirstSelectable();
}

void OurStory_Video::DropFocus() {
    if (ExplicitKeyboardNavigation* navigator = Navigator()) {
        navigator->LastSelected = nullptr;
        navigator->DeselectSelectable();
    }
}

void OurStory_Video::AdaptCanvas() {
    engine::CanvasScaler* scaler = UIScaler();
    const ResolutionDetector* detector = ResolutionDetector::Instance.get();
    if (!scaler)
        return;
    scaler->SetReferenceResolution({1136, 640});
    // The threshold is the reference shape itself, 1136 / 640 = 1.775. A 16:9 screen (1.778)
    // matches by height, a 4:3 screen (1.333) by width; without a detector the width is used.
    scaler->SetMatchWidthOrHeight(detector && detector->AspectRatio >= 1.775f ? 1.0f : 0.0f);
}

void OurStory_Video::Start() {
    const MultiUserController* profiles = MultiUserController::Instance.get();
    // Without a profile controller sharing counts as enabled, so only the two origin flags can
    // hide the button.
    Show(btn_share.get(), !isFromInitialHelp && !isFromOurStory && (!profiles || profiles->IsNativeShareEnable()));
    if (isFromInitialHelp)
        return;  // the onboarding pages host no player: the poster stays until play
    // With neither a file nor a connection nothing changes here: the play button stays, and
    // pressing it opens the connection popup.
    if (FileThere()) {
        Show(btn_Play.get(), false);
        StopMusic();
        StartPlayback(false);
    } else if (ScreenPress::Online()) {
        Show(btn_Play.get(), false);
        Show(btn_Download.get(), true);
        game::storyservices::Video().StartVideoDownloading();
    }
}

void OurStory_Video::StartPlayback(bool frameDelay) {
    // Only one playback routine may run. A second start while the first still waits for the player
    // would otherwise prepare and play twice.
    if (playback_)
        StopCoroutine(playback_);
    playback_ = StartCoroutine(PlayVideoAfterClicked(frameDelay));
}

engine::Routine OurStory_Video::PlayVideoAfterClicked(bool frameDelay) {
    // Replay asks for this wait, so that the Stop it has just issued and the new Prepare do not
    // fall in the same frame.
    if (frameDelay)
        co_await engine::WaitForEndOfFrame();
    Show(btn_Motivations.get(), false);
    engine::VideoPlayer* player = thisVideoplayer.get();
    if (!player) {
        engine::Log::Error(kLabel, "no video player");
        co_return;
    }
    player->url = game::storyservices::Video().videopath;
    // Play presses and finished downloads do not stop the music themselves; they rely on this
    // delayed call.
    Invoke("StopBGMusicAfterDelay", 0.5f, [] { StopMusic(); });
    player->Prepare();
    // A file that never prepares ends in the player's error, which brings the controls back.
    co_await engine::WaitUntil([this] {
        const engine::VideoPlayer* p = thisVideoplayer.get();
        // Three ways out: the player is gone, it is ready, or it reported an error. Without the
        // error test a damaged file would keep the routine waiting for good.
        return !p || p->isPrepared() || !p->lastError().empty();
    });
    // Fetched again because the player may have been destroyed during the wait, leaving the
    // earlier pointer dangling.
    player = thisVideoplayer.get();
    if (!player || !player->isPrepared())
        co_return;
    co_await engine::WaitForEndOfFrame();
    isPlayingVideo = true;
    player->Play();
    setKeybaordHighlight();
    Show(btn_Replay.get(), false);
    Show(btn_AllScreen.get(), true);
    // Cancelled first so that a replay or a second start does not leave two polls running.
    CancelInvoke("DisplayMessage");
    InvokeRepeating("DisplayMessage", 0.1f, 0.1f, [this] { DisplayMessage(); });
    // Zero means no routine is pending, so the next StartPlayback has nothing to stop.
    playback_ = 0;
}

void OurStory_Video::DisplayMessage() {
    const engine::VideoPlayer* player = thisVideoplayer.get();
    if (!player)
        return;
    // Keeps the maximum, not the current position: after watching to 20 s, a replay left at 5 s
    // still counts as 20 s for ReviewDue.
    if (player->time() > videoProgressTime)
        videoProgressTime = player->time();
    // With a length of 60 s, replay appears once the time passes 59.7 s. The length test matters
    // because an unknown length of 0 would otherwise count as the end at once.
    if (player->length() > 0 && player->length() - player->time() < 0.3)
        ShowEnded();
}

// Can run twice for one showing, first from the poll and then from the player's end event, so each
// step must bear repeating.
void OurStory_Video::ShowEnded() {
    CancelInvoke("DisplayMessage");
    ScreenPress::CloseGate(0.5f);
    Show(btn_Pause.get(), false);
    Show(btn_AllScreen.get(), false);
    Show(btn_Motivations.get(), false);
    Show(btn_Replay.get(), true);
    FocusOn(btn_Replay.get());
}

void OurStory_Video::OnVideoPlayFinished() {
    // Cleared here and not in ShowEnded, so the flag stays true through the last 0.3 s, when
    // replay is already visible.
    isPlayingVideo = false;
    ShowEnded();
}

void OurStory_Video::OnVideoError(const std::string& error) {
    // A damaged file: it goes (the next play fetches it again) and the poster with play comes back.
    engine::Log::Error(kLabel, "the story video cannot play:", error);
    isPlayingVideo = false;
    CancelInvoke("DisplayMessage");
    std::error_code removeError;
    // The error_code overload keeps a failed removal, such as a file already gone, from throwing;
    // the result is ignored on purpose.
    std::filesystem::remove(game::storyservices::Video().videopath, removeError);
    Show(btn_AllScreen.get(), false);
    Show(btn_Pause.get(), false);
    Show(btn_Replay.get(), false);
    Show(btn_Play.get(), true);
    Show(btn_Motivations.get(), true);
    FocusOn(btn_Play.get());
}

void OurStory_Video::setKeybaordHighlight() {
    FocusOn(btn_AllScreen.get());
}

// --- Buttons -----------------------------------------------------------------------------------------------------

void OurStory_Video::onPlayButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    Show(button, false);
    ScreenPress::CloseGate(0.5f);
    DropFocus();
    ScreenPress::Click();
    engine::VideoPlayer* player = thisVideoplayer.get();
    // A paused player resumes where it stood. If replay is showing, the video has reached its end,
    // so the press goes on to a fresh start instead.
    if (player && player->isPaused() && !Shown(btn_Replay.get())) {
        Show(btn_Motivations.get(), false);
        isPlayingVideo = true;
        player->Play();
        setKeybaordHighlight();
    } else if (FileThere()) {
        StartPlayback(false);
    } else if (ScreenPress::Online()) {
        Show(btn_Download.get(), true);
        game::storyservices::Video().StartVideoDownloading();
    } else {
        // The button was hidden on entry; only this branch starts nothing, so it must put the
        // button back.
        Show(button, true);
        FocusOn(button);
        ScreenPress::Open("NoInternetConnectionErrorPopup");
    }
}

void OurStory_Video::onPauseButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    Show(button, false);
    // In keyboard mode the gate stays open, so the play button focused below can be pressed right
    // away.
    if (!ScreenPress::KeyboardMode())
        ScreenPress::CloseGate(0.5f);
    isPlayingVideo = false;
    if (engine::VideoPlayer* player = thisVideoplayer.get())
        player->Pause();
    ScreenPress::Click();
    Show(btn_Play.get(), true);
    Show(btn_Motivations.get(), true);
    FocusOn(btn_Play.get());
}

void OurStory_Video::onClickAnyPlace(engine::GameObject*) {
    const engine::VideoPlayer* player = thisVideoplayer.get();
    if (!ScreenPress::GateOpen() || !player || !player->isPlaying() || Shown(btn_Pause.get()))
        return;
    // Keyboard mode skips the 3 s pause button: the press pauses at once.
    if (ScreenPress::KeyboardMode()) {
        onPauseButtonPressed(btn_Pause.get());
        return;
    }
    ScreenPress::CloseGate(0.5f);
    Show(btn_Pause.get(), true);
    // Drops a timer left from an earlier tap. Tap at 0 s, pause at 1 s, resume at 1.6 s, tap at
    // 2.2 s: the old timer would hide the button at 3 s, after only 0.8 s.
    CancelInvoke("DisablePauseButton");
    Invoke("DisablePauseButton", 3.0f, [this] { Show(btn_Pause.get(), false); });
}

void OurStory_Video::onReplayButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    Show(button, false);
    ScreenPress::CloseGate(0.5f);
    DropFocus();
    ScreenPress::Click();
    engine::VideoPlayer* player = thisVideoplayer.get();
    if (player)
        player->Stop();
    // Checked after Stop and before the restart, so a missing file leads back to the poster and
    // not to a failing Prepare.
    if (!FileThere()) {
        // The file went: play brings it back (downloading when online).
        Show(btn_Play.get(), true);
        Show(btn_Motivations.get(), true);
        FocusOn(btn_Play.get());
        return;
    }
    if (player)
        if (auto* picture = player->gameObject().GetComponent<engine::RawImage>()) {
            picture->SetEnabled(false);
            picture->SetEnabled(true);
        }
    StartPlayback(true);
}

void OurStory_Video::onCloseButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    StartMusic();
    Show(button, false);
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    ScreenPress::Back();
    SetMainMenuAlpha(1);
    if (NewOurStoryScreen* story = NewOurStoryScreen::Instance.get())
        story->StartAutoScroll(7.0f);
}

void OurStory_Video::onShareButtonClicked(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    engine::VideoPlayer* player = thisVideoplayer.get();
    // Paused by hand here, without the pause handler, because that one would close the gate and
    // play its own click.
    if (player && player->isPlaying()) {
        player->Pause();
        isPlayingVideo = false;
    }
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    if (!Shown(btn_Download.get()) && !Shown(btn_Replay.get()))
        Show(btn_Play.get(), true);
    if (isFromInitialHelp)
        StoryGate::Open(12);
    else
        game::storyservices::Share().onNativeShareWithImage("", false);
}

// --- Download ----------------------------------------------------------------------------------------------------

void OurStory_Video::OnVideoDownloadCompletedEvent(bool ok) {
    Show(btn_Download.get(), false);
    // The video starts by itself only if this screen is still on top; otherwise a finished
    // download just restores the poster controls.
    if (ok && ScreenPress::Top().find("OurStory_Video") != std::string::npos) {
        StartPlayback(false);
        return;
    }
    Show(btn_Play.get(), true);
    Show(btn_Motivations.get(), true);
    Show(btn_Replay.get(), false);
    FocusOn(btn_Play.get());
    // The popup may already be on top from another failure, and must not be opened twice.
    if (!ok && ScreenPress::Top() != "NoInternetConnectionErrorPopup")
        ScreenPress::Open("NoInternetConnectionErrorPopup");
}

void OurStory_Video::AssetDownloadProgress(const std::shared_ptr<AssetInfo>& request) {
    // The progress event also reports other bundles; only the story video's may move this bar.
    if (!request || request->Category() != AssetCategory::TWVideo || !btn_Download)
        return;
    // Progress runs from 0 to 100 while the fill takes 0 to 1: 45.7 gives a fill of 0.457 and, cut
    // to a whole number, the text "45%".
    if (engine::Transform* bar = btn_Download->transform().Find("Bar_Progess"))
        if (auto* fill = bar->gameObject().GetComponent<engine::Image>())
            fill->SetFillAmount(request->Progress / 100.0f);
    if (engine::Transform* label = btn_Download->transform().Find("Bar_Text"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>())
            text->SetText(std::to_string(static_cast<int>(request->Progress)) + "%");
}

// --- Hidden ------------------------------------------------------------------------------------------------------

void OurStory_Video::CallSettingScreen() {
    if (GameUIController* central = GameUIController::Instance.get())
        central->NextOpen_ParentShareScreen = GameUIController::NEXTOPEN_PARENTSHARESCREEN::Home;
    ScreenPress::Open("Setting_Panel");
}

void OurStory_Video::OnDisable() {
    // Undoes the match chosen by AdaptCanvas, since the scaler belongs to the shared UI canvas;
    // the automatic scaler recalculates only after that.
    if (engine::CanvasScaler* scaler = UIScaler())
        scaler->SetMatchWidthOrHeight(1);
    if (CanvasAutoScalar* autoScaler = CanvasAutoScalar::Instance.get())
        autoScaler->reCalculateData();
    StartMusic();
    // Assigning an empty subscription releases the handler, so no event reaches a disabled screen.
    downloaded_ = {};
    progress_ = {};
    resolution_ = {};
    finished_ = {};
    error_ = {};
    CancelInvoke("DisplayMessage");
    // Back to the settings only when the settings opened the player.
    if (!isFromOurStory && !isFromInitialHelp && ScreenPress::Top() != "OnBoardingHelpPopup")
        CallSettingScreen();
    if (isFromInitialHelp)
        SetMainMenuAlpha(1);
    // Onboarding ends here: the review below is for players opened from the settings or the story
    // screen.
    if (isFromInitialHelp)
        return;
    NativeReview_Manager& review = game::storyservices::Review();
    // Requested on each such close, even when ReviewDue then says no.
    review.RequestReviewFlow();
    if (ReviewDue(videoProgressTime, NativeReview_Manager::CountryCode(),
                  NativeReview_Manager::IsReviewFlowCompleted())) {
        engine::PlayerPrefs::SetInt(game::prefs::kShouldShowNativeReview, 1);
        review.DisplayReviewConditions(1.0f, false);
    }
}
