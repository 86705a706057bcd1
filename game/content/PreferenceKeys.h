// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kAppLaunchCountForHelp = "AppLaunchCountForHelp";
inline constexpr std::string_view kAppLaunchCountForOurHelpStory = "AppLaunchCountForOurHelpStory";
inline constexpr std::string_view kAppLaunchCountForOurHelpStoryVideo = "AppLaunchCountForOurHelpStory_Video";
inline constexpr std::string_view kCurrentLaunchCountForInitalHelp = "CurrentLaunchCountForInitalHelp";
inline constexpr std::string_view kCurrentLocaleCode = "currentLocaleCode";
inline constexpr std::string_view kGameLanguageAfterDownload = "GameLanguageAfterDownload";
inline constexpr std::string_view kIsColorRainModeBundleDownloaded = "IsColorRainModeBundleDownloaded";
inline constexpr std::string_view kIsForceChangeToEnglishForMergeAsset = "isForceChangeToEnglishForMergeAsset";
inline constexpr std::string_view kIsMoreAppsBannerBundleDownloaded = "isMoreAppsBannerBundleDownloaded";
inline constexpr std::string_view kIsNewZumpoRoomAvilable = "isNewZumpoRoomAvilable";
inline constexpr std::string_view kIsSystemLanguageDetectFlowShow = "IsSystemLanguageDetectFlowShow";
inline constexpr std::string_view kOtherLanguageName = "OtherLanguageName";

}  // namespace game::prefs
