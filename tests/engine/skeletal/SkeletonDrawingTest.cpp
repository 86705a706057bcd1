// Skeletons drawn by a camera into a render target: the sample cub with plain coloured PNG parts.
#include "engine/skeletal/SkeletonDrawing.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "SkeletalFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Texture2D.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonAtlas.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "support/BundleFactory.h"
#include "support/ScratchFolder.h"

using namespace engine;
using render_test::At;

namespace {

namespace fs = std::filesystem;

// The part colours are pure and all different, so one exact pixel comparison tells which part is
// on top at a point.
const Color32 kBackground{0, 0, 0, 255};
const Color32 kArm{255, 0, 0, 255};
const Color32 kBody{0, 255, 0, 255};
const Color32 kHead{0, 0, 255, 255};
const Color32 kEyes{255, 255, 255, 255};

// Gives each test a runtime, a scratch folder and a 300 x 300 target. Members are built in this
// order, so the runtime is there before the target is created.
class SkeletonDrawingTest : public testing::Test {
  protected:
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    testsupport::ScratchFolder folder{"cub"};
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(300, 300);

    // A copy of the cub whose parts are PNGs of one colour each, sizes unlike their attachments; the closed
    // eyes keep only their SVG drawing.
    fs::path CubWithPngParts() {
        // The folder's SVG drawings are copied too, so a part with both kinds of image must take
        // the PNG for the colour checks to hold.
        fs::copy(fs::path(CubFile()).parent_path(), folder.path());
        const std::pair<const char*, Color32> parts[] = {
            {"arm", kArm}, {"body", kBody}, {"head", kHead}, {"eyes_open", kEyes}};
        // The images come out as 4 x 6, 7 x 9, 10 x 12 and 13 x 15 pixels. A part drawn at its
        // image's size instead of its attachment's would miss most of the probed points.
        int size = 4;
        for (const auto& [name, colour] : parts) {
            Texture2D image(size, size + 2);
            image.Fill(colour);
            auto png = image.EncodeToPNG();
            EXPECT_TRUE(png);
            EXPECT_TRUE(WriteFileAtomic(folder / (std::string(name) + ".png"), *png));
            size += 3;
        }
        return folder / "cub.json";
    }

    // The component belongs to its game object, so the reference holds until that object is
    // destroyed. A failed load is recorded but does not stop the test.
    SkeletonAnimation& MakeCub(const fs::path& file) {
        auto& skeleton = GameObject::Create("cub").AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(skeleton.Initialize(file));
        return skeleton;
    }

    // One target pixel per skeleton unit: x from -150 to 150, y from -25 to 275.
    Camera& MakeCamera() {
        auto& object = GameObject::Create("Camera");
        object.transform().SetPosition({0, 125, -10});
        auto& camera = object.AddComponent<Camera>();
        // The orthographic size is half the height of the view: 2 x 150 units fill 300 pixels, and
        // a centre at y 125 puts the lower edge at -25.
        camera.SetOrthographicSize(150);
        camera.SetTargetTexture(target);
        camera.SetBackgroundColor({0, 0, 0, 1});
        return camera;
    }

    // Shifts skeleton units to target pixels: (0, 60) is pixel (150, 85). The cast drops the
    // fraction, so 87.6 + 150 = 237.6 reads pixel 237, the one that contains the point. The point
    // must lie within the camera's view.
    Color32 AtUnits(float x, float y) const { return At(*target, static_cast<int>(x + 150), static_cast<int>(y + 25)); }
};

}  // namespace

