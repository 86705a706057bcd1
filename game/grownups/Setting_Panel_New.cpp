/*
 * Runs a tabbed settings panel: a tap on one of the headers swaps the page below it, animates the
 * tab marks and rebuilds the keyboard order. Header taps pass from HeaderButtonClick, through a
 * short press animation unless it is skipped, to SwitchTo, while TapOnTopObjectToScreenChanges and
 * selectDisplayTab go to OpenCloseTabSelectionDetails directly. These paths share
 * currentActiveScreen, which has to name the new tab before that tab is opened, because the
 * keyboard list is built from it. Opening the panel raises a stored launch count, and delayed
 * checks compare such counts to decide on rating popups and the shop threshold. The delayed steps
 * look again at the current tab or the top screen, since either can change while they wait.
 */
#include "game/grownups/Setting_Panel_New.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardList.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/review/NativeReview_Manager.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/grownups/settings/HomeCarousel.h"
#include "game/grownups/settings/QuickFactsScrollManager.h"
#include "game/grownups/settings/Setting_Home.h"

using game::HomeCarousel;

namespace {

using Tab = Setting_Panel_New::ScreenList;

// Indexed by the numeric value of ScreenList: TabName casts a tab to an index and ParseTab casts
// an index back. The order here must therefore follow the enum, and a new tab needs its name at
// the matching place.
constexpr std::array<const char*, 7> kTabNames{"Home",    "Settings",   "Shop",      "Youtube",
                                               "KidsApp", "ParentApps", "Worksheets"};
// The order in which a header's name is tested for its title colour.
constexpr std::array<Tab, 7> kColourOrder{Tab::Home,       Tab::Settings,   Tab::Shop,   Tab::KidsApp,
                                          Tab::ParentApps, Tab::Worksheets, Tab::Youtube};
const engine::Color kGrey{0.65f, 0.67f, 0.67f, 1};
// Shared by the ring's fade, its growth and the delay before its destruction, so that all three
// end together.
constexpr float kRingSeconds = 0.6f;

// Fades a graphic's alpha (or turns its colour) by a value tween that lets go once the graphic is gone.
engine::Tween ColourGraphic(engine::Graphic& graphic, engine::Color to, float seconds) {
    // The tween can outlive the graphic, so it holds a reference that is looked up on each step
    // instead of a plain pointer.
    engine::Ref<engine::Graphic> ref = &graphic;
    // Read when the tween is built, not when it begins to move. Callers set the starting colour
    // first, and a delayed tween still starts from the colour of this moment. Halfway from a red
    // of 0.65 to 0.85, for example, the step writes 0.75.
    const engine::Color from = graphic.color();
    return engine::tween::Value(0, 1, seconds, [ref, from, to](float t) {
        if (engine::Graphic* g = ref.get())
            g->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                         from.a + (to.a - from.a) * t});
    });
}

// Takes the current red, green and blue as the target, so just the alpha moves. The tween still
// writes all four components on each step, so a colour set while it runs is overwritten.
engine::Tween FadeGraphic(engine::Graphic& graphic, float alpha, float seconds) {
    engine::Color to = graphic.color();
    to.a = alpha;
    return ColourGraphic(graphic, to, seconds);
}

engine::Color TitleColour(Tab tab) {
    switch (tab) {
        case Tab::Home:
            return {0, 0.33f, 0.35f, 1};
        case Tab::Settings:
            return {0.44f, 0.01f, 0.81f, 1};
        case Tab::Shop:
            return {0.85f, 0.26f, 0, 1};
        case Tab::Youtube:
            return {0.92f, 0, 0, 1};
        case Tab::KidsApp:
            return {0.02f, 0.51f, 0.2f, 1};
        case Tab::ParentApps:
            return {0.14f, 0.37f, 0.41f, 1};
        case Tab::Worksheets:
            return {0, 0.45f, 0.68f, 1};
    }
    // Reached by a value outside the seven cases. With no default label in the switch, compilers
    // that check enum switches can point out a newly added tab without a colour.
    return kGrey;
}

