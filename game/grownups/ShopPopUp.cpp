/*
 * Switches the shop page's tabs and turns button presses into actions outside the game. An
 * outgoing press passes TakeOutgoingPress, which locks input, and hands its action to Later; the
 * action opens its target directly or records the wish and asks for the grown-ups gate.
 * OpenApplication, YoutubeVideoLink and WoodenToysURLLink read the name a press left in the page's
 * fields, so that name must be stored before the gate opens. Tab and close buttons are guarded by
 * AllowInput instead, which ScaleAnimation holds false while a button is moving.
 */
#include "game/grownups/ShopPopUp.h"

#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/controller/PreferenceKeys.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/apps/SpotAdsController.h"
#include "game/grownups/shop/ShopCatalogue.h"

using game::ScreenPress;

namespace {

using Pending = GameUIController::NEXTOPEN_PARENTSHARESCREEN;

void SetPending(Pending pending) {
    if (GameUIController* central = GameUIController::Instance.get())
        central->NextOpen_ParentShareScreen = pending;
}

void SetRedirect(const std::string& url) {
    if (GameUIController* central = GameUIController::Instance.get())
        central->ShopUrlToRedirect = url;
}

// Accepts null, so a page that leaves one of its object references unset still works with the
// rest.
void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A tab button's look: children 0 and 1 make it selected, child 2 unselected.
void SetSelected(engine::GameObject* tab, bool selected) {
    if (!tab)
        return;
    engine::Transform& t = tab->transform();
    // The childCount bound lets a tab with fewer than three children through; children from index
    // 3 on keep their state.
    for (int i = 0; i < t.childCount() && i < 3; ++i)
        t.GetChild(i)->gameObject().SetActive(i < 2 ? selected : !selected);
}

void SetAlpha(engine::GameObject* page, float alpha) {
    if (page)
        if (auto* group = page->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(alpha);
}

}  // namespace

void ShopPopUp::Awake() {
    // The first page to wake keeps the registration, and a second copy does not replace it.
    // OnDestroy therefore clears Instance only when it points to the page being destroyed.
    if (!Instance)
        Instance = this;
}

void ShopPopUp::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

// The order matters: LayoutTabs counts active tabs, so both optional buttons must be shown or
// hidden first, and ApplyTab refuses the toys tab unless IsToyAvailable is already set.
void ShopPopUp::OnEnable() {
    Show(ButtonShop.get(), ShopController::IsValidCountryForShop);
    IsToyAvailable = GameUIController::IsToyModuleEnable();
    Show(ButtonWoodenToys.get(), IsToyAvailable);
    LayoutTabs();
    // A stored 1 opens the page on the toys only while the toy module is enabled; otherwise the
    // apps tab comes first.
    const bool toysFirst = engine::PlayerPrefs::GetInt(game::prefs::kOpenDirectToySection, 0) == 1 && IsToyAvailable;
    HeaderButtonClick(toysFirst ? ButtonWoodenToys.get() : ButtonApps.get());
    if (engine::GameObject* page = GamesPage1.get())
        if (auto* rect = page->rectTransform())
            rect->SetAnchoredPosition({0, -52});
    FixPagesContents(GameUIController::CurrentLanguageCode());
}

void ShopPopUp::OnDisable() {
    // Drops timed calls still waiting on this page, such as FadeWoodenToys, so that they do not
    // run on a hidden page.
    CancelInvoke();
}

void ShopPopUp::LayoutTabs() {
    // The tabs offered share the row evenly, first at the reading start.
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    // A factor of -1 mirrors the row for Arabic, which puts the first tab at the right end.
    const float flip = direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* tab : {ButtonApps.get(), ButtonYoutube.get(), ButtonShop.get(), ButtonWoodenToys.get()})
        if (tab && tab->activeSelf())
            shown.push_back(tab);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (auto* rect = shown[i]->rectTransform()) {
            // Centres the row on x = 0 with 250 units between tabs: three tabs land at -250, 0 and
            // 250, four at -375, -125, 125 and 375. Hidden tabs leave no gap because i counts only
            // the active ones.
            const float x = (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * 250 * flip;
            rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        }
}

void ShopPopUp::FixPagesContents(const std::string& language) {
    // The second toys page sits closer to the first in Spanish, whose captions run longer.
    if (engine::GameObject* page = WoodenToyPage2.get())
        if (auto* rect = page->rectTransform())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, language == "ES" ? -88.0f : -96.0f});
}

