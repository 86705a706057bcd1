/*
 * Answers the room hub's questions from the arguments alone: which reaction, idle step, laugh,
 * instrument or indicator comes next. Nothing is remembered between calls, so the caller must
 * store the returned counter or add the reaction's name to the history before asking again. The
 * escalations and cycles depend on that.
 */
#include "game/rooms/RoomRules.h"

#include <algorithm>
#include <array>

namespace game::rooms {
namespace {

// The last `n` entries all satisfy `test` (and there are at least n).
template <class Test>
bool LastAll(const std::vector<std::string>& history, size_t n, Test test) {
    // Without this check a short history would put the start of the range before its beginning.
    if (history.size() < n)
        return false;
    return std::all_of(history.end() - static_cast<std::ptrdiff_t>(n), history.end(), test);
}

bool IsFace(const std::string& name) {
    return name == "Touch_Face_Left" || name == "Touch_Face_Right" || name == "Touch_Face_Mid";
}

}  // namespace

TouchReaction ChooseTouchReaction(std::string_view target, const std::vector<std::string>& history, bool coin) {
    // An empty history gives an empty name, which matches no reaction below, so the first touch
    // gets the basic one.
    const std::string last = history.empty() ? std::string() : history.back();
    auto streak = [&](const char* name) {
        return LastAll(history, 3, [name](const std::string& n) { return n == name; });
    };
    // Repeated tummy touches run Touch_Tummy1, Touch_Tummy4, then the coin's choice, then
    // Touch_Tummy1 again. Touching another part in between starts this over.
    if (target == "Ray_Tummy") {
        if (last == "Touch_Tummy1")
            return {"Touch_Tummy4", "Touch_Tummy4", 0};
        if (last == "Touch_Tummy4")
            return coin ? TouchReaction{"Saying_No_2", "Saying_No_2", 1.5f}
                        : TouchReaction{"Touch_Tummy3", "Touch_Tummy3", 1.5f};
        return {"Touch_Tummy1", "Touch_Tummy1", 0};
    }
    if (target == "Ray_Left_Leg") {
        // Three plain reactions in a row make the fourth touch a jump and the fifth
        // "Touch_left_Leg2"; the sixth is plain again, as the streak was broken.
        if (streak("Touch_Left_Leg"))
            return {"Touch_Left_Leg_Jump", "Touch_Left_Leg_Jump", 0};
        if (last == "Touch_Left_Leg_Jump")
            return {"Touch_left_Leg2", "Touch_left_Leg2", 2.5f};
        return {"Touch_Left_Leg", "Touch_Left_Leg", 0};
    }
    if (target == "Ray_Right_Leg") {
        if (streak("Touch_Right_Leg"))
            return {"Touch_Right_Leg_Jump", "Touch_Right_Leg_Jump", 0};
        if (last == "Touch_Right_Leg_Jump")
            return {"Touch_Right_Leg2", "Touch_Right_Leg2", 2.5f};
        return {"Touch_Right_Leg", "Touch_Right_Leg", 0};
    }
    if (target == "Ray_Left_Hand")
        return streak("Touch_Left_Hand") ? TouchReaction{"Saying_No_1", "Saying_No", 0.8f}
                                         : TouchReaction{"Touch_Left_Hand", "Touch_Left_Hand", 0};
    if (target == "Ray_Right_Hand")
        return streak("Touch_Right_Hand") ? TouchReaction{"Saying_No", "Saying_No", 0.8f}
                                          : TouchReaction{"Touch_Right_Hand", "Touch_Left_Hand", 0};
    static constexpr std::array<std::pair<std::string_view, const char*>, 3> kFaces{
        {{"Ray_Face_Left", "Touch_Face_Left"},
         {"Ray_Face_Right", "Touch_Face_Right"},
         {"Ray_Face_Mid", "Touch_Face_Mid"}}};
    // Left, right and middle count together, so any three face touches lead to "Touch_Face_Fun".
    // That name is not a face name itself, so the count then starts again.
    for (const auto& [ray, reaction] : kFaces)
        if (target == ray)
            return LastAll(history, 3, IsFace) ? TouchReaction{"Touch_Face_Fun", "Touch_Face_Fun", 2.6f}
                                               : TouchReaction{reaction, reaction, 0};
    return {std::string(target), "", 0};
}

IdleStep NextIdleStep(LeadRoom room, int counter, bool unlocked, bool promptRan) {
    const std::string idle = "Room_Game/Zu_N_Idle";
    // While locked nothing is played but the counter still rises, so the steps at 1, 10 and 15 can
    // be passed over.
    if (!unlocked)
        return {"", false, "", false, counter + 1};
    if (room == LeadRoom::Side) {
        // The third idle end plays the variant and returns to 1. A counter brought in higher, say
        // 12, plays it at once.
        if (counter >= 3)
            return {"Room_Game/Zu_N_Idle_EB", true, "", false, 1};
        return {idle, true, "", false, counter + 1};
    }
    // Tests for 20 or more because a locked stretch can carry the counter past 20. The return to 1
    // makes the next unlocked step in this room the "Hi" introduction.
    if (counter >= 20)
        return {idle, true, "", !promptRan, 1};
    if (counter == 10)
        return {"Intro/Zumpo_Room_Touch/Zu_Wondering", false, "", false, counter + 1};
    if (counter == 1)
        return {"Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo", false, "Touch_Hi_iam_Zumpo", false, counter + 1};
    if (counter == 15)
        return {"Intro/Zumpo_Room_Touch/Zu_Hi", false, "Touch_Hi", false, counter + 1};
    return {idle, true, "", false, counter + 1};
}

std::string CompletionKey(std::string_view animation) {
    if (animation.find(kTouchGroup) == std::string_view::npos)
        return std::string(animation);
    // The greetings are compared by full path, so "Intro/Zumpo_Room_Touch/Zu_Hi" keeps its name
    // while any other animation of the group falls through to the shared key.
    for (std::string_view greeting : {"Zu_Hi_I'm_Zumpo", "Zu_Wondering", "Zu_Hi"})
        if (animation == std::string(kTouchGroup) + std::string(greeting))
            return std::string(animation);
    return "Zumpo_Room_Touch";
}

GardenIndicators IndicatorsFor(GardenState state, bool templateAlert) {
    switch (state) {
        case GardenState::NotDownloaded:
            return {true, true, false, false};
        case GardenState::Downloading:
            return {true, false, true, false};
        case GardenState::NewlyDownloaded:
            return {false, false, false, true};
        // Only this state lets the template decide on the badge; the others fix it.
        case GardenState::Entered:
            return {false, false, false, templateAlert};
    }
    return {};
}

}  // namespace game::rooms

