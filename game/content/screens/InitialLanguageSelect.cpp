/*
 * Offers the device's language and English, and turns the pick into stored preferences that the
 * delayed Continue step reads back. Opening the screen works out the language code and its pack
 * name first, because the download, the layout and the texts all use them. The toggles write the
 * choice to kALDLanguageSelect and redraw the Continue caption from it; the object keeps no copy
 * of the choice. Continue hands copies of code and pack to a timer, and the static step that
 * follows closes the screen, then switches or records the language.
 */
#include "game/content/screens/InitialLanguageSelect.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/content/screens/LanguageText.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"

using game::LanguageText;
using game::ScreenPress;

using engine::PlayerPrefs;
using Rtl = LanguageText::Rtl;

namespace {

constexpr const char* kScreenName = "InitialLanguageSelect";

// Languages whose script the boxes show by a sample; "OR" is an older spelling of Odia ("OD" in the locale list).
constexpr std::array<std::string_view, 24> kScriptSampleLanguages = {"BHO", "TA", "TE", "KN", "TH", "KO", "BN", "MAI",
                                                                     "MY",  "PA", "MR", "NE", "JV", "AR", "ML", "JA",
                                                                     "SI",  "UR", "IW", "GU", "OR", "OD", "FA", "HI"};

// Null for a null parent as well as for a missing child, so the helpers below skip what a box does
// not have instead of failing.
engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
    engine::Transform* found = parent ? parent->transform().Find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

engine::Text* TextOf(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* child = Child(parent, name);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void Show(engine::GameObject* parent, std::string_view name, bool shown) {
    if (engine::GameObject* child = Child(parent, name))
        child->SetActive(shown);
}

void Position(engine::GameObject* parent, std::string_view name, engine::Vector2 at) {
    if (engine::GameObject* child = Child(parent, name); child && child->rectTransform())
        child->rectTransform()->SetAnchoredPosition(at);
}

void FontSize(engine::GameObject* parent, std::string_view name, float size) {
    if (engine::Text* text = TextOf(parent, name))
        text->SetFontSize(size);
}

// The search resumes behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view key, std::string_view value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// Points into the locale manager's own list: use it at once and do not store it. Null when there
// is no manager or no such code.
const Locale* LocaleOf(const std::string& code) {
    LocaleManager* locales = LocaleManager::Existing();
    if (!locales)
        return nullptr;
    for (const Locale& locale : locales->locales)
        if (engine::EqualsIgnoreAsciiCase(locale.languageLocale, code))
            return &locale;
    return nullptr;
}

}  // namespace

// The table is in upper case, so the code is raised first: "ta" matches "TA", while "EN" matches
// nothing and gets the first-letter layout.
bool InitialLanguageSelect::IsALDCharacterShowLanguage(const std::string& code) {
    const std::string upper = engine::ToUpperAscii(code);
    return std::find(kScriptSampleLanguages.begin(), kScriptSampleLanguages.end(), upper) !=
           kScriptSampleLanguages.end();
}

bool InitialLanguageSelect::IsALDCharacterShowLanguage() const {
    return IsALDCharacterShowLanguage(DeviceLanguage);
}

void InitialLanguageSelect::Awake() {
    // OpenLanguagePopUp calls this by name after its delay. By then another screen may be on top,
    // and an unchecked Back would close that one.
    RegisterMessage("OpenLanguagePopUpLater", [] {
        if (ScreenPress::Top() == kScreenName)
            ScreenPress::Back();
        ScreenPress::Open("SelectLanguagePopup");
    });
    // Kept for ContinueTextSet: LanguageText::Show leaves the font alone when it gets none, so
    // without this a locale with no font of its own would keep the font of the previous caption.
    if (engine::Text* caption = TextOf(btnContinue.get(), "Text"))
        captionFont_ = caption->font();
    if (DeviceToggle)
        DeviceToggle->onValueChanged.AddListener([this](bool on) { DeviceLanguageSelect(on); });
    if (EnglishToggle)
        EnglishToggle->onValueChanged.AddListener([this](bool on) { EnglishlanguageSelect(on); });
}

void InitialLanguageSelect::OnEnable() {
    if (InputController* gate = InputController::Existing())
        gate->IsIntialHelpEnable = true;
    // Upper case matters beyond the lookups: the code is also the name of the right box's script
    // child, such as "TA".
    DeviceLanguage = engine::ToUpperAscii(PlayerPrefs::GetString(
        game::prefs::kGetDeviceSystemLanguage, engine::ToUpperAscii(LocaleManager::DeviceSystemLanguage)));
    PackName = engine::ToLowerAscii(LanguageText::PackName(DeviceLanguage));
    // The pack downloads while the child decides.
    PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, DeviceLanguage);
    if (AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get())
        queue->StartDownloadLanguageBundle(std::make_shared<AssetInfo>(PackName));
    ApplyLayout();
    setAllTexts();
    ContinueTextSet();
}

