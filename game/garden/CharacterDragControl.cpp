/*
 * Drives a garden character from its entrance through idling, walking, dragging and landing; Zumpo
 * and Tiko share the code and differ by a traits table. The state is `status_`: each finished
 * animation picks the next one in the complete callback, while Update scrolls the garden, moves a
 * walker, places the arrows and runs the idle timer. Pointer calls arrive through PickUpArea, and
 * OnPointerUp must run before OnEndDrag, which reads the ZumpoisThrown it leaves behind. A drop on
 * a free toy enters that toy's activity; another release falls or glides to a band and finishes in
 * Land.
 */
#include "game/garden/CharacterDragControl.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/input/InputController.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BackGroundMoving.h"
#include "game/garden/GardenStateInfo.h"
#include "game/garden/PreferenceKeys.h"
#include "game/garden/effects/SpawnPartilcleControl.h"

using engine::PlayerPrefs;

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenCharacter";

float Now() {
    return engine::Time::time();
}

// Names of the child objects that may start a drag. OnPointerDown ignores other names, which
// leaves `pressed_` as it was.
bool IsPickUpArea(const std::string& name) {
    return name == "Tummy" || name == "Face_Midle" || name == "Image1";
}

// Switches only whether the graphic takes pointer hits; the object stays active and visible. A
// null object or one without a Graphic is passed over.
void SetHit(engine::GameObject* object, bool on) {
    if (!object)
        return;
    if (auto* graphic = object->GetComponent<engine::Graphic>())
        graphic->SetRaycastTarget(on);
}

}  // namespace

// The values are given by position, so a field added to or moved in CharacterTraits must be
// changed in this table and in Tiko's together. The table is built on the first call and shared
// afterwards.
const CharacterTraits& ZumpoTraits() {
    static const CharacterTraits t{CharacterName::Zumpo,
                                   "Zumpo_Pick_up",
                                   "ZumpopickUpSounds",
                                   "Hello4",
                                   "Zu_Brave",
                                   1.0f,
                                   2.0f,
                                   1.2f,
                                   2.2f,
                                   true,
                                   false,
                                   -15.0f,
                                   -1.0f};
    return t;
}

const CharacterTraits& TikoTraits() {
    static const CharacterTraits t{CharacterName::Tiko,
                                   "TK_Pick_up",
                                   "TK_pickUpSounds",
                                   "TK_Hello4",
                                   "Brave",
                                   1.0f,
                                   2.0f,
                                   1.0f,
                                   2.0f,
                                   false,
                                   true,
                                   0.0f,
                                   1.0f};
    return t;
}

// The flag is static, one per character, so it can be read without holding the character object.
void SetPerformingActivity(CharacterName character, bool performing) {
    if (character == CharacterName::Zumpo)
        ZumpoDragControl::isZumpoPerformingActivity = performing;
    else
        TikoDragControl::isTikoPerformingActivity = performing;
}

bool IsPerformingActivity(CharacterName character) {
    return character == CharacterName::Zumpo ? ZumpoDragControl::isZumpoPerformingActivity
                                             : TikoDragControl::isTikoPerformingActivity;
}

// Statics outlive the character objects, so without this call a new garden would begin with the
// flags of the last one. HandleArrowUI writes the two screen flags again on its next run.
void ResetCharacterStatics() {
    ZumpoDragControl::isZumpoPerformingActivity = false;
    ZumpoDragControl::IsZumpoInScreen = false;
    TikoDragControl::isTikoPerformingActivity = false;
    TikoDragControl::isTikoInScreen = false;
}

// The order of the four walks is fixed by CheckCharacterCurrentStatus, which finds a walk by its
// status value minus 2. Reordering them here or in the enum would enter the wrong walk.
CharacterDragControl::CharacterDragControl(const CharacterTraits& traits) : traits_(traits) {
    walks_[0] = std::make_unique<WalkActivity>(Status::IdleWalkingLeft);
    walks_[1] = std::make_unique<WalkActivity>(Status::IdleWalkingRight);
    walks_[2] = std::make_unique<WalkActivity>(Status::HappyIdleWalkingRight);
    walks_[3] = std::make_unique<WalkActivity>(Status::HappyIdleWalkingLeft);
    // Only the first gait comes from the traits; StartWalk flips it after each walk.
    isHappyWalking = traits.firstWalkHappy;
}

CharacterDragControl::~CharacterDragControl() = default;

// --- ICharacter ---------------------------------------------------------------------------------------------------

engine::SkeletonGraphic* CharacterDragControl::CharcterSkeleton() {
    return gameObject().GetComponent<engine::SkeletonGraphic>();
}

engine::RectTransform* CharacterDragControl::CharRectTransform() {
    return gameObject().rectTransform();
}

engine::Transform* CharacterDragControl::CharacterTransform() {
    return &transform();
}

engine::BoxCollider2D* CharacterDragControl::CharcterCollider() {
    return gameObject().GetComponent<engine::BoxCollider2D>();
}

// IsWalking guards the index: the walking statuses have to be the values 2 to 5, which map to
// `walks_[0]` to `walks_[3]`. A status outside them does nothing.
void CharacterDragControl::CheckCharacterCurrentStatus(Status status) {
    if (!IsWalking(status))
        return;
    walks_[static_cast<int>(status) - 2]->EnterState(*this);
}

// Restarts the resting and the walking clock together, so whichever phase comes next gets its full
// IdleTime in CheckingInput.
void CharacterDragControl::UpdateChacterTimeStatus() {
    lastActivityTime_ = walkingStartTime_ = Now();
}

void CharacterDragControl::SetRayCastStatus(bool on) {
    SetHit(Tummy.get(), on);
    SetHit(Face.get(), on);
}

