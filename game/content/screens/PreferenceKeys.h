// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kALDLanguageSelect = "ALDLanguageSelect";
inline constexpr std::string_view kFirstLaunchDownloadingBundle = "FirstLaunchDownloadingBundle";
inline constexpr std::string_view kLanguageDetectionCompleted = "LanguageDetectionCompleted";
inline constexpr std::string_view kLastLocaleCode = "LastLocaleCode";
inline constexpr std::string_view kLocaleCodeDownloading = "LocaleCodeDownloading";
inline constexpr std::string_view kSelectedLanguageForDownload = "SelectedLanguageForDownload";
inline constexpr std::string_view kSelectLanguagePopupShown = "SelectLanguagePopupShown";

}  // namespace game::prefs
