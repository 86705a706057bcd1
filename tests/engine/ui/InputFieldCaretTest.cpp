// An input field's caret and selection: where they sit in the text, that they are drawn, blink, and how
// the selection is made and replaced.
#include <gtest/gtest.h>

#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCaretLayout.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// Fixture with one focusable field and its label, laid out so that canvas units are screen pixels.
// Tests feed keys and text through the scene's input, then compare three views of the result: the
// field's indices, the spots computed from the label's layout, and the pixels drawn.
class InputFieldCaretTest : public testing::Test {
  protected:
    uitest::UIScene scene{640, 400};
    // Both pointers are set in SetUp and refer to components of the scene's objects; the fixture
    // does not own them.
    InputField* field = nullptr;
    Text* label = nullptr;

    void SetUp() override {
        // One canvas unit one pixel; a white box with black text at its left.
        scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        GameObject& box = scene.Box("Name", {0, 0}, {300, 60});
        box.AddComponent<Image>();
        GameObject& text = scene.Box("Text", {0, 0}, {280, 50}, &box.transform());
        label = &text.AddComponent<Text>();
        label->SetFontSize(30);
        label->SetColor({0, 0, 0, 1});
        // Left alignment puts the caret of an empty field at the label's left edge, which the
        // first test checks.
        label->SetAlignment(TextAnchor::MiddleLeft);
        field = &box.AddComponent<InputField>();
        field->SetTextComponent(label);
        scene.runtime().Frame();
    }
    // The text is only queued by FeedText; the frame after it lets the field take it in and
    // redraw. The field must already be active.
    void Type(const std::string& text) {
        scene.input().FeedText(text);
        scene.runtime().Frame();
    }
    // Shift stays down while the key is handled, so the key extends the selection instead of
    // moving the caret alone.
    void WithShift(KeyCode key) {
        scene.input().FeedKey(KeyCode::LeftShift, true);
        scene.Key(key);
        scene.input().FeedKey(KeyCode::LeftShift, false);
        scene.runtime().Frame();
    }
    Color32 Pixel(float x, float y) {
        auto& fb = *scene.runtime().Service<FrameCompositor>().framebuffer();
        int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
        return fb.pixelData()[static_cast<size_t>(py) * fb.width() + px];
    }
    // Screen pixels of the caret's colour in the middle row of the line around the caret's spot.
    int CaretPixels(const CaretSpot& spot) {
        // The spot is in the label's local space and has to be transformed before it can index the
        // screen.
        Vector3 at = label->transform().TransformPoint({spot.x, (spot.top + spot.bottom) / 2, 0});
        int n = 0;
        // Looks three pixels to each side, since the caret is thin and rounding may shift it. The
        // match is exact, so solid black letters do not count.
        for (int dx = -3; dx <= 3; ++dx)
            n += Pixel(at.x + dx, at.y) == Color32(50, 50, 50, 255) ? 1 : 0;
        return n;
    }
    // Right edge of the drawn glyphs, in the same space as a caret spot's x. With no glyphs it
    // stays at -1e9.
    float RightmostInk() {
        float right = -1e9f;
        for (const TextGlyphQuad& q : label->cachedTextGenerator().quads())
            right = std::max(right, q.max.x);
        return right;
    }
};

}  // namespace

TEST_F(InputFieldCaretTest, CaretIsDrawnAfterTheTypedTextOnlyWhileFocused) {
    CaretSpot start = CaretSpotAt(*label, 0);
    EXPECT_EQ(CaretPixels(start), 0) << "no caret before focus";
    // The caret's graphic does not exist until the field is first activated.
    EXPECT_EQ(field->caretGraphic(), nullptr);

    field->ActivateInputField();
    scene.runtime().Frame();
    ASSERT_TRUE(field->caretGraphic());
    EXPECT_NEAR(start.x, label->GetPixelAdjustedRect().xMin(), 0.01f) << "an empty field's caret is at its left";
    EXPECT_GT(start.top - start.bottom, 20) << "as tall as a line";
    EXPECT_GT(CaretPixels(start), 0);

    Type("Mia");
    CaretSpot end = CaretSpotAt(*label, field->caretPosition());
    EXPECT_EQ(field->caretPosition(), 3);
    // The caret follows the letter's advance, not its ink, hence the tolerance.
    EXPECT_NEAR(end.x, RightmostInk(), 4) << "just after the last letter";
    EXPECT_GT(end.x, start.x + 30);
    EXPECT_GT(CaretPixels(end), 0);
    EXPECT_EQ(CaretPixels(start), 0) << "the caret moved with the text";

    // A space is advance without ink: the caret still moves past it.
    Type(" ");
    EXPECT_GT(CaretSpotAt(*label, 4).x, end.x + 3);

    scene.Key(KeyCode::Home);
    EXPECT_EQ(field->caretPosition(), 0);
    EXPECT_GT(CaretPixels(CaretSpotAt(*label, 0)), 0);

    field->DeactivateInputField();
    scene.runtime().Frame();
    EXPECT_EQ(CaretPixels(CaretSpotAt(*label, 0)), 0) << "hidden once editing ends";
}

