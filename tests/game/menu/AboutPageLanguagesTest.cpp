// The about page across languages: the page text component's delayed right-to-left shaping (Hebrew wrapped as
// every other Hebrew text, exempt ids left plain, an empty id keeping its own text), the Nepali font, the body
// mask and the input lock of the right-to-left tabs, and section jumps outside 1 to 6.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/FrameCompositor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/AboutPageRtlLineWrapper.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"
#include "game/menu/AboutusNew.h"
#include "game/menu/story/AboutTextComponents.h"
#include "game/menu/story/ScrollPositionManager.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;

namespace {

class AboutPageLanguages : public testing::Test {
  protected:
    // Returns only after the new table has arrived and two more frames have run, so texts read
    // afterwards are in the new language. The ASSERT ends just this helper, not the calling test.
    void Language(const std::string& code) {
        ASSERT_TRUE(run.ChangeLanguage(code)) << "the table never arrived";
        run.Frames(2);
    }
    AboutusNew& OpenPage() {
        EXPECT_NE(run.stack().SpawnUIScreen("ForParents", false, true), nullptr);
        run.runtime->RunFor(1.5);  // faded in, the opening lock over
        return *AboutusNew::Instance;
    }
    // The tests that loop over languages open a new page in each round, so the old one gets a full
    // second to go away first.
    void ClosePage() {
        run.stack().OnBackButtonPressed(true);
        run.runtime->RunFor(1.0);
    }
    float Y(engine::GameObject* object) { return object->rectTransform()->anchoredPosition().y; }

