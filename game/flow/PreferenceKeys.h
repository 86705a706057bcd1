// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string>
#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kArtGalleryHelp = "ArtGalleryHelp";
inline constexpr std::string_view kColorsByNumbersAlertICon = "ColorsByNumbersAlertICon";
inline constexpr std::string_view kIsToyEvent = "IsToyEvent";
inline constexpr std::string_view kNewPackToDownloadImageBundle = "NewPackToDownload_ImageBundle";
inline constexpr std::string_view kNewWaterWowImageBundle1 = "NewWaterWowImageBundle_1";
inline constexpr std::string_view kSelectPictureBlankSheetModeHelp = "SelectPictureBlankSheetModeHelp";
inline constexpr std::string_view kSelectPictureGlowModeHelp = "SelectPictureGlowModeHelp";
inline constexpr std::string_view kTapToFillAlertICon = "TapToFillAlertICon";
inline constexpr std::string_view kWaterWowAlertICon = "WaterWowAlertICon";

// Keys that carry a suffix (a bundle id, a number).
inline std::string NewImageBundleKey(std::string_view suffix) {
    return std::string("NewImageBundle_").append(suffix);
}

}  // namespace game::prefs
