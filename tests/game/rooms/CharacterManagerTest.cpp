// The room character table: lines turn per tap, bad entries are refused when the table is built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/rooms/CharacterManager.h"
#include "support/TestRuntime.h"

namespace {

// The entry points at the caller's object without owning it, while the two lists are held by
// shared pointers.
CharacterManager::SpineCharcterInfo Entry(engine::GameObject& object, std::vector<std::string> lines,
                                          std::vector<std::string> clips) {
    return {&object, std::make_shared<std::vector<std::string>>(std::move(lines)),
            std::make_shared<std::vector<std::string>>(std::move(clips))};
}

}  // namespace

TEST(RoomCharacters, AThreeLineCharacterTappedFourTimesComesRound) {
    testsupport::TestRuntime runtime;
    auto& father = engine::GameObject::Create("Father");
    auto& room = engine::GameObject::Create("Room").AddComponent<CharacterManager>();
    room._Characters.push_back(Entry(father, {"a", "b", "c"}, {"1", "2", "3"}));
    // The entries must be in place before the table is built, since taps are answered from it.
    room.BuildTable();
    std::vector<std::string> clips;
    // A tap returns the first clip and then moves it to the back, so after three taps the lists
    // stand as at the start and the fourth gives "1" again.
    for (int i = 0; i < 4; ++i)
        clips.push_back(room.ChacterButtonClick(&father));
    EXPECT_EQ(clips, (std::vector<std::string>{"1", "2", "3", "1"}));
}

TEST(RoomCharacters, OneLineNeverTurnsAndBadEntriesAreRefused) {
    testsupport::TestRuntime runtime;
    auto& baby = engine::GameObject::Create("Baby");
    auto& mute = engine::GameObject::Create("Mute");
    auto& blank = engine::GameObject::Create("Blank");
    auto& room = engine::GameObject::Create("Room").AddComponent<CharacterManager>();
    // Two clips but one line: the number of lines decides whether anything turns, so "y" is never
    // reached.
    room._Characters.push_back(Entry(baby, {"giggle"}, {"x", "y"}));
    room._Characters.push_back(Entry(baby, {"other"}, {"z"}));  // the second entry of a name is ignored
    room._Characters.push_back(Entry(mute, {"line"}, {}));
    room._Characters.push_back(Entry(blank, {}, {"clip"}));
    room.BuildTable();
    // Of four entries one remains: the repeated name, the one without clips and the one without
    // lines are left out.
    EXPECT_EQ(room.characterInfoDictionary.size(), 1u);
    EXPECT_EQ(room.ChacterButtonClick(&baby), "x");
    EXPECT_EQ(room.ChacterButtonClick(&baby), "x") << "one line: neither list turns";
    EXPECT_EQ(room.ChacterButtonClick(&mute), "") << "a refused entry plays nothing";
    EXPECT_EQ(room.ChacterButtonClick(nullptr), "");
}

// The first element goes to the end and the rest move up; an empty list stays empty.
TEST(RoomCharacters, RotateTurnsByOne) {
    std::vector<int> two{1, 2}, three{1, 2, 3}, none;
    EXPECT_EQ(CharacterManager::RotateArray(two), (std::vector<int>{2, 1}));
    EXPECT_EQ(CharacterManager::RotateArray(three), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(CharacterManager::RotateArray(none).empty());
}