// --- Tabs -------------------------------------------------------------------------------------------------------

void ShopPopUp::HeaderButtonClick(engine::GameObject* tabButton) {
    if (!AllowInput || !tabButton)
        return;
    // The first tab choice, which OnEnable makes, is applied at once, without click sound,
    // animation or input lock.
    if (isFirstTime) {
        isFirstTime = false;
        ApplyTab(tabButton->name());
        return;
    }
    // The tab is applied after the animation, when the page may already be destroyed, so the
    // callback holds a Ref and checks it. The name is copied so that the callback does not need
    // the button object any more.
    engine::Ref<ShopPopUp> self = this;
    const std::string name = tabButton->name();
    ScaleAnimation(*tabButton, [self, name] {
        if (ShopPopUp* page = self.get())
            page->ApplyTab(name);
    });
}

// Moves the selected look, the caption and the visible page to the named tab. An unknown name, or
// the toys tab while toys are unavailable, returns before anything changes, so shownTab_ keeps
// matching the page on screen.
void ShopPopUp::ApplyTab(const std::string& name) {
    const std::array<engine::GameObject*, 4> tabs{ButtonApps.get(), ButtonYoutube.get(), ButtonShop.get(),
                                                  ButtonWoodenToys.get()};
    engine::GameObject* selected = nullptr;
    engine::GameObject* page = nullptr;
    if (name == "Btn_Apps") {
        selected = ButtonApps.get();
        page = AppsContent.get();
    } else if (name == "Btn_Youtube") {
        selected = ButtonYoutube.get();
        page = YoutubeContent.get();
    } else if (name == "Btn_Books") {
        // The books tab goes by "Btn_Books" as an object name but by ButtonShop and ShopContent in
        // the fields; a renamed tab object would no longer match here.
        selected = ButtonShop.get();
        page = ShopContent.get();
    } else if (name == "Btn_WoodenToys" && IsToyAvailable) {
        selected = ButtonWoodenToys.get();
        page = WoodenToyContent.get();
    } else {
        return;
    }
    for (engine::GameObject* tab : tabs)
        SetSelected(tab, tab == selected);
    const bool toys = name == "Btn_WoodenToys";
    Show(Coomon_Text.get(), name == "Btn_Youtube" || name == "Btn_Books");
    Show(Wooden_Text.get(), toys);
    // The toys page is made transparent before it is activated and set to full alpha 0.05 s later,
    // so it appears in one step rather than gradually.
    SetAlpha(WoodenToyContent.get(), 0);
    if (toys)
        Invoke("FadeWoodenToys", 0.05f, [this] { SetAlpha(WoodenToyContent.get(), 1); });
    // All four pages go off before the chosen one goes on, because page is itself one of them; the
    // reverse order would hide it again.
    for (engine::GameObject* content :
         {AppsContent.get(), YoutubeContent.get(), ShopContent.get(), WoodenToyContent.get()})
        Show(content, false);
    Show(page, true);
    shownTab_ = name;
}

// Blocks input in two ways: InputController for one second, and AllowInput until the sequence ends
// after 0.05 + 0.15 + 0.1 = 0.3 s. If the page is destroyed before that, `then` does not run.
void ShopPopUp::ScaleAnimation(engine::GameObject& button, std::function<void()> then) {
    ScreenPress::Click();
    InputController::Instance()->DisableInputForDelay(1.0f);
    AllowInput = false;
    engine::Transform& t = button.transform();
    // The steps are relative to the current scale: a button at 1.0 goes to 0.96, then 1.07, and
    // back to 1.0. AllowInput keeps a second tab or close press from reading a scale halfway
    // through.
    const float s = t.localScale().x;
    engine::Ref<ShopPopUp> self = this;
    auto press = engine::tween::NewSequence();
    press.Append(engine::tween::Scale(t, s - 0.04f, 0.05f))
        .Append(engine::tween::Scale(t, s + 0.07f, 0.15f))
        .Append(engine::tween::Scale(t, s, 0.1f))
        .AppendCallback([self, then = std::move(then)] {
            if (ShopPopUp* page = self.get()) {
                // Input is allowed again before `then` runs, since `then` may close this page.
                page->AllowInput = true;
                then();
            }
        });
}

