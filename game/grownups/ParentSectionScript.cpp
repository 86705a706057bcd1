/*
 * Runs the grown-ups gate from showing to leaving. Start() calls Shown(), which picks the kind of
 * question and its input, then builds the question and stores the answer in cmprDigit as a digit
 * string. Keypad and keyboard digits both pass through OnNumberClick(), which grows
 * combinedpassword and passwdCounter in step. A full match starts OnStringMatch(), which closes
 * the gate and runs the pending action; a full mismatch makes WrongPassword() shake and delete the
 * digits. Leaving() gives back what Shown() had hidden or switched off.
 */
#include "game/grownups/ParentSectionScript.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/content/rtl/RtlText.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ArtGalleryDisplayImgae.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/flow/gameplaysharecontent.h"
#include "game/grownups/GateMenuSeam.h"
#include "game/grownups/gate/GateQuestion.h"
#include "game/grownups/settings/PreferenceKeys.h"

using game::GateMenuSeam;
using game::RtlLines;
using game::RtlText;
using game::ScreenPress;

namespace {

using Pending = GameUIController::NEXTOPEN_PARENTSHARESCREEN;

constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeStrength = 8.0f;  // canvas units: a clear jiggle of the digits
constexpr int kShakeVibrato = 20;
constexpr float kMatchWait = 0.2f;
constexpr const char* kVoiceLine = "please_ask_an_adult_for_help";

// Without a central controller the gate behaves as if opened for the settings, although
// RunPendingAction() then does nothing.
Pending PendingValue() {
    GameUIController* central = GameUIController::Instance.get();
    return central ? central->NextOpen_ParentShareScreen : Pending::SettingScreen;
}

std::string InterfaceLanguage() {
    LocaleManager* locales = LocaleManager::Existing();
    return locales && locales->currentLocale ? locales->currentLocale->languageLocale : "EN";
}

// The direction controller's flag decides when that controller exists; the language code is the
// fallback.
bool InterfaceRightToLeft() {
    if (ArabicLanguageController* direction = ArabicLanguageController::Instance.get())
        return direction->IsArabicLanguage;
    return game::gate::IsRightToLeft(InterfaceLanguage());
}

// The display form of a word line in a right-to-left language: shaped, or the Hebrew line form fitted to the
// element.
std::string ShapeLine(const std::string& text, const std::string& code, engine::Text& element) {
    return RtlText::Form(text, code, element, RtlLines::OneRun);
}

// The keyboard navigation of the gameplay screen's close control, when there is one.
ExplicitKeyboardNavigation* GameplayCloseNavigation() {
    GameUIController* central = GameUIController::Instance.get();
    engine::GameObject* close = central ? central->gameplayCloseTransform_UI.get() : nullptr;
    return close ? close->GetComponent<ExplicitKeyboardNavigation>() : nullptr;
}

void SetTextOf(engine::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

// Tells which of the two inputs is in use by the object's own active flag. Shown() sets that flag,
// so the answer means nothing before Shown() has run.
bool ParentSectionScript::WordInputActive() const {
    return DefaulInput && DefaulInput->activeSelf();
}

// --- Showing ---------------------------------------------------------------------------------------------------

void ParentSectionScript::Start() {
    // Must come first: it chooses the question kind and switches the inputs, and WordInputActive()
    // below reads the result.
    Shown();
    if (WordInputActive()) {
        if (InterfaceRightToLeft())
            for (auto& slot : passwordText)
                if (slot)
                    slot->SetAlignment(engine::TextAnchor::LowerRight);
        if (UserGuide)
            UserGuide->gameObject().rectTransform()->SetAnchoredPosition({5, -9});
        BuildWordQuestion();
    } else {
        if (UserGuide)
            UserGuide->gameObject().rectTransform()->SetAnchoredPosition({5, -30});
        BuildArithmeticQuestion();
    }
    // For writing scripted runs (a fixed seed asks the same question); debug lines are off unless asked for.
    engine::Log::Debug("ParentSectionScript", "asks kind", GrownUpNumType, "answer", cmprDigit);
}

void ParentSectionScript::Shown() {
    // The menu's buttons and its alpha are put away here and brought back in Leaving(), so a
    // change to one side needs its counterpart on the other.
    if (StackManager* stack = StackManager::Instance.get())
        stack->MainScreenButtonsAnimtionOnDisable();
    if (GameUIController* central = GameUIController::Instance.get())
        central->adjustmainmenualpha(0);

    systemLanguage = LocaleManager::DeviceSystemLanguage.empty() ? "EN" : LocaleManager::DeviceSystemLanguage;
    // When both languages are the same, one word line is enough: the device line is hidden and the
    // remaining line sits at -60 instead of -45, lower in the space of both.
    const bool sameLanguage = game::gate::SameLanguage(InterfaceLanguage(), systemLanguage);
    if (RandomPassword_English)
        RandomPassword_English->gameObject().SetActive(!sameLanguage);
    if (RandomPassword)
        RandomPassword->gameObject().rectTransform()->SetAnchoredPosition({0, sameLanguage ? -60.0f : -45.0f});

    // In keyboard mode the controls beneath the gate must not take the keys meant for it, so their
    // navigation is switched off until Leaving() turns it on again.
    if (ScreenPress::KeyboardMode()) {
        if (auto* closeNavigation = GameplayCloseNavigation())
            closeNavigation->SetEnabled(false);
        if (ArtGalleryDisplayImgae* viewer = ArtGalleryDisplayImgae::Instance.get())
            viewer->SetKeyboardNavigation(false);
    }

    Show(btnLanguage.get(), false);

    const bool handHint = GateMenuSeam::SettingScreenHandClickShowing && GateMenuSeam::SettingScreenHandClickShowing();
    // The language hint waits for its preference to be 1 and stays away while the settings screen
    // shows a hand of its own. The hook may be unset, which counts as no hand showing.
    if (engine::PlayerPrefs::GetInt(game::prefs::kShowChangeLanguageButtonHelp, 0) == 1 && !handHint)
        Invoke("ShowLangaugeHelp", 0.5f, [this] { ShowLangaugeHelp(); });

    SetTextOf(RandomPassword.get(), "");
    const Pending pending = PendingValue();
    // A missing preference counts as kind 1. Whether the gate leads to the wooden toy store also
    // goes into the choice.
    GrownUpNumType = game::gate::ChooseType(engine::PlayerPrefs::GetInt(game::prefs::kGrownUpNumtype, 1),
                                            pending == Pending::WoodenToyStore);
    const bool words = GrownUpNumType == game::gate::kWords;
    Show(DefaulInput.get(), words);
    Show(NewInput.get(), !words);
    if (!words) {
        if (RandomPassword)
            RandomPassword->gameObject().SetActive(false);
        if (RandomPassword_English)
            RandomPassword_English->gameObject().SetActive(false);
        // Just the English interface swaps the guide text for the sum; in other languages the
        // guide keeps its text.
        if (game::gate::SameLanguage(InterfaceLanguage(), "EN"))
            LocalizationExtention::setTextWithID(UserGuide.get(), "txt_userguide_for_grown_ups1");
    }
    // Before a rating request the second guide line takes the place of the first, whichever kind
    // of question was chosen.
    if (pending == Pending::AboutUsReview) {
        if (UserGuide)
            UserGuide->gameObject().SetActive(false);
        if (UserGuide1)
            UserGuide1->gameObject().SetActive(true);
    }
    // Starts the greeting loop: FatherMotherPosUpdate() and Reset() go on calling each other by
    // timer from here.
    Invoke("FatherMotherPosUpdate", 0.75f, [this] { FatherMotherPosUpdate(); });
}

void ParentSectionScript::BuildWordQuestion() {
    if (DefaulInput)
        if (engine::Transform* marks = DefaulInput->transform().Find("InputBg/underline_content"))
            underLineContent = &marks->gameObject();
    const bool rightToLeft = InterfaceRightToLeft();
    for (auto& slot : passwordText) {
        if (!slot)
            continue;
        slot->SetText("");
        // Word slots stay hidden until a digit is typed into them; OnNumberClick() shows them one
        // by one and OnInputBack() hides them again.
        slot->gameObject().SetActive(false);
        if (rightToLeft)
            slot->gameObject().rectTransform()->SetSizeDelta({28, 47.5f});
    }
    const std::string interfaceLanguage = InterfaceLanguage();
    // Compared as the interface line's placement was: without regard to case ("ZHsi" is "ZHSI").
    if (RandomPassword_English)
        RandomPassword_English->gameObject().SetActive(!game::gate::SameLanguage(interfaceLanguage, systemLanguage));
    // Filled before the draw, because the drawn digits index this table to find the text ID of
    // their word.
    for (int d = 0; d < 10; ++d)
        numberTxt[static_cast<std::size_t>(d)] = game::gate::DigitWordID(d);

    LocaleManager* locales = LocaleManager::Existing();
    std::vector<std::string> words, deviceWords;
    cmprDigit.clear();
    for (int d : game::gate::DrawWordDigits()) {
        // The digits are joined as characters, not as a number, so a leading zero survives: 0, 4,
        // 7 and 2 give "0472". The word input compares after four digits, so the draw has to
        // supply four.
        cmprDigit += static_cast<char>('0' + d);
        const std::string& id = numberTxt[static_cast<std::size_t>(d)];
        // Without a locale manager the text ID itself is shown, so the line is not left empty.
        words.push_back(locales ? locales->GetTextFromID(id) : id);
        deviceWords.push_back(locales ? locales->GetTextFromIDByLocaleCode(id, systemLanguage) : id);
    }
    std::string line = game::gate::JoinWords(words, ", ");
    std::string deviceLine = game::gate::JoinWords(deviceWords, game::gate::DeviceLineSeparator(systemLanguage));
    // Each line is shaped by its own language, and only after joining, because the shaping works
    // on the whole line and is given the element that will hold it.
    if (RandomPassword && game::gate::IsRightToLeft(interfaceLanguage))
        line = ShapeLine(line, interfaceLanguage, *RandomPassword);
    if (RandomPassword_English && game::gate::IsRightToLeft(systemLanguage))
        deviceLine = ShapeLine(deviceLine, systemLanguage, *RandomPassword_English);
    SetTextOf(RandomPassword.get(), line);
    SetTextOf(RandomPassword_English.get(), "( " + deviceLine + " )");
    if (locales) {
        locales->ChangeFontForText(RandomPassword.get(), false, false);
        locales->ChangeFontForText(RandomPassword_English.get(), true, false);
    }
    RefreshUnderlines();
}

void ParentSectionScript::BuildArithmeticQuestion() {
    if (NewInput)
        if (engine::Transform* marks = NewInput->transform().Find("InputArea/underline_content"))
            underLineContent = &marks->gameObject();
    const bool rightToLeft = InterfaceRightToLeft();
    for (auto& slot : TextPassword) {
        if (!slot)
            continue;
        slot->SetText("");
        if (rightToLeft)
            slot->gameObject().rectTransform()->SetSizeDelta({28, 47.5f});
    }
    const game::gate::Arithmetic question = game::gate::DrawArithmetic(GrownUpNumType);
    if (NewInput)
        if (engine::Transform* text = NewInput->transform().Find("Text"))
            if (auto* label = text->gameObject().GetComponent<engine::Text>())
                label->SetText(question.text);
    // The answer's length drives the rest of this method: the field's size, the number of slots
    // shown and the marks under them.
    cmprDigit = question.answer;
    if (cmprDigit.size() == 1 && inputArea) {
        // A one-digit answer needs just the first slot, which stands left of the middle in the
        // two-slot layout. It and its mark move to x = 0 and keep their own heights.
        inputArea->rectTransform()->SetSizeDelta({100, 60});
        // The one slot and its mark stand in the middle of the small field.
        if (!TextPassword.empty() && TextPassword[0])
            TextPassword[0]->gameObject().rectTransform()->SetAnchoredPosition(
                {0, TextPassword[0]->gameObject().rectTransform()->anchoredPosition().y});
        if (underLineContent && underLineContent->transform().childCount() > 0)
            if (engine::RectTransform* mark = underLineContent->transform().GetChild(0)->gameObject().rectTransform())
                mark->SetAnchoredPosition({0, mark->anchoredPosition().y});
    }
    // One slot a digit of the answer; the rest stay out of the field.
    for (std::size_t i = 0; i < TextPassword.size(); ++i)
        if (TextPassword[i])
            TextPassword[i]->gameObject().SetActive(i < cmprDigit.size());
    // From here backBtn means the delete key of the sum's field, so the shared typing and deleting
    // code shows and hides the key that is on screen.
    if (NewInput)
        if (engine::Transform* back = NewInput->transform().Find("InputArea/Back"))
            backBtn = &back->gameObject();
    RefreshUnderlines();
}

// Shows a mark under each answer digit still to be typed. With the answer "12" and one digit
// typed, passwdCounter is 1 and n is 2: mark 0 is hidden, mark 1 is shown, and marks from 2 on
// stay hidden. Call it after each change of passwdCounter or cmprDigit.
void ParentSectionScript::RefreshUnderlines() {
    if (!underLineContent)
        return;
    engine::Transform& marks = underLineContent->transform();
    const int n = static_cast<int>(cmprDigit.size());
    for (int i = 0; i < marks.childCount(); ++i)
        marks.GetChild(i)->gameObject().SetActive(i >= passwdCounter && i < n);
}

// --- Keys ------------------------------------------------------------------------------------------------------

void ParentSectionScript::Update() {
    // One key a frame: the first digit found from 0 to 9, else Backspace.
    for (int d = 0; d < 10; ++d) {
        // The digit is added to the code of the zero key, for the top row and the number pad
        // alike, which relies on the key codes 0 to 9 being consecutive in both groups.
        if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + d)) ||
            engine::Input::GetKeyDown(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Keypad0) + d))) {
            OnNumberClick(std::string(1, static_cast<char>('0' + d)));
            return;
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace))
        OnInputBack();
}

