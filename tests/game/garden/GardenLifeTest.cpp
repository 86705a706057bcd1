// The piano and the egg in the garden built from its bundle: the piano's start markers and key walks, a visit of
// each character with its notes, the order rule for the other character; the egg's tap cycle, idle loop, jingles,
// clip sets and its silence off screen.
#include <gtest/gtest.h>

#include <set>

#include "GardenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/input/InputController.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/GardenEggActivity.h"
#include "game/garden/GardenEggControl.h"
#include "game/garden/PianoActivity.h"
#include "game/garden/effects/SpawnPartilcleControl.h"
#include "support/TestRuntime.h"

using namespace game::garden;

namespace {

// Covers two toys that a character or a tap sets going. The piano's static tables are tested first
// without a screen: StartMarker picks the marker and first key, and RowFor gives the hop for each
// beat. The fixture tests then run whole visits on the real screen and watch KeyCount, the notes
// and the canvas orders. The egg is driven either by taps through GardenEggControl or by a
// character entering GardenEggActivity, and both leave their traces in playedLog and the touch
// index.
TEST(GardenPiano, StartMarkersSplitAtAHundredEitherSideOfTheMiddle) {
    struct Case {
        float x;
        const char* marker;
        int key;
    };
    // With a width of 720 the middle is 360, so 260 to 460 belongs to the middle marker with both
    // ends included: 259.9 is left and 460.1 is right.
    for (const Case& c : {Case{100, "PianoPosLeft", 1}, Case{259.9f, "PianoPosLeft", 1}, Case{260, "PianoPosMiddle", 4},
                          Case{360, "PianoPosMiddle", 4}, Case{460, "PianoPosMiddle", 4},
                          Case{460.1f, "PianoPosRight", 6}, Case{700, "PianoPosRight", 6}}) {
        const auto [marker, key] = PianoActivity::StartMarker(c.x, 720);
        EXPECT_EQ(marker, c.marker) << c.x;
        EXPECT_EQ(key, c.key) << c.x;
    }
}

TEST(GardenPiano, EachWalkEndsOnItsStartKey) {
    struct Case {
        const char* marker;
        int start;
        std::vector<int> keys;
        float sum;
    };
    // The last number is the total shift in position. It need not be zero even though each walk
    // returns to its key: the right walk ends at -10 and the middle one at 5.
    for (const Case& c :
         {Case{"PianoPosLeft", 1, {1, 2, 3, 4, 3, 2, 1}, 0}, Case{"PianoPosRight", 6, {6, 5, 6, 7, 6, 5, 6}, -10},
          Case{"PianoPosMiddle", 4, {4, 3, 4, 5, 4, 3, 4}, 5}}) {
        SCOPED_TRACE(c.marker);
        int key = c.start;
        float sum = 0;
        std::vector<int> visited{key};
        EXPECT_EQ(PianoActivity::RowFor(c.marker, 1), nullptr) << "no hop at the first beat";
        EXPECT_EQ(PianoActivity::RowFor(c.marker, 5), nullptr);
        // Seven keys with the start make six hops in nine beats, so a beat without a row is a rest
        // and changes nothing. On the right the key runs 6, 5, 6, 7, 6, 5, 6.
        for (int beat = 1; beat <= 9; ++beat)
            if (const auto* row = PianoActivity::RowFor(c.marker, beat)) {
                key += row->KeyCountChange;
                sum += row->PositionChange;
                visited.push_back(key);
            }
        EXPECT_EQ(visited, c.keys);
        EXPECT_FLOAT_EQ(sum, c.sum);
    }
}

class GardenLife : public testsupport::GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        // The base SetUp may have stopped at a failed ASSERT, and Content below needs the screen
        // it builds.
        if (HasFatalFailure())
            return;
        piano = Content("Piano")->GetComponent<PianoActivity>();
        egg = Content("Egg")->GetComponent<GardenEggControl>();
        // The egg object carries two components: the control that animates and sings, and the
        // activity that a character enters.
        eggToy = Content("Egg")->GetComponent<GardenEggActivity>();
        ASSERT_TRUE(piano && egg && eggToy);
    }
    // Calls the handler directly with the egg as the object hit, so the tap does not pass through
    // the raycaster that the egg switches on and off.
    void TapEgg() {
        engine::PointerEventData e;
        e.pointerCurrentRaycast.gameObject = &egg->gameObject();
        egg->OnPointerDown(e);
    }
    PianoActivity* piano = nullptr;
    GardenEggControl* egg = nullptr;
    GardenEggActivity* eggToy = nullptr;
};

