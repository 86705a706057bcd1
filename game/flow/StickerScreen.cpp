/*
 * Runs the collection viewer, which shows one page at a time, marks recorded items as collected
 * and moves the page sideways by swipes. StickerScreen finds pages, items and dots by name below
 * its containers, so those names must match the ones the template builds. ShowPage sets the swipe
 * state and dot row that Swipe then advances. A GiftEntryAnimation on each page pops the items in
 * and answers taps, telling collected items by the colour that MarkCollected gives. Both classes
 * read the kIsToyEvent preference, which the entrance sets when its one-time presentation starts.
 */
#include "game/flow/StickerScreen.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/rewards/RewardScreen.h"

using game::ScreenPress;

namespace {

constexpr const char* kLabel = "StickerScreen";

void Show(engine::Transform* object, bool shown) {
    if (object)
        object->gameObject().SetActive(shown);
}

// The number after the last dash: "Sticker-52" gives 52. A name with no dash, or no digits right
// after it, gives 0, because from_chars leaves n untouched when it fails.
int ItemNumber(const std::string& name) {
    const size_t dash = name.rfind('-');
    int n = 0;
    if (dash == std::string::npos)
        return 0;
    std::from_chars(name.data() + dash + 1, name.data() + name.size(), n);
    return n;
}

engine::RectTransform* Rect(engine::GameObject* object) {
    return object ? object->rectTransform() : nullptr;
}

}  // namespace

void StickerScreen::MarkCollected(engine::GameObject& item) {
    if (engine::Transform* picture = item.transform().Find("Image"))
        if (auto* image = picture->gameObject().GetComponent<engine::Image>())
            image->SetColor({1, 1, 1, 1});
}

// The picture's colour is the record of the state; no separate flag is kept. The template's greyed
// look has alpha 0.45 and MarkCollected sets 1, so 0.99 tells them apart with room for rounding.
// An item without a picture counts as not collected.
bool StickerScreen::IsCollected(const engine::GameObject& item) {
    engine::Transform* picture = item.transform().Find("Image");
    const auto* image = picture ? picture->gameObject().GetComponent<engine::Image>() : nullptr;
    return image && image->color().a >= 0.99f;
}

// Given in left-to-right terms, with 0 as the page's start. On the sticker page, steps of 820 lead
// to -820, -1640, -2460 and then -3130, the last one cut short from -3280. Any other name, "Stamp"
// included, gets -2000.
float StickerScreen::LowerBound(const std::string& page) {
    if (page == "Toy")
        return -1555;
    if (page == "Sticker")
        return -3130;
    return -2000;
}

void StickerScreen::Awake() {
    if (!Instance)
        Instance = this;
}