// A missing canvas reads as 0, which a caller cannot tell from a real order of 0.
int CharacterDragControl::CanvasOrder() const {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

void CharacterDragControl::SetCanvasOrder(int order) {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(order);
}

// --- set-up -------------------------------------------------------------------------------------------------------

void CharacterDragControl::Awake() {
    if (traits_.name == CharacterName::Zumpo) {
        if (!ZumpoDragControl::Instance)
            ZumpoDragControl::Instance = static_cast<ZumpoDragControl*>(this);
    } else if (!TikoDragControl::Instance) {
        TikoDragControl::Instance = static_cast<TikoDragControl*>(this);
    }
    dragActivity = &gameObject().AddComponent<DragActivity>();
}

// `subscribed_` stops a second registration, which would make each finished animation advance the
// chain twice. If the skeleton is not valid yet the flag stays false, so the next enabling tries
// again.
void CharacterDragControl::OnEnable() {
    engine::SkeletonGraphic* skeleton = CharcterSkeleton();
    if (!skeleton || !skeleton->valid() || subscribed_)
        return;
    engine::Listen(skeleton->state(), *this)
        .OnComplete(&CharacterDragControl::ZumpoEvent_Complete_CallBack)
        .OnEvent(&CharacterDragControl::ZumpoEventCallBack);
    subscribed_ = true;
}

void CharacterDragControl::OnDestroy() {
    // The walks let go while the skeleton they listen to still stands.
    for (auto& walk : walks_)
        walk->ExitState();
}

// Mirrors OnEnable, so disabling and enabling again leaves one set of listeners. A hand stroke
// carries a loop number of at least 1, so setting `handLoop_` to 0 ends the hint at its next
// check.
void CharacterDragControl::OnDisable() {
    if (engine::SkeletonGraphic* skeleton = CharcterSkeleton(); skeleton && subscribed_)
        engine::StopListening(skeleton->state(), this);
    subscribed_ = false;
    handLoop_ = 0;
}

void CharacterDragControl::Start() {
    // The character cannot be picked up during the entrance; the complete callback turns the areas
    // on once the intro reaches Idle.
    SetRayCastStatus(false);
    // The resting x of both arrows has to be read before they first bob, because HandleArrowUI
    // starts from it and puts them back to it.
    if (auto* left = ArrowLeft.get(); left && left->rectTransform())
        leftArrowRest_ = left->rectTransform()->anchoredPosition().x;
    if (auto* right = ArrowRight.get(); right && right->rectTransform())
        rightArrowRest_ = right->rectTransform()->anchoredPosition().x;
    // The volume is kept before it is ever faded, as it is the level HandleArrowUI returns to when
    // the character is back on screen.
    if (auto* source = gameObject().GetComponent<engine::AudioSource>())
        originalVolume = source->volume();
    // Tiko takes no part in fading the white cover or in starting the scene; that is left to the
    // other character.
    if (traits_.name == CharacterName::Tiko) {
        TikoIntroIntoGarden();
        return;
    }
    if (engine::GameObject* cover = Whitetransition.get()) {
        if (auto* image = cover->GetComponent<engine::Image>()) {
            // The tween runs on after Start has returned, so it holds a Ref and looks the image up
            // again at each step instead of keeping the raw pointer.
            engine::Ref<engine::Image> fade = image;
            engine::tween::Value(1.0f, 0.0f, 1.5f,
                                 [fade](float a) {
                                     if (engine::Image* i = fade.get()) {
                                         engine::Color c = i->color();
                                         c.a = a;
                                         i->SetColor(c);
                                     }
                                 })
                .SetDelay(0.2f)
                .SetEase(engine::Ease::Linear);
        }
        engine::tween::Scale(cover->transform(), 90.0f, 0.5f).SetEase(engine::Ease::Linear);
    }
    ZumpoIntroIntoGarden();
}

// Null until BackGroundMoving has a scroll handler, so callers have to check the result. Viewport
// follows the same rule.
engine::RectTransform* CharacterDragControl::Content() const {
    engine::ScrollRect* scroll = BackGroundMoving::scrollHandler.get();
    return scroll ? scroll->content() : nullptr;
}

engine::RectTransform* CharacterDragControl::Viewport() const {
    engine::ScrollRect* scroll = BackGroundMoving::scrollHandler.get();
    return scroll ? scroll->viewRect() : nullptr;
}

// Turns a screen point into the content's own coordinates, so the result changes when the garden
// scrolls even if the finger stays still. Without content it gives (0, 0).
engine::Vector2 CharacterDragControl::ToContent(engine::Vector2 screen) const {
    engine::Vector2 local{};
    if (engine::RectTransform* content = Content())
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, screen, nullptr, local);
    return local;
}

// Looks a band up by name under the content and returns null if it is not there. The bands'
// anchored y values serve as the landing heights.
engine::RectTransform* CharacterDragControl::Band(const char* name) const {
    engine::RectTransform* content = Content();
    engine::Transform* band = content ? content->Find(name) : nullptr;
    return band ? band->gameObject().rectTransform() : nullptr;
}

// --- entrance -----------------------------------------------------------------------------------------------------

void CharacterDragControl::ZumpoIntroIntoGarden() {
    engine::Log::Debug(kLabel, "Zumpo Enter in to garden");
    BackGroundMoving::EnableDisbaleScrollHandle(false);
    status_ = Status::Intro;
    SetCanvasOrder(BandSortingOrder("Intro"));
    PlayAnimation("Toy_Garden/Running_Going_To Garden");
    // Tiko's current track is kept here rather than cleared, since PlayAnimation is called with
    // keep set.
    if (TikoDragControl* tiko = TikoDragControl::Instance.get())
        tiko->PlayAnimation("Look_Right/TK_N_Look_Right_P", true);
    AudioControlNewCC::Play("lets_go_Starting");
    engine::RectTransform* rect = CharRectTransform();
    engine::Transform* parent = transform().parent();
    const engine::RectTransform* area = parent ? parent->gameObject().rectTransform() : nullptr;
    // With nothing to measure the run against, the scene is switched at once, so the intro does
    // not wait for a tween that cannot start.
    if (!rect || !area) {
        SetActiveContent();
        return;
    }
    engine::Ref<CharacterDragControl> self = this;
    engine::tween::AnchorPosX(*rect, area->rect().width, 1.5f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (CharacterDragControl* c = self.get()) {
                c->SetCanvasOrder(22);
                c->SetActiveContent();
            }
        });
}

// Swaps the room for the garden. The character becomes a child of the viewport, not of the
// content, so it stays in place on screen while the content slides under it; SetAltrnateParent
// moves it over when the slide ends.
void CharacterDragControl::SetActiveContent() {
    if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
        bank->StartBackgroundAudioClip();
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    engine::RectTransform* rect = CharRectTransform();
    if (!content || !viewport || !rect)
        return;
    transform().SetParent(viewport, false);
    content->SetAnchoredPosition({0, content->anchoredPosition().y});
    // Anchors go in before the position, because an anchored position is measured from them.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    if (engine::GameObject* room = _Room.get())
        room->SetActive(false);
    content->gameObject().SetActive(true);
    transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    rect->SetAnchoredPosition({4 * kWorld - 0.5f * kWorld, -200});
    // Two thirds of the view, capped at 500, less 100: a view 1136 wide gives 757, capped to 500,
    // so the walk ends at x = 400; one 600 wide gives 400 and ends at 300. The height goes from
    // -200 to -300 in the same tweens.
    const float w = viewport->rect().width * 2.0f / 3.0f;
    engine::tween::AnchorPosX(*rect, std::min(w, 500.0f) - 100, 1.5f).SetEase(engine::Ease::Linear);
    engine::tween::AnchorPosY(*rect, rect->anchoredPosition().y - 100, 1.5f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::Linear);
    engine::tween::Scale(transform(), 1.0f, 1.5f).SetDelay(0.2f);
}

