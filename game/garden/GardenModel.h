// The garden's shared vocabulary: the character states, names and depth bands, and the small rules every garden
// part computes the same way (depth scale, sorting orders, animation names per character, scroll clamps).
#pragma once

#include <string>
#include <string_view>

namespace game::garden {

enum class Status : int {
    Idle = 0,
    Intro = 1,
    IdleWalkingLeft = 2,
    IdleWalkingRight = 3,
    HappyIdleWalkingRight = 4,
    HappyIdleWalkingLeft = 5,
    FaceDragActivity = 6,
    TummyDragActivity = 7,
    SkateRampActivity = 8,
    CarActivity = 9,
    BallonActivity = 10,
    PianoActivity = 11,
    WoobleToyActivity = 12,
    BathTubActivity = 13,
    FootBallActivity = 14,
    CarpetActivity = 15,
    BenchActivity = 16,
    TableActivity = 17,
    TrampolineActivity = 18,
    HorseActivity = 19,
    PlaneActivity = 20,
    SwingActivity = 21,
    AnimalMaskActivity = 22,
    SlideActivity = 23,
};

enum class ActivityLayer : int { layer1 = 0, layer2 = 1, layer4 = 2, bglayer = 3 };
enum class CharacterName : int { Zumpo = 0, Tiko = 1, Wombo = 2, None = 3 };
enum class CharacterPrefix : int { Zu = 0, Tk = 1, Wb = 2, None = 3 };

// Idle or one of the four idle walks: the states the idle timer, the walk start and the arrow tap treat as free.
bool IsIdleOrWalking(Status status);
bool IsWalking(Status status);

// The uniform scale of a character standing at anchored y: 1 at y -320 and below, 0.85 at y 100 and above.
float DepthScale(float anchoredY);
// The canvas order of a character in the named band ("Drag", "Intro", "Layer4", "Layer2", "Layer1", "BGLayer");
// any other name gives 6.
int BandSortingOrder(std::string_view band);
// A toy's canvas order from its anchored y; `current` where the bands leave it unchanged.
int ToyBandOrder(float anchoredY, int current);

// The animation name for a character: Tiko's has every "Zu_" replaced by "TK_"; Zumpo's is unchanged; any
// other character gets "".
std::string GetActivityWithPrefix(CharacterName character, std::string_view activityName);
// The sound key for a character: "TK_" + name for Tiko, the name itself otherwise.
std::string GetActivitySongWithPrefix(CharacterName character, std::string_view activityName);

// The scroll view's horizontal position clamped to [0, 1].
float ClampScroll(float normalised);
// How long the arrow tap scrolls for a distance: 1500 units a second, at least 0.5 s.
float ArrowScrollSeconds(float distance);
// The throw speed after the caps: above 10 becomes 7; above the back band, above 4 becomes 3.
float CapThrowSpeed(float speed, bool aboveBackBand);

}  // namespace game::garden
