// The screen template "Prefabs/UIScreens/ParentSectionPopUp": the gate's card with its heading, instruction and
// close cross; on the left the two inputs (the number words with four digit slots, and the sum with its answer
// field), each with its underline marks and delete key; on the right the keypad; and the two waving figures that
// rise behind the card's lower corners.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/ParentSectionScript.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

constexpr engine::Vector2 kCard{800, 520};
constexpr engine::Vector2 kKey{84, 70};
// The sea of the palette, deepened.
const engine::Color kBackdropColour{0x3D / 255.0f * 0.5f, 0xA5 / 255.0f * 0.5f, 0xD9 / 255.0f * 0.5f, 1};
constexpr float kFigureHidden = -420;  // the figures wait below the screen's edge

// A digit slot: big ink digits on a light tile.
engine::Text& Slot(engine::GameObject& parent, const std::string& name, engine::Vector2 at) {
    engine::Text& digit = Label(parent, name, "", 52, Placement::Centre({60, 72}, at));
    digit.SetFontStyle(engine::FontStyle::Bold);
    return digit;
}

// The marks under the slots not yet typed: short tangerine bars, `y` above the field's lower edge.
engine::GameObject& Underlines(engine::GameObject& parent, const std::vector<float>& xs, float y) {
    engine::GameObject& marks = engine::AddUIObject(parent, "underline_content", Placement::Stretch());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Kept a fixed height above the field's lower edge, whatever the field's size.
        engine::GameObject& mark = engine::AddUIObject(
            marks, "Line-" + std::to_string(i + 1), Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {xs[i], y}, {46, 7}});
        Fill(mark, kTangerine);
    }
    return marks;
}

engine::Button& DeleteKey(engine::GameObject& parent, const std::string& name, const Placement& placement,
                          ParentSectionScript& gate) {
    engine::Button& back = IconButton(parent, name, placement, "Art/Kit/IconBack", art::kRoundBlue);
    Bind(back, gate, &ParentSectionScript::OnInputBack);
    back.gameObject().SetActive(false);
    return back;
}

void BuildWordInput(engine::GameObject& panel, ParentSectionScript& gate) {
    engine::GameObject& input = engine::AddUIObject(panel, "DefaulInput", Placement::Stretch());
    gate.DefaulInput = &input;
    engine::Text& words = Label(input, "RandomPassword", "", 34, Placement::Top(60, {380, 56}));
    words.SetFontStyle(engine::FontStyle::Bold);
    words.SetResizeTextForBestFit(true);
    words.SetResizeTextMinSize(18);
    words.SetResizeTextMaxSize(34);
    gate.RandomPassword = &words;
    engine::Text& device = Label(input, "RandomPassword_English", "", 26, Placement::Top(102, {380, 44}),
                                 engine::TextAnchor::MiddleCenter, kMuted);
    device.SetResizeTextForBestFit(true);
    device.SetResizeTextMinSize(14);
    device.SetResizeTextMaxSize(26);
    gate.RandomPassword_English = &device;

    engine::GameObject& field = engine::AddUIObject(input, "InputBg", Placement::Centre({290, 96}, {-30, -70}));
    Art(field, art::kTile, art::kTileBorder).SetColor(kField);
    engine::GameObject& slots = engine::AddUIObject(field, "PasswordContent", Placement::Stretch());
    const std::vector<float> xs{-96, -32, 32, 96};
    for (std::size_t i = 0; i < xs.size(); ++i)
        gate.passwordText.push_back(&Slot(slots, "Text-" + std::to_string(i + 1), {xs[i], 6}));
    Underlines(field, xs, 22);
    gate.backBtn = &DeleteKey(field, "InputBack", Placement::Centre({68, 68}, {190, 0}), gate).gameObject();
}

void BuildArithmeticInput(engine::GameObject& panel, ParentSectionScript& gate) {
    engine::GameObject& input = engine::AddUIObject(panel, "NewInput", Placement::Stretch());
    gate.NewInput = &input;
    engine::Text& question = Label(input, "Text", "", 60, Placement::Top(60, {380, 90}));
    question.SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& area = engine::AddUIObject(input, "InputArea", Placement::Centre({170, 96}, {-30, -70}));
    Art(area, art::kTile, art::kTileBorder).SetColor(kField);
    gate.inputArea = &area;
    engine::GameObject& slots = engine::AddUIObject(area, "Password", Placement::Stretch());
    const std::vector<float> xs{-35, 35};
    for (std::size_t i = 0; i < xs.size(); ++i)
        gate.TextPassword.push_back(&Slot(slots, "Text-" + std::to_string(i + 1), {xs[i], 6}));
    Underlines(area, xs, 14);
    DeleteKey(area, "Back", Placement::Centre({68, 68}, {130, 0}), gate);
    input.SetActive(false);
}

void BuildKeypad(engine::GameObject& card, ParentSectionScript& gate) {
    engine::GameObject& pad = engine::AddUIObject(card, "Keypad", Placement::Centre({300, 330}, {200, -62}));
    // Phone order: 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle of the last row.
    for (int d = 0; d < 10; ++d) {
        const int row = d == 0 ? 3 : (d - 1) / 3;
        const int column = d == 0 ? 1 : (d - 1) % 3;
        const engine::Vector2 at{(column - 1) * 98.0f, 117 - row * 78.0f};
        const std::string digit(1, static_cast<char>('0' + d));
        engine::Button& key = TextButton(pad, "Key_" + digit, Placement::Centre(kKey, at), digit, "", Look::Secondary);
        if (auto* caption = key.transform().Find("Text"))
            if (auto* text = caption->gameObject().GetComponent<engine::Text>())
                text->SetFontSize(40);
        engine::Ref<ParentSectionScript> self = &gate;
        key.onClick.AddListener([self, digit] {
            if (ParentSectionScript* g = self.get())
                g->OnNumberClick(digit);
        });
    }
}

