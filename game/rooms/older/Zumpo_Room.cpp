/*
 * Runs the older room's screen: its buttons, the side views and the garden bundle. The dance,
 * instrument, family and friends buttons go through BeginPress, which takes the owner's
 * isAnimationPlaying as a lock, and the figure performs 0.4 s later; returning to the main view or
 * enabling the room again releases the lock. The side views share one place a page to the right
 * and are reached by sliding MainContainer, with screentocall naming the view in use. The garden's
 * look goes through ShowGarden, driven by Start, the download event and the garden button.
 */
#include "game/rooms/older/Zumpo_Room.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/SkeletonPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/ZumpoRoomBundleManager.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/PreferenceKeys.h"
#include "game/rooms/older/OlderRoomClips.h"
#include "game/rooms/older/SpotlightTour.h"

using game::MyAssetBundleStatusName;
using game::ScreenPress;
using game::SpotlightTour;

namespace {

constexpr const char* kLabel = "Rooms";

// The delayed calls ask for the figure again when they fire instead of capturing it at the press,
// so one that has gone in the meantime shows up as null.
ManageZumpoParent* Figure() {
    return ManageZumpoParent::Instance.get();
}

MainScreen_Zumpo* Owner() {
    return MainScreen_Zumpo::Instance.get();
}

void StopFigureAudio() {
    if (ManageZumpoParent* figure = Figure())
        if (engine::AudioSource* source = figure->src_audio.get())
            source->Stop();
}

engine::RectTransform* Rect(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? o->rectTransform() : nullptr;
}

// Returns the garden bundle if the download table has a usable entry for it and the bundle manager
// exists, otherwise null. Callers treat null as not downloaded yet.
std::shared_ptr<const engine::Bundle> RegisteredGarden() {
    const std::string& name = AssetBundleManager::assetNameZumpoGardenBundle;
    auto it = AssetBundleManager::dictDownloadedBundles.find(name);
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    if (it == AssetBundleManager::dictDownloadedBundles.end() || !it->second || !bundles)
        return nullptr;
    return bundles->GetAssetBundle(name);
}

}  // namespace

// Wraps any integer into the table, negative ones included: 7 gives index 2, and -1 gives (-1 + 5)
// % 5 = 4, the last dance. A plain % would leave -1 negative and read before the array.
const char* Zumpo_Room::DanceChoice(int draw) {
    static const char* const kDances[] = {"Intro/Dance/Zu_Dance_HipMove", "Intro/Dance/Zu_Dance_Kick",
                                          "Intro/Dance/Zu_Dance_Legs_Up_Penguin", "Intro/Dance/Zu_Dance_Roll_Over",
                                          "Intro/Dance/Zu_Jump_Dance"};
    return kDances[((draw % 5) + 5) % 5];
}

// Lists animation names in playing order: one for draws 0 to 2, three for the rest, with
// everything outside 0 to 4 taking the second trumpet. The list is never empty, which the bugle
// handler's parts.front() relies on.
std::vector<std::string> Zumpo_Room::InstrumentChoice(int draw) {
    switch (draw) {
        case 0:
            return {"Intro/Blowing_Whistle"};
        case 1:
            return {"Music_Game/Zu_Flute"};
        case 2:
            return {"Music_Game/Zu_Front_Bugal"};
        case 3:
            return {"Music_Game/Zu_Sexophone_P", "Music_Game/Zu_Sexophone", "Music_Game/Zu_Sexophone_R"};
        case 4:
            return {"Music_Game/Zu_Trumpet_P", "Music_Game/Zu_Trumpet", "Music_Game/Zu_Trumpet_R"};
        default:
            return {"Music_Game/Zu_Trumpet_2_P", "Music_Game/Zu_Trumpet_2", "Music_Game/Zu_Trumpet_2_R"};
    }
}

// The first room to wake keeps the Instance slot. OnDestroy clears it only for the room that holds
// it, so destroying a second room does not unregister the first.
void Zumpo_Room::Awake() {
    if (!Instance)
        Instance = this;
}

void Zumpo_Room::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

