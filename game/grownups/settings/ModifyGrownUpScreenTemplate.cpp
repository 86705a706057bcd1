// The screen template "Prefabs/UIScreens/ModifyGrownUpScreen": a card with the four kinds of grown-ups question
// as a row of choices (one chosen at a time) over the example of the chosen kind: the number words in the
// interface language (and, below, the device language), or a sum.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/settings/ModifyGrownUpScreen.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Every tile gets its own Toggle joined to the one group, which is what makes the four choices
// exclude each other. The empty box and the tick share a size and a place, so the tick covers the
// box while the toggle is on. The handler receives the new state, so it has to cope with false as
// well as true: choosing another tile switches this one off.
engine::Toggle& Choice(engine::GameObject& row, engine::ToggleGroup& group, const std::string& name,
                       const std::string& txtID, const std::string& authored, float x, ModifyGrownUpScreen& popup,
                       void (ModifyGrownUpScreen::*handler)(bool)) {
    engine::GameObject& tile = engine::AddUIObject(row, name, Placement::Centre({180, 120}, {x, 0}));
    engine::Image& face = Art(tile, art::kTile, art::kTileBorder, true);
    face.SetColor(kCloud);
    Art(engine::AddUIObject(tile, "Box", Placement::Centre({44, 44}, {0, 26})), art::kCheckBox);
    engine::GameObject& tick = engine::AddUIObject(tile, "Ticked", Placement::Centre({44, 44}, {0, 26}));
    engine::Image& ticked = Art(tick, art::kCheckBoxTicked);
    engine::Text& label = LocalisedLabel(tile, "Text", txtID, authored, 20, Placement::Centre({164, 40}, {0, -26}));
    // Translations differ in length, so the label may shrink from 20 to 11 to stay inside its 164
    // by 40 area on the 180 wide tile.
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(11);
    label.SetResizeTextMaxSize(20);
    auto& toggle = tile.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetGraphic(&ticked);
    toggle.SetToggleTransition(engine::Toggle::ToggleTransition::None);
    toggle.SetGroup(&group);
    // The listener holds a Ref instead of the plain reference, so a toggle that changes after the
    // popup has gone finds null and does nothing. It is added last, after the group and graphics
    // are set, so the setup above cannot reach the handler.
    engine::Ref<ModifyGrownUpScreen> self = &popup;
    toggle.onValueChanged.AddListener([self, handler](bool on) {
        if (ModifyGrownUpScreen* p = self.get())
            (p->*handler)(on);
    });
    return toggle;
}

// The builder creates the whole object tree and fills the popup's Ref fields as it goes; texts
// that depend on the chosen question start empty. The reading direction is read once here, so the
// places worked out from flip stay as built if the language changes later.
engine::GameObject& BuildModifyGrownUpScreen(engine::Transform* parent) {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    const float flip = direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
    engine::GameObject* cardObject = nullptr;
    // Popup hands the card back through cardObject, which must be set before it is dereferenced on
    // the next line.
    engine::GameObject& root = Popup(parent, "ModifyGrownUpScreen", {860, 500}, cardObject);
    engine::GameObject& card = *cardObject;
    auto& popup = root.AddComponent<ModifyGrownUpScreen>();
    LocalisedLabel(card, "txt_Header", "txt_settings_gate_question", "The grown-ups question", 34,
                   Placement::Top(22, {640, 56}))
        .SetFontStyle(engine::FontStyle::Bold);
    Bind(CloseButton(card), popup, &ModifyGrownUpScreen::onCloseButtonClick);

    engine::GameObject& row = engine::AddUIObject(card, "Choices", Placement::Centre({800, 130}, {0, 70}));
    auto& group = row.AddComponent<engine::ToggleGroup>();
    // The tiles stand 194 apart and are 180 wide, leaving gaps of 14; the outer edges reach 291 +
    // 90 = 381, inside the row's half width of 400. With flip at -1 the first choice moves from
    // -291 to 291, so the order reads from the right.
    popup.defaultoption = &Choice(row, group, "defaultoption", "txt_gate_words", "Number words", -291 * flip, popup,
                                  &ModifyGrownUpScreen::onDefaultSelect);
    popup.add =
        &Choice(row, group, "add", "txt_gate_add", "Adding", -97 * flip, popup, &ModifyGrownUpScreen::onAddSelect);
    popup.sub =
        &Choice(row, group, "sub", "txt_gate_sub", "Taking away", 97 * flip, popup, &ModifyGrownUpScreen::onSubSelect);
    popup.mul =
        &Choice(row, group, "mul", "txt_gate_mul", "Times", 291 * flip, popup, &ModifyGrownUpScreen::onMulSelect);

    engine::GameObject& example = engine::AddUIObject(card, "Example", Placement::Centre({760, 170}, {0, -130}));
    Art(example, art::kTile, art::kTileBorder).SetColor({0.95f, 0.91f, 1.0f, 1});
    // DefaultPanel and NewPanel both stretch over the same example tile, so they are meant to be
    // shown one at a time: the words start open and the sum starts closed.
    engine::GameObject& words = engine::AddUIObject(example, "DefaultPanel", Placement::Stretch());
    popup.DefaultPanel = &words;
    engine::Text& main = Label(words, "mainDefaultText", "", 34, Placement::Centre({700, 60}, {0, 22}));
    main.SetFontStyle(engine::FontStyle::Bold);
    popup.mainDefaultText = &main;
    popup.childDefaultText = &Label(words, "childDefaultText", "", 24, Placement::Centre({700, 44}, {0, -34}),
                                    engine::TextAnchor::MiddleCenter, kMuted);
    engine::GameObject& sum = engine::AddUIObject(example, "NewPanel", Placement::Stretch());
    popup.NewPanel = &sum;
    engine::Text& numbers = Label(sum, "Numbers", "", 60, Placement::Centre({600, 90}, {0, 8}));
    numbers.SetFontStyle(engine::FontStyle::Bold);
    popup.Numbers = &numbers;
    engine::Text& child = Label(sum, "numbersChild", "", 20, Placement::Centre({600, 30}, {0, -56}),
                                engine::TextAnchor::MiddleCenter, kMuted);
    // The small line under the sum starts hidden, while childDefaultText under the number words is
    // left active with an empty text.
    child.gameObject().SetActive(false);
    popup.numbersChild = &child;
    sum.SetActive(false);
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

// Everything above has internal linkage, so constructing this object at start-up is what makes the
// builder reachable, under exactly this path.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/ModifyGrownUpScreen", &BuildModifyGrownUpScreen);

}  // namespace
