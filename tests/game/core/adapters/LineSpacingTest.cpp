// English text gets the wider line spacing when its adapter is enabled; any other code, even "en", the plain one.
#include "game/core/adapters/LineSpacing.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/game/content/LocaleTestSupport.h"

namespace {

class LineSpacingTest : public testsupport::LocaleTest {
  protected:
    // The label starts at 2, a spacing that neither expected result uses, so a reading of 1.3 or
    // 1.0 can only have been set by the component added last.
    engine::Text& SpacedLabel() {
        engine::Text& text = Label("Body", {400, 200}, "Colour the picture");
        text.SetLineSpacing(2);
        text.gameObject().AddComponent<LineSpacing>();
        return text;
    }
};

TEST_F(LineSpacingTest, FollowsTheLanguageWhenEnabled) {
    LocaleManager& manager = StartManager();
    ASSERT_EQ(manager.currentLocale->languageLocale, "EN");
    engine::Text& text = SpacedLabel();
    EXPECT_FLOAT_EQ(text.lineSpacing(), 1.3f);

    ChangeAndWait(manager, "DE");
    EXPECT_FLOAT_EQ(text.lineSpacing(), 1.3f);  // a change alone is not followed
    // Switching the object off and on enables the adapter again, which is when it reads the
    // current language.
    text.gameObject().SetActive(false);
    text.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(text.lineSpacing(), 1.0f);

    // A copy is changed so that the manager's own locale keeps its code. The manager points at
    // this local meanwhile, so the pointer has to be put back before the test returns.
    Locale lowerCase = *manager.currentLocale;
    lowerCase.languageLocale = "en";
    manager.currentLocale = &lowerCase;
    text.gameObject().SetActive(false);
    text.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(text.lineSpacing(), 1.0f);
    manager.currentLocale = manager.GetLocaleFromCode("EN");
}

TEST_F(LineSpacingTest, WithoutALocaleManagerTheSpacingIsPlain) {
    Runtime();
    EXPECT_FLOAT_EQ(SpacedLabel().lineSpacing(), 1.0f);
}

}  // namespace
