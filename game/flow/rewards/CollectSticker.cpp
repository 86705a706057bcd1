/*
 * Runs the sticker reward screen: it rebuilds the board from saved records, lays out a strip of
 * offers, lets the player drag one sticker into an empty slot, saves it and moves on.
 * StickerDragItem turns pointer events into PickUp, Follow and Release, and passes on the later
 * two only if PickUp accepted the sticker. The sticker in hand is kept in target and its place in
 * the strip in holder_, so an interrupted drag can be undone. A successful drop sets dropped_,
 * which ends picking.
 */
#include "game/flow/rewards/CollectSticker.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/rewards/RewardRules.h"

using game::StickerDragItem;

namespace {

// The holders are 90 wide, which leaves 5 between neighbours.
constexpr float kItemWidth = 95;
constexpr float kStripWindow = 460;

// `touchable` for the strip's stickers, which a finger picks up; the stuck ones let touches through.
engine::GameObject& StickerPicture(engine::GameObject& parent, int number, float size, bool touchable) {
    engine::GameObject& sticker =
        engine::AddUIObject(parent, std::to_string(number), engine::Placement::Centre({size, size}));
    game::screenkit::Art(sticker, "Texture/Stickers/" + std::to_string(number), {}, touchable);
    return sticker;
}

}  // namespace

void CollectSticker::OnEnable() {
    counter_.Take();
    game::rewards::ListenForRewardMusic(this, false);
    rabbit_.Start(RabbitSpineSkeletonAnimation.get(), *this, &CollectSticker::OnRabbitComplete);
}

void CollectSticker::OnDisable() {
    // A held sticker hangs on the screen itself and not in the strip, so it is put back before the
    // screen goes.
    ReturnHeld();
    rabbit_.Stop();
    game::rewards::RewardScreenHidden(this);
}

// The rabbit slides out and plays "Sticker_Board"; the end of that animation brings it back
// through OnRabbitComplete.
void CollectSticker::RabbitCheers() {
    engine::SkeletonGraphic* rabbit = RabbitSpineSkeletonAnimation.get();
    engine::RectTransform* rect = rabbit ? rabbit->gameObject().rectTransform() : nullptr;
    if (!rect)
        return;
    engine::tween::AnchorPosX(*rect, kRabbitOutX, 0.5f).SetTarget(*rect);
    Invoke("RabbitLaugh", 0.2f, [this] { game::audio::PlayOneShot(audioSource.get(), Rabbitlaugh); });
    game::rewards::PlayRabbit(rabbit, "Sticker_Board");
}

void CollectSticker::OnRabbitComplete(engine::TrackEntry& entry) {
    // The idle loop reports its completions here too; without this test each round would start the
    // slide and the animation again.
    if (entry.animationName() != "Sticker_Board")
        return;
    engine::SkeletonGraphic* rabbit = RabbitSpineSkeletonAnimation.get();
    if (engine::RectTransform* rect = rabbit ? rabbit->gameObject().rectTransform() : nullptr)
        engine::tween::AnchorPosX(*rect, 0, 0.5f).SetTarget(*rect);
    game::rewards::PlayRabbit(rabbit, "Idle", true);
}

void CollectSticker::Start() {
    FillScreen();
    StartCoroutine(Opening());
}