// A garden that is already registered is kept for the button, and is announced as new only while
// it has not been opened. Otherwise the download starts by itself, provided the device is online
// and has the room for it; failing either, the overlay keeps its look and the button can ask
// later.
void Zumpo_Room::Start() {
    if (!ZumpoRoomBundleManager::Instance)
        return;
    if (auto garden = RegisteredGarden()) {
        modeBundle = garden;
        if (engine::PlayerPrefs::GetInt(game::prefs::kISZumpoGardenOpen, 0) == 0)
            ShowGarden(game::rooms::GardenState::NewlyDownloaded);
        return;
    }
    if (ScreenPress::Online() && !GameUIController::ISRunningLowMemory(GameUIController::storageReuiredZumpoGarden))
        RequestGarden();
}

// Turns a garden state into what is visible. IndicatorsFor also receives whether the alert is
// showing now, so the answer can depend on the current look; a missing alert counts as not
// showing. Each part is optional and skipped when absent.
void Zumpo_Room::ShowGarden(game::rooms::GardenState state) {
    engine::GameObject* alert = AlertICon.get();
    const game::rooms::GardenIndicators shown = game::rooms::IndicatorsFor(state, alert && alert->activeSelf());
    if (engine::GameObject* overlay = DowloadButton.get()) {
        overlay->SetActive(shown.overlay);
        if (engine::Transform* icon = overlay->transform().Find("DowloadICon"))
            icon->gameObject().SetActive(shown.download);
        if (engine::Transform* busy = overlay->transform().Find("ProgressIcon"))
            busy->gameObject().SetActive(shown.progress);
    }
    if (alert)
        alert->SetActive(shown.alert);
}

void Zumpo_Room::RequestGarden() {
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    if (!bundles || !AssetBundleDownloader::Instance) {
        // Nothing would ever answer: the button keeps its download look and can be pressed again.
        engine::Log::Error(kLabel, "no download queue for the garden bundle; the download look stays");
        ShowGarden(game::rooms::GardenState::NotDownloaded);
        return;
    }
    bundles->LoadZumpoGardenBundle();
    ShowGarden(game::rooms::GardenState::Downloading);
}

void Zumpo_Room::DowloadComplete(const std::shared_ptr<AssetInfo>& info) {
    // Other bundles share the room's category (the room hub's own among them); they say nothing of the garden.
    if (!info || info->Name != AssetBundleManager::assetNameZumpoGardenBundle)
        return;
    // A status of Downloaded is not enough: the bundle must also be found in the download table.
    // Otherwise this counts as a failure and the download look returns, so the garden can be
    // requested again.
    auto garden = info->Status == MyAssetBundleStatus::Downloaded ? RegisteredGarden() : nullptr;
    if (!garden) {
        engine::Log::Error(kLabel, "the garden bundle did not arrive (", MyAssetBundleStatusName(info->Status),
                           "); the garden button can ask again");
        ShowGarden(game::rooms::GardenState::NotDownloaded);
        return;
    }
    modeBundle = garden;
    // The stored flag separates a first arrival, which is announced as new, from a garden the
    // player has already entered and which merely had to be fetched again.
    ShowGarden(engine::PlayerPrefs::GetInt(game::prefs::kISZumpoGardenOpen, 0) == 0
                   ? game::rooms::GardenState::NewlyDownloaded
                   : game::rooms::GardenState::Entered);
}

// Both subscriptions name this room as owner, and OnDisable removes them by that owner. Without
// that pairing, each time the room is enabled again it would add another handler and react to one
// event several times.
void Zumpo_Room::OnEnable() {
    engine::Ref<Zumpo_Room> self = this;
    AssetBundleDownloader::OnDownloadedAssetBundle.Subscribe(
        [self](const std::shared_ptr<AssetInfo>& info) {
            if (Zumpo_Room* room = self.get())
                room->DowloadComplete(info);
        },
        this);
    if (engine::PlayerPrefs::GetInt(game::prefs::kISZumpoGardenOpen, 0) != 0)
        if (engine::GameObject* overlay = DowloadButton.get())
            overlay->SetActive(false);
    // Releases the button lock, in case the room was left in the middle of a performance.
    // BeginPress would otherwise go on refusing presses.
    if (MainScreen_Zumpo* owner = Owner())
        owner->isAnimationPlaying = false;
    if (engine::PlayerPrefs::GetInt(game::prefs::kZumpoTouch, 0) == 1)
        if (engine::GameObject* help = Help.get())
            help->SetActive(false);
    // The layout is redone 0.5 s after the change, not inside the event, so it measures the size
    // the rect has by then.
    ResolutionDetector::OnResolutionChangedEvent.Subscribe(
        [self](engine::Vector2) {
            if (Zumpo_Room* room = self.get())
                room->Invoke("InitialChanges", 0.5f, [self] {
                    if (Zumpo_Room* r = self.get())
                        r->InitialChanges();
                });
        },
        this);
    Invoke("InitialChanges", 0.03f, [self] {
        if (Zumpo_Room* room = self.get())
            room->InitialChanges();
    });
}

