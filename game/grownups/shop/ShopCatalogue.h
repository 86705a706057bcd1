// The shop page's link tables, held as settings: nine T-shirts, nine books, fifteen videos and the wooden toys
// (eight products and the store front), each by the name of its button. Lookups are exact; an unknown name
// gives the empty link.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game::ShopCatalogue {

struct Entry {
    const char* name;  // the button's name
    const char* url;
};

inline constexpr int kTshirts = 9;
inline constexpr int kBooks = 9;
inline constexpr int kVideos = 15;
inline constexpr int kToys = 8;  // products; the store-front button comes on top

// "tshirt1".."tshirt9", "book1".."book9".
std::string ItemName(bool book, int number);
std::string ItemURL(std::string_view name);
// "video1".."video15".
std::string VideoName(int number);
std::string VideoURL(std::string_view name);
// "toy1".."toy8" and "toyStore".
std::string ToyName(int number);
inline constexpr const char* kToyStoreName = "toyStore";
std::string ToyURL(std::string_view name);

}  // namespace game::ShopCatalogue
