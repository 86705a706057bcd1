/*
 * Builds the list of languages, keeps the player's choice and carries it out on Continue. Start()
 * settles the device language, the region and whether this is a first launch, fills the grids,
 * then hands one code to SetSelectedItem(), which marks the item and rewrites the headings in that
 * language. Clicks on languages lead back there and change only isOtherSelected and
 * otherSelectedCode; OnContinueButtonClick() reads these and switches, downloads or just closes.
 * Subscriptions held from OnEnable() to OnDisable() bring in finished packs, a closed download
 * popup and new resolutions.
 */
#include "game/content/screens/SelectLanguagePopup.h"
#include "game/content/locales/LanguageCodes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/content/screens/DownloadingLanguage.h"
#include "game/content/screens/LanguageText.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/screens/StackManager.h"
#include "game/core/scroll/SelectScrollObject.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/ShopController.h"
#include "game/menu/MainScreen.h"

using game::LanguageText;
using game::ScreenPress;

using engine::PlayerPrefs;
using Rtl = LanguageText::Rtl;

namespace {

constexpr const char* kScreenName = "SelectLanguagePopup";

// Null passes through: a missing parent or path gives null, so TextOf() and Show() can be called
// on references that may be unset.
engine::GameObject* Child(engine::GameObject* parent, std::string_view path) {
    if (!parent)
        return nullptr;
    engine::Transform* found = parent->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

engine::Text* TextOf(engine::GameObject* parent, std::string_view path) {
    engine::GameObject* child = Child(parent, path);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void Show(engine::GameObject* parent, std::string_view path, bool shown) {
    if (engine::GameObject* child = Child(parent, path))
        child->SetActive(shown);
}

// The search goes on behind the inserted value, so a value that contains the key is not expanded
// again: with key "a" and value "aa", "a" becomes "aa" and the loop ends. The key must not be
// empty, as an empty one matches at every position.
std::string ReplaceAll(std::string text, std::string_view key, std::string_view value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

LocaleManager* Locales() {
    return LocaleManager::Existing();
}

void ChangeLocale(const std::string& code) {
    if (LocaleManager* locales = Locales())
        locales->ChangeLocale(code);
}

// Gives 0 without the controller, so the tests for launch 1 fail and the start counts as an
// ordinary one.
int LaunchNumber() {
    PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get();
    return flow ? flow->LaunchCountForInitalHelp : 0;
}

// The title box of an item, for the codes whose title needs another size on this shape; none keeps the template's.
std::optional<engine::Vector2> TitleBoxFor(const std::string& code, ScreenType shape, float templateWidth) {
    auto in = [&](std::initializer_list<const char*> codes) {
        return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
    };
    // On the other shapes only six codes get a box, with the template's width kept: at a width of
    // 150, AR gives 150 by 60, while LT gives none.
    if (shape != ScreenType::ExtraWide)
        return in({"AR", "FA", "NE", "UR", "IW", "MY"}) ? std::optional<engine::Vector2>({templateWidth, 60})
                                                        : std::nullopt;
    if (in({"AR", "FA", "NE", "UR"}))
        return engine::Vector2{templateWidth, 64};
    if (in({"LT", "RO", "LV", "MV", "MS", "SL"}))
        return engine::Vector2{170, 40};
    if (code == "IN")
        return engine::Vector2{185, 40};
    if (code == "IW")
        return engine::Vector2{185, 64};
    if (code == "MY")
        return engine::Vector2{170, 60};
    return std::nullopt;
}

// How far below its parent's top edge a top-anchored element ends.
float BottomBelowTop(const engine::RectTransform& element) {
    // An element 50 high with its pivot at the top (1) and y = -20 gives 20 + 50 = 70. With a
    // centred pivot the same place has y = -45 and gives 45 + 25 = 70 again.
    return -element.anchoredPosition().y + element.sizeDelta().y * element.pivot().y;
}

// How far above its parent's bottom edge a bottom-anchored element ends.
float TopAboveBottom(const engine::RectTransform& element) {
    // The mirror case: 50 high, pivot at the bottom (0) and y = 20 gives 20 + 50 = 70; with a
    // centred pivot, y = 45 gives 45 + 25 = 70.
    return element.anchoredPosition().y + element.sizeDelta().y * (1 - element.pivot().y);
}

// The viewport, scroll bar and cell sizes of one screen shape.
struct ShapeLayout {
    engine::Vector2 viewportPosition, viewportSize, scrollbarSize, suggestedCell, otherCell;
};

// The braces fill ShapeLayout in the order of its declaration, and all its fields have one type,
// so reordering them would swap sizes without an error. The viewport values are wishes that
// FitViewport() may still cut down; the cells are used as given.
ShapeLayout LayoutFor(ScreenType shape) {
    switch (shape) {
        case ScreenType::ExtraTall:
            return {{0, 13}, {1048, 670}, {18, 650}, {170, 66}, {170, 91}};
        case ScreenType::Tall:
            return {{0, 40}, {1095, 580}, {18, 530}, {180, 66}, {180, 91}};
        case ScreenType::ExtraWide:
            return {{0, 12}, {1360, 465}, {18, 420}, {233, 66}, {233, 66}};
        default:
            return {{0, 12}, {1095, 440}, {18, 420}, {180, 66}, {180, 66}};
    }
}

}  // namespace

// --- Life cycle ---------------------------------------------------------------------------------------------------

void SelectLanguagePopup::Awake() {
    // Invoke() reaches these by name, so each text must match the one used where the call is
    // scheduled.
    RegisterMessage("ScrollToSelectedItem", [this] { ScrollToSelectedItem(); });
    RegisterMessage("UpdateLayout", [this] { UpdateLayout(); });
    // The message switches the layout on, while the method of the same name only schedules the
    // message. Bound to that method instead, it would schedule itself again and again and the
    // layout would stay off.
    RegisterMessage("EnableLayoutAfterDelay", [this] { SetScrollContentLayout(true); });
    RegisterMessage("OnClose", [this] { OnClose(); });
    RegisterMessage("SetKeyboardNavigations", [this] { SetKeyboardNavigations(); });
}

void SelectLanguagePopup::OnEnable() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->MainScreenButtonsAnimtionOnDisable();
    ManageLanguageScreenPosition();
    PlayerPrefs::SetInt(game::prefs::kShowChangeLanguageButtonHelp, 2);
    // The handlers capture this, so the subscriptions are kept in members and dropped in
    // OnDisable(); a popup that is not enabled gets none of these events.
    downloaded_ = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                       [this](const std::shared_ptr<AssetInfo>& r) { OnDownloadedAssetBundle(r); });
    popupClosed_ = engine::Subscription(DownloadingLanguage::DownloadPopClose, [this] { DownlaodpopClosed(); });
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2) { ManageLanguageScreenPosition(); });
    if (ScreenPress::KeyboardMode())
        Invoke("SetKeyboardNavigations", 0.5f);
}