// Undoes OnEnable, silences the room and restarts the background music. The demo flag is cleared
// after the figure has been parked, so the next visit does not begin in the demo flow.
void Zumpo_Room::OnDisable() {
    ResolutionDetector::OnResolutionChangedEvent.UnsubscribeOwner(this);
    AssetBundleDownloader::OnDownloadedAssetBundle.UnsubscribeOwner(this);
    if (engine::AudioSource* source = src_audio.get())
        source->Stop();
    if (MainScreen_Zumpo* owner = Owner()) {
        // A room on its way out takes the figure with it (the owner makes a new one next time); moving it out
        // of a tree being destroyed would leave the tree pointing at it.
        if (gameObject().pendingDestroy())
            StopFigureAudio();
        else
            owner->DisableZumpo();
        owner->isFromDemoScreen = false;
    }
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->StartBackgroundMusicinOurStory();
}

// Measures the room and lays out its pages. At a width of 1080 the views are 1080 wide, and the
// family, friends and demo views all sit at x 1080, so just one of them should be active at a
// time. If the width becomes 1920 while one is shown, the pager moves to 1920 as well; otherwise
// that view would end up partly off the screen.
void Zumpo_Room::InitialChanges() {
    engine::GameObject* root = &gameObject();
    if (engine::RectTransform* rect = root->rectTransform()) {
        width = rect->rect().width;
        height = rect->rect().height;
        PosX = width;
    }
    for (const engine::Ref<engine::GameObject>& view : {screen_Main, screen_Family, screen_Friends, screen_Demo})
        if (engine::RectTransform* rect = Rect(view))
            rect->SetSizeDelta({width, height});
    for (const engine::Ref<engine::GameObject>& view : {screen_Family, screen_Friends, screen_Demo})
        if (engine::RectTransform* rect = Rect(view))
            rect->SetAnchoredPosition({PosX, 0});
    // A side view being shown stays in place: the pager follows the new width.
    if (screentocall != "main")
        SetValues(PosX);
    if (engine::GameObject* main = screen_Main.get())
        for (const char* name : {"cupboard", "window", "Buttons_panel"})
            if (engine::Transform* part = main->transform().Find(name))
                if (auto* group = part->gameObject().GetComponent<engine::CanvasGroup>())
                    group->SetAlpha(1);
}

// Scrolls the pages by moving their container the opposite way: 0 shows the main view, and a value
// of PosX brings the side views into the frame.
void Zumpo_Room::SetValues(float value) {
    pager_ = value;
    if (engine::RectTransform* rect = Rect(MainContainer))
        rect->SetAnchoredPosition({-value, 0});
}

// Passes the main view on as the figure's place, or null if that view is missing. Without an owner
// nothing happens.
void Zumpo_Room::OnInitZumpoRoom(_ZumpoState state) {
    if (MainScreen_Zumpo* owner = Owner()) {
        engine::GameObject* main = screen_Main.get();
        owner->OnInitCharacterInSpecificScreen_Zumpo(state, main ? &main->transform() : nullptr);
    }
}

// The figure speaks through its own source, so that one is stopped first; otherwise its line and
// the room's clip would sound together.
void Zumpo_Room::PlayRoomClip(const std::string& clip) {
    StopFigureAudio();
    game::olderroom::PlayOnce(src_audio.get(), clip);
}

// Gate for the four performance buttons. It refuses while a performance runs or when there is no
// owner or figure. When it returns true the lock is already taken, so the caller must see that it
// is released, as the handlers do when an animation cannot be played.
bool Zumpo_Room::BeginPress(engine::GameObject* control) {
    MainScreen_Zumpo* owner = Owner();
    if (!owner || owner->isAnimationPlaying || !Figure())
        return false;
    if (engine::GameObject* help = Help.get())
        help->SetActive(false);
    ScreenPress::Click();
    ScreenPress::CommonBounce(control);
    owner->isAnimationPlaying = true;
    return true;
}