void ShopPopUp::OnBtnCloseClick(engine::GameObject* button) {
    if (!AllowInput || !button)
        return;
    // Closing goes through the screen stack's back action once the animation has ended; the page
    // does not hide itself.
    ScaleAnimation(*button, [] {
        if (StackManager* stack = StackManager::Instance.get())
            stack->OnBackButtonPressed(true);
    });
}

// --- Outgoing buttons -------------------------------------------------------------------------------------------

bool ShopPopUp::TakeOutgoingPress(engine::GameObject* button, float lockSeconds) {
    // The input check must come before the lock below, or the press would be refused by its own
    // lock.
    if (!button || !InputController::canInput())
        return false;
    // Each caller passes a lock longer than the delay it gives to Later, for example 1.0 s against
    // 0.4 s, so a second press cannot replace the stored choice before the first action has run.
    InputController::Instance()->DisableInputForDelay(lockSeconds);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    return true;
}

// Runs the action after GameUIController's delay, or immediately when there is no controller. The
// Ref check after the wait is what allows callers to capture a bare `this` in their actions.
void ShopPopUp::Later(engine::GameObject* button, float delay, std::function<void()> action) {
    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        action();
        return;
    }
    engine::Ref<ShopPopUp> self = this;
    central->Popup_Open_Delay(button, delay, [self, action = std::move(action)](bool) {
        if (self.get())
            action();
    });
}

void ShopPopUp::WillOpenParentSectionPopUpOrNot(engine::GameObject* page) {
    if (!page)
        return;
    engine::Log::Error("ShopPopUp", "gate for", page->name());
    // The pages are recognised by object name, so renaming a content object would cut its buttons
    // off from the gate.
    const std::string& name = page->name();
    if (name != "AppsContent" && name != "YoutubeContent" && name != "WoodenToyContent" && name != "ShopContent")
        return;
    if (StackManager* stack = StackManager::Instance.get())
        if (!stack->SpawnUIScreen("ParentSectionPopUp", false, true))
            engine::Log::Error("ShopPopUp", "the grown-ups gate could not be opened");
}

void ShopPopUp::onGameIconButtonClick(engine::GameObject* button) {
    if (!TakeOutgoingPress(button, 1.0f))
        return;
    // Copied now, because the button may be gone when the delayed action runs.
    const std::string name = button->name();
    Later(button, 0.4f, [this, name] {
        // Must be set before the gate opens: OpenApplication reads it when the gate calls back.
        SelectedGame = name;
        if (isMainScreen) {
            SetPending(Pending::PlayStore);
            WillOpenParentSectionPopUpOrNot(AppsContent.get());
        } else if (SpotAdsController* apps = SpotAdsController::Instance.get()) {
            apps->OpenApplicationInDevice(SelectedGame);
        }
    });
}

void ShopPopUp::OnShopButtonClick(engine::GameObject* button) {
    if (!TakeOutgoingPress(button, 1.5f))
        return;
    const std::string name = button->name();
    engine::Log::Error("ShopPopUp", "shop button", isMainScreen ? "(child side)" : "", name);
    Later(button, 0.4f, [this, name] {
        // Any name other than "btn_ShopTShirt" is treated as the books button.
        const bool shirts = name == "btn_ShopTShirt";
        if (isMainScreen) {
            SetPending(shirts ? Pending::ShopScreen_Tshirt : Pending::ShopStoreBook);
            // The link travels with the pending value, so "btn_ShopTShirt" on the child side
            // records ShopScreen_Tshirt together with ShopURL().
            SetRedirect(shirts ? ShopController::ShopURL() : ShopController::ShopURLBook());
            WillOpenParentSectionPopUpOrNot(ShopContent.get());
        } else {
            ShopController::OpenExternalURL(shirts ? ShopController::ShopURL() : ShopController::ShopURLBook());
        }
    });
}