namespace game::rooms {

// Runs 1, 2, 3, 4 and back to 1. Any number outside 1 to 3 takes the last case, so a stray counter
// returns to the cycle.
MonkeyLaugh MonkeyLaughFor(int number) {
    switch (number) {
        case 1:
            return {"N2/Zu_N_ROLF", "Zu_N_ROLF", true, 2};
        case 2:
            return {"N2/Zu_Laugh_03_Tummy_Hand", "Tummy_Hand_1", false, 3};
        case 3:
            return {"N2/Zu_N_Left_Point_Laugh", "Point_Laugh", false, 4};
        default:
            return {"N2/Zu_N_Left_Point_Laugh_2", "Point_Laugh_Flip", false, 1};
    }
}

// The table is built on the first call and lives until the program ends, so the pointer stays
// valid.
const Instrument* FindInstrument(std::string_view name) {
    static const std::vector<std::pair<std::string_view, Instrument>> kInstruments{
        {"Flute", {{"Music_Game/Zu_Flute"}, 7}},
        {"Whistle", {{"Blowing_Whistle"}, 2.5f}},
        {"Bugal", {{"Music_Game/Zu_Front_Bugal"}, 3}},
        {"Trumpet", {{"Music_Game/Zu_Trumpet_P", "Music_Game/Zu_Trumpet", "Music_Game/Zu_Trumpet_R"}, 4}},
        {"Sexophone", {{"Music_Game/Zu_Sexophone_P", "Music_Game/Zu_Sexophone", "Music_Game/Zu_Sexophone_R"}, 4}},
    };
    for (const auto& [key, instrument] : kInstruments)
        if (key == name)
            return &instrument;
    return nullptr;
}

int NextPotSound(int counter, int count) {
    if (count <= 0)
        return -1;
    // With 3 sounds the order is 0, 1, 2, 0. A counter left too high by a longer list goes back to
    // 0, and -1 leads to 0 as well.
    return counter >= count - 1 ? 0 : counter + 1;
}

}  // namespace game::rooms
