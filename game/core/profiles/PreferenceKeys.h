// Keys of the preferences written by the code in this folder.
// The texts are stored in the players' data folders: never change one.
#pragma once

#include <string_view>

namespace game::prefs {

// An inline constexpr view can be included by many source files without a separate definition, and
// its text is a literal that lives for the whole run, so a key can be kept or passed on freely.
inline constexpr std::string_view kCurrentActiveChild = "CurrentActiveChild";
inline constexpr std::string_view kDownloadedImageBundlesList = "DownloadedImageBundlesList";
// The stored text is all lower case, so this is a different entry from NewImageBundle_1 below.
inline constexpr std::string_view kImagesbundle1 = "imagesbundle_1";
inline constexpr std::string_view kIsDeviceSupportVideo = "IsDeviceSupportVideo";
inline constexpr std::string_view kIsNewColorsPopupOpen = "IsNewColorsPopupOpen";
inline constexpr std::string_view kIsNewUser = "IsNewUser";
// The stored text starts with a small i, unlike the constant's name.
inline constexpr std::string_view kIsnewZumpoRoomOpened = "isnewZumpoRoomOpened";
inline constexpr std::string_view kIsToyEventBackground = "IsToyEventBackground";
// The spelling is part of the stored key; correcting it would leave values saved earlier unread.
inline constexpr std::string_view kIsZumpoRoomAvilable = "IsZumpoRoomAvilable";
inline constexpr std::string_view kLastVersionForUpdateXML = "LastVersionForUpdateXML";
inline constexpr std::string_view kNewImageBundle1 = "NewImageBundle_1";
inline constexpr std::string_view kNewImageBundle2 = "NewImageBundle_2";
inline constexpr std::string_view kNewImageBundle3 = "NewImageBundle_3";
inline constexpr std::string_view kNewImageBundle4 = "NewImageBundle_4";
inline constexpr std::string_view kSelectChildName = "SelectChildName";
inline constexpr std::string_view kZumpoRoomDownloaded = "ZumpoRoomDownloaded";

}  // namespace game::prefs
