// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kColorPagesAlertICon = "ColorPagesAlertICon";
inline constexpr std::string_view kColorPagesFullCompletedImages = "ColorPages_FullCompletedImages";
inline constexpr std::string_view kColorRainFirstHandHelp = "ColorRainFirstHandHelp";
inline constexpr std::string_view kIsPinchHelp = "isPinchHelp";
inline constexpr std::string_view kPixelImagesShown = "PixelImagesShown";
inline constexpr std::string_view kPixelModeHandAvailable = "PixelModeHandAvailable";

}  // namespace game::prefs
