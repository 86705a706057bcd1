// Keys of preferences written by one subsystem and read by others that may not include it (the writer is noted).
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kAllowpaintOutsideBorderLine =
    "AllowpaintOutsideBorderLine";  // written in game/grownups/settings
inline constexpr std::string_view kCurrentActiveFile = "CurrentActiveFile";
inline constexpr std::string_view kIsNumberShow = "IsNumberShow";            // written in game/modes
inline constexpr std::string_view kISZumpoGardenOpen = "ISZumpoGardenOpen";  // written in game/rooms
inline constexpr std::string_view kShowStylusPopup = "ShowStylusPopup";      // written in game/canvas/stylus

}  // namespace game::prefs
