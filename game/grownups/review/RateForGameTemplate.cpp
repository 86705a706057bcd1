// The screen template "Prefabs/UIScreens/RateForGame": a card with five lit stars, the plea to rate the game in
// the store, the rate button with its pointing check mark, and the close cross.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/review/RatebyBtnClick.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Builds the whole popup in code and returns its root. The object names matter: RatebyBtnClick
// finds "MainContent" by path when the popup closes, and compares the screen name kScreenName with
// the top of the screen stack.
engine::GameObject& BuildRateForGame(engine::Transform* parent) {
    engine::GameObject* cardObject = nullptr;
    engine::GameObject& root = Popup(parent, RatebyBtnClick::kScreenName, {680, 420}, cardObject);
    engine::GameObject& card = *cardObject;
    auto& popup = root.AddComponent<RatebyBtnClick>();
    engine::GameObject& main = engine::AddUIObject(card, "MainContent", Placement::Stretch());
    LocalisedLabel(main, "txt_title", "txt_rate_title", "Do you enjoy the game?", 34, Placement::Top(40, {600, 56}))
        .SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& stars = engine::AddUIObject(main, "startContainer", Placement::Centre({480, 90}, {0, 20}));
    // Centres the row on the middle star: x is -184, -92, 0, 92 and 184, so stars 80 wide have
    // gaps of 12 and stay inside the 480 wide container.
    for (int i = 0; i < 5; ++i)
        Art(engine::AddUIObject(stars, "star_" + std::to_string(i + 1),
                                Placement::Centre({80, 80}, {(i - 2) * 92.0f, 0})),
            "Art/Settings/StarFilled");
    engine::Button& rate =
        TextButton(main, "btn_Rate", Placement::Bottom(40, {300, 84}), "Rate the game", "txt_settings_rate", Look::Go);
    Bind(rate, popup, &RatebyBtnClick::OnRateButton);
    // The check mark is a child of the rate button, so the position RatebyBtnClick gives it later
    // is relative to that button. It starts hidden until that code places and shows it.
    engine::GameObject& hint = engine::AddUIObject(rate.gameObject(), "checkmarkTest", Placement::Centre({64, 64}));
    Art(hint, "Art/Settings/CheckMark");
    hint.SetActive(false);
    popup.checkmarkHint = &hint;
    Bind(CloseButton(card), popup, &RatebyBtnClick::OnCloseButtonPressed);
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

// Constructing this constant registers the builder under the template's path during static
// initialisation.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/RateForGame", &BuildRateForGame);

}  // namespace