void ParentSectionScript::OnNumberClick(const std::string& digit) {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    // Anything but one ASCII digit is refused before it can reach combinedpassword, since the
    // comparison and the slot count both take one character per press.
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') {
        engine::Log::Error("ParentSectionScript", "not a keypad digit:", digit);
        return;
    }
    bool matched = false;
    if (WordInputActive()) {
        // Digits beyond the fourth, or beyond the slots there are, are not stored. A missing slot
        // object still lets the digit count, so the typed string and passwdCounter stay equally
        // long.
        if (passwdCounter < 4 && passwdCounter < static_cast<int>(passwordText.size())) {
            if (engine::Text* slot = passwordText[static_cast<std::size_t>(passwdCounter)].get()) {
                slot->gameObject().SetActive(true);
                slot->SetText(digit);
            }
            combinedpassword += digit;
            ++passwdCounter;
            Show(backBtn.get(), true);
            matched = passwdCounter == 4 && combinedpassword == cmprDigit;
        }
    } else if (passwdCounter < static_cast<int>(cmprDigit.size())) {
        if (passwdCounter < static_cast<int>(TextPassword.size()))
            SetTextOf(TextPassword[static_cast<std::size_t>(passwdCounter)].get(), digit);
        combinedpassword += digit;
        ++passwdCounter;
        Show(backBtn.get(), true);
        // No length test is needed here: two equal strings have the same length, so a partly typed
        // answer cannot match.
        matched = combinedpassword == cmprDigit;
    }
    if (matched)
        StartCoroutine(OnStringMatch());
    RefreshUnderlines();
    // Started on each press, but it ends at once unless the input is full and wrong.
    StartCoroutine(WrongPassword());
}

