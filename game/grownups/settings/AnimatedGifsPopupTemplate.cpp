// The screen template "Prefabs/UIScreens/Animatedgifs_Popup": a card with its title and hint over two link tiles
// (moving pictures and moving stickers), and the close cross.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/keyboard/KeyboardList.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/settings/AnimatedGifsPopupScript.h"
#include "game/grownups/settings/SettingPanelKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;
using game::settingkit::Fit;
using game::settingkit::Mirror;

// Builds one link tile. `name` is more than a label: both tiles share OnLinkButtonClicked, which
// tells them apart by the object name, so renaming "Giphy" would send its tile to the other page.
engine::GameObject& LinkTile(engine::GameObject& card, AnimatedGifsPopupScript& popup, const std::string& name,
                             const std::string& art, const std::string& txtID, const std::string& authored, float x) {
    // With x at -150 and 150, tiles 260 wide leave a gap of 40 between them and reach 280 to
    // either side, within the card's 700.
    engine::GameObject& tile = engine::AddUIObject(card, name, Placement::Centre({260, 210}, {x, -36}));
    engine::Image& face = Art(tile, art::kTile, art::kTileBorder, true);
    face.SetColor(kCloud);
    auto& button = tile.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    Art(engine::AddUIObject(tile, "Icon", Placement::Centre({110, 110}, {0, 30})), art);
    engine::Text& label = LocalisedLabel(tile, "Text", txtID, authored, 22, Placement::Bottom(18, {230, 50}));
    label.SetFontStyle(engine::FontStyle::Bold);
    // The 22 repeats the label's authored size, so the two should change together; the title and
    // hint below follow the same pattern.
    Fit(label, 22, 12);
    Bind(button, popup, &AnimatedGifsPopupScript::OnLinkButtonClicked);
    return tile;
}

// Puts the popup component on the root before the tiles and the cross, because their buttons are
// bound to it as they are made.
engine::GameObject& BuildAnimatedGifsPopup(engine::Transform* parent) {
    const Mirror m;
    engine::GameObject* cardObject = nullptr;
    engine::GameObject& root = Popup(parent, AnimatedGifsPopupScript::kScreenName, {700, 420}, cardObject);
    // Relies on Popup having set cardObject, as there is no test before the dereference.
    engine::GameObject& card = *cardObject;
    auto& popup = root.AddComponent<AnimatedGifsPopupScript>();
    engine::Text& title =
        LocalisedLabel(card, "txt_Header", "txt_home_animated", "Animated pictures", 34, Placement::Top(34, {560, 56}));
    title.SetFontStyle(engine::FontStyle::Bold);
    Fit(title, 34, 16);
    Fit(LocalisedLabel(card, "txt_Hint", "txt_gifs_hint", "Our friends in motion, to send in your chats.", 21,
                       Placement::Top(92, {600, 40})),
        21, 12)
        .SetColor(kMuted);
    // The position passes through Mirror but the name does not, so a tile keeps its page on
    // whichever side it stands.
    engine::GameObject& pictures = LinkTile(card, popup, "Giphy", "Art/Settings/GifLinkPictures", "txt_gifs_pictures",
                                            "Moving pictures", m.X(-150));
    engine::GameObject& stickers = LinkTile(card, popup, "Stickers", "Art/Settings/GifLinkStickers",
                                            "txt_gifs_stickers", "Moving stickers", m.X(150));
    engine::Button& close = CloseButton(card);
    Bind(close, popup, &AnimatedGifsPopupScript::OnCloseButtonClicked);
    // Comes after both tiles and the cross because it takes their addresses; the list runs from
    // pictures to stickers to the cross.
    game::keyboardlist::Column(root, {&pictures, &stickers, &close.gameObject()}, {&pictures});
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

// Registers the builder under its path while static objects are constructed, before any screen can
// ask for it by that path.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/Animatedgifs_Popup", &BuildAnimatedGifsPopup);

}  // namespace