void SelectLanguagePopup::Start() {
    AssetBundleManager* registry = AssetBundleManager::Instance.get();
    if (registry)
        registry->isFirstLaunchDetection = false;
    DeviceLanguage = PlayerPrefs::GetString(game::prefs::kGetDeviceSystemLanguage, LocaleManager::DeviceSystemLanguage);
    ShopController* shop = ShopController::Instance.get();
    // Brought to upper case because later code compares it directly with "IN". Without a shop or a
    // detected country it is empty, and SplitLocales() then suggests nothing.
    detectedRegion = shop ? engine::ToUpperAscii(shop->detectedCountryCode) : std::string();

    // The registry's flag, cleared above, is set again only on launch 1 and only while the stored
    // mark is 0. The mark is written at once, so opening the popup a second time during the same
    // launch is treated as an ordinary visit.
    if (LaunchNumber() == 1 && PlayerPrefs::GetInt(game::prefs::kLanguageDetectionCompleted, 0) == 0 && registry) {
        registry->isFirstLaunchDetection = true;
        PlayerPrefs::SetInt(game::prefs::kLanguageDetectionCompleted, 1);
    }
    if (isFirstLaunchDetection())
        ScreenPress::CloseGate(1.0f);
    // Hidden behind the popup by its alpha alone; OnDisable() sets it back to 1.
    if (MainScreen* menu = MainScreen::Instance.get(); menu && menu->mainmenuCanvasGroup)
        menu->mainmenuCanvasGroup->SetAlpha(0);
    // The items must exist before SetSelectedItem() is called below, as it finds the chosen one by
    // its name in the grids.
    FillLanguagesButtons();
    // Laid out now, before the first frame shows the screen (the layout is switched on again 0.2 s later).
    SetScrollContentLayout(true);
    // An offline first launch is marked as done even without a registry, a case in which the block
    // above writes nothing. The first-launch flag itself is left as it is.
    if (LaunchNumber() == 1 && !ScreenPress::Online())
        PlayerPrefs::SetInt(game::prefs::kLanguageDetectionCompleted, 1);

    // Only a first launch on a device in another language offers the two choice buttons. A first
    // launch in English goes on below, with the buttons hidden, but the first-launch flag stays
    // set and Continue still acts on it.
    if (isFirstLaunchDetection() && DeviceLanguage != "EN") {
        SetSelectedItem(DeviceLanguage, true);
        if (Feedbackbtn)
            Feedbackbtn->SetActive(false);
        ManageLanguageScreenPosition();  // the list makes room for the choice buttons
        return;
    }
    if (btnOtherLang)
        btnOtherLang->SetActive(false);
    if (btnEnglishLang)
        btnEnglishLang->SetActive(false);
    const std::string interface = LanguageText::InterfaceCode();
    if (Feedbackbtn)
        Feedbackbtn->SetActive(interface != "EN");
    SetSelectedItem(interface, true);
    ManageLanguageScreenPosition();  // the list takes the room of the hidden choice buttons
}

void SelectLanguagePopup::OnDisable() {
    if (MainScreen* menu = MainScreen::Instance.get(); menu && menu->mainmenuCanvasGroup)
        menu->mainmenuCanvasGroup->SetAlpha(1);
    downloaded_.reset();
    popupClosed_.reset();
    resolution_.reset();
    if (StackManager* stack = StackManager::Instance.get()) {
        stack->MainScreenButtonsAnimtionOnDisable();
        stack->MainScreenButtonsAnimtionOnEnable();
    }
}

// The flag lives in the asset registry and not in this popup, so other code can change it while
// the popup is open; it is read afresh at each use. Without a registry the launch counts as
// ordinary.
bool SelectLanguagePopup::isFirstLaunchDetection() const {
    AssetBundleManager* registry = AssetBundleManager::Instance.get();
    return registry && registry->isFirstLaunchDetection;
}

ScreenType SelectLanguagePopup::CurrentScreenType() {
    ResolutionDetector* detector = ResolutionDetector::Instance.get();
    return detector ? detector->screenType : ScreenType::Normal;
}

// --- The grids ----------------------------------------------------------------------------------------------------

