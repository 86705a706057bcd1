// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

inline constexpr std::string_view kGiftHint = "GiftHint";
inline constexpr std::string_view kGoodjobHandAnimaCount = "Goodjob_HandAnima_Count";
inline constexpr std::string_view kIsPopBalloonInSecondShow = "IsPopBalloonInSecondShow";
inline constexpr std::string_view kIsShownHandAnimationGoodjob = "IsShownHandAnimation_Goodjob";
inline constexpr std::string_view kIsToyEventGamePlay = "IsToyEventGamePlay";

}  // namespace game::prefs
