/*
 * Decides what a finished picture earns: it steps the cycle counter, maps it to a screen template
 * and draws the stickers, toy or stamps offered there. Nothing is kept between calls except the
 * state of the engine's random generator, so changing the number or order of draws changes what a
 * seeded run gives. NumbersNewestFirst turns stored names into the newest-first list that
 * StickerOffers expects.
 */
#include "game/flow/rewards/RewardRules.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game::rewards {

int AdvancedCounter(int stored) {
    // A stored 6 gives 7, while a stored 7 is reset and gives 1.
    if (stored > 6)
        stored = 0;
    return stored + 1;
}

std::string GoodJobScreenFor(const std::string& languageCode) {
    return languageCode == "EN" ? "GoodJob_EN" : "GoodJob";
}

std::string RewardScreenFor(int counter, const std::string& languageCode) {
    switch (counter) {
        case 2:
            return "CollectSticker";
        case 4:
            return "GiftBox";
        case 6:
            return "StampCollection";
        default:
            return GoodJobScreenFor(languageCode);
    }
}

std::vector<int> StickerOffers(const std::vector<int>& newestFirst) {
    // Capped at the list's length so that the searches below stay inside a short list. At most 23
    // numbers are barred, so at least 48 of the 71 stickers remain.
    const size_t blocking = std::min<size_t>(kBlockingStickers, newestFirst.size());
    std::vector<std::pair<float, int>> keyed;
    for (int n = 1; n <= kStickerCount; ++n)
        if (std::find(newestFirst.begin(), newestFirst.begin() + static_cast<long>(blocking), n) ==
            newestFirst.begin() + static_cast<long>(blocking))
            keyed.emplace_back(engine::Random::value(), n);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<int> offers;
    for (auto& [key, n] : keyed)
        offers.push_back(n);
    // The first four newer stickers met go to the front, in the order met.
    int moved = 0;
    // Moving an entry forward from i leaves everything after i in place, so no entry is skipped:
    // 10, 60, 3, 55 becomes 60, 10, 3, 55 and then 60, 55, 10, 3.
    for (size_t i = 0; i < offers.size() && moved < 4; ++i)
        if (offers[i] >= kNewerStickersFrom) {
            int n = offers[i];
            offers.erase(offers.begin() + static_cast<long>(i));
            offers.insert(offers.begin() + moved, n);
            ++moved;
        }
    return offers;
}

int DrawToy(int& boxesSeen) {
    if (boxesSeen <= 4) {
        ++boxesSeen;
        return engine::Random::Range(26, kToyCount + 1);
    }
    return engine::Random::Range(1, kToyCount + 1);
}

std::array<int, 3> DrawStamps() {
    std::array<int, 3> chosen{};
    int count = 0;
    auto has = [&](int n) { return std::find(chosen.begin(), chosen.begin() + count, n) != chosen.begin() + count; };
    while (count < 3) {
        int a = engine::Random::Range(1, kStampCount + 1);
        int b = engine::Random::Range(19, kStampCount + 1);
        // With 20 chosen first and b drawn as 20 again, the second stamp falls back to a; if a is
        // 20 too, the turn adds nothing and both are drawn anew.
        int candidate = count == 0 ? b : count == 1 ? (has(b) ? a : b) : a;
        if (!has(candidate))
            chosen[count++] = candidate;
    }
    return chosen;
}

std::vector<int> ShuffledOrder(int count) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    for (int i = 0; i < count; ++i)
        std::swap(order[i], order[engine::Random::Range(i, count)]);
    return order;
}

int NearestEmptySlot(const std::vector<engine::Vector3>& slots, const std::vector<bool>& taken, engine::Vector3 point) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        // A slot beyond the end of `taken` counts as empty.
        if (i < taken.size() && taken[i])
            continue;
        float distance = (slots[i] - point).magnitude();
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<int> NumbersNewestFirst(const std::vector<std::string>& oldestFirst, int count, const char* what) {
    std::vector<int> numbers;
    for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it) {
        int n = 0;
        auto [ptr, ec] = std::from_chars(it->data(), it->data() + it->size(), n);
        // The whole text must be a number: "12a" parses as 12 but stops before the end, so it is
        // rejected, as is an empty name.
        if (ec != std::errc() || ptr != it->data() + it->size() || n < 1 || n > count) {
            engine::Log::Error("Rewards", std::string("a record names no ") + what + ":", *it);
            continue;
        }
        numbers.push_back(n);
    }
    return numbers;
}

}  // namespace game::rewards