void CollectSticker::FillScreen() {
    const auto names = game::rewards::ChildRecords("StickersData", "Sticker", "StickerName");
    const auto slots = game::rewards::ChildRecords("StickersData", "Sticker", "StickerParentName");
    // The board: the newest 23 records that name a sticker and a slot of this board.
    std::vector<int> newest;
    engine::GameObject* board = ParentObj.get();
    // Records run from oldest to newest, so the walk starts at the end. The same index reads a
    // sticker's name and its slot.
    for (size_t i = names.size(); i-- > 0 && newest.size() < game::rewards::kBlockingStickers;) {
        const auto number = game::rewards::NumbersNewestFirst({names[i]}, game::rewards::kStickerCount, "sticker");
        engine::Transform* slot = board ? board->transform().Find(slots[i]) : nullptr;
        if (number.empty() || !slot) {
            engine::Log::Error("CollectSticker", "a saved sticker names no sticker or slot:", names[i], slots[i]);
            continue;
        }
        // Counted before the slot is checked, so a sticker hidden under a newer one still uses up
        // a place in the limit and still reaches StickerOffers.
        newest.push_back(number[0]);
        if (slot->childCount() > 0)
            continue;  // an older record on a slot a newer one holds
        engine::GameObject& stuck = StickerPicture(slot->gameObject(), number[0], 78, false);
        stuck.transform().SetLocalScale({0.8f, 0.8f, 1});
        // True for the newest valid record only, so a single sticker shines.
        if (newest.size() == 1) {
            engine::GameObject& shine =
                engine::AddUIObject(stuck, "sticker_shine", engine::Placement::Centre({170, 170}));
            game::screenkit::Art(shine, "Art/Rewards/Shine").SetRaycastTarget(false);
        }
    }
    // The strip.
    engine::GameObject* strip = stickerParent.get();
    if (!strip)
        return;
    const std::vector<int> offers = game::rewards::StickerOffers(newest);
    const bool rightToLeft = game::rtl::RightToLeft();
    // Middles lie at 47.5, 142.5, 237.5 and so on, while the content grows by 95 each time: ten
    // offers make a strip 950 wide.
    float x = kItemWidth / 2;
    for (int number : offers) {
        // The holder stays in the strip while its sticker is dragged about and marks the place
        // ReturnHeld brings it back to.
        engine::GameObject& holder = engine::AddUIObject(
            *strip, std::to_string(number),
            game::rtl::Reading({{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {90, 90}}, rightToLeft));
        engine::GameObject& sticker = StickerPicture(holder, number, 86, true);
        sticker.AddComponent<StickerDragItem>().board = this;
        x += kItemWidth;
        scrollContentSize += kItemWidth;
    }
    if (engine::RectTransform* rect = strip->rectTransform())
        rect->SetSizeDelta({scrollContentSize, 120});
}

engine::Routine CollectSticker::Opening() {
    // The 4 s cover the 3.5 + 0.4 s of waiting below, so the gate is opened by EnableInput and not
    // by this delay running out.
    InputController::Instance()->DisableInputForDelay(4.0f);
    co_await engine::WaitForSeconds(3.5f);
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get()) {
        mascot->Idle();
        mascot->ShowingAlphabats(0.2f);
    }
    game::rewards::VoiceLine("Pick a sticker", false);
    co_await engine::WaitForSeconds(0.4f);
    InputController::Instance()->EnableInput();
    MultiUserController* profiles = MultiUserController::Instance.get();
    // With no profile the hint counts as not yet seen and is shown.
    const bool hintDone = profiles && profiles->GetCurrentChildValueInt("isStickerHint") != 0;
    if (!hintDone)
        if (engine::GameObject* hint = stickerHint.get())
            hint->SetActive(true);
    // PickUp refuses stickers while this is set, so no drag can start before this point.
    isShowHelpInScreen = false;
    if (engine::GameObject* logo = Logo.get()) {
        // Flattened before it is switched on, so the logo does not flash up at full size ahead of
        // its growth.
        logo->transform().SetLocalScale({0, 0, 1});
        logo->SetActive(true);
        engine::tween::Scale(logo->transform(), 1.0f, 0.3f).SetEase(engine::Ease::Linear);
    }
    co_await engine::WaitForSeconds(0.2f);
    RabbitCheers();
}

bool CollectSticker::PickUp(engine::GameObject& sticker) {
    // Refuses a second finger while a sticker is in hand, and any pick after the drop.
    if (dropped_ || target || isShowHelpInScreen || !InputController::canInput())
        return false;
    target = &sticker;
    // Has to be read before the move below, after which the parent is the screen.
    holder_ = sticker.transform().parent() ? &sticker.transform().parent()->gameObject() : nullptr;
    // Lifted over everything on the screen while held.
    sticker.transform().SetParent(&transform(), true);
    sticker.transform().SetAsLastSibling();
    sticker.transform().SetLocalScale({1.2f, 1.2f, 1});
    // Picking up only clears the hint from this screen. The profile notes it as done at the drop,
    // so a player who never drops one sees it again.
    if (engine::GameObject* hint = stickerHint.get())
        engine::Destroy(hint);
    return true;
}

void CollectSticker::Follow(engine::Vector2 screenPoint) {
    engine::GameObject* held = target.get();
    engine::RectTransform* root = gameObject().rectTransform();
    if (!held || !root)
        return;
    engine::Vector2 local;
    // A held sticker is a direct child of the root, so a point in the root's coordinates serves as
    // its local position. A point that cannot be converted leaves it where it is.
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, screenPoint, nullptr, local))
        held->transform().SetLocalPosition({local.x, local.y, 0});
}

void CollectSticker::ReturnHeld() {
    engine::GameObject* held = target.get();
    // Cleared even if the sticker is already gone, so a later pick is not blocked. Callers need
    // not check for an empty hand.
    target = nullptr;
    if (!held)
        return;
    if (engine::GameObject* holder = holder_.get()) {
        held->transform().SetParent(&holder->transform(), false);
        held->transform().SetLocalPosition({0, 0, 0});
        if (engine::RectTransform* rect = held->rectTransform())
            rect->SetAnchoredPosition({0, 0});
    }
    held->transform().SetLocalScale({1, 1, 1});
}