void InitialLanguageSelect::OnDisable() {
    if (InputController* gate = InputController::Existing())
        gate->IsIntialHelpEnable = false;
}

// Example: a parent 600 wide gives a card of 600 - 32 = 568 and boxes of (568 - 120) / 2 = 224,
// centred 132 left and right of the middle. That leaves 40 between them and 40 to each card edge.
// With ample room the limits apply: card 900, boxes 320, centres at 180.
void InitialLanguageSelect::FitToScreen() {
    engine::Transform* card = LeftBox ? LeftBox->transform().parent() : nullptr;
    engine::RectTransform* cardRect = card ? card->asRect() : nullptr;
    if (!cardRect)
        return;
    const float room = cardRect->parentRect().width;
    if (room <= 0)
        return;
    // A narrow (portrait) screen gets a narrower card, the two boxes side by side inside it.
    const float cardWidth = std::min(kCardWidth, room - 2 * kScreenMargin);
    cardRect->SetSizeDelta({cardWidth, cardRect->sizeDelta().y});
    // Three gaps share the card's width with the two boxes: one between them and one at each outer
    // side.
    const float boxWidth = std::min(kBoxWidth, (cardWidth - 3 * kBoxGap) / 2);
    for (const auto& [box, side] : {std::pair{LeftBox, -1.0f}, std::pair{RightBox, 1.0f}})
        if (engine::RectTransform* rect = box ? box->rectTransform() : nullptr) {
            rect->SetSizeDelta({boxWidth, rect->sizeDelta().y});
            rect->SetAnchoredPosition({side * (boxWidth / 2 + kBoxGap / 2), rect->anchoredPosition().y});
            // Texts are capped at their present width, so this narrows them to the box less 20 and
            // never widens them.
            for (const char* name : {"Text_main", "Letter", "Text"})
                if (engine::GameObject* child = Child(box.get(), name); child && child->rectTransform())
                    child->rectTransform()->SetSizeDelta(
                        {std::min(child->rectTransform()->sizeDelta().x, boxWidth - 20),
                         child->rectTransform()->sizeDelta().y});
        }
    for (const auto& heading : {txt_LocalisedHeading, txt_EnglishHeading})
        if (engine::RectTransform* rect = heading ? heading->rectTransform() : nullptr)
            rect->SetSizeDelta({std::min(rect->sizeDelta().x, cardWidth - 60), rect->sizeDelta().y});
}

