/*
 * Runs the stamp board, from its opening to the one stamp the child picks. Start launches Opening,
 * which shows the saved prints, lays up to three new stamps on free places and brings in the
 * rabbit, her voice line and, for a child new to it, the hint. PressStamp accepts a single stamp,
 * prints and records it, then starts DropStamps, which clears the stamps away and enables Next.
 * Meanwhile the rabbit's completed animations drive her idle cycle through OnRabbitCompleted.
 */
#include "game/flow/rewards/StampCollection.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/flow/rewards/RewardRules.h"

namespace {

engine::GameObject* StampImage(engine::GameObject& place) {
    engine::Transform* image = place.transform().Find("StampImage");
    return image ? &image->gameObject() : nullptr;
}

}  // namespace

void StampCollection::OnEnable() {
    counter_.Take();
    game::rewards::ListenForRewardMusic(this, false);
    // On the first showing this is still false, because Opening decides when listening begins. On
    // later showings it restores the subscription that OnDisable dropped.
    if (listenDue_)
        ListenToRabbit();
}

void StampCollection::OnDisable() {
    rabbit_.Stop();
    game::rewards::RewardScreenHidden(this);
}

void StampCollection::ListenToRabbit() {
    listenDue_ = true;
    rabbit_.Start(RabbitSpineSkeletonAnimation.get(), *this, &StampCollection::OnRabbitComplete);
}

void StampCollection::OnRabbitComplete(engine::TrackEntry& entry) {
    OnRabbitCompleted(entry.animationName());
}

// Chains the rabbit's animations, each played once so that its completion picks the next. Starting
// with IdleCount at 0, "See_Board_Idle" repeats once and raises the count to 1; its next
// completion plays "See_Board_Idle_2" and resets the count to 0. Names not listed here, such as
// "See_Board_Go", have no successor, so the chain ends with them.
void StampCollection::OnRabbitCompleted(std::string_view completed) {
    const char* next = nullptr;
    if (completed == "See_Board_Entry" || completed == "See_Board_Idle_2") {
        next = "See_Board_Idle";
    } else if (completed == "See_Board_Idle") {
        next = IdleCount <= 0 ? "See_Board_Idle" : "See_Board_Idle_2";
        IdleCount = IdleCount <= 0 ? IdleCount + 1 : 0;
    }
    if (next)
        game::rewards::PlayRabbit(RabbitSpineSkeletonAnimation.get(), next);
}

void StampCollection::Start() {
    StartCoroutine(Opening());
}

engine::Routine StampCollection::Opening() {
    InputController::Instance()->DisableInputForDelay(4.2f);
    co_await engine::WaitForSeconds(1.0f);
    // Asked for again because three more seconds of waiting follow; 4.2 s from here reaches past
    // the end of that wait.
    InputController::Instance()->DisableInputForDelay(4.2f);
    IsStempCollect = false;
    // The saved prints must come first: PlaceThreeStamps takes a place as free when its picture is
    // inactive, so in the other order a new stamp could land on a place that already has a print.
    ShowSavedPrints();
    PlaceThreeStamps();
    MultiUserController* profiles = MultiUserController::Instance.get();
    // Without a profile controller the child counts as not yet helped, and the hint is shown.
    const bool helped = profiles && profiles->GetCurrentChildValueInt("isStampHelp") != 0;
    if (helped)
        ListenToRabbit();
    co_await engine::WaitForSeconds(3.0f);
    if (engine::GameObject* logo = Logo.get()) {
        logo->transform().SetLocalScale({0, 0, 1});
        logo->SetActive(true);
        engine::tween::Scale(logo->transform(), 1.0f, 0.3f).SetEase(engine::Ease::Linear);
    }
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->ShowingAlphabats(0);
    game::rewards::VoiceLine("Select your favorite stamp", false);
    game::rewards::MoveRabbit(RabbitSpineSkeletonAnimation.get(), kRabbitIn, 0.4f);
    game::rewards::PlayRabbit(RabbitSpineSkeletonAnimation.get(), "See_Board_Entry");
    // There is no wait between playing the entry and subscribing, so its completion is still
    // caught and starts the idle cycle.
    if (!helped)
        ListenToRabbit();
    engine::GameObject* help = StampHelp.get();
    engine::GameObject* last = ListOfStampObject.empty() ? nullptr : ListOfStampObject.back().get();
    if (help && last && !helped) {
        // The hint hangs on the last stamp in the list, so it follows that stamp to whichever
        // place it was given. PressStamp destroys it and sets "isStampHelp", so it does not return
        // for that child.
        help->transform().SetParent(&last->transform(), false);
        if (engine::RectTransform* rect = help->rectTransform())
            rect->SetAnchoredPosition({30, -40});
        help->SetActive(true);
    }
}

void StampCollection::ShowSavedPrints() {
    engine::GameObject* board = StampParent.get();
    if (!board)
        return;
    const auto names = game::rewards::ChildRecords("StampsData", "Stamp", "StampName");
    const auto places = game::rewards::ChildRecords("StampsData", "Stamp", "StampParentName");
    int shown = 0;
    // Walks the records from newest to oldest, because they are stored oldest first. A record that
    // fails the checks is logged without counting towards the nine prints, so an older one can
    // take its turn.
    for (size_t i = names.size(); i-- > 0 && shown < game::rewards::kShownPrints;) {
        const auto number = game::rewards::NumbersNewestFirst({names[i]}, game::rewards::kStampCount, "stamp");
        engine::Transform* place = board->transform().Find(places[i]);
        if (number.empty() || !place) {
            engine::Log::Error("StampCollection", "a saved print names no stamp or place:", names[i], places[i]);
            continue;
        }
        if (engine::GameObject* image = StampImage(place->gameObject())) {
            image->SetActive(true);
            if (auto* art = image->GetComponent<engine::Image>())
                art->SetArt("Texture/StampPicture/" + std::to_string(number[0]));
        }
        ++shown;
    }
}

