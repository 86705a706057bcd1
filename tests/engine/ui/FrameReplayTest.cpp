// Overlay frames that draw exactly what the last one drew over the same picture are copied, not drawn again;
// every kind of change that can alter a pixel draws the frame anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// A screen of a plain box, a textured image and a label; the frame is drawn once before each case.
struct ReplayScene {
    ReplayScene() {
        // One unit is one pixel in every case below, so the positions and sizes they set are
        // screen pixels.
        scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        box = &scene.Box("Box", {-300, 0}, {200, 200}).AddComponent<Image>();
        box->SetColor({0.2f, 0.4f, 0.8f, 1});
        texture = std::make_shared<Texture2D>(4, 4);
        texture->Fill(Color32(200, 50, 50, 255));
        // One texel differs from the rest, and with point filtering each texel is a sharp block of
        // 40 × 40 pixels on the 160-pixel picture. That makes changes to a single texel or to the
        // filter visible.
        texture->SetPixel32(0, 0, Color32(20, 20, 220, 255));
        texture->Apply();
        texture->SetFilterMode(FilterMode::Point);
        picture = &scene.Box("Picture", {0, 0}, {160, 160}).AddComponent<Image>();
        picture->SetSprite(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));
        label = &scene.Box("Label", {300, 0}, {300, 80}).AddComponent<Text>();
        label->SetText("Hello");
        label->SetFontSize(40);
        label->SetColor({1, 1, 1, 1});
    }
    UISystem& ui() { return scene.runtime().Service<UISystem>(); }
    // Runs one frame and returns the screen's pixels by value, so a test can hold on to one frame
    // while it draws the next.
    engine::PixelBuffer Frame() {
        scene.runtime().Frame();
        return scene.runtime().Service<FrameCompositor>().framebuffer()->pixelData();
    }

    uitest::UIScene scene;
    Image* box = nullptr;
    Image* picture = nullptr;
    Text* label = nullptr;
    // Held here as well as given to the sprite, so that cases can write to the pixels while the
    // picture is showing them.
    std::shared_ptr<Texture2D> texture;
};

TEST(FrameReplay, AnUnchangedFrameIsCopiedWithTheSamePixels) {
    ReplayScene s;
    const engine::PixelBuffer first = s.Frame();
    const int before = s.ui().replayedFrames();
    const engine::PixelBuffer second = s.Frame();
    const engine::PixelBuffer third = s.Frame();
    // The counter shows that both frames were copied, and the pixel comparisons below show that
    // the copies are right; neither proves the other.
    EXPECT_EQ(s.ui().replayedFrames(), before + 2);
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == third);
}

TEST(FrameReplay, AFrameThatChangesEverywhereEachTimeStopsBeingKeptAndIsKeptAgainOnceStill) {
    ReplayScene s;
    // Far larger than the screen, so a new colour on it touches the whole frame, and it goes
    // behind the other elements through sibling index 0.
    Image& backdrop = s.scene.Box("Backdrop", {0, 0}, {4000, 4000}).AddComponent<Image>();
    backdrop.transform().SetSiblingIndex(0);
    s.Frame();
    const int compared = s.ui().partlyRedrawnFrames();
    for (int i = 0; i < 60; ++i) {
        // A different colour on each of the 60 frames, so no two of them are alike.
        backdrop.SetColor({0.1f + 0.01f * i, 0.3f, 0.5f, 1});
        s.Frame();
    }
    // Comparing costs time and gains nothing when everything changes, so the compositor has to
    // give up soon: fewer than 20 of the 60 frames may count as partly redrawn.
    EXPECT_LT(s.ui().partlyRedrawnFrames() - compared, 20) << "every changed frame was still compared";

    const engine::PixelBuffer still = s.Frame();
    const int replays = s.ui().replayedFrames();
    // Keeping may resume after a delay, so up to 40 still frames are allowed and the loop stops at
    // the first copied one. Until then the frames have to match as well.
    for (int i = 0; i < 40 && s.ui().replayedFrames() == replays; ++i)
        EXPECT_TRUE(s.Frame() == still);
    EXPECT_GT(s.ui().replayedFrames(), replays) << "a still frame was never copied again";
}

