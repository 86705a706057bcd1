// The translation feedback screens, each a card on a dimmed layer:
//   "TranslationFeedbackPopup"  a title, a large input with a placeholder, Send (greyed while the input is blank)
//                               and a close button
//   "ThanksPopup"               a thank-you line and a close button
//   "ReportTranslationError"    the report form: a title, the input, Send and a close button
// In keyboard mode each card's controls form one column from the close button down; the focus starts on the input
// (Send waits for text) or, on the thanks, on the close button.
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "game/content/screens/FitCardToScreen.h"
#include "game/content/screens/ReportTranslationerror.h"
#include "game/content/screens/ThanksPopup.h"
#include "game/content/screens/TranslationfeedbackPopup.h"
#include "game/content/screens/templates/SafeAreaLayer.h"
#include "game/core/keyboard/KeyboardList.h"
#include "game/core/ui/ScreenKit.h"

using game::FitCardToScreen;

namespace {

using engine::Placement;
using namespace game::screenkit;

// A framed multi-line input with a localised placeholder.
engine::InputField& TextInput(engine::GameObject& card, const std::string& name, const Placement& placement) {
    engine::GameObject& frame = Panel(card, name, placement, engine::Color::white());
    frame.GetComponent<engine::Image>()->SetRaycastTarget(true);
    engine::Text& text =
        Label(frame, "Text", "", 26, Placement::Stretch(16, 12, 16, 12), engine::TextAnchor::UpperLeft);
    engine::Text& placeholder = LocalisedLabel(frame, "Placeholder", "txt_TypeHere", 26,
                                               Placement::Stretch(16, 12, 16, 12), engine::TextAnchor::UpperLeft);
    placeholder.SetColor(kMuted);
    auto& input = frame.AddComponent<engine::InputField>();
    input.SetTextComponent(&text);
    input.SetPlaceholder(&placeholder);
    input.SetLineType(engine::InputField::LineType::MultiLineNewline);
    input.SetCharacterLimit(500);
    return input;
}

// Send, with an outlined caption that goes plain while it is greyed.
engine::Button& SendButton(engine::GameObject& card, const std::string& name) {
    engine::Button& send = TextButton(card, name, Placement::Bottom(30, {320, 64}), "", "txt_Send");
    auto& outline = send.transform().Find("Text")->gameObject().AddComponent<engine::Outline>();
    outline.SetEffectColor(kInk);
    return send;
}

engine::GameObject& BuildTranslationFeedbackPopup(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "TranslationFeedbackPopup");
    auto& popup = root.AddComponent<TranslationfeedbackPopup>();
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({780, 480}), kCard);
    card.AddComponent<FitCardToScreen>();
    LocalisedLabel(card, "txt_Title", "txt_TranslationFeedback", 36, Placement::Top(28, {680, 56}));
    engine::InputField& input = TextInput(card, "InputField", Placement::Centre({680, 220}, {0, 10}));
    engine::Button& send = SendButton(card, "btnSend");
    // Greyed until something is typed: the popup empties its input when it opens.
    send.SetInteractable(false);
    send.GetComponent<engine::Image>()->SetColor({1, 1, 1, 150.0f / 255.0f});
    send.transform().Find("Text")->gameObject().GetComponent<engine::Outline>()->SetEnabled(false);
    engine::Button& close = CloseButton(card, "btn_close", Placement::TopRight({14, 14}, {56, 56}));
    popup.InputField = &input;

    engine::Ref<TranslationfeedbackPopup> self = &popup;
    engine::Ref<engine::GameObject> sendObject = &send.gameObject();
    input.onValueChanged.AddListener([self, sendObject](const std::string&) {
        if (self)
            self->OnStartInputField(sendObject.get());
    });
    input.onEndEdit.AddListener([self](const std::string&) {
        if (self)
            self->OnEnterFieldEnd();
    });
    Bind(send, popup, &TranslationfeedbackPopup::OnSendBtnClick);
    Bind(close, popup, &TranslationfeedbackPopup::OnCloseBtnClick);
    game::keyboardlist::Column(root, {&close.gameObject(), &input.gameObject(), &send.gameObject()},
                               {&input.gameObject()});
    return root;
}

engine::GameObject& BuildThanksPopup(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "ThanksPopup");
    auto& popup = root.AddComponent<ThanksPopup>();
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({560, 300}), kCard);
    card.AddComponent<FitCardToScreen>();
    Label(card, "Heart", "♥", 80, Placement::Top(24, {140, 100}), engine::TextAnchor::MiddleCenter, kAccent);
    LocalisedLabel(card, "txt_Thanks", "txt_ThankYou", 38, Placement::Centre({500, 70}, {0, -50}));
    engine::Button& close = CloseButton(card, "btn_close", Placement::TopRight({14, 14}, {56, 56}));
    Bind(close, popup, &ThanksPopup::OnCloseBtnClick);
    game::keyboardlist::Column(root, {&close.gameObject()}, {&close.gameObject()});
    return root;
}

engine::GameObject& BuildReportTranslationError(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "ReportTranslationError");
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({780, 480}), kCard);
    card.AddComponent<FitCardToScreen>();
    LocalisedLabel(card, "txt_Title", "txt_ReportTranslation", 36, Placement::Top(28, {680, 56}));
    engine::InputField& input = TextInput(card, "Entertext", Placement::Centre({680, 220}, {0, 10}));
    engine::Button& send = SendButton(card, "NextBtn");
    engine::Button& close = CloseButton(card, "btn_close", Placement::TopRight({14, 14}, {56, 56}));
    auto& form = root.AddComponent<ReportTranslationerror>();
    form.Entertext = &input;
    form.NextBtn = &send;
    Bind(send, form, &ReportTranslationerror::OnSendButtonPressed);
    Bind(close, form, &ReportTranslationerror::OnCloseButtonPressed);
    game::keyboardlist::Column(root, {&close.gameObject(), &input.gameObject(), &send.gameObject()},
                               {&input.gameObject()});
    return root;
}

const engine::TemplateRegistrar feedback("Prefabs/UIScreens/TranslationFeedbackPopup", &BuildTranslationFeedbackPopup);
const engine::TemplateRegistrar thanks("Prefabs/UIScreens/ThanksPopup", &BuildThanksPopup);
const engine::TemplateRegistrar report("Prefabs/UIScreens/ReportTranslationError", &BuildReportTranslationError);

}  // namespace