void ShopPopUp::OnItemsButtonClick(engine::GameObject* button) {
    if (!TakeOutgoingPress(button, 2.0f))
        return;
    const std::string name = button->name();
    Later(button, 0.4f, [this, name] {
        engine::Log::Info("ShopPopUp", "On Shop button Click");
        engine::Log::Info("ShopPopUp", "On Shop button Click1");
        const std::string url = GetUrlOfTheItem(name);
        // Stored even when empty, so an unknown item replaces the link of an earlier press instead
        // of leaving it to be opened.
        SetRedirect(url);
        // The search is case-sensitive: a name containing "book" gives ShopStoreBook, while "Book"
        // or anything else gives ShopScreen_Tshirt.
        SetPending(name.find("book") != std::string::npos ? Pending::ShopStoreBook : Pending::ShopScreen_Tshirt);
        if (url.empty()) {
            engine::Log::Error("ShopPopUp", "no product named", name, "; nothing opens");
            return;
        }
        WillOpenParentSectionPopUpOrNot(ShopContent.get());
    });
}

void ShopPopUp::OnToysButtonClick(engine::GameObject* button) {
    if (!TakeOutgoingPress(button, 1.0f))
        return;
    // Kept in a field rather than in the callback, because WoodenToysURLLink looks the link up
    // from it later.
    CurrentToyName = button->name();
    if (game::ShopCatalogue::ToyURL(CurrentToyName).empty())
        engine::Log::Error("ShopPopUp", "no wooden toy named", CurrentToyName);
    Later(button, 0.3f, [this] {
        SetPending(Pending::WoodenToyStore);
        WillOpenParentSectionPopUpOrNot(WoodenToyContent.get());
    });
}

void ShopPopUp::OnVideosButtonClick(engine::GameObject* button) {
    if (!TakeOutgoingPress(button, 1.0f))
        return;
    // Set before the delay, as YoutubeVideoLink takes no argument and reads the name from here on
    // both paths.
    CurrentVideoName = button->name();
    Later(button, 0.3f, [this] {
        if (isMainScreen) {
            SetPending(Pending::HomeYoutubeVedio);
            WillOpenParentSectionPopUpOrNot(YoutubeContent.get());
        } else {
            YoutubeVideoLink();
        }
    });
}

void ShopPopUp::OnVisitButtonClick(engine::GameObject* button) {
    if (!TakeOutgoingPress(button, 1.0f))
        return;
    // No name is stored for this button: the YoutubeRedirect value alone tells what was asked for.
    Later(button, 0.0f, [this] {
        SetPending(Pending::YoutubeRedirect);
        WillOpenParentSectionPopUpOrNot(YoutubeContent.get());
    });
}

// --- Gate call-backs --------------------------------------------------------------------------------------------

void ShopPopUp::OpenApplication() {
    if (SpotAdsController* apps = SpotAdsController::Instance.get())
        apps->OpenApplicationInDevice(SelectedGame);
    else
        engine::Log::Error("ShopPopUp", "no app list; nothing opens for", SelectedGame);
}

// Reached from the gate on the child side and straight from OnVideosButtonClick otherwise. An
// empty result from the catalogue means the name is unknown, and nothing opens.
void ShopPopUp::YoutubeVideoLink() {
    const std::string url = game::ShopCatalogue::VideoURL(CurrentVideoName);
    if (url.empty()) {
        engine::Log::Error("ShopPopUp", "no video named", CurrentVideoName, "; nothing opens");
        return;
    }
    ShopController::OpenExternalURL(url);
}

void ShopPopUp::OpenExternalURL(const std::string& url, bool /*isBack*/) {
    if (url.empty()) {
        engine::Log::Error("ShopPopUp", "no link to open");
        return;
    }
    // The link is captured by value because the caller's string may not live for the half second.
    // The timer belongs to this page, so the CancelInvoke in OnDisable also drops an opening still
    // waiting.
    Invoke("DelayOpenApplication", 0.5f, [url] { ShopController::OpenExternalURL(url); });
}

// Static, so it can be asked without a page at hand; with no page registered the answer is empty.
std::string ShopPopUp::WoodenToysURLLink() {
    ShopPopUp* page = Instance.get();
    return page ? game::ShopCatalogue::ToyURL(page->CurrentToyName) : std::string();
}

std::string ShopPopUp::GetUrlOfTheItem(const std::string& itemName) {
    return game::ShopCatalogue::ItemURL(itemName);
}
