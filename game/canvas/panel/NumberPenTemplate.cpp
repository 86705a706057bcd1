// The colour-by-numbers panel template "Prefabs/GameMode/ColorsByNumbers_Mode": a column of the thirteen number
// pens "1" to "13" in a one-column grid on a paper body at the screen's right edge, off screen until the panel
// slides it in. Each pen carries its colour and a label "Image/Text" for the number it paints.
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/brush/BrushLoader.h"
#include "game/canvas/panel/ChangeColorOnClick.h"
#include "game/canvas/panel/NumberPens.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::GameObject;
using engine::Placement;
using engine::Vector2;

constexpr float kBodyWidth = 230, kBodyHeight = 600;
// The column grows its cells and gaps for every pen a picture leaves out; from these it stays clear of the Next
// button in the corner below, on short wide screens too, for up to the six numbers a picture has.
constexpr Vector2 kCell{150, 30};
constexpr float kSpacing = 0;
constexpr float kBodyRaise = 20;

std::shared_ptr<Pinselo::Tools::Brush> LoadBrush(const char* name) {
    auto loaded = Pinselo::Tools::BrushLoader::Load(name);
    if (!loaded) {
        engine::Log::Error("NumberPens", std::string("brush ") + name + ": " + loaded.error());
        return nullptr;
    }
    return *loaded;
}

std::shared_ptr<const engine::AnimatorController> AttentionAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>("ColorByNumber");
    controller->AddTrigger("Start");
    controller->AddState("Idle");
    controller->AddState("Attention");
    controller->AddTransition("", "Attention").If("Start");
    return controller;
}

GameObject& BuildNumberMode(engine::Transform* parent) {
    GameObject& root = GameObject::CreateUI("ColorsByNumbers_Mode", parent);
    engine::Place(root, Placement::Stretch());
    root.AddComponent<engine::AudioSource>();
    auto& panel = root.AddComponent<CommonMode>();
    panel.brush = LoadBrush("Bucket");
    panel.BucketBrush = panel.brush;
    panel.BrushWithoutRegion = panel.brush;
    panel.EraserBrush = LoadBrush("Eraser Tool");
    panel.ButtonTapSound = game::audio::LoadClip("Sounds/ButtonTapSound", "NumberPen");
    panel.ColorByNumber = AttentionAnimation();

    GameObject& content = engine::AddUIObject(
        root, "Content", Placement{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {400, kBodyRaise}, {kBodyWidth, kBodyHeight}});
    game::screenkit::Art(content, "Art/Gameplay/Panel/Body", {40, 40, 40, 40}, true);
    panel.Content = &content;
    GameObject& column = engine::AddUIObject(content, "Content", Placement::Stretch(10, 10, 20, 20));
    auto& grid = column.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(kCell);
    grid.SetSpacing({0, kSpacing});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(1);
    grid.SetPadding({50, 0, 0, 0});  // a pen rests at x 50 and steps out to 25 when chosen
    panel.ContentObj = &column;
    panel.gridLayoutGroup = &grid;

    for (int k = 1; k <= game::numberpens::kPenCount; ++k) {
        const std::string name = std::to_string(k);
        GameObject& pen = engine::AddUIObject(column, name, Placement{{0, 1}, {0, 1}, {0, 0.5f}, {50, 0}, kCell});
        game::screenkit::Art(pen, "Art/Gameplay/NumberPens/Pen" + name, {}, true).SetPreserveAspect(true);
        auto& press = pen.AddComponent<engine::Button>();
        pen.AddComponent<ChangeColorOnClick>().color = game::numberpens::PenColour(k);
        GameObject& disc =
            engine::AddUIObject(pen, "Image", Placement{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {29, 0}, {30, 30}});
        engine::Text& number = game::screenkit::Label(disc, "Text", name, 21, Placement::Stretch(-6, -6, -6, -6));
        panel.UprightWhenMirrored.emplace_back(&number.gameObject());  // reads as written
        game::screenkit::Bind(press, panel, &CommonMode::OnButtonClicked);
    }
    return root;
}

const engine::TemplateRegistrar numberMode(game::numberpens::kTemplate, &BuildNumberMode);

}  // namespace