void StampCollection::PlaceThreeStamps() {
    engine::GameObject* board = StampParent.get();
    if (!board)
        return;
    std::vector<engine::GameObject*> free;
    for (int i = 0; i < board->transform().childCount(); ++i) {
        engine::GameObject& place = board->transform().GetChild(i)->gameObject();
        // A place without a "StampImage" child is left out as well, since it could not show a
        // print.
        if (engine::GameObject* image = StampImage(place); image && !image->activeSelf())
            free.push_back(&place);
    }
    const std::vector<int> order = game::rewards::ShuffledOrder(static_cast<int>(free.size()));
    const auto stamps = game::rewards::DrawStamps();
    // The shuffled order holds indexes into `free`: with free places A, C, F and the order 2, 0,
    // 1, the stamps go to F, A and C. When only two places are free, only two stamps are laid out.
    for (size_t k = 0; k < ListOfStampObject.size() && k < 3 && k < order.size(); ++k) {
        engine::GameObject* stamp = ListOfStampObject[k].get();
        if (!stamp)
            continue;
        engine::GameObject& place = *free[order[k]];
        stamp->transform().SetParent(&place.transform(), false);
        if (engine::RectTransform* rect = stamp->rectTransform())
            rect->SetAnchoredPosition({0, 18});
        stamp->SetName("MainPanel" + std::to_string(k + 1));
        stamp->transform().SetLocalScale({1, 1, 1});
        if (engine::Transform* top = stamp->transform().Find("stamp/top/stamp_sticker"))
            if (auto* art = top->gameObject().GetComponent<engine::Image>()) {
                art->SetArt("Texture/StampTop/" + std::to_string(stamps[k]));
                top->gameObject().SetName("stamp_sticker");
            }
        stamp->SetActive(true);
        // Remembered by list index, so that PressStamp prints and records the same number that
        // this stamp's top shows.
        stampNumbers_[k] = stamps[k];
    }
}

void StampCollection::PressStamp(engine::GameObject* stamp) {
    if (IsStempCollect || !stamp || !InputController::canInput())
        return;
    // The press may come from a picture inside the stamp.
    int k = -1;
    // Climbs from the pressed object until it meets a stamp in the list, then makes `stamp` that
    // entry. The parent read below is then the place on the board and not some part of the stamp.
    for (engine::Transform* at = &stamp->transform(); at && k < 0; at = at->parent())
        for (size_t i = 0; i < ListOfStampObject.size(); ++i)
            if (ListOfStampObject[i].get() == &at->gameObject()) {
                k = static_cast<int>(i);
                stamp = &at->gameObject();
            }
    engine::Transform* place = stamp->transform().parent();
    if (k < 0 || !place)
        return;
    // Set only after every check has passed, so a rejected press changes nothing and can be
    // repeated. From here on, further presses are ignored.
    IsStempCollect = true;
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->StickerCollect();
    game::rewards::PlayRabbit(RabbitSpineSkeletonAnimation.get(), "See_Board_Go");
    counter_.Return();
    const int number = stampNumbers_[k];
    if (engine::GameObject* image = StampImage(place->gameObject())) {
        image->SetActive(true);
        if (auto* art = image->GetComponent<engine::Image>())
            art->SetArt("Texture/StampPicture/" + std::to_string(number));
        image->transform().SetLocalScale({1.3f, 1.3f, 1});
        engine::tween::Scale(image->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    if (MultiUserController* profiles = MultiUserController::Instance.get()) {
        // The place is recorded by its object name, and ShowSavedPrints looks places up by name,
        // so renaming the board's places would leave older records without a match.
        profiles->OnWriteStampData(std::to_string(number), place->gameObject().name());
        profiles->SetCurrentChildValue("isStampHelp", "1", true);
    }
    if (engine::GameObject* help = StampHelp.get())
        engine::Destroy(help);
    StartCoroutine(DropStamps(stamp));
}

engine::Routine StampCollection::DropStamps(engine::GameObject* /*pressed*/) {
    game::rewards::MoveRabbit(RabbitSpineSkeletonAnimation.get(), kRabbitOut, 0.4f);
    co_await engine::WaitForSeconds(0.65f);
    for (auto& ref : ListOfStampObject)
        if (engine::GameObject* stamp = ref.get()) {
            engine::tween::Scale(stamp->transform(), 1.25f, 0.35f);
            // The fall starts when the 0.35 s swelling ends and takes 0.5 s, so the stamps are
            // down after 0.85 s, well within the 1.3 s wait before Next is enabled.
            engine::tween::LocalMoveY(stamp->transform(), stamp->transform().localPosition().y - 900, 0.5f)
                .SetDelay(0.35f);
        }
    co_await engine::WaitForSeconds(1.3f);
    game::rewards::ShowGameplayNext();
}
