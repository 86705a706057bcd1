// Right-to-left mirroring: the direction switch's event, edge mirroring with and without the flip, child and
// single flips, and the digit helpers.
#include <gtest/gtest.h>

#include "engine/text/ArabicShaper.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/content/rtl/EnglishToArabic.h"
#include "game/content/rtl/LTR_RTL_Arabic.h"
#include "game/content/rtl/MirrorDirectionForAllChild.h"
#include "game/content/rtl/MirrorDirectionForSingleObject.h"
#include "game/content/rtl/NumberdigitLangChange.h"
#include "game/content/rtl/numberTextEngllishValue.h"
#include "tests/game/content/LocaleTestSupport.h"

namespace {

using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

// Changes the language and checks what follows from its direction: places, scales and alignments
// of elements, and the digits of numbers. The locale manager brings the language,
// ArabicLanguageController compares its direction with the last one and raises LanguageChange on a
// flip, and the mirroring components on showing elements respond. Most tests therefore call
// Start() first, which sets up the manager and the switch. Elements keep their state between
// changes, so going back to English in the same test shows what is undone and what is not.
class MirroringTest : public testsupport::LocaleTest {
  protected:
    // The locale manager in English and the scene's direction switch, both started.
    LocaleManager& Start() {
        LocaleManager& manager = StartManager();
        engine::GameObject::Create("ArabicLanguageController").AddComponent<ArabicLanguageController>();
        // Lets the switch start and take up English before events are counted.
        Runtime().RunFrames(2);
        // Subscribed after the start-up frames, so directionChanges begins at 0 with the switch
        // already settled. The member keeps the subscription for the length of the test.
        changes_ = engine::Subscription(ArabicLanguageController::LanguageChange, [this] { ++directionChanges; });
        return manager;
    }
    // A text element placed at one anchor point, with the edge mirroring set up by `settings`.
    engine::Text& Placed(Vector2 anchor, Vector2 pivot, float x, TextAnchor alignment,
                         const std::function<void(LTR_RTL_Arabic&)>& settings = {}) {
        engine::Text& text = Label("Placed", {100, 40}, "Text");
        engine::RectTransform& rect = *text.rectTransform();
        // Equal minimum and maximum anchors, so the element hangs on one point and its position is
        // the distance from it.
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(pivot);
        // The fixed 12 lets the tests see that mirroring leaves the vertical place alone.
        rect.SetAnchoredPosition({x, 12});
        text.SetAlignment(alignment);
        text.gameObject().SetActive(false);
        auto& mirror = text.gameObject().AddComponent<LTR_RTL_Arabic>();
        if (settings)
            settings(mirror);
        text.gameObject().SetActive(true);
        // Gives the component its first frame, so an element made in a right-to-left language is
        // already mirrored on return.
        Runtime().Frame();
        return text;
    }
    int directionChanges = 0;

