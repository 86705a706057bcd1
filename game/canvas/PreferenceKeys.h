// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kBlankImageId = "BlankImageId";
inline constexpr std::string_view kBlankSheetModeHelp = "BlankSheetModeHelp";
inline constexpr std::string_view kColorByNumberModeHelp = "ColorByNumberModeHelp";
inline constexpr std::string_view kFillColorModeHelp = "FillColorModeHelp";
inline constexpr std::string_view kGamePlayCount = "GamePlayCount";
inline constexpr std::string_view kGlowImageId = "GlowImageId";
inline constexpr std::string_view kGlowModeHelp = "GlowModeHelp";
inline constexpr std::string_view kIsModeHelpFinish = "IsModeHelpFinish";
inline constexpr std::string_view kIsObjectSizeHelpFinish = "IsObjectSizeHelpFinish";
inline constexpr std::string_view kShowNewColorsAndStickersPopup = "ShowNewColorsAndStickersPopup";
inline constexpr std::string_view kTapToFillModeHelp = "TapToFillModeHelp";
inline constexpr std::string_view kWaterWowModeHelp = "WaterWowModeHelp";

}  // namespace game::prefs