// Tiko is placed at once instead of walking in. From here his chain runs up to the look back and
// then waits for Zumpo to call him.
void CharacterDragControl::TikoIntroIntoGarden() {
    status_ = Status::Intro;
    if (engine::SkeletonGraphic* skeleton = CharcterSkeleton(); skeleton && skeleton->valid())
        skeleton->state().ClearTracks();
    if (engine::RectTransform* rect = CharRectTransform()) {
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetAnchoredPosition({900, -300});
    }
    transform().SetLocalScale({1, 1, 1});
    UpdateChacterTimeStatus();
    PlayAnimation("Look_Right/TK_N_Look_Right_P");
}

// Animations are played once and never looped, because the complete callback needs their end to
// choose the next one. With keep set, the tracks already running are not cleared first.
void CharacterDragControl::PlayAnimation(const std::string& name, bool keep) {
    engine::SkeletonGraphic* skeleton = CharcterSkeleton();
    if (!skeleton || !skeleton->valid())
        return;
    // Checked before anything is cleared, so a name the skeleton lacks leaves the current
    // animation running instead of an empty track.
    if (!skeleton->state().FindAnimation(name)) {
        engine::Log::Warning(kLabel, gameObject().name(), "has no animation", name);
        return;
    }
    if (!keep)
        skeleton->state().ClearTracks();
    skeleton->state().SetAnimation(0, name, false);
}

// Works as a state machine keyed by the name of the animation that has just ended. The intro
// chains come first, then the ends of walks and of the hanging, then the idle round; statuses
// other than Intro and Idle are left to whoever set them.
void CharacterDragControl::ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    const bool lead = traits_.name == CharacterName::Zumpo;
    auto P = [&](const std::string& n) { return GetActivityWithPrefix(traits_.name, n); };
    if (status_ == Status::Intro && lead) {
        if (name == "Toy_Garden/Running_Going_To Garden") {
            PlayAnimation("Common/Happy_Walk/Zu_Idle_To_Happy_Walk_Left");
            return;
        }
        if (name == "Common/Happy_Walk/Zu_Idle_To_Happy_Walk_Left") {
            PlayAnimation("Common/Happy_Walk/Zu_Happy_Walk_Left");
            engine::Ref<CharacterDragControl> self = this;
            // The walk is cut short at 2.13 s so that the stopping animation plays over the last
            // 0.7 s of the 2.83 s slide. The status test keeps a late call from breaking into
            // whatever follows the intro.
            engine::tween::DelayedCall(2.13f, [self] {
                if (CharacterDragControl* c = self.get(); c && c->status_ == Status::Intro)
                    c->PlayAnimation("Common/Happy_Walk/Zu_Happy_Walk_Left_R");
            });
            // The garden moves, not the character: the content slides to -250 while the walk plays
            // on the spot. Only when it has arrived does the character join the content, walking
            // become allowed and scrolling come back.
            if (engine::RectTransform* content = Content())
                engine::tween::AnchorPosX(*content, -250, 2.83f).SetEase(engine::Ease::Linear).OnComplete([self] {
                    if (CharacterDragControl* c = self.get()) {
                        c->SetAltrnateParent(true);
                        c->iSintroAnimation = false;
                        BackGroundMoving::EnableDisbaleScrollHandle(true);
                    }
                });
            return;
        }
        if (name == "Common/Happy_Walk/Zu_Happy_Walk_Left") {
            if (AnimCounter <= 2) {
                ++AnimCounter;
                PlayAnimation(name);
            } else {
                AnimCounter = 0;
                PlayAnimation("Common/Happy_Walk/Zu_Happy_Walk_Left_R");
            }
            return;
        }
        if (name == "Common/Happy_Walk/Zu_Happy_Walk_Left_R") {
            PlayAnimation("Zu_Hi_Im_Zumpo");
            return;
        }
        // Both characters start the greeting here. Tiko's chain cannot go on by itself, since the
        // end of his look back starts nothing.
        if (name == "Zu_Hi_Im_Zumpo") {
            PlayAnimation("Vocals/Zu_Hey_Tiko");
            if (TikoDragControl* tiko = TikoDragControl::Instance.get())
                tiko->PlayAnimation("Vocals/TK_Hey_Tiko", true);
            return;
        }
        if (name == "Vocals/Zu_Hey_Tiko") {
            PlayAnimation("Idle");
            return;
        }
        if (name == "Idle") {
            SetRayCastStatus(true);
            // On a first visit the first finished Idle shows the hand hint and stays in Intro;
            // `handHelpCalled` is then set, so the next finished Idle takes the upper branch and
            // ends the intro. Once the preference is saved, the first Idle ends it directly.
            if (PlayerPrefs::GetInt(game::prefs::kIsIntroHandhelp) != 0 || handHelpCalled) {
                PlayAnimation("Idle");
                UpdateChacterTimeStatus();
                status_ = Status::Idle;
            } else {
                handHelpCalled = true;
                NewCCHandHelp();
                PlayAnimation("Idle");
            }
            return;
        }
    }
    if (status_ == Status::Intro && !lead) {
        // Each pair reads "when this ends, play that". Names must match the skeleton exactly, the
        // space before `_TIKO` included.
        static const char* chain[][2] = {{"Look_Right/TK_N_Look_Right_P", "Look_Right/TK_N_Look_Right_EB"},
                                         {"Look_Right/TK_N_Look_Right_EB", "Look_Right/TK_N_Look_Right"},
                                         {"Look_Right/TK_N_Look_Right", "Look_Right/TK_N_Look_Right_R"},
                                         {"Vocals/TK_Hey_Tiko", "Vocals/TK_yes_Zumpo _TIKO"}};
        for (auto& step : chain)
            if (name == step[0]) {
                PlayAnimation(step[1]);
                return;
            }
        // Tiko's intro ends with his answer, without waiting for the hand hint.
        if (name == "Vocals/TK_yes_Zumpo _TIKO") {
            PlayAnimation("Idle");
            SetRayCastStatus(true);
            status_ = Status::Idle;
            UpdateChacterTimeStatus();
            return;
        }
        // The end of the look back, which is not a first entry in the table, stops here and leaves
        // him still until Zumpo's greeting. A finished Idle goes on to the idle round below.
        if (name != "Idle")
            return;
    }
    // Tiko has no garden slide to clear this flag, so his first finished Idle does it; until then
    // SetWalkingAccodingTopos refuses to start a walk.
    if (!lead && name == "Idle")
        iSintroAnimation = false;
    if (status_ != Status::Idle && status_ != Status::Intro)
        return;
    if (status_ == Status::Idle) {
        // Stopping animations of the four walks. Resetting the counter gives the character a full
        // idle round after the walk.
        for (const char* stop : {"Common/Walk/Zu_Walk_Left_R", "Common/Walk/Zu_Walk_Right_R",
                                 "Common/Happy_Walk/Zu_Happy_Walk_Right_R", "Common/Happy_Walk/Zu_Happy_Walk_Left_R"})
            if (name == P(stop)) {
                switching_ = true;
                PlayAnimation("Idle");
                AnimCounter = 0;
                switching_ = false;
                return;
            }
        // The end of the hanging after a release: back to Idle, from the start of the round.
        if (name == P("Toy_Garden/Zu_Hanging_R")) {
            AnimCounter = 0;
            PlayAnimation("Idle");
            return;
        }
    }
    const bool inScreen = lead ? ZumpoDragControl::IsZumpoInScreen : TikoDragControl::isTikoInScreen;
    if (name == "Idle") {
        // The counter goes 0, 1, 2 through three replays, so Idle plays four times in a row before
        // Idle_EB. The round then goes Front_Hi, the brave animation, Idle_New and back to Idle.
        if (AnimCounter <= 2) {
            ++AnimCounter;
            PlayAnimation("Idle");
        } else {
            AnimCounter = 0;
            PlayAnimation("Idle_EB");
        }
    } else if (name == "Idle_EB") {
        PlayAnimation("Front_Hi");
        // The wave is played off screen as well, to keep the round going; only the spoken greeting
        // is held back.
        if (inScreen)
            AudioControlNewCC::Play(traits_.greetingKey);
    } else if (name == "Front_Hi") {
        PlayAnimation(traits_.braveAnimation);
    } else if (name == traits_.braveAnimation) {
        PlayAnimation("Idle_New");
    } else if (name == "Idle_New" || name == "Zu_Tummy_Touch" || name == "TK_Tummy_Touch") {
        PlayAnimation("Idle");
    }
}