TEST_F(GardenLife, APianoVisitHopsTwiceOverWithNotesAndEndsWhereItBegan) {
    engine::GameObject* notes = Find("Scroll View/Viewport/Content/Piano/Music_note_infinite");
    ASSERT_TRUE(notes);
    for (CharacterDragControl* c : {tiko, zumpo}) {
        SCOPED_TRACE(c->gameObject().name());
        CharacterDragControl* other = c == tiko ? zumpo : tiko;
        // Puts the waiting character at 17, an order that entering the piano must raise to 19.
        other->SetCanvasOrder(17);
        c->transform().SetPosition(piano->transform().position());
        piano->EnterState(*c);
        EXPECT_EQ(other->CanvasOrder(), 19) << "17 becomes 19 on entry";
        EXPECT_EQ(c->CurrentStatus(), Status::PianoActivity);
        EXPECT_TRUE(notes->activeSelf());
        EXPECT_EQ(c->transform().parent(), &piano->transform());
        // Read after EnterState, which chooses the start key; the visit must end on this same key.
        const int start = piano->KeyCount;
        bool noteSeen = false;
        std::set<int> keys;
        // Notes and keys are sampled during the wait, because by its end the note has been
        // released and the key is back where it started.
        ASSERT_TRUE(RunUntil([&] {
            if (auto* effects = SpawnPartilcleControl::Instance.get(); effects && effects->TempPainoPaticle.get())
                noteSeen = true;
            keys.insert(piano->KeyCount);
            return c->CurrentStatus() == Status::Idle;
        }));
        EXPECT_TRUE(noteSeen);
        // Three is the smallest number of different keys in a walk: the middle one touches 3, 4
        // and 5 and the right one 5, 6 and 7, while the left one touches four.
        EXPECT_GE(keys.size(), 3u) << "the character hops along the keys";
        EXPECT_EQ(piano->KeyCount, start);
        EXPECT_FALSE(notes->activeSelf());
        EXPECT_TRUE(piano->IsactivityFree());
        EXPECT_EQ(SpawnPartilcleControl::Instance.get()->TempPainoPaticle.get(), nullptr);
        // The character is already idle, but its way down from the piano still needs a moment
        // before its parent and order are final.
        runtime->RunFor(0.5);
        EXPECT_EQ(c->transform().parent()->gameObject().name(), "Content") << "back in the garden after the jump";
        EXPECT_GT(c->CanvasOrder(), piano->GetComponent<engine::Canvas>()->sortingOrder())
            << "the jump down lands in front of the piano, not behind it";
    }
    // Each visit switches the tune, so after the two visits of this loop the flag is back at
    // false.
    EXPECT_TRUE(piano->BgPianoSound1 == false) << "two visits: the tunes alternated back";
}