void Zumpo_Room::OnClickOfDanceButton(engine::GameObject* control) {
    if (!BeginPress(control))
        return;
    engine::Ref<Zumpo_Room> self = this;
    // The dance is drawn at the press and carried by value into the delayed call. Its range
    // matches the five names in DanceChoice.
    const int draw = engine::Random::Range(0, 5);
    Invoke("Dance", 0.4f, [self, draw] {
        Zumpo_Room* room = self.get();
        ManageZumpoParent* figure = Figure();
        if (!room || !figure)
            return;
        // The figure leaves its touch state for the performance. If the dance cannot play, the
        // block below puts the state, the idle loop and the lock back.
        figure->_currentZumpoState = _ZumpoState::None;
        room->PlayRoomClip("DanceRoom");
        if (!figure->Play(DanceChoice(draw), false)) {
            // A dance the figure lacks would never end: the room stays usable.
            figure->_currentZumpoState = _ZumpoState::ZumpoTouch;
            figure->Play("Intro/Idle", true);
            if (MainScreen_Zumpo* owner = Owner())
                owner->isAnimationPlaying = false;
        }
    });
}

// Plays a drawn instrument in one to three chained animations. Draw 3, for example, plays
// Zu_Sexophone_P and queues the other two behind it.
void Zumpo_Room::OnClickOfBugleButton(engine::GameObject* control) {
    if (!BeginPress(control))
        return;
    engine::Ref<Zumpo_Room> self = this;
    const int draw = engine::Random::Range(0, 6);
    Invoke("Instrument", 0.4f, [self, draw] {
        Zumpo_Room* room = self.get();
        ManageZumpoParent* figure = Figure();
        if (!room || !figure)
            return;
        figure->_currentZumpoState = _ZumpoState::None;
        const std::vector<std::string> parts = InstrumentChoice(draw);
        bool played = figure->Play(parts.front(), false);
        // Queuing stops at the first part that is refused. An incomplete chain is then treated
        // like a missing animation: back to idle, with the lock released.
        for (size_t i = 1; i < parts.size() && played; ++i)
            played = figure->Queue(parts[i]);
        if (!played) {
            figure->_currentZumpoState = _ZumpoState::ZumpoTouch;
            figure->Play("Intro/Idle", true);
            if (MainScreen_Zumpo* owner = Owner())
                owner->isAnimationPlaying = false;
            return;
        }
        // The whistle gets its sound from here, 0.5 s into the animation and so 0.9 s after the
        // press. The other draws start no clip in this handler.
        if (draw == 0)
            room->Invoke("BugleBlow", 0.5f, [self] {
                if (Zumpo_Room* r = self.get())
                    r->PlayRoomClip("BugleBlow");
            });
    });
}

// The figure first announces the family with an animation and a clip. If that animation cannot
// play, the view is opened directly, since the button would otherwise lead nowhere with the lock
// still held.
void Zumpo_Room::OnClickOfFamilyButton(engine::GameObject* control) {
    if (!BeginPress(control))
        return;
    engine::Ref<Zumpo_Room> self = this;
    Invoke("Family", 0.4f, [self] {
        Zumpo_Room* room = self.get();
        ManageZumpoParent* figure = Figure();
        if (!room || !figure)
            return;
        figure->_currentZumpoState = _ZumpoState::None;
        room->PlayRoomClip("FamilyIntro");
        if (!figure->Play("Intro/Zu_Say_Hello_Family", false))
            room->CallFamilyScreen();  // without the line the view still opens
    });
}

// Works like the family button, including opening the view directly when the figure's animation is
// refused.
void Zumpo_Room::OnClickOfFriendsButton(engine::GameObject* control) {
    if (!BeginPress(control))
        return;
    engine::Ref<Zumpo_Room> self = this;
    Invoke("Friends", 0.4f, [self] {
        Zumpo_Room* room = self.get();
        ManageZumpoParent* figure = Figure();
        if (!room || !figure)
            return;
        figure->_currentZumpoState = _ZumpoState::None;
        room->PlayRoomClip("FriendIntro");
        if (!figure->Play("Intro/Zu_Lets_Meet_My_Friends", false))
            room->CallFriendsScreen();
    });
}