// Turns marks in the animation into sounds. A character off screen stays silent, and its event is
// only logged.
void CharacterDragControl::ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    const bool lead = traits_.name == CharacterName::Zumpo;
    const bool inScreen = lead ? ZumpoDragControl::IsZumpoInScreen : TikoDragControl::isTikoInScreen;
    const std::string& e = event.name();
    if (!inScreen) {
        engine::Log::Debug(kLabel, gameObject().name(), "eventdata.Data.Name|", e);
        return;
    }
    if (status_ == Status::Intro) {
        if (e == "Zumpo_Entry In Garden")
            AudioControlNewCC::Play("Zumpo_Entry_In_Garden");
        else if (e == "Hi I am zumpo")
            AudioControlNewCC::Play(lead ? "Hi_i_am_Zumpo" : "TK_Hi_i_am_Tiko");
        else if (lead && e == "Game/Tovaxi/Garden/Hey_Tiko")
            AudioControlNewCC::Play("Hey_Tiko");
        else if (!lead && e == "Game/Tovaxi/Garden/yes_Zumpo _TIKO")
            AudioControlNewCC::Play("yes_Zumpo _TIKO");
    }
    // Outside the intro block, because the jump off the balloon stand happens in another status.
    if (entry.animationName() == "Toy_Garden/Happy_Jumping" && e == "Zumpo_Jump")
        AudioControlNewCC::Play(lead ? "Zumpo_Jump" : "TK_Jump");
}

// --- the hand hint ------------------------------------------------------------------------------------------------

void CharacterDragControl::NewCCHandHelp() {
    engine::GameObject* hand = HandHelp.get();
    engine::RectTransform* handRect = hand ? hand->rectTransform() : nullptr;
    engine::RectTransform* target = _helpTarget ? _helpTarget->rectTransform() : nullptr;
    engine::RectTransform* rect = CharRectTransform();
    if (!handRect || !target || !rect)
        return;
    hand->SetActive(true);
    // Each start takes a new number, and a stroke carrying an older one stops at its next check,
    // so two hints do not run over each other.
    const int loop = ++handLoop_;
    engine::Ref<CharacterDragControl> self = this;
    // One stroke: from the lead's tummy to the toy in 2 s, then a 3 s rest, again until the first drag. The stroke
    // holds itself only weakly; the pending tween or delayed call keeps it alive, so it ends with its last call.
    auto run = std::make_shared<std::function<void()>>();
    *run = [self, loop, weak = std::weak_ptr<std::function<void()>>(run)] {
        CharacterDragControl* c = self.get();
        std::shared_ptr<std::function<void()>> next = weak.lock();
        if (!c || !next || c->handLoop_ != loop || c->dragging_ || !c->HandHelp)
            return;
        // All three rects are read again for each stroke, so the hand starts and ends where the
        // character and the toy are now. One round takes 0.2 s delay, 2 s stroke and 3 s rest, 5.2
        // s in all.
        engine::RectTransform* h = c->HandHelp->rectTransform();
        engine::RectTransform* r = c->CharRectTransform();
        engine::RectTransform* t = c->_helpTarget ? c->_helpTarget->rectTransform() : nullptr;
        if (!h || !r || !t)
            return;
        h->SetAnchoredPosition({r->anchoredPosition().x + 20, r->anchoredPosition().y + 50});
        engine::tween::AnchorPos(*h, {t->anchoredPosition().x, t->anchoredPosition().y + 120}, 2.0f)
            .SetDelay(0.2f)
            .OnComplete([self, loop, next] {
                if (CharacterDragControl* again = self.get(); again && again->handLoop_ == loop)
                    engine::tween::DelayedCall(3.0f, [next] { (*next)(); });
            });
    };
    // The hand is already visible, so it is put at the starting point now and waits there for the
    // second before the first stroke.
    handRect->SetAnchoredPosition({rect->anchoredPosition().x + 20, rect->anchoredPosition().y + 50});
    engine::tween::DelayedCall(1.0f, [run] { (*run)(); });
}

// The saved preference keeps the hint from coming back in later sessions. It also opens the walk
// that OnWalkingLeft holds back, so it has to be written even when the hand is not showing.
void CharacterDragControl::KIllIntroHandHelp() {
    PlayerPrefs::SetInt(game::prefs::kIsIntroHandhelp, 1);
    if (engine::GameObject* hand = HandHelp.get())
        hand->SetActive(false);
    handLoop_ = 0;
    handHelpCalled = false;
}

// --- the pointer road ---------------------------------------------------------------------------------------------

void CharacterDragControl::OnPointerDown(const std::string& area, engine::Vector2 screen) {
    if (!IsPickUpArea(area))
        return;
    pressed_ = area;
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    const engine::Vector2 pointer = ToContent(screen);
    offset_ = rect->anchoredPosition() - pointer;
    startPos_ = rect->anchoredPosition();
    lastPointer_ = screen;
}