  private:
    engine::Subscription changes_;
};

// The counter follows the direction, not the language: English to Arabic gives 1, Persian leaves
// it at 1, German gives 2 and English leaves it at 2.
TEST_F(MirroringTest, OnlyAFlipOfDirectionRaisesTheEvent) {
    LocaleManager& manager = Start();
    EXPECT_EQ(directionChanges, 0);
    ChangeAndWait(manager, "AR");
    EXPECT_EQ(directionChanges, 1);
    EXPECT_TRUE(ArabicLanguageController::Instance->IsArabicLanguage);
    ChangeAndWait(manager, "FA");
    EXPECT_EQ(directionChanges, 1) << "Arabic to Persian stays right to left";
    ChangeAndWait(manager, "DE");
    EXPECT_EQ(directionChanges, 2);
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(directionChanges, 2);
    EXPECT_FALSE(ArabicLanguageController::Instance->IsArabicLanguage);
}

TEST_F(MirroringTest, TheSwitchStartsFromTheLanguageInForce) {
    Runtime();
    // Saved before any manager exists, so Hebrew is the language in force when the manager is
    // created later. Start() is not used because it would create the manager too early.
    engine::PlayerPrefs::SetString(game::prefs::kCurrentLocaleCode, "IW");
    auto& direction = engine::GameObject::Create("Switch").AddComponent<ArabicLanguageController>();
    Runtime().RunFrames(2);
    EXPECT_FALSE(direction.IsArabicLanguage) << "waits for the locale manager";
    LocaleManager::Instance();
    Runtime().RunFrames(2);
    EXPECT_TRUE(direction.IsArabicLanguage);
    auto& second = engine::GameObject::Create("Second").AddComponent<ArabicLanguageController>();
    EXPECT_EQ(ArabicLanguageController::Instance.get(), &direction) << "the first one stays the instance";
    (void)second;
}

// Anchor and pivot go from 0 to 1 across and the offset changes sign, so 40 in from the left edge
// becomes 40 in from the right.
TEST_F(MirroringTest, ALeftMiddleElementMovesToTheRightEdgeAndBack) {
    LocaleManager& manager = Start();
    engine::Text& text = Placed({0, 0.5f}, {0, 0.5f}, 40, TextAnchor::MiddleLeft);
    engine::RectTransform& rect = *text.rectTransform();
    ChangeAndWait(manager, "AR");
    EXPECT_EQ(rect.anchorMin(), (Vector2{1, 0.5f}));
    EXPECT_EQ(rect.anchorMax(), (Vector2{1, 0.5f}));
    EXPECT_EQ(rect.pivot(), (Vector2{1, 0.5f}));
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{-40, 12}));
    EXPECT_EQ(text.alignment(), TextAnchor::MiddleRight);
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(rect.anchorMin(), (Vector2{0, 0.5f}));
    EXPECT_EQ(rect.pivot(), (Vector2{0, 0.5f}));
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{40, 12}));
    EXPECT_EQ(text.alignment(), TextAnchor::MiddleLeft);
}

TEST_F(MirroringTest, AFlippedElementFollowsItsWidth) {
    LocaleManager& manager = Start();
    engine::Text& text =
        Placed({0, 0.5f}, {0, 0.5f}, 40, TextAnchor::MiddleLeft, [](LTR_RTL_Arabic& m) { m.IsDirectionChange = true; });
    engine::RectTransform& rect = *text.rectTransform();
    ChangeAndWait(manager, "AR");
    EXPECT_EQ(rect.localScale(), (Vector3{-1, 1, 1}));
    // A scale of -1 turns the element over to the other side of its pivot, so it is also moved by
    // its width of 100: -40 - 100 = -140.
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{-140, 12}));
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(rect.localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{40, 12}));
}

TEST_F(MirroringTest, EdgeRowsAndTheirAlignments) {
    struct Case {
        Vector2 anchor, pivot;
        TextAnchor before;
        Vector2 anchorAfter, pivotAfter;
        TextAnchor after;
    };
    // Anchor and pivot are mirrored separately: 0 and 1 change places across, 0.5 stays, and the
    // vertical part is kept. In the fifth case both are centred, so the alignment alone changes;
    // an anchor off the edges, such as 0.3, leaves everything as it was.
    const Case cases[] = {
        {{1, 1}, {1, 1}, TextAnchor::UpperRight, {0, 1}, {0, 1}, TextAnchor::UpperRight},  // top right keeps it
        {{0, 1}, {0, 1}, TextAnchor::UpperLeft, {1, 1}, {1, 1}, TextAnchor::UpperRight},
        {{1, 0}, {1, 0}, TextAnchor::LowerRight, {0, 0}, {0, 0}, TextAnchor::LowerLeft},
        {{0, 0}, {0.5f, 0}, TextAnchor::LowerLeft, {1, 0}, {0.5f, 0}, TextAnchor::LowerRight},  // centred pivot kept
        {{0.5f, 1}, {0.5f, 0.5f}, TextAnchor::UpperLeft, {0.5f, 1}, {0.5f, 0.5f}, TextAnchor::UpperRight},
        {{0.3f, 0.3f}, {0, 0}, TextAnchor::UpperLeft, {0.3f, 0.3f}, {0, 0}, TextAnchor::UpperLeft},  // no row
    };
    LocaleManager& manager = Start();
    std::vector<engine::Text*> texts;
    // All elements are placed before the one change, so a single event has to mirror them all.
    for (const Case& c : cases)
        texts.push_back(&Placed(c.anchor, c.pivot, 40, c.before));
    ChangeAndWait(manager, "AR");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i]->rectTransform()->anchorMin(), cases[i].anchorAfter);
        EXPECT_EQ(texts[i]->rectTransform()->pivot(), cases[i].pivotAfter);
        EXPECT_EQ(texts[i]->alignment(), cases[i].after);
    }
}