void InitialLanguageSelect::ApplyLayout() {
    FitToScreen();
    // Sample languages put the name low at a smaller size and leave the place above it to the
    // script sample, with both first letters hidden. "TA" shows the right box's child "TA"; "DE"
    // takes the other branch and shows "Letter".
    if (IsALDCharacterShowLanguage()) {
        Position(LeftBox.get(), "Text_main", {0, -54});
        Position(RightBox.get(), "Text_main", {0, -54});
        FontSize(LeftBox.get(), "Text_main", 26);
        FontSize(RightBox.get(), "Text_main", 26);
        Show(LeftBox.get(), "Text", true);
        Show(LeftBox.get(), "Letter", false);
        Show(RightBox.get(), "Letter", false);
        Show(RightBox.get(), DeviceLanguage, true);
        return;
    }
    // Both boxes alike: the name above its first letter, the letter small enough to leave the name clear.
    for (engine::GameObject* box : {LeftBox.get(), RightBox.get()}) {
        Position(box, "Letter", {0, -45});
        FontSize(box, "Letter", 44);
    }
    Show(RightBox.get(), "Letter", true);
    Position(LeftBox.get(), "Text_main", {0, 10});
    Position(RightBox.get(), "Text_main", {0, 10});
    FontSize(LeftBox.get(), "Text_main", 36);
    FontSize(RightBox.get(), "Text_main", 36);
}

void InitialLanguageSelect::setAllTexts() {
    const std::shared_ptr<engine::Font> deviceFont = LanguageText::FontOf(DeviceLanguage);
    const Rtl rtl = LanguageText::RtlFor(DeviceLanguage);
    const Locale* device = LocaleOf(DeviceLanguage);
    const std::string title = device ? device->languageTitle : std::string();

    LanguageText::Show(txt_LocalisedHeading.get(),
                       engine::ToUpperAscii(LanguageText::FromTable("txtSelectLanguage", DeviceLanguage)), deviceFont,
                       rtl);
    // The second heading follows the interface language, not always English. It passes no font, so
    // the element keeps the one it has.
    const std::string interface = LanguageText::InterfaceCode();
    LanguageText::Show(txt_EnglishHeading.get(), LanguageText::FromTable("txtSelectLanguage", interface), nullptr,
                       LanguageText::RtlFor(interface));
    LanguageText::Show(TextOf(LeftBox.get(), "Text_main"), "English", nullptr, Rtl::None);
    LanguageText::Show(TextOf(RightBox.get(), "Text_main"), title, deviceFont, rtl);
    // The right box's letter is the first letter of the language's own name.
    if (engine::Text* letter = TextOf(RightBox.get(), "Letter"); letter && !title.empty()) {
        // Decoded to code points because a first letter can take several bytes in UTF-8: cutting
        // one byte from "Русский" would give half of its first letter. An empty title never gets
        // here, so front() has an element to return.
        const std::vector<engine::CodePoint> codepoints = engine::Utf8::Decode(title);
        LanguageText::Show(letter, engine::Utf8::Encode(codepoints.front().value), deviceFont, Rtl::None);
    }
    // The script sample is a letter of the language: an Arabic-script one takes its shaped (isolated) form.
    if (engine::Text* sample = TextOf(RightBox.get(), DeviceLanguage)) {
        // Show overwrites the element, so the authored letter is saved once, before the first
        // call. Reading the element again at a later opening would shape text that is already
        // shaped.
        if (!sampleLetter_)
            sampleLetter_ = sample->text();
        LanguageText::Show(sample, *sampleLetter_, deviceFont, rtl);
    }
}

// Rebuilds the caption from the stored choice, so it must run after every write of
// kALDLanguageSelect. The text comes from the chosen language's own table, with "###" replaced by
// that language's title: "Continue in ###" would become "Continue in English".
void InitialLanguageSelect::ContinueTextSet() {
    const bool english = PlayerPrefs::GetInt(game::prefs::kALDLanguageSelect, 0) == 1;
    const std::string code = english ? "EN" : DeviceLanguage;
    const Locale* locale = LocaleOf(code);
    const std::string caption = ReplaceAll(LanguageText::FromTable("txt_ContinueIn", code), "###",
                                           locale ? locale->languageTitle : std::string("English"));
    const std::shared_ptr<engine::Font> font = locale && locale->LanguageFont ? locale->LanguageFont : captionFont_;
    const Rtl rtl = english ? Rtl::None : LanguageText::RtlFor(code);
    LanguageText::Show(TextOf(btnContinue.get(), "Text"), caption, font, rtl);
}