// Opens the garden if its bundle is at hand, otherwise tries to fetch it. This button checks the
// press gate and the performance lock but does not take the lock, so it needs no release on any of
// its exits.
void Zumpo_Room::OnClickToyGarden(engine::GameObject* control) {
    MainScreen_Zumpo* owner = Owner();
    if (!ScreenPress::GateOpen() || (owner && owner->isAnimationPlaying))
        return;
    ScreenPress::CloseGate(1.0f);
    ScreenPress::Click();
    ScreenPress::CommonBounce(control);
    // The bundle may have been registered since Start looked, so the table is asked once more
    // before the press is treated as a download request.
    if (!modeBundle)
        modeBundle = RegisteredGarden();
    // A second shared pointer keeps the bundle held through this block, even if closing the room
    // releases the member.
    auto garden = modeBundle;
    if (garden) {
        // The garden is built before the room goes, so a garden that cannot be built leaves the room usable.
        GameUIController* central = GameUIController::Instance.get();
        engine::Transform* canvas = central && central->UICanvas ? &central->UICanvas->transform() : nullptr;
        auto made = engine::BundleTemplateRegistry::Instance().Instantiate(garden, "Screen-5", canvas);
        if (!made) {
            engine::Log::Error(kLabel, "Screen-5 ist null:", made.error());
            return;
        }
        // Written only after the garden screen exists, so a failed build does not mark the garden
        // as opened.
        engine::PlayerPrefs::SetInt(game::prefs::kISZumpoGardenOpen, 1);
        made.value()->SetName("NewActivityCC");
        if (StackManager* stack = StackManager::Instance.get()) {
            // The room has to leave the stack before the garden goes on. The other way round, the
            // back step would act on the garden, which would then be on top.
            stack->OnBackButtonPressed(true);
            stack->PushScreen(made.value());
        }
        return;
    }
    // The connection is tested before storage, so a device that fails both tests shows the
    // internet message. The download is requested only when both pass.
    if (!ScreenPress::Online()) {
        ScreenPress::Open("NewCCInternetError");
        return;
    }
    if (GameUIController::ISRunningLowMemory(GameUIController::storageReuiredZumpoGarden)) {
        ScreenPress::Open("NewCCSpaceError");
        return;
    }
    RequestGarden();
}

// Remembers the toy's animator on the first press; the family and friends views use it later to
// set the toy back to idle.
void Zumpo_Room::OnDinoToyButtonClick(engine::GameObject* control) {
    if (!DinoAnimator && control)
        DinoAnimator = control->GetComponent<engine::Animator>();
    engine::Animator* dino = DinoAnimator.get();
    if (!dino)
        return;
    ResolutionDetector* detector = ResolutionDetector::Instance.get();
    const ScreenType type = detector ? detector->screenType : ScreenType::Normal;
    // The three tall types use their own trigger. With no detector the type is Normal, which is
    // not among them.
    const bool tall = type == ScreenType::ExtraTall || type == ScreenType::Tall || type == ScreenType::NormalTall;
    dino->SetTrigger(tall ? "start_TAB" : "start");
}

// Opens and closes the lid on alternate presses. The 0.5 closing of the gate makes the pumpkin and
// garden buttons ignore presses that follow too soon.
void Zumpo_Room::OnPumpkinButtonClick(engine::GameObject* control) {
    MainScreen_Zumpo* owner = Owner();
    if (!control || !ScreenPress::GateOpen() || (owner && owner->isAnimationPlaying))
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    engine::Animator* animator = control->GetComponent<engine::Animator>();
    if (!animator)
        return;
    if (!animator->enabled()) {
        animator->SetEnabled(true);  // the first press only wakes it
        return;
    }
    // isLidOpen holds the state before this press: false sends Tap and becomes true, and the next
    // press sends TapReverse. The press that merely enables the animator returns earlier and
    // leaves the flag alone.
    animator->SetTrigger(isLidOpen ? "TapReverse" : "Tap");
    isLidOpen = !isLidOpen;
}

// screentocall has to be set before the slide, because the end of the slide reads it to choose the
// spotlight tour. The view is activated first so that it is visible while it moves in.
void Zumpo_Room::CallFamilyScreen() {
    screentocall = "family";
    if (engine::GameObject* view = screen_Family.get())
        view->SetActive(true);
    TransitScreenToScreen2();
    // Restarts the toy's idle state from its beginning, so it is not still in the middle of its
    // animation when the main view comes back.
    if (engine::Animator* dino = DinoAnimator.get())
        dino->Play("dino_Idle", 0, 0);
}

void Zumpo_Room::CallFriendsScreen() {
    screentocall = "friends";
    if (engine::GameObject* view = screen_Friends.get())
        view->SetActive(true);
    TransitScreenToScreen2();
    if (engine::Animator* dino = DinoAnimator.get())
        dino->Play("dino_Idle", 0, 0);
}