TEST_F(InputFieldCaretTest, CaretBlinksAndShowsAgainWhenItMoves) {
    field->ActivateInputField();
    Type("ab");
    CaretSpot spot = CaretSpotAt(*label, 2);
    EXPECT_GT(CaretPixels(spot), 0);
    // 0.85 blinks a second: hidden from about 0.59 s to 1.18 s after it last moved.
    scene.runtime().RunFor(0.7);
    EXPECT_FALSE(field->caretVisible());
    EXPECT_EQ(CaretPixels(spot), 0);
    // Pressed during the hidden half of the blink, so the caret can only be visible if moving it
    // restarts the cycle.
    scene.Key(KeyCode::LeftArrow);
    EXPECT_TRUE(field->caretVisible());
    EXPECT_GT(CaretPixels(CaretSpotAt(*label, 1)), 0);
    field->SetCaretBlinkRate(0);
    // The same wait that hid the caret above.
    scene.runtime().RunFor(0.7);
    EXPECT_TRUE(field->caretVisible()) << "no blinking";
}

TEST_F(InputFieldCaretTest, SelectionIsDrawnAndReplacedByTyping) {
    field->ActivateInputField();
    Type("Leo");
    WithShift(KeyCode::LeftArrow);
    WithShift(KeyCode::LeftArrow);
    // The anchor stays where the selection began while the focus moves 3, 2, 1, so the anchor can
    // be the larger index. The selected text is "eo".
    EXPECT_EQ(field->selectionAnchorPosition(), 3);
    EXPECT_EQ(field->selectionFocusPosition(), 1);
    auto boxes = SelectionBoxes(*label, 1, 3);
    // Stops the test here if there is no box, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].xMin(), CaretSpotAt(*label, 1).x, 0.01f);
    EXPECT_NEAR(boxes[0].xMax(), CaretSpotAt(*label, 3).x, 0.01f);
    // The box is tinted with the selection colour (light blue over white): count its bluish pixels.
    int bluish = 0, total = 0;
    for (float x = boxes[0].xMin() + 1; x < boxes[0].xMax() - 1; x += 1)
        for (float y = boxes[0].yMin() + 1; y < boxes[0].yMax() - 1; y += 1) {
            Vector3 at = label->transform().TransformPoint({x, y, 0});
            Color32 c = Pixel(at.x, at.y);
            // White, black and the greys between them have equal blue and red, so only tinted
            // pixels pass.
            bluish += c.b > c.r + 30 ? 1 : 0;
            ++total;
        }
    EXPECT_GT(bluish, total / 2);
    EXPECT_EQ(CaretPixels(CaretSpotAt(*label, 1)), 0) << "no caret over a selection";

    // Replaces "eo" and leaves the caret after the inserted text: "L" + "ia".
    Type("ia");
    EXPECT_EQ(field->text(), "Lia");
    EXPECT_FALSE(field->hasSelection());
    EXPECT_EQ(field->caretPosition(), 3);

    scene.input().FeedKey(KeyCode::LeftControl, true);
    scene.Key(KeyCode::A);
    scene.input().FeedKey(KeyCode::LeftControl, false);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionFocusPosition(), 3);
    // Removes the whole selection, not just one character.
    scene.Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    Type("Zoe");
    // Selects from anchor 3 back to focus 0. A plain step right from the focus would give 1, so
    // the 3 expected below proves the collapse.
    WithShift(KeyCode::Home);
    scene.Key(KeyCode::RightArrow);  // collapses to the selection's right side
    EXPECT_FALSE(field->hasSelection());
    EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(InputFieldCaretTest, TypedMarkupIsShownAsTyped) {
    field->ActivateInputField();
    Type("<b>x");
    EXPECT_EQ(label->text(), "<b>x");
    EXPECT_FALSE(label->supportRichText());
    // Read as markup, the tag would vanish and leave only the x.
    EXPECT_EQ(label->cachedTextGenerator().characterCount(), 4) << "every typed character is drawn";
}

TEST_F(InputFieldCaretTest, TypedRightToLeftTextIsShownShapedWithTheCaretAtItsLeft) {
    field->ActivateInputField();
    scene.runtime().Frame();
    Type("سلام");
    EXPECT_EQ(field->text(), "سلام") << "the field keeps what was typed";
    EXPECT_EQ(label->text(), ArabicShaper::Shape("سلام")) << "the label shows it joined and in display order";
    // Caret positions count characters in typed order, while DisplayIndex maps them to the label's
    // left-to-right order, so the two ends swap.
    EXPECT_EQ(field->DisplayIndex(field->caretPosition()), 0) << "the end of a right-to-left line is its left";
    // Measured on the label, because joining letters can change their number.
    EXPECT_EQ(field->DisplayIndex(0), Utf8::Length(label->text()));

    // Replacing the text must also drop the right-to-left mapping.
    field->SetText("abc");
    scene.runtime().Frame();
    EXPECT_EQ(label->text(), "abc");
    EXPECT_EQ(field->DisplayIndex(2), 2) << "left-to-right text is shown as it is";
}