// Acts on turning on and ignores turning off, so the toggle being left cannot store its language
// over the new choice.
void InitialLanguageSelect::DeviceLanguageSelect(bool isOn) {
    if (!isOn)
        return;
    ScreenPress::Click();
    PlayerPrefs::SetInt(game::prefs::kALDLanguageSelect, 0);
    ContinueTextSet();
}

void InitialLanguageSelect::EnglishlanguageSelect(bool isOn) {
    if (!isOn)
        return;
    // The first time English turns on passes without the click. The flag is never reset, so this
    // happens once per screen object, not once per opening.
    if (englishToggledBefore_)
        ScreenPress::Click();
    englishToggledBefore_ = true;
    PlayerPrefs::SetInt(game::prefs::kALDLanguageSelect, 1);
    ContinueTextSet();
}

void InitialLanguageSelect::OnContinueBtnClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    // Without the central controller there is no timer, and the choice is acted on at once.
    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        ActOnChoice(DeviceLanguage, PackName);
        return;
    }
    // The central controller's timer: the screen's own closing must not cancel the choice.
    central->Popup_Open_Delay(button, kContinueDelay,
                              [device = DeviceLanguage, pack = PackName](bool) { ActOnChoice(device, pack); });
}

// Static, and given its values as arguments, because the screen may already be closed when the
// timer fires. The choice itself is read from the preference here, so a toggle changed during the
// delay still counts.
void InitialLanguageSelect::ActOnChoice(const std::string& device, const std::string& pack) {
    if (ScreenPress::Top() == kScreenName)
        ScreenPress::Back();
    AssetBundleManager* registry = AssetBundleManager::Instance.get();
    if (PlayerPrefs::GetInt(game::prefs::kALDLanguageSelect, 0) == 1) {
        PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, "EN");
        if (registry)
            registry->LoadEnglishBundle();
    } else {
        PlayerPrefs::SetString(game::prefs::kFirstLaunchDownloadingBundle, device);
        PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get();
        // First launch only, and once: the stored 1 keeps this from running again, even when there
        // was no registry to flag.
        if (flow && flow->LaunchCountForInitalHelp == 1 &&
            PlayerPrefs::GetInt(game::prefs::kSelectLanguagePopupShown, 0) == 0) {
            if (registry)
                registry->isFirstLaunchDetection = true;
            PlayerPrefs::SetInt(game::prefs::kSelectLanguagePopupShown, 1);
        }
        PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, device);
        if (registry && registry->isBundleContains(pack)) {
            // The pack is present, so the switch happens now. Normalise is needed because the code
            // was upper-cased: "ZHSI" must become "ZHsi", as the locale list spells it.
            PlayerPrefs::SetString(game::prefs::kGameLanguageAfterDownload, device);
            if (LocaleManager* locales = LocaleManager::Existing())
                locales->ChangeLocale(LanguageText::Normalise(device));
        } else {
            // The registry switches the language when the pack arrives.
            PlayerPrefs::SetString(game::prefs::kLocaleCodeDownloading, device);
        }
    }
    // Runs for both choices, and last, so that a locale change made above comes before the
    // onboarding help.
    if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
        flow->InvokeSpawnChangeLanguageInitialHelp();
}

void InitialLanguageSelect::OnBackButton() {
    if (EnglishToggle && !EnglishToggle->isOn())
        EnglishToggle->SetIsOn(true);  // the toggle's handler stores the choice and relabels Continue
    // Stored again because the handler does not run when English is already on or there is no
    // toggle.
    PlayerPrefs::SetInt(game::prefs::kALDLanguageSelect, 1);
    OnContinueBtnClick(btnContinue.get());
}

void InitialLanguageSelect::OpenLanguagePopUp(engine::GameObject* /*button*/) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    // This timer belongs to the screen, which stays open until it fires. The gate stays closed for
    // 0.5 s, longer than the 0.35 s wait, so a second press cannot queue another opening.
    Invoke("OpenLanguagePopUpLater", 0.35f);
}