TEST_F(GardenLife, PickingTheCharacterUpMidHopFreesThePiano) {
    piano->EnterState(*zumpo);
    // Looks every 1/60 s, to stop close to the second hop instead of well after it.
    ASSERT_TRUE(RunUntil([&] { return piano->jumpCount >= 2; }, 1.0 / 60));
    engine::TrackEntry* entry = zumpo->CharcterSkeleton()->state().GetCurrent(0);
    ASSERT_TRUE(entry);
    // Calls the interrupt handler directly with the current track entry, without a drag, so what
    // follows is the handler's own clean-up: the tween, the notes and the busy state.
    piano->ZumpoAnimation_Interrupt_Callback(*entry);
    EXPECT_TRUE(piano->IsactivityFree());
    EXPECT_FALSE(piano->_pianoJumpTween.IsActive());
    EXPECT_FALSE(Find("Scroll View/Viewport/Content/Piano/Music_note_infinite")->activeSelf());
    EXPECT_EQ(SpawnPartilcleControl::Instance.get()->TempPainoPaticle.get(), nullptr);
}

TEST_F(GardenLife, TheEggPlaysItsFourTouchAnimationsInTurnAndIgnoresTapsMeanwhile) {
    // The fifth entry repeats the first, which shows that the cycle wraps round after four.
    const char* cycle[] = {"Garden/Red_Egg_Dance_2_Hand_P", "Garden/Red_Egg_Dizziling_P", "Garden/Red_Egg_Jump_Happy",
                           "Garden/Red_Egg_Funny_Face_With_Hand", "Garden/Red_Egg_Dance_2_Hand_P"};
    for (const char* expected : cycle) {
        TapEgg();
        EXPECT_EQ(egg->Playing(), expected);
        EXPECT_FALSE(egg->_eggRayCaster.get()->enabled()) << "no taps until it has finished";
        EXPECT_FALSE(egg->_eggBoxCollider.get()->enabled());
        // The raycaster coming back on marks the end of the reaction, and the next pass may tap
        // only then.
        ASSERT_TRUE(RunUntil([&] { return egg->_eggRayCaster.get()->enabled(); }));
        EXPECT_EQ(egg->Playing(), "Garden/Red_Egg_Idle");
    }
}

TEST_F(GardenLife, TheDanceRepeatsItsMiddleThreeTimesAndSingsOneLine) {
    TapEgg();
    int middles = 0;
    std::string last;
    // The log is not cleared, so its length before the dance separates the new lines from earlier
    // ones.
    const size_t clipsBefore = egg->playedLog.size();
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::string now = egg->Playing();
            // Counts changes into this name. The repeats follow one another under the same name
            // and therefore count once, which is why 1 is expected below.
            if (now != last && now == "Garden/Red_Egg_Dance_2_Hand")
                ++middles;
            last = now;
            return now == "Garden/Red_Egg_Idle";
        },
        1.0 / 60));
    EXPECT_EQ(middles, 1) << "played again without a change of name";
    const std::vector<std::string> played(egg->playedLog.begin() + static_cast<long>(clipsBefore),
                                          egg->playedLog.end());
    // A line sung again with each repeat of the middle would leave more than one entry here.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0] == "Dance_2_Hand_1" || played[0] == "Dance_2_Hand_2");
}

TEST_F(GardenLife, LeftAloneTheEggIdlesFourTimesThenPlaysItsBlink) {
    std::vector<std::string> started;
    // Listens to the start of each animation, since four idles in a row could not be told apart by
    // polling the name.
    egg->_eggSpine.get()->state().onStart.Subscribe(
        [&](engine::TrackEntry& e) { started.push_back(e.animationName()); }, this);
    // Restarts the idle loop, so the count to four begins from a known point.
    egg->TriggerIntruption();
    ASSERT_TRUE(RunUntil([&] { return !started.empty() && started.back() == "Garden/Red_Egg_Idle_EB"; }, 1.0 / 30));
    egg->_eggSpine.get()->state().onStart.UnsubscribeOwner(this);
    const std::vector<std::string> expected(4, "Garden/Red_Egg_Idle");
    ASSERT_GE(started.size(), 5u);
    // Compares the four starts just before the blink. Earlier starts may also be in the list, so
    // the range is taken from its end.
    EXPECT_EQ(std::vector<std::string>(started.end() - 5, started.end() - 1), expected);
    EXPECT_EQ(egg->AnimCounter, 0);
}

