// Letting go of a garden character, one row per release: onto a free toy, just outside it, onto a toy another
// character holds, thrown onto a band, glided onto each band, dropped to the floor near the garden's left end and
// over the drawing board; each with both characters, through the pointer road the pick-up areas forward.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GardenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/HorseActivity.h"

using namespace game::garden;

namespace {

class GardenRelease : public testsupport::GardenFixture {
  protected:
    // Brings content point `at` to the middle of the view and stands `c` there, idle.
    void StandAt(CharacterDragControl* c, engine::Vector2 at) {
        engine::RectTransform* content = Find("Scroll View/Viewport/Content")->rectTransform();
        const float width = Find("Scroll View/Viewport")->rectTransform()->rect().width;
        content->SetAnchoredPosition({width / 2 - at.x, 0});
        c->SetZumPoIdleState();
        c->SetCharacterWithinBounds(at.x, at.y);
        c->UpdateChacterTimeStatus();
    }
    static engine::Vector2 OnScreen(engine::GameObject& object) {
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, object.transform().position());
    }
    static engine::Vector2 Middle(engine::GameObject& object) {
        return engine::RectTransformUtility::ScreenRect(*object.rectTransform()).center();
    }
};

enum class Drag { None, ToHorse, OverHorseOutOfIt, Up };

struct ReleaseRow {
    const char* what;
    engine::Vector2 start;  // where the character stands in the content when picked up
    Drag drag;
    bool horseHeld;  // the other character rides the horse meanwhile
    // Expected: on the horse, else landed idle on a band with this order and scale, at this height.
    bool rides;
    int order;
    float scale;
    std::optional<float> zumpoY, tikoY;
};

TEST_F(GardenRelease, EachReleaseEndsOnTheToyOrTheBandItsRowGives) {
    engine::GameObject* horseObject = Content("Horse");
    ASSERT_TRUE(horseObject);
    auto* horse = horseObject->GetComponent<HorseActivity>();
    ASSERT_TRUE(horse);
    const float layer4 = Content("Layer4")->rectTransform()->anchoredPosition().y;
    const float layer2 = Content("Layer2")->rectTransform()->anchoredPosition().y;
    const float layer1 = Content("Layer1")->rectTransform()->anchoredPosition().y;
    const float floor = Content("BGLayer")->rectTransform()->anchoredPosition().y;
    const float board = Content("DrawingBoard")->rectTransform()->anchoredPosition().x;
    const float horseX = horseObject->rectTransform()->anchoredPosition().x;
    const ReleaseRow rows[] = {
        {"in a free toy", {horseX - 300, -250}, Drag::ToHorse, false, true, 0, 0.96f, {}, {}},
        {"just outside a free toy",
         {horseX - 300, -250},
         Drag::OverHorseOutOfIt,
         false,
         false,
         16,
         0.92f,
         layer2,
         layer2},
        {"in a toy the other character holds",
         {horseX - 300, -250},
         Drag::ToHorse,
         true,
         false,
         16,
         0.92f,
         layer2,
         layer2},
        {"thrown up above the back band", {1500, -250}, Drag::Up, false, false, 10, 0.85f, layer4, layer4},
        {"glide above the back band", {1500, layer4 + 20}, Drag::None, false, false, 10, 0.85f, layer4, layer4},
        {"glide above the middle band", {1500, layer2 + 20}, Drag::None, false, false, 16, 0.92f, layer2, layer2},
        {"glide above the front band", {1500, layer1 + 10}, Drag::None, false, false, 22, 0.96f, layer1 - 15, layer1},
        {"glide below every band", {1500, layer1 - 20}, Drag::None, false, false, 25, 1, floor, floor},
        {"glide left of x 320", {300, layer4 + 20}, Drag::None, false, false, 25, 1, floor, floor},
        {"over the drawing board", {board, layer4 + 20}, Drag::None, false, false, 25, 1, floor, floor},
    };
    for (const ReleaseRow& row : rows) {
        for (CharacterDragControl* c : {zumpo, tiko}) {
            CharacterDragControl* other = c == zumpo ? tiko : zumpo;
            SCOPED_TRACE(std::string(row.what) + ", " + c->gameObject().name());
            if (row.horseHeld)
                horse->EnterState(*other);
            StandAt(c, row.start);
            const engine::Vector2 down = OnScreen(c->gameObject());
            c->OnPointerDown("Tummy", down);
            c->OnBeginDrag(down);
            EXPECT_FALSE(other->IsCharacterCanDrag()) << "one draggable at a time";
            engine::Vector2 up = down;
            if (row.drag == Drag::ToHorse || row.drag == Drag::OverHorseOutOfIt) {
                up = Middle(*horseObject);
                c->OnDrag(up, true);
                if (row.drag == Drag::OverHorseOutOfIt)
                    up.x = engine::RectTransformUtility::ScreenRect(*horseObject->rectTransform()).xMax() + 3;
            } else if (row.drag == Drag::Up) {
                const float px =
                    engine::RectTransformUtility::ScreenRect(*Find("Scroll View/Viewport/Content")->rectTransform())
                        .height /
                    Find("Scroll View/Viewport/Content")->rectTransform()->rect().height;
                up = {down.x + 150 * px, down.y + (layer4 + 40 - row.start.y) * px};
                c->OnDrag(up, true);
            }
            c->OnPointerUp(up);
            c->OnEndDrag(up);
            if (row.rides) {
                EXPECT_EQ(c->CurrentStatus(), Status::HorseActivity);
                EXPECT_FALSE(horse->IsactivityFree());
                EXPECT_FLOAT_EQ(c->transform().localScale().x, row.scale);
            } else {
                ASSERT_TRUE(RunUntil([&] { return c->CurrentStatus() == Status::Idle; }));
                EXPECT_EQ(c->CanvasOrder(), row.order);
                EXPECT_FLOAT_EQ(c->transform().localScale().x, row.scale);
                const std::optional<float> y = c == zumpo ? row.zumpoY : row.tikoY;
                if (y) {
                    EXPECT_NEAR(c->CharRectTransform()->anchoredPosition().y, *y, 1);
                }
                EXPECT_EQ(horse->IsactivityFree(), !row.horseHeld) << "the horse keeps only its own rider";
            }
            EXPECT_TRUE(other->IsCharacterCanDrag()) << "both draggable again once it has come to rest";
            // Whoever rides gets off, so that the next row finds the horse free.
            ASSERT_TRUE(RunUntil([&] { return horse->IsactivityFree(); }));
            runtime->RunFor(0.4);  // the horse grows back
        }
    }
}

// Handed to a toy that another character took since it was highlighted: the release plays in place.
TEST_F(GardenRelease, HandedToABusyToyTheCharacterIsReleasedWhereItIs) {
    engine::GameObject* horseObject = Content("Horse");
    auto* horse = horseObject->GetComponent<HorseActivity>();
    StandAt(zumpo, {1500, -250});
    const engine::Vector2 down = OnScreen(zumpo->gameObject());
    zumpo->OnPointerDown("Tummy", down);
    zumpo->OnBeginDrag(down);
    horse->EnterState(*tiko);
    const engine::Vector2 at = zumpo->CharRectTransform()->anchoredPosition();
    zumpo->SetSpeciFicAnimation(*horseObject);
    EXPECT_EQ(zumpo->CurrentStatus(), Status::Idle) << "the hanging ends with its release";
    EXPECT_EQ(tiko->CurrentStatus(), Status::HorseActivity);
    EXPECT_EQ(zumpo->CharRectTransform()->anchoredPosition().x, at.x);
    EXPECT_TRUE(tiko->IsCharacterCanDrag());
}

}  // namespace
