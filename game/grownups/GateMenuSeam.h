// What the grown-ups gate asks of the main menu, as hooks the menu fills in when it is made: the why-free page,
// the delayed shop link, whether the our-videos popup shows and whether the settings hand hint shows. Without the
// menu's hooks the link still opens (0.5 s later) and the rest answers "no".
#pragma once

#include <functional>
#include <string>

namespace game {
struct GateMenuSeam {
    static inline std::function<void()> UpdateResolution;               // clears the why-free badge, opens the page
    static inline std::function<void(const std::string&)> OpenShop;     // opens a link 0.5 s later
    static inline std::function<bool()> isOpen;                         // the our-videos popup shows
    static inline std::function<bool()> SettingScreenHandClickShowing;  // the settings hand hint shows
    static inline std::function<void()> SetBadgeAnimation;              // refreshes the menu's badges
    // Set by the settings' video entry before it opens the for-parents page; the page takes it when it is made.
    static inline bool AboutOpenedFromSettings = false;
};
}  // namespace game
