// Cover images: the size that covers the canvas, the centre or bottom anchoring, and the refits the main canvas
// driver and a changing canvas ask for.
#include "game/core/scaling/FillImageCover.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/scaling/CanvasAutoScalar.h"
#include "tests/game/core/device/ScreenTestScene.h"

namespace {

using screentest::ScreenScene;

std::shared_ptr<engine::Sprite> SpriteOf(int width, int height, float pixelsPerUnit = 100) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f},
                                  pixelsPerUnit);
}

// A cover image made as a template makes it: fields set before it wakes.
FillImageCover& AddCover(engine::Transform& parent, std::shared_ptr<engine::Sprite> sprite, bool lower) {
    engine::ConstructionScope scope;
    engine::GameObject& object =
        engine::AddUIObject(parent, "Background", engine::Placement::Centre({100, 100}, {7, 9}));
    object.AddComponent<engine::Image>().SetSprite(std::move(sprite));
    FillImageCover& cover = object.AddComponent<FillImageCover>();
    cover.ISLowerAnchored = lower;
    return cover;
}

struct CoverCase {
    int spriteWidth, spriteHeight;
    float pixelsPerUnit;
    engine::Vector2 size;
};

TEST(FillImageCover, CoversTheCanvasKeepingTheSpritesProportions) {
    const CoverCase cases[] = {
        {1000, 500, 100, {1704, 852}},   // wider than the canvas: height fits, width overflows
        {1000, 500, 50, {1704, 852}},    // the pixels per unit do not change the proportions
        {500, 1000, 100, {1136, 2272}},  // taller: width fits, height overflows
        {1136, 852, 100, {1136, 852}},
    };
    for (const CoverCase& c : cases) {
        ScreenScene scene(1136, 852);  // with the scaler's 1136 x 852 reference the canvas is 1136 x 852 units
        scene.scaler->SetReferenceResolution({1136, 852});
        FillImageCover& cover = AddCover(scene.root(), SpriteOf(c.spriteWidth, c.spriteHeight, c.pixelsPerUnit), false);
        scene.runtime->Frame();
        const engine::RectTransform& rect = *cover.rectTransform;
        EXPECT_NEAR(rect.sizeDelta().x, c.size.x, 0.01) << c.spriteWidth << " x " << c.spriteHeight;
        EXPECT_NEAR(rect.sizeDelta().y, c.size.y, 0.01) << c.spriteWidth << " x " << c.spriteHeight;
        EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{0, 0}));
        EXPECT_EQ(rect.anchorMin(), (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rect.anchorMax(), (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rect.pivot(), (engine::Vector2{0.5f, 0.5f}));
    }
}

TEST(FillImageCover, ALowerAnchoredCoverKeepsItsBottomOnTheCanvasBottom) {
    ScreenScene scene(1136, 852);
    scene.scaler->SetReferenceResolution({1136, 852});
    FillImageCover& centred = AddCover(scene.root(), SpriteOf(1000, 500), false);
    FillImageCover& lower = AddCover(scene.root(), SpriteOf(500, 1000), true);
    scene.runtime->Frame();
    EXPECT_EQ(lower.rectTransform->pivot(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(lower.rectTransform->anchorMin(), (engine::Vector2{0.5f, 0}));
    engine::Vector3 canvasCorners[4], lowerCorners[4], centredCorners[4];
    scene.canvas->rectTransform()->GetWorldCorners(canvasCorners);
    lower.rectTransform->GetWorldCorners(lowerCorners);
    centred.rectTransform->GetWorldCorners(centredCorners);
    EXPECT_NEAR(lowerCorners[0].y, canvasCorners[0].y, 0.01);  // bottom edges meet
    EXPECT_GT(lowerCorners[1].y, canvasCorners[1].y);          // it overflows at the top only
    // The centred one overflows left and right alike.
    EXPECT_NEAR(canvasCorners[0].x - centredCorners[0].x, centredCorners[3].x - canvasCorners[3].x, 0.01);
    EXPECT_NEAR(canvasCorners[0].x - centredCorners[0].x, (1704 - 1136) / 2.0f, 0.01);
}

TEST(FillImageCover, WithoutASpriteNothingChanges) {
    ScreenScene scene(1136, 852);
    FillImageCover& cover = AddCover(scene.root(), nullptr, false);
    scene.runtime->Frame();
    cover.Refresh();
    EXPECT_EQ(cover.rectTransform->sizeDelta(), (engine::Vector2{100, 100}));
    EXPECT_EQ(cover.rectTransform->anchoredPosition(), (engine::Vector2{7, 9}));
}

TEST(FillImageCover, RefitsWhenTheMainDriverChangesTheReference) {
    ScreenScene scene(1280, 800);
    scene.canvas->gameObject().AddComponent<CanvasAutoScalar>();
    FillImageCover& cover = AddCover(scene.root(), SpriteOf(1000, 500), false);
    scene.runtime->RunFrames(2);
    EXPECT_NEAR(cover.rectTransform->sizeDelta().y, 710, 0.01);  // the canvas is 1136 x 710
    EXPECT_NEAR(cover.rectTransform->sizeDelta().x, 1420, 0.01);
    scene.Resize(1024, 768);
    scene.runtime->Frame();
    EXPECT_NEAR(cover.rectTransform->sizeDelta().y, 852, 0.01);
    // Moved by someone else, it is put back by the next refresh of all covers.
    cover.rectTransform->SetAnchoredPosition({30, 30});
    CanvasAutoScalar::Instance->ResetToDefaultPosition();
    EXPECT_EQ(cover.rectTransform->anchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_NEAR(cover.rectTransform->sizeDelta().y, 640, 0.01);
}

TEST(FillImageCover, OnlyLiveCoversAreRefreshed) {
    ScreenScene scene(1136, 852);
    scene.scaler->SetReferenceResolution({1136, 852});
    FillImageCover& shown = AddCover(scene.root(), SpriteOf(1000, 500), false);
    FillImageCover& hidden = AddCover(scene.root(), SpriteOf(1000, 500), false);
    FillImageCover& gone = AddCover(scene.root(), SpriteOf(1000, 500), false);
    scene.runtime->Frame();
    hidden.gameObject().SetActive(false);
    engine::DestroyImmediate(&gone.gameObject());
    shown.rectTransform->SetAnchoredPosition({5, 5});
    hidden.rectTransform->SetAnchoredPosition({5, 5});
    FillImageCover::RefreshAllFillImageCovers();
    EXPECT_EQ(shown.rectTransform->anchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_EQ(hidden.rectTransform->anchoredPosition(), (engine::Vector2{5, 5}));
}

}  // namespace
