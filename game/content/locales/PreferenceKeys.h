// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kDisplayLoadingScreen = "DisplayLoadingScreen";
inline constexpr std::string_view kDisplayLoadingScreenLocale = "DisplayLoadingScreenLocale";
inline constexpr std::string_view kGetDeviceCodeforSpeech = "getDeviceCodeforSpeech";
inline constexpr std::string_view kGetDeviceSystemLanguage = "getDeviceSystemLanguage";
inline constexpr std::string_view kIsFirstTimeLaunchGameLangauge = "IsFirstTimeLaunchGameLangauge";
inline constexpr std::string_view kShowChangeLanguageButtonHelp = "ShowChangeLanguageButtonHelp";

}  // namespace game::prefs