// Needs a press on a pick-up area first, since `pressed_` also decides between the face and the
// tummy status.
void CharacterDragControl::OnBeginDrag(engine::Vector2 screen) {
    if (!canDrag_ || pressed_.empty())
        return;
    dragging_ = true;
    CharcterTriggerStatus.Invoke(CharacterEventArgs{this, true});
    SetCharacterBeginDragStatus.Invoke(&transform());
    // Taken off the balloon stand: the balloons left pop at once.
    if (status_ == Status::BallonActivity)
        if (SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get())
            effects->PopBallonsInBetween();
    // The hint belongs to Zumpo, so dragging either character ends it through his Instance. Once
    // the preference is saved, later drags skip this.
    if (PlayerPrefs::GetInt(game::prefs::kIsIntroHandhelp) == 0)
        if (ZumpoDragControl* lead = ZumpoDragControl::Instance.get())
            lead->KIllIntroHandHelp();
    BackGroundMoving::EnableDisbaleScrollHandle(false);
    _isthrown = false;
    startTime_ = Now();
    AudioControlNewCC::Play(traits_.pickUpKey);
    AudioControlNewCC::PlayRandom(traits_.pickUpList);
    SetRayCastStatus(false);
    UpdateCanvasOfCharacter("Drag");
    status_ = pressed_ == "Face_Midle" ? Status::FaceDragActivity : Status::TummyDragActivity;
    if (dragActivity) {
        dragActivity->SetCurrentRaycastObjectName(pressed_);
        dragActivity->EnterState(*this);
    }
    // Any walk lets go with the hanging's interruption; the idle timer pauses while held.
    if (engine::RectTransform* rect = CharRectTransform())
        movePosition_ = rect->anchoredPosition();
    lastPointer_ = screen;
}

// Called with eventDragging false, it only updates the pointer and the throw's starting point; the
// character is moved and toys are tested only for a real drag.
void CharacterDragControl::OnDrag(engine::Vector2 screen, bool eventDragging) {
    if (!canDrag_ || !dragging_ || !InputController::canInput())
        return;
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    lastPointer_ = screen;
    const engine::Vector2 here = rect->anchoredPosition();
    // The throw is measured from the last place where the character was nearly still: a step of 1
    // unit moves the starting point along, a step of 30 leaves it behind.
    if ((here - movePosition_).magnitude() < 2)
        startPos_ = here;
    movePosition_ = here;
    if (!eventDragging)
        return;
    const engine::Vector2 target = ToContent(screen) + offset_;
    const engine::RectTransform* content = Content();
    const engine::RectTransform* viewport = Viewport();
    const float left = content ? -content->anchoredPosition().x : 0;
    const float width = viewport ? viewport->rect().width : 1136;
    const float half = viewport ? viewport->rect().height / 2 : 320;
    // Limits are in content coordinates: with the content at -500 and a view 1136 wide, x stays
    // between 500 and 1636, less a margin of kWorld at both ends. The inner max keeps the upper
    // limit from falling below the lower, for which std::clamp is undefined.
    const float x = std::clamp(target.x, left + kWorld, std::max(left + kWorld, left + width - kWorld));
    const float y = std::clamp(target.y, -half, std::max(-half, half - 3.8f * kWorld));
    SetCharacterWithinBounds(x, y);
    // A second toy is ignored while one is lit, so moving straight from one toy to the next takes
    // two calls: this one puts the first out, the next lights the second.
    HighLightingtheObject(ToyAt(screen), false);
    if (HighlightedGameobject && ToyAt(screen) != HighlightedGameobject.get())
        HighLightingtheObject(HighlightedGameobject.get(), true);
}

void CharacterDragControl::OnPointerUp(engine::Vector2 screen) {
    if (!canDrag_)
        return;
    if (!dragging_) {
        // A tap that never became a drag gives the pick-up areas back at once.
        pressed_.clear();
        SetRayCastStatus(status_ != Status::Intro);
        return;
    }
    CharcterTriggerStatus.Invoke(CharacterEventArgs{this, false});
    BackGroundMoving::EnableDisbaleScrollHandle(true);
    engine::GameObject* toy = HighlightedGameobject.get();
    // The toy is tested again at the release point, because the pointer may have left it since the
    // last OnDrag. On a hit ZumpoisThrown stays false, and OnEndDrag then only clears the drag and
    // skips the fall.
    if (toy && ToyAt(screen) == toy) {
        ZumpoisThrown = false;
        SetSpeciFicAnimation(*toy);
        return;
    }
    if (toy)
        HighLightingtheObject(toy, true);
    ZumpoisThrown = true;
}

void CharacterDragControl::OnEndDrag(engine::Vector2 screen) {
    if (!canDrag_ || !dragging_)
        return;
    dragging_ = false;
    pressed_.clear();
    if (!ZumpoisThrown)
        return;
    ZumpoisThrown = false;
    CharcterTriggerStatus.Invoke(CharacterEventArgs{this, false});
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    // The distance is counted in units of kWorld, so the test against 2 below means two of those,
    // not two pixels.
    const engine::Vector2 d = (rect->anchoredPosition() - startPos_) * (1.0f / kWorld);
    const float t = std::max(Now() - startTime_, 1e-3f);
    const engine::RectTransform* back = Band("Layer4");
    const bool aboveBack = back && rect->anchoredPosition().y > back->anchoredPosition().y;
    const float speed = CapThrowSpeed(d.magnitude() / t, aboveBack);
    (void)speed;
    _isthrown = true;
    const bool board = CheckItsIgnoreBoard(nullptr);
    (void)screen;
    // A long throw drops straight down from where it ends; a short move glides onto the band just
    // below. Over the drawing board both skip the bands and go to the floor.
    if (d.magnitude() > 2)
        SetColliders(board);
    else
        SetZumpoAccrodingTolayer(board);
}

// Taps count only while idle or walking, so they cannot break into an activity, a drag or the
// intro.
void CharacterDragControl::OnTapped() {
    if (status_ != Status::Idle && !IsWalking(status_))
        return;
    // Comes first because it plays Idle itself; in the other order it would replace the touch
    // animation. It also leaves the status at Idle, which the complete callback needs to go back
    // to Idle afterwards.
    SetZumPoIdleState();
    PlayAnimation(GetActivityWithPrefix(traits_.name, "Zu_Tummy_Touch"));
    UpdateChacterTimeStatus();
}

// Sets the position as given and takes the scale from the height, so a character higher or lower
// in the garden changes size with it. The limits are the caller's job.
void CharacterDragControl::SetCharacterWithinBounds(float x, float y) {
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    rect->SetAnchoredPosition({x, y});
    const float s = DepthScale(y);
    transform().SetLocalScale({s, s, s});
}

void CharacterDragControl::UpdateCanvasOfCharacter(const std::string& band) {
    engine::Log::Debug(kLabel, "UpdateCanvasOfCharacter|", band);
    SetCanvasOrder(BandSortingOrder(band));
}

// Under the viewport the character stays put on screen; under the content it moves with the
// garden. The parent is changed only when it differs, which lets HandleCharacterIdleMovement call
// this each frame.
void CharacterDragControl::SetAltrnateParent(bool isContent) {
    engine::RectTransform* target = isContent ? Content() : Viewport();
    if (target && transform().parent() != target)
        transform().SetParent(target, true);
}

