// The stylus hint's screen template "Prefabs/UIScreens/StylusPopUp": a card with its title, two picture panels
// (a pen painting, a pen inside the lines) each with its caption, and the close cross.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/canvas/StylusPopUp.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

constexpr engine::Vector2 kCard{660, 480};
// The height equals the 292 that StylusPopUp::ApplyLayout sets when there are captions; change
// both together.
constexpr engine::Vector2 kPanel{260, 292};
constexpr const char* kArt = "Art/Gameplay/Stylus/";

// Hands the caption's object back through `text`, because ApplyLayout switches captions on and off
// apart from their panels.
engine::GameObject& PicturePanel(engine::GameObject& card, const char* name, float x, const char* art,
                                 const char* captionId, const char* caption, engine::GameObject*& text) {
    engine::GameObject& panel = AddUIObject(card, name, Placement::Centre(kPanel, {x, 20}));
    Art(panel, std::string(kArt) + "Frame", {24, 24, 24, 24});
    engine::GameObject& picture = AddUIObject(panel, "Picture", Placement::Stretch(16, 16, 16, 16));
    Art(picture, std::string(kArt) + art).SetPreserveAspect(true);
    // The caption is 280 wide, 20 more than its panel. With panel centres 300 apart, that still
    // leaves 20 between the two captions.
    engine::Text& label =
        LocalisedLabel(panel, "Caption", captionId, caption, 22, Placement::Bottom(-44, {kPanel.x + 20, 40}));
    // Translations can be longer than the English text, so the line wraps within that width.
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text = &label.gameObject();
    return panel;
}

engine::GameObject& BuildStylusPopUp(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, "StylusPopUp", kCard, card);
    auto& popup = root.AddComponent<StylusPopUp>();
    engine::Text& title = LocalisedLabel(*card, "TitleText", "txt_stylus_title", "You can paint with a pen!", 34,
                                         Placement::Top(24, {560, 56}));
    popup.TitleText = &title.gameObject();
    engine::GameObject* text1 = nullptr;
    engine::GameObject* text2 = nullptr;
    // Centres at -150 and 150 with 260-wide panels cover x from -280 to 280, inside the card's
    // half width of 330, with a gap of 40 in the middle.
    engine::GameObject& left =
        PicturePanel(*card, "left", -150, "PenPaint", "txt_stylus_caption_1", "Hold the pen like a crayon", text1);
    engine::GameObject& right =
        PicturePanel(*card, "right", 150, "PenLines", "txt_stylus_caption_2", "Paint right inside the lines", text2);
    popup.left = &left;
    popup.right = &right;
    popup.Text1 = text1;
    popup.Text2 = text2;
    // Only the left picture has two versions: OnEnable shows left1 for "WaterColorMode" and left2,
    // the picture it is built with, otherwise.
    popup.left1 = std::string(kArt) + "PenWater";
    popup.left2 = std::string(kArt) + "PenPaint";
    // The name must match the child made in PicturePanel. If it is not found, ActualImage stays
    // empty and OnEnable leaves the art alone.
    if (engine::Transform* picture = left.transform().Find("Picture"))
        popup.ActualImage = picture->gameObject().GetComponent<engine::Image>();
    Bind(CloseButton(*card), popup, &StylusPopUp::close);
    return root;
}

const engine::TemplateRegistrar stylusPopUp("Prefabs/UIScreens/StylusPopUp", &BuildStylusPopUp);

}  // namespace
