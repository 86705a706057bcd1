// The central controller's language and feature tests against the language in force.
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/grownups/ShopController.h"
#include "tests/game/content/LocaleTestSupport.h"

namespace {

using testsupport::LocaleTest;

TEST_F(LocaleTest, FeatureTestsFollowTheLanguageInForce) {
    LocaleManager& manager = StartManager();
    GameUIController controller;  // the tests read only the language in force and the preferences
    // The device code now agrees with the English interface, which speech needs.
    engine::PlayerPrefs::SetString(game::prefs::kGetDeviceCodeforSpeech, "EN");
    EXPECT_TRUE(GameUIController::IsSpeechAvailable());
    EXPECT_TRUE(GameUIController::IsOurstoryVideoEnable());
    // The device code is still "EN", so this preference alone turns the video off.
    engine::PlayerPrefs::SetInt(game::prefs::kIsDeviceSupportVideo, 0);
    EXPECT_FALSE(GameUIController::IsOurstoryVideoEnable());
    engine::PlayerPrefs::SetString(game::prefs::kGetDeviceCodeforSpeech, "DE");
    EXPECT_FALSE(GameUIController::IsSpeechAvailable()) << "English interface, other device language";

    // Holds the shop condition true, so the switch to Arabic below is what disables the toy
    // module.
    ShopController::IsValidCountryForShop = true;
    EXPECT_TRUE(GameUIController::IsToyModuleEnable());
    ChangeAndWait(manager, "AR");
    EXPECT_FALSE(GameUIController::IsToyModuleEnable());
    EXPECT_TRUE(controller.IsRTLlangugaes());
    EXPECT_FALSE(GameUIController::isShortOurStory());
    // Being a right-to-left language is not enough for the short story: "AR" has just answered
    // false, "IW" answers true.
    ChangeAndWait(manager, "IW");
    EXPECT_TRUE(GameUIController::isShortOurStory());
    // The flag is static and would otherwise stay true after this test.
    ShopController::IsValidCountryForShop = false;

    Locale lower;
    lower.languageLocale = "ar";
    EXPECT_FALSE(controller.isArabicLang(&lower)) << "exact comparison";
}

}  // namespace