// Returns the first match in child order, or null. It compares positions and does not use pointer
// hits.
engine::GameObject* CharacterDragControl::ToyAt(engine::Vector2 screen) const {
    engine::RectTransform* content = Content();
    if (!content)
        return nullptr;
    // A free toy under the pointer whose drop area is on; a toy may stand one level down in a holder of its own
    // (the balloon stand in its parent, which hides and grows back with it).
    auto droppable = [&](engine::GameObject& object) {
        if (!object.activeInHierarchy() || object.tag() != "Target" || !object.rectTransform())
            return false;
        auto* activity = dynamic_cast<IGardenActivities*>(object.GetComponent<GardenStateInfo>());
        if (!activity || !activity->IsactivityFree())
            return false;
        // Only a collider that is switched off rules the toy out; a toy without one can still be
        // dropped on.
        if (auto* area = object.GetComponent<engine::BoxCollider2D>(); area && !area->enabled())
            return false;
        return engine::RectTransformUtility::RectangleContainsScreenPoint(*object.rectTransform(), screen);
    };
    for (engine::Transform* child : content->children()) {
        engine::GameObject& object = child->gameObject();
        if (droppable(object))
            return &object;
        // An object tagged as a target that failed the test is not searched further, and neither
        // is a hidden one, so only plain active holders are opened.
        if (object.tag() == "Target" || !object.activeInHierarchy())
            continue;
        for (engine::Transform* inner : child->children())
            if (droppable(inner->gameObject()))
                return &inner->gameObject();
    }
    return nullptr;
}

// Only one toy is lit at a time: lighting is ignored while one is on, and putting out is ignored
// while none is.
void CharacterDragControl::HighLightingtheObject(engine::GameObject* object, bool iskill) {
    if (!object)
        return;
    if (iskill) {
        if (!HighlightedGameobject)
            return;
        // The endless pulse must stop before the shrinking tween starts, or both would drive the
        // same scale.
        pulse_.Kill();
        HighlightedGameobject = nullptr;
        const std::string& n = object->name();
        // The resting sizes are fixed by name rather than remembered, so a toy placed at another
        // scale needs its own entry here or it goes to 1.
        const float rest = n == "Trampoline" ? 0.85f : n == "WoobleToy" ? 0.9f : n == "Plane" ? 0.2f : 1.0f;
        engine::tween::Scale(object->transform(), rest, 0.2f);
        return;
    }
    if (HighlightedGameobject)
        return;
    const std::string& n = object->name();
    // The growth is added, not multiplied, so a small toy needs a smaller amount: a Plane at 0.2
    // goes to 0.215, while a toy at 1 goes to 1.05.
    const float amount = (n == "Plane" || n == "Swing") ? 0.015f : 0.05f;
    const float s = object->transform().localScale().x;
    pulse_ = engine::tween::Scale(object->transform(), s + amount, 0.3f)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo);
    HighlightedGameobject = object;
}

void CharacterDragControl::SetSpeciFicAnimation(engine::GameObject& onDropItem) {
    HighLightingtheObject(&onDropItem, true);
    engine::Log::Debug(kLabel, "On Drop Item", onDropItem.name());
    CharcterTriggerStatus.Invoke(CharacterEventArgs{this, true});
    auto* activity = dynamic_cast<IGardenActivities*>(onDropItem.GetComponent<GardenStateInfo>());
    // The toy is asked again whether it is free just before it is entered. The hanging has to exit
    // first, so that the drag and the toy do not both hold the character.
    if (activity && activity->IsactivityFree()) {
        if (dragActivity)
            dragActivity->ExitState();
        activity->EnterState(*this);
        (void)activity->GetUIElementSize(onDropItem.rectTransform());
        // The flag passed is true when the toy stands in the left half of the screen. The Car is
        // left out and not snapped.
        if (BackGroundMoving* mover = BackGroundMoving::Instance.get(); mover && onDropItem.name() != "Car")
            if (engine::RectTransform* rect = onDropItem.rectTransform())
                mover->SnapObjectToScreenEdge(
                    *rect, engine::RectTransformUtility::WorldToScreenPoint(nullptr, rect->position()).x <
                               engine::Screen::width() / 2.0f);
    } else if (dragActivity) {
        // The hanging is still on: its release ends it (status Idle, hit areas back).
        dragActivity->SetRealeaseAnimation();
    }
    SetCharacterEndDragStatus.Invoke();
}

bool CharacterDragControl::CheckItsIgnoreBoard(const engine::GameObject* underPointer) const {
    // With an object given, only its name counts; OnEndDrag passes null and so uses the position
    // below.
    if (underPointer)
        return underPointer->name() == "_texturePainter" || underPointer->name() == "DrawingBoard";
    // The board's stretch of the garden: from 350 left of its middle to 250 right of it, wherever it stands.
    const engine::RectTransform* rect = gameObject().rectTransform();
    const engine::RectTransform* content = Content();
    const engine::Transform* node = content ? content->Find("DrawingBoard") : nullptr;
    const engine::RectTransform* board = node ? node->gameObject().rectTransform() : nullptr;
    if (!rect || !board)
        return false;
    // With the board's middle at x = 2000 the stretch runs from 1650 to 2250, both ends included.
    // Without a board the answer is false and the bands count as usual.
    const float x = rect->anchoredPosition().x;
    const float middle = board->anchoredPosition().x;
    return x >= middle - 350 && x <= middle + 250;
}

// Common end of the fall and the glide. It acts only while a throw is open: a new grab clears
// `_isthrown`, so a tween that finishes afterwards changes nothing, and a second landing of the
// same throw is ignored.
void CharacterDragControl::Land(const char* band, float scale) {
    if (!dragging_ && _isthrown) {
        UpdateCanvasOfCharacter(band);
        transform().SetLocalScale({scale, scale, scale});
        if (dragActivity)
            dragActivity->SetRealeaseAnimation();
        CharcterTriggerStatus.Invoke(CharacterEventArgs{this, true});
        SetCharacterEndDragStatus.Invoke();
        _isthrown = false;
    }
}

// With ignore set the bands are passed over and the fall goes to BGLayer at scale 1. Otherwise
// they are tried in the order Layer4, Layer2, Layer1, and the first one lying below the character
// wins.
void CharacterDragControl::SetColliders(bool ignore) {
    // The fall ends on the first solid band below the character; the bands above it stay passable.
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    const float y = rect->anchoredPosition().y;
    const char* band = "BGLayer";
    float scale = 1;
    for (auto [name, s] : {std::pair{"Layer4", 0.85f}, std::pair{"Layer2", 0.92f}, std::pair{"Layer1", 0.96f}}) {
        const engine::RectTransform* b = Band(name);
        if (!ignore && b && y > b->anchoredPosition().y) {
            band = name;
            scale = s;
            break;
        }
    }
    const engine::RectTransform* ground = Band(band);
    const float groundY = ground ? ground->anchoredPosition().y : -290;
    engine::Ref<CharacterDragControl> self = this;
    // The time grows with the height within limits: from 100 down to -290 is 390 / 900 = 0.43 s, a
    // drop of 90 still takes 0.2 s and one of 900 takes 0.6 s.
    const float fall = std::clamp((y - groundY) / 900.0f, 0.2f, 0.6f);
    // `band` is a pointer to a string literal, so it is still valid when the tween ends after this
    // method has returned.
    engine::tween::AnchorPosY(*rect, groundY, fall).SetEase(engine::Ease::InQuad).OnComplete([self, band, scale] {
        if (CharacterDragControl* c = self.get())
            c->Land(band, scale);
    });
}

