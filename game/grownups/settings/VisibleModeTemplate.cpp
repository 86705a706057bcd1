// The screen template "Prefabs/UIScreens/VisibleMode": a card with its title and hint over a three by three grid
// of the menu's modes, each a tile with the mode's picture, its name and a switch; the close cross.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/settings/VisibleMode.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// The menu's mode buttons that a grown-up may hide, in the menu's order.
constexpr const char* kModes[] = {"TapToFill", "FillColors", "BlankSheet", "GlowMode", "ColorsByNumbers",
                                  "WaterWow",  "PixelColor", "ColorPages", "ColorRain"};

// Builds one tile, whose name does triple duty: it picks the picture ("Art/Menu/Mode" + name), the
// caption's text id ("txtMode" + name) and, through VisibleMode, the stored key ("isMode" + name).
// Renaming an entry of kModes therefore also cuts it off from the choices already stored.
engine::GameObject& ModeTile(engine::GameObject& grid, const std::string& name, engine::Vector2 at, VisibleMode& popup,
                             bool rtl) {
    engine::GameObject& tile = engine::AddUIObject(grid, name, Placement::Centre({250, 108}, at));
    engine::Image& face = Art(tile, art::kTile, art::kTileBorder, true);
    face.SetColor(kCloud);
    Art(engine::AddUIObject(tile, "ImageIcon", Placement::Centre({84, 64}, {rtl ? 78.0f : -78.0f, 0})),
        "Art/Menu/Mode" + name);
    engine::Text& label = LocalisedLabel(tile, "Text_ModeName", "txtMode" + name, 18,
                                         Placement::Centre({136, 36}, {rtl ? -38.0f : 38.0f, 22}));
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(10);
    label.SetResizeTextMaxSize(18);
    engine::GameObject& knob =
        engine::AddUIObject(tile, "Switch", Placement::Centre({92, 50}, {rtl ? -52.0f : 52.0f, -20}));
    // The off picture lies underneath; the on picture stretches over it and is handed to the
    // toggle as its graphic below.
    Art(knob, "Art/Settings/SwitchOff");
    engine::GameObject& on = engine::AddUIObject(knob, "On", Placement::Stretch());
    engine::Image& onImage = Art(on, "Art/Settings/SwitchOn");
    // The Toggle sits on the tile itself, since VisibleMode::Toggles looks at the container's
    // direct children and no deeper.
    auto& toggle = tile.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetGraphic(&onImage);
    toggle.SetToggleTransition(engine::Toggle::ToggleTransition::None);
    // The listener keeps Refs and asks them again at each change, so a popup that is gone is
    // skipped. The value it receives is ignored, as GamePlayModeVisible reads the toggle itself.
    engine::Ref<VisibleMode> self = &popup;
    engine::Ref<engine::Toggle> changed = &toggle;
    toggle.onValueChanged.AddListener([self, changed](bool) {
        if (VisibleMode* p = self.get())
            p->GamePlayModeVisible(changed.get());
    });
    return tile;
}

engine::GameObject& BuildVisibleMode(engine::Transform* parent) {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    const bool rtl = direction && direction->IsArabicLanguage;
    engine::GameObject* cardObject = nullptr;
    // Popup fills in cardObject, so the pointer may be used only after this call.
    engine::GameObject& root = Popup(parent, "VisibleMode", {860, 560}, cardObject);
    engine::GameObject& card = *cardObject;
    auto& popup = root.AddComponent<VisibleMode>();
    LocalisedLabel(card, "txt_Header", "txt_visible_modes_title", "Games on the menu", 36,
                   Placement::Top(20, {600, 56}))
        .SetFontStyle(engine::FontStyle::Bold);
    engine::Text& hint =
        LocalisedLabel(card, "txt_Hint", "txt_visible_modes_hint", "Switch a game off to hide it from the menu.", 21,
                       Placement::Top(78, {700, 36}));
    hint.SetColor(kMuted);
    Bind(CloseButton(card), popup, &VisibleMode::OnCloseButtonPressed);
    engine::GameObject& grid = engine::AddUIObject(card, "mainContainer", Placement::Centre({800, 360}, {0, -60}));
    // Without this link Toggles returns an empty list, and no switch would be set or counted.
    popup.mainContainer = &grid;
    // The 9 has to agree with the length of kModes and with totalGameModeOn in VisibleMode, or the
    // last-mode lock comes at the wrong count.
    for (int i = 0; i < 9; ++i) {
        // Column runs -1, 0, 1 and row 0, 1, 2. For i = 5, WaterWow, both are 1, so the tile sits
        // at (264, 0), or (-264, 0) in Arabic. Tiles of 250 by 108 are left with gaps of 14 and
        // 10.
        const float column = static_cast<float>(i % 3 - 1), row = static_cast<float>(i / 3);
        ModeTile(grid, kModes[i], {(rtl ? -column : column) * 264, 118 - row * 118}, popup, rtl);
    }
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/VisibleMode", &BuildVisibleMode);

}  // namespace
