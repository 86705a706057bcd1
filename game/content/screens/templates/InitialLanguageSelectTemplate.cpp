// The screen template "Prefabs/UIScreens/InitialLanguageSelect".
//
// A card with two headings (the device language's, then English), two boxes side by side (English on the left,
// the device language on the right), each a big letter over the language's name; the right box holds one script
// sample per language written in a script of its own, shown for the device's language only. Under the boxes the
// more-languages link, and Continue at the bottom.
#include <utility>

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/content/screens/InitialLanguageSelect.h"
#include "game/content/screens/templates/SafeAreaLayer.h"
#include "game/core/keyboard/LanguageIntialHelpNavigation.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// A letter or syllable of each script, under the language's code.
const std::pair<const char*, const char*> kScriptSamples[] = {
    {"BHO", "भ"}, {"TA", "த"}, {"TE", "త"}, {"KN", "ಕ"}, {"TH", "ก"}, {"KO", "가"}, {"BN", "অ"}, {"MAI", "म"},
    {"MY", "က"},  {"PA", "ਪ"}, {"MR", "म"}, {"NE", "न"}, {"JV", "ꦗ"}, {"AR", "ع"},  {"ML", "മ"}, {"JA", "あ"},
    {"SI", "ස"},  {"UR", "ب"}, {"IW", "א"}, {"GU", "ગ"}, {"OR", "ଓ"}, {"OD", "ଓ"},  {"FA", "ف"}, {"HI", "अ"},
};

// A language box: a tappable tile that turns green while chosen, a big letter over the language's name.
engine::Toggle& LanguageBox(engine::GameObject& card, const std::string& name, float x, engine::ToggleGroup& group) {
    engine::GameObject& box = engine::AddUIObject(card, name, Placement::Centre({320, 230}, {x, 10}));
    engine::Image& tile = Art(box, art::kCard, art::kCardBorder, true);
    engine::GameObject& chosen = engine::AddUIObject(box, "Chosen", Placement::Stretch());
    Art(chosen, art::kCard, art::kCardBorder).SetColor(kGrass);
    // The name above its big letter, as the screen lays out the English box.
    Label(box, "Letter", "A", 96, Placement::Centre({200, 110}, {0, -45}));
    Label(box, "Text_main", "", 36, Placement::Centre({300, 60}, {0, 10}));
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&tile);
    toggle.SetGraphic(chosen.GetComponent<engine::Image>());
    toggle.SetGroup(&group);
    return toggle;
}

engine::GameObject& BuildInitialLanguageSelect(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "InitialLanguageSelect");
    auto& screen = root.AddComponent<InitialLanguageSelect>();
    // Keyboard mode: the arrows walk the boxes and buttons, starting from Continue.
    root.AddComponent<LanguageIntialHelpNavigation>().firstControl = "btnContinue";
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({900, 560}), kCard);
    auto& group = card.AddComponent<engine::ToggleGroup>();

    screen.txt_LocalisedHeading = &Label(card, "txt_LocalisedHeading", "", 38, Placement::Top(26, {840, 56}));
    screen.txt_EnglishHeading = &Label(card, "txt_EnglishHeading", "", 28, Placement::Top(84, {840, 40}),
                                       engine::TextAnchor::MiddleCenter, kMuted);

    engine::Toggle& english = LanguageBox(card, "LeftBox", -185, group);
    Label(english.gameObject(), "Text", "Abc", 44, Placement::Centre({240, 70}, {0, 40})).gameObject().SetActive(false);
    engine::Toggle& device = LanguageBox(card, "RightBox", 185, group);
    for (const auto& [code, sample] : kScriptSamples)
        Label(device.gameObject(), code, sample, 72, Placement::Centre({200, 100}, {0, 40}))
            .gameObject()
            .SetActive(false);
    // The device language is chosen when the screen opens; "ALDLanguageSelect" keeps its stored value meanwhile.
    device.SetIsOnWithoutNotify(true);
    english.SetIsOnWithoutNotify(false);
    screen.LeftBox = &english.gameObject();
    screen.RightBox = &device.gameObject();
    screen.EnglishToggle = &english;
    screen.DeviceToggle = &device;

    engine::Button& more = TextButton(card, "btnMoreLanguages", Placement::Bottom(104, {340, 46}), "",
                                      "txt_MoreLanguages", Look::Secondary);
    Bind(more, screen, &InitialLanguageSelect::OpenLanguagePopUp);
    engine::Button& continueButton = TextButton(card, "btnContinue", Placement::Bottom(28, {440, 66}), "Continue");
    Bind(continueButton, screen, &InitialLanguageSelect::OnContinueBtnClick);
    screen.btnContinue = &continueButton.gameObject();
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/InitialLanguageSelect", &BuildInitialLanguageSelect);

}  // namespace
