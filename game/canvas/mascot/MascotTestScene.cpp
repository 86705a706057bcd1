/*
 * Builds a small scene in which the mascot can run without the gameplay screen: a lion and two
 * rabbits, each on its own canvas, and a host object carrying the controller and a plain stage.
 * The controller and the stage refer to each other. The controller asks the stage to show or hide
 * a canvas, and the stage answers with CallSpineAnim after a rise from below or ClearTracks after
 * hiding the lion. Both answers come inside the asking call, as no slide is waited for.
 */
#include "game/canvas/mascot/MascotTestScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"

using game::MascotScene;
using game::PlainMascotStage;

void PlainMascotStage::EnableLionCanvas(bool fromBelow, bool) {
    SetShown(lionCanvas, true);
    if (fromBelow)
        if (LionSpineAnimationController* m = mascot.get())
            m->CallSpineAnim();
}

void PlainMascotStage::DisableLionCanvas() {
    SetShown(lionCanvas, false);
    if (LionSpineAnimationController* m = mascot.get())
        m->ClearTracks();
}

namespace {

// A canvas object holding one character at `x` along the bottom of the screen.
engine::SkeletonGraphic* Character(engine::Transform& parent, const char* name, const std::string& path, float x,
                                   engine::GameObject*& holder) {
    // The caller gets two objects back: the canvas through holder, for the stage to switch, and
    // the skeleton as the result, for the mascot to play on.
    holder = &engine::GameObject::CreateUI(std::string(name) + "Canvas", &parent);
    engine::RectTransform& area = *holder->rectTransform();
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    engine::GameObject& object = engine::GameObject::CreateUI(name, &holder->transform());
    engine::RectTransform& rect = *object.rectTransform();
    // Anchor and pivot sit at the bottom centre, so x is measured from the middle. At 300 wide,
    // the lion at -200 covers -350 to -50 and a rabbit at 200 covers 50 to 350, clear of each
    // other.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({300, 400});
    rect.SetAnchoredPosition({x, 40});
    auto& skeleton = object.AddComponent<engine::SkeletonGraphic>();
    if (!path.empty())
        (void)skeleton.InitializeFromResource(path);  // a failure is logged; the mascot then skips this character
    return &skeleton;
}

}  // namespace

MascotScene game::BuildMascotTestScene(engine::Transform& canvas, const std::string& lion, const std::string& rabbit,
                                       const std::string& rabbitBoard) {
    MascotScene scene;
    scene.root = &engine::GameObject::CreateUI("MascotTestScene", &canvas);
    engine::RectTransform& rect = *scene.root->rectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    engine::Transform& root = scene.root->transform();
    engine::GameObject *lionCanvas = nullptr, *rabbitCanvas = nullptr, *boardCanvas = nullptr;
    engine::SkeletonGraphic* lionSkeleton = Character(root, "Lion", lion, -200, lionCanvas);
    engine::SkeletonGraphic* rabbitSkeleton = Character(root, "Tikko", rabbit, 200, rabbitCanvas);
    engine::SkeletonGraphic* boardSkeleton = Character(root, "TikkoBoard", rabbitBoard, 200, boardCanvas);
    rabbitCanvas->SetActive(false);
    boardCanvas->SetActive(false);

    engine::GameObject& host = engine::GameObject::CreateUI("LionSpineAnimationController", &root);
    // Kept inactive until the skeletons, clips and stage are set, so that the components find them
    // in place when the host is activated at the end.
    host.SetActive(false);
    // The mascot's audioSource is left unset here, so it falls back on this one.
    host.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& mascot = host.AddComponent<LionSpineAnimationController>();
    mascot.LoadBuiltInClips();
    auto& stage = host.AddComponent<PlainMascotStage>();
    mascot.LionSpineSkeletonAnimation = lionSkeleton;
    mascot.TikkoSpineSkeletonAnimation = rabbitSkeleton;
    mascot.TikkoSpine_boardSkeletonAnimation = boardSkeleton;
    mascot.stage = &stage;
    stage.lionCanvas = lionCanvas;
    stage.tikkoCanvas = rabbitCanvas;
    stage.tikkoBoardCanvas = boardCanvas;
    stage.mascot = &mascot;
    host.SetActive(true);
    scene.mascot = &mascot;
    scene.stage = &stage;
    return scene;
}
