// The outward addresses of the settings panel's Home tab, held as settings: the maker's pages on the three
// picture, friends and boards sites it links to, and on the two animated-picture sites of its GIF popup; and the
// second signature name.
#pragma once

#include <string>

namespace game {
struct SettingLinks {
    static inline std::string PhotosPageURL = "https://colouring.example/follow/photos";
    static inline std::string FriendsPageURL = "https://colouring.example/follow/friends";
    static inline std::string BoardsPageURL = "https://colouring.example/follow/boards";
    static inline std::string AnimatedPicturesURL = "https://colouring.example/follow/animated";
    static inline std::string MovingStickersURL = "https://colouring.example/follow/stickers";
    // The founder's signature shown, as written, to English readers in India.
    static inline std::string SecondSignatureName = "Mira and Arjun, who started the studio";
};
}  // namespace game