SelectLanguagePopup::Split SelectLanguagePopup::SplitLocales() const {
    // The lists hold pointers into the locale manager's own table, so the result has to be used up
    // before that table changes.
    Split split;
    LocaleManager* locales = Locales();
    if (!locales)
        return split;
    // With no region every language goes to the others in the table's order: nothing is sorted,
    // and the interface language is not moved to the front.
    if (detectedRegion.empty()) {
        for (const Locale& locale : locales->locales)
            split.others.push_back(&locale);
        return split;
    }
    // Gives the language's place in the detected region, or nothing if the region is not listed
    // for it. The first matching entry counts.
    auto orderHere = [&](const Locale& locale) -> std::optional<int> {
        for (const LangaugeRegion& region : locale.regionData)
            if (engine::EqualsIgnoreAsciiCase(region.regionId, detectedRegion))
                return region.langaugeOrder;
        return std::nullopt;
    };
    for (const Locale& locale : locales->locales)
        (orderHere(locale) ? split.suggested : split.others).push_back(&locale);
    // The results can be dereferenced without a test, since only languages that have an order here
    // were put in this list. Languages of equal order keep the table's order.
    std::stable_sort(split.suggested.begin(), split.suggested.end(),
                     [&](const Locale* a, const Locale* b) { return *orderHere(*a) < *orderHere(*b); });
    std::stable_sort(split.others.begin(), split.others.end(),
                     [](const Locale* a, const Locale* b) { return a->languageName < b->languageName; });

    const std::string interface = LanguageText::InterfaceCode();
    // Moves the first match to the given place and leaves the rest in order. With Czech, English,
    // French and a French interface, place 0 gives French, Czech, English, and the second call
    // then gives French, English, Czech. A language that is not among the others, or a place
    // beyond the end, changes nothing.
    auto moveTo = [&](std::size_t place, auto matches) {
        auto found = std::find_if(split.others.begin(), split.others.end(), matches);
        if (found == split.others.end() || place >= split.others.size())
            return;
        const Locale* locale = *found;
        split.others.erase(found);
        split.others.insert(split.others.begin() + static_cast<std::ptrdiff_t>(place), locale);
    };
    moveTo(0, [&](const Locale* l) { return engine::EqualsIgnoreAsciiCase(l->languageLocale, interface); });
    // If the interface language is among the suggested ones, the first call found nothing, and
    // English still goes to the second place, behind the first by name.
    if (interface != "EN")
        moveTo(1, [](const Locale* l) { return l->languageLocale == "EN"; });
    return split;
}

// Switching on also rebuilds at once, so the positions are right when this returns; switching off
// leaves the items where they are.
void SelectLanguagePopup::SetScrollContentLayout(bool enabled) {
    if (!ScrollContent)
        return;
    if (auto* column = ScrollContent->GetComponent<engine::VerticalLayoutGroup>())
        column->SetEnabled(enabled);
    if (enabled)
        UpdateLayout();
}

void SelectLanguagePopup::FillLanguagesButtons() {
    if (CloneObject)
        CloneObject->SetActive(false);
    // The column stays off while the items are added; the delayed message scheduled at the end
    // switches it on.
    SetScrollContentLayout(false);
    const Split split = SplitLocales();
    if (Content_Filtered)
        for (const Locale* locale : split.suggested)
            GenerateLanguageBlock(*locale, *Content_Filtered);
    if (Content_All)
        for (const Locale* locale : split.others)
            GenerateLanguageBlock(*locale, *Content_All);
    // Only one list is left without suggestions, so both headings go, the one above the other
    // languages too.
    if (split.suggested.empty()) {
        if (Content_Filtered)
            Content_Filtered->SetActive(false);
        Show(ScrollContent.get(), "title_filtered_parent", false);
        Show(ScrollContent.get(), "title_All_parent", false);
    }
    EnableLayoutAfterDelay();
}

void SelectLanguagePopup::EnableLayoutAfterDelay() {
    Invoke("EnableLayoutAfterDelay", 0.2f);
}