void CharacterDragControl::SetZumpoAccrodingTolayer(bool ignore) {
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    const engine::Vector2 at = rect->anchoredPosition();
    // Left of x = 320 the bands are not used at all.
    if (at.x < 320) {
        SetColliders(true);  // falls to the floor
        return;
    }
    for (auto [name, s] : {std::pair{"Layer4", 0.85f}, std::pair{"Layer2", 0.92f}, std::pair{"Layer1", 0.96f}}) {
        const engine::RectTransform* b = Band(name);
        // A band at or above the character is skipped, so the glide goes down or stays nearly
        // level instead of lifting it onto a higher band.
        if (ignore || !b || at.y <= b->anchoredPosition().y)
            continue;
        UpdateCanvasOfCharacter(name);
        // Layer1 alone gets the offset from the traits, so the two characters may rest at
        // different heights there.
        const float target = b->anchoredPosition().y + (std::string(name) == "Layer1" ? traits_.layer1GlideOffset : 0);
        engine::Ref<CharacterDragControl> self = this;
        const char* band = name;
        const float scale = s;
        engine::tween::AnchorPos(*rect, {at.x, target}, 0.3f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, band, scale] {
                if (CharacterDragControl* c = self.get())
                    c->Land(band, scale);
            });
        return;
    }
    SetColliders(true);
}

// --- per frame ----------------------------------------------------------------------------------------------------

void CharacterDragControl::Update() {
    HandleBackGroundScroll();
    HandleCharacterIdleMovement();
    HandleArrowUI();
    CheckingInput();
}

// Slides the garden while a held character is near the view's edge. It runs each frame, so the
// slide goes on even when the finger is still and no OnDrag arrives.
void CharacterDragControl::HandleBackGroundScroll() {
    if (!dragging_)
        return;
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    engine::RectTransform* rect = CharRectTransform();
    if (!content || !viewport || !rect)
        return;
    const float width = viewport->rect().width;
    // Content coordinates plus the content's own offset give the place on screen: 1500 with the
    // content at -500 is 1000.
    const float onScreen = rect->anchoredPosition().x + content->anchoredPosition().x;
    float direction = 0;
    if (onScreen >= width - 1.2f * kWorld)
        direction = 1;
    else if (onScreen < 1.5f * kWorld)
        direction = -1;
    if (direction == 0)
        return;
    const float range = std::max(0.0f, content->rect().width - width);
    // Content 3000 wide in a view of 1136 can slide from 0 to -1864; the clamp stops it at either
    // end.
    const float x = std::clamp(
        content->anchoredPosition().x - direction * ScrollSpeed * kWorld * engine::Time::deltaTime(), -range, 0.0f);
    content->SetAnchoredPosition({x, content->anchoredPosition().y});
    // The character stays under the finger while the garden slides.
    const engine::Vector2 target = ToContent(lastPointer_) + offset_;
    SetCharacterWithinBounds(std::clamp(target.x, -x + kWorld, -x + width - kWorld), rect->anchoredPosition().y);
}

void CharacterDragControl::HandleCharacterIdleMovement() {
    if (switching_ || !IsWalking(status_))
        return;
    SetAltrnateParent(true);
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    // The names do not follow the axis: the Left walks raise x and the Right walks lower it.
    const bool larger = status_ == Status::IdleWalkingLeft || status_ == Status::HappyIdleWalkingLeft;
    const float step = SpeedofCharacter * kWorld * engine::Time::deltaTime();
    rect->SetAnchoredPosition({rect->anchoredPosition().x + (larger ? step : -step), rect->anchoredPosition().y});
}

// Both characters off the same side show their arrows at the same edge: the later one stands above the other
// rather than over it.
float CharacterDragControl::ClearOfOtherArrows(const engine::RectTransform& arrow, float y) const {
    const engine::Transform* parent = arrow.parent();
    if (!parent)
        return y;
    const float gap = arrow.rect().height + 10;
    for (const engine::Transform* sibling : parent->children()) {
        const engine::RectTransform* other = sibling->gameObject().rectTransform();
        if (!other || other == &arrow || !sibling->gameObject().activeSelf() || other->anchorMin() != arrow.anchorMin())
            continue;
        if (std::fabs(other->anchoredPosition().y - y) < gap)
            y = other->anchoredPosition().y + gap;
    }
    return y;
}

// Arrows are changed only when the character is free, past the intro and a child of the content,
// because its x is compared with the content's offset. While dragged, they stay as they were.
void CharacterDragControl::HandleArrowUI() {
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    engine::RectTransform* rect = CharRectTransform();
    engine::GameObject* left = ArrowLeft.get();
    engine::GameObject* right = ArrowRight.get();
    if (content && viewport && rect && left && right && !dragging_ && status_ != Status::Intro &&
        transform().parent() == content) {
        const float p = rect->anchoredPosition().x;
        const float c = std::fabs(content->anchoredPosition().x);
        const float w = viewport->rect().width;
        auto show = [&](engine::GameObject* arrow, engine::Tween& bob, float rest, float dx) {
            // An arrow already shown is left alone, so its height is the one the character had
            // when the arrow appeared and its bobbing is not started twice.
            if (arrow->activeSelf())
                return;
            if (engine::RectTransform* a = arrow->rectTransform()) {
                a->SetAnchoredPosition({rest, ClearOfOtherArrows(*a, rect->anchoredPosition().y + 100)});
                arrow->SetActive(true);
                bob = engine::tween::AnchorPosX(*a, rest + dx, 0.5f)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Yoyo);
            }
        };
        auto hide = [&](engine::GameObject* arrow, engine::Tween& bob, float rest) {
            if (!arrow->activeSelf())
                return;
            // The endless bob is stopped before the arrow is put back, otherwise it would go on
            // moving it.
            bob.Kill();
            if (engine::RectTransform* a = arrow->rectTransform())
                a->SetAnchoredPosition({rest, 0});
            arrow->SetActive(false);
        };
        // With the content at -500 and a view 1136 wide, the left arrow shows beyond x = 1736 and
        // the right one below 400; in between both are hidden.
        if (p > c + w + 100) {
            show(left, leftArrowTween_, leftArrowRest_, 20);
        } else if (p < c - 100) {
            show(right, rightArrowTween_, rightArrowRest_, -20);
        } else {
            hide(left, leftArrowTween_, leftArrowRest_);
            hide(right, rightArrowTween_, rightArrowRest_);
        }
    }
    // Being on screen is read from the arrows, so a character counts as visible during the intro,
    // before an arrow has been shown. The sounds in both animation callbacks depend on this flag.
    const bool off = (left && left->activeSelf()) || (right && right->activeSelf());
    if (traits_.name == CharacterName::Zumpo)
        ZumpoDragControl::IsZumpoInScreen = !off;
    else
        TikoDragControl::isTikoInScreen = !off;
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
        if (off && source->volume() > 0)
            engine::tween::Volume(*source, 0.0f, fadeDuration);
        else if (!off && source->volume() == 0)
            engine::tween::Volume(*source, originalVolume, fadeDuration);
    }
}