// Gives null when the parent has no such child; Show and SetAlpha accept that, so optional parts
// of a header need no check at those calls.
engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::Transform* found = parent.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The text after the first "_" of a name ("tab_Settings" is "Settings").
std::string AfterUnderscore(const std::string& name) {
    // Cuts at the first underscore, so "a_b_c" gives "b_c"; a name without one comes back whole.
    const auto cut = name.find('_');
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Changes the alpha at once and leaves the other components alone. An object without an Image is
// left as it is.
void SetAlpha(engine::GameObject* object, float alpha) {
    if (!object)
        return;
    if (auto* image = object->GetComponent<engine::Image>()) {
        engine::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
    }
}

std::string InterfaceLanguage() {
    // Uses the existing locale manager, and answers "EN" as long as there is no manager or no
    // current locale.
    LocaleManager* locales = LocaleManager::Existing();
    return locales && locales->currentLocale ? locales->currentLocale->languageLocale : "EN";
}

// The comparison is case-sensitive, so the language code has to arrive in capitals.
bool OutlineFollowsColour() {
    const std::string code = InterfaceLanguage();
    return code == "NE" || code == "HI" || code == "MR";
}

// A title's outline: recoloured in the languages whose script needs it, dropped in the others.
void RecolourOutline(engine::Text& title, engine::Color colour) {
    auto* outline = title.gameObject().GetComponent<engine::Outline>();
    if (!outline)
        return;
    // Dropping destroys the component itself, so a later call for the same title finds no outline
    // and returns early. Nothing in this function puts one back.
    if (OutlineFollowsColour())
        outline->SetEffectColor(colour);
    else
        engine::Destroy(outline);
}

bool OnCarDisplay() {
    return AndroidAutoDetection::isRunningOnAndroidAuto || AndroidAutoDetection::isRunningOnAutomotiveOS;
}

}  // namespace

// --- Names and colours ------------------------------------------------------------------------------------------

std::string Setting_Panel_New::TabName(ScreenList tab) {
    // The index is not checked, so the tab must be one of the seven enum values the table covers.
    return kTabNames[static_cast<std::size_t>(tab)];
}

// Compares without regard to case: "settings" and "Settings" both match index 1. An unknown or
// empty name falls back to Home.
Setting_Panel_New::ScreenList Setting_Panel_New::ParseTab(const std::string& name) {
    const std::string wanted = engine::ToUpperAscii(name);
    for (std::size_t i = 0; i < kTabNames.size(); ++i)
        if (engine::ToUpperAscii(kTabNames[i]) == wanted)
            return static_cast<ScreenList>(i);
    return ScreenList::Home;
}

// Looks for a tab name anywhere inside the object's name, with case mattering, and the first hit
// in kColourOrder wins. "tab_Settings" contains "Settings" and gets {0.44, 0.01, 0.81}; a name
// that contains none of them gets grey.
engine::Color Setting_Panel_New::PanelColorCode(const std::string& name) {
    for (Tab tab : kColourOrder)
        if (name.find(TabName(tab)) != std::string::npos)
            return TitleColour(tab);
    return kGrey;
}

// Colours for the touch ring, a separate and lighter set than the title colours; Shop and Youtube
// share one.
engine::Color Setting_Panel_New::ClickRingColorCode(ScreenList tab) {
    switch (tab) {
        case Tab::Home:
            return {0.51f, 0.93f, 0.95f, 1};
        case Tab::Settings:
            return {0.88f, 0.73f, 1.0f, 1};
        case Tab::Shop:
        case Tab::Youtube:
            return {0.96f, 0.69f, 0.57f, 1};
        case Tab::KidsApp:
            return {0.49f, 1.0f, 0.68f, 1};
        case Tab::ParentApps:
            return {0.67f, 0.92f, 0.96f, 1};
        case Tab::Worksheets:
            return {0.58f, 0.83f, 0.96f, 1};
    }
    return kGrey;
}

// --- Life -------------------------------------------------------------------------------------------------------

void Setting_Panel_New::Awake() {
    // The first panel to wake keeps the shared pointer. OnDestroy clears it only when it points to
    // the panel being destroyed, so a second panel cannot take the pointer away from the first.
    if (!Instance)
        Instance = this;
}

void Setting_Panel_New::OnEnable() {
    // Hides the main menu behind the panel by alpha; OnDisable sets it back to 1, so the two calls
    // must stay paired.
    if (GameUIController* central = GameUIController::Instance.get())
        central->adjustmainmenualpha(0);
    engine::PlayerPrefs::SetInt(game::prefs::kIsSettingScreenOpenAnyTime, 1);
    currentActiveScreen = ScreenList::Home;
    // Raised before CheckReviewConditions is scheduled, because that check compares this count
    // with stored thresholds. On a first opening it goes from 0 to 1.
    engine::PlayerPrefs::SetInt(game::prefs::kSettingPanelLaunchCount,
                                engine::PlayerPrefs::GetInt(game::prefs::kSettingPanelLaunchCount, 0) + 1);
    NextDisplayShopCount = engine::PlayerPrefs::GetInt(game::prefs::kNextDisplayShopCount, 2);
    // The manager is created on demand, and the call after this block uses Instance without a
    // check. The component must therefore have registered itself by the time AddComponent returns.
    if (!NativeReview_Manager::Instance)
        engine::GameObject::Create("NativeReview_Manager").AddComponent<NativeReview_Manager>();
    NativeReview_Manager::Instance->RequestReviewFlow();
    // The review request is started first and the conditions are looked at 0.3 s later.
    Invoke("CheckReviewConditions", 0.3f, [this] { CheckReviewConditions(); });
    // On a car display the parents' page, its header and the worksheet header are taken away.
    if (OnCarDisplay()) {
        Show(ParentContent.get(), false);
        Show(ButtonParent.get(), false);
        Show(ButttonWorksheet.get(), false);
    }
}