// Makes one item from the template and fills it in. Its object name becomes the language code, and
// that name is the link back from the item to its language: SetSelectedItem() and the click
// handler rely on it, so it must not be changed later. Gives null, after logging, when the
// template yields nothing.
engine::GameObject* SelectLanguagePopup::GenerateLanguageBlock(const Locale& locale, engine::GameObject& parent) {
    engine::GameObject* item = engine::TemplateRegistry::Instantiate(CloneObjectTemplate, &parent.transform());
    if (!item) {
        engine::Log::Error(kScreenName, "no language item template at", CloneObjectTemplate);
        return nullptr;
    }
    item->transform().SetLocalScale(engine::Vector3::one());
    item->rectTransform()->SetAnchoredPosition({0, 0});
    const std::string code = locale.languageLocale;
    item->SetName(code);
    item->SetActive(true);
    Show(item, "Selected", false);
    if (engine::Text* sub = TextOf(item, "Text_Sub"))
        sub->SetText("(" + locale.languageName + ")");
    engine::Text* title = TextOf(item, "Text_Main");
    item->transform().SetAsLastSibling();
    if (title) {
        if (auto* outline = title->gameObject().GetComponent<engine::Outline>())
            outline->SetEnabled(false);
        // Every right-to-left title goes through the layer: the renderer draws runs as they are given.
        LanguageText::Show(title, locale.languageTitle, nullptr, LanguageText::RtlFor(code));
        // The width comes from the template object in the scene; if that has no title, the new
        // item's own width stands in.
        const engine::Text* templateTitle = TextOf(CloneObject.get(), "Text_Main");
        const float templateWidth =
            templateTitle ? templateTitle->rectTransform()->sizeDelta().x : title->rectTransform()->sizeDelta().x;
        if (auto box = TitleBoxFor(code, CurrentScreenType(), templateWidth)) {
            title->rectTransform()->SetSizeDelta(*box);
            if (game::UsesArabicScript(code)) {
                title->rectTransform()->SetAnchoredPosition(
                    {title->rectTransform()->anchoredPosition().x, kTallScriptTitleY});
                // Its English name moves down to the tile's edge to stay clear.
                if (engine::GameObject* sub = Child(item, "Text_Sub"); sub && sub->rectTransform())
                    sub->rectTransform()->SetAnchoredPosition(
                        {sub->rectTransform()->anchoredPosition().x, kTallScriptSubY});
            }
        }
        // Show() was given no font above, so a language's own font is put on here.
        if (locale.LanguageFont)
            title->SetFont(locale.LanguageFont);
    }
    if (auto* button = item->GetComponent<engine::Button>()) {
        // The item is captured as a Ref and not as a bare pointer, and the click handler turns a
        // null one away.
        engine::Ref<engine::GameObject> self = item;
        button->onClick.AddListener([this, self] { OnButtonLanguageItemClick(self.get()); });
    }
    if (auto* scroll = item->GetComponent<SelectScrollObject>(); scroll && ScrollContent) {
        scroll->ScrollContent = ScrollContent->rectTransform();
        // The scroll view is looked for on the content's direct parent, the same object that
        // ManageLanguageScreenPosition() sizes as the viewport.
        scroll->itemScrollbar =
            ScrollContent->transform().parent()
                ? ScrollContent->transform().parent()->gameObject().GetComponent<engine::ScrollRect>()
                : nullptr;
        scroll->isUseExtensionMethod = true;
    }
    return item;
}

// Gives the children in sibling order. A missing grid gives an empty list, so callers can loop
// without a test.
std::vector<engine::GameObject*> SelectLanguagePopup::Items(const engine::Ref<engine::GameObject>& grid,
                                                            bool activeOnly) const {
    std::vector<engine::GameObject*> items;
    if (!grid)
        return items;
    engine::Transform& t = grid->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& item = t.GetChild(i)->gameObject();
        // An object waiting to be destroyed can still be among the children, so it is left out
        // here.
        if (item.pendingDestroy() || (activeOnly && !item.activeSelf()))
            continue;
        items.push_back(&item);
    }
    return items;
}

// --- Selection ----------------------------------------------------------------------------------------------------

void SelectLanguagePopup::SetChoiceButtons(bool otherSelected) {
    // "Checkbox" and "Selected" follow the choice and "Deselected" is their opposite, so one call
    // leaves one button marked and the other not.
    for (const char* part : {"Checkbox", "Selected"}) {
        Show(btnOtherLang.get(), part, otherSelected);
        Show(btnEnglishLang.get(), part, !otherSelected);
    }
    Show(btnOtherLang.get(), "Deselected", !otherSelected);
    Show(btnEnglishLang.get(), "Deselected", otherSelected);
}

// The start, a click on an item and both choice buttons all come through here. English clears
// isOtherSelected but leaves otherSelectedCode alone, so the way back stays open: after German and
// then English, the other-language button selects German again.
void SelectLanguagePopup::SetSelectedItem(const std::string& code, bool isFromStart) {
    LocaleManager* locales = Locales();
    const Locale* locale = locales ? locales->GetLocaleFromCode(code) : nullptr;
    const std::shared_ptr<engine::Font> font = locale ? locale->LanguageFont : nullptr;
    if (code != "EN") {
        // A code without a locale is still recorded as the choice; only the button's texts are
        // left as they were.
        if (locale) {
            if (engine::Text* sub = TextOf(btnOtherLang.get(), "Text_Sub"))
                sub->SetText("(" + locale->languageName + ")");
            engine::Text* title = TextOf(btnOtherLang.get(), "Text_Main");
            LanguageText::Show(title, locale->languageTitle, FontFor(title, font), LanguageText::RtlFor(code));
        }
        SetChoiceButtons(true);
        isOtherSelected = true;
        otherSelectedCode = code;
    } else {
        SetChoiceButtons(false);
        isOtherSelected = false;
    }
    // Must be read after the button got its new title above, or the caption would name the
    // language chosen before.
    const engine::Text* selectedTitle =
        TextOf(isOtherSelected ? btnOtherLang.get() : btnEnglishLang.get(), "Text_Main");
    // The caption is shaped whole, so it takes the title as written, not its shaped display form.
    const std::string shownTitle = selectedTitle ? selectedTitle->text() : std::string();
    Relabel(code, isOtherSelected && locale ? locale->languageTitle : shownTitle, shownTitle);
    ApplyReadingDirection(LanguageText::IsRightToLeft(code));

    std::vector<engine::GameObject*> others = Items(Content_All, false);
    std::vector<engine::GameObject*> suggested = Items(Content_Filtered, false);
    // The earlier choice is not remembered anywhere, so the mark is taken off every item before
    // the new one is set.
    for (auto* item : others)
        SetTextColor(false, *item);
    for (auto* item : suggested)
        SetTextColor(false, *item);
    // The chosen item is marked in both lists; at the start the view scrolls to it, or (among the others, for India,
    // a first launch or English) it moves to the top of its list.
    auto markChosen = [&](const std::vector<engine::GameObject*>& items, bool mayMoveFirst) {
        for (auto* item : items) {
            if (!item->activeSelf() || item->name() != code)
                continue;
            SetTextColor(true, *item);
            if (!isFromStart)
                continue;
            selectedItemForScroll = item;
            // An item moved to the front needs no scrolling. Otherwise the scroll waits 0.6 s,
            // until after the layout pass that was scheduled for 0.2 s, because the item's place
            // is not settled before that.
            if (mayMoveFirst && (detectedRegion == "IN" || isFirstLaunchDetection() || code == "EN"))
                item->transform().SetAsFirstSibling();
            else
                Invoke("ScrollToSelectedItem", 0.6f);
        }
    };
    // Only the others may be reordered; the suggested languages keep the order given for the
    // region.
    markChosen(others, true);
    markChosen(suggested, false);
}

