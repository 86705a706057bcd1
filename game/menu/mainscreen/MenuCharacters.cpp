// Also the templates "Prefabs/Rabbit_Spine", the rabbit of the menu's intros, and "Prefabs/OtherCharacter_Spine",
// the cat and the bear on one skeleton; each skeleton is turned so that the tilt of the entry leans the character in
// over the left edge.
#include "game/menu/mainscreen/MenuCharacters.h"
#include "game/core/audio/OneShotClips.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/UIPlacement.h"
#include "game/menu/CharacterIntroController.h"
#include "game/menu/LionSpineMainScreenController.h"
#include "game/menu/MainScreenOtherCharacterIntro.h"
#include "game/menu/MainScreenRabbitSpine.h"

namespace game::mainscreen {
namespace {

using engine::Placement;

// Shared set-up for the rabbit, the cat and bear, and the lion. The result of loading is dropped
// on purpose, so a skeleton that fails to load still yields a component and the menu is built
// without it. With raycasts off, the drawing takes no taps and does not block what lies behind it.
engine::SkeletonGraphic& Skeleton(engine::GameObject& object, const std::string& sheet, const char* file) {
    auto& skeleton = object.AddComponent<engine::SkeletonGraphic>();
    (void)skeleton.InitializeFromResource("Art/Characters/" + sheet + "/" + file);  // a failure is logged
    skeleton.startingAnimation = "Idle";
    skeleton.startingLoop = true;
    skeleton.SetRaycastTarget(false);
    return skeleton;
}

// The root is a small box for the entry to move, scale and tilt, while the child "Skeleton"
// carries the drawing's own size and turn. Keeping the two apart lets the entry set the root's
// pose without overwriting the corrections on the body.
engine::GameObject& BuildRabbitSpine(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("Rabbit_Spine", parent);
    engine::Place(root, Placement::Centre({10, 10}));
    // Her own size at the pose scale of her entry.
    constexpr float kSize = 0.72f / MainScreenRabbitSpine::kPoseScale;
    engine::GameObject& body = engine::AddUIObject(
        root, "Skeleton", Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {1.25f, -2.2f}, {300, 400}});
    // The root's scale multiplies this one, so at kPoseScale the rabbit shows at 0.72 whatever
    // that constant is: with a pose scale of 2 the body would get 0.36, and 2 x 0.36 is 0.72
    // again.
    body.transform().SetLocalScale({kSize, kSize, 1});
    body.transform().SetLocalEulerAngles({0, 0, -90});
    engine::SkeletonGraphic& skeleton = Skeleton(body, "Rabbit", "RabbitMainScreen");
    auto& rabbit = root.AddComponent<MainScreenRabbitSpine>();
    rabbit.RabbitSkeletonAnimation = &skeleton;
    auto& source = root.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    rabbit.audioSource = &source;
    rabbit.RabbitIntro = game::audio::LoadClip("Sounds/Menu/RabbitIntro", "MenuCharacters");
    rabbit.RabbitLaugh = game::audio::LoadClip("Sounds/Menu/RabbitLaugh", "MenuCharacters");
    return root;
}

// Constructing this object is what registers the builder under its name. No other code here
// mentions the variable, yet removing it would leave the name without this builder.
const engine::TemplateRegistrar rabbitTemplate(CharacterIntroController::kRabbitTemplate, &BuildRabbitSpine);

engine::GameObject& BuildOtherCharacterSpine(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("OtherCharacter_Spine", parent);
    engine::Place(root, Placement::Centre({10, 10}));
    // Its entry keeps the scale of 1 and tilts it by 50 degrees: the skeleton leans back by 90 within it.
    engine::GameObject& body =
        engine::AddUIObject(root, "Skeleton", Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {160, -40}, {300, 400}});
    // No division by a pose scale is needed here, as the root stays at 1, so 0.62 is the size
    // shown.
    body.transform().SetLocalScale({0.62f, 0.62f, 1});
    // Together with the entry's tilt of 50 degrees this gives 50 - 90 = -40, a lean of 40 degrees
    // clockwise from upright.
    body.transform().SetLocalEulerAngles({0, 0, -90});
    engine::SkeletonGraphic& skeleton = Skeleton(body, "MenuFriends", "MenuFriends");
    auto& other = root.AddComponent<MainScreenOtherCharacterIntro>();
    other.AllCharacterSkeletonAnimation = &skeleton;
    auto& source = root.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    other.audioSource = &source;
    other.Cat_Sound = game::audio::LoadClip("Sounds/Menu/Cat_Sound", "MenuCharacters");
    other.Bear_Sound = game::audio::LoadClip("Sounds/Menu/Bear_Sound", "MenuCharacters");
    other.Cat_laugh_Sound = game::audio::LoadClip("Sounds/Menu/Cat_laugh_Sound", "MenuCharacters");
    other.Bear_laugh_Sound = game::audio::LoadClip("Sounds/Menu/Bear_laugh_Sound", "MenuCharacters");
    return root;
}

const engine::TemplateRegistrar otherTemplate(MainScreenOtherCharacterIntro::kTemplate, &BuildOtherCharacterSpine);

}  // namespace

// The intro scheduler goes on the menu object and the lion into the safe area. BuildMainScreen
// calls this while the menu is still inactive, so the lion's skeleton and sounds are set before it
// goes live.
void AddMenuCharacters(engine::GameObject& menuObject, engine::GameObject& safeArea) {
    menuObject.AddComponent<CharacterIntroController>();
    engine::GameObject& stand =
        engine::AddUIObject(safeArea, "MainLion", Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-40, 62}, {80, 100}});
    engine::GameObject& body =
        engine::AddUIObject(stand, "LionSpine", Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {300, 400}});
    // At a quarter of its size the 300 by 400 body measures 75 by 100 and fits the 80 by 100
    // stand. The pivot at the foot keeps the lion standing on the stand's lower edge when the
    // scale changes.
    body.transform().SetLocalScale({0.25f, 0.25f, 1});
    engine::SkeletonGraphic& skeleton = Skeleton(body, "Lion", "LionMainScreen");
    auto& lion = body.AddComponent<LionSpineMainScreenController>();
    lion.LionSpineSkeletonGraphics = &skeleton;
    auto& source = body.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    lion.audioSource = &source;
    lion.LionIntrodSound = game::audio::LoadClip("Sounds/Menu/LionIntro", "MenuCharacters");
    lion.LionLaughSound = game::audio::LoadClip("Sounds/Mascot/LionLaugh", "MenuCharacters");
}

}  // namespace game::mainscreen