void Setting_Panel_New::Start() {
    // Opens Home by the same route as a tap, so it has an effect only while AllowInput is true;
    // with isDefaultOpen set it also skips the press animation.
    HeaderButtonClick(ButtonHome.get());
}

void Setting_Panel_New::OnDisable() {
    if (GameUIController* central = GameUIController::Instance.get())
        central->adjustmainmenualpha(1);
}

void Setting_Panel_New::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

// Delayed actions ask this when they fire, to avoid acting while another screen covers the panel.
// Without a stack manager the answer is false.
bool Setting_Panel_New::OnTop() const {
    StackManager* stack = StackManager::Instance.get();
    return stack && stack->GetPeekScreenName() == kScreenName;
}

// --- Headers ----------------------------------------------------------------------------------------------------

void Setting_Panel_New::HeaderButtonClick(engine::GameObject* button) {
    if (!AllowInput)
        return;
    // isDefaultOpen is a one-shot mark: it lets one switch through without sound or press
    // animation and is cleared here. A null button takes the same direct way, and SwitchTo then
    // treats it as Home.
    if (isDefaultOpen || !button) {
        isDefaultOpen = false;
        SwitchTo(button);
        return;
    }
    PressThenSwitch(*button);
}

void Setting_Panel_New::PressThenSwitch(engine::GameObject& button) {
    onButtonClickSoundForSetting();
    InputController::Instance()->DisableInputForDelay(1.0f);
    // Closed until the callback at the end of the sequence opens it again, 0.05 + 0.15 + 0.1 = 0.3
    // s later. It also keeps a second press from reading the button's scale in mid-bounce and
    // taking that as its resting size.
    AllowInput = false;
    engine::Transform& t = button.transform();
    const engine::Vector3 scale = t.localScale();
    const engine::Vector3 step{0.04f, 0.04f, 0}, grow{0.07f, 0.07f, 0};
    engine::Ref<Setting_Panel_New> self = this;
    engine::Ref<engine::GameObject> pressed = &button;
    auto press = engine::tween::NewSequence();
    press.Append(engine::tween::Scale(t, scale - step, 0.05f))
        .Append(engine::tween::Scale(t, scale + grow, 0.15f))
        .Append(engine::tween::Scale(t, scale, 0.1f))
        .AppendCallback([self, pressed] {
            // The panel may be destroyed while the button bounces, hence the lookup. AllowInput is
            // restored before the switch, and a button that has gone by then arrives as null,
            // which selects Home.
            if (Setting_Panel_New* panel = self.get()) {
                panel->AllowInput = true;
                panel->SwitchTo(pressed.get());
            }
        });
}

