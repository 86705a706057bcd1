// The outward addresses of the grown-ups area, held as settings: the app's page on the maker's web site (added to
// every share text), the maker's video channel and the shop's product pages.
#pragma once

#include <string>

namespace game {
struct GrownUpsLinks {
    static inline std::string AppPageURL = "https://colouring.example/app";
    static inline std::string VideoChannelURL = "https://colouring.example/videos";
    static inline std::string WoodenToysURL = "https://colouring.example/shop/toys";
    static inline std::string TshirtsURL = "https://colouring.example/shop/tshirts";
    static inline std::string BooksURL = "https://colouring.example/shop/books";
    static inline std::string StoreFrontURL = "https://colouring.example/shop";
    static inline std::string PrintablesURL = "https://colouring.example/printables";
};
}  // namespace game
