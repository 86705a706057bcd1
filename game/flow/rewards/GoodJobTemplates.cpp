// The celebration templates "Prefabs/GamePlayAnimation/GoodJob" and "GoodJob_EN": the sign (lettered in English on
// "GoodJob_EN", a localised caption on "GoodJob"), confetti, and two groups of balloons on ropes to pop, with the
// hand that shows how.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/rewards/RewardMascotPlace.h"
#include "game/flow/rewards/RewardRabbit.h"
#include "game/flow/rewards/RewardScreen.h"
#include "game/flow/rewards/goodjob.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Builds one bunch centred at x on the board: the rope first, so that it lies behind, then three
// balloons that each call PopBalloon.
void BalloonGroup(engine::GameObject& board, goodjob& screen, const char* name, float x) {
    engine::GameObject& group = engine::AddUIObject(board, name, Placement::Centre({300, 420}, {x, -20}));
    game::rewards::Picture(group, "yellow rop", "Art/Rewards/Rope", {60, 170}, {0, -100});
    // The three arrays are read in parallel, so an added balloon needs an entry in each and a
    // higher loop bound. A colour names both the object and its art: "sea" gives balloon-sea and
    // Art/Rewards/Balloon-sea.
    const char* colours[] = {"berry", "sea", "grass"};
    // Balloons are 110 wide but 66 apart, so neighbours overlap by 44 and the later one is on top.
    const float xs[] = {-66, 0, 66};
    const float ys[] = {60, 96, 60};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& balloon = engine::AddUIObject(group, std::string("balloon-") + colours[i],
                                                          Placement::Centre({110, 200}, {xs[i], ys[i]}));
        Art(balloon, std::string("Art/Rewards/Balloon-") + colours[i], {}, true);
        Bind(balloon.AddComponent<engine::Button>(), screen, &goodjob::PopBalloon);
    }
}

// Shared by both templates; `english` changes only the root's name, the sign's art and whether a
// caption is added. The rabbit hangs on the root instead of the fixed-size board, so her placement
// is measured from the bottom edge of the full stretched area.
engine::GameObject& BuildGoodJob(engine::Transform* parent, bool english) {
    engine::GameObject& root = engine::GameObject::CreateUI(english ? "GoodJob_EN" : "GoodJob", parent);
    engine::Place(root, Placement::Stretch());
    auto& screen = root.AddComponent<goodjob>();
    game::rewards::PlaceMascot(root, true);
    engine::GameObject& mode = engine::AddUIObject(root, "ModeGameplay", Placement::Stretch());
    engine::GameObject& board = engine::AddUIObject(mode, "Main-Board", Placement::Centre({1100, 640}));

    BalloonGroup(board, screen, "BalloonsLeft", -400);
    BalloonGroup(board, screen, "BalloonsRight", 400);

    engine::GameObject& sign = game::rewards::Picture(
        board, "good_job", english ? "Art/Rewards/GoodJobSignEN" : "Art/Rewards/GoodJobSign", {600, 244}, {0, 150});
    // The English sign has its lettering in the picture, so a caption there would print the words
    // twice.
    if (!english)
        LocalisedLabel(sign, "txtGoodJob", "txtGoodJob", "Good job!", 72, Placement::Centre({520, 150}, {0, -14}))
            .SetRaycastTarget(false);
    // The sign, the confetti and the hand are all built inactive, with their references handed to
    // the screen.
    sign.SetActive(false);
    screen.GoodJob = &sign;

    engine::GameObject& confetti =
        game::rewards::Picture(board, "confetti", "Art/Rewards/Confetti", {900, 600}, {0, 40});
    confetti.SetActive(false);
    screen.Confettii = &confetti;

    // Below the screen's edge until she dances in.
    screen.RabbitSpineSkeletonAnimation =
        game::rewards::AddRabbit(root, Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-150, -340}, {260, 380}});

    // Placed in board units over the left bunch: x -360 falls where the sea balloon (-455 to -345)
    // and the grass one (-389 to -279) overlap. Moving BalloonsLeft means moving this too.
    engine::GameObject& hand =
        game::rewards::Picture(board, "handClickAnimation", "Art/Kit/PointingHand", {100, 100}, {-360, 60});
    hand.SetActive(false);
    screen.handClickAnimation = &hand;
    return root;
}

// The lambda fixes the language flag, since the registrar's builder receives just the parent. Its
// return type must be spelled out: a deduced one would drop the reference and return a GameObject
// by value.
const engine::TemplateRegistrar local("Prefabs/GamePlayAnimation/GoodJob",
                                      [](engine::Transform* parent) -> engine::GameObject& {
                                          return BuildGoodJob(parent, false);
                                      });
const engine::TemplateRegistrar english("Prefabs/GamePlayAnimation/GoodJob_EN",
                                        [](engine::Transform* parent) -> engine::GameObject& {
                                            return BuildGoodJob(parent, true);
                                        });

}  // namespace
