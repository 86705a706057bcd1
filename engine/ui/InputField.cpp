/*
 * Edits UTF-8 text from the keyboard and shows it in a Text label. Selecting, clicking or
 * submitting gives the field focus, and OnUpdateSelected then turns keys into caret moves and
 * edits until Escape, Return, deselection or disabling ends the session. Edits build a new string
 * and pass it to SetTextInternal, which limits it, keeps the caret inside, refreshes the label and
 * tells listeners. The anchor and the caret are positions in code points, not bytes, so they go
 * through Utf8::ByteOffsetOf before they touch the string.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Hebrew, Arabic, Syriac, Thaana, NKo and the Arabic and Hebrew presentation forms.
bool HasRightToLeftLetters(std::string_view text) {
    for (const CodePoint& cp : Utf8::Decode(text)) {
        const char32_t c = cp.value;
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    }
    return false;
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
}  // namespace

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    // Typed text is shown as typed: a "<" a child types never starts markup.
    if (t)
        t->SetSupportRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    // Sets the validation to match the type; Custom leaves the present one alone. Text already in
    // the field is not checked again.
    switch (t) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            validation_ = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            validation_ = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            validation_ = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            validation_ = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            validation_ = CharacterValidation::EmailAddress;
            break;
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            validation_ = CharacterValidation::None;
            break;
        case ContentType::Custom:
            break;
    }
    // The restricted types hold a single line, while the four named here keep the line type that
    // was set.
    if (t != ContentType::Custom && t != ContentType::Standard && t != ContentType::Autocorrected &&
        t != ContentType::Password)
        lineType_ = LineType::SingleLine;
    UpdateLabel();
}

int InputField::DisplayIndex(int position) const {
    const int n = length();
    // A negative display length means the label shows the text in its own order, so positions need
    // no mapping.
    if (displayLength_ < 0 || n == 0)
        return position;
    // Ligatures make the two lengths differ; the caret keeps its share of the way from the right.
    return displayLength_ - (position * displayLength_ + n / 2) / n;
}

int InputField::length() const {
    return Utf8::Length(text_);
}

void InputField::SetCaretPosition(int p) {
    SetSelection(p, p);
}

void InputField::SetSelection(int anchor, int focus) {
    // Out-of-range positions are pulled in here, so callers may pass -1 or one past the end. The
    // anchor may lie after the caret when a selection runs backwards.
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(focus, 0, length());
    // Restarts the blink, so the caret is visible right after a move.
    caretMoved_ = Time::unscaledTime();
}

bool InputField::caretVisible() const {
    if (caretBlinkRate_ <= 0)
        return true;
    // The rate is in blinks per second: 0.5 gives a period of 2 seconds, with the caret shown for
    // the first of them. A rate of 0 or less keeps it steady.
    double period = 1.0 / caretBlinkRate_;
    return std::fmod(Time::unscaledTime() - caretMoved_, period) < period / 2;
}

void InputField::MoveCaret(int to, bool extend) {
    // Extending keeps the anchor and so grows or shrinks the selection; otherwise both ends meet
    // and it collapses.
    SetSelection(extend ? anchor_ : to, to);
}

std::string InputField::WithoutSelection(int& caret) const {
    // Works on a copy and leaves the field untouched, so Insert can still refuse a character
    // without losing the selection. Without a selection the text comes back whole.
    int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    caret = from;
    std::string out = text_;
    size_t a = Utf8::ByteOffsetOf(text_, from), b = Utf8::ByteOffsetOf(text_, to);
    out.erase(a, b - a);
    return out;
}

void InputField::DeleteSelection() {
    int caret = 0;
    std::string next = WithoutSelection(caret);
    // The caret moves before the text is set, so listeners to the change already see its new
    // place.
    SetSelection(caret, caret);
    SetTextInternal(std::move(next), true);
}

void InputField::EnsureCaretGraphic() {
    Text* label = textComponent_.get();
    if (!label)
        return;
    // The caret graphic is kept while it is a child of the current label. After a change of text
    // component the old one is destroyed and a new one made.
    if (InputFieldCaret* existing = caretGraphic_.get();
        existing && existing->transform().parent() == &label->transform())
        return;
    if (InputFieldCaret* stale = caretGraphic_.get())
        Destroy(&stale->gameObject());
    GameObject& object = GameObject::CreateUI(gameObject().name() + " Caret", &label->transform());
    RectTransform* rt = object.rectTransform();
    // Stretched over the label and given its pivot, so both share one local origin and positions
    // measured in the label hold for the caret too.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    if (label->rectTransform())
        rt->SetPivot(label->rectTransform()->pivot());
    auto& caret = object.AddComponent<InputFieldCaret>();
    // Lying over the label, the caret must not catch the pointer in place of the field.
    caret.SetRaycastTarget(false);
    caret.SetField(this);
    caretGraphic_ = &caret;
}

void InputField::SetTextInternal(std::string text, bool notify) {
    // The limit counts code points and the cut falls between them, so no character is split. Zero
    // or less means no limit.
    if (characterLimit_ > 0 && Utf8::Length(text) > characterLimit_)
        text = text.substr(0, Utf8::ByteOffsetOf(text, characterLimit_));
    // Setting the same text raises no event.
    if (text == text_)
        return;
    text_ = std::move(text);
    // The new text may be shorter, and both ends must stay within it.
    caret_ = std::min(caret_, length());
    anchor_ = std::min(anchor_, length());
    caretMoved_ = Time::unscaledTime();
    // The label comes before the listeners, so they find it showing the new text.
    UpdateLabel();
    if (notify)
        onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    // Reset first, because only the right-to-left branch below needs mapped caret positions.
    displayLength_ = -1;
    if (Text* label = textComponent_.get()) {
        if (contentType_ == ContentType::Password) {
            std::string masked;
            // One mask character per code point keeps caret positions valid in the masked text.
            for (int i = 0; i < length(); ++i)
                Utf8::Append(masked, asterisk_);
            label->SetText(masked);
        } else if (HasRightToLeftLetters(text_)) {
            // The renderer draws right-to-left runs as given, so typed Arabic or Hebrew is shaped and ordered first.
            std::string shown = ArabicShaper::Shape(text_);
            displayLength_ = Utf8::Length(shown);
            label->SetText(std::move(shown));
        } else {
            label->SetText(text_);
        }
    }
    // The placeholder depends on the text alone, so it stays visible in a focused field until
    // something is typed.
    if (Graphic* p = placeholder_.get())
        p->gameObject().SetActive(text_.empty());
}

char32_t InputField::Validate(const std::string& text, int pos, char32_t ch) const {
    // Returns the character to insert, which may differ from the one typed, or 0 to refuse it.
    switch (validation_) {
        case CharacterValidation::None:
            return ch;
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            if (IsDigit(ch))
                return ch;
            const bool hasMinus = !text.empty() && text[0] == '-';
            // A minus is accepted only at the very start, and only if the text does not already
            // begin with one.
            if (ch == '-' && pos == 0 && !hasMinus)
                return ch;
            // Point and comma count as the same separator, so "1.5" takes neither a second time.
            if (validation_ == CharacterValidation::Decimal && (ch == '.' || ch == ',') &&
                text.find('.') == std::string::npos && text.find(',') == std::string::npos)
                return ch;
            return 0;
        }
        case CharacterValidation::Alphanumeric:
            return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
        case CharacterValidation::Name: {
            auto cps = Utf8::Decode(text);
            // The character left of the caret, with 0 standing for the start of the text. The
            // rules below look at this neighbour only.
            char32_t before = pos > 0 && pos <= static_cast<int>(cps.size()) ? cps[pos - 1].value : 0;
            // A space needs a letter or other non-space before it, which rules out leading and
            // double spaces.
            if (ch == ' ')
                return before != 0 && before != ' ' ? ch : 0;
            if (ch == '\'')
                return before != '\'' && before != ' ' && before != 0 ? ch : 0;
            // Case is corrected instead of refused: typing "ANNA lee" gives "Anna Lee". Letters
            // beyond ASCII pass unchanged.
            if (IsAsciiLetter(ch) || ch > 0x7F) {
                // Words start with a capital.
                if ((before == 0 || before == ' ') && ch >= 'a' && ch <= 'z')
                    return ch - 'a' + 'A';
                if (before != 0 && before != ' ' && ch >= 'A' && ch <= 'Z')
                    return ch - 'A' + 'a';
                return ch;
            }
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsAsciiLetter(ch) || IsDigit(ch))
                return ch;
            if (ch == '@')
                return text.find('@') == std::string::npos ? ch : 0;
            static const std::u32string kAllowed = U"!#$%&'*+-/=?^_`{|}~.";
            if (kAllowed.find(ch) != std::u32string::npos) {
                // A dot directly after another dot is refused, so "a." does not become "a..".
                if (ch == '.' && pos > 0 && pos <= static_cast<int>(text.size()) && text[pos - 1] == '.')
                    return 0;
                return ch;
            }
            return 0;
        }
    }
    return ch;
}

void InputField::Insert(char32_t c) {
    if (readOnly_)
        return;
    int at = 0;
    std::string base = WithoutSelection(at);  // a selection is replaced by what is typed
    // Measured without the selection, so a full field can still be typed over where something is
    // selected.
    if (characterLimit_ > 0 && Utf8::Length(base) >= characterLimit_)
        return;
    // A validator set by the caller replaces the built-in rules entirely; it does not run on top
    // of them.
    char32_t accepted = onValidateInput                            ? onValidateInput(base, at, c)
                        : validation_ != CharacterValidation::None ? Validate(base, at, c)
                                                                   : c;
    if (accepted == 0)
        return;
    base.insert(Utf8::ByteOffsetOf(base, at), Utf8::Encode(accepted));
    // Set before the text, so it also holds when SetTextInternal returns early, as when a selected
    // letter is replaced by the same letter.
    anchor_ = caret_ = at + 1;  // clamped to the new text as it is set
    SetTextInternal(std::move(base), true);
}

void InputField::Append(const std::string& typed) {
    // Characters go in one by one, so each is validated against the text its predecessors left,
    // and each accepted change raises its own event.
    for (const CodePoint& cp : Utf8::Decode(typed)) {
        char32_t c = cp.value;
        if (c == '\r' || c == '\n') {
            // In the other line types a line break is dropped, not replaced by a space.
            if (lineType_ != LineType::MultiLineNewline)
                continue;
            c = '\n';
        } else if (c < 0x20 || c == 0x7F) {
            continue;  // control characters are never text
        }
        Insert(c);
    }
}

void InputField::ActivateInputField() {
    if (!textComponent_ || !isActiveAndEnabled() || focused_)
        return;
    // Set before the selection below, which can come back through OnSelect into this method; the
    // check above then stops the second round.
    focused_ = true;
    wasCanceled_ = false;
    // Kept so that Escape can restore the text from before the session.
    original_ = text_;
    SetCaretPosition(length());
    EnsureCaretGraphic();
    // Typing reaches the selected object only.
    EventSystem* es = EventSystem::current();
    // During a selection already under way, as when OnSelect called this, no second one is
    // started.
    if (es && es->currentSelectedGameObject() != &gameObject() && !es->alreadySelecting())
        es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    // Cleared before the event, so a listener that deselects or disables the field does not raise
    // onEndEdit again.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable())
        return;
    // Submitting only opens the session; OnUpdateSelected handles the Return key that closes it.
    if (!focused_)
        ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    // Reaching the field by navigation starts editing just as a click does.
    if (IsInteractable())
        ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // A field disabled in mid-edit still reports its end, before the base class handles the
    // disabling.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_)
        return;
    EventSystem* es = eventData.eventSystem();
    StandaloneInputModule* module = es ? es->currentInputModule() : nullptr;
    if (!module)
        return;
    BaseInput& input = module->input();
    if (input.GetKeyDown(KeyCode::Escape)) {
        // Set before the events, so listeners to onEndEdit can tell a cancelled session from a
        // finished one.
        wasCanceled_ = true;
        SetTextInternal(original_, true);
        DeactivateInputField();
        eventData.Use();
        return;
    }
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
        if (lineType_ != LineType::MultiLineNewline) {
            // onSubmit comes before onEndEdit, and the return skips the remaining keys of this
            // update.
            onSubmit.Invoke(text_);
            DeactivateInputField();
            eventData.Use();
            return;
        }
        Insert('\n');
    }
    const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    const bool control = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
    if (control && input.GetKeyDown(KeyCode::A)) {
        SelectAll();
        eventData.Use();
        // Returns before typed text is read, so the shortcut cannot replace the selection it just
        // made.
        return;
    }
    // With a selection either key removes just that. Otherwise they remove one code point, before
    // or after the caret.
    if (!readOnly_ && hasSelection() && (input.GetKeyDown(KeyCode::Backspace) || input.GetKeyDown(KeyCode::Delete))) {
        DeleteSelection();
    } else if (!readOnly_ && input.GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        std::string next = text_;
        // With the caret at 2 in "añb", bytes 1 to 3 go, because ñ takes two bytes; "ab" remains
        // with the caret at 1.
        size_t from = Utf8::ByteOffsetOf(text_, caret_ - 1), to = Utf8::ByteOffsetOf(text_, caret_);
        next.erase(from, to - from);
        SetCaretPosition(caret_ - 1);
        SetTextInternal(std::move(next), true);
    } else if (!readOnly_ && input.GetKeyDown(KeyCode::Delete) && caret_ < length()) {
        std::string next = text_;
        size_t from = Utf8::ByteOffsetOf(text_, caret_), to = Utf8::ByteOffsetOf(text_, caret_ + 1);
        next.erase(from, to - from);
        SetTextInternal(std::move(next), true);
    }
    // Without shift an arrow first collapses a selection to its side.
    const int left = std::min(anchor_, caret_), right = std::max(anchor_, caret_);
    if (input.GetKeyDown(KeyCode::LeftArrow))
        MoveCaret(shift || !hasSelection() ? caret_ - 1 : left, shift);
    if (input.GetKeyDown(KeyCode::RightArrow))
        MoveCaret(shift || !hasSelection() ? caret_ + 1 : right, shift);
    if (input.GetKeyDown(KeyCode::Home))
        MoveCaret(0, shift);
    if (input.GetKeyDown(KeyCode::End))
        MoveCaret(length(), shift);
    // Read last, so text typed in the same update as an arrow key goes in at the new caret.
    std::string typed = input.inputString();
    if (!typed.empty())
        Append(typed);
    eventData.Use();  // typing never navigates
}

}  // namespace engine