TEST_F(SkeletonDrawingTest, PartsShowWhereTheSetupPoseAndAPosedFramePutThem) {
    SkeletonAnimation& cub = MakeCub(CubWithPngParts());
    MakeCamera();
    // No animation has been set yet, so this frame shows the setup pose.
    runtime.Frame();
    struct Probe {
        const char* where;
        // Both arm points lie 55 units along the arm from its bone at (40, 90). At -30 degrees
        // that is (40 + 47.6, 90 - 27.5) = (87.6, 62.5), and at 45 degrees (40 + 38.9, 90 + 38.9)
        // = (78.9, 128.9). Each point is off the arm in the other pose.
        float x, y;
        Color32 setup, posed;
    };
    // The arm turns from -30 to 45 degrees about its bone at (40, 90); the eyes close (the closed eyes' drawing is
    // clear in its middle).
    const Probe probes[] = {
        {"body", 0, 60, kBody, kBody},
        {"body corner", -57, 3, kBody, kBody},
        {"left of the body", -65, 60, kBackground, kBackground},
        {"head", -50, 160, kHead, kHead},
        {"eyes", 0, 192, kEyes, kHead},
        {"arm at -30 degrees", 87.6f, 62.5f, kArm, kBackground},
        {"arm at 45 degrees", 78.9f, 128.9f, kBackground, kArm},
        {"above the head", 0, 260, kBackground, kBackground},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(AtUnits(p.x, p.y), p.setup) << "setup pose: " << p.where;
    // This animation has a duration of 0, so a single frame shows it in full and the same probes
    // can be read again.
    cub.state().SetAnimation(0, "Pose", false);
    runtime.Frame();
    for (const Probe& p : probes)
        EXPECT_EQ(AtUnits(p.x, p.y), p.posed) << "posed: " << p.where;
}

TEST_F(SkeletonDrawingTest, AMirroredSkeletonDrawsItsArmOnTheOtherSide) {
    SkeletonAnimation& cub = MakeCub(CubWithPngParts());
    // Mirroring negates x, so the arm point of the setup pose, (87.6, 62.5), moves to (-87.6,
    // 62.5) and its old place must be empty. The body is centred on x 0 and still covers its own
    // point.
    cub.skeleton().scaleX = -1;
    cub.Refresh();
    MakeCamera();
    runtime.Frame();
    EXPECT_EQ(AtUnits(-87.6f, 62.5f), kArm);
    EXPECT_EQ(AtUnits(87.6f, 62.5f), kBackground);
    EXPECT_EQ(AtUnits(0, 60), kBody);
}

TEST_F(SkeletonDrawingTest, TintAndAlphaColourTheParts) {
    SkeletonAnimation& cub = MakeCub(CubWithPngParts());
    // White eyes become (255, 128, 0), and at half alpha over black (128, 64, 0). The green body
    // keeps 255 x 0.5 x 0.5, about 64. The checks allow 2 for rounding in the blend.
    cub.skeleton().color = {1, 0.5f, 0, 0.5f};
    cub.Refresh();
    MakeCamera();
    runtime.Frame();
    Color32 eyes = AtUnits(0, 192);  // white eyes, tinted, half over the tinted blue head (which tints to black)
    EXPECT_NEAR(eyes.r, 128, 2);
    EXPECT_NEAR(eyes.g, 64, 2);
    EXPECT_EQ(eyes.b, 0);
    Color32 body = AtUnits(0, 60);  // green tinted by 0.5, half over the black background
    EXPECT_EQ(body.r, 0);
    EXPECT_NEAR(body.g, 64, 2);
}

TEST_F(SkeletonDrawingTest, SortingLayerAndOrderPlaceTheSkeletonAmongOtherRenderers) {
    // The position in this list ranks the layers, so "Front" draws after "Default".
    SortingLayer::SetLayers({"Default", "Front"});
    struct Case {
        const char* name;
        std::string layer;
        int order;
        Color32 expected;
    };
    const Case cases[] = {
        {"behind: same layer, lower order", "Default", -1, Color32(255, 255, 0, 255)},
        {"in front: same layer, higher order", "Default", 1, kBody},
        {"in front: a later layer wins over order", "Front", -10, kBody},
    };
    fs::path file = CubWithPngParts();
    MakeCamera();
    auto& square = GameObject::Create("square").AddComponent<MeshRenderer>();
    // The yellow square covers x -20 to 20 and y 40 to 80, all inside the body, so the probe at
    // (0, 60) shows whichever of the two is drawn last.
    square.SetMesh(render_test::Quad(-20, 40, 20, 80, {1, 1, 0, 1}));
    square.SetMaterial(Material::Create("GUI/Text Shader"));
    // The cub is created after the square, so the first case, where it ends up behind, shows that
    // the sorting order decides and not the order of creation.
    SkeletonAnimation& cub = MakeCub(file);
    // One skeleton goes through all the cases, so a new layer or order also has to take effect on
    // a renderer that has already been drawn.
    for (const Case& c : cases) {
        cub.SetSortingLayerName(c.layer);
        cub.SetSortingOrder(c.order);
        runtime.Frame();
        EXPECT_EQ(AtUnits(0, 60), c.expected) << c.name;
    }
    // The layer list is set through a static call, so it is cut back to the default layer before
    // the test ends.
    SortingLayer::SetLayers({"Default"});
}

TEST_F(SkeletonDrawingTest, OneAtlasPerSkeletonDataWithItsSvgPartsRenderedIntoIt) {
    fs::path file = CubWithPngParts();
    // Capturing begins before the first skeleton is made, so a complaint raised while the atlas is
    // built at any later point is caught.
    LogCapture log;
    SkeletonAnimation& a = MakeCub(file);
    GameObject* copy = Instantiate(a.gameObject());
    ASSERT_TRUE(copy);
    auto* b = copy->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(b);
    ASSERT_TRUE(a.atlas());
    // This compares identity, not content: building a second, equal atlas for the clone would fail
    // here.
    EXPECT_EQ(a.atlas(), b->atlas()) << "clones share the data and so the atlas";
    const SkeletonAtlas& atlas = *a.atlas();
    // arm, body, head and the open eyes from PNGs; both attachments showing the closed eyes from their SVG.
    EXPECT_EQ(atlas.regionCount(), 6);
    const SkeletonData& data = a.data();
    // Regions are looked up by the attachment's address, so it has to come from the very data the
    // atlas was built from. Here it is the default skin's entry for the closed eyes, which have no
    // PNG.
    const RegionAttachment* closed = data.defaultSkin()->Find(data.FindSlotIndex("eyes"), "eyes_closed");
    ASSERT_TRUE(closed);
    // A region is given in fractions of the texture, so it is multiplied by the texture's size
    // below to get back to pixels. Half a pixel is allowed for rounding.
    const Rect* closedRegion = atlas.Find(closed);
    ASSERT_TRUE(closedRegion);
    // Rendered at twice the attachment's size; the middle of the drawing, between the two eyes, is clear.
    EXPECT_NEAR(closedRegion->width * atlas.texture()->width(), closed->width * SkeletonAtlas::kSvgPixelsPerUnit, 0.5f);
    EXPECT_NEAR(closedRegion->height * atlas.texture()->height(), closed->height * SkeletonAtlas::kSvgPixelsPerUnit,
                0.5f);
    EXPECT_EQ(Color32::From(atlas.texture()->GetPixelBilinear(closedRegion->center().x, closedRegion->center().y)).a,
              0);
    // Every PNG region reads its own colour at its centre and at its corners.
    const std::pair<const char*, Color32> parts[] = {{"arm", kArm}, {"body", kBody}, {"head", kHead}};
    for (const auto& [slot, colour] : parts) {
        const Rect* r = atlas.Find(data.defaultSkin()->Find(data.FindSlotIndex(slot), slot));
        ASSERT_TRUE(r) << slot;
        // The corners are read as well as the centre because a bilinear read there can mix in
        // texels from a neighbour or an empty gap, which would show as a changed colour.
        for (Vector2 uv : {r->center(), r->position(), Vector2{r->xMax(), r->yMax()}})
            EXPECT_EQ(Color32::From(atlas.texture()->GetPixelBilinear(uv.x, uv.y)), colour) << slot;
    }
    EXPECT_FALSE(log.Contains("SkeletonAtlas")) << "every part has an image";
}

TEST_F(SkeletonDrawingTest, ASkeletonOfSvgPartsIsDrawnFromItsDrawings) {
    // The original folder is used here, so the parts come from their drawings and not from the
    // PNGs of the other tests.
    SkeletonAnimation& cub = MakeCub(CubFile());
    MakeCamera();
    runtime.Frame();
    const Color32 belly{0xfb, 0xe3, 0xa6, 255}, fur{0xf2, 0xb4, 0x41, 255};
    // Channels may differ by 2, which leaves room for rounding in rendering and filtering, but
    // alpha must match exactly.
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2 && a.a == b.a;
    };
    // The body's drawing spans x -60..60 and y 0..140 around its bone at (0, 70).
    EXPECT_PRED2(near, AtUnits(0, 52), belly);
    EXPECT_PRED2(near, AtUnits(-40, 70), fur);
    // An ellipse filling that span has half axes 60 and 70, and (57/60)² + (67/70)² is about 1.82,
    // well over 1, so the point is outside it. With the one-colour PNGs the same point shows the
    // body, because they fill the whole rectangle.
    EXPECT_EQ(AtUnits(-57, 3), kBackground) << "outside the body's ellipse the part is transparent";
    EXPECT_EQ(AtUnits(0, 260), kBackground);
    ASSERT_TRUE(cub.atlas());
    // The count is the same as with PNG parts: the kind of image does not change how many regions
    // there are.
    EXPECT_EQ(cub.atlas()->regionCount(), 6);
}

