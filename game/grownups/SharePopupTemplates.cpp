// The screen templates of the two share popups, "Prefabs/UIScreens/OurMissionSharePopup" (sharing goes through
// the grown-ups gate outside the settings) and "Prefabs/UIScreens/ShareKidsEduPopup": a card with its heading, a
// line of text, the share button "General" (the share sheet then offers every app) and the close cross.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/OurMissionShareShowScript.h"
#include "game/grownups/ShareKidsEduScript.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

constexpr engine::Vector2 kCard{640, 400};

// Builds what both popups have in common and leaves the buttons to the caller. It gives back two
// objects: the root as the return value, for the popup's script, and the card through the
// reference, as parent for the buttons.
engine::GameObject& Card(engine::Transform* parent, const std::string& name, const std::string& titleID,
                         const std::string& title, const std::string& textID, const std::string& text,
                         engine::GameObject*& card) {
    engine::GameObject& root = Popup(parent, name, kCard, card);
    LocalisedLabel(*card, "txt_Header", titleID, title, 38, Placement::Top(26, {520, 60}));
    engine::Text& line = LocalisedLabel(*card, "txt_Message", textID, text, 28, Placement::Centre({540, 120}, {0, 20}));
    // Long translations break inside the 540 wide box, which leaves 50 on either side of the 640
    // wide card.
    line.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Two lines in some languages: right-to-left ones are shaped line by line.
    line.GetComponent<LocaleText_uGUI>()->iswrappingfixrequired = true;
    // The transition sits on the root but is given the card as its content.
    root.AddComponent<WindowTransition>().WindowContent = card;
    return root;
}

engine::GameObject& BuildOurMissionSharePopup(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root =
        Card(parent, "OurMissionSharePopup", "txt_ourmission_title", "Our mission", "txt_ourmission_share",
             "Help us bring colouring to more children: share the game", card);
    auto& popup = root.AddComponent<OurMissionShareShowScript>();
    // The share button goes into a panel of its own, so the script can show or hide it through
    // sharePanel without touching the heading, message or close cross. The 80 high button leaves 5
    // above and below in the 90 high panel.
    engine::GameObject& panel = engine::AddUIObject(*card, "SharePanel", Placement::Bottom(40, {520, 90}));
    popup.sharePanel = &panel;
    Bind(TextButton(panel, "General", Placement::Centre({300, 80}), "Share", "txtShare", Look::Go), popup,
         &OurMissionShareShowScript::onShareButtonClick);
    Bind(CloseButton(*card), popup, &OurMissionShareShowScript::onButtonCloseClick);
    // The popup starts with the panel inactive, and the share button inside it is hidden too.
    panel.SetActive(false);
    return root;
}

// Unlike the other popup, the share button sits straight on the card and is there from the start.
engine::GameObject& BuildShareKidsEduPopup(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Card(parent, "ShareKidsEduPopup", "txt_sharethegame_title", "Share the game",
                                    "txt_sharethegame", "Know a family with young children? Tell them about us", card);
    auto& popup = root.AddComponent<ShareKidsEduScript>();
    // The object name "General" is data as well as a label: onShareClick stores the tapped
    // button's name and onShare passes it to the native share call, so renaming the button changes
    // that argument.
    Bind(TextButton(*card, "General", Placement::Bottom(48, {300, 80}), "Share", "txtShare", Look::Go), popup,
         &ShareKidsEduScript::onShareClick);
    Bind(CloseButton(*card), popup, &ShareKidsEduScript::onCloseBtnPressed);
    return root;
}

// These globals tie each path to its builder as they are constructed; no code here calls the
// builders directly.
const engine::TemplateRegistrar ourMission("Prefabs/UIScreens/OurMissionSharePopup", &BuildOurMissionSharePopup);
const engine::TemplateRegistrar kidsEdu("Prefabs/UIScreens/ShareKidsEduPopup", &BuildShareKidsEduPopup);

}  // namespace