TEST(FrameReplay, BehindAnOpaqueBackdropTheTargetNeedNotBeClearedNorCompared) {
    const auto addBackdrop = [](ReplayScene& s) {
        Image& backdrop = s.scene.Box("Backdrop", {0, 0}, {4000, 4000}).AddComponent<Image>();
        backdrop.SetColor({0.1f, 0.3f, 0.5f, 1});
        backdrop.transform().SetSiblingIndex(0);
    };
    // Outlives the block, so the first scene and its runtime are gone before the scratch scene is
    // built.
    engine::PixelBuffer moved;
    {
        ReplayScene s;
        addBackdrop(s);
        s.Frame();
        const engine::PixelBuffer first = s.Frame();
        const int replays = s.ui().replayedFrames(), partly = s.ui().partlyRedrawnFrames();
        EXPECT_TRUE(s.Frame() == first);
        EXPECT_EQ(s.ui().replayedFrames(), replays + 1);
        // Something else writes into the screen between frames: the kept picture is copied back over it.
        auto& screen = *s.scene.runtime().Service<FrameCompositor>().framebuffer();
        // Half of the screen is overwritten from outside. Nothing in the canvas has changed, so
        // the frame still counts as a replay, but it has to put back the whole picture.
        PixelBuffer& pixels = screen.mutablePixelData();
        std::fill(pixels.begin(), pixels.begin() + static_cast<long>(pixels.size() / 2), Color32(255, 0, 255, 255));
        screen.PixelsChanged();
        EXPECT_TRUE(s.Frame() == first) << "a scribbled screen was taken for the kept picture";
        // A change redraws its area over whatever the screen held.
        s.box->rectTransform()->SetAnchoredPosition({-310, 5});
        moved = s.Frame();
        EXPECT_EQ(s.ui().partlyRedrawnFrames(), partly + 1);
    }
    // The change is made before this scene's first frame, so no kept picture can have a part in
    // the result it is compared with.
    ReplayScene scratch;
    addBackdrop(scratch);
    scratch.box->rectTransform()->SetAnchoredPosition({-310, 5});
    EXPECT_TRUE(scratch.Frame() == moved) << "the redrawn frame differs from one drawn from scratch";
}

// A room that stays still under a figure that moves every frame, and a figure hidden under the room that also
// moves: once the changes keep starting at the moving figure, its areas start from the room's kept picture.
// Each step's frame must be the one drawn from scratch, also when the room itself changes or the hidden figure
// comes out from under it.
struct StillRoom {
    // Each figure of its own texture, so that it is a draw of its own.
    static std::shared_ptr<Texture2D> Plain() {
        // Plain white, so that the colour set on an image is the colour it shows.
        auto texture = std::make_shared<Texture2D>(2, 2);
        texture->Fill(Color32(255, 255, 255, 255));
        texture->Apply();
        return texture;
    }
    // From bottom to top the order becomes hidden figure, backdrop, box, picture, label, moving
    // figure. The first two are moved down by sibling index, and the last is on top because it is
    // made last.
    explicit StillRoom(ReplayScene& s) {
        hidden = &s.scene.Box("HiddenFigure", {100, 50}, {120, 120}).AddComponent<Image>();
        hidden->SetSprite(Sprite::Create(Plain(), {0, 0, 2, 2}, {0.5f, 0.5f}));
        hidden->transform().SetSiblingIndex(0);
        backdrop = &s.scene.Box("Backdrop", {0, 0}, {4000, 4000}).AddComponent<Image>();
        backdrop->SetColor({0.1f, 0.3f, 0.5f, 1});
        backdrop->transform().SetSiblingIndex(1);
        figure = &s.scene.Box("Figure", {0, 0}, {90, 140}).AddComponent<Image>();
        figure->SetSprite(Sprite::Create(Plain(), {0, 0, 2, 2}, {0.5f, 0.5f}));
        // Partly transparent, so a wrong room under the figure would show through it in the
        // compared pixels.
        figure->SetColor({0.9f, 0.8f, 0.1f, 0.6f});
    }
    // Sets the state from the step number and nothing else, so calling it once with 15 on a new
    // scene gives the same state as calling it for 0 to 15 in turn. The comparison with scratch
    // frames depends on that.
    void Step(ReplayScene& s, int step) {
        figure->rectTransform()->SetAnchoredPosition({-200.0f + 7 * step, 10.0f + step});
        // Changes from one step to the next, under an opaque backdrop that hides it until step 20.
        hidden->SetColor({0.05f * (step % 10), 0.5f, 0.2f, 1});
        if (step >= 12)
            s.box->SetColor({0.8f, 0.2f, 0.3f, 1});  // the room changes under the figure
        // The hidden figure spans x from 40 to 160, and the shrunken backdrop reaches only to 150,
        // so a strip 10 pixels wide comes out beside it.
        if (step >= 20)
            backdrop->rectTransform()->SetSizeDelta({300, 300});  // the hidden figure shows
    }
    Image* hidden = nullptr;
    Image* backdrop = nullptr;
    Image* figure = nullptr;
};