void Setting_Panel_New::SwitchTo(engine::GameObject* button) {
    const std::array<engine::GameObject*, 4> headers{ButtonHome.get(), ButtonSetting.get(), ButtonParent.get(),
                                                     ButttonWorksheet.get()};
    for (engine::GameObject* header : headers) {
        if (!header)
            continue;
        const bool selected = header == button;
        engine::Transform& t = header->transform();
        // The child order of a header matters: the first two children belong to the selected look
        // and the third to the unselected one. For a selected header, children 0 and 1 are on,
        // child 2 is off, and its own image is disabled. Further children are not touched.
        for (int i = 0; i < t.childCount() && i < 3; ++i)
            t.GetChild(i)->gameObject().SetActive(i < 2 ? selected : !selected);
        if (auto* image = header->GetComponent<engine::Image>())
            image->SetEnabled(!selected);
    }

    // The page is chosen by the button's object name, so renaming a header in the template breaks
    // its tab. An unlisted name returns before the pages and currentActiveScreen change.
    const std::string name = button ? button->name() : "Btn_Home";
    ScreenList tab;
    if (name == "Btn_Home")
        tab = ScreenList::Home;
    else if (name == "Btn_Settings")
        tab = ScreenList::Settings;
    else if (name == "Btn_ParentApps")
        tab = ScreenList::ParentApps;
    else if (name == "Btn_Worksheets")
        tab = ScreenList::Worksheets;
    else
        return;

    // The pages are hidden first and the chosen one is shown afterwards, so no earlier page stays
    // visible beneath it.
    Show(HomeContent.get(), false);
    Show(SettingContent.get(), false);
    Show(ParentContent.get(), false);
    if (engine::GameObject* sheets = WorkSheetContent.get())
        if (auto* group = sheets->GetComponent<engine::CanvasGroup>()) {
            // Kept active: a worksheet download keeps running while another tab shows.
            group->SetAlpha(0);
            // Alpha 0 only makes the sheets invisible; raycast blocking is switched off too, so
            // that they do not catch taps meant for the page on show.
            group->SetBlocksRaycasts(false);
        }
    switch (tab) {
        case ScreenList::Home:
            Show(HomeContent.get(), true);
            break;
        case ScreenList::Settings:
            Show(SettingContent.get(), true);
            break;
        case ScreenList::ParentApps:
            Show(ParentContent.get(), true);
            break;
        case ScreenList::Worksheets:
            if (engine::GameObject* sheets = WorkSheetContent.get()) {
                // The sheets may still be inactive on the first visit. From then on this function
                // shows and hides them through the canvas group alone.
                sheets->SetActive(true);
                if (auto* group = sheets->GetComponent<engine::CanvasGroup>()) {
                    group->SetAlpha(1);
                    group->SetBlocksRaycasts(true);
                }
            }
            break;
        default:
            break;
    }
    // An empty PanelName marks the first switch. currentActiveScreen is already Home then, so
    // without this mark the first opening of Home would return as "same tab" and its header,
    // background and keyboard list would not be set up.
    const bool first = PanelName.empty();
    PanelName = TabName(tab);
    if (tab == currentActiveScreen && !first)
        return;
    const ScreenList previous = currentActiveScreen;
    // The order counts: the old tab is closed while its name is still known, then
    // currentActiveScreen changes, then the new tab opens. FillKeyboardList runs only if the
    // opened tab equals currentActiveScreen. On the first switch to Home, Home is closed and
    // opened again without animation.
    OpenCloseTabSelectionDetails(previous, false, first);
    currentActiveScreen = tab;
    OpenCloseTabSelectionDetails(tab, true, first);
    if (tab == ScreenList::Home)
        Invoke("DisplayOtherPopupOnScreen", 1.0f, [this] { DisplayOtherPopupOnScreen(); });
}

void Setting_Panel_New::TapOnTopObjectToScreenChanges(engine::GameObject* tabObject) {
    if (!tabObject || !InputController::canInput())
        return;
    InputController::Instance()->DisableInputForDelay(0.5f);
    onButtonClickSoundForSetting();
    const std::string name = AfterUnderscore(tabObject->name());
    // Set before the same-tab test, so the button is brought up to date even when the tab does not
    // change. For "tab_KidsApp" the cut name is "KidsApp" and the button shows.
    Show(BtnAd.get(), name == "Shop" || name == "KidsApp" || name == "ParentApps");
    const ScreenList tab = ParseTab(name);
    if (tab == currentActiveScreen)
        return;
    OpenCloseTabSelectionDetails(currentActiveScreen, false, false);
    currentActiveScreen = tab;
    OpenCloseTabSelectionDetails(tab, true, false);
}

// Puts the panel on a given tab without animation. It closes Home alone, so it counts on Home
// being the tab that is open; for Home itself it schedules the popup check that SwitchTo would
// otherwise schedule.
void Setting_Panel_New::selectDisplayTab(ScreenList tab) {
    if (tab != ScreenList::Home)
        OpenCloseTabSelectionDetails(ScreenList::Home, false, true);
    else
        Invoke("DisplayOtherPopupOnScreen", 1.0f, [this] { DisplayOtherPopupOnScreen(); });
    currentActiveScreen = tab;
    OpenCloseTabSelectionDetails(tab, true, true);
}