// Shows the headings and the Continue caption in the chosen language, although the interface
// itself changes only after Continue. The two titles are one name in two forms: selectedTitle as
// written, for text that is still to be shaped, and shownTitle as displayed, for text that is
// already in display order.
void SelectLanguagePopup::Relabel(const std::string& code, const std::string& selectedTitle,
                                  const std::string& shownTitle) {
    const std::shared_ptr<engine::Font> font = LanguageText::FontOf(code);
    const std::string heading = LanguageText::FromTable("txtSelectLanguage", code);
    std::string suggested =
        LanguageText::FromTable(detectedRegion == "IN" ? "title_IndianLanguages" : "txt_SuggestedLanguages", code);
    if (code == "FA")
        std::replace(suggested.begin(), suggested.end(), '_', ' ');
    const std::string others = LanguageText::FromTable("title_OtherLanguages", code);
    const std::string continueIn = LanguageText::FromTable("txt_ContinueIn", code);
    engine::Text* caption = TextOf(btnContinue.get(), "Text");
    auto show = [&](engine::Text* element, const std::string& text, Rtl rtl) {
        LanguageText::Show(element, text, FontFor(element, font), rtl);
    };

    if (game::UsesArabicScript(code)) {
        show(Title.get(), heading, Rtl::Shape);
        show(title_filtered.get(), suggested, Rtl::Shape);
        show(title_All.get(), others, Rtl::Shape);
        // The title goes in before shaping, so that caption and title are shaped as one text. A
        // title already in display form would be shaped a second time here.
        show(caption, ReplaceAll(continueIn, "###", selectedTitle), Rtl::Shape);
    } else if (game::IsHebrew(code)) {
        // The caption is wrapped with its placeholder; the title, already in display order, goes in after.
        show(Title.get(), heading, Rtl::WrapHebrew);
        show(title_filtered.get(), suggested, Rtl::WrapHebrew);
        show(title_All.get(), others, Rtl::WrapHebrew);
        show(caption, continueIn, Rtl::WrapHebrew);
        // Read back from the element, because the wrapped form of the caption exists only there;
        // continueIn still holds the text as it came from the table.
        if (caption)
            caption->SetText(ReplaceAll(caption->text(), "###", shownTitle));
    } else {
        show(Title.get(), heading, Rtl::None);
        show(title_filtered.get(), suggested, Rtl::None);
        show(title_All.get(), others, Rtl::None);
        show(caption, ReplaceAll(continueIn, "###", selectedTitle), Rtl::None);
    }
}

void SelectLanguagePopup::ApplyReadingDirection(bool rightToLeft) {
    const engine::TextAnchor rowAlignment =
        rightToLeft ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    for (engine::Text* row : {title_filtered.get(), title_All.get()})
        if (row)
            row->SetAlignment(rowAlignment);
    // The cells start at the side where reading starts, so the first language stands at the right
    // for a right-to-left one.
    const auto corner =
        rightToLeft ? engine::GridLayoutGroup::Corner::UpperRight : engine::GridLayoutGroup::Corner::UpperLeft;
    for (const auto& grid : {Content_Filtered, Content_All})
        if (auto* layout = grid ? grid->GetComponent<engine::GridLayoutGroup>() : nullptr)
            layout->SetStartCorner(corner);
    // Mirroring twice gives the first state again, so it may run only when the direction really
    // changes. Going from Arabic to Urdu must not move the buttons, while going from Arabic to
    // English must.
    if (mirrored_ != rightToLeft) {
        mirrored_ = rightToLeft;
        // The close button and the feedback button change corners: each edge anchor goes to the other side.
        for (const auto& button : {btn_close, Feedbackbtn})
            if (engine::RectTransform* rect = button ? button->rectTransform() : nullptr) {
                // Minimum and maximum change roles, which keeps them in order: anchors from 0.1 to
                // 0.3 become 0.7 to 0.9. A button at the right edge with anchors and pivot at 1
                // and x = -30 ends at the left edge with 0, 0 and x = 30.
                rect->SetAnchors({1 - rect->anchorMax().x, rect->anchorMin().y},
                                 {1 - rect->anchorMin().x, rect->anchorMax().y});
                rect->SetPivot({1 - rect->pivot().x, rect->pivot().y});
                rect->SetAnchoredPosition({-rect->anchoredPosition().x, rect->anchoredPosition().y});
            }
    }
    UpdateLayout();
}

// Remembers the font an element had when it first came here; try_emplace() leaves an existing
// entry alone, so later fonts do not replace it. This works only if the first call comes before
// any other font is set on the element. Both callers keep to that by calling it for an argument of
// LanguageText::Show().
std::shared_ptr<engine::Font> SelectLanguagePopup::FontFor(engine::Text* element,
                                                           const std::shared_ptr<engine::Font>& font) {
    if (!element)
        return nullptr;
    // The template's font comes back for a language that has none of its own.
    auto [entry, added] = templateFonts_.try_emplace(element, element->font());
    return font ? font : entry->second;
}

