// The screen template "Prefabs/UIScreens/StarForGame": a card asking whether the game is enjoyed, with the row of
// five stars; the thank-you panel with the cheering lion and a burst of confetti; the feedback form with its
// field and send button; the check-mark hint; the close cross.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/review/StarForRateUs.h"
#include "game/grownups/review/starforgame.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Lays out five stars, each with a hidden "Filled" child, and joins them to one StarForRateUs on
// the row. Offsets run from (1 - 3) * 108 = -216 to (5 - 3) * 108 = 216, so stars 96 wide stand 12
// apart; a flip of -1 puts star 1 at +216 while its number stays 1.
void BuildStars(engine::GameObject& main, starforgame& popup) {
    // The first star at the reading start: on the right in right-to-left languages.
    const float flip =
        ArabicLanguageController::Instance && ArabicLanguageController::Instance->IsArabicLanguage ? -1.0f : 1.0f;
    engine::GameObject& row = engine::AddUIObject(main, "startContainer", Placement::Centre({560, 110}, {0, -10}));
    auto& stars = row.AddComponent<StarForRateUs>();
    // Two members share this name: the popup's starContainer is the whole row, which it hides for
    // the thank-you, while the component's starContainer is the list of single stars.
    popup.starContainer = &row;
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "star_" + std::to_string(i);
        engine::GameObject& star =
            engine::AddUIObject(row, name, Placement::Centre({96, 96}, {(i - 3) * 108.0f * flip, 0}));
        engine::Image& empty = Art(star, "Art/Settings/StarEmpty", {}, true);
        auto& press = star.AddComponent<engine::Button>();
        press.SetTargetGraphic(&empty);
        // OnStarEntered finds this child by the name "Filled" and switches it on or off over the
        // empty star, so the name must stay the same in both places.
        engine::GameObject& filled = engine::AddUIObject(star, "Filled", Placement::Stretch());
        Art(filled, "Art/Settings/StarFilled");
        filled.SetActive(false);
        // The list must be filled in star order: OnStarEntered lights by index, so star i has to
        // sit at index i - 1.
        stars.starContainer.push_back(&star);
        // The listener keeps a Ref and tests it on each tap, rather than relying on a plain
        // reference to the row component.
        engine::Ref<StarForRateUs> self = &stars;
        // A tap is the finger entering the star and leaving the screen.
        press.onClick.AddListener([self, i] {
            if (StarForRateUs* s = self.get()) {
                s->OnStarEntered(i);
                s->OnPointerUp();
            }
        });
    }
}

// Scatters 24 pieces by arithmetic instead of random numbers, so the burst looks the same each
// time. Piece 1 gets x = 97 - 270 = -173, y = 53 - 90 = -37 and a turn of 37 degrees; the
// remainders keep x within -270 to 269 and y within -90 to 89, inside the 560 by 200 area. The six
// colours repeat, four pieces each.
void BuildConfetti(engine::GameObject& card, starforgame& popup) {
    engine::GameObject& burst = engine::AddUIObject(card, "confetti", Placement::Centre({560, 200}, {0, 225}));
    burst.transform().SetLocalScale({0.8f, 1, 1});
    const engine::Color colours[] = {kBerry, kSun, kGrass, kSea, kGrape, kTangerine};
    for (int i = 0; i < 24; ++i) {
        const float x = static_cast<float>((i * 97) % 540 - 270), y = static_cast<float>((i * 53) % 180 - 90);
        engine::GameObject& piece = engine::AddUIObject(burst, "piece", Placement::Centre({14, 22}, {x, y}));
        Fill(piece, colours[i % 6]);
        piece.transform().SetLocalEulerAngles({0, 0, static_cast<float>((i * 37) % 180)});
    }
    // Stays hidden until eventGet shows it for a choice of five; RemoveConfetti hides it again.
    burst.SetActive(false);
    popup.confetti = &burst;
}

