// Saved preferences are found again only by the exact text of their keys: every key constant is pinned to the text
// players' data folders already hold, so renaming a constant's text shows up here rather than as a lost setting.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/stylus/PreferenceKeys.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/controller/PreferenceKeys.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/profiles/screens/PreferenceKeys.h"
#include "game/core/screens/PreferenceKeys.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/rewards/PreferenceKeys.h"
#include "game/garden/PreferenceKeys.h"
#include "game/garden/board/PreferenceKeys.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/grownups/settings/PreferenceKeys.h"
#include "game/menu/PreferenceKeys.h"
#include "game/modes/PreferenceKeys.h"
#include "game/rooms/PreferenceKeys.h"

namespace {

// One row ties a constant from the game's headers to the text it must have. The two sides are
// written independently: filling `stored` from the constant would make the comparison always true
// and the pin worthless.
struct PinnedKey {
    // A view holds no copy, so the text it refers to has to live as long as the table does. The
    // constants from the headers are there for the whole run.
    std::string_view constant;
    // Typed out by hand as a plain literal. It must not be null: comparing a string_view with a
    // null pointer is undefined, and so is streaming one into the failure message.
    const char* stored;
};

// The stored text can't be worked out from a constant's name. Some keys start with a small letter,
// as kCurrentLocaleCode does with "currentLocaleCode"; some hold an underscore that the name
// drops, as kGoodjobHandAnimaCount does with "Goodjob_HandAnima_Count"; and spellings such as
// "Langauge", "Avilable" and "Spwned" are part of the key. Tidying any of them would look up a
// different key. The order of the rows has no effect. Nothing here lists the headers' constants by
// itself, so a new constant is checked only once it has its own row.
const PinnedKey kPinned[] = {
    {game::prefs::kALDLanguageSelect, "ALDLanguageSelect"},
    {game::prefs::kAllowpaintOutsideBorderLine, "AllowpaintOutsideBorderLine"},
    {game::prefs::kAlternateAnimation, "AlternateAnimation"},
    {game::prefs::kAppLaunchCountForHelp, "AppLaunchCountForHelp"},
    {game::prefs::kAppLaunchCountForOurHelpStory, "AppLaunchCountForOurHelpStory"},
    {game::prefs::kAppLaunchCountForOurHelpStoryVideo, "AppLaunchCountForOurHelpStory_Video"},
    {game::prefs::kArtGalleryHelp, "ArtGalleryHelp"},
    {game::prefs::kAutoLaunchStarRatingLaunchCount, "AutoLaunchStarRatingLaunchCount"},
    {game::prefs::kBadgeForMoreAppChild, "BadgeForMoreAppChild"},
    {game::prefs::kBadgeForMoreAppParent, "BadgeForMoreAppParent"},
    {game::prefs::kBadgeForWhyItsFree, "BadgeForWhyItsFree"},
    {game::prefs::kBlankImageId, "BlankImageId"},
    {game::prefs::kBlankSheetModeHelp, "BlankSheetModeHelp"},
    {game::prefs::kChangeLanguageButtonSessionCount, "ChangeLanguageButtonSessionCount"},
    {game::prefs::kChristmasMode, "ChristmasMode"},
    {game::prefs::kChristmasModeNewTag, "ChristmasModeNewTag"},
    {game::prefs::kColorByNumberModeHelp, "ColorByNumberModeHelp"},
    {game::prefs::kColorPagesAlertICon, "ColorPagesAlertICon"},
    {game::prefs::kColorPagesFullCompletedImages, "ColorPages_FullCompletedImages"},
    {game::prefs::kColorRainFirstHandHelp, "ColorRainFirstHandHelp"},
    {game::prefs::kColorsByNumbersAlertICon, "ColorsByNumbersAlertICon"},
    {game::prefs::kCurrentActiveChild, "CurrentActiveChild"},
    {game::prefs::kCurrentActiveFile, "CurrentActiveFile"},
    {game::prefs::kCurrentLaunchCountForInitalHelp, "CurrentLaunchCountForInitalHelp"},
    {game::prefs::kCurrentLaunchCountForShop, "CurrentLaunchCountForShop"},
    {game::prefs::kCurrentLocaleCode, "currentLocaleCode"},
    {game::prefs::kDisLikeCounter, "DisLikeCounter"},
    {game::prefs::kDisplayLoadingScreen, "DisplayLoadingScreen"},
    {game::prefs::kDisplayLoadingScreenLocale, "DisplayLoadingScreenLocale"},
    {game::prefs::kDoesAddBtnClickedOnce, "DoesAddBtnClickedOnce"},
    {game::prefs::kDownloadedImageBundlesList, "DownloadedImageBundlesList"},
    {game::prefs::kDusterHelp, "DusterHelp"},
    {game::prefs::kFillColorModeHelp, "FillColorModeHelp"},
    {game::prefs::kFillModeBadgeAlertICon, "FillModeBadgeAlertICon"},
    {game::prefs::kFirstLaunchDownloadingBundle, "FirstLaunchDownloadingBundle"},
    {game::prefs::kGameLanguageAfterDownload, "GameLanguageAfterDownload"},
    {game::prefs::kGamePlayCount, "GamePlayCount"},
    {game::prefs::kGetDeviceCodeforSpeech, "getDeviceCodeforSpeech"},
    {game::prefs::kGetDeviceSystemLanguage, "getDeviceSystemLanguage"},
    {game::prefs::kGiftHint, "GiftHint"},
    {game::prefs::kGivenNumberOfStar, "GivenNumberOfStar"},
    {game::prefs::kGivenStarForRateUs, "GivenStarForRateUs"},
    {game::prefs::kGlowImageId, "GlowImageId"},
    {game::prefs::kGlowModeHelp, "GlowModeHelp"},
    {game::prefs::kGoodjobHandAnimaCount, "Goodjob_HandAnima_Count"},
    {game::prefs::kGrownUpNumtype, "GrownUpNumtype"},
    {game::prefs::kImagesbundle1, "imagesbundle_1"},
    {game::prefs::kIsColorRainModeBundleDownloaded, "IsColorRainModeBundleDownloaded"},
    {game::prefs::kIsDeviceSupportVideo, "IsDeviceSupportVideo"},
    {game::prefs::kIsDislikeHandRateUs, "isDislikeHandRateUs"},
    {game::prefs::kIsDisplayAutoLaunchStarRating, "IsDisplayAutoLaunchStarRating"},
    {game::prefs::kISFamilyRoomHandHelpDone, "ISFamilyRoomHandHelpDone"},
    {game::prefs::kIsFirstTimeLaunchGameLangauge, "IsFirstTimeLaunchGameLangauge"},
    {game::prefs::kIsFirstTimeUserAdd, "IsFirstTimeUserAdd"},
    {game::prefs::kIsForceChangeToEnglishForMergeAsset, "isForceChangeToEnglishForMergeAsset"},
    {game::prefs::kISFriendRoomHandHelpDone, "ISFriendRoomHandHelpDone"},
    {game::prefs::kIsIntialHelpEnable, "IsIntialHelpEnable"},
    {game::prefs::kIsIntroHandhelp, "IsIntroHandhelp"},
    {game::prefs::kIsModeHelpFinish, "IsModeHelpFinish"},
    {game::prefs::kIsMoreAppsBannerBundleDownloaded, "isMoreAppsBannerBundleDownloaded"},
    {game::prefs::kIsNewColorsPopupOpen, "IsNewColorsPopupOpen"},
    {game::prefs::kIsNewUser, "IsNewUser"},
    {game::prefs::kIsNewZumpoRoomAvilable, "isNewZumpoRoomAvilable"},
    {game::prefs::kIsnewZumpoRoomOpened, "isnewZumpoRoomOpened"},
    {game::prefs::kIsNumberShow, "IsNumberShow"},
    {game::prefs::kIsObjectSizeHelpFinish, "IsObjectSizeHelpFinish"},
    {game::prefs::kIsPinchHelp, "isPinchHelp"},
    {game::prefs::kIsPopBalloonInSecondShow, "IsPopBalloonInSecondShow"},
    {game::prefs::kIsRateUsHandShow, "IsRateUsHandShow"},
    {game::prefs::kIsresetimageParseissueWaterwow, "isresetimage_parseissue_waterwow"},
    {game::prefs::kIsReviewFlowCompleted, "IsReviewFlowCompleted"},
    {game::prefs::kIsSettingScreenOpenAnyTime, "IsSettingScreenOpenAnyTime"},
    {game::prefs::kIsShowCharIntroOnLaunch, "IsShowCharIntroOnLaunch"},
    {game::prefs::kIsShownHandAnimationGoodjob, "IsShownHandAnimation_Goodjob"},
    {game::prefs::kIsSystemLanguageDetectFlowShow, "IsSystemLanguageDetectFlowShow"},
    {game::prefs::kIsToyEvent, "IsToyEvent"},
    {game::prefs::kIsToyEventBackground, "IsToyEventBackground"},
    {game::prefs::kIsToyEventGamePlay, "IsToyEventGamePlay"},
    {game::prefs::kISZumpoGardenOpen, "ISZumpoGardenOpen"},
    {game::prefs::kIsZumpoRoomAvilable, "IsZumpoRoomAvilable"},
    {game::prefs::kLanguageDetectionCompleted, "LanguageDetectionCompleted"},
    {game::prefs::kLangugageHelpCount, "LangugageHelpCount"},
    {game::prefs::kLastLocaleCode, "LastLocaleCode"},
    {game::prefs::kLastVersionForUpdateXML, "LastVersionForUpdateXML"},
    {game::prefs::kLocaleCodeDownloading, "LocaleCodeDownloading"},
    {game::prefs::kNewImageBundle1, "NewImageBundle_1"},
    {game::prefs::kNewImageBundle2, "NewImageBundle_2"},
    {game::prefs::kNewImageBundle3, "NewImageBundle_3"},
    {game::prefs::kNewImageBundle4, "NewImageBundle_4"},
    {game::prefs::kNewPackToDownloadImageBundle, "NewPackToDownload_ImageBundle"},
    {game::prefs::kNewWaterWowImageBundle1, "NewWaterWowImageBundle_1"},
    {game::prefs::kNextAutoStarPopUpLaunchCount, "NextAutoStarPopUpLaunchCount"},
    {game::prefs::kNextDisplayShopCount, "NextDisplayShopCount"},
    {game::prefs::kOnBoardingSpwnedCount, "OnBoardingSpwnedCount"},
    {game::prefs::kOpenColorRainMode, "OpenColorRainMode"},
    {game::prefs::kOpenDirectToySection, "OpenDirectToySection"},
    {game::prefs::kOtherLanguageName, "OtherLanguageName"},
    {game::prefs::kOurMissionAppLaunchCount, "OurMissionAppLaunchCount"},
    {game::prefs::kOurMissionSettingScreenCount, "OurMissionSettingScreenCount"},
    {game::prefs::kPaintModeBadgeAlertICon, "PaintModeBadgeAlertICon"},
    {game::prefs::kPixelImagesShown, "PixelImagesShown"},
    {game::prefs::kPixelModeHandAvailable, "PixelModeHandAvailable"},
    {game::prefs::kRateUsDone, "RateUsDone"},
    {game::prefs::kSelectChildName, "SelectChildName"},
    {game::prefs::kSelectedLanguageForDownload, "SelectedLanguageForDownload"},
    {game::prefs::kSelectLanguagePopupShown, "SelectLanguagePopupShown"},
    {game::prefs::kSelectPictureBlankSheetModeHelp, "SelectPictureBlankSheetModeHelp"},
    {game::prefs::kSelectPictureGlowModeHelp, "SelectPictureGlowModeHelp"},
    {game::prefs::kSettingPanelLaunchCount, "SettingPanelLaunchCount"},
    {game::prefs::kShopShownCount, "ShopShownCount"},
    {game::prefs::kShouldShowNativeReview, "ShouldShowNativeReview"},
    {game::prefs::kShowChangeLanguageButtonHelp, "ShowChangeLanguageButtonHelp"},
    {game::prefs::kShowEnjoyingGamePopupInSettingScreen, "ShowEnjoyingGamePopupInSettingScreen"},
    {game::prefs::kShowNewColorsAndStickersPopup, "ShowNewColorsAndStickersPopup"},
    {game::prefs::kShowRateUsPopupInSettingScreen, "ShowRateUsPopupInSettingScreen"},
    {game::prefs::kShowStylusPopup, "ShowStylusPopup"},
    {game::prefs::kShowStylusPopupBlankSheet, "ShowStylusPopup_BlankSheet"},
    {game::prefs::kShowStylusPopupFillColors, "ShowStylusPopup_FillColors"},
    {game::prefs::kShowStylusPopupWaterWow, "ShowStylusPopup_WaterWow"},
    {game::prefs::kTapToFillAlertICon, "TapToFillAlertICon"},
    {game::prefs::kTapToFillModeHelp, "TapToFillModeHelp"},
    {game::prefs::kWaterWowAlertICon, "WaterWowAlertICon"},
    {game::prefs::kWaterWowMainsScreenAlertICon, "WaterWowMainsScreenAlertICon"},
    {game::prefs::kWaterWowModeHelp, "WaterWowModeHelp"},
    {game::prefs::kWorksheetBundleDownloadDataDetails, "WorksheetBundleDownloadDataDetails"},
    {game::prefs::kZumpoRoomDownloaded, "ZumpoRoomDownloaded"},
    {game::prefs::kZumpoRoomOpen, "ZumpoRoomOpen"},
    {game::prefs::kZumpoTouch, "ZumpoTouch"},
};

// Makes two separate checks on each row: the text is the pinned one, and no earlier row had the
// same text. Both are EXPECTs, so a single run reports every row that is wrong instead of stopping
// at the first.
TEST(PreferenceKeys, EveryKeyKeepsTheTextSavedDataHolds) {
    // Views are ordered and compared by their characters, not by address, so two constants with
    // equal text collide here even when they are defined in different headers. The set copies no
    // text, which works because the constants outlive it.
    std::set<std::string_view> seen;
    for (const PinnedKey& key : kPinned) {
        // The comparison covers the whole text and is case-sensitive: "isNewZumpoRoomAvilable"
        // would not match "IsNewZumpoRoomAvilable". It is a string_view against a C string, so
        // contents are compared, not pointers.
        EXPECT_EQ(key.constant, key.stored);
        // insert() returns a pair whose second part is false when the text was already in the set.
        // The check above can't catch this: two constants that both hold "RateUsDone", each pinned
        // to "RateUsDone", would pass it, yet the two settings would then overwrite each other in
        // the saved data. A row pasted twice fails here as well.
        EXPECT_TRUE(seen.insert(key.constant).second) << "two constants name the key " << key.stored;
    }
}

// Some keys are put together at run time from a fixed part and a suffix. Comparing the result with
// constants from the table above ties these functions to the same stored texts: "NewImageBundle",
// an underscore and "1" must give "NewImageBundle_1". If the joining character changed, each line
// here would fail while the table test still passed.
TEST(PreferenceKeys, KeysWithASuffixJoinTheSuffixAfterAnUnderscore) {
    // The suffix is passed as text, not as a number. The table pins the keys for 1 to 4, and the
    // two ends of that run are tried here.
    EXPECT_EQ(game::prefs::NewImageBundleKey("1"), game::prefs::kNewImageBundle1);
    EXPECT_EQ(game::prefs::NewImageBundleKey("4"), game::prefs::kNewImageBundle4);
    // The suffix goes in with its capitals unchanged, since "ShowStylusPopup_BlankSheet" is
    // matched exactly. The bare "ShowStylusPopup" is a key of its own in the table, without an
    // underscore, and is not built by this function.
    EXPECT_EQ(game::prefs::ShowStylusPopupKey("BlankSheet"), game::prefs::kShowStylusPopupBlankSheet);
    EXPECT_EQ(game::prefs::ShowStylusPopupKey("FillColors"), game::prefs::kShowStylusPopupFillColors);
    EXPECT_EQ(game::prefs::ShowStylusPopupKey("WaterWow"), game::prefs::kShowStylusPopupWaterWow);
    // The table has no constant for this family, so the expected text is written out and this line
    // is its pin. The key begins with a small "s" and runs "inmainmenu" together, although the
    // function's name starts with a capital; both spellings have to stay as they are.
    EXPECT_EQ(game::prefs::ShowPopupinmainmenuKey("7"), "showPopupinmainmenu_7");
}

}  // namespace