void SelectLanguagePopup::SetTextColor(bool isSelected, engine::GameObject& item) {
    Show(&item, "Selected", isSelected);
    if (engine::Text* main = TextOf(&item, "Text_Main"))
        main->SetColor(isSelected ? selectedMainColor : defaultMainColor);
    if (engine::Text* sub = TextOf(&item, "Text_Sub"))
        sub->SetColor(isSelected ? SelectedSubColor : defaultSubColor);
}

void SelectLanguagePopup::ScrollToSelectedItem() {
    engine::GameObject* item = selectedItemForScroll.get();
    if (!item)
        return;
    if (auto* scroll = item->GetComponent<SelectScrollObject>())
        scroll->OnScrollToCurrentItem();
    // Comes after the item's own scrolling and so has the last word: for India the list goes back
    // to its start position.
    if (detectedRegion == "IN" && ScrollContent)
        ScrollContent->rectTransform()->SetAnchoredPosition({0, 0});
}

// The vertical position is 1 at the top of the list and 0 at its end, and a shadow marks the side
// where more is hidden: at 1 only the bottom one shows, at 0.5 both, at 0 only the top one.
void SelectLanguagePopup::OnScrollValueChanged(engine::Vector2 position) {
    if (bottomShadow)
        bottomShadow->SetActive(position.y > 0);
    if (topShadow)
        topShadow->SetActive(position.y < 1);
}

// --- Layout -------------------------------------------------------------------------------------------------------

void SelectLanguagePopup::UpdateLayout() {
    if (ScrollContent && ScrollContent->rectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*ScrollContent->rectTransform());
}

std::pair<engine::Vector2, engine::Vector2> SelectLanguagePopup::FitViewport(engine::Vector2 position,
                                                                             engine::Vector2 size) const {
    engine::Transform* viewport = ScrollContent ? ScrollContent->transform().parent() : nullptr;
    engine::Transform* card = viewport ? viewport->parent() : nullptr;
    // Without a card, or while the card has no size yet, there is nothing to fit into, and the
    // wished values come back unchanged.
    if (!card || !card->asRect())
        return {position, size};
    const engine::Rect area = card->asRect()->rect();
    if (area.height <= 0 || area.width <= 0)
        return {position, size};
    // The list lies between what the card shows above it (the heading, and the choice buttons while they are
    // shown) and Continue below it, whatever the screen's shape.
    float top = area.height / 2 - kHeadingBand;
    // A choice button can only lower the top edge, and a hidden one does not count. That is why
    // Start() places everything again after it has hidden them.
    for (const auto& above : {btnOtherLang, btnEnglishLang})
        if (above && above->activeSelf() && above->rectTransform())
            top = std::min(top, area.height / 2 - BottomBelowTop(*above->rectTransform()) - kListGap);
    float bottom = -area.height / 2 + kContinueBand;
    if (btnContinue && btnContinue->rectTransform()) {
        bottom = -area.height / 2 + TopAboveBottom(*btnContinue->rectTransform()) + kListGap;
    }
    // The feedback button can only raise the lower edge, and only while it is shown. Its place is
    // read here, so it must have been set before.
    if (Feedbackbtn && Feedbackbtn->activeSelf() && Feedbackbtn->rectTransform())
        bottom = std::max(bottom, -area.height / 2 + TopAboveBottom(*Feedbackbtn->rectTransform()) + kListGap);
    size.x = std::min(size.x, area.width - 2 * kListGap);
    // All values are measured from the card's middle. With top 180 and bottom -220 there is room
    // for 400, so a wished height of 440 becomes 400, and y is then held between -220 + 200 and
    // 180 - 200, so a wished 12 becomes -20.
    size.y = std::max(0.0f, std::min(size.y, top - bottom));
    position.y = std::clamp(position.y, bottom + size.y / 2, top - size.y / 2);
    return {position, size};
}

void SelectLanguagePopup::PlaceFeedbackButton() {
    engine::RectTransform* feedback = Feedbackbtn ? Feedbackbtn->rectTransform() : nullptr;
    engine::RectTransform* continued = btnContinue ? btnContinue->rectTransform() : nullptr;
    engine::Transform* card = feedback ? feedback->parent() : nullptr;
    if (!feedback || !continued || !card || !card->asRect())
        return;
    // Beside Continue in its corner when both fit on the row, else on a row of its own just above it (a portrait
    // tablet's card is too narrow for both).
    const float rowWidth = continued->sizeDelta().x + 2 * (feedback->sizeDelta().x + std::fabs(kFeedbackCorner.x));
    // The row keeps the feedback button's room free on both sides of Continue. With Continue 300
    // wide, feedback 200 and an inset of 20, it needs 300 + 2 * 220 = 740, so a card 700 wide puts
    // the feedback button on its own row.
    const bool beside = card->asRect()->rect().width >= rowWidth;
    const float y = beside ? kFeedbackCorner.y : TopAboveBottom(*continued) + kListGap;
    // Only the height is set; the side belongs to ApplyReadingDirection(), which may have mirrored
    // it.
    feedback->SetAnchoredPosition({feedback->anchoredPosition().x, y});
}

