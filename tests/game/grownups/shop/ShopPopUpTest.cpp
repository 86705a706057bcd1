// The shop page over the main menu: tabs by country, the pending action and link each outgoing press records
// before it opens the grown-ups gate, a second wooden toy replacing the first, and the tab press animation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/controller/GameUIController.h"
#include "game/grownups/ParentSectionScript.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/ShopPopUp.h"
#include "game/grownups/shop/ShopCatalogue.h"
#include "support/MainSceneRun.h"

namespace {

using Pending = GameUIController::NEXTOPEN_PARENTSHARESCREEN;

// Open must run before Part and Press, which look for controls below the opened page's
// WindowContent. With no page Part gives null and Press fails the test.
class ShopRun : public testsupport::MainSceneRun {
  public:
    using MainSceneRun::MainSceneRun;
    ShopPopUp& Open(const std::string& screen = "ShopInMainScreenPopup") {
        page = stack().SpawnUIScreen(screen, false, true);
        EXPECT_NE(page, nullptr);
        runtime->RunFor(0.6);
        return *page->GetComponent<ShopPopUp>();
    }
    // The path is relative to WindowContent, so "ShopContent/book4" is looked up as
    // "WindowContent/ShopContent/book4". A path that isn't there gives null.
    engine::GameObject* Part(const std::string& path) {
        engine::Transform* found = page ? page->transform().Find("WindowContent/" + path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // Calls the button's click event directly, with no touch or position involved. The ASSERT
    // leaves only this function, so after a missing control the calling test still runs on.
    void Press(const std::string& path) {
        engine::GameObject* control = Part(path);
        ASSERT_NE(control, nullptr) << path;
        control->GetComponent<engine::Button>()->onClick.Invoke();
    }
    engine::Ref<engine::GameObject> page;
};

TEST(ShopPopUp, TheMenusCopyOffersEveryTabInTheShopCountryAndSendsPressesThroughTheGate) {
    // The flag is static and outlives a test. Clearing it first means the assertion after the run
    // is built proves that starting the scene set it.
    ShopController::IsValidCountryForShop = false;
    ShopRun run;
    ASSERT_TRUE(ShopController::IsValidCountryForShop) << "the default device is in the US";
    ShopPopUp& shop = run.Open();
    EXPECT_TRUE(shop.isMainScreen);
    EXPECT_EQ(shop.shownTab(), "Btn_Apps");
    EXPECT_TRUE(run.Part("TopPanel/Btn_Books")->activeSelf());
    EXPECT_TRUE(run.Part("TopPanel/Btn_WoodenToys")->activeSelf());
    EXPECT_TRUE(run.Part("AppsContent")->activeSelf());
    EXPECT_FALSE(run.Part("ShopContent")->activeSelf());

    // A second tab press during the press animation is ignored.
    run.Press("TopPanel/Btn_Books");
    run.Press("TopPanel/Btn_Youtube");
    run.runtime->RunFor(0.5);
    EXPECT_EQ(shop.shownTab(), "Btn_Books");
    EXPECT_TRUE(run.Part("ShopContent")->activeSelf());
    EXPECT_TRUE(run.Part("Coomon_Text")->activeSelf());

    struct Case {
        const char* button;
        Pending pending;
        std::string url;
    };
    // The two general buttons record the controller's links and the numbered items their catalogue
    // links. "tshirt4" shares its pending action with the general T-shirt button, so only the
    // recorded link tells the two apart.
    const Case cases[] = {{"ShopContent/btn_ShopBook", Pending::ShopStoreBook, ShopController::ShopURLBook()},
                          {"ShopContent/btn_ShopTShirt", Pending::ShopScreen_Tshirt, ShopController::ShopURL()},
                          {"ShopContent/tshirt4", Pending::ShopScreen_Tshirt, game::ShopCatalogue::ItemURL("tshirt4")},
                          {"ShopContent/book4", Pending::ShopStoreBook, game::ShopCatalogue::ItemURL("book4")}};
    for (const Case& c : cases) {
        run.runtime->RunFor(2.1);  // the previous press's input lock
        run.Press(c.button);
        // Long enough for the gate to be on top. The pending action and link are read while it is
        // still unanswered.
        run.runtime->RunFor(0.9);
        GameUIController& central = *GameUIController::Instance;
        EXPECT_EQ(central.NextOpen_ParentShareScreen, c.pending) << c.button;
        EXPECT_EQ(central.ShopUrlToRedirect, c.url) << c.button;
        EXPECT_FALSE(c.url.empty());
        EXPECT_EQ(run.stack().GetPeekScreenName(), ParentSectionScript::kScreenName) << c.button;
        // Back closes the gate without an answer and uncovers the shop again, so the next button
        // is pressed from the same screen.
        run.stack().OnBackButtonPressed(true);
        run.runtime->RunFor(0.6);
        EXPECT_EQ(run.stack().GetPeekScreenName(), "ShopInMainScreenPopup");
    }
    // Cleared again because the static flag would otherwise carry the US result into the next test
    // of this process.
    ShopController::IsValidCountryForShop = false;
}

TEST(ShopPopUp, ASecondWoodenToyReplacesTheFirstBeforeTheGateAnswers) {
    ShopController::IsValidCountryForShop = false;
    ShopRun run;
    ShopPopUp& shop = run.Open();
    run.Press("TopPanel/Btn_WoodenToys");
    run.runtime->RunFor(1.1);
    ASSERT_EQ(shop.shownTab(), "Btn_WoodenToys");
    // No time runs between this press and the check below, so the toy's name has to be stored by
    // the press handler itself and not by a later step of the animation.
    run.Press("WoodenToyContent/WoodenToyPage1/toy1");
    EXPECT_EQ(shop.CurrentToyName, "toy1") << "stored at the press";
    run.runtime->RunFor(1.1);
    run.Press("WoodenToyContent/WoodenToyPage2/toy6");
    EXPECT_EQ(shop.CurrentToyName, "toy6");
    // The link is read through a static call with no toy passed in, so it has to follow the latest
    // stored name, here "toy6" and no longer "toy1".
    EXPECT_EQ(ShopPopUp::WoodenToysURLLink(), game::ShopCatalogue::ToyURL("toy6"));
    EXPECT_EQ(GameUIController::Instance->NextOpen_ParentShareScreen, Pending::WoodenToyStore);
    ShopController::IsValidCountryForShop = false;
}

TEST(ShopPopUp, OutsideTheShopCountryOnlyAppsAndVideosAreOffered) {
    ShopController::IsValidCountryForShop = false;
    engine::RuntimeOptions options;
    // The country has to be set before the run is built, because the shop flag is already decided
    // once the constructor returns.
    options.device.country = "CA";
    ShopRun run{std::move(options)};
    ShopPopUp& shop = run.Open("ShopPopUp");
    EXPECT_FALSE(run.Part("TopPanel/Btn_Books")->activeSelf());
    EXPECT_FALSE(run.Part("TopPanel/Btn_WoodenToys")->activeSelf());
    EXPECT_FALSE(shop.IsToyAvailable);
    // The click event is invoked although the button is hidden, so this tests the handler's own
    // refusal and not just the hidden button.
    run.Press("TopPanel/Btn_WoodenToys");
    run.runtime->RunFor(1.1);
    EXPECT_EQ(shop.shownTab(), "Btn_Apps") << "the toys tab does nothing while not offered";
}

TEST(ShopCatalogue, LookupsAreExact) {
    EXPECT_FALSE(game::ShopCatalogue::ItemURL("tshirt9").empty());
    EXPECT_FALSE(game::ShopCatalogue::ItemURL("book1").empty());
    EXPECT_NE(game::ShopCatalogue::ItemURL("book1"), game::ShopCatalogue::ItemURL("book2"));
    // Names must match to the letter: "tshirt9" exists but "tshirt10" doesn't, and neither a
    // leading zero ("book01") nor a capital ("Book1") is forgiven. Each name goes through all
    // three lookups, so none of them may answer for an unknown name with another kind's link.
    for (const char* unknown : {"tshirt10", "tshirt0", "book01", "Book1", "book", "", "toy9", "video16"}) {
        EXPECT_TRUE(game::ShopCatalogue::ItemURL(unknown).empty()) << unknown;
        EXPECT_TRUE(game::ShopCatalogue::ToyURL(unknown).empty()) << unknown;
        EXPECT_TRUE(game::ShopCatalogue::VideoURL(unknown).empty()) << unknown;
    }
    // The toy store's own name is a key of the toy lookup too, beside the single toys.
    EXPECT_FALSE(game::ShopCatalogue::ToyURL(game::ShopCatalogue::kToyStoreName).empty());
    EXPECT_FALSE(game::ShopCatalogue::VideoURL("video15").empty());
}

}  // namespace
