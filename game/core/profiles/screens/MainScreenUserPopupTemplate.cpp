// The template "Prefabs/Profiles/MainScreenUserPopup" that the main menu places in its safe area: the profile
// picker's dropdown (on a canvas of its own, off until the picker is shown) with its caption and arrow, and the
// dimming background "Img-BlackBG" (hidden) that closes the open list when tapped.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/profiles/screens/MainScreenUserPopup.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

engine::GameObject& BuildMainScreenUserPopup(engine::Transform* parent) {
    engine::GameObject& picker = engine::GameObject::CreateUI("MainScreenUserPopup", parent);
    engine::Place(picker, Placement::TopLeft({40, 120}, {300, 70}));
    auto& canvas = picker.AddComponent<engine::Canvas>();
    canvas.SetEnabled(false);
    picker.AddComponent<engine::GraphicRaycaster>();
    auto& dropdown = picker.AddComponent<engine::Dropdown>();
    dropdown.SetTargetGraphic(&Fill(picker, kCard, true));
    dropdown.SetItemHeight(64);
    dropdown.SetListHeight(320);
    engine::Text& caption =
        Label(picker, "Label", "", 30, Placement::Stretch(20, 4, 64, 4), engine::TextAnchor::MiddleLeft);
    dropdown.SetCaptionText(&caption);
    engine::GameObject& arrow = engine::AddUIObject(picker, "Arrow", Placement::Centre({22, 22}));
    engine::Place(arrow, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {22, 22}});
    arrow.transform().SetLocalEulerAngles({0, 0, 45});
    Fill(arrow, kBand);

    // Big enough to cover the whole canvas from wherever the picker sits.
    engine::GameObject& background =
        engine::AddUIObject(picker, MainScreenUserPopup::kBackgroundName, Placement::Centre({6000, 6000}));
    Fill(background, {0, 0, 0, 0.5f}, true);
    background.SetActive(false);

    auto& popup = picker.AddComponent<MainScreenUserPopup>();
    popup.DropDownBtn = &dropdown;
    engine::Ref<MainScreenUserPopup> self(&popup);
    background.AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self)
            self->OnBlackBgClick();
    });
    return picker;
}

const engine::TemplateRegistrar registrar(MainScreenUserPopup::kTemplate, &BuildMainScreenUserPopup);

}  // namespace