void ParentSectionScript::OnInputBack() {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    if (passwdCounter <= 0)
        return;
    const bool words = WordInputActive();
    // A reference, so the slot cleared below is the member's own and the same steps serve both
    // inputs.
    auto& slots = words ? passwordText : TextPassword;
    const std::size_t last = static_cast<std::size_t>(passwdCounter - 1);
    // combinedpassword holds passwdCounter characters, and the early return above ensures there is
    // at least one, so pop_back() does not meet an empty string.
    if (passwdCounter > 1)
        combinedpassword.pop_back();
    else
        combinedpassword.clear();
    if (last < slots.size())
        if (engine::Text* slot = slots[last].get()) {
            slot->SetText("");
            // Word slots are hidden again, while the sum's slots stay active because their number
            // shows how many digits the answer has.
            if (words)
                slot->gameObject().SetActive(false);
        }
    // Tested before the counter drops: a value of 1 means the last digit is just going, and with
    // nothing left to delete the key disappears.
    if (passwdCounter == 1)
        Show(backBtn.get(), false);
    --passwdCounter;
    RefreshUnderlines();
}

// Collects the slots that shake on a wrong answer. For the sum they are looked up by name, Text-1
// up to the answer's length, so an unused slot is left out. Entries can be null, and the caller
// has to check each.
std::vector<engine::Text*> ParentSectionScript::ShakenSlots() {
    std::vector<engine::Text*> slots;
    if (WordInputActive()) {
        for (auto& slot : passwordText)
            slots.push_back(slot.get());
    } else if (inputArea) {
        for (std::size_t i = 1; i <= cmprDigit.size(); ++i)
            if (engine::Transform* slot = inputArea->transform().Find("Password/Text-" + std::to_string(i)))
                slots.push_back(slot->gameObject().GetComponent<engine::Text>());
    }
    return slots;
}

