// The template "Prefabs/GameplayShareContent": over the gameplay canvas, a strip standing at the bottom (it starts
// below the screen and slides up) with Delete, Share, Print and Edit on a dark backing, and the panel's own hold
// panel over everything.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/gameplaysharecontent.h"
#include "game/flow/hold/HoldPress.h"

using game::HoldButtonEvents;

namespace {

using engine::Placement;
using namespace game::screenkit;
using Panel = gameplaysharecontent;

// Here x is the button's centre measured from the strip's left edge. The down and up handlers go
// together: pass both for a button that is held, or null for both to get a plain click.
engine::GameObject& StripButton(engine::GameObject& parent, Panel& panel, const std::string& name, float x,
                                const std::string& icon, const std::string& look,
                                void (Panel::*click)(engine::GameObject*), void (Panel::*down)(), void (Panel::*up)()) {
    engine::Button& button = IconButton(parent, name, {{0, 1}, {0, 1}, {0.5f, 0.5f}, {x, -50}, {104, 104}}, icon, look);
    Bind(button, panel, click);
    // Only down is tested, so a null up passed beside a real down would be called through a null
    // member pointer on release.
    if (down) {
        auto& events = button.gameObject().AddComponent<HoldButtonEvents>();
        engine::Ref<Panel> self = &panel;
        events.onDown = [self, down] {
            if (Panel* p = self.get())
                (p->*down)();
        };
        events.onUp = [self, up] {
            if (Panel* p = self.get())
                (p->*up)();
        };
    }
    return button.gameObject();
}

engine::GameObject& BuildGameplayShareContent(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("GameplayShareContent", parent);
    engine::Place(root, Placement::Stretch());
    auto& panel = root.AddComponent<Panel>();
    // Set before the strip is built, because the background below takes its art from Blanksheet.
    panel.Blanksheet = "Art/Gallery/StripBlankSheet";
    panel.Glowmode = "Art/Gallery/StripGlow";

    // Anchored to the bottom middle of the screen and started at kHiddenY, the panel's own
    // constant, so the template and the panel share one resting position for the hidden strip.
    engine::GameObject& strip =
        engine::AddUIObject(root, "Content", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Panel::kHiddenY}, {540, 150}});
    panel.Content = &strip;
    engine::GameObject& bg = engine::AddUIObject(strip, "Obj_Bg", Placement::Stretch());
    panel.Obj_Bg = &Art(bg, panel.Blanksheet, {}, true);
    engine::GameObject& back = engine::AddUIObject(strip, "black_bg", {{0, 1}, {0, 1}, {0, 1}, {20, -14}, {500, 122}});
    Fill(back, {0, 0, 0, 0.15f});
    panel.black_bg = &back;

    // The centres 86, 208, 330 and 452 are 122 apart and each button is 104 wide, so they run from
    // 34 to 504 with gaps of 18, inside the backing that spans 20 to 520. A further button would
    // need a wider strip and backing.
    panel.Btn_Delete = &StripButton(strip, panel, "Delete", 86, "Art/Kit/IconTrash", art::kRound,
                                    &Panel::OnDeleteButtonPressed, &Panel::OnDeleteDownEvent, &Panel::OnDeleteUpEvent);
    panel.Btn_Share =
        &StripButton(strip, panel, "Share", 208, "Art/Kit/IconShare", art::kRoundBlue, &Panel::OnShareButtonPressed,
                     &Panel::OnPrintShareDownEvent, &Panel::OnPrintShareUpEvent);
    panel.Btn_Print = &StripButton(strip, panel, "Print", 330, "Art/Kit/IconPrint", art::kRoundBlue,
                                   &Panel::OnPrintButtonPressed, &Panel::OnPrintDownEvent, &Panel::OnPrintUpEvent);
    // Edit passes no hold handlers, so it gets no HoldButtonEvents and answers to the click alone.
    panel.Btn_Edit = &StripButton(strip, panel, "Edit", 452, "Art/Kit/IconPencil", art::kRound,
                                  &Panel::OnEditButtonPressed, nullptr, nullptr);

    // Parented to the root rather than the strip, so it does not move when the strip slides, and
    // added last so that it covers the buttons.
    if (engine::GameObject* hold = engine::TemplateRegistry::Instantiate("Prefabs/HoldContent", &root.transform())) {
        hold->SetActive(false);
        panel.HoldContent = hold;
    }
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/GameplayShareContent", &BuildGameplayShareContent);

}  // namespace