TEST(FrameReplay, AStillRoomUnderAMovingFigureIsKeptAndEachFrameIsTheOneDrawnFromScratch) {
    constexpr int kSteps = 24;
    std::vector<engine::PixelBuffer> frames;
    {
        ReplayScene s;
        StillRoom room(s);
        int fromStill = 0;
        for (int step = 0; step < kSteps; ++step) {
            room.Step(s, step);
            frames.push_back(s.Frame());
            // Up to here the room has not changed. Of these twelve frames at least five must have
            // started from its kept picture, which leaves the first few for noticing the pattern.
            if (step == 11)
                fromStill = s.ui().redrawnFromStillFrames();
        }
        EXPECT_GE(fromStill, 5) << "the still room was drawn again under the figure every frame";
        // The room changes at step 12 and again at step 20. Three more frames from a kept picture
        // show that it was taken anew after a change.
        EXPECT_GE(s.ui().redrawnFromStillFrames(), fromStill + 3) << "the room was never kept again after it changed";
    }
    // One new scene for each step, drawn once, so none of these frames can lean on an earlier one.
    for (int step = 0; step < kSteps; ++step) {
        ReplayScene scratch;
        StillRoom again(scratch);
        again.Step(scratch, step);
        EXPECT_TRUE(scratch.Frame() == frames[static_cast<std::size_t>(step)])
            << "step " << step << " differs from the frame drawn from scratch";
    }
}

// Figures under an opaque room draw nothing: one more of them, one fewer, or one changing leaves the frame to be
// copied, and a change above them is still redrawn only where it is.
TEST(FrameReplay, FiguresComingAndGoingUnderAnOpaqueRoomAreNotComparedNorDrawn) {
    engine::PixelBuffer moved;
    {
        ReplayScene s;
        StillRoom room(s);
        s.Frame();
        const engine::PixelBuffer first = s.Frame();
        const int replays = s.ui().replayedFrames(), partly = s.ui().partlyRedrawnFrames();
        Image& another = s.scene.Box("AnotherHiddenFigure", {-100, 50}, {80, 80}).AddComponent<Image>();
        another.SetSprite(Sprite::Create(StillRoom::Plain(), {0, 0, 2, 2}, {0.5f, 0.5f}));
        // Sibling index 0 puts it below the backdrop and moves the other elements up by one, which
        // must not by itself make the frame count as changed.
        another.transform().SetSiblingIndex(0);
        EXPECT_TRUE(s.Frame() == first);
        // One hidden figure changes and another goes away in the same frame, and both are still
        // covered.
        room.hidden->SetColor({0.9f, 0.1f, 0.1f, 1});
        another.gameObject().SetActive(false);
        EXPECT_TRUE(s.Frame() == first);
        // Two frames since the count was taken, one after a figure was added and one after the
        // changes to both.
        EXPECT_EQ(s.ui().replayedFrames(), replays + 2) << "a figure under the room made the frame be drawn";
        // The figure returns in the same frame as a visible move. The count of partly redrawn
        // frames shows that its return did not force a full redraw.
        another.gameObject().SetActive(true);
        s.box->rectTransform()->SetAnchoredPosition({-310, 5});
        moved = s.Frame();
        EXPECT_EQ(s.ui().partlyRedrawnFrames(), partly + 1);
    }
    // The extra figure and the hidden figure's new colour are left out here, since neither may
    // show in the picture.
    ReplayScene scratch;
    StillRoom again(scratch);
    scratch.box->rectTransform()->SetAnchoredPosition({-310, 5});
    EXPECT_TRUE(scratch.Frame() == moved) << "the redrawn frame differs from one drawn from scratch";
}

// One way of altering the scene. The function runs on a scene that has drawn frames and on a new
// one, so it must give the same state in both.
struct Change {
    std::string name;
    std::function<void(ReplayScene&)> apply;
    bool partly;  // only the areas it touches are drawn again
};

class FrameReplayChange : public testing::TestWithParam<Change> {};

TEST_P(FrameReplayChange, DrawsTheFrameAgainAsIfFromScratch) {
    engine::PixelBuffer changed;
    {
        ReplayScene s;
        // Two frames before the change, so there is a kept picture that could be copied by
        // mistake.
        s.Frame();
        const engine::PixelBuffer unchanged = s.Frame();
        const int replays = s.ui().replayedFrames(), partly = s.ui().partlyRedrawnFrames();
        GetParam().apply(s);
        changed = s.Frame();
        EXPECT_EQ(s.ui().replayedFrames(), replays) << "the changed frame was copied";
        // The partly flag decides this: one more partly redrawn frame where it is set, and none
        // where the whole frame is drawn.
        EXPECT_EQ(s.ui().partlyRedrawnFrames(), partly + (GetParam().partly ? 1 : 0));
        // Guards the test itself: with a change that shows nothing, a wrongly kept picture would
        // pass the comparison with scratch.
        EXPECT_TRUE(changed != unchanged) << "the change shows no pixel";
        // Once drawn, the new picture is the one kept.
        EXPECT_TRUE(s.Frame() == changed);
        EXPECT_EQ(s.ui().replayedFrames(), replays + 1);
    }
    ReplayScene scratch;
    GetParam().apply(scratch);
    EXPECT_TRUE(scratch.Frame() == changed) << "the redrawn frame differs from one drawn from scratch";
}