// Builds the card in its opening state, with the star row visible and the thank-you, form, hint
// and confetti inactive, and fills the references that starforgame works through. The popup
// component is added before the parts because the builders and listeners below need it.
engine::GameObject& BuildStarForGame(engine::Transform* parent) {
    engine::GameObject* cardObject = nullptr;
    engine::GameObject& root = Popup(parent, starforgame::kScreenName, {760, 470}, cardObject);
    // Popup has to have set cardObject by now, since it is dereferenced without a test.
    engine::GameObject& card = *cardObject;
    auto& popup = root.AddComponent<starforgame>();

    engine::GameObject& main = engine::AddUIObject(card, "MainContent", Placement::Stretch());
    popup.MainContainer = &main;
    LocalisedLabel(main, "txt_title", "txt_rate_title", "Do you enjoy the game?", 36, Placement::Top(40, {640, 60}))
        .SetFontStyle(engine::FontStyle::Bold);
    BuildStars(main, popup);
    // The thank-you is a child of MainContent while the feedback form is a sibling of it. The
    // thank-you therefore shows only while MainContent is active, and OnSendButton has to bring
    // MainContent back first.
    engine::GameObject& thanks = engine::AddUIObject(main, "ThankFor5Container", Placement::Stretch());
    Art(engine::AddUIObject(thanks, "Lion", Placement::Centre({200, 200}, {0, -30})), "Art/Settings/LionCheer");
    engine::Text& thanksText =
        LocalisedLabel(thanks, "txt_5starLoveGame", "txt_rateThanks", "Thank you! We are so happy you love it!", 26,
                       Placement::Bottom(26, {640, 56}));
    // Longer translations shrink from 26 down to 14 to stay within the 640 by 56 box.
    thanksText.SetResizeTextForBestFit(true);
    thanksText.SetResizeTextMinSize(14);
    thanksText.SetResizeTextMaxSize(26);
    popup.txt_5starLoveGame = &thanksText;
    popup.ThankFor5Container = &thanks;
    thanks.SetActive(false);

    engine::GameObject& form = engine::AddUIObject(card, "ThankFor4Container", Placement::Stretch());
    LocalisedLabel(form, "txt_title", "txt_feedback_title", "How can we make it better?", 32,
                   Placement::Top(40, {640, 56}))
        .SetFontStyle(engine::FontStyle::Bold);
    engine::InputField& field = NameField(form, Placement::Centre({600, 150}, {0, 0}));
    // The shared name field brings its own placeholder; its text is replaced here, and a field
    // without one is left as it is.
    if (engine::Transform* hint = field.transform().Find("Placeholder"))
        if (auto* text = hint->gameObject().GetComponent<engine::Text>())
            text->SetText("...");
    popup.feedbackField = &field;
    engine::Ref<starforgame> self = &popup;
    field.onValueChanged.AddListener([self](const std::string& text) {
        if (starforgame* p = self.get())
            p->OnFeedbackChanged(text);
    });
    // The end of editing stores the text, while each change above only decides whether Send can be
    // pressed.
    field.onEndEdit.AddListener([self](const std::string& text) {
        if (starforgame* p = self.get())
            p->OnFeedbackEndEdit(text);
    });
    engine::Button& send =
        TextButton(form, "btn_Send", Placement::Bottom(34, {240, 76}), "Send", "txt_feedback_send", Look::Go);
    Bind(send, popup, &starforgame::OnSendButton);
    popup.sendButton = &send;
    form.SetActive(false);

    // The centre is only a starting place: starforgame::Update moves the hint beside the stars
    // before showing it.
    engine::GameObject& hint = engine::AddUIObject(card, "checkmarkTest", Placement::Centre({70, 70}));
    Art(hint, "Art/Settings/CheckMark");
    hint.SetActive(false);
    popup.checkmarkHint = &hint;
    BuildConfetti(card, popup);
    Bind(CloseButton(card), popup, &starforgame::OnCloseButtonPressed);

    popup.audio_ThumsUp = game::audio::LoadClip("Sounds/Settings/audio_ThumsUp", "StarForGame");
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

// Constructing this object at static initialisation hands over the path and the builder, so
// nothing in this file calls BuildStarForGame directly.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/StarForGame", &BuildStarForGame);

}  // namespace