void SelectLanguagePopup::ManageLanguageScreenPosition() {
    // Has to come first, because FitViewport() takes the list's lower edge from where this button
    // ends up.
    PlaceFeedbackButton();
    const ShapeLayout layout = LayoutFor(CurrentScreenType());
    engine::Transform* viewport = ScrollContent ? ScrollContent->transform().parent() : nullptr;
    if (viewport && viewport->asRect()) {
        const auto [position, size] = FitViewport(layout.viewportPosition, layout.viewportSize);
        viewport->asRect()->SetAnchoredPosition(position);
        viewport->asRect()->SetSizeDelta(size);
        // The bar follows the fitted height, not the wished one, so it stays shorter than a
        // viewport that had to shrink.
        if (engine::Transform* bar = viewport->Find("Scrollbar"); bar && bar->asRect())
            bar->asRect()->SetSizeDelta(
                {layout.scrollbarSize.x, std::min(layout.scrollbarSize.y, size.y - kScrollbarInset)});
    }
    const float listWidth = viewport && viewport->asRect() ? viewport->asRect()->sizeDelta().x : 0;
    auto shapeGrid = [&](const engine::Ref<engine::GameObject>& object, engine::Vector2 cell) {
        auto* grid = object ? object->GetComponent<engine::GridLayoutGroup>() : nullptr;
        if (!grid)
            return;
        grid->SetCellSize(cell);
        // As many columns as the list's width holds, at most a row's worth: a narrow screen wraps sooner.
        const float step = cell.x + grid->spacing().x;
        // A row of n cells has only n - 1 gaps, so one gap is added before dividing. With 1000
        // usable, cells of 180 and gaps of 20, 1020 / 200 gives 5 columns, which take 980. A
        // missing viewport counts as width 0, and the clamp below then gives one column.
        const int fits =
            step > 0 ? static_cast<int>((listWidth - kListGap * 4 + grid->spacing().x) / step) : kRowLength;
        grid->SetConstraintCount(std::clamp(fits, 1, kRowLength));
    };
    shapeGrid(Content_Filtered, layout.suggestedCell);
    shapeGrid(Content_All, layout.otherCell);
    // Can follow the viewport's fitting because it changes only the width and x of the choice
    // buttons; the heights that FitViewport() has used stay valid.
    FitChoiceButtons();
    UpdateLayout();  // now, for the next frame; and again once the items have settled
    Invoke("UpdateLayout", 0.25f);
}

void SelectLanguagePopup::FitChoiceButtons() {
    engine::Transform* card = btnOtherLang ? btnOtherLang->transform().parent() : nullptr;
    if (!card || !card->asRect() || card->asRect()->rect().width <= 0)
        return;
    // The heading keeps clear of the close button in either top corner, shrinking its letters when it must.
    if (engine::RectTransform* heading = Title ? Title->rectTransform() : nullptr) {
        const float room = card->asRect()->rect().width - 2 * kCloseBand;
        // A heading that fits is left alone. One that is too wide gets the room there is, and its
        // present letter size becomes the upper limit, so best fit can only make it smaller.
        if (room < heading->sizeDelta().x) {
            heading->SetSizeDelta({room, heading->sizeDelta().y});
            Title->SetResizeTextForBestFit(true);
            Title->SetResizeTextMinSize(kHeadingMinSize);
            Title->SetResizeTextMaxSize(static_cast<int>(Title->fontSize()));
        }
    }
    // Side by side, each at most its template width, both inside the card.
    const float width = std::min(kChoiceWidth, (card->asRect()->rect().width - 3 * kChoiceGap) / 2);
    // On a card 500 wide with a gap of 20, each button may be (500 - 60) / 2 = 220 wide. The
    // middles are then at -120 and 120, which leaves 20 between the buttons and 20 at either edge.
    const float x = width / 2 + kChoiceGap / 2;
    for (const auto& [button, side] : {std::pair{btnOtherLang, -1.0f}, std::pair{btnEnglishLang, 1.0f}})
        if (engine::RectTransform* rect = button ? button->rectTransform() : nullptr) {
            rect->SetSizeDelta({width, rect->sizeDelta().y});
            rect->SetAnchoredPosition({side * x, rect->anchoredPosition().y});
            // The marks are placed from the button's middle, so they must move whenever its width
            // changes: one gap in from the left edge of a button 220 wide is 20 - 110 = -90.
            for (const char* mark : {"Checkbox", "Deselected"})
                if (engine::Transform* box = button->transform().Find(mark); box && box->asRect())
                    box->asRect()->SetAnchoredPosition({kChoiceGap - width / 2, box->asRect()->anchoredPosition().y});
        }
}

// --- Handlers -----------------------------------------------------------------------------------------------------

void SelectLanguagePopup::OnButtonLanguageItemClick(engine::GameObject* item) {
    if (!ScreenPress::GateOpen() || !item)
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    // The item's name is its language code. Nothing is stored or loaded by this; the choice takes
    // effect on Continue.
    SetSelectedItem(item->name(), false);
}

void SelectLanguagePopup::OnButtonOtherLangClick(engine::GameObject* /*button*/) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    SetSelectedItem(otherSelectedCode, false);
}

void SelectLanguagePopup::OnButtonEnglishLangClick(engine::GameObject* /*button*/) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    SetSelectedItem("EN", false);
}