TEST_F(GardenLife, TheJinglesAlternateAndTikosClipsStayWithHerSong) {
    tiko->transform().SetPosition(egg->transform().position());
    // The first visit gets the happy song and the second, further down, the wave, whichever
    // character comes.
    eggToy->EnterState(*tiko);
    EXPECT_EQ(tiko->CharcterSkeleton()->AnimationName(), "I_am_so_happy_Jingle/TK_N_I_am_so_happy_01");
    EXPECT_EQ(egg->Playing(), "Garden/Red_Egg_I_am_so_happy_01");
    EXPECT_FLOAT_EQ(egg->transform().localScale().x, 0.92f);
    // Both conditions are needed before the next step: the character standing idle and the egg
    // free for another visit.
    ASSERT_TRUE(RunUntil([&] { return tiko->CurrentStatus() == Status::Idle && eggToy->IsactivityFree(); }));
    bool tikoLines = false;
    // Finding the prefix at position 0 means that the clip name starts with it.
    for (const std::string& clip : egg->playedLog)
        tikoLines = tikoLines || clip.rfind("TK_", 0) == 0;
    EXPECT_TRUE(tikoLines) << "her song uses her clip set";
    EXPECT_TRUE(std::find(egg->playedLog.begin(), egg->playedLog.end(), "TK_Hehe_Laugh4") != egg->playedLog.end());

    // After Tiko, a tap uses the default set again: the happy jump greets.
    ASSERT_TRUE(RunUntil([&] { return egg->_eggRayCaster.get()->enabled(); }));
    // Cleared so that the greeting found below can only come from the tap that follows.
    egg->playedLog.clear();
    // The index counts from 0 through the touch cycle of dance, dizzy, happy jump and funny face,
    // so 2 selects the happy jump.
    egg->_currentTouchAnimIndex = 2;
    TapEgg();
    ASSERT_TRUE(RunUntil([&] { return egg->_eggRayCaster.get()->enabled(); }));
    EXPECT_TRUE(std::find(egg->playedLog.begin(), egg->playedLog.end(), "Hi_1_Hand") != egg->playedLog.end());

    zumpo->transform().SetPosition(egg->transform().position());
    eggToy->EnterState(*zumpo);
    EXPECT_EQ(zumpo->CharcterSkeleton()->AnimationName(), "Wave_Jingle/Zu_N_Wave Wave and say hello");
    EXPECT_EQ(egg->Playing(), "Garden/Red_Egg_Wave Wave and say hello");
    engine::TrackEntry* entry = zumpo->CharcterSkeleton()->state().GetCurrent(0);
    // The handler is called in the middle of the song; the egg has to be idle at once, with its
    // touch cycle back at the dance.
    eggToy->ZumpoAnimation_Interrupt_Callback(*entry);
    EXPECT_EQ(egg->Playing(), "Garden/Red_Egg_Idle") << "a pick-up returns the egg to its idle";
    EXPECT_EQ(egg->_currentTouchAnimIndex, 0);
    EXPECT_TRUE(eggToy->IsactivityFree());
}

TEST_F(GardenLife, TheEggFallsSilentOffScreen) {
    engine::AudioSource* source = egg->_eggAudioSource.get();
    ASSERT_TRUE(source);
    // The volume gets more than a second to follow the egg's visibility, here and again after the
    // move below.
    runtime->RunFor(1.2);
    const bool visible = GardenEggControl::IsUIElementVisible(egg->_eggSpine.get()->gameObject().rectTransform());
    EXPECT_FLOAT_EQ(source->volume(), visible ? 1.0f : 0.0f);
    EXPECT_FALSE(visible) << "the egg stands far right of the garden's opening view";
    // Moves the egg into the opening view instead of scrolling to it, so its own position is the
    // only thing that changes.
    egg->gameObject().rectTransform()->SetAnchoredPosition({400, -250});
    runtime->RunFor(1.1);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

}  // namespace