TEST_F(SkeletonDrawingTest, ABrokenSvgPartIsLeftOutWithOneError) {
    fs::copy(fs::path(CubFile()).parent_path(), folder.path());
    // The drawing breaks off inside a tag, so it is not well-formed XML and cannot be parsed.
    ASSERT_TRUE(WriteFileAtomic(folder / "arm.svg", std::string("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect")));
    LogCapture log;
    SkeletonAnimation& cub = MakeCub(folder / "cub.json");
    MakeCamera();
    runtime.Frame();
    ASSERT_TRUE(cub.atlas());
    // The whole cub has six regions. One bad part must cost only its own region and leave the
    // atlas usable.
    EXPECT_EQ(cub.atlas()->regionCount(), 5) << "every part but the arm";
    EXPECT_TRUE(log.Contains("arm.svg"));
    EXPECT_TRUE(log.Contains("not drawn: arm"));
    EXPECT_NE(AtUnits(0, 52), kBackground) << "the body still draws";
}

TEST_F(SkeletonDrawingTest, CanvasSkeletonsDrawInTheCanvasOrderWithTheirGroupsAlphaAndTheirColour) {
    fs::path file = CubWithPngParts();
    // The framebuffer gets the size of the world tests' target, so the same probe points can be
    // used.
    runtime.Service<FrameCompositor>().SetScreenSize(300, 300);
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    // Placed as in the world tests: the skeleton's origin at pixel (150, 25), one pixel a skeleton unit.
    auto place = [&](GameObject& object, Vector2 at, Vector2 size) {
        RectTransform& rect = *object.transform().asRect();
        // Both anchors sit at the parent's lower left corner, so the anchored position is a plain
        // pixel offset from there.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
    };
    GameObject& square = GameObject::CreateUI("square", &canvas.transform());
    // The square covers pixels 130 to 170 across and 65 to 105 up. Its centre (150, 85) is the
    // skeleton's point (0, 60), where the body is, so that pixel shows which sibling is on top.
    place(square, {150, 85}, {40, 40});
    square.AddComponent<RawImage>().SetColor({1, 1, 0, 1});
    GameObject& cub = GameObject::CreateUI("cub", &canvas.transform());
    place(cub, {150, 25}, {160, 270});
    auto& graphic = cub.AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(graphic.Initialize(file));
    // Does the work of AtUnits for the composited screen. The framebuffer is fetched at each call,
    // so the read follows the latest frame.
    auto pixel = [&](float x, float y) {
        return At(*runtime.Service<FrameCompositor>().framebuffer(), static_cast<int>(x + 150),
                  static_cast<int>(y + 25));
    };

    runtime.Frame();
    EXPECT_EQ(pixel(0, 60), kBody) << "a later sibling draws over the square";
    EXPECT_EQ(pixel(87.6f, 62.5f), kArm);
    EXPECT_EQ(pixel(0, 192), kEyes);
    EXPECT_EQ(pixel(-65, 60), kBackground);

    graphic.state().SetAnimation(0, "Pose", false);
    // The pose and the sibling order change before the same frame, and both must show in it. The
    // square stays clear of the arm points, so they still tell the pose.
    square.transform().SetAsLastSibling();
    runtime.Frame();
    EXPECT_EQ(pixel(0, 60), Color32(255, 255, 0, 255)) << "the square is now the later sibling";
    EXPECT_EQ(pixel(78.9f, 128.9f), kArm) << "the posed arm";
    EXPECT_EQ(pixel(87.6f, 62.5f), kBackground);

    // The group's alpha of 0.5 and the graphic's own tint have to multiply. The result is that of
    // the world test, where one colour held both: (128, 64, 0) for the eyes.
    cub.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    graphic.SetColor({1, 0.5f, 0, 1});
    // The posed eyes are clear at the probed point. Clearing the track brings the open eyes back,
    // without which the head would be measured instead.
    graphic.state().ClearTracks();
    runtime.Frame();
    Color32 eyes = pixel(0, 192);  // white, tinted, half over the head (blue tinted to black) and the background
    EXPECT_NEAR(eyes.r, 128, 2);
    EXPECT_NEAR(eyes.g, 64, 2);
    EXPECT_EQ(eyes.b, 0);
}

