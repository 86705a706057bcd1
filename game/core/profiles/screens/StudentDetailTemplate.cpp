// The row template "Prefabs/Profiles/StudentDetail" of the profile list, 80 units tall: the selection toggle, the
// child's name "Text", and the edit (pencil) and delete (bin) buttons on the right (all mirrored in right-to-left
// languages). The list names each row after its child.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/content/rtl/LTR_RTL_Arabic.h"
#include "game/core/profiles/screens/AddEditUserPopUp.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// A round kit button `right` units from the row's right edge showing the icon `iconArt`.
engine::Button& RowButton(engine::GameObject& row, const std::string& name, const std::string& iconArt,
                          const std::string& buttonArt, float right) {
    engine::Button& button = IconButton(row, name, Placement::Centre({64, 70}), iconArt, buttonArt);
    engine::Place(button.gameObject(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, {64, 70}});
    return button;
}

engine::GameObject& BuildStudentDetail(engine::Transform* parent) {
    engine::GameObject& row = engine::GameObject::CreateUI("StudentDetail", parent);
    engine::Place(row, Placement::Top(0, {620, AddEditUserPopUp::kRowHeight}));
    engine::GameObject& face = engine::AddUIObject(row, "Face", Placement::Stretch(0, 2, 0, 2));
    Art(face, art::kTile, art::kTileBorder);

    engine::GameObject& box = engine::AddUIObject(row, "Toggle", Placement::Centre({52, 52}));
    engine::Place(box, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {52, 52}});
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&Art(box, art::kCheckBox, {}, true));
    engine::GameObject& check = engine::AddUIObject(box, "Checkmark", Placement::Stretch());
    toggle.SetGraphic(&Art(check, art::kCheckBoxTicked));
    toggle.SetToggleTransition(engine::Toggle::ToggleTransition::None);
    toggle.SetIsOnWithoutNotify(false);

    engine::Text& name = Label(row, "Text", "", 34, Placement::Centre({360, 70}), engine::TextAnchor::MiddleLeft);
    engine::Place(name.gameObject(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {90, 0}, {360, 70}});
    name.SetColor(AddEditUserPopUp::kOtherLabel.ToColor());

    engine::GameObject& edit =
        RowButton(row, "btn_EditStudentName", "Art/Kit/IconPencil", art::kRound, 96).gameObject();
    engine::GameObject& remove =
        RowButton(row, "btn_DeleteStudent", "Art/Kit/IconTrash", art::kRoundBlue, 18).gameObject();

    // Right to left: the toggle and the name start from the right, the buttons move to the left.
    for (engine::GameObject* part : {&box, &name.gameObject(), &edit, &remove})
        part->AddComponent<LTR_RTL_Arabic>();
    return row;
}

const engine::TemplateRegistrar registrar(AddEditUserPopUp::kRowTemplate, &BuildStudentDetail);

}  // namespace
