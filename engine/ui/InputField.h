// A one- or multi-line text box: once focused (click, select or submit) it takes typed text, Backspace,
// Delete, arrows, Home and End, and ends on Return (single line), Escape (restores the text) or losing the
// selection. Every typed character passes the validator: onValidateInput when set, else the built-in
// character validation; a validator that answers 0 refuses the character.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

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
    void SetCaretPosition(int p);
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
    void UpdateLabel();
    int length() const;

    std::string text_;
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
};

}  // namespace engine
