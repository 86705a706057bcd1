// The rules behind the rewards that follow a finished picture: the cycle counter and the screen it chooses, the
// stickers a sticker board offers, the toy a gift box gives, the three stamps of a stamp board and the slot a
// dropped sticker snaps into. Plain functions of their inputs and the engine's random generator, so a seeded run
// draws the same rewards.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game::rewards {

inline constexpr int kStickerCount = 71;
inline constexpr int kToyCount = 45;
inline constexpr int kStampCount = 33;
inline constexpr int kNewerStickersFrom = 52;  // stickers 52 to 71 came later and are offered first
inline constexpr int kBlockingStickers = 23;   // how many of the newest stickers are not offered again
inline constexpr int kShownPrints = 9;         // prints of a stamp board

// The stored cycle counter after a finished picture: a value above 6 starts again at 0, then one is added.
int AdvancedCounter(int stored);
// The reward screen for the stored counter: the sticker board at 2, the gift box at 4, the stamp board at 6, the
// good-job celebration otherwise ("GoodJob_EN" for the interface language code "EN").
std::string RewardScreenFor(int counter, const std::string& languageCode);
// The good-job template for a language code.
std::string GoodJobScreenFor(const std::string& languageCode);

// The numbers a sticker board offers, in strip order, given the child's sticker numbers newest first: every
// sticker but the 23 newest, shuffled, with the first four of the newer stickers moved to the front.
std::vector<int> StickerOffers(const std::vector<int>& newestFirst);
// A gift box's toy: the first five boxes of a device (`boxesSeen` below 5, raised here) give one of 26 to 45,
// later ones any toy.
int DrawToy(int& boxesSeen);
// Three distinct stamps: the first one of 19 to 33, the second one of 19 to 33 unless it would repeat the first,
// the third any stamp.
std::array<int, 3> DrawStamps();
// Fisher-Yates over `count` places: the order in which free places receive the stamps.
std::vector<int> ShuffledOrder(int count);

// The empty slot nearest to `point` (first among equals), or -1 when every slot is taken.
int NearestEmptySlot(const std::vector<engine::Vector3>& slots, const std::vector<bool>& taken, engine::Vector3 point);

// Numbers read from records: the decimal names within 1..`count`, newest first; anything else is logged and
// skipped.
std::vector<int> NumbersNewestFirst(const std::vector<std::string>& oldestFirst, int count, const char* what);

}  // namespace game::rewards