engine::Routine ParentSectionScript::WrongPassword() {
    int deletes = 0;
    // Decides whether the input is full and wrong, and how many digits to take back. With the
    // answer "12", typing "1" leaves the lengths unequal and nothing happens; typing "15" gives
    // two deletes.
    if (WordInputActive()) {
        if (passwdCounter == 4 && combinedpassword != cmprDigit && passwordText.size() == 4)
            deletes = 4;
    } else if (combinedpassword != cmprDigit && combinedpassword.size() == cmprDigit.size()) {
        deletes = static_cast<int>(cmprDigit.size());
    }
    if (deletes == 0)
        co_return;
    std::vector<engine::Text*> slots = ShakenSlots();
    // Rest positions are recorded before the first shake and reused while the slot count stays the
    // same. Reading them again during a shake would store a displaced position as the resting
    // place.
    if (slotHomes_.size() != slots.size()) {
        slotHomes_.clear();
        for (engine::Text* slot : slots)
            slotHomes_.push_back(slot ? slot->transform().localPosition() : engine::Vector3{});
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i])
            continue;
        engine::Transform& t = slots[i]->transform();
        // The running shake is ended before the position is set; otherwise it could go on moving
        // the slot away from its rest position.
        engine::tween::KillTarget(t);
        // A shake started over another ends where the slot stands at rest, not where the first left it.
        t.SetLocalPosition(slotHomes_[i]);
        engine::tween::ShakePosition(t, kShakeSeconds, {kShakeStrength, kShakeStrength, 0}, kShakeVibrato, 90, true);
    }
    // The wrong digits stay readable while they shake and are removed afterwards. Deleting through
    // OnInputBack() keeps text, marks, counter and delete key in step, and a call with nothing
    // left to delete returns without effect.
    co_await engine::WaitForSeconds(kShakeSeconds);
    for (int i = 0; i < deletes; ++i)
        OnInputBack();
}