// Sets where the arrow keys lead from the close button. In the main view two of the four
// directions go to the family button; in a side view, or without that button, all four stay on the
// close button, so focus cannot wander to controls that have slid away.
void Zumpo_Room::CloseControlNavigation(bool mainView) {
    engine::Button* close = btnClose.get();
    if (!close)
        return;
    engine::Selectable* onward = mainView && btn_family ? btn_family.get() : close;
    close->SetNavigation(engine::Navigation::Explicit(close, onward, close, onward));
    if (!ScreenPress::KeyboardMode())
        return;
    // The links above are set in every input mode, but focus is moved to the close button only in
    // keyboard mode.
    if (ExplicitKeyboardNavigation* keys = navigator.get()) {
        keys->LastSelected = close;
        keys->SelectFirstSelectable();
    }
}

// Slides from the main view to the side view that the caller has activated. With PosX at 1080 the
// pager runs evenly from 0 to 1080, which moves the container to x -1080.
void Zumpo_Room::TransitScreenToScreen2() {
    CloseControlNavigation(false);
    engine::Ref<Zumpo_Room> self = this;
    engine::tween::Value(0, PosX, kPageSeconds,
                         [self](float v) {
                             if (Zumpo_Room* room = self.get())
                                 room->SetValues(v);
                         })
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            Zumpo_Room* room = self.get();
            if (!room)
                return;
            // The tour is chosen when the slide ends, not when it starts. If the room has gone
            // back to "main" by then, or the demo view is shown, there is no match and no tour
            // starts.
            SpotlightTour* tour = room->screentocall == "family"    ? room->_family_anim_script.get()
                                  : room->screentocall == "friends" ? room->_friends_anim_script.get()
                                                                    : nullptr;
            if (tour)
                tour->StartLightAnimation();
        });
}

// Slides back to the main view. The view name and the button lock are reset at once, while hiding
// the side view and returning the figure to its idle touch state wait for the end of the slide;
// hiding the view sooner would leave an empty page moving out.
void Zumpo_Room::ReturnToMain(engine::GameObject* view, float seconds) {
    engine::Ref<Zumpo_Room> self = this;
    engine::Ref<engine::GameObject> viewRef = view;
    // The target is the smaller of PosX and 0, so with a width of 1080 the pager runs from 1080
    // down to 0.
    engine::tween::Value(PosX, std::min(PosX, 0.0f), seconds,
                         [self](float v) {
                             if (Zumpo_Room* room = self.get())
                                 room->SetValues(v);
                         })
        .SetEase(engine::Ease::Linear)
        .OnComplete([viewRef] {
            if (engine::GameObject* v = viewRef.get())
                v->SetActive(false);
            if (ManageZumpoParent* figure = Figure()) {
                figure->_currentZumpoState = _ZumpoState::ZumpoTouch;
                figure->Play("Intro/Idle", true);
            }
        });
    screentocall = "main";
    if (MainScreen_Zumpo* owner = Owner())
        owner->isAnimationPlaying = false;
    CloseControlNavigation(true);
}

void Zumpo_Room::TransitToMainScreenFromFamilyScreen() {
    ReturnToMain(screen_Family.get());
}

void Zumpo_Room::TransitToMainScreenFromFriendsScreen() {
    ReturnToMain(screen_Friends.get());
}

// Keeps the state for the way back, where it decides how long the return slide takes.
void Zumpo_Room::CallDemoScreenScreen(_ZumpoState state) {
    _StateForDemoScreen = state;
    screentocall = "demo";
    if (engine::GameObject* view = screen_Demo.get())
        view->SetActive(true);
    TransitScreenToScreen2();
}

// Called when a routine finishes in the demo flow. The figure is set up in the main view before
// the slide starts, so it is already in place as that view comes in.
void Zumpo_Room::TransitToMainScreenFromDemoScreen() {
    MainScreen_Zumpo* owner = Owner();
    if (owner && owner->isFromDemoScreen)
        OnInitZumpoRoom(_ZumpoState::ZumpoTouch);
    ReturnToMain(screen_Demo.get(), _StateForDemoScreen == _ZumpoState::FindZumpoInGift ? 0.35f : kPageSeconds);
    // The close control is put back to full scale whatever scale the demo left it at, so it is
    // visible again in the main view.
    if (engine::GameObject* close = CloseCC.get())
        close->transform().SetLocalScale({1, 1, 1});
}