TEST(SkeletonAtlasLevels, TheSmallestLevelAtLeastAsSharpAsShown) {
    // Levels lie a quarter of an octave apart: each is about 0.841 times the one above, and four
    // steps halve the sharpness.
    const float step = std::exp2(-0.25f);
    const struct {
        // The level is the lowest one not below the shown size: for 1.12 the neighbours are 1 and
        // 1.189, so 1.189 is taken. Sizes above 2 stop at 2 and those below 0.25 at 0.25, zero and
        // negative ones included; a size that is not a number gets the sharpest level.
        float shown, level;
    } cases[] = {
        {5, 2},
        {2, 2},
        {1.9f, 2},
        {2 * step, 2 * step},
        {1.12f, 2 * step * step * step},
        {1, 1},
        {0.99f, 1},
        {0.8f, step},
        {0.5f, 0.5f},
        {0, 0.25f},
        {-1, 0.25f},
        {std::nanf(""), 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SkeletonAtlas::LevelFor(c.shown), c.level, 1e-5f) << c.shown;
}

TEST_F(SkeletonDrawingTest, ACanvasSkeletonDrawsFromAnAtlasNearTheSizeItIsShownAt) {
    runtime.Service<FrameCompositor>().SetScreenSize(300, 300);
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& cub = GameObject::CreateUI("cub", &canvas.transform());
    // The scale is set before the first frame, so the first atlas can already be chosen for the
    // halved size.
    cub.transform().SetLocalScale({0.5f, 0.5f, 1});
    auto& graphic = cub.AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(graphic.Initialize(CubFile()));
    const SkeletonData& data = graphic.data();
    const RegionAttachment* body = data.defaultSkin()->Find(data.FindSlotIndex("body"), "body");
    ASSERT_TRUE(body);
    // The level its parts were rendered at, checked against the size of the body's image.
    const auto shownAt = [&] {
        auto atlas = graphic.atlas();
        const Rect* region = atlas ? atlas->Find(body) : nullptr;
        // Without an atlas or a body region the answer is 0, which fails the range checks below
        // instead of crashing the test.
        if (!region)
            return 0.0f;
        // The reported level is checked against the real width of the body's image; one texel of
        // slack covers rounding to whole texels.
        EXPECT_NEAR(region->width * static_cast<float>(atlas->texture()->width()), body->width * atlas->pixelsPerUnit(),
                    1);
        return atlas->pixelsPerUnit();
    };

    runtime.Frame();
    // Some parts are posed larger than their images' size: the largest decides.
    const float half = shownAt();
    // With levels a quarter octave apart, the range from 0.5 to 0.75 admits 0.5, 0.595 and 0.707,
    // but not 0.841 or anything sharper.
    EXPECT_GE(half, 0.5f);
    EXPECT_LT(half, 0.75f) << "near half its authoring size from the first frame";
    const auto first = graphic.atlas();
    // A size passing through (a tween back and forth) leaves the atlas as it is.
    for (int i = 0; i < 2 * SkeletonGraphic::kSteadyFrames; ++i) {
        // Even steps show the full size and odd ones half of it, so neither lasts longer than one
        // frame although the loop runs for twice the steady time. The last step is odd and leaves
        // the skeleton at half size.
        cub.transform().SetLocalScale(i % 2 ? Vector3{0.5f, 0.5f, 1} : Vector3{1, 1, 1});
        runtime.Frame();
    }
    EXPECT_EQ(graphic.atlas(), first);
    // A size that holds is followed once it has held long enough.
    cub.transform().SetLocalScale({1, 1, 1});
    // This runs one frame fewer than the steady count, so the atlas must still be the old one; the
    // frame after the check completes the count and brings the switch.
    for (int i = 0; i + 1 < SkeletonGraphic::kSteadyFrames; ++i)
        runtime.Frame();
    EXPECT_EQ(graphic.atlas(), first);
    runtime.Frame();
    // Twice the size is exactly one octave, so the new level is twice the old one whichever level
    // was picked first.
    EXPECT_FLOAT_EQ(shownAt(), 2 * half) << "four levels up";
    // Shown larger than the sharpest level, it draws from that one.
    cub.transform().SetLocalScale({3, 3, 1});
    // The larger size also has to hold for the full count before the atlas follows it.
    for (int i = 0; i < SkeletonGraphic::kSteadyFrames; ++i)
        runtime.Frame();
    EXPECT_NEAR(shownAt(), SkeletonAtlas::kSvgPixelsPerUnit, 0.02f);
}

TEST_F(SkeletonDrawingTest, APartCutDownToItsDrawingDrawsTheSamePixels) {
    auto data = LoadCub();
    ASSERT_TRUE(data);
    auto atlas = SkeletonAtlas::Build(*data);
    ASSERT_TRUE(atlas && atlas->texture());
    // Each part turned and magnified, so that the clear texels cut away cover many pixels.
    const float turn = 0.5f, scale = 1.3f;
    // Turns the point by 0.5 radians, magnifies it by 1.3 and moves the origin to (150, 150), the
    // middle of the target. The part's own bone and offset are left out, so each part is drawn
    // centred.
    const auto place = [&](Vector2 p) {
        return Vector2{150 + scale * (p.x * std::cos(turn) - p.y * std::sin(turn)),
                       150 + scale * (p.x * std::sin(turn) + p.y * std::cos(turn))};
    };
    int cut = 0;
    for (const auto& [key, attachment] : data->defaultSkin()->attachments) {
        // An attachment without a region has no image to draw, so there is nothing to compare for
        // it.
        const Rect* region = atlas->Find(&attachment);
        if (!region)
            continue;
        PosedQuad whole;
        whole.attachment = &attachment;
        const float w = attachment.width / 2, h = attachment.height / 2;
        // Corners run bottom left, bottom right, top right, top left, the order the attachments
        // use too.
        whole.corners = {place({-w, -h}), place({w, -h}), place({w, h}), place({-w, h})};
        // Trimming works on a copy, so the full quad stays as the reference picture.
        PosedQuad drawn = whole;
        ASSERT_TRUE(TrimToDrawn(drawn, *atlas)) << attachment.name;
        // The comparison adds 1 for each part whose corners moved, which counts the parts that
        // really were cut.
        cut += drawn.corners != whole.corners;
        engine::PixelBuffer pictures[2];
        for (int i = 0; i < 2; ++i) {
            const PosedQuad& q = i == 0 ? whole : drawn;
            // Both pictures start from the same colour, so a pixel can differ only through the
            // quads.
            target->Clear({20, 40, 60, 255});
            QuadBatch batch(*target);
            batch.SetTexture(atlas->texture());
            // The batch is given the corners bottom left, top left, top right, bottom right, hence
            // the order 0, 3, 2, 1.
            const Vector3 corners[4] = {Vector3(q.corners[0]), Vector3(q.corners[3]), Vector3(q.corners[2]),
                                        Vector3(q.corners[1])};
            // The quad's texture coordinates are fractions of its region and are turned here into
            // fractions of the whole texture. With a region starting at 0.2 and 0.5 wide, a quad
            // spanning 0.1 to 0.9 starts at 0.25 and is 0.4 wide.
            batch.AddQuad(corners,
                          {region->x + q.uvs[0].x * region->width, region->y + q.uvs[0].y * region->height,
                           (q.uvs[2].x - q.uvs[0].x) * region->width, (q.uvs[2].y - q.uvs[0].y) * region->height},
                          Color::white());
            // The batch is flushed before the target is read, so that the quad is in the picture
            // that gets copied.
            batch.Flush();
            pictures[i] = target->pixelData();
        }
        int off = 0;
        for (std::size_t p = 0; p < pictures[0].size(); ++p) {
            const Color32 a = pictures[0][p], b = pictures[1][p];
            // Channels are promoted to int before the subtraction, so a negative difference does
            // not wrap. A pixel counts once when its worst colour channel is off by more than 2.
            off += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
        EXPECT_EQ(off, 0) << attachment.name;
    }
    // If trimming changed nothing, all the pictures would match and the test would prove nothing,
    // so at least one part must have been cut.
    EXPECT_GT(cut, 0) << "some part has clear texels around its drawing";
}

namespace {

// The files of a folder as bundle files, paths below `prefix`.
testsupport::BundleFiles FilesOf(const fs::path& folder, const std::string& prefix) {
    testsupport::BundleFiles files;
    // Only the folder's own entries are listed, without going into subfolders, and in no set
    // order.
    for (const auto& entry : fs::directory_iterator(folder)) {
        auto bytes = ReadFileBytes(entry.path());
        EXPECT_TRUE(bytes);
        // The prefix is put directly before the file name, so it has to end with its own slash:
        // "cub/" and "arm.png" give "cub/arm.png".
        files.emplace_back(prefix + entry.path().filename().string(), *bytes);
    }
    return files;
}

}  // namespace

TEST_F(SkeletonDrawingTest, ASkeletonFromAZipBundleDrawsAsFromDisk) {
    const fs::path file = CubWithPngParts();
    SkeletonAnimation& fromDisk = MakeCub(file);
    fromDisk.state().SetAnimation(0, "Pose", false);
    MakeCamera();
    runtime.Frame();
    // The pixels are copied now because the same target is drawn over by the next skeleton.
    const PixelBuffer diskPixels = target->pixelData();
    // The first skeleton goes at once, so the second picture holds the bundle's one alone.
    DestroyImmediate(&fromDisk.gameObject());

    auto bundle = testsupport::MakeBundle("characters", FilesOf(folder.path(), "skeletons/cub/"));
    ASSERT_TRUE(bundle);
    auto& fromBundle = GameObject::Create("cub").AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(fromBundle.InitializeFromBundle(bundle, "skeletons/cub/cub.json"));
    fromBundle.state().SetAnimation(0, "Pose", false);
    runtime.Frame();
    // Two pictures without a skeleton would be equal as well; finding the head first shows that
    // something was drawn.
    EXPECT_EQ(AtUnits(-50, 160), kHead);
    EXPECT_TRUE(target->pixelData() == diskPixels) << "the bundle's skeleton draws pixel for pixel as the disk's";
}

TEST_F(SkeletonDrawingTest, ABundleSkeletonNamingAMissingImageIsRefused) {
    // Only the files this leaves in the folder are needed, not the path it returns.
    CubWithPngParts();
    testsupport::BundleFiles files;
    // The list is a temporary that the loop keeps alive until it ends, so the bytes can be moved
    // out of it. Both arm images are left out, since the drawing could otherwise stand in for the
    // PNG.
    for (auto& [path, bytes] : FilesOf(folder.path(), "cub/"))
        if (path != "cub/arm.png" && path != "cub/arm.svg")
            files.emplace_back(path, std::move(bytes));
    auto bundle = testsupport::MakeBundle("characters", files);
    ASSERT_TRUE(bundle);
    auto data = SkeletonJson::ReadBundle(bundle, "cub/cub.json");
    ASSERT_FALSE(data);
    // The reason must name the bundle as well as the path inside it, since the path alone would
    // not tell which bundle lacks the image.
    EXPECT_NE(data.error().find("bundle characters"), std::string::npos) << data.error();
    EXPECT_NE(data.error().find("cub/arm.png"), std::string::npos) << data.error();
    EXPECT_FALSE(SkeletonJson::ReadBundle(bundle, "cub/nothing.json"));
    auto& player = GameObject::Create("cub").AddComponent<SkeletonAnimation>();
    // The component passes the refusal on and, having had no skeleton before, stays without one.
    EXPECT_FALSE(player.InitializeFromBundle(bundle, "cub/cub.json"));
    EXPECT_FALSE(player.valid());
}

TEST_F(SkeletonDrawingTest, SlotsBlendAsTheirModeSays) {
    const fs::path file = CubWithPngParts();
    // Grey eyes over the blue head tell the modes apart.
    Texture2D grey(10, 10);
    // Grey 128 is about 0.5 and the head is (0, 0, 255). Multiplying gives (0, 0, 128). Screen
    // gives (128, 128, 255), and adding gives the same because blue is capped at 255, so these two
    // modes are not told apart here.
    grey.Fill(Color32(128, 128, 128, 255));
    ASSERT_TRUE(WriteFileAtomic(folder / "eyes_open.png", *grey.EncodeToPNG()));
    const std::string json = *ReadFileText(file);
    const std::string slot = R"({ "name": "eyes", "bone": "head", "attachment": "eyes" })";
    // The slot's text must appear in the file exactly, spaces included. Otherwise the search below
    // would return npos, and replacing there throws.
    ASSERT_NE(json.find(slot), std::string::npos);
    MakeCamera();
    struct Case {
        const char* blend;
        Color32 eyes;
    };
    for (const Case& c : {Case{"normal", {128, 128, 128, 255}}, Case{"multiply", {0, 0, 128, 255}},
                          Case{"screen", {128, 128, 255, 255}}, Case{"additive", {128, 128, 255, 255}}}) {
        // Each round starts again from the unchanged text, so the slot is found every time and
        // carries one blend mode.
        std::string changed = json;
        changed.replace(
            changed.find(slot), slot.size(),
            R"({ "name": "eyes", "bone": "head", "attachment": "eyes", "blend": ")" + std::string(c.blend) + "\" }");
        // The same file name is written anew each round, so the skeleton must be read from the
        // file again and not kept by its path.
        ASSERT_TRUE(WriteFileAtomic(folder / "blend.json", changed));
        SkeletonAnimation& cub = MakeCub(folder / "blend.json");
        runtime.Frame();
        const Color32 eyes = AtUnits(0, 192);
        EXPECT_NEAR(eyes.r, c.eyes.r, 1) << c.blend;
        EXPECT_NEAR(eyes.g, c.eyes.g, 1) << c.blend;
        EXPECT_NEAR(eyes.b, c.eyes.b, 1) << c.blend;
        EXPECT_EQ(AtUnits(0, 60), kBody) << c.blend << ": the parts after the eyes draw normally";
        // The world skeleton is removed before the canvas part, so neither that frame nor the next
        // round's still has it.
        DestroyImmediate(&cub.gameObject());

        // The same on a canvas, one pixel a skeleton unit with the origin at pixel (150, 25).
        runtime.Service<FrameCompositor>().SetScreenSize(300, 300);
        GameObject& canvas = GameObject::CreateUI("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& object = GameObject::CreateUI("cub", &canvas.transform());
        RectTransform& rect = *object.transform().asRect();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition({150, 25});
        rect.SetSizeDelta({160, 270});
        ASSERT_TRUE(object.AddComponent<SkeletonGraphic>().Initialize(folder / "blend.json"));
        runtime.Frame();
        // Pixel (150, 217) is the skeleton's point (0, 192), the one probed in the world above.
        const Color32 onCanvas = At(*runtime.Service<FrameCompositor>().framebuffer(), 150, 25 + 192);
        EXPECT_NEAR(onCanvas.r, c.eyes.r, 1) << c.blend << " on a canvas";
        EXPECT_NEAR(onCanvas.g, c.eyes.g, 1) << c.blend << " on a canvas";
        EXPECT_NEAR(onCanvas.b, c.eyes.b, 1) << c.blend << " on a canvas";
        // The skeleton is a child of the canvas and goes with it, which leaves the next round an
        // empty screen.
        DestroyImmediate(&canvas);
    }
}