void CharacterDragControl::CheckingInput() {
    const float now = Now();
    // A touch anywhere restarts the clock of the current phase only, so it puts off the next walk
    // while resting and lengthens the walk while walking.
    if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) {
        if (ISWalking)
            walkingStartTime_ = now;
        else
            lastActivityTime_ = now;
    }
    if (!IsIdleOrWalking(status_))
        return;
    // Resting and walking take turns, IdleTime each. ISWalking marks the phase and not real
    // movement: it is set even when the start was refused because the intro flag or the missing
    // hint held it back.
    if (now - lastActivityTime_ >= IdleTime && !ISWalking) {
        UpdateChacterTimeStatus();
        idleRequest_ = false;
        if (engine::RectTransform* content = Content())
            SetWalkingAccodingTopos(content->rect().width);
        ISWalking = true;
    } else if (now - walkingStartTime_ >= IdleTime && ISWalking) {
        ISWalking = false;
        UpdateChacterTimeStatus();
        // The walk is not stopped here; only the request is raised, and the status stays a walking
        // one for now.
        idleRequest_ = true;
    }
}

void CharacterDragControl::SetWalkingAccodingTopos(float size) {
    if (iSintroAnimation)
        return;
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    // The character heads for the farther side: in content 3000 wide, x = 1500 or more walks
    // towards smaller x, anything less towards larger x.
    if (rect->anchoredPosition().x >= size / 2)
        OnWalkingRight();
    else
        OnWalkingLeft();
}

void CharacterDragControl::OnWalkingRight() {
    StartWalk(isHappyWalking ? Status::HappyIdleWalkingRight : Status::IdleWalkingRight,
              isHappyWalking ? traits_.walkSpeedRightHappy : traits_.walkSpeedRightNormal);
}

void CharacterDragControl::OnWalkingLeft() {
    // A character with this trait does not walk this way until the hand hint has been ended by a
    // first drag.
    if (traits_.walkTowardsLargerXNeedsHint && PlayerPrefs::GetInt(game::prefs::kIsIntroHandhelp) != 1)
        return;
    StartWalk(isHappyWalking ? Status::HappyIdleWalkingLeft : Status::IdleWalkingLeft,
              isHappyWalking ? traits_.walkSpeedLeftHappy : traits_.walkSpeedLeftNormal);
}

// The walk's own state is entered first, then its starting animation is played. Once `status_` is
// set, HandleCharacterIdleMovement begins to move the character at the speed stored here.
void CharacterDragControl::StartWalk(Status walk, float speed) {
    CheckCharacterCurrentStatus(walk);
    PlayAnimation(GetActivityWithPrefix(traits_.name, WalkFor(walk).start));
    status_ = walk;
    SpeedofCharacter = speed;
    isHappyWalking = !isHappyWalking;  // the next walk takes the other gait
}

void CharacterDragControl::SetZumPoIdleState() {
    // All four walks are told to exit, including those not entered, so WalkActivity::ExitState has
    // to cope with that.
    for (auto& walk : walks_)
        walk->ExitState();
    PlayAnimation("Idle");
    status_ = Status::Idle;
    switching_ = false;
}

// Centres a point of the content: a view 1136 wide and a point at 2000 give 568 - 2000 = -1432. A
// point at 300 would give 268, which is cut to 0 so that no gap opens at the left end; the time is
// still taken from the uncut value.
std::pair<float, float> CharacterDragControl::ArrowScroll(float contentX, float visibleWidth, float pointX) {
    const float target = visibleWidth / 2 - pointX;
    return {std::min(target, 0.0f), ArrowScrollSeconds(contentX - target)};
}

void CharacterDragControl::ArrowButtonClicked() {
    if (!InputController::canInput())
        return;
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    engine::RectTransform* rect = CharRectTransform();
    if (!content || !viewport || !rect)
        return;
    // A walker is stopped first, as the target is worked out once and the character would
    // otherwise walk on during the slide.
    if (IsIdleOrWalking(status_))
        SetZumPoIdleState();
    const auto [target, seconds] =
        ArrowScroll(content->anchoredPosition().x, viewport->rect().width, rect->anchoredPosition().x);
    // The player's own scrolling is off during the slide, so that it and the tween do not both
    // move the content.
    BackGroundMoving::EnableDisbaleScrollHandle(false);
    engine::tween::AnchorPosX(*content, target, seconds).SetEase(engine::Ease::Linear).OnComplete([] {
        BackGroundMoving::EnableDisbaleScrollHandle(true);
    });
}

// --- the pick-up areas --------------------------------------------------------------------------------------------

CharacterDragControl* PickUpArea::Owner() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<CharacterDragControl>() : nullptr;
}

// The object's own name is passed on as the area, so renaming it in the scene would stop it from
// being picked up. Clearing `dragged_` here gives each press a fresh start.
void PickUpArea::OnPointerDown(engine::PointerEventData& e) {
    engine::Selectable::OnPointerDown(e);
    dragged_ = false;
    if (CharacterDragControl* c = Owner())
        c->OnPointerDown(gameObject().name(), e.position);
}

void PickUpArea::OnBeginDrag(engine::PointerEventData& e) {
    dragged_ = true;
    if (CharacterDragControl* c = Owner())
        c->OnBeginDrag(e.position);
}

void PickUpArea::OnDrag(engine::PointerEventData& e) {
    if (CharacterDragControl* c = Owner())
        c->OnDrag(e.position, e.dragging);
}

void PickUpArea::OnPointerUp(engine::PointerEventData& e) {
    engine::Selectable::OnPointerUp(e);
    if (CharacterDragControl* c = Owner())
        c->OnPointerUp(e.position);
}

void PickUpArea::OnEndDrag(engine::PointerEventData& e) {
    if (CharacterDragControl* c = Owner())
        c->OnEndDrag(e.position);
}

// A click can follow the release of a drag, so `dragged_` keeps that from being taken as a tap.
void PickUpArea::OnPointerClick(engine::PointerEventData&) {
    if (dragged_)
        return;
    if (CharacterDragControl* c = Owner())
        c->OnTapped();
}

}  // namespace game::garden
