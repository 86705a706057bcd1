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
using namespace screenkit;

const engine::Color kToggleBox{0.90f, 0.93f, 0.98f, 1};

engine::Button& AddIconButton(engine::GameObject& row, const std::string& name, engine::Color face, float right) {
    engine::GameObject& object = engine::AddUIObject(row, name, Placement::Centre({60, 60}));
    engine::Place(object, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, {60, 60}});
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&Fill(object, face, true));
    return button;
}

// A pencil drawn slanted: a long body and a dark tip.
void DrawPencil(engine::GameObject& button) {
    engine::GameObject& pencil = engine::AddUIObject(button, "Pencil", Placement::Centre({12, 38}));
    pencil.transform().SetLocalEulerAngles({0, 0, -45});
    Fill(pencil, engine::Color::white());
    engine::GameObject& tip = engine::AddUIObject(pencil, "Tip", Placement::Bottom(-6, {12, 8}));
    Fill(tip, kInk);
}

// A bin: a lid with its handle over a body.
void DrawBin(engine::GameObject& button) {
    engine::GameObject& lid = engine::AddUIObject(button, "Lid", Placement::Centre({32, 6}, {0, 13}));
    Fill(lid, engine::Color::white());
    engine::GameObject& handle = engine::AddUIObject(button, "Handle", Placement::Centre({12, 5}, {0, 18}));
    Fill(handle, engine::Color::white());
    engine::GameObject& body = engine::AddUIObject(button, "Body", Placement::Centre({24, 26}, {0, -5}));
    Fill(body, engine::Color::white());
}

engine::GameObject& BuildStudentDetail(engine::Transform* parent) {
    engine::GameObject& row = engine::GameObject::CreateUI("StudentDetail", parent);
    engine::Place(row, Placement::Top(0, {620, AddEditUserPopUp::kRowHeight}));
    engine::GameObject& face = engine::AddUIObject(row, "Face", Placement::Stretch(0, 5, 0, 5));
    Fill(face, kRowFace);

    engine::GameObject& box = engine::AddUIObject(row, "Toggle", Placement::Centre({52, 52}));
    engine::Place(box, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {52, 52}});
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&Fill(box, kToggleBox, true));
    engine::GameObject& check = engine::AddUIObject(box, "Checkmark", Placement::Centre({32, 32}));
    toggle.SetGraphic(&Fill(check, kAccept));
    toggle.SetToggleTransition(engine::Toggle::ToggleTransition::None);
    toggle.SetIsOnWithoutNotify(false);

    engine::Text& name = Label(row, "Text", "", 34, Placement::Centre({360, 70}), engine::TextAnchor::MiddleLeft);
    engine::Place(name.gameObject(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {90, 0}, {360, 70}});
    name.SetColor(AddEditUserPopUp::kOtherLabel.ToColor());

    engine::GameObject& edit = AddIconButton(row, "btn_EditStudentName", kWarm, 96).gameObject();
    DrawPencil(edit);
    engine::GameObject& remove = AddIconButton(row, "btn_DeleteStudent", kDanger, 18).gameObject();
    DrawBin(remove);

    // Right to left: the toggle and the name start from the right, the buttons move to the left.
    for (engine::GameObject* part : {&box, &name.gameObject(), &edit, &remove})
        part->AddComponent<LTR_RTL_Arabic>();
    return row;
}

const engine::TemplateRegistrar registrar(AddEditUserPopUp::kRowTemplate, &BuildStudentDetail);

}  // namespace
