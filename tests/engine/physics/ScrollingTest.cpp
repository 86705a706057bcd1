/*
 * Checks that physics bodies follow their place in the transform hierarchy when a parent is moved
 * by code, and that UI objects map to world units through a given matrix. The scrolling tests move
 * the content a little, run one frame, and repeat, so physics sees many small parent moves rather
 * than one jump. They then compare world position, local position and recorded contacts. The
 * canvas test uses the base fixture directly, without the scroll view.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace engine;

namespace {

// A scroll view: a fixed viewport holding a content that code slides sideways.
class ScrollingTest : public PhysicsTest {
  protected:
    void SetUp() override {
        viewport = &GameObject::Create("viewport");
        content = &GameObject::Create("content", &viewport->transform());
    }
    // Moves the content relative to the viewport; its children keep their local positions and
    // shift in the world by dx.
    void Scroll(float dx) {
        Vector3 p = content->transform().localPosition();
        content->transform().SetLocalPosition({p.x + dx, p.y, p.z});
    }
    GameObject* viewport = nullptr;
    GameObject* content = nullptr;
};

}  // namespace

TEST_F(ScrollingTest, AHeldCharacterStaysOnScreenWhileToysScrollUnderIt) {
    GameObject& toy = Box("toy", 6, 0, 1, 1, false, &content->transform());
    GameObject& character = Box("character", 0, 0, 1, 1, true, &content->transform());
    // Without gravity the dynamic body does not fall, and as a trigger it reports the toy without
    // being pushed by it.
    character.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    character.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto& log = character.AddComponent<ContactLog>();
    runtime.RunFrames(1);

    // Picked up: into the viewport, where it is, so the content can slide beneath it.
    character.transform().SetParent(&viewport->transform(), true);
    runtime.RunFrames(1);
    EXPECT_NEAR(character.transform().position().x, 0, 1e-5);
    // The toy travels 120 * -0.1 = -12, from x = 6 to -6. Both boxes are 1 wide, so they overlap
    // while the toy is between 1 and -1: one enter and one exit.
    for (int i = 0; i < 120; ++i) {
        Scroll(-0.1f);
        runtime.RunFrames(1);
    }
    EXPECT_NEAR(character.transform().position().x, 0, 1e-4) << "the body never pulls it along";
    EXPECT_NEAR(toy.transform().position().x, -6, 1e-4);
    EXPECT_EQ(log.Count("trigger-enter:toy"), 1);
    EXPECT_EQ(log.Count("trigger-exit:toy"), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({-6, 0})->name(), "toy");

    // Put down: back into the content, where it is; now it scrolls with the garden.
    character.transform().SetParent(&content->transform(), true);
    // The content stands at x = -12 here, so keeping the world position of 0 gives the character a
    // local x of 12.
    runtime.RunFrames(1);
    EXPECT_NEAR(character.transform().position().x, 0, 1e-4);
    for (int i = 0; i < 20; ++i) {
        Scroll(0.1f);
        runtime.RunFrames(1);
    }
    // Scrolling 20 * 0.1 = 2 moves the world position to 2 while the local x stays 12. The body
    // must report the same place as the transform.
    EXPECT_NEAR(character.transform().position().x, 2, 1e-3);
    EXPECT_NEAR(character.GetComponent<Rigidbody2D>()->position().x, 2, 1e-3);
    EXPECT_NEAR(character.transform().localPosition().x, 12, 1e-3);
}

TEST_F(ScrollingTest, ABodyRestingInTheContentMovesWithItAndStaysOnItsFloor) {
    Box("floor", 0, 0, 40, 1, false, &content->transform());
    GameObject& ball = Box("ball", 3, 3, 1, 1, true, &content->transform());
    auto& log = ball.AddComponent<ContactLog>();
    Physics2D::SetGravity({0, -20});
    // The content slides 150 * -0.05 = -7.5 while the ball falls and settles. The floor slides
    // along with it, so contact must begin once and never break.
    for (int i = 0; i < 150; ++i) {
        Scroll(-0.05f);
        runtime.RunFrames(1);
    }
    EXPECT_EQ(log.Count("collision-enter:floor"), 1);
    EXPECT_EQ(log.Count("collision-exit:floor"), 0);
    // Resting height is half the floor plus half the ball: 0.5 + 0.5 = 1.
    EXPECT_NEAR(ball.transform().localPosition().y, 1, 0.03f);
    EXPECT_NEAR(ball.transform().localPosition().x, 3, 1e-3) << "no sideways drift from the scrolling";
    EXPECT_NEAR(ball.transform().position().x, 3 - 7.5f, 1e-3);
}

TEST_F(PhysicsTest, UiObjectsMapThroughTheCanvasCamera) {
    // The UI layer's mapping: canvas units are hundredths of a world unit.
    Physics2D::SetUiToWorld([](const Transform&) {
        return std::optional<Matrix4x4>(Matrix4x4::Scale({0.01f, 0.01f, 1}));
    });
    GameObject& canvas = GameObject::CreateUI("canvas");
    canvas.rectTransform()->SetSizeDelta({1136, 640});
    GameObject& button = GameObject::CreateUI("button", &canvas.transform());
    button.rectTransform()->SetAnchoredPosition({200, 300});
    button.rectTransform()->SetSizeDelta({100, 50});
    auto& box = button.AddComponent<BoxCollider2D>();
    box.FitToRect();
    EXPECT_EQ(box.size(), Vector2(100, 50));
    // The button's centre (200, 300) maps to (2, 3) and its size to 1 by 0.5, so it covers x 1.5
    // to 2.5 and y 2.75 to 3.25. That puts 2.45 inside and 2.55 outside.
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 3.0f})->name(), "button");
    EXPECT_EQ(Physics2D::OverlapPoint({2.45f, 3.2f})->name(), "button");
    EXPECT_EQ(Physics2D::OverlapPoint({2.55f, 3.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({200, 300}), nullptr) << "canvas units are not world units";

    // A pivot off centre moves the rectangle, and FitToRect follows.
    button.rectTransform()->SetPivot({0, 0});
    // With the pivot in the lower left corner the button covers x 2 to 3 and y 3 to 3.5. The point
    // (2.9, 3.4) lay outside the earlier box.
    box.FitToRect();
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 3.4f})->name(), "button");

    GameObject& character = GameObject::CreateUI("character", &canvas.transform());
    character.rectTransform()->SetAnchoredPosition({-200, 0});
    character.AddComponent<BoxCollider2D>().SetSize({50, 50});
    character.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    runtime.RunFrames(60);
    // One second of fall is about 4.9 world units: 490 canvas units.
    EXPECT_NEAR(character.rectTransform()->anchoredPosition().y, -490, 20);
    EXPECT_NEAR(character.rectTransform()->anchoredPosition().x, -200, 1e-3);
    // The body works in world units and the rect in canvas units, hence the factor of 100.
    EXPECT_NEAR(character.GetComponent<Rigidbody2D>()->position().y * 100,
                character.rectTransform()->anchoredPosition().y, 0.5f);
}