// "Toy" stands for the container's direct child "Screen-Toy". The result is null when the
// container or the page is missing, so callers test it.
engine::GameObject* StickerScreen::Page(const std::string& page) const {
    engine::GameObject* container = ScreenContainer.get();
    engine::Transform* found = container ? container->transform().Find("Screen-" + page) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void StickerScreen::Start() {
    game::rewards::VoiceLine("my_collection", false);
    // Paired with OnDisable, which sets the alpha back to 1.
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->adjustmainmenualpha(0);
    ShowPage(DefaultButtonOpen);
    // Prefix and recorded name together form the item's object name: a stamp recorded as 12 is
    // looked up as "Stamp-12". Gifts belong to the "Toy" page.
    ShowRecords("GiftsData", "Gift", "GiftName", "Toy-", "Toy");
    ShowRecords("StampsData", "Stamp", "StampName", "Stamp-", "Stamp");
    ShowRecords("StickersData", "Sticker", "StickerName", "Sticker-", "Sticker");
    if (engine::GameObject* mark = badge.get())
        mark->SetActive(engine::PlayerPrefs::GetInt(game::prefs::kIsToyEvent, 0) == 0);
}

void StickerScreen::OnDisable() {
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->adjustmainmenualpha(1);
}

void StickerScreen::ShowRecords(const char* section, const char* record, const char* attribute,
                                const std::string& prefix, const std::string& page) {
    engine::GameObject* items = Page(page);
    if (!items)
        return;
    // Oldest first, each moved to the front: the newest ends first, and an item collected twice by its newest.
    for (const std::string& name : game::rewards::ChildRecords(section, record, attribute)) {
        engine::Transform* item = items->transform().Find(prefix + name);
        if (!item) {
            engine::Log::Error(kLabel, "a record names no item of the page", page + ":", name);
            continue;
        }
        MarkCollected(item->gameObject());
        // Sibling order is display order in the page's grid. Records 3, 7, 3 end as 3, 7 and then
        // the uncollected items.
        item->SetAsFirstSibling();
    }
}

void StickerScreen::ShowPage(const std::string& page) {
    engine::GameObject* next = Page(page);
    // Tested before anything is hidden or changed, so an unknown name leaves the present page and
    // its swipe state as they were.
    if (!next) {
        engine::Log::Error(kLabel, "no page", page);
        return;
    }
    engine::GameObject* buttons = BtnContainer.get();
    if (engine::GameObject* shown = _SelectedScreen.get()) {
        if (buttons)
            if (engine::Transform* button = buttons->transform().Find("btn-" + selectedButton))
                Show(button->Find("DeselectedBtn"), true);
        // The old page is hidden before the new one is shown. Asked for the page already on view,
        // the method therefore still ends with it active.
        shown->SetActive(false);
        if (engine::GameObject* dots = _SelectedScreenDotObj.get())
            dots->SetActive(false);
    }
    if (buttons)
        if (engine::Transform* button = buttons->transform().Find("btn-" + page))
            Show(button->Find("DeselectedBtn"), false);
    next->SetActive(true);
    engine::GameObject* dots = nullptr;
    if (engine::GameObject* rows = ScreenDotContainer.get())
        if (engine::Transform* row = rows->transform().Find("PageDot-" + page)) {
            dots = &row->gameObject();
            dots->SetActive(true);
        }
    if (engine::RectTransform* rect = Rect(next))
        rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
    selectedButton = page;
    _SelectedScreen = next;
    _SelectedScreenDotObj = dots;
    // _lastSwipePos is the page width reached so far, in steps of 950: 950 is part 1, 1900 is part
    // 2.
    _lastSwipePos = _defaultContainerWidth;
    currentPage = 1;
    if (page == "Sticker" && engine::PlayerPrefs::GetInt(game::prefs::kIsToyEvent, 0) == 0) {
        _lastSwipePos = 2850;
        currentPage = 3;
        LightDot(5);
    } else {
        LightDot(1);
    }
}

// Repaints the whole row, so the dot lit before goes out. It tries numbers 1 to 5 and skips those
// a three-dot row lacks. It works on _SelectedScreenDotObj, which ShowPage must have set first.
void StickerScreen::LightDot(int number) {
    engine::GameObject* row = _SelectedScreenDotObj.get();
    if (!row)
        return;
    for (int i = 1; i <= 5; ++i)
        if (engine::Transform* dot = row->transform().Find("Dot-" + std::to_string(i)))
            if (auto* image = dot->gameObject().GetComponent<engine::Image>())
                image->SetArt(i == number ? game::screenkit::art::kPageDotActive : game::screenkit::art::kPageDot);
}

void StickerScreen::OnPageButton(engine::GameObject* button) {
    if (!button || !ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    const std::string& name = button->name();
    const size_t dash = name.find('-');
    // "btn-Toy" gives "Toy". Pressing the button of the page on view clicks but does not reload
    // it, so its scroll position stays.
    if (dash != std::string::npos && name.substr(dash + 1) != selectedButton)
        ShowPage(name.substr(dash + 1));
}

void StickerScreen::OnCloseButton() {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::Back(true);
}

void StickerScreen::OnBeginDrag(engine::PointerEventData& eventData) {
    if (InputController::canInput())
        touchDownPos = eventData.position;
}

void StickerScreen::OnDrag(engine::PointerEventData& eventData) {
    if (!InputController::canInput())
        return;
    const engine::RectTransform* page = Rect(_SelectedScreen.get());
    // The sign puts the movement in reading terms. A purely vertical move gives 0 and leaves input
    // open; any other distance is enough for a swipe. Left to right, a move from 500 to 480 gives
    // -20 and so Swipe(1).
    const float dx = (eventData.position.x - touchDownPos.x) * (page ? game::rtl::ReadingSign(*page) : 1.0f);
    if (dx == 0)
        return;
    // One drag, one swipe: against the reading direction to the next part.
    InputController::Instance()->DisableInputForDelay(1.0f);
    Swipe(dx > 0 ? -1 : 1);
}

void StickerScreen::Swipe(int towards) {
    engine::RectTransform* page = Rect(_SelectedScreen.get());
    if (!page)
        return;
    const float sign = game::rtl::ReadingSign(*page);
    const float x = page->anchoredPosition().x * sign;  // as a left-to-right page's
    if (towards > 0) {
        // A page 1320 wide accepts one swipe from its start (1320 > 950) and refuses the next
        // (1320 <= 1900).
        if (page->sizeDelta().x <= _lastSwipePos)
            return;
        _lastSwipePos += _defaultContainerWidth;
    } else {
        if (x >= 0)
            return;
        _lastSwipePos -= _defaultContainerWidth;
    }
    currentPage = static_cast<int>(_lastSwipePos / _defaultContainerWidth);
    LightDot(currentPage);
    direction = towards;
    // A slide still running would go on writing x against the new one.
    engine::tween::KillTarget(*page);
    InputController::Instance()->DisableInputForDelay(0.8f);
    // Toy page: from 0 the first swipe goes to -820, and the second aims at -1640 but is held at
    // -1555. Swiping back adds 820 and stops at 0. The sign then turns the result back into the
    // page's own direction.
    const float to = std::clamp(x - towards * 820.0f, LowerBound(selectedButton), 0.0f);
    engine::tween::AnchorPosX(*page, to * sign, 0.5f).SetEase(engine::Ease::Linear);
}

void GiftEntryAnimation::Start() {
    StartCoroutine(Entrance());
}

// A page hidden during its entrance may still have items at scale zero; this gives them back their
// full size.
void GiftEntryAnimation::OnDisable() {
    for (engine::Transform* item : transform().children())
        item->SetLocalScale({1, 1, 1});
}

engine::Routine GiftEntryAnimation::Entrance() {
    StickerScreen* viewer = StickerScreen::Instance.get();
    const bool stickerPage = gameObject().name() == "Screen-Sticker";
    if (stickerPage && viewer && engine::PlayerPrefs::GetInt(game::prefs::kIsToyEvent, 0) == 0) {
        if (engine::GameObject* mark = viewer->badge.get())
            mark->SetActive(false);
        // Stored before the first wait, so a presentation broken off midway is not repeated.
        engine::PlayerPrefs::SetInt(game::prefs::kIsToyEvent, 1);
        // The same items as PopIn(52, 0) below. If the two limits differed, stickers hidden here
        // could stay at scale zero.
        for (engine::Transform* item : transform().children())
            item->SetLocalScale(ItemNumber(item->gameObject().name()) > 51 ? engine::Vector3{0, 0, 1}
                                                                           : engine::Vector3{1, 1, 1});
        if (engine::RectTransform* page = gameObject().rectTransform()) {
            const float sign = game::rtl::ReadingSign(*page);
            // Two slides that slow down: 2560 units in 2 s, then the remaining 570 in 1 s. Each
            // wait lasts as long as its slide, so they do not overlap, and the new stickers pop in
            // after 3 s.
            engine::tween::AnchorPosX(*page, -2560 * sign, 2.0f).SetEase(engine::Ease::Linear);
            co_await engine::WaitForSeconds(2.0f);
            engine::tween::AnchorPosX(*page, -3130 * sign, 1.0f).SetEase(engine::Ease::Linear);
            co_await engine::WaitForSeconds(1.0f);
        }
        StartCoroutine(PopIn(52, 0));
        co_return;
    }
    for (engine::Transform* item : transform().children())
        item->SetLocalScale({0, 0, 1});
    StartCoroutine(PopIn(0, 0.3f));
}

// Starts the items 0.03 s apart in sibling order. Each grows for 0.4 s, so about thirteen move at
// once. A fromNumber of 0 takes every item, those without a number too.
engine::Routine GiftEntryAnimation::PopIn(int fromNumber, float delay) {
    if (delay > 0)
        co_await engine::WaitForSeconds(delay);
    // References, because an item can be destroyed during the waits. The list is fixed here, so a
    // later reordering does not disturb the run.
    std::vector<engine::Ref<engine::GameObject>> items;
    for (engine::Transform* item : transform().children())
        if (ItemNumber(item->gameObject().name()) >= fromNumber)
            items.emplace_back(&item->gameObject());
    for (auto& ref : items) {
        engine::GameObject* item = ref.get();
        if (!item)
            continue;
        engine::tween::Scale(item->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
        co_await engine::WaitForSeconds(0.03f);
    }
    NoofSoundsToplay = 0;
}

void GiftEntryAnimation::OnItemTapped(engine::GameObject* item) {
    if (!item || !InputController::canInput())
        return;
    // Input pauses for a greyed item too. At SpeedMultiplayer 1 the bounce lasts 0.05 + 0.12 +
    // 0.15 = 0.32 s and is over before the next tap is taken.
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (!StickerScreen::IsCollected(*item))
        return;
    engine::GameObject& sparkle = engine::AddUIObject(*item, "sparkle", engine::Placement::Centre({150, 150}));
    game::screenkit::Art(sparkle, "Art/Rewards/Shine").SetRaycastTarget(false);
    engine::Ref<engine::GameObject> done = &sparkle;
    engine::tween::DelayedCall(0.8f, [done] {
        if (engine::GameObject* s = done.get())
            engine::Destroy(s);
    });
    ScreenPress::Click();
    engine::Transform& t = item->transform();
    const float k = SpeedMultiplayer;
    // Squeeze, stretch, settle: each step starts when the one before completes. The callbacks hold
    // the item's reference and a copy of k, not this component, and the chain stops if the item is
    // gone.
    engine::tween::Scale(t, 0.96f, 0.05f * k).OnComplete([ref = engine::Ref<engine::GameObject>(item), k] {
        if (engine::GameObject* i = ref.get()) {
            engine::tween::Scale(i->transform(), engine::Vector3{1.2f, 1.12f, 1}, 0.12f * k).OnComplete([ref, k] {
                if (engine::GameObject* j = ref.get())
                    engine::tween::Scale(j->transform(), 1.0f, 0.15f * k);
            });
        }
    });
}
