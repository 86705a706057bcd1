// The stamp-board template "Prefabs/GamePlayAnimation/StampCollection": the wooden board with fifteen places (each
// with its hidden print "StampImage"), the title, three stamps to choose from and the hand that taps on one.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/rewards/RewardMascotPlace.h"
#include "game/flow/rewards/RewardRabbit.h"
#include "game/flow/rewards/RewardScreen.h"
#include "game/flow/rewards/StampCollection.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Builds the whole tree under `parent` and returns its root. The component is added before its
// parts are made, since the title, places, stamps, rabbit and hand are stored in its fields as
// they come into being.
engine::GameObject& BuildStampCollection(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("StampCollection", parent);
    engine::Place(root, Placement::Stretch());
    auto& screen = root.AddComponent<StampCollection>();
    game::rewards::PlaceMascot(root, true);
    engine::GameObject& mode = engine::AddUIObject(root, "ModeGameplay", Placement::Stretch());
    engine::GameObject& board = engine::AddUIObject(mode, "Main-Board", Placement::Centre({940, 560}, {0, -30}));
    Art(board, "Art/Rewards/WoodenBoard").SetRaycastTarget(false);

    engine::GameObject& logo = engine::AddUIObject(board, "Logo", Placement::Top(-40, {560, 96}));
    Art(logo, art::kTile, art::kTileBorder).SetColor(kSea);
    LocalisedLabel(logo, "txtStampTitle", "txtStampTitle", "Choose a stamp!", 40, Placement::Stretch(16, 8, 16, 8))
        .SetRaycastTarget(false);
    // The title, prints, stamps and hand are all built inactive, so a fresh copy shows the empty
    // board until the component activates them.
    logo.SetActive(false);
    screen.Logo = &logo;

    engine::GameObject& places = engine::AddUIObject(board, "StampParent", Placement::Centre({800, 440}, {0, -20}));
    for (int i = 0; i < 15; ++i) {
        // Five columns 160 apart and three rows 145 apart, centred on the panel; i / 5 must stay
        // an integer division to give the row. Place 0 sits at (-320, 145), place 7 (column 2, row
        // 1) at (0, 0) and place 14 at (320, -145).
        const float x = -320.0f + (i % 5) * 160.0f;
        const float y = 145.0f - (i / 5) * 145.0f;
        engine::GameObject& place =
            engine::AddUIObject(places, "Place-" + std::to_string(i + 1), Placement::Centre({130, 130}, {x, y}));
        Art(place, "Art/Rewards/Slot").SetRaycastTarget(false);
        // The print starts with picture 1 on every place; it means nothing until another picture
        // is set and the print is activated.
        engine::GameObject& print =
            game::rewards::Picture(place, "StampImage", "Texture/StampPicture/1", {118, 118}, {});
        print.SetActive(false);
    }
    screen.StampParent = &places;

    // Counting from 1 matches the names, so ListOfStampObject[0] is "MainPanel_1". All three
    // panels share the centre position until something moves them.
    for (int k = 1; k <= 3; ++k) {
        engine::GameObject& stamp =
            engine::AddUIObject(mode, "MainPanel_" + std::to_string(k), Placement::Centre({130, 144}));
        engine::GameObject& body = engine::AddUIObject(stamp, "stamp", Placement::Stretch());
        engine::GameObject& top = engine::AddUIObject(body, "top", Placement::Stretch());
        engine::GameObject& picture = engine::AddUIObject(top, "stamp_sticker", Placement::Stretch());
        Art(picture, "Texture/StampTop/19", {}, true);
        // The button sits on the innermost picture, three levels below the panel kept in
        // ListOfStampObject. Going from one to the other crosses "top" and "stamp", so changing
        // the nesting affects such code.
        Bind(picture.AddComponent<engine::Button>(), screen, &StampCollection::PressStamp);
        stamp.SetActive(false);
        screen.ListOfStampObject.push_back(&stamp);
    }

    // She looks on from the board's right corner, below the screen's edge until the entry.
    engine::GameObject& track =
        engine::AddUIObject(root, "TikkoTrack", Placement{{1, 0}, {1, 0}, {0.5f, 0}, {-95, 40}, {10, 10}});
    // The start position comes from kRabbitOut, so the template and the component cannot disagree
    // about where she waits.
    screen.RabbitSpineSkeletonAnimation =
        game::rewards::AddRabbit(track, Placement{{0.5f, 0},
                                                  {0.5f, 0},
                                                  {0.5f, 0},
                                                  {StampCollection::kRabbitOut.x, StampCollection::kRabbitOut.y},
                                                  {260, 380}});

    engine::GameObject& help = game::rewards::Picture(root, "StampHelp", "Art/Kit/PointingHand", {100, 100}, {0, -300});
    help.SetActive(false);
    screen.StampHelp = &help;
    return root;
}

// Registration happens in the constructor of this constant during static initialisation, so no
// call is needed; a build that leaves this object file out loses the template without a compile
// error.
const engine::TemplateRegistrar registrar("Prefabs/GamePlayAnimation/StampCollection", &BuildStampCollection);

}  // namespace
