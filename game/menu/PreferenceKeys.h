// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string>
#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kBadgeForWhyItsFree = "BadgeForWhyItsFree";
inline constexpr std::string_view kChangeLanguageButtonSessionCount = "ChangeLanguageButtonSessionCount";
inline constexpr std::string_view kChristmasMode = "ChristmasMode";
inline constexpr std::string_view kChristmasModeNewTag = "ChristmasModeNewTag";
inline constexpr std::string_view kFillModeBadgeAlertICon = "FillModeBadgeAlertICon";
inline constexpr std::string_view kGivenStarForRateUs = "GivenStarForRateUs";
inline constexpr std::string_view kIsDislikeHandRateUs = "isDislikeHandRateUs";
inline constexpr std::string_view kIsIntialHelpEnable = "IsIntialHelpEnable";
inline constexpr std::string_view kIsRateUsHandShow = "IsRateUsHandShow";
inline constexpr std::string_view kLangugageHelpCount = "LangugageHelpCount";
inline constexpr std::string_view kOnBoardingSpwnedCount = "OnBoardingSpwnedCount";
inline constexpr std::string_view kOpenColorRainMode = "OpenColorRainMode";
inline constexpr std::string_view kPaintModeBadgeAlertICon = "PaintModeBadgeAlertICon";
inline constexpr std::string_view kShowRateUsPopupInSettingScreen = "ShowRateUsPopupInSettingScreen";
inline constexpr std::string_view kWaterWowMainsScreenAlertICon = "WaterWowMainsScreenAlertICon";

// Keys that carry a suffix (a bundle id, a number).
inline std::string ShowPopupinmainmenuKey(std::string_view suffix) {
    return std::string("showPopupinmainmenu_").append(suffix);
}

}  // namespace game::prefs
