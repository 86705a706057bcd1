// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kISFamilyRoomHandHelpDone = "ISFamilyRoomHandHelpDone";
inline constexpr std::string_view kISFriendRoomHandHelpDone = "ISFriendRoomHandHelpDone";
inline constexpr std::string_view kZumpoRoomOpen = "ZumpoRoomOpen";
inline constexpr std::string_view kZumpoTouch = "ZumpoTouch";

}  // namespace game::prefs
