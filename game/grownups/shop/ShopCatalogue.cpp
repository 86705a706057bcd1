/*
 * Turns numbers into shop button names and those names into links. Each lookup checks the name
 * with Numbered and appends the number to a base address from GrownUpsLinks; a name that fails
 * gives an empty string.
 */
#include "game/grownups/shop/ShopCatalogue.h"

#include "game/grownups/GrownUpsLinks.h"

using game::GrownUpsLinks;

namespace game::ShopCatalogue {
namespace {

// The number after `stem` in `name` when it is exactly stem + 1..count; 0 otherwise.
int Numbered(std::string_view name, std::string_view stem, int count) {
    if (name.size() <= stem.size() || name.substr(0, stem.size()) != stem)
        return 0;
    const std::string_view digits = name.substr(stem.size());
    // The size test above leaves at least one character, so front() is valid. Two digits at most
    // keep n below 100, and a leading zero is refused: "book03" gives 0, as does "book12", which
    // is over the limit of 9.
    if (digits.size() > 2 || digits.front() == '0')
        return 0;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= count ? n : 0;
}

}  // namespace

std::string ItemName(bool book, int number) {
    // The number is not checked here: ItemName(false, 10) gives "tshirt10", which ItemURL answers
    // with an empty link.
    return (book ? "book" : "tshirt") + std::to_string(number);
}

std::string ItemURL(std::string_view name) {
    if (int n = Numbered(name, "tshirt", kTshirts))
        return GrownUpsLinks::TshirtsURL + "/" + std::to_string(n);
    if (int n = Numbered(name, "book", kBooks))
        return GrownUpsLinks::BooksURL + "/" + std::to_string(n);
    return {};
}

std::string VideoName(int number) {
    return "video" + std::to_string(number);
}

std::string VideoURL(std::string_view name) {
    if (int n = Numbered(name, "video", kVideos))
        return GrownUpsLinks::VideoChannelURL + "/watch/" + std::to_string(n);
    return {};
}

std::string ToyName(int number) {
    return "toy" + std::to_string(number);
}

std::string ToyURL(std::string_view name) {
    // The store front has no number and gets the base address itself.
    if (name == kToyStoreName)
        return GrownUpsLinks::WoodenToysURL;
    if (int n = Numbered(name, "toy", kToys))
        return GrownUpsLinks::WoodenToysURL + "/" + std::to_string(n);
    return {};
}

}  // namespace game::ShopCatalogue
