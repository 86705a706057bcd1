/*
 * Builds a screen from code and registers the builder under a path, so that a test can create it
 * through the template registry. The builder makes the object tree from the outside in and leaves
 * pointers to four of its texts in the screen's component. Texts with an id are filled by their
 * own localising component; the number and the Continue label have none and are written whenever
 * the locale changes. The component listens from enable to disable and applies the current locale
 * on enabling, so a language chosen earlier shows too.
 */
#include "tests/game/content/LanguageSampleScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/content/rtl/LTR_RTL_Arabic.h"
#include "game/content/rtl/MirrorDirectionForAllChild.h"

using namespace engine;

namespace sample {

namespace {

const Color kSky{0.62f, 0.84f, 0.96f, 1};
const Color kPanel{1, 1, 1, 1};
const Color kButton{0.99f, 0.73f, 0.20f, 1};
// The one dark colour here, which lets the shot test find ink by looking for red and green below
// 90 and blue below 120. This is about (26, 31, 64); the sky's red is about 158 and the button's
// about 252, so neither counts as ink.
const Color kInk{0.10f, 0.12f, 0.25f, 1};

Image& AddImage(GameObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The authored string is what shows until a localised one replaces it.
Text& AddText(GameObject& object, const std::string& authored, float size, TextAnchor alignment) {
    Text& text = object.AddComponent<Text>();
    text.SetText(authored);
    text.SetFontSize(size);
    text.SetColor(kInk);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);  // scripts with tall lines are not cut off
    return text;
}

// Returns the component so that a caller can set further flags on it, as the message does.
LocaleText_uGUI& Localise(GameObject& object, const std::string& id) {
    auto& localised = object.AddComponent<LocaleText_uGUI>();
    localised.txtID = id;
    return localised;
}

GameObject& BuildLanguageSampleScreen(Transform* parent) {
    GameObject& screen = GameObject::CreateUI("LanguageSampleScreen", parent);
    Place(screen, Placement::Stretch());
    AddImage(screen, kSky);
    auto& behaviour = screen.AddComponent<LanguageSampleScreen>();

    GameObject& title = AddUIObject(screen, "Title", Placement::TopLeft({40, 30}, {700, 80}));
    // The component only points at its texts; the game objects own them.
    behaviour.title = &AddText(title, "Choose a language", 52, TextAnchor::UpperLeft);
    Localise(title, "txtSelectLanguage");
    title.AddComponent<LTR_RTL_Arabic>();

    // The back button goes to the other corner; its notch points to where the text begins.
    GameObject& back = AddUIObject(screen, "Back", Placement::TopRight({40, 30}, {90, 90}));
    back.AddComponent<LTR_RTL_Arabic>();
    // Moving and flipping sit on separate objects: Back changes corner, while Face turns its
    // content round. The notch is 24 wide and centred 33 left of the middle of a 90-wide face, so
    // it spans 0 to 24, and 66 to 90 once mirrored.
    GameObject& face = AddUIObject(back, "Face", Placement::Stretch());
    AddImage(face, kButton);
    GameObject& notch = AddUIObject(face, "Notch", Placement::Centre({24, 44}, {-33, 0}));
    AddImage(notch, kInk);
    face.AddComponent<MirrorDirectionForAllChild>();

    GameObject& panel = AddUIObject(screen, "Panel", Placement::Centre({820, 300}, {0, -10}));
    AddImage(panel, kPanel);

    GameObject& message = AddUIObject(panel, "Message", Placement::Centre({340, 230}));
    // Replaces the centred placement with one tied to the panel's left edge, 40 in from it. The
    // message spans 40 to 380 of the panel's 820 and the right column 400 to 780, which leaves a
    // gap of 20.
    Place(message, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {340, 230}});
    behaviour.message = &AddText(message, "Message", 40, TextAnchor::MiddleLeft);
    // Only this text asks for the wrapping fix, as it is the one meant to run over several lines.
    Localise(message, "txtInternetIssue").iswrappingfixrequired = true;
    message.AddComponent<LTR_RTL_Arabic>();

    GameObject& ready = AddUIObject(panel, "Ready", Placement::Centre({380, 70}));
    // Tied to the right edge, with its middle 50 from the panel's centre line and the number 50 on
    // the other side. At heights of 70 and 80 they stay 25 apart.
    Place(ready, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 50}, {380, 70}});
    AddText(ready, "Ready", 34, TextAnchor::MiddleRight);
    Localise(ready, "txtReadyBundle");
    ready.AddComponent<LTR_RTL_Arabic>();

    GameObject& number = AddUIObject(panel, "Number", Placement::Centre({380, 80}));
    Place(number, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, -50}, {380, 80}});
    // It has no text id, because its digits depend on the language and are written in
    // OnLocaleChanged.
    behaviour.number = &AddText(number, "2024", 60, TextAnchor::MiddleRight);
    number.AddComponent<LTR_RTL_Arabic>();

    GameObject& button = AddUIObject(screen, "Continue", Placement::Bottom(40, {460, 90}));
    AddImage(button, kButton);
    GameObject& label = AddUIObject(button, "Label", Placement::Stretch(10, 5, 10, 5));
    // Centred, with neither a text id nor a direction component; OnLocaleChanged gives it both
    // text and font.
    behaviour.continueLabel = &AddText(label, "Continue", 38, TextAnchor::MiddleCenter);
    return screen;
}

// Constructed during static initialisation, so linking this file in is enough to make the path
// known.
const TemplateRegistrar registrar(kLanguageSampleScreenPath, &BuildLanguageSampleScreen);

}  // namespace

void LanguageSampleScreen::OnEnable() {
    localeChanged_ = Subscription(LocaleManager::OnLocaleChangedEvent, [this](const Locale& l) { OnLocaleChanged(l); });
    // The event reports only later changes, so a locale that is already current has to be applied
    // by hand. With no manager or no locale yet, the authored texts stay until the event comes.
    if (LocaleManager* manager = LocaleManager::Existing(); manager && manager->currentLocale)
        OnLocaleChanged(*manager->currentLocale);
}

void LanguageSampleScreen::OnDisable() {
    // The handler captures this, so it must not outlive the enabled state. Changes missed while
    // disabled are made up for by the next OnEnable.
    localeChanged_.reset();
}

// Needs number and continueLabel to be set, as both are used unchecked.
void LanguageSampleScreen::OnLocaleChanged(const Locale& locale) {
    // Without a direction controller the number keeps the text it has; only its font changes.
    if (ArabicLanguageController* direction = ArabicLanguageController::Instance.get())
        number->SetText(direction->NumberConvertToArabic("2024", nullptr, 0, false, true));
    // A locale without a font of its own gets the default one, so switching away from a special
    // font also takes effect.
    const std::shared_ptr<Font> font = locale.LanguageFont ? locale.LanguageFont : Font::Default();
    number->SetFont(font);
    continueLabel->SetFont(font);
    LocalizationExtention::setFormattedTextWithID(continueLabel, "txt_ContinueIn", {"###", locale.languageTitle});
}

}  // namespace sample
