// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string>
#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kShowStylusPopupBlankSheet = "ShowStylusPopup_BlankSheet";
inline constexpr std::string_view kShowStylusPopupFillColors = "ShowStylusPopup_FillColors";
inline constexpr std::string_view kShowStylusPopupWaterWow = "ShowStylusPopup_WaterWow";

// Keys that carry a suffix (a mode name).
inline std::string ShowStylusPopupKey(std::string_view mode) {
    return std::string("ShowStylusPopup_").append(mode);
}

}  // namespace game::prefs
