/*
 * Fills the link table, reads the device's country and counts the run, once at start, for the
 * shop's offer and store links. The table is filled before the plug-in is asked, so getUrlByID
 * still answers for ids 1 to 6 when the country call fails.
 */
#include "game/grownups/ShopController.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedDevice.h"
#include "game/grownups/GrownUpsLinks.h"
#include "game/grownups/PreferenceKeys.h"

using game::GrownUpsLinks;

const std::string& ShopController::ShopURL() {
    return GrownUpsLinks::TshirtsURL;
}

const std::string& ShopController::ShopURLBook() {
    return GrownUpsLinks::BooksURL;
}

std::string ShopController::getUrlByID(int id) const {
    for (const shopData& record : lstShopData)
        if (record.id == id)
            return record.url;
    return {};
}

void ShopController::Start() {
    for (int id = 1; id <= 6; ++id)
        lstShopData.push_back({id, GrownUpsLinks::StoreFrontURL});
    const engine::SimulatedDevice& device = engine::SimulatedDevice::Current();
    // A failed plug-in call ends the start here: no country, no shop, and this run is not counted.
    if (engine::Status asked = device.Call("getCountryCode"); !asked) {
        engine::Log::Error("ShopController", "no country code:", asked.error());
        return;
    }
    // Upper-casing first lets an answer of "us" pass the exact comparison with "US".
    detectedCountryCode = engine::ToUpperAscii(device.countryCode());
    if (detectedCountryCode == "US")
        IsValidCountryForShop = true;
    // A key not yet stored reads as 0, so the first counted run stores 1.
    CurrentAppLaunchForShop = engine::PlayerPrefs::GetInt(game::prefs::kCurrentLaunchCountForShop, 0) + 1;
    engine::PlayerPrefs::SetInt(game::prefs::kCurrentLaunchCountForShop, CurrentAppLaunchForShop);
}
