/*
 * Plays character intros on the main screen one at a time. StartAnimationFromMainScreen fills a
 * queue of names and arms a timer; StartFirstAnimation takes one name and starts its intro, and
 * AgainCounterForAnimation closes the turn and arms the next until the queue is empty.
 * startMainScreenAnimation marks a run in progress and isAnyOtherAnimationWorking a turn in
 * progress. Screen changes arm or cancel the timer between turns, so an intro starts only with the
 * menu on top.
 */
#include "game/menu/CharacterIntroController.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/LionSpineMainScreenController.h"
#include "game/menu/MainScreen.h"
#include "game/menu/MainScreenOtherCharacterIntro.h"
#include "game/menu/MainScreenRabbitSpine.h"

namespace {
constexpr const char* kLabel = "CharacterIntroController";
// Serves both as the anchor's name under "SafeArea/" and as the place handed to the character.
constexpr const char* kPlace = "Main_Left";
}  // namespace

// Draws random items until none are left. It empties the vector it is given, so callers that still
// need the list must pass a copy.
template <class T>
std::vector<T> CharacterIntroController::ShuffleList(std::vector<T>& items) {
    // A generator of its own: the places' order must not move the game's seeded random numbers along.
    static std::minstd_rand places(0x51ACE5u);
    std::vector<T> shuffled;
    while (!items.empty()) {
        const int at = std::uniform_int_distribution<int>(0, static_cast<int>(items.size()) - 1)(places);
        shuffled.push_back(items[at]);
        items.erase(items.begin() + at);
    }
    return shuffled;
}

void CharacterIntroController::Awake() {
    // A second controller removes itself before registering the timer's handler, so only the first
    // one plays intros.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    // Invoke is later called with only this name, so the handler must be registered before any
    // timer is armed.
    RegisterMessage(kStart, [this] { StartFirstAnimation(); });
    setDataOfVideo();
}

void CharacterIntroController::OnDestroy() {
    // The subscription's callback holds this object, so it is dropped before the object goes.
    screenEvents_.reset();
    isEventRegister = false;
    if (engine::GameObject* spine = Current_Spine.get())
        engine::Destroy(spine);
}

void CharacterIntroController::setDataOfVideo() {
    lstCharacterName.clear();
    lstDisplayCharacterName.clear();
    lstAnimationLocation.clear();
    lstDisplayAnimationLocation.clear();
    isAnyOtherAnimationWorking = false;
    lstCharacterIntroData = {{1, "Lion", "Zumpo", false}, {2, "Rabbit", "Tiko", false}};
    lstAnimationLocation = {"Main_Right", "Main_Right"};
}

// Compares the whole name, and is false while there is no stack or no screen on it.
bool CharacterIntroController::MainScreenOnTop() {
    StackManager* stack = StackManager::Instance.get();
    return stack && stack->PeekScreen() && stack->GetPeekScreenName() == "MainScreen";
}

// Cancelling first leaves one pending start at most; a repeated call restarts the wait.
void CharacterIntroController::Schedule(float seconds) {
    CancelInvoke(kStart);
    Invoke(kStart, seconds);
}

// Subscribes once, then begins a fresh run. If the menu is covered, no timer is armed here; the
// screen event does it when the menu returns, which works because startMainScreenAnimation is
// already set.
void CharacterIntroController::StartAnimationFromMainScreen() {
    if (!isEventRegister) {
        screenEvents_ = engine::Subscription(
            StackManager::OnScreenStatusUpdatedEvent,
            [this](bool status, std::string name) { OnScreenStatusUpdatedEventFire(status, name); });
        isEventRegister = true;
    }
    isAnyOtherAnimationWorking = false;
    ResetShowAnimation();
    startMainScreenAnimation = true;
    CancelInvoke(kStart);
    if (MainScreenOnTop())
        Invoke(kStart, kFirstDelay);
}

void CharacterIntroController::ResetShowAnimation() {
    for (CharacterIntroDetails& record : lstCharacterIntroData)
        record.isShowMainScreen = false;
    lstCharacterName.clear();
    lstDisplayCharacterName.clear();
    if (!isLionShowInSplashScreen)
        lstCharacterName.push_back("Lion");
    // The lion, if added above, counts towards the limit. With CurrentDisplayPlaceCount at 2 the
    // queue is Lion, Rabbit; at 1 it is Lion alone.
    for (const CharacterIntroDetails& record : lstCharacterIntroData) {
        if (static_cast<int>(lstCharacterName.size()) >= CurrentDisplayPlaceCount)
            break;
        if (record.Character_Name != "Lion")
            lstCharacterName.push_back(record.Character_Name);
    }
    if (isLionShowInSplashScreen && !lstCharacterName.empty())
        lstCharacterName.erase(lstCharacterName.begin());
    // A copy, because ShuffleList empties its argument.
    std::vector<std::string> places = lstAnimationLocation;
    lstDisplayAnimationLocation = ShuffleList(places);
}

void CharacterIntroController::ResetRectTransform(engine::GameObject& object) {
    object.transform().SetLocalPosition({0, 0, 0});
    object.transform().SetLocalScale({1, 1, 1});
}