// Collects the controls in the order the keys should visit them: headers, close button, then the
// current page. A tab without a page, such as Youtube, leaves just the headers and the close
// button.
void Setting_Panel_New::FillKeyboardList() {
    engine::GameObject* content = nullptr;
    switch (currentActiveScreen) {
        case ScreenList::Home:
            content = HomeContent.get();
            break;
        case ScreenList::Settings:
            content = SettingContent.get();
            break;
        case ScreenList::ParentApps:
        case ScreenList::Shop:
        case ScreenList::KidsApp:
            content = ParentContent.get();
            break;
        case ScreenList::Worksheets:
            content = WorkSheetContent.get();
            break;
        default:
            break;
    }
    std::vector<engine::GameObject*> controls;
    for (engine::GameObject* header :
         {ButtonHome.get(), ButtonSetting.get(), ButtonParent.get(), ButttonWorksheet.get()})
        if (header)
            controls.push_back(header);
    if (engine::Transform* close = transform().Find("WindowContent/btn_Close"))
        controls.push_back(&close->gameObject());
    // A control that comes and goes with its row's state stays listed (a speech row's pause button shows while
    // it plays), and the keys pass over it while hidden; one inside a hidden part of the page is left out.
    auto partShown = [content](const engine::GameObject& control) {
        // The walk begins at the parent, so a control's own hidden state does not drop it, and it
        // stops below the page, whose own state is not tested. A hidden "Normal" or "PlayMode"
        // part is tolerated, because those two take turns.
        for (engine::Transform* t = control.transform().parent(); t && &t->gameObject() != content; t = t->parent()) {
            const std::string& name = t->gameObject().name();
            if (!t->gameObject().activeSelf() && name != "Normal" && name != "PlayMode")
                return false;
        }
        return true;
    };
    if (content)
        for (engine::Selectable* control : content->GetComponentsInChildren<engine::Selectable>(true))
            if (control->interactable() && partShown(control->gameObject()))
                controls.push_back(&control->gameObject());
    // The header of the current tab, handed to the column ahead of Home. Shop, KidsApp, ParentApps
    // and Youtube all use the parents' header.
    engine::GameObject* header = currentActiveScreen == ScreenList::Settings     ? ButtonSetting.get()
                                 : currentActiveScreen == ScreenList::Worksheets ? ButttonWorksheet.get()
                                 : currentActiveScreen == ScreenList::Home       ? ButtonHome.get()
                                                                                 : ButtonParent.get();
    // Drops the entries of the previous tab before the column is built anew.
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>()) {
        navigator->lstOfExplicitSelectables.clear();
        navigator->lstOfDefaultSelectables.clear();
    }
    game::keyboardlist::Column(gameObject(), controls, {header, ButtonHome.get()});
    // The carousel and the quick-facts strip keep the left and right arrows for their own pages.
    if (content)
        for (engine::Selectable* control : content->GetComponentsInChildren<engine::Selectable>(true))
            if (control->GetComponent<HomeCarousel>() || control->GetComponent<QuickFactsScrollManager>()) {
                // Must come after Column: the up and down links are read back and kept, and the
                // left and right links are emptied.
                const engine::Navigation& column = control->navigation();
                control->SetNavigation(
                    engine::Navigation::Explicit(column.selectOnUp, column.selectOnDown, nullptr, nullptr));
            }
}

void Setting_Panel_New::OpenCloseTabSelectionDetails(ScreenList tab, bool open, bool isDefault) {
    // Done before the record is looked up, so a tab without a record still gets its keyboard list.
    if (open && tab == currentActiveScreen)
        FillKeyboardList();
    const std::string wanted = engine::ToUpperAscii(TabName(tab));
    auto record = std::find_if(lstScreenViseObject.begin(), lstScreenViseObject.end(),
                               [&](const scrrenWisePanel& r) { return engine::ToUpperAscii(r.ScreenName) == wanted; });
    if (record == lstScreenViseObject.end())
        return;
    // The object's name decides its treatment: "tab_" is a header to highlight, "bg_" a background
    // to cross-fade, and the rest is switched on or off.
    for (const engine::Ref<engine::GameObject>& ref : record->lstCurrentPanel) {
        engine::GameObject* object = ref.get();
        if (!object)
            continue;
        const std::string& name = object->name();
        if (name.find("tab_") != std::string::npos) {
            TopPanelHightLightAnimation(*object, open, isDefault);
        } else if (name.find("bg_") != std::string::npos) {
            auto* image = object->GetComponent<engine::Image>();
            // Stops a fade still running from an earlier switch. It finds them because both fades
            // below name this object as their target, so that call must stay when they are
            // changed.
            engine::tween::KillTarget(*object);
            if (open) {
                // Made transparent before the fade is built, because the fade takes its starting
                // alpha from the image at that moment.
                SetAlpha(object, 0);
                object->transform().SetAsLastSibling();
                object->SetActive(true);
                if (image)
                    FadeGraphic(*image, 1, isDefault ? 0.0f : 0.12f).SetTarget(*object);
            } else {
                // The old background goes behind and waits 0.12 s, as long as the new one needs to
                // fade in, then fades in 0.04 s. No gap shows between them, and 0.16 s after the
                // switch it is transparent, though still active.
                object->transform().SetAsFirstSibling();
                if (image)
                    FadeGraphic(*image, 0, 0.04f).SetDelay(isDefault ? 0.0f : 0.12f).SetTarget(*object);
            }
        } else {
            object->SetActive(open);
            if (open)
                if (auto* group = object->GetComponent<engine::CanvasGroup>())
                    group->SetAlpha(1);
        }
    }
}