// Carries out the choice. English on a first launch loads at once and ends the language flow; a
// new language needs its pack; English later on is loaded and the popup closed; a language already
// in force only closes it. The back handlers call this too on a first launch, with isOtherSelected
// cleared, so that it acts as if English had been chosen.
void SelectLanguagePopup::OnContinueButtonClick(engine::GameObject* /*button*/) {
    const std::string chosen = isOtherSelected ? otherSelectedCode : "EN";
    // Stored ahead of the gate test, so the preference holds the choice even when the press is
    // then refused.
    PlayerPrefs::SetString(game::prefs::kLocaleCodeDownloading, chosen);
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    const bool firstLaunch = isFirstLaunchDetection();
    PlayerPrefs::SetString(game::prefs::kFirstLaunchDownloadingBundle, firstLaunch ? chosen : "");
    AssetBundleManager* registry = AssetBundleManager::Instance.get();

    if (firstLaunch && chosen == "EN") {
        PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, "EN");
        // Back acts on whatever is on top, so it is used only while that is this popup.
        if (ScreenPress::Top() == kScreenName)
            ScreenPress::Back();
        if (registry)
            registry->LoadEnglishBundle();
        if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get()) {
            flow->IsSelectLanguageFlowButtonClick = true;
            flow->SetPrefsForSelectLanguageFlow();
        }
        return;
    }
    if (chosen != LanguageText::InterfaceCode()) {
        if (chosen != "EN") {
            const bool online = ScreenPress::Online();
            // Leaves while the list is still open underneath, so that after the error the player
            // can try again or take English.
            if (!online && firstLaunch) {
                ScreenPress::Open("NoInternetConnectionErrorPopup");
                return;
            }
            const std::string pack = LanguageText::PackName(chosen);
            // On a first launch the list makes way for the download screen. Later it stays below
            // it, still subscribed, and OnDownloadedAssetBundle() deals with the pack when it
            // arrives.
            if (firstLaunch && ScreenPress::Top() == kScreenName)
                ScreenPress::Back();
            ScreenPress::Open("DownloadingLanguage");
            // Offline, only a pack that the registry already holds can go on. For any other the
            // error opens over the download screen, and the method returns with
            // kSelectedLanguageForDownload unchanged.
            if (!online && !(registry && registry->isBundleContains(pack))) {
                ScreenPress::Open("NoInternetConnectionErrorPopup");
                return;
            }
            // Must be stored before the request is made, as the answer can come while that call is
            // still running.
            PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, chosen);
            // A loaded pack is answered before this returns: the popup opens and closes at once.
            if (AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get())
                queue->StartDownloadLanguageBundle(std::make_shared<AssetInfo>(pack));
            return;
        }
        // English goes through no download here: it is loaded directly and control runs on to the
        // closing below.
        PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, "EN");
        if (registry)
            registry->LoadEnglishBundle();
    }
    if (ScreenPress::Top() == kScreenName)
        ScreenPress::Back();
    // On a first launch whose language is already in force (its pack arrived while the first-launch screen was
    // shown) nothing else would end the language flow: end it here, so the onboarding follows.
    if (firstLaunch)
        if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get()) {
            flow->IsSelectLanguageFlowButtonClick = true;
            flow->SetPrefsForSelectLanguageFlow();
        }
}

void SelectLanguagePopup::OnBackbuttonClicked(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    // Closing the list counts as having dealt with the language question, so later starts do not
    // take the first-launch path again.
    PlayerPrefs::SetInt(game::prefs::kLanguageDetectionCompleted, 1);
    if (isFirstLaunchDetection()) {
        // Closing on a first launch means English, whatever was marked in the list; Continue reads
        // this flag to decide.
        isOtherSelected = false;
        OnContinueButtonClick(nullptr);
    } else {
        Invoke("OnClose", 0.3f);
    }
    // Comes last because OnContinueButtonClick() tests the gate itself and would return without
    // acting if it were already closed.
    ScreenPress::CloseGate(0.5f);
}

// On a first launch this ends in English, as the close button does; on other launches it does
// nothing.
void SelectLanguagePopup::OnBackButton() {
    if (!isFirstLaunchDetection())
        return;
    isOtherSelected = false;
    OnContinueButtonClick(nullptr);
}

void SelectLanguagePopup::OnClose() {
    ScreenPress::Back();
}

void SelectLanguagePopup::onTranslationFeedbackButtonClicked(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Bounce(button);
    ScreenPress::Open("TranslationFeedbackPopup");
}

// --- Events -------------------------------------------------------------------------------------------------------

void SelectLanguagePopup::DownlaodpopClosed() {
    // An empty stored pack name leads to the default language; otherwise the locale goes to the
    // code stored for use after a download.
    if (PlayerPrefs::GetString(game::prefs::kOtherLanguageName).empty())
        ChangeLocale(DefaulSelectedLangagueCode);
    else
        ChangeLocale(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload));
}

void SelectLanguagePopup::OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& request) {
    // Other kinds of asset go through the same event and are passed over. On a first launch
    // nothing is done here either, since Continue has already taken the popup off the stack where
    // it was on top.
    if (!request || request->Category() != AssetCategory::LanguagePack || isFirstLaunchDetection())
        return;
    AssetBundleManager* registry = AssetBundleManager::Instance.get();
    const bool cancelled = registry && registry->isDownloadingCanceledForcefully;
    // Nothing is closed in two cases: when the no-internet error is on top, which the player
    // closes, and when the download was cancelled while the interface is in a language other than
    // English.
    if (ScreenPress::Top() != "NoInternetConnectionErrorPopup" && !(cancelled && LanguageText::InterfaceCode() != "EN"))
        ScreenPress::Back();
    // Its value was copied above, so it can be cleared here; one cancellation then affects one
    // answer and not the next download.
    if (registry)
        registry->isDownloadingCanceledForcefully = false;
    // When the stored name is not the pack that has arrived, it goes back to the pack of the
    // language in force. This has to happen before the locale changes, while InterfaceCode() still
    // gives the present language.
    if (PlayerPrefs::GetString(game::prefs::kOtherLanguageName) != request->Name)
        PlayerPrefs::SetString(game::prefs::kOtherLanguageName, LanguageText::PackName(LanguageText::InterfaceCode()));
    ChangeLocale(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload));
}
