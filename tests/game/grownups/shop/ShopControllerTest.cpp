// The shop service's country: which countries and interface languages get the books and the wooden toys, a failed
// plug-in call, and the shop's launch counter.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Preferences.h"
#include "game/core/controller/GameUIController.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/ShopController.h"
#include "tests/game/content/LocaleTestSupport.h"

namespace {

struct CountryCase {
    const char* country;
    bool callFails;
    const char* language;  // interface language code
    bool books;
    bool toys;
};

class ShopCountry : public testsupport::LocaleTest, public testing::WithParamInterface<CountryCase> {};

TEST_P(ShopCountry, TheCountryAndLanguageDecideTheBooksAndToys) {
    const CountryCase& c = GetParam();
    ShopController::IsValidCountryForShop = false;
    Runtime().device().country = c.country;
    if (c.callFails)
        Runtime().device().failingCalls.insert("getCountryCode");
    LocaleManager& manager = StartManager();
    ChangeAndWait(manager, c.language);
    GameUIController central;
    auto& shop = engine::GameObject::Create("ShopController").AddComponent<ShopController>();
    Runtime().Frame();
    EXPECT_EQ(ShopController::IsValidCountryForShop, c.books);
    EXPECT_EQ(GameUIController::IsToyModuleEnable(), c.toys);
    // A failed call ends the start before the counting.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kCurrentLaunchCountForShop, 0), c.callFails ? 0 : 1);
    EXPECT_EQ(shop.getUrlByID(6), shop.getUrlByID(1));
    EXPECT_FALSE(shop.getUrlByID(1).empty());
    EXPECT_TRUE(shop.getUrlByID(7).empty());
    ShopController::IsValidCountryForShop = false;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopCountry,
    testing::Values(CountryCase{"us", false, "EN", true, true}, CountryCase{"CA", false, "EN", false, false},
                    CountryCase{"", false, "EN", false, false}, CountryCase{"US", true, "EN", false, false},
                    CountryCase{"US", false, "DE", true, false}, CountryCase{"US", false, "ES", true, true}));

}  // namespace