// The flag is false where an image goes away, the screen gets a new size or a camera starts
// drawing behind the canvas. The other cases are redrawn by area.
INSTANTIATE_TEST_SUITE_P(
    Changes, FrameReplayChange,
    testing::Values(
        Change{"Colour",
               [](ReplayScene& s) {
                   s.box->SetColor({0.9f, 0.1f, 0.1f, 1});
               },
               true},
        Change{"Tint",
               [](ReplayScene& s) {
                   s.box->SetTint({0.5f, 0.5f, 0.5f, 1});
               },
               true},
        Change{"Moved",
               [](ReplayScene& s) {
                   s.box->rectTransform()->SetAnchoredPosition({-310, 5});
               },
               true},
        Change{"MovedOffTheTop",
               [](ReplayScene& s) {
                   // The new place is far off the screen, so the area to draw again is the one the
                   // box has left.
                   s.box->rectTransform()->SetAnchoredPosition({-300, 2000});
               },
               true},
        Change{"Resized",
               [](ReplayScene& s) {
                   // Narrower but taller than the former 160 × 160, so the change both uncovers
                   // and covers pixels.
                   s.picture->rectTransform()->SetSizeDelta({120, 170});
               },
               true},
        Change{"Hidden", [](ReplayScene& s) { s.picture->gameObject().SetActive(false); }, false},
        Change{"Disabled", [](ReplayScene& s) { s.box->SetEnabled(false); }, false},
        Change{"GroupAlpha", [](ReplayScene& s) { s.box->gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f); },
               true},
        Change{"Clipped",
               [](ReplayScene& s) {
                   // The mask is 100 wide and has the same centre as the 160-wide picture, so 30
                   // pixels on each side are cut away.
                   GameObject& clip = s.scene.Box("Clip", {0, 0}, {100, 100});
                   clip.AddComponent<RectMask2D>();
                   s.picture->transform().SetParent(&clip.transform(), false);
               },
               true},
        Change{"Text", [](ReplayScene& s) { s.label->SetText("Hullo"); }, true},
        // Changes apart, side by side and one above the other, are redrawn each in its own area.
        Change{"MovedAndTextAcross",
               [](ReplayScene& s) {
                   // The box is at the left of the screen and the label at the right, so the two
                   // areas lie far apart.
                   s.box->rectTransform()->SetAnchoredPosition({-310, 5});
                   s.label->SetText("Hullo");
               },
               true},
        Change{"MovedAndLabelMovedUp",
               [](ReplayScene& s) {
                   s.box->SetColor({0.9f, 0.1f, 0.1f, 1});
                   // The label moves up by 220, so its old and new areas lie one above the other,
                   // with the box's area away to the side.
                   s.label->rectTransform()->SetAnchoredPosition({280, 220});
               },
               true},
        Change{"TexturePixel",
               [](ReplayScene& s) {
                   s.texture->SetPixel32(1, 1, Color32(0, 255, 0, 255));
                   s.texture->Apply();
               },
               true},
        Change{"TextureWrittenDirectly",
               [](ReplayScene& s) {
                   // Index 5 in a texture 4 wide is the second pixel of the second row. This way
                   // round SetPixel32 and Apply, PixelsChanged is what reports the write.
                   s.texture->mutablePixelData()[5] = Color32(0, 0, 255, 255);
                   s.texture->PixelsChanged();
               },
               true},
        Change{"TextureFilter", [](ReplayScene& s) { s.texture->SetFilterMode(FilterMode::Bilinear); }, true},
        Change{"Sprite",
               [](ReplayScene& s) {
                   auto other = std::make_shared<Texture2D>(4, 4);
                   other->Fill(Color32(10, 200, 10, 255));
                   s.picture->SetSprite(Sprite::Create(other, {0, 0, 4, 4}, {0.5f, 0.5f}));
               },
               true},
        Change{"ScreenSize",
               [](ReplayScene& s) { s.scene.runtime().Service<FrameCompositor>().SetScreenSize(1000, 700); }, false},
        Change{"CameraBehind",
               [](ReplayScene& s) {
                   // The camera's background shows wherever the canvas leaves the screen
                   // uncovered, so the picture under the overlay changes although no element did.
                   auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
                   camera.SetBackgroundColor({0.3f, 0.6f, 0.3f, 1});
               },
               false}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