void CharacterIntroController::StartFirstAnimation() {
    if (lstCharacterName.empty())
        return;
    std::size_t taken = 0;
    // With both waiting, the one who opens alternates between runs. If the lion opened last time,
    // index 1 is taken and the rabbit recorded; otherwise index 0 and the lion. The second turn
    // finds one name left and does not touch the record.
    if (lstCharacterName.size() == 2) {
        if (firstShowCharName == "Lion") {
            taken = 1;
            firstShowCharName = "Rabbit";
        } else {
            firstShowCharName = "Lion";
        }
    }
    const std::string name = lstCharacterName[taken];
    lstCharacterName.erase(lstCharacterName.begin() + static_cast<std::ptrdiff_t>(taken));
    lstDisplayCharacterName.push_back(name);

    if (engine::GameObject* previous = Current_Spine.get())
        engine::Destroy(previous);
    Current_Spine = nullptr;
    // Set before the character starts, so a screen change during the intro does not arm another.
    isAnyOtherAnimationWorking = true;

    if (name == "Lion") {
        // The lion already lives on the menu and is not created here. Current_Spine stays null for
        // him, so stopping the run does not destroy him.
        LionSpineMainScreenController* lion = LionSpineMainScreenController::Instance.get();
        if (!lion || !lion->canIntroduce()) {
            engine::Log::Error(kLabel, "the lion cannot introduce himself; his turn is skipped");
            // His name has already left the queue, so a skipped turn moves on and cannot repeat
            // endlessly.
            AgainCounterForAnimation();
            return;
        }
        lion->Lion_IntroductionAnimation();
        return;
    }

    if (!lstDisplayAnimationLocation.empty())
        lstDisplayAnimationLocation.erase(lstDisplayAnimationLocation.begin());
    StartCharacter(name);
}

// Creates the character from a template, the rabbit from his own and others from a shared one. A
// missing menu, anchor, template or component all end in the single check below, which destroys
// what was made and passes the turn on.
void CharacterIntroController::StartCharacter(const std::string& name) {
    const bool rabbitTurn = name == "Rabbit";
    const char* templateName = rabbitTurn ? kRabbitTemplate : MainScreenOtherCharacterIntro::kTemplate;
    MainScreen* menu = MainScreen::Instance.get();
    engine::Transform* anchor = menu ? menu->transform().Find(std::string("SafeArea/") + kPlace) : nullptr;
    engine::GameObject* spine = anchor && engine::TemplateRegistry::Has(templateName)
                                    ? engine::TemplateRegistry::Instantiate(templateName, anchor)
                                    : nullptr;
    auto* rabbit = spine && rabbitTurn ? spine->GetComponent<MainScreenRabbitSpine>() : nullptr;
    auto* other = spine && !rabbitTurn ? spine->GetComponent<MainScreenOtherCharacterIntro>() : nullptr;
    if (rabbitTurn ? !rabbit || !rabbit->canIntroduce() : !other || !other->canIntroduce(name)) {
        engine::Log::Error(kLabel, "the", name, "cannot introduce themself; the turn is skipped");
        if (spine)
            engine::Destroy(spine);
        AgainCounterForAnimation();
        return;
    }
    // Stored before the intro starts, so StopAnimationFromMainScreen can remove it at any moment.
    Current_Spine = spine;
    spine->SetName("Other_Spine");
    menu->setCharacterAnimationInMainScreen(spine, kPlace);
    // Comes after the menu has taken the object, so it ends at the origin with scale 1 whatever
    // that call set.
    ResetRectTransform(*spine);
    spine->SetActive(true);
    // The object just made plays, whatever instance an older character left behind.
    if (rabbit)
        rabbit->startCharacterAnimation(name, kPlace);
    else
        other->startCharacterAnimation(name, kPlace);
}

// Shows one character outside the queue. True means the turn was taken, even if StartCharacter
// then had to skip it; the lion, an empty name or a running intro give false.
bool CharacterIntroController::ShowCharacterNow(const std::string& name) {
    if (isAnyOtherAnimationWorking || name.empty() || name == "Lion") {
        engine::Log::Warning(kLabel, "another intro is playing or", name, "has no turn of this kind; nothing starts");
        return false;
    }
    CancelInvoke(kStart);
    if (engine::GameObject* previous = Current_Spine.get())
        engine::Destroy(previous);
    Current_Spine = nullptr;
    isAnyOtherAnimationWorking = true;
    StartCharacter(name);
    return true;
}

void CharacterIntroController::AgainCounterForAnimation() {
    isAnyOtherAnimationWorking = false;
    Current_Spine = nullptr;
    // An empty queue ends the run, so later screen changes arm nothing.
    if (lstCharacterName.empty()) {
        startMainScreenAnimation = false;
        return;
    }
    // A turn shown outside a run (the development row) does not bring a stopped run back.
    if (startMainScreenAnimation && MainScreenOnTop())
        Schedule(kNextDelay);
}

void CharacterIntroController::OnScreenStatusUpdatedEventFire(bool /*isStatus*/, const std::string& /*screenName*/) {
    // While an intro plays, screen changes are ignored; AgainCounterForAnimation checks the menu
    // itself when the turn ends.
    if (!startMainScreenAnimation || isAnyOtherAnimationWorking)
        return;
    // Only the menu itself on top arms the next intro: a popup whose name holds "MainScreen" covers it too.
    if (MainScreenOnTop())
        Schedule(kNextDelay);
    else
        CancelInvoke(kStart);
}

void CharacterIntroController::StopAnimationFromMainScreen() {
    // Lets the lion back into the queue when the next run is prepared.
    isLionShowInSplashScreen = false;
    // The subscription stays in place; with this flag off its handler returns at once.
    startMainScreenAnimation = false;
    isAnyOtherAnimationWorking = false;
    CancelInvoke(kStart);
    if (engine::GameObject* spine = Current_Spine.get())
        engine::Destroy(spine);
    Current_Spine = nullptr;
}