engine::Routine ParentSectionScript::OnStringMatch() {
    co_await engine::WaitForSeconds(kMatchWait);
    // A delete during the wait cancels the pass.
    if (cmprDigit == combinedpassword)
        OnAnswerCorrect();
}

void ParentSectionScript::OnAnswerCorrect() {
    // A right answer that arrives during an input lock is dropped: the gate stays open with its
    // digits, and no pending action runs.
    if (!InputController::canInput())
        return;
    if (isChildChange) {
        // In child-change mode the chosen name arrives through a preference. It is cleared once
        // read, so the same choice is not applied again by a later pass.
        const std::string picked(engine::TrimAscii(engine::PlayerPrefs::GetString(game::prefs::kSelectChildName, "")));
        if (!picked.empty()) {
            if (MultiUserController* store = MultiUserController::Instance.get())
                store->SetCurrentActiveChild(picked, true);
            engine::PlayerPrefs::SetString(game::prefs::kSelectChildName, "");
        }
    }
    InputController::Instance()->DisableInputForDelay(0.7f);
    // Marked before the gate closes: its leaving steps must know that the pending action goes ahead.
    dispatched_ = !isChildChange;
    // The gate goes before the action runs, so a screen opened by RunPendingAction() lands on what
    // was beneath the gate, and an extra back press there closes the popup that opened it.
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
    if (isChildChange)
        return;
    RunPendingAction();
}