void Setting_Panel_New::TopPanelHightLightAnimation(engine::GameObject& header, bool open, bool isDefault) {
    engine::GameObject* off = Child(header, "disable_icon");
    engine::GameObject* on = Child(header, "enable_icon");
    engine::GameObject* titleObject = Child(header, "txt");
    engine::Text* title = titleObject ? titleObject->GetComponent<engine::Text>() : nullptr;
    const engine::Color colour = PanelColorCode(header.name());
    // Stops earlier animations of these parts, so a quick change of tab does not leave two of them
    // driving one icon. The enabled icon's fade is stopped here as well, since it names the icon's
    // transform as its target.
    for (engine::GameObject* part : {off, on, titleObject})
        if (part)
            engine::tween::KillTarget(part->transform());
    if (title)
        engine::tween::KillTarget(*title);

    // Closing is not animated: the icons swap at once and the scales return to 1, which also
    // undoes the title's resting scale of 1.2.
    if (!open) {
        Show(on, false);
        SetAlpha(on, 0);
        Show(off, true);
        for (engine::GameObject* part : {off, on, titleObject})
            if (part)
                part->transform().SetLocalScale({1, 1, 1});
        if (title) {
            title->SetColor(kGrey);
            if (!isDefault)
                RecolourOutline(*title, kGrey);
        }
        return;
    }
    // Sets directly the state in which the animation below ends: enabled icon at scale 1, title at
    // 1.2 in its own colour.
    if (isDefault) {
        Show(off, false);
        Show(on, true);
        SetAlpha(on, 1);
        if (on)
            on->transform().SetLocalScale({1, 1, 1});
        if (title) {
            title->SetColor(colour);
            title->transform().SetLocalScale({1.2f, 1.2f, 1});
        }
        return;
    }
    if (engine::GameObject* ring = Child(header, "Selection_Ring")) {
        // Switched off and on so that the ring is enabled afresh even if it is still active from
        // an earlier tap.
        ring->SetActive(false);
        ring->SetActive(true);
    }
    if (on) {
        Show(on, true);
        SetAlpha(on, 0);
        if (auto* image = on->GetComponent<engine::Image>())
            FadeGraphic(*image, 1, 0.15f).SetTarget(on->transform());
        // Runs beside the sequence below and ends after 0.1 s. The sequence first touches this
        // icon's scale at 0.15 s, so the two do not compete.
        engine::tween::Scale(on->transform(), 1.3f, 0.1f);
    }
    engine::Ref<engine::GameObject> onRef = on, offRef = off;
    engine::Ref<Setting_Panel_New> self = this;
    auto bounce = engine::tween::NewSequence();
    // A missing icon is replaced by an interval of equal length, here and in settle, so the later
    // steps keep their times. The whole bounce takes 0.15 + 0.133 + 0.116 + 0.1 = 0.499 s.
    if (off)
        bounce.Append(engine::tween::Scale(off->transform(), 1.3f, 0.15f));
    else
        bounce.AppendInterval(0.15f);
    bounce.AppendCallback([offRef] { Show(offRef.get(), false); });
    auto settle = [&](float to, float seconds) {
        if (on)
            bounce.Append(engine::tween::Scale(on->transform(), to, seconds));
        else
            bounce.AppendInterval(seconds);
    };
    settle(0.8f, 0.133f);
    settle(1.1f, 0.116f);
    settle(1.0f, 0.1f);
    bounce.AppendCallback([self, offRef] {
        // The disabled icon was hidden at scale 1.3; it is reset while out of sight, ready for its
        // next showing.
        if (engine::GameObject* o = offRef.get())
            o->transform().SetLocalScale({1, 1, 1});
        if (Setting_Panel_New* panel = self.get())
            if (auto* canvas = panel->gameObject().GetComponent<engine::Canvas>()) {
                // The sorting order is written while the canvas is off, and enabling it afterwards
                // brings it back with order 6.
                canvas->SetEnabled(false);
                canvas->SetSortingOrder(6);
                canvas->SetEnabled(true);
            }
    });
    if (title) {
        ColourGraphic(*title, colour, 0.133f).SetTarget(*title);
        engine::Transform& t = title->transform();
        auto pop = engine::tween::NewSequence();
        // The title waits 0.04 s, grows to 1.4 and settles at 1.2, 0.24 s in all. The outline
        // follows at the end, when the colour change of 0.133 s is over.
        pop.AppendInterval(0.04f)
            .Append(engine::tween::Scale(t, 1.4f, 0.1f))
            .Append(engine::tween::Scale(t, 1.2f, 0.1f));
        engine::Ref<engine::Text> titleRef = title;
        pop.AppendCallback([titleRef, colour] {
            if (engine::Text* text = titleRef.get())
                RecolourOutline(*text, colour);
        });
    }
}

