// What follows when one of the mascot's animations starts or ends: the lion's completion rules by state, the start
// sounds, and the rabbits' exits.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"

using game::MascotStage;

void LionSpineAnimationController::OnLionAnimationStart(std::string_view a) {
    if (a == "Blowing_Whistle")
        Effect(WhistleSound, 0.3f);
    else if (a == "Happy_Jumping")
        Effect(JumpSound, 0);
}

// Plays do not loop, so a sequence goes on only if a rule here starts the next animation.
// AnimationState picks the set of rules, the ended animation the rule within it; a state with no
// branch starts nothing.
void LionSpineAnimationController::OnLionAnimationComplete(std::string_view a) {
    MotivationAnimRunning = false;
    const std::string& state = AnimationState;
    if (state == "Normal") {
        if (a == "Saying_No" || a == "Entry_Smile" || a == "Entry_Pointing" || a == "Entry_Thumbs_Up") {
            MascotStage* s = stage.get();
            if (s && s->GameplayScreenExists() && s->IsLionCanvasShown())
                s->DisableLionCanvas();  // the stage drops the lion down after a "no"
        } else if (a == "Showing_Alphabets" || a == "Idle_New") {
            // Idle, Idle_EB and Idle_New follow one another in a ring; Showing_Alphabets joins it
            // at Idle.
            PlayLion("Idle");
        } else if (a == "Idle") {
            PlayLion("Idle_EB");
        } else if (a == "Idle_EB") {
            PlayLion("Idle_New");
        }
    } else if (state == "LevelComplete") {
        if (a == "Screen_Entry") {
            PlayLion("Wow");
            Voice("Wow");
        } else if (a == "Wow") {
            PlayLion("Blowing_Whistle");
        } else if (a == "Blowing_Whistle") {
            PlayLion("Dance_Pose");
        } else if (a == "Dance_Pose" || a == "Dance_Loop_EB") {
            PlayLion("Dance_Loop");
        } else if (a == "Dance_Loop") {
            PlayLion("Dance_Loop_EB");
        }
    } else if (state == "Complete") {
        if (a == "Happy_Jumping") {
            PlayLion("Idle");
        } else if (IdelCount <= 1) {
            // Runs for any ended animation but Happy_Jumping while IdelCount is 0 or 1. The dance
            // rules below are tested separately, so they can ask for a second play in the same
            // call.
            PlayLion(IdelCount == 0 ? "Idle" : "Idle_EB");
            ++IdelCount;
        }
        if (a == "Blowing_Whistle") {
            PlayLion("Dance_Pose");
        } else if (DanceLoop > 2) {
            // DanceLoop spaces out Dance_Loop_EB. From 0, the end of Dance_Pose makes it 1 and two
            // ends of Dance_Loop make it 3; the third end of Dance_Loop then plays Dance_Loop_EB
            // and starts the count again.
            if (a == "Dance_Loop") {
                PlayLion("Dance_Loop_EB");
                DanceLoop = 0;
            }
        } else {
            ++DanceLoop;
            if (a == "Dance_Pose" || a == "Dance_Loop" || a == "Dance_Loop_EB")
                PlayLion("Dance_Loop");
        }
    } else if (state == "Transacrion") {
        // From 0, Skateboard_1 ending makes the count 1 and Skateboard_2 ending makes it 2, so
        // Skateboard_2 plays twice before Skateboard_3. Only the first of the two brings the
        // sound.
        if (SketingCount < 2) {
            if (a == "Skateboard_1") {
                ++SketingCount;
                PlayLion("Skateboard_2");
                Effect(SkateBoardSound, 0);
            } else if (a == "Skateboard_2") {
                ++SketingCount;
                PlayLion("Skateboard_2");
            }
        } else if (a == "Skateboard_2") {
            PlayLion("Skateboard_3");
        } else if (a == "Skateboard_3") {
            SketingCount = 0;
            Idle();
        }
    } else if (state == "StickerCollect") {
        if (a == "Clapping") {
            PlayLion("Dance_Pose");
            DanceLoop = 0;
            // The local state refers to this string and changes with it, but the branch is already
            // chosen: the GiftCollect rules first apply to the next ended animation.
            AnimationState = "GiftCollect";
        }
    } else if (state == "GiftCollect") {
        if (a == "Idle") {
            PlayLion("Showing_Alphabets");
        } else if (a == "Showing_Alphabets" || a == "Idle_New") {
            PlayLion("Idle_New");
        } else if (a == "Blowing_Whistle") {
            PlayLion("Dance_Pose");
        } else if (DanceLoop > 1) {
            // From 0, the ends of Dance_Pose and one Dance_Loop bring the count to 2, and the next
            // Dance_Loop end plays Dance_Loop_EB. No rule here follows that one, so the dance ends
            // with it.
            if (a == "Dance_Loop")
                PlayLion("Dance_Loop_EB");
        } else {
            ++DanceLoop;
            if (a == "Dance_Pose" || a == "Dance_Loop")
                PlayLion("Dance_Loop");
        }
    } else if (state == "InScreen") {
        if (a == "Entry") {
            SketingCount = 0;
            Idle();
        }
    }
}

void LionSpineAnimationController::OnTikkoAnimationComplete(std::string_view a) {
    if (a != "Enter_With_Board")
        return;
    engine::SkeletonGraphic* rabbit = TikkoSpineSkeletonAnimation.get();
    engine::RectTransform* rect = rabbit ? rabbit->gameObject().rectTransform() : nullptr;
    if (!rect)
        return;
    // The slide outlasts this call, so the callback holds Refs and tests each one: the rabbit or
    // the mascot may be gone 0.2 s later. The canvas is hidden only once the slide is over.
    engine::tween::AnchorPos(*rect, {198, 28}, 0.2f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*rect)
        .OnComplete([self = engine::Ref<LionSpineAnimationController>(this),
                     handle = engine::Ref<engine::SkeletonGraphic>(rabbit)] {
            if (engine::SkeletonGraphic* r = handle.get())
                r->transform().SetLocalEulerAngles({0, 0, 0});
            if (LionSpineAnimationController* mascot = self.get())
                if (MascotStage* s = mascot->stage.get())
                    s->DisableTikkoCanvas(false);
        });
}

void LionSpineAnimationController::OnTikkoBoardAnimationComplete(std::string_view a) {
    if (a != "Sticker_Board")
        return;
    if (MascotStage* s = stage.get())
        s->DisableTikkoCanvas(true);
}
