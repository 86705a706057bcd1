// Typing into an input field: the per-character validator, built-in validations, limits and endings.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// Drives an InputField through simulated input and reads back its text, its label and its events.
// MakeField builds the widget, and Type feeds a string and runs one frame, so the assertions after
// it see the finished edit. The field must have focus before it is typed into, either by a click
// on it or by ActivateInputField. The password test needs neither, because it sets the text
// directly.
struct Field {
    InputField* field;
    Text* label;
};

// The label is a child box that leaves 10 units free at each side and 5 above and below. The
// returned pointers own nothing, so use them only while the scene is alive.
Field MakeField(uitest::UIScene& scene) {
    GameObject& go = scene.Box("Name", {0, 0}, {300, 60});
    go.AddComponent<Image>();
    GameObject& labelObject = scene.Box("Text", {0, 0}, {280, 50}, &go.transform());
    Text& label = labelObject.AddComponent<Text>();
    InputField& field = go.AddComponent<InputField>();
    field.SetTextComponent(&label);
    return {&field, &label};
}

// The whole string arrives in one frame, yet the field still takes it one character at a time, as
// the recorded positions in the validator test show.
void Type(uitest::UIScene& scene, const std::string& text) {
    scene.input().FeedText(text);
    scene.runtime().Frame();
}

TEST(InputField, ValidatorRefusesACharacter) {
    uitest::UIScene scene;
    Field f = MakeField(scene);
    std::vector<int> positions;
    f.field->onValidateInput = [&](const std::string&, int index, char32_t c) -> char32_t {
        // The index is recorded before the decision, so refused characters are counted too.
        positions.push_back(index);
        return c >= '0' && c <= '9' ? 0 : c;  // no digits
    };
    std::vector<std::string> changes;
    f.field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    scene.runtime().Frame();
    // This is the middle of the default 1280 × 800 window, where a box at (0, 0) lies.
    scene.Click(640, 400);
    ASSERT_TRUE(f.field->isFocused());
    Type(scene, "a1b");
    EXPECT_EQ(f.field->text(), "ab");
    EXPECT_EQ(f.label->text(), "ab");
    // 'a' is offered at 0 and '1' at 1. Refusing the digit leaves the text one character long, so
    // 'b' is offered at 1 again.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 1}));
    // Three characters were typed but only two changes are heard: a refused character raises no
    // event.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab"}));
}

TEST(InputField, BuiltInValidations) {
    struct Case {
        InputField::CharacterValidation validation;
        const char* typed;
        const char* expected;
    };
    // Integer takes a minus only at the start, Decimal keeps the first point, Name capitalises
    // each word and drops the doubled space, and EmailAddress keeps the first @.
    const Case cases[] = {
        {InputField::CharacterValidation::Integer, "-12-3a", "-123"},
        {InputField::CharacterValidation::Decimal, "3.1.4", "3.14"},
        {InputField::CharacterValidation::Alphanumeric, "ab_9!", "ab9"},
        {InputField::CharacterValidation::Name, "anna  lee", "Anna Lee"},
        {InputField::CharacterValidation::EmailAddress, "a@b@c.d", "a@bc.d"},
    };
    // A new scene for each case keeps the text of one case out of the next.
    for (const Case& c : cases) {
        uitest::UIScene scene;
        Field f = MakeField(scene);
        f.field->SetCharacterValidation(c.validation);
        scene.runtime().Frame();
        f.field->ActivateInputField();
        Type(scene, c.typed);
        EXPECT_EQ(f.field->text(), c.expected) << c.typed;
    }
}

TEST(InputField, LimitBackspaceSubmitAndCancel) {
    uitest::UIScene scene;
    Field f = MakeField(scene);
    f.field->SetCharacterLimit(4);
    std::string submitted, ended;
    f.field->onSubmit.AddListener([&](const std::string& t) { submitted = t; });
    f.field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    scene.runtime().Frame();
    f.field->ActivateInputField();
    Type(scene, "abcdef");
    EXPECT_EQ(f.field->text(), "abcd");
    scene.Key(KeyCode::Backspace);
    EXPECT_EQ(f.field->text(), "abc");
    // Return does three things at once: it submits, ends the edit and drops the focus.
    scene.Key(KeyCode::Return);
    EXPECT_EQ(submitted, "abc");
    EXPECT_EQ(ended, "abc");
    EXPECT_FALSE(f.field->isFocused());
    // Escape puts back the text the edit started with.
    f.field->ActivateInputField();
    // Activating again keeps the old text, and the new character goes after it. Three characters
    // plus one just fit the limit of 4.
    Type(scene, "x");
    EXPECT_EQ(f.field->text(), "abcx");
    scene.Key(KeyCode::Escape);
    EXPECT_TRUE(f.field->wasCanceled());
    EXPECT_EQ(f.field->text(), "abc");
}

TEST(InputField, PasswordShowsAsterisks) {
    uitest::UIScene scene;
    Field f = MakeField(scene);
    f.field->SetContentType(InputField::ContentType::Password);
    f.field->SetText("pin1");
    // The mask touches only the label; text() still gives the real value. No frame has run, so
    // SetText itself must refresh the label.
    EXPECT_EQ(f.label->text(), "****");
    EXPECT_EQ(f.field->text(), "pin1");
}

}  // namespace
