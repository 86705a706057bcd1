/*
 * Lets a grown-up choose the question that guards the grown-ups' area, words or one of three sums,
 * and previews the choice. The stored number kGrownUpNumtype is the single source: Select writes
 * it, and ChoosePanel reads it back to pick the panel. OnEnable builds the word lines for the
 * interface and device languages, then sets the toggle that matches the number. playaudio is off
 * during that set-up so that it makes no click.
 */
#include "game/grownups/settings/ModifyGrownUpScreen.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/text/ArabicShaper.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/RtlLineWrapper.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/gate/GateQuestion.h"
#include "game/grownups/settings/PreferenceKeys.h"
#include "game/grownups/settings/SettingsPopupClose.h"

namespace {

// Upper case, because the codes it is compared with below are written that way; with no locale
// loaded it falls back to "EN".
std::string InterfaceLanguage() {
    LocaleManager* locales = LocaleManager::Existing();
    return locales && locales->currentLocale ? engine::ToUpperAscii(locales->currentLocale->languageLocale) : "EN";
}

bool ArabicScript(const std::string& code) {
    return code == "AR" || code == "UR" || code == "FA";
}

}  // namespace

std::string ModifyGrownUpScreen::Example(int type) {
    switch (type) {
        case game::gate::kAddition:
            return "5 + 2 =";
        case game::gate::kSubtraction:
            return "3 - 1 =";
        case game::gate::kMultiplication:
            return "2 x 3 =";
        default:
            return "";
    }
}

// Words without a translation drop out: "one", "", "two" gives "( one, two )". With none left the
// result is empty and OnEnable hides the label, so no bare brackets appear.
std::string ModifyGrownUpScreen::DeviceLine(const std::vector<std::string>& words) {
    std::vector<std::string> present;
    for (const std::string& word : words)
        if (!word.empty())
            present.push_back(word);
    if (present.empty())
        return "";
    return "( " + game::gate::JoinWords(present, ", ") + " )";
}

void ModifyGrownUpScreen::OnEnable() {
    playaudio = false;
    systemLanguage =
        LocaleManager::DeviceSystemLanguage.empty() ? "EN" : engine::ToUpperAscii(LocaleManager::DeviceSystemLanguage);
    LocaleManager* locales = LocaleManager::Existing();
    const std::string code = InterfaceLanguage();
    if (locales && childDefaultText) {
        const bool differs = !game::gate::SameLanguage(code, systemLanguage);
        std::vector<std::string> words;
        for (const std::string& id : partPass) {
            std::string word = locales->GetTextFromIDByLocaleCode(id, systemLanguage);
            if (ArabicScript(systemLanguage) && !word.empty())
                word = engine::ArabicShaper::Shape(word);
            words.push_back(word);
        }
        // When the device and the interface share a language the second line would repeat the
        // first, so it is left empty and hidden.
        const std::string line = differs ? DeviceLine(words) : "";
        childDefaultText->SetText(line);
        childDefaultText->gameObject().SetActive(!line.empty());
        locales->ChangeFontForText(childDefaultText.get(), false, false);
    }
    if (locales && mainDefaultText) {
        std::vector<std::string> words;
        for (const std::string& id : partPass)
            words.push_back(locales->GetTextFromID(id));
        std::string line;
        if (code == "IW") {
            // Hebrew words take the Hebrew line form, then read from the fourth to the first.
            for (auto it = words.rbegin(); it != words.rend(); ++it)
                line += (line.empty() ? "" : ",") + RtlLineWrapper::WrapHebrew(*it, *mainDefaultText, 0);
        } else if (game::gate::IsRightToLeft(code)) {
            // Letters are joined word by word and the words keep their order, unlike the Hebrew
            // branch, which reverses them.
            std::vector<std::string> shaped;
            for (const std::string& word : words)
                shaped.push_back(engine::ArabicShaper::Shape(word));
            line = game::gate::JoinWords(shaped, ", ");
        } else {
            line = game::gate::JoinWords(words, ", ");
        }
        mainDefaultText->SetText(line);
        locales->ChangeFontForText(mainDefaultText.get(), false, false);
    }
    ChoosePanel();
    const int stored = engine::PlayerPrefs::GetInt(game::prefs::kGrownUpNumtype, 1);
    // The literals 2, 3 and 4 have to match the gate constants that Select stores. Any other
    // number selects the default toggle, as it selects the words panel in ChoosePanel.
    engine::Toggle* chosen = stored == 2   ? add.get()
                             : stored == 3 ? sub.get()
                             : stored == 4 ? mul.get()
                                           : defaultoption.get();
    if (chosen)
        chosen->SetIsOnWithoutNotify(true);
    playaudio = true;
}

void ModifyGrownUpScreen::ChoosePanel() {
    const int type = engine::PlayerPrefs::GetInt(game::prefs::kGrownUpNumtype, 1);
    // A stored 0 or 7 counts as words too, so an unknown number still shows a panel.
    const bool words = type < 2 || type > 4;
    if (DefaultPanel)
        DefaultPanel->SetActive(words);
    if (NewPanel)
        NewPanel->SetActive(!words);
    for (engine::Text* text : {Numbers.get(), numbersChild.get()})
        if (text && !words)
            text->SetText(Example(type));
}

void ModifyGrownUpScreen::Select(int type, bool isOn) {
    if (playaudio)
        if (AudioManager* audio = AudioManager::Instance.get())
            audio->PlayButtonClickSound();
    // A toggle being switched off also lands here, with false; it must not store its type over the
    // one just chosen.
    if (isOn)
        engine::PlayerPrefs::SetInt(game::prefs::kGrownUpNumtype, type);
    // Has to follow the write, since it reads the stored number and not the argument.
    ChoosePanel();
}

void ModifyGrownUpScreen::onDefaultSelect(bool isOn) {
    Select(game::gate::kWords, isOn);
}
void ModifyGrownUpScreen::onAddSelect(bool isOn) {
    Select(game::gate::kAddition, isOn);
}
void ModifyGrownUpScreen::onSubSelect(bool isOn) {
    Select(game::gate::kSubtraction, isOn);
}
void ModifyGrownUpScreen::onMulSelect(bool isOn) {
    Select(game::gate::kMultiplication, isOn);
}

void ModifyGrownUpScreen::onCloseButtonClick(engine::GameObject* button) {
    game::settingspopup::PressClose(*this, button, 0.8f, 0.3f);
}
