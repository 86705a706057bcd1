// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kAlternateAnimation = "AlternateAnimation";
inline constexpr std::string_view kDisLikeCounter = "DisLikeCounter";
inline constexpr std::string_view kGivenNumberOfStar = "GivenNumberOfStar";
inline constexpr std::string_view kIsReviewFlowCompleted = "IsReviewFlowCompleted";
inline constexpr std::string_view kNextAutoStarPopUpLaunchCount = "NextAutoStarPopUpLaunchCount";
inline constexpr std::string_view kShouldShowNativeReview = "ShouldShowNativeReview";
inline constexpr std::string_view kShowEnjoyingGamePopupInSettingScreen = "ShowEnjoyingGamePopupInSettingScreen";

}  // namespace game::prefs
