// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kAutoLaunchStarRatingLaunchCount = "AutoLaunchStarRatingLaunchCount";
inline constexpr std::string_view kBadgeForMoreAppChild = "BadgeForMoreAppChild";
inline constexpr std::string_view kBadgeForMoreAppParent = "BadgeForMoreAppParent";
inline constexpr std::string_view kCurrentLaunchCountForShop = "CurrentLaunchCountForShop";
inline constexpr std::string_view kIsDisplayAutoLaunchStarRating = "IsDisplayAutoLaunchStarRating";
inline constexpr std::string_view kIsSettingScreenOpenAnyTime = "IsSettingScreenOpenAnyTime";
inline constexpr std::string_view kNextDisplayShopCount = "NextDisplayShopCount";
inline constexpr std::string_view kOurMissionAppLaunchCount = "OurMissionAppLaunchCount";
inline constexpr std::string_view kOurMissionSettingScreenCount = "OurMissionSettingScreenCount";
inline constexpr std::string_view kSettingPanelLaunchCount = "SettingPanelLaunchCount";
inline constexpr std::string_view kShopShownCount = "ShopShownCount";
inline constexpr std::string_view kWorksheetBundleDownloadDataDetails = "WorksheetBundleDownloadDataDetails";

}  // namespace game::prefs
