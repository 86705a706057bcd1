// The screen template "Prefabs/UIScreens/HideMainScreenButtons": a card with one row per main-menu button that a
// grown-up may hide (the shop, the story, the character room), each with its picture, its name and a switch.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/settings/HideMainScreenButtons.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Builds one row and returns its toggle, not the row itself, so a caller that needs the row has to
// climb from the toggle. One function serves the three settings because the method to call comes
// in as a member pointer. With flip at -1 the x offsets change sign and the label aligns right:
// the icon goes from -260 to 260 and the switch from 230 to -230.
engine::Toggle& HideRow(engine::GameObject& card, const std::string& name, const std::string& icon,
                        const std::string& txtID, const std::string& authored, float y, float flip,
                        HideMainScreenButtons& popup, void (HideMainScreenButtons::*handler)(bool)) {
    engine::GameObject& row = engine::AddUIObject(card, name, Placement::Top(y, {620, 92}));
    Art(row, art::kTile, art::kTileBorder).SetColor(kCloud);
    Art(engine::AddUIObject(row, "Icon", Placement::Centre({60, 60}, {-260 * flip, 0})), icon);
    engine::Text& label =
        LocalisedLabel(row, "Label", txtID, authored, 24, Placement::Centre({360, 60}, {-10 * flip, 0}),
                       flip < 0 ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(12);
    label.SetResizeTextMaxSize(24);
    engine::GameObject& knob = engine::AddUIObject(row, "Switch", Placement::Centre({112, 62}, {230 * flip, 0}));
    engine::Image& off = Art(knob, "Art/Settings/SwitchOff", {}, true);
    // Lies over the off picture and, as the toggle's graphic, shows while the value is true; the
    // off picture stays underneath.
    engine::Image& on = Art(engine::AddUIObject(knob, "On", Placement::Stretch()), "Art/Settings/SwitchOn");
    auto& toggle = knob.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&off);
    toggle.SetGraphic(&on);
    toggle.SetToggleTransition(engine::Toggle::ToggleTransition::None);
    // The listener holds a Ref and tests it at each change, so a switch that outlives the popup
    // calls nothing.
    engine::Ref<HideMainScreenButtons> self = &popup;
    toggle.onValueChanged.AddListener([self, handler](bool value) {
        if (HideMainScreenButtons* p = self.get())
            (p->*handler)(value);
    });
    return toggle;
}

engine::GameObject& BuildHideMainScreenButtons(engine::Transform* parent) {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    // Read once while building: a language change later does not move rows that already exist.
    // With no controller the card is laid out left to right.
    const float flip = direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
    engine::GameObject* cardObject = nullptr;
    engine::GameObject& root = Popup(parent, "HideMainScreenButtons", {740, 480}, cardObject);
    engine::GameObject& card = *cardObject;
    // Added before the rows, because each row binds its switch to this component.
    auto& popup = root.AddComponent<HideMainScreenButtons>();
    LocalisedLabel(card, "txt_Header", "txt_settings_menu_buttons", "Buttons on the menu", 34,
                   Placement::Top(22, {600, 56}))
        .SetFontStyle(engine::FontStyle::Bold);
    LocalisedLabel(card, "txt_Hint", "txt_hide_hint", "Switch on to hide a button from the menu.", 20,
                   Placement::Top(76, {640, 34}))
        .SetColor(kMuted);
    Bind(CloseButton(card), popup, &HideMainScreenButtons::onCloseButtonClick);
    // Rows are 92 high and start 104 apart (124, 228, 332), which leaves gaps of 12; the last ends
    // at 424 in a card 480 high.
    popup.IsMoreBtn = &HideRow(card, "MoreApps", "Art/Kit/IconBadge", "txt_hide_shop", "The shop", 124, flip, popup,
                               &HideMainScreenButtons::IsMoreApp);
    popup.IsOurStorybtn = &HideRow(card, "OurStory", "Art/Settings/RowVideo", "txt_hide_story", "Our story", 228, flip,
                                   popup, &HideMainScreenButtons::IsOurStory);
    // The toggle sits on "Switch", whose parent is the row, so this reaches the whole row with its
    // icon and label. Another level of nesting in HideRow would make it point at the wrong object.
    popup.IsOurStoryContainer = &popup.IsOurStorybtn->transform().parent()->gameObject();
    popup.ISZumpoRoombtn = &HideRow(card, "ZumpoRoom", "Art/Settings/RowIntro", "txt_hide_room", "The friends' room",
                                    332, flip, popup, &HideMainScreenButtons::IsZumpoRoom);
    popup.BtnZumpoRoom = &popup.ISZumpoRoombtn->transform().parent()->gameObject();
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

// Constructed during static initialisation, which ties the builder to this path; a lookup has to
// use the same spelling.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/HideMainScreenButtons", &BuildHideMainScreenButtons);

}  // namespace
