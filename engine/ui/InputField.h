// A one- or multi-line text box: once focused (click, select or submit) it takes typed text, Backspace,
// Delete, arrows, Home and End, and ends on Return (single line), Escape (restores the text) or losing the
// selection. Shift with the arrows, Home and End extends a selection, Ctrl+A selects everything; typing,
// Backspace and Delete replace a selection. While focused it draws a blinking caret and the selection over
// its text (left-to-right text). Every typed character passes the validator: onValidateInput when set, else the
// built-in character validation; a validator that answers 0 refuses the character.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputFieldCaret;
class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
  public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    // (text so far, insertion index in code points, character) -> the character to insert, 0 to refuse it.
    using OnValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;
    OnValidateInput onValidateInput;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { SetTextInternal(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { SetTextInternal(std::move(text), false); }
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);
    int characterLimit() const { return characterLimit_; }  // 0: no limit
    void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    CharacterValidation characterValidation() const { return validation_; }
    void SetCharacterValidation(CharacterValidation v) { validation_ = v; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    char32_t asteriskChar() const { return asterisk_; }
    void SetAsteriskChar(char32_t c) { asterisk_ = c; }
    bool isFocused() const { return focused_; }
    bool wasCanceled() const { return wasCanceled_; }
    int caretPosition() const { return caret_; }
    // Moves the caret and ends any selection.
    void SetCaretPosition(int p);
    // The selection runs from its anchor to its focus (the caret), in code points; empty when they meet.
    int selectionAnchorPosition() const { return anchor_; }
    int selectionFocusPosition() const { return caret_; }
    // Where a caret position of the text falls in the label's text. Right-to-left text is shown shaped and in
    // display order, a line read from the right: the positions run from the right end.
    int DisplayIndex(int position) const;
    bool hasSelection() const { return anchor_ != caret_; }
    void SetSelection(int anchor, int focus);
    void SelectAll() { SetSelection(0, length()); }

    // How the caret and selection look.
    Color caretColor() const { return caretColor_; }
    void SetCaretColor(Color c) { caretColor_ = c; }
    float caretWidth() const { return caretWidth_; }
    void SetCaretWidth(float units) { caretWidth_ = units > 0 ? units : 1; }
    float caretBlinkRate() const { return caretBlinkRate_; }  // blinks a second; 0: always shown
    void SetCaretBlinkRate(float rate) { caretBlinkRate_ = rate > 0 ? rate : 0; }
    Color selectionColor() const { return selectionColor_; }
    void SetSelectionColor(Color c) { selectionColor_ = c; }
    // True when the blinking caret is in its shown half now (always just after it moved).
    bool caretVisible() const;
    // The graphic drawing the caret and selection, made on first focus (nullptr before).
    InputFieldCaret* caretGraphic() const { return caretGraphic_.get(); }
    bool multiLine() const { return lineType_ != LineType::SingleLine; }

    void ActivateInputField();
    void DeactivateInputField();
    // Inserts typed text at the caret, character by character through the validator.
    void Append(const std::string& typed);
    // The built-in validation of one character.
    char32_t Validate(const std::string& text, int pos, char32_t ch) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetTextInternal(std::string text, bool notify);
    void Insert(char32_t c);
    // The text with the selection taken out, and where the caret then is.
    std::string WithoutSelection(int& caret) const;
    void DeleteSelection();
    void MoveCaret(int to, bool extend);
    void EnsureCaretGraphic();
    void UpdateLabel();
    int length() const;

    std::string text_;
    int displayLength_ = -1;  // the label's length when it shows the text converted for display, else -1
    std::string original_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    CharacterValidation validation_ = CharacterValidation::None;
    bool readOnly_ = false;
    char32_t asterisk_ = U'*';
    bool focused_ = false;
    bool wasCanceled_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    double caretMoved_ = 0;  // unscaled time the blink restarts from
    Color caretColor_{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    float caretWidth_ = 2;
    float caretBlinkRate_ = 0.85f;
    Color selectionColor_{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
    Ref<InputFieldCaret> caretGraphic_;
};

}  // namespace engine