void CollectSticker::Release(engine::Vector2 screenPoint) {
    engine::GameObject* held = target.get();
    engine::GameObject* board = ParentObj.get();
    // Also the case when a focus change has already returned the sticker: the end of that drag
    // then does nothing.
    if (!held)
        return;
    // The finger decides whether the drop counts; the sticker's own position decides which slot it
    // takes.
    const bool overBoard =
        board && board->rectTransform() &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(*board->rectTransform(), screenPoint);
    std::vector<engine::Vector3> slots;
    std::vector<bool> taken;
    if (overBoard)
        for (int i = 0; i < board->transform().childCount(); ++i) {
            engine::Transform* slot = board->transform().GetChild(i);
            slots.push_back(slot->position());
            taken.push_back(slot->childCount() > 0);
        }
    // slots and taken follow the board's child order, so the answer can go straight to GetChild. A
    // negative one means the drop missed the board or found it full.
    const int chosen = overBoard ? game::rewards::NearestEmptySlot(slots, taken, held->transform().position()) : -1;
    if (chosen < 0) {
        if (overBoard)
            engine::Log::Info("CollectSticker", "no empty slot left; the sticker returns to the strip");
        ReturnHeld();
        return;
    }
    // One sticker per board: picking ends here.
    dropped_ = true;
    // Emptied without ReturnHeld, so a later focus change or OnDisable does not pull the sticker
    // off its slot.
    target = nullptr;
    engine::Transform* slot = board->transform().GetChild(chosen);
    held->transform().SetParent(slot, false);
    if (engine::RectTransform* rect = held->rectTransform()) {
        // Size 78 at scale 0.8 is what FillScreen gives a saved sticker, so this one looks the
        // same when the board is next built.
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({78, 78});
    }
    held->transform().SetLocalScale({0.8f, 0.8f, 1});
    engine::tween::PunchScale(held->transform(), {0.3f, 0.3f, 0.3f}, 0.8f, 5, 0);
    if (auto* drag = held->GetComponent<StickerDragItem>())
        engine::Destroy(drag);
    // The shine moves to the newest sticker.
    for (int i = 0; i < board->transform().childCount(); ++i) {
        engine::Transform* other = board->transform().GetChild(i);
        for (int j = 0; j < other->childCount(); ++j)
            if (engine::Transform* old = other->GetChild(j)->Find("sticker_shine"))
                engine::Destroy(&old->gameObject());
    }
    // Comes after the old shines are cleared; the loop above would otherwise find this one too.
    engine::GameObject& shine = engine::AddUIObject(*held, "sticker_shine", engine::Placement::Centre({170, 170}));
    game::screenkit::Art(shine, "Art/Rewards/Shine").SetRaycastTarget(false);
    MultiUserController* profiles = MultiUserController::Instance.get();
    if (profiles) {
        profiles->SetCurrentChildValue("isStickerHint", "1", true);
        // A sticker object is named by its number, so its name and the slot's name make up the
        // record. Without a profile nothing is saved, but the screen still moves on.
        profiles->OnWriteStickersData(held->name(), slot->gameObject().name());
    }
    counter_.Return();
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->StickerCollect();
    // The strip goes down, out of reach.
    if (engine::GameObject* strip = stickerParent.get())
        if (engine::Transform* bar = strip->transform().parent())
            if (bar->parent())
                engine::tween::LocalMoveY(*bar->parent(), bar->parent()->localPosition().y - 300, 0.4f);
    Invoke("ShowNext", 0.3f, [] { game::rewards::ShowGameplayNext(); });
}

void CollectSticker::ScrollStrip(int direction) {
    engine::GameObject* strip = stickerParent.get();
    if (!strip || !strip->rectTransform() || !InputController::canInput())
        return;
    // Longer than the 0.4 s slide, so the next step is measured from where the strip came to rest.
    InputController::Instance()->DisableInputForDelay(0.5f);
    engine::RectTransform& rect = *strip->rectTransform();
    // How far the strip has moved on from its start: leftwards from the left edge, or, hung from the right edge
    // right to left, rightwards.
    const float onward = -game::rtl::ReadingSign(rect);
    // Content up to 920 wide does not scroll at all. Twenty offers are 1900 wide and can move 980:
    // the first step goes to 550, the second is cut from 1100 to 980.
    const float farthest = std::max(scrollContentSize - kStripWindow * 2, 0.0f);
    const float moved = std::clamp(onward * rect.anchoredPosition().x + direction * 550.0f, 0.0f, farthest);
    engine::tween::AnchorPosX(rect, onward * moved, 0.4f);
}

// Runs for focus gained as well as lost, because a drag cut off by leaving the app may never
// report its end.
void CollectSticker::OnApplicationFocus(bool /*focused*/) {
    ReturnHeld();
}

void StickerDragItem::OnBeginDrag(engine::PointerEventData& eventData) {
    CollectSticker* owner = board.get();
    // Remembers whether this drag was accepted, so the moves and the end of a refused one do not
    // disturb a sticker held by another finger.
    holding_ = owner && owner->PickUp(gameObject());
    if (holding_)
        owner->Follow(eventData.position);
}

void StickerDragItem::OnDrag(engine::PointerEventData& eventData) {
    if (CollectSticker* owner = board.get(); owner && holding_)
        owner->Follow(eventData.position);
}

void StickerDragItem::OnEndDrag(engine::PointerEventData& eventData) {
    CollectSticker* owner = board.get();
    if (owner && holding_)
        owner->Release(eventData.position);
    holding_ = false;
}