// A waving figure: the body, and the pose child whose animator swings the raised arm on "Hi_Anim". The arm is
// drawn on the body's right; the father, at the screen's left, is the mirror image, so both wave outwards.
engine::GameObject& Figure(engine::GameObject& root, const std::string& name, const std::string& pose,
                           const std::string& art, bool left) {
    const engine::Vector2 size{190, 314};
    Placement placement{
        {left ? 0.0f : 1.0f, 0}, {left ? 0.0f : 1.0f, 0}, {0.5f, 0}, {left ? 105.0f : -105.0f, kFigureHidden}, size};
    engine::GameObject& figure = engine::AddUIObject(root, name, placement);
    engine::GameObject& body = engine::AddUIObject(figure, pose, Placement::Stretch());
    if (left)
        body.transform().SetLocalScale({-1, 1, 1});
    engine::GameObject& arm =
        engine::AddUIObject(body, "Arm", Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.06f}, {44, 18}, {42, 104}});
    Art(arm, "Art/GrownUps/" + art + "Arm");
    arm.transform().SetLocalEulerAngles({0, 0, -20});
    Art(body, "Art/GrownUps/" + art);
    arm.transform().SetAsLastSibling();

    auto idle = std::make_shared<engine::AnimationClip>(name + "_Idle", 1.0f);
    idle->AddCurve("Arm", engine::AnimatedProperty::RotationZ, engine::AnimationCurve::Linear(0, -20, 1, -20));
    auto wave = std::make_shared<engine::AnimationClip>(name + "_Hi", 1.6f);
    engine::AnimationCurve swing;
    for (int i = 0; i <= 8; ++i)
        swing.AddKey(i * 0.2f, i == 0 || i == 8 ? -20.0f : (i % 2 ? -45.0f : -8.0f));
    wave->AddCurve("Arm", engine::AnimatedProperty::RotationZ, swing);
    auto states = std::make_shared<engine::AnimatorController>(name + "_Wave");
    states->AddTrigger("Hi_Anim");
    states->AddState("Idle", idle);
    states->AddState("Hi", wave);
    states->AddTransition("Idle", "Hi").If("Hi_Anim");
    states->AddTransition("Hi", "Idle").ExitTime(1.0f);
    body.AddComponent<engine::Animator>(states);
    figure.SetActive(false);
    return figure;
}

engine::GameObject& BuildParentSectionPopUp(engine::Transform* parent) {
    engine::GameObject* cardObject = nullptr;
    engine::GameObject& root = Popup(parent, ParentSectionScript::kScreenName, kCard, cardObject);
    engine::GameObject& card = *cardObject;
    auto& gate = root.AddComponent<ParentSectionScript>();
    // The gate hides the menu and lies on a calm evening-sea backdrop of its own: one flat full-screen layer, which
    // the renderer fills far faster than a drawn one.
    root.GetComponent<engine::Image>()->SetColor(kBackdropColour);
    // Behind the card: they rise at its lower corners.
    gate.Mother = &Figure(root, "Mother", "Mom", "Mother", false);
    gate.Mother->transform().SetAsFirstSibling();
    gate.Father = &Figure(root, "Father", "Father_Hi_Pose", "Father", true);
    gate.Father->transform().SetAsFirstSibling();
    LocalisedLabel(card, "txt_Header", "txtForGrownUps", "For grown-ups", 42, Placement::Top(22, {640, 64}));
    Bind(CloseButton(card, "btn-Close", Placement::TopRight({18, 18}, {76, 76})), gate,
         &ParentSectionScript::OnCloseButtonPressed);

    engine::GameObject& guide = engine::AddUIObject(card, "Guide", Placement::Top(92, {740, 70}));
    gate.UserGuide = &LocalisedLabel(guide, "UserGuide", "txt_userguide_for_grown_ups",
                                     "Grown-ups: type these numbers with the keys", 28, Placement::Top(0, {720, 50}));
    gate.UserGuide1 = &LocalisedLabel(guide, "UserGuide1", "txt_userguide_for_grown_ups_rate",
                                      "Grown-ups: answer this, then rate the game", 28, Placement::Top(9, {720, 50}));
    gate.UserGuide1->gameObject().SetActive(false);

    engine::GameObject& main = engine::AddUIObject(card, "MainContent", Placement::Centre({400, 330}, {-190, -62}));
    engine::GameObject& panel = engine::AddUIObject(main, "Main-Panel", Placement::Stretch());
    BuildWordInput(panel, gate);
    BuildArithmeticInput(panel, gate);
    BuildKeypad(card, gate);

    engine::GameObject& language = engine::AddUIObject(card, "btnLanguage", Placement::TopLeft({18, 18}, {76, 76}));
    language.SetActive(false);
    gate.btnLanguage = &language;
    engine::GameObject& help = engine::AddUIObject(card, "Lang_Help", Placement::TopLeft({34, 22}, {62, 62}));
    Art(help, "Art/Kit/PointingHand");
    help.SetActive(false);
    gate.Lang_Help = &help;

    auto& voice = root.AddComponent<engine::AudioSource>();
    voice.playOnAwake = false;
    gate.voice = &voice;
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/ParentSectionPopUp", &BuildParentSectionPopUp);

}  // namespace