// The top-left row swaps the alignment with the setting on or off, here from right to left. The
// right-middle row does so just when the setting is on.
TEST_F(MirroringTest, TheTopLeftRowAlignsEvenWithoutTheSwapSetting) {
    LocaleManager& manager = Start();
    engine::Text& text =
        Placed({0, 1}, {0, 1}, 0, TextAnchor::UpperRight, [](LTR_RTL_Arabic& m) { m.IsTextDirectionChange = false; });
    engine::Text& other = Placed({1, 0.5f}, {1, 0.5f}, 0, TextAnchor::MiddleRight,
                                 [](LTR_RTL_Arabic& m) { m.IsTextDirectionChange = false; });
    ChangeAndWait(manager, "AR");
    EXPECT_EQ(text.alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(other.alignment(), TextAnchor::MiddleRight) << "other rows keep it without the setting";
}

TEST_F(MirroringTest, AnElementWithoutTextStillMoves) {
    LocaleManager& manager = Start();
    // A bare element without a text: the anchor and offset must be mirrored even though there is
    // no alignment to change.
    engine::GameObject& box = engine::GameObject::CreateUI("Box", &CanvasRoot());
    box.rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    box.rectTransform()->SetAnchoredPosition({25, 0});
    box.AddComponent<LTR_RTL_Arabic>();
    ChangeAndWait(manager, "AR");
    EXPECT_EQ(box.rectTransform()->anchorMin(), (Vector2{1, 0.5f}));
    EXPECT_EQ(box.rectTransform()->anchoredPosition(), (Vector2{-25, 0}));
}

TEST_F(MirroringTest, ElementsMadeInARightToLeftLanguageMirrorOnTheirFirstFrame) {
    LocaleManager& manager = Start();
    // Arabic is already in force, so no event will reach the new elements; they have to look at
    // the direction themselves when they start.
    ChangeAndWait(manager, "AR");
    engine::Text& late = Placed({0, 0.5f}, {0, 0.5f}, 40, TextAnchor::MiddleLeft);
    EXPECT_EQ(late.rectTransform()->anchoredPosition(), (Vector2{-40, 12}));
    // With isChangeinText the element catches up whenever it is enabled again.
    engine::Text& caught =
        Placed({0, 0.5f}, {0, 0.5f}, 40, TextAnchor::MiddleLeft, [](LTR_RTL_Arabic& m) { m.isChangeinText = true; });
    Runtime().RunFrames(2);
    EXPECT_EQ(caught.rectTransform()->anchoredPosition(), (Vector2{-40, 12}));
    // While hidden the element does not hear the change, so it stays mirrored in English until it
    // is shown again and has had its frames.
    caught.gameObject().SetActive(false);
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(caught.rectTransform()->anchoredPosition(), (Vector2{-40, 12})) << "missed while hidden";
    caught.gameObject().SetActive(true);
    Runtime().RunFrames(2);
    EXPECT_EQ(caught.rectTransform()->anchoredPosition(), (Vector2{40, 12}));
    // This one was showing during the change and moved back with the event.
    EXPECT_EQ(late.rectTransform()->anchoredPosition(), (Vector2{40, 12}));
}

TEST_F(MirroringTest, AChildFlipHappensOnce) {
    LocaleManager& manager = Start();
    // The row is made after the change, so its flip comes from the component's own start and not
    // from the event.
    ChangeAndWait(manager, "AR");
    engine::GameObject& row = engine::GameObject::CreateUI("Row", &CanvasRoot());
    engine::GameObject& child = engine::GameObject::CreateUI("Child", &row.transform());
    engine::GameObject::CreateUI("Grandchild", &child.transform());
    auto& flip = row.AddComponent<MirrorDirectionForAllChild>();
    Runtime().RunFrames(2);
    for (int shown = 0; shown < 2; ++shown) {
        row.SetActive(false);
        Runtime().Frame();
        row.SetActive(true);
        Runtime().RunFrames(2);
    }
    EXPECT_TRUE(flip.IsDirectionChange);
    EXPECT_EQ(row.transform().localScale().x, -1);
    // The child inherits the row's -1 as well, and -1 times -1 is 1: the order within the row is
    // mirrored while the child's own picture reads normally. The grandchild needs no flip, since
    // it inherits that result.
    EXPECT_EQ(child.transform().localScale().x, -1);
    EXPECT_EQ(child.transform().GetChild(0)->localScale().x, 1) << "only direct children";
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(row.transform().localScale().x, 1);
    EXPECT_EQ(child.transform().localScale().x, 1);
}

TEST_F(MirroringTest, ASingleFlipCanMoveTheElement) {
    LocaleManager& manager = Start();
    engine::GameObject& arrow = engine::GameObject::CreateUI("Arrow", &CanvasRoot());
    arrow.rectTransform()->SetAnchoredPosition({-300, 10});
    // Off until PositionUpdate is set, so the component starts with its settings complete.
    arrow.SetActive(false);
    auto& flip = arrow.AddComponent<MirrorDirectionForSingleObject>();
    flip.Delay = 0.2f;
    // A place and not an offset: from (-300, 10) the arrow goes to (300, 20), where adding would
    // give (0, 30).
    flip.PositionUpdate = {300, 20, 0};
    arrow.SetActive(true);
    ChangeAndWait(manager, "AR");
    EXPECT_EQ(arrow.transform().localScale().x, -1);
    EXPECT_EQ(arrow.rectTransform()->anchoredPosition(), (Vector2{300, 20}));
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(arrow.transform().localScale().x, 1);
    EXPECT_EQ(arrow.rectTransform()->anchoredPosition(), (Vector2{300, 20})) << "the position is not restored";
}

TEST_F(MirroringTest, ArabicIndicDigitsBecomeLatin) {
    EXPECT_EQ(ArabicLanguageController::ConvertArabicNumberToEnglishNumber("٢٠٢٤"), "2024");
    // Just the Arabic-Indic digits are turned. The Persian forms of 2 and 0 are other characters
    // and stay, as does the text around them.
    EXPECT_EQ(ArabicLanguageController::ConvertArabicNumberToEnglishNumber("abc ۲۰ ١x"), "abc ۲۰ 1x");
}

TEST_F(MirroringTest, NumbersTakeTheLanguagesDigits) {
    LocaleManager& manager = Start();
    ArabicLanguageController& direction = *ArabicLanguageController::Instance;
    struct Case {
        const char* code;
        engine::DigitStyle style;
    };
    // Hebrew takes the Urdu digits here, although LocaleText_uGUI::GetNumberFormatForLanguage
    // gives it style 0.
    for (const Case& c : {Case{"AR", engine::DigitStyle::Arabic}, Case{"FA", engine::DigitStyle::Persian},
                          Case{"UR", engine::DigitStyle::Urdu}, Case{"IW", engine::DigitStyle::Urdu}}) {
        ChangeAndWait(manager, c.code);
        // Without an object nothing is styled and the returned string is all that counts. The
        // fourth argument marks a gameplay number, which comes back unchanged in the second call.
        EXPECT_EQ(direction.NumberConvertToArabic("2024", nullptr, 0, false, false),
                  engine::ArabicShaper::ShapeNumber("2024", c.style))
            << c.code;
        EXPECT_EQ(direction.NumberConvertToArabic("2024", nullptr, 0, true, false), "2024")
            << "gameplay numbers stay unless gameplay is localised";
    }
    engine::Text& score = Label("Score", {100, 40});
    score.SetResizeTextMaxSize(30);
    // Must be off beforehand, or finding it on below would prove nothing.
    ASSERT_FALSE(score.alignByGeometry());
    const float size = score.fontSize();
    // The 4 is added to both the size and the best-fit maximum, 30 + 4 = 34. The element is
    // prepared and given its component even though a gameplay number keeps its Latin digits.
    direction.NumberConvertToArabic("7", &score.gameObject(), 4, true, false);
    EXPECT_EQ(score.fontSize(), size + 4);
    EXPECT_EQ(score.resizeTextMaxSize(), 34);
    EXPECT_TRUE(score.alignByGeometry()) << "placed by its digits' ink";
    EXPECT_NE(score.gameObject().GetComponent<EnglishToArabic>(), nullptr);
}

TEST_F(MirroringTest, LeftToRightNumbersUseTheDigitTextsAndTheToggle) {
    LocaleManager& manager = Start();
    ArabicLanguageController& direction = *ArabicLanguageController::Instance;
    ChangeAndWait(manager, "HI");
    engine::Text& score = Label("Score", {100, 40}, "12");
    EXPECT_EQ(direction.NumberConvertToArabic("12", &score.gameObject(), 0, false, false), "12");
    // The last argument asks for the language's own digits, put together from the table's digit
    // texts; without it the number stays Latin.
    EXPECT_EQ(direction.NumberConvertToArabic("12", &score.gameObject(), 0, false, true), "१२");
    // The call leaves a component on the element holding both spellings, which the toggle uses
    // later.
    auto* values = score.gameObject().GetComponent<numberTextEngllishValue>();
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->EnglishValue, "12");
    EXPECT_EQ(values->OtherLangValue, "१२");
    // No object is passed in the next call, so the Hindi spellings stored on the score remain.
    ChangeAndWait(manager, "ZU");  // no digit texts in this table: the number itself
    EXPECT_EQ(direction.NumberConvertToArabic("12", nullptr, 0, false, true), "12");

    auto& toggle = engine::GameObject::Create("DigitToggle").AddComponent<NumberdigitLangChange>();
    // The first click gives Latin digits and later ones alternate. The language is now ZU, so the
    // Hindi digits of the second click can only come from the stored values.
    toggle.OnButtonClick();
    EXPECT_EQ(score.text(), "12");
    toggle.OnButtonClick();
    EXPECT_EQ(score.text(), "१२");
    toggle.OnButtonClick();
    EXPECT_EQ(score.text(), "12");
}

// One request, three results: nothing in a left-to-right language, Latin digits in Arabic, and
// Arabic digits once gameplay is localised.
TEST_F(MirroringTest, TheConversionRequestTurnsDigitsLatinInRightToLeftLanguages) {
    LocaleManager& manager = Start();
    engine::Text& score = Label("Score", {100, 40}, "٣٤");
    score.gameObject().AddComponent<EnglishToArabic>();
    ArabicLanguageController::EnglishToArabic.Invoke();
    EXPECT_EQ(score.text(), "٣٤") << "left to right: nothing";
    ChangeAndWait(manager, "AR");
    ArabicLanguageController::EnglishToArabic.Invoke();
    EXPECT_EQ(score.text(), "34");
    // The central controller is created here, so the request before it ran without one and
    // produced Latin digits.
    CentralController().isGameplayLocalize = true;
    ArabicLanguageController::EnglishToArabic.Invoke();
    EXPECT_EQ(score.text(), engine::ArabicShaper::Shape("34", engine::DigitStyle::Arabic));
}

}  // namespace