void ParentSectionScript::OnCloseButtonPressed(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    // The lock of 0.5 s outlasts the 0.4 s until ClosePopup(), so a second press on the cross does
    // not schedule another close.
    InputController::Instance()->DisableInputForDelay(0.5f);
    Invoke("ClosePopup", 0.4f, [this] { ClosePopup(); });
}

void ParentSectionScript::ClosePopup() {
    if (StackManager* stack = StackManager::Instance.get())
        if (stack->PeekScreen() == &gameObject())
            stack->OnBackButtonPressed(true);
}

// --- Hints and figures -----------------------------------------------------------------------------------------

void ParentSectionScript::ShowLangaugeHelp() {
    Show(Lang_Help.get(), true);
    if (hand_click) {
        hand_click->SetEnabled(true);
        // The trigger is set only on an animator that is active together with all its parents.
        if (hand_click->gameObject().activeInHierarchy())
            hand_click->SetTrigger("ClickHint");
    }
}

void ParentSectionScript::FatherMotherPosUpdate() {
    // The spoken request is played only with an English interface, with sound on and with the gate
    // as the top screen, so it is not heard over a screen that has covered the gate.
    if (game::gate::SameLanguage(InterfaceLanguage(), "EN")) {
        const AudioManager* audio = AudioManager::Instance.get();
        const StackManager* stack = StackManager::Instance.get();
        if (audio && audio->SoundStatus && voice && stack && stack->GetPeekScreenName() == kScreenName)
            if (auto clip = AssetBundleManager::LoadAudioFromAssetBundle(kVoiceLine))
                voice->PlayOneShot(clip);
    }
    for (auto [figure, poseName] : {std::pair{Father.get(), "Father_Hi_Pose"}, std::pair{Mother.get(), "Mom"}}) {
        if (!figure)
            continue;
        figure->SetActive(true);
        engine::Ref<engine::GameObject> pose;
        if (engine::Transform* child = figure->transform().Find(poseName))
            pose = &child->gameObject();
        // The first round lifts the figures from below the screen edge to charPosY. In later
        // rounds they already stand there, but the tween still completes after 0.5 s and sets off
        // the next wave. The callback holds a Ref and checks it, because the pose may be gone by
        // then.
        engine::tween::AnchorPosY(*figure->rectTransform(), charPosY, 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([pose] {
                if (engine::GameObject* p = pose.get())
                    if (auto* animator = p->GetComponent<engine::Animator>())
                        animator->SetTrigger("Hi_Anim");
            });
    }
    Invoke("Reset", 3.0f, [this] { Reset(); });
}

void ParentSectionScript::Reset() {
    for (engine::GameObject* figure : {Father.get(), Mother.get()})
        if (figure && figure->transform().childCount() > 0)
            if (auto* animator = figure->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>())
                animator->ResetTrigger("Hi_Anim");  // a wave asked for but not begun is dropped
    // Closes the loop: 3 s from the greeting to this reset and 5 s back to the greeting, so the
    // figures wave about every 8 s.
    Invoke("FatherMotherPosUpdate", 5.0f, [this] { FatherMotherPosUpdate(); });
}

// --- Focus and leaving -----------------------------------------------------------------------------------------

void ParentSectionScript::OnApplicationFocus(bool focused) {
    if (!focused || !ScreenPress::KeyboardMode())
        return;
    // Returning to the application selects the first control again, after 0.6 s and only if the
    // gate is the top screen.
    if (ScreenPress::Top() == kScreenName)
        Invoke("SetSelectableObjectWithDelay", 0.6f, [this] { SetSelectableObjectWithDelay(); });
}

void ParentSectionScript::SetSelectableObjectWithDelay() {
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>())
        navigator->SelectFirstSelectable();
}