// --- Closing ----------------------------------------------------------------------------------------------------

void Setting_Panel_New::onCloseButtonPressed(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    onButtonClickSoundForSetting();
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
    // On Home the button closes the panel after 0.5 s, the same time for which input is disabled.
    // On another tab it leads back to Home instead.
    if (currentActiveScreen == ScreenList::Home) {
        Invoke("Close", 0.5f, [this] { Close(); });
        return;
    }
    // Makes the return to Home direct; the press animation would play the click sound a second
    // time.
    isDefaultOpen = true;
    HeaderButtonClick(ButtonHome.get());
}

void Setting_Panel_New::Close() {
    // Checked again because this runs after a delay: with another screen on top by then, the back
    // call would not be meant for this panel.
    if (StackManager* stack = StackManager::Instance.get(); stack && OnTop())
        stack->OnBackButtonPressed(true);
}

void Setting_Panel_New::DeviceBackCall() {
    // Without a Home header there is nothing to switch, so just the current tab is recorded.
    // Otherwise the back key leads to Home and does not close the panel.
    if (!ButtonHome) {
        currentActiveScreen = ScreenList::Home;
        return;
    }
    HeaderButtonClick(ButtonHome.get());
}

// --- Click feedback ---------------------------------------------------------------------------------------------

void Setting_Panel_New::onButtonClickSoundForSetting() {
    AudioManager* audio = AudioManager::Instance.get();
    if (!audio || !audio->isSoundEnabled() || !topPanelClick)
        return;
    if (engine::AudioSource* source = clickSource.get())
        source->PlayOneShot(topPanelClick);
}

void Setting_Panel_New::BtnClickRingParticle() {
    engine::GameObject* ring = ClickRingAnimation.get();
    // The ring needs a finger position, so mouse or key clicks without a touch draw none.
    if (!ring || engine::Input::touchCount() < 1)
        return;
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected || !(selected->GetComponent<engine::Button>() || selected->GetComponent<engine::Toggle>()))
        return;
    // The last touch in the list is used: with two fingers down, index 1.
    const engine::Touch touch = engine::Input::GetTouch(engine::Input::touchCount() - 1);
    engine::GameObject* copy = engine::Instantiate(*ring, &transform());
    if (!copy)
        return;
    copy->SetName("ClickRing");
    if (auto* rect = copy->rectTransform()) {
        engine::Vector2 local;
        // The point is worked out in the panel's own rectangle because the copy is a child of the
        // panel. If the conversion fails, the copy keeps the template's position.
        if (auto* own = gameObject().rectTransform())
            if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, touch.position, nullptr, local))
                rect->SetAnchoredPosition(local);
    }
    if (auto* image = copy->GetComponent<engine::Image>()) {
        image->SetColor(ClickRingColorCode(currentActiveScreen));
        FadeGraphic(*image, 0, kRingSeconds);
    }
    copy->transform().SetLocalScale({0.3f, 0.3f, 1});
    engine::tween::Scale(copy->transform(), 1.2f, kRingSeconds);
    // Shown last, so that a copy of an inactive template appears already placed, coloured and
    // small.
    copy->SetActive(true);
    // Each ring goes once it has faded, so taps never pile copies up under the panel.
    engine::Destroy(copy, kRingSeconds);
}

// --- Rating checks ----------------------------------------------------------------------------------------------

