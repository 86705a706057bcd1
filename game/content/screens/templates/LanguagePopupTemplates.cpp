// The small popups around a language pack's download, each on a dimmed layer with one card:
//   "DownloadingLanguage"              the message, the percentage, a close button that shows after a while
//   "SlowInternetConnectionErrorPopup" the slow-internet title, Wait and continue in English (and a close button
//                                      that also continues in English, shown in place of Wait)
//   "SelectpreferredLanguage"          the title and two buttons: the device's language and English
//   "NoInternetConnectionErrorPopup"   the no-internet message and a close button
// In keyboard mode each card's buttons form one column from the close button down, the focus starting on the main
// action (Wait, the device's language, the close button).
#include "engine/core/TemplateRegistry.h"
#include "game/content/screens/DownloadingLanguage.h"
#include "game/content/screens/FitCardToScreen.h"
#include "game/content/screens/NoInternetConnectionErrorPopup.h"
#include "game/content/screens/SelectpreferredLanguage.h"
#include "game/content/screens/SlowInternetConnectionErrorPopup.h"
#include "game/content/screens/templates/SafeAreaLayer.h"
#include "game/core/keyboard/KeyboardList.h"
#include "game/core/ui/ScreenKit.h"

using game::FitCardToScreen;

namespace {

using engine::Placement;
using namespace game::screenkit;

engine::GameObject& BuildDownloadingLanguage(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "DownloadingLanguage");
    auto& popup = root.AddComponent<DownloadingLanguage>();
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({640, 360}), kCard);
    card.AddComponent<FitCardToScreen>();
    popup.Txt_content = &LocalisedLabel(card, "Txt_content", "txtReadyBundle", 32, Placement::Top(50, {560, 110}));
    popup.txt_progres = &Label(card, "txt_progres", "0%", 56, Placement::Centre({300, 90}, {0, -50}),
                               engine::TextAnchor::MiddleCenter, kAccent);
    engine::Button& close = CloseButton(card, "btn_close", Placement::TopRight({14, 14}, {56, 56}));
    Bind(close, popup, &DownloadingLanguage::OnClosebuttonClicked);
    popup.btn_close = &close.gameObject();
    popup.btn_close->SetActive(false);
    game::keyboardlist::Column(root, {&close.gameObject()}, {&close.gameObject()});  // focused when it shows
    return root;
}

engine::GameObject& BuildSlowInternetConnectionErrorPopup(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "SlowInternetConnectionErrorPopup");
    auto& popup = root.AddComponent<SlowInternetConnectionErrorPopup>();
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({720, 420}), kCard);
    card.AddComponent<FitCardToScreen>();
    popup.txt_Title = &Label(card, "txt_Title", "", 34, Placement::Top(44, {640, 120}));
    engine::Button& wait = TextButton(card, "btnWait", Placement::Bottom(126, {440, 66}), "");
    Bind(wait, popup, &SlowInternetConnectionErrorPopup::OnWaitButtonClick);
    engine::Button& skip = TextButton(card, "btnSkip", Placement::Bottom(40, {440, 66}), "", "", Look::Secondary);
    Bind(skip, popup, &SlowInternetConnectionErrorPopup::OnSkipButtonClick);
    engine::Button& close = CloseButton(card, "btnClose", Placement::TopRight({14, 14}, {56, 56}));
    Bind(close, popup, &SlowInternetConnectionErrorPopup::OnSkipButtonClick);
    close.gameObject().SetActive(false);
    popup.btnWait = &wait.gameObject();
    popup.btnSkip = &skip.gameObject();
    popup.btnClose = &close.gameObject();
    // Wait is hidden when the popup comes back; its close button then takes the first focus.
    game::keyboardlist::Column(root, {&close.gameObject(), &wait.gameObject(), &skip.gameObject()},
                               {&wait.gameObject(), &close.gameObject(), &skip.gameObject()});
    return root;
}

engine::GameObject& BuildSelectpreferredLanguage(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "SelectpreferredLanguage");
    auto& screen = root.AddComponent<SelectpreferredLanguage>();
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({820, 420}), kCard);
    card.AddComponent<FitCardToScreen>();
    screen.txt_Title = &LocalisedLabel(card, "txt_Title", "title_selectLanguage", 38, Placement::Top(40, {740, 60}));
    engine::Button& other = TextButton(card, "btnOtherLanguage", Placement::Centre({320, 100}, {-180, -20}), "");
    Bind(other, screen, &SelectpreferredLanguage::onOtherLanguageClick);
    engine::Button& english =
        TextButton(card, "btnEnglishLanguage", Placement::Centre({320, 100}, {180, -20}), "English");
    Bind(english, screen, &SelectpreferredLanguage::onEnglishLanguageClick);
    screen.btnOtherLanguage = &other.gameObject();
    screen.btnEnglishLanguage = &english.gameObject();
    game::keyboardlist::Column(root, {&other.gameObject(), &english.gameObject()}, {&other.gameObject()});
    return root;
}

engine::GameObject& BuildNoInternetConnectionErrorPopup(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "NoInternetConnectionErrorPopup");
    auto& popup = root.AddComponent<NoInternetConnectionErrorPopup>();
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({620, 320}), kCard);
    card.AddComponent<FitCardToScreen>();
    Label(card, "Sign", "!", 72, Placement::Top(30, {120, 90}), engine::TextAnchor::MiddleCenter, kAccent);
    LocalisedLabel(card, "txt_Message", "txt_ConnectionError", 32, Placement::Centre({540, 100}, {0, -40}));
    engine::Button& close = CloseButton(card, "btn_close", Placement::TopRight({14, 14}, {56, 56}));
    Bind(close, popup, &NoInternetConnectionErrorPopup::OnClose);
    game::keyboardlist::Column(root, {&close.gameObject()}, {&close.gameObject()});
    return root;
}

const engine::TemplateRegistrar download("Prefabs/UIScreens/DownloadingLanguage", &BuildDownloadingLanguage);
const engine::TemplateRegistrar slow("Prefabs/UIScreens/SlowInternetConnectionErrorPopup",
                                     &BuildSlowInternetConnectionErrorPopup);
const engine::TemplateRegistrar preferred("Prefabs/UIScreens/SelectpreferredLanguage", &BuildSelectpreferredLanguage);
const engine::TemplateRegistrar offline("Prefabs/UIScreens/NoInternetConnectionErrorPopup",
                                        &BuildNoInternetConnectionErrorPopup);

}  // namespace
