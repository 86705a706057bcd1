// The outward addresses of the settings panel's Home tab, held as settings: the maker's pages on the three
// picture, friends and boards sites it links to.
#pragma once

#include <string>

struct SettingLinks {
    static inline std::string PhotosPageURL = "https://colouring.example/follow/photos";
    static inline std::string FriendsPageURL = "https://colouring.example/follow/friends";
    static inline std::string BoardsPageURL = "https://colouring.example/follow/boards";
};