void Setting_Panel_New::CheckReviewConditions() {
    const int n = engine::PlayerPrefs::GetInt(game::prefs::kSettingPanelLaunchCount, 0);
    const bool allowed = NativeReview_Manager::IsRateUsFlowEnable();
    if (!NativeReview_Manager::IsReviewFlowCompleted() && allowed) {
        // A pending native review goes before the star popup, and the return keeps both from being
        // asked for in one opening.
        if (n >= 1 && engine::PlayerPrefs::GetInt(game::prefs::kShouldShowNativeReview, 0) == 1) {
            if (NativeReview_Manager* review = NativeReview_Manager::Instance.get())
                review->DisplayReviewConditions(1.5f, false);
            return;
        }
        // Tests for equality, so the popup belongs to exactly one opening: with nothing stored,
        // the second. A count already past the threshold does not trigger it.
        if (n == engine::PlayerPrefs::GetInt(game::prefs::kNextAutoStarPopUpLaunchCount, 2))
            showRateUsAutoLaunch(1.0f);
        return;
    }
    // Reached when the review flow is completed or not allowed. The fallback is 0 here, and
    // OnEnable has already raised the count to at least 1, so an unset threshold does not match.
    if (allowed && NativeReview_Manager::CountryCode() == "IN" &&
        n == engine::PlayerPrefs::GetInt(game::prefs::kNextAutoStarPopUpLaunchCount, 0))
        showRateUsAutoLaunch(1.0f);
}

void Setting_Panel_New::showRateUsAutoLaunch(float seconds) {
    Invoke("showRateUsAutoLaunch", seconds, [this] {
        // Tested after the delay, since a screen may open over the panel in the meantime.
        if (!OnTop()) {
            engine::Log::Info("Setting_Panel_New", "another screen covers the panel; the star popup waits");
            return;
        }
        if (StackManager* stack = StackManager::Instance.get())
            if (!stack->SpawnUIScreen("StarForGame", false, true))
                engine::Log::Warning("Setting_Panel_New", "the star popup StarForGame is not there");
    });
}

void Setting_Panel_New::ShowNativeReviewAfterDelay(float seconds) {
    Invoke("ShowNativeReviewAfterDelay", seconds, [this] {
        // Both the connection and the manager are looked at when the delay is over, not when the
        // call is made.
        if (!engine::Reachability::IsReachable())
            return;
        NativeReview_Manager* review = NativeReview_Manager::Instance.get();
        if (!review)
            return;
        // True only outside "IN" and when the review request has not succeeded.
        const bool fromButton = NativeReview_Manager::CountryCode() != "IN" && !review->isRequestSuccess;
        review->DisplayReviewConditions(0, fromButton);
    });
}

void Setting_Panel_New::DisplayOtherPopupOnScreen() {
    // Callers schedule this one second ahead, and the grown-up may have left Home by then.
    if (currentActiveScreen != ScreenList::Home)
        return;
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsDisplayAutoLaunchStarRating, 0) == 1 &&
        engine::PlayerPrefs::GetInt(game::prefs::kShouldShowNativeReview, 0) == 0) {
        Invoke("StarFromHome", 0.7f, [this] {
            // A second test after another 0.7 s. If it fails, the stored flag stays 1, so a later
            // visit to Home can try again; the flag and its count are reset only past this point.
            if (currentActiveScreen != ScreenList::Home || !OnTop())
                return;
            if (StackManager* stack = StackManager::Instance.get())
                stack->SpawnUIScreen("StarForGame", false, true);
            engine::PlayerPrefs::SetInt(game::prefs::kIsDisplayAutoLaunchStarRating, 0);
            engine::PlayerPrefs::SetInt(game::prefs::kAutoLaunchStarRatingLaunchCount, 0);
            if (Setting_Home* home = Setting_Home::Instance.get())
                home->StopSoundifPlaying();
        });
        // Leaves the shop check for another visit, so that it does not run together with the star
        // popup.
        return;
    }
    if (ShopController::Instance && ShopController::IsValidCountryForShop)
        Invoke("ShopReminder", 1.0f, [this] {
            if (currentActiveScreen != ScreenList::Home || !OnTop())
                return;
            // Once the launch count reaches the threshold, and the shown count is still within
            // TotalTimeShowShopCount, the threshold moves to ten launches further on. With nothing
            // stored for it, 2 launches meet the default of 2 and 12 is written.
            const int launches = engine::PlayerPrefs::GetInt(game::prefs::kCurrentLaunchCountForShop, 0);
            if (launches >= engine::PlayerPrefs::GetInt(game::prefs::kNextDisplayShopCount, 2) &&
                engine::PlayerPrefs::GetInt(game::prefs::kShopShownCount, 1) <= TotalTimeShowShopCount)
                engine::PlayerPrefs::SetInt(game::prefs::kNextDisplayShopCount, launches + 10);
        });
}