    testsupport::MainSceneRun run;
};

TEST_F(AboutPageLanguages, RightToLeftTextsShowPlainThenTheirShapedFormAndExemptIdsStayPlain) {
    struct Case {
        const char* language;
        const char* id;  // "" keeps the template's text
        bool wrapping;
        // Shaped is the right-to-left form without line breaks, Wrapped is that form cut into
        // lines, Hebrew has a wrapper of its own, and Plain means the text never changes. Hebrew
        // comes out the same with wrapping on or off, while for Arabic the flag decides between
        // Shaped and Wrapped.
        enum { Shaped, Wrapped, Hebrew, Plain } after;
    };
    const Case cases[] = {
        {"AR", "txtAboutBody1", false, Case::Shaped},     {"AR", "txtAboutBody1", true, Case::Wrapped},
        {"AR", "txtEducationalBooks", true, Case::Plain}, {"AR", "", true, Case::Plain},
        {"IW", "txtAboutBody1", true, Case::Hebrew},  // wrapped as every other Hebrew text, not left in logical order
        {"IW", "txtAboutBody1", false, Case::Hebrew},     {"IW", "txtTShirtForToddler", false, Case::Plain},
    };
    engine::GameObject& canvas = *engine::GameObject::Find("UICanvas");
    std::string language;
    for (const Case& c : cases) {
        const std::string where = std::string(c.language) + " '" + c.id + "' wrapping " + (c.wrapping ? "on" : "off");
        // The language is changed only when the next case needs another one, as a change has to
        // wait for its table. The exempt ids are added after the change so that they land in the
        // new language's table.
        if (language != c.language) {
            language = c.language;
            Language(language);
            // The exempt ids are texts of other pages; here they carry a long text like any other.
            LocaleManager& locales = *LocaleManager::Instance();
            const std::string body = locales.GetTextFromID("txtAboutBody1");
            locales.xDocLocaleDic.Add("txtEducationalBooks", body);
            locales.xDocLocaleDic.Add("txtTShirtForToddler", body);
        }
        engine::GameObject& holder = engine::AddUIObject(canvas, "Holder", engine::Placement::Centre({600, 600}));
        // Kept inactive until the component has its id, wrapping flag and delay, so that it first
        // wakes with those values and not with its defaults.
        holder.SetActive(false);
        engine::Text& text = game::screenkit::Label(holder, "Caption", "Our story", 28, engine::Placement::Stretch(),
                                                    engine::TextAnchor::UpperRight);
        auto& custom = text.gameObject().AddComponent<CustomTextScript>();
        custom.txtID = c.id;
        custom.iswrappingfixrequired = c.wrapping;
        custom.delayedLoad = 0.5f;
        holder.SetActive(true);

        // An empty id has no entry to look up, so the label's own "Our story" is expected.
        const std::string plain = *c.id ? LocaleManager::Instance()->GetTextFromID(c.id) : "Our story";
        // A missing entry would make both sides empty, and the comparisons below would then pass
        // without proving anything.
        ASSERT_FALSE(plain.empty()) << where;
        EXPECT_EQ(text.text(), plain) << where << ": shown unshaped at once";
        EXPECT_EQ(text.font(), LocaleManager::Instance()->currentLocale->LanguageFont) << where;
        // With a delay of 0.5 seconds the text is checked at 0.3, when it must still be plain, and
        // again at 0.7, when the shaping must be done.
        run.runtime->RunFor(0.3);
        EXPECT_EQ(text.text(), plain) << where << ": not before the delay";
        run.runtime->RunFor(0.4);
        const std::string shown = text.text();
        switch (c.after) {
            case Case::Plain:
                EXPECT_EQ(shown, plain) << where;
                break;
            case Case::Shaped:
                EXPECT_EQ(shown, AboutPageRtlLineWrapper::Shape(plain, 0)) << where;
                EXPECT_EQ(shown.find('\n'), std::string::npos) << where;
                break;
            case Case::Wrapped:
                // The wrapper is given the text element itself because the line breaks depend on
                // it: the same string would break elsewhere in another box.
                EXPECT_EQ(shown, AboutPageRtlLineWrapper::Wrap(plain, &text, 0)) << where;
                EXPECT_NE(shown.find('\n'), std::string::npos) << where << ": cut into the element's lines";
                break;
            case Case::Hebrew:
                EXPECT_EQ(shown, AboutPageRtlLineWrapper::WrapHebrew(plain, &text, 0)) << where;
                EXPECT_NE(shown.find('\n'), std::string::npos) << where << ": cut into the element's lines";
                break;
        }
        // The expected text comes from the same helpers the component may use, so helpers that
        // returned their input unchanged would pass the checks above. This makes sure that
        // something was shaped.
        if (c.after != Case::Plain) {
            EXPECT_NE(shown, plain) << where;
        }
        // Removed at once, so that no caption of an earlier case is still on the canvas when the
        // language changes.
        engine::DestroyImmediate(&holder);
    }
}

TEST_F(AboutPageLanguages, ALanguageChangeWhileHiddenIsAppliedWhenShownAgain) {
    engine::GameObject& object =
        engine::AddUIObject(*engine::GameObject::Find("UICanvas"), "Caption", engine::Placement::Centre({600, 200}));
    // Inactive while the id and the upper case flag are set, so the first showing already uses
    // them.
    object.SetActive(false);
    engine::Text& text =
        game::screenkit::Label(object, "Text", "", 28, engine::Placement::Stretch(), engine::TextAnchor::UpperLeft);
    auto& custom = text.gameObject().AddComponent<CustomTextScript>();
    custom.txtID = "txtAboutHeader1";
    custom.forceUpperCase = true;
    object.SetActive(true);
    const std::string english = text.text();
    EXPECT_EQ(english, CustomTextScript::UpperCase(LocaleManager::Instance()->GetTextFromID("txtAboutHeader1")));

    object.SetActive(false);
    Language("DE");
    // The table has changed by now, but a hidden text keeps its old words.
    EXPECT_EQ(text.text(), english);
    // No frame runs between this and the check, so the new language has to be applied by the
    // activation itself.
    object.SetActive(true);
    EXPECT_EQ(text.text(), CustomTextScript::UpperCase(LocaleManager::Instance()->GetTextFromID("txtAboutHeader1")));
    // Without this, a header that read the same in both languages would pass even if the change
    // had been missed.
    EXPECT_NE(text.text(), english);
    engine::DestroyImmediate(&object);
}

TEST_F(AboutPageLanguages, NepaliTakesTheHindiFontOnlyWhenAskedTo) {
    LocaleManager& locales = *LocaleManager::Instance();
    const auto hindi = locales.GetFontFromLocale("HI");
    ASSERT_NE(hindi, nullptr);
    // Built by hand and passed straight to the component, so the test doesn't depend on a Nepali
    // table or on changing the running language.
    Locale nepali;
    nepali.languageLocale = "NE";  // a language without a font of its own: the text's font, unless Hindi's asked
    for (const bool toHindi : {false, true}) {
        engine::GameObject& object = engine::GameObject::CreateUI("Caption");
        auto& text = object.AddComponent<engine::Text>();
        auto& custom = object.AddComponent<CustomTextScript>();
        custom.isnepalitohindi = toHindi;
        // Remembered before the call: with the flag off, this is the font that must still be there
        // afterwards.
        const auto own = text.font();
        custom.OnLocaleChanged(nepali);
        EXPECT_EQ(text.font(), toHindi ? hindi : own) << "Hindi font asked: " << toHindi;
        engine::DestroyImmediate(&object);
    }
}

TEST_F(AboutPageLanguages, RightToLeftTabsLockInputForASecondAndClipOnlyTheStory) {
    for (const char* code : {"EN", "AR", "IW"}) {
        // Every language of this loop except English is written from right to left.
        const bool rtl = std::string(code) != "EN";
        Language(code);
        AboutusNew& page = OpenPage();
        ASSERT_TRUE(page.FullContentMask);
        EXPECT_TRUE(page.FullContentMask->enabled()) << code << ": the body mask on as the story fades in";
        EXPECT_FLOAT_EQ(page.ForParentHeader->anchoredPosition().y, rtl ? -50 : -30) << code;
        // The gate has to be open at this point, or the closed gate after the click could be a
        // leftover of the opening lock.
        ASSERT_TRUE(ScreenPress::GateOpen()) << code;

        page.HeaderButtonClick(page.ButtonOurStory.get());  // the chosen tab: nothing changes but the lock
        EXPECT_EQ(ScreenPress::GateOpen(), !rtl) << code;
        // The lock is measured from both sides: after 0.9 seconds it still holds, and after 1.1 it
        // must be gone. English never closes the gate in this step.
        run.runtime->RunFor(0.9);
        EXPECT_EQ(ScreenPress::GateOpen(), !rtl) << code << ": locked for a whole second";
        run.runtime->RunFor(0.2);
        EXPECT_TRUE(ScreenPress::GateOpen()) << code;
        EXPECT_EQ(page.currentActiveButton, "Btn_OurStory") << code;

        page.HeaderButtonClick(page.ButtonForParents.get());
        run.runtime->RunFor(1.1);
        ASSERT_EQ(page.currentActiveButton, "Btn_ForParents") << code;
        // Right-to-left pages drop the mask on this tab, while English keeps it on. The return to
        // the story below checks that it is switched on again.
        EXPECT_EQ(page.FullContentMask->enabled(), !rtl) << code;

        page.HeaderButtonClick(page.ButtonOurStory.get());
        run.runtime->RunFor(1.1);
        ASSERT_EQ(page.currentActiveButton, "Btn_OurStory") << code;
        EXPECT_TRUE(page.FullContentMask->enabled()) << code << ": clipped again on the story";
        ClosePage();
    }
}

TEST_F(AboutPageLanguages, SectionsOutsideOneToSixGoToTheNearestHeaderOrOnlyMoveTheScrollbar) {
    AboutusNew& page = OpenPage();
    ScrollPositionManager& manager = *page.scrollPositionManager;
    // The entries are fractions from the top and the scrollbar counts from the bottom, so section
    // n belongs at 1 - p[n - 1].
    const auto& p = manager.SectionPercentages;
    ASSERT_EQ(p.size(), 6u);
    auto jump = [&](int section) {
        page.OnCurrentValuechanged(section);
        run.runtime->RunFor(1.1);  // the jump and the second's lock
        // The page keeps the number it was asked for, even 0 or 7, and doesn't pull it into the
        // range 1 to 6. Only the target of the scrolling is limited.
        EXPECT_EQ(page.CurrentPage, section);
    };
    engine::GameObject* content = page.PageContent.get();
    engine::GameObject* handle = page.handle.get();

    jump(1);
    // The positions of sections 1 and 3 are kept as yardsticks for the jumps that follow.
    const float top = Y(content);
    jump(3);
    const float third = Y(content);
    // Going further down the page moves the content up, so a later section has a larger y.
    EXPECT_GT(third, top);
    // Sections count from 1 and dots from 0, so section 3 belongs to pageDots[2].
    EXPECT_FLOAT_EQ(Y(handle), Y(page.pageDots[2].get()));
    jump(0);  // before the first: the first header
    EXPECT_NEAR(Y(content), top, 0.5f);
    EXPECT_FLOAT_EQ(Y(handle), Y(page.pageDots[0].get()));
    // 1 is the top of the scrollbar.
    EXPECT_FLOAT_EQ(page.scrollbarPoint->value(), 1);
    jump(7);  // beyond the last: the last header
    EXPECT_FLOAT_EQ(Y(handle), Y(page.pageDots[5].get()));
    EXPECT_FLOAT_EQ(page.scrollbarPoint->value(), 1 - p[5]);

    // Without the manager's header list the page's own six headers serve, by number only.
    manager.sectionHeaders.clear();
    jump(3);
    EXPECT_NEAR(Y(content), third, 0.5f);
    // The content moved to section 3, but the handle is still at the sixth dot, where the jump to
    // 7 had left it. The steps below compare with this place to show that it doesn't move again.
    const float handleAt = Y(handle);
    EXPECT_FLOAT_EQ(handleAt, Y(page.pageDots[5].get())) << "a header outside the list moves no handle";
    jump(7);  // no header: the scrollbar goes to the last section and nothing else moves
    EXPECT_FLOAT_EQ(page.scrollbarPoint->value(), 1 - p[5]);
    EXPECT_NEAR(Y(content), third, 0.5f);
    EXPECT_FLOAT_EQ(Y(handle), handleAt);
    // While the header list was filled the same call went to the first header. Now 0 matches no
    // header number, so the content stays at section 3 and only the scrollbar changes.
    jump(0);
    EXPECT_FLOAT_EQ(page.scrollbarPoint->value(), 1 - p[0]);
    EXPECT_NEAR(Y(content), third, 0.5f);
    EXPECT_FLOAT_EQ(Y(handle), handleAt);
}

// The note's real lower edge is worked out from its text, because the box around it may be taller
// or shorter than the words in it.
TEST_F(AboutPageLanguages, TheForParentsDrawingGivesWayToALongerNote) {
    // English leaves room under the note; Arabic's four tall lines reach over the drawing's place.
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    for (const char* code : {"EN", "AR"}) {
        Language(code);
        AboutusNew& page = OpenPage();
        page.HeaderButtonClick(page.ButtonForParents.get());
        run.runtime->RunFor(1.1);
        engine::Transform* found = page.ForParentContent->transform().Find("Picture");
        ASSERT_NE(found, nullptr);
        const engine::Image& picture = *found->gameObject().GetComponent<engine::Image>();
        // The corners start at the bottom left and go on to the top left, so [0].y is the lower
        // edge and [1].y the upper one.
        engine::Vector3 note[4], drawing[4], founder[4];
        page.ForParentText->GetWorldCorners(note);
        found->asRect()->GetWorldCorners(drawing);
        page.ForParentsFoundersText->rectTransform()->GetWorldCorners(founder);
        // Turns the text's local height into world units. If a box of height 300 measured 150 in
        // the world, the scale would be 0.5, and a text 200 high would end 100 below the top of
        // the note.
        const float scale = (note[1].y - note[0].y) / page.ForParentText->rect().height;
        const float noteBottom =
            note[1].y - page.ForParentText->gameObject().GetComponent<engine::Text>()->preferredHeight() * scale;
        // Only English has to keep the drawing. This also makes sure that the placement checks
        // below run at least once.
        if (std::string(code) == "EN") {
            EXPECT_TRUE(picture.enabled()) << "English keeps its drawing";
        }
        // A hidden drawing is accepted for Arabic. If it is shown, in either language, it has to
        // fit between the end of the note and the founder line.
        if (picture.enabled()) {
            EXPECT_LE(drawing[1].y, noteBottom) << code << ": the drawing starts below the note";
            EXPECT_GE(drawing[0].y, founder[1].y) << code << ": and ends above the founder line";
        }
        ClosePage();
    }
}

}  // namespace