void ParentSectionScript::OnDisable() {
    Leaving();
}

void ParentSectionScript::Leaving() {
    // The steps below run once for each gate object, however often it is disabled.
    if (left_)
        return;
    left_ = true;
    if (StackManager* stack = StackManager::Instance.get())
        stack->MainScreenButtonsAnimtionOnEnable();
    // While the videos screen is open the menu stays invisible, because that screen still covers
    // it. An unset hook counts as not open.
    const bool videosShowing = GateMenuSeam::isOpen && GateMenuSeam::isOpen();
    if (!videosShowing)
        if (GameUIController* central = GameUIController::Instance.get())
            central->adjustmainmenualpha(1);
    if (ScreenPress::KeyboardMode()) {
        GameUIController* central = GameUIController::Instance.get();
        const bool inGameplay = central && central->gameplayCloseTransform_UI;
        if (gameplaysharecontent* panel = gameplaysharecontent::Instance.get(); panel && inGameplay)
            if (!isMasswordMatch) {
                engine::Ref<gameplaysharecontent> later = panel;
                // The timer is started on the panel, not on this gate, which is on its way out;
                // the Ref is checked again when the 2 s are over.
                panel->Invoke("NewDisableContent", 2.0f, [later] {
                    if (gameplaysharecontent* p = later.get())
                        p->NewDisableContent();
                });
            }
        if (auto* closeNavigation = GameplayCloseNavigation())
            closeNavigation->SetEnabled(true);
        if (ArtGalleryDisplayImgae* viewer = ArtGalleryDisplayImgae::Instance.get()) {
            viewer->SetKeyboardNavigation(true);
            engine::Ref<ArtGalleryDisplayImgae> later = viewer;
            viewer->Invoke("SetSelectableObjectWithDelay", 0.5f, [later] {
                if (ArtGalleryDisplayImgae* v = later.get())
                    v->SetSelectableObjectWithDelay();
            });
        }
    }
    // A pack whose download was asked for stays pending only when the gate dispatched it; any other leaving (a
    // close, a right answer under an input lock) lets its card respond again.
    const Pending pending = PendingValue();
    // A range test on the enumerators, which holds only while the four pack values stay next to
    // each other in the enumeration.
    const bool packPending = pending >= Pending::DownloadImageBundle_1 && pending <= Pending::DownloadImageBundle_4;
    if (packPending && !dispatched_)
        if (SelectPicturePopup* chooser = SelectPicturePopup::Instance.get())
            chooser->currentDownload = "";
}
