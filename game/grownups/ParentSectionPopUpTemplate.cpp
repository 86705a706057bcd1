// The screen template "Prefabs/UIScreens/ParentSectionPopUp": a dimmed layer with the gate's card and heading. The
// question and its answer buttons come with the grown-ups area.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/grownups/ParentSectionScript.h"

namespace {

using engine::Placement;

engine::GameObject& BuildParentSectionPopUp(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI(ParentSectionScript::kScreenName, parent);
    engine::Place(root, Placement::Stretch());
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.7f});

    engine::GameObject& card = engine::AddUIObject(root, "WindowContent", Placement::Centre({640, 380}));
    card.AddComponent<engine::Image>().SetColor({1, 0.98f, 0.93f, 1});
    engine::GameObject& title = engine::AddUIObject(card, "txt_Header", Placement::Top(40, {560, 70}));
    auto& text = title.AddComponent<engine::Text>();
    text.SetText("For grown-ups");
    text.SetFontSize(40);
    text.SetColor({0.16f, 0.20f, 0.33f, 1});
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    title.AddComponent<LocaleText_uGUI>().txtID = "txtForGrownUps";

    root.AddComponent<ParentSectionScript>();
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/ParentSectionPopUp", &BuildParentSectionPopUp);

}  // namespace
