// Particle systems drawn by a camera into a render target and read back.
#include "engine/particles/ParticleSystemRenderer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using render_test::At;

// Must stay equal to the camera's background colour in SetUp, since tests read it as "nothing was
// drawn here".
const Color32 kBackground{0, 0, 0, 255};

class ParticleSystemRendererTest : public testing::Test {
  protected:
    // Declared first so that it is built before the render target and the emitter, and destroyed
    // after the members below it.
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(100, 100);
    GameObject& emitter = GameObject::Create("sparkles");
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = nullptr;

    // Ten target pixels a unit, the origin in the middle; an emitter at (2, 1) whose particles stand still,
    // two units wide, emitted only when a test asks.
    void SetUp() override {
        // Orthographic size is half the view height, so 5 shows 10 units over the target's 100
        // pixels, which is the scale AtUnits relies on.
        auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.transform().SetPosition({0, 0, -10});
        camera.SetOrthographicSize(5);
        camera.SetTargetTexture(target);
        camera.SetBackgroundColor({0, 0, 0, 1});
        emitter.transform().SetPosition({2, 1, 0});
        system = &emitter.AddComponent<ParticleSystem>();
        system->emission.rateOverTime = 0;
        system->shape.shape = ParticleShape::Point;
        system->main.startSpeed = 0;
        system->main.startSize = 2;
        system->main.startLifetime = 10;
        renderer = &emitter.AddComponent<ParticleSystemRenderer>();
        runtime.Frame();
    }

    // Turns world units into a pixel: (2, 1) becomes (70, 60) and (-2, 1) becomes (30, 60).
    // Coordinates must lie from -5 up to, but not including, 5 to stay inside the target.
    Color32 AtUnits(float x, float y) const {
        return At(*target, static_cast<int>(x * 10 + 50), static_cast<int>(y * 10 + 50));
    }
};

// The samples tell a turned square from an upright one. An upright square ends at x = 3, so red at
// 3.3 needs the turn. The point (2.9, 1.9) lies 0.9 + 0.9 = 1.8 from the centre along the axes,
// beyond the diamond's 1.41 but inside an upright square.
TEST_F(ParticleSystemRendererTest, LiveParticlesDrawTurnedAtTheirPlaceInTheirColour) {
    system->main.startColor = {1, 0, 0, 1};
    system->main.startRotation = 45;
    system->Emit(1);
    runtime.Frame();
    const Color32 red{255, 0, 0, 255};
    EXPECT_EQ(AtUnits(2, 1), red);
    EXPECT_EQ(AtUnits(3.3f, 1), red) << "a diamond reaches 1.41 units along x";
    EXPECT_EQ(AtUnits(2.9f, 1.9f), kBackground) << "the square's corner is turned away";
    EXPECT_EQ(AtUnits(-2, 1), kBackground);

    system->Clear();
    runtime.Frame();
    EXPECT_EQ(AtUnits(2, 1), kBackground) << "no particles, nothing drawn";
    // With no live particles the renderer also reports that it has no draw data, beyond leaving
    // the pixels black.
    Renderer::DrawData data;
    EXPECT_FALSE(renderer->GetDrawData(data));
}

TEST_F(ParticleSystemRendererTest, SheetFramesPickTheirPartOfTheTexture) {
    // A 2 x 2 sheet of one texel a frame; frames run from the top left, row by row.
    const Color32 frames[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    auto sheet = Texture2D::Create(2, 2);
    // Point filtering keeps the four texels from blending, so exact colour comparison works.
    sheet->SetFilterMode(FilterMode::Point);
    // Pixel row 0 is the bottom one, so the top left frame goes to (0, 1) and the third frame to
    // (0, 0).
    sheet->SetPixel32(0, 1, frames[0]);
    sheet->SetPixel32(1, 1, frames[1]);
    sheet->SetPixel32(0, 0, frames[2]);
    sheet->SetPixel32(1, 0, frames[3]);
    renderer->SetTexture(sheet);
    system->textureSheetAnimation.enabled = true;
    system->textureSheetAnimation.tilesX = 2;
    system->textureSheetAnimation.tilesY = 2;
    system->main.startLifetime = 1;
    system->Emit(1);
    // The pixel is read 1, 16, 31 and 46 frames after the emit, each just inside a new quarter of
    // the one-second life.
    for (int frame = 0; frame < 4; ++frame) {
        runtime.RunFrames(frame == 0 ? 1 : 15);  // a quarter of its life a frame
        EXPECT_EQ(AtUnits(2, 1), frames[frame]) << "frame " << frame;
    }
}

TEST_F(ParticleSystemRendererTest, TextureByResourcePathAndABadPathLoggedOnce) {
    testsupport::ScratchFolder resources("particle_resources");
    // The resource root is shared by everything that loads resources, so the old one is kept and
    // put back at the end.
    auto previous = Resources::Root();
    Resources::SetRoot(resources.path());
    Texture2D dot(4, 4);
    dot.Fill({0, 0, 255, 255});
    ASSERT_TRUE(WriteFileAtomic(resources / "Textures/Dot.png", *dot.EncodeToPNG()));
    // A white tint leaves the texture's colours unchanged, and makes the untextured fallback show
    // as pure white.
    system->main.startColor = {1, 1, 1, 1};
    system->Emit(1);

    renderer->texture = "Textures/Dot";
    runtime.Frame();
    EXPECT_EQ(AtUnits(2, 1), Color32(0, 0, 255, 255));
    ASSERT_TRUE(renderer->mainTexture());
    EXPECT_EQ(renderer->mainTexture()->width(), 4);

    // Capture starts after the good path has been drawn, so the single line expected over three
    // frames belongs to the missing texture. A lookup that logged its failure on every frame would
    // give three.
    LogCapture log;
    renderer->texture = "Textures/Missing";
    runtime.RunFrames(3);
    EXPECT_EQ(AtUnits(2, 1), Color32(255, 255, 255, 255)) << "plain squares";
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Textures/Missing"));
    Resources::SetRoot(previous);
}

TEST_F(ParticleSystemRendererTest, SortingOrderPlacesParticlesAmongOtherRenderers) {
    auto& square = GameObject::Create("square").AddComponent<MeshRenderer>();
    // The yellow quad spans 1.5 to 2.5 by 0.5 to 1.5, so both it and the red particle cover the
    // sampled point (2, 1). Its own order is left alone: -1 puts the particle behind it and 1 in
    // front.
    square.SetMesh(render_test::Quad(1.5f, 0.5f, 2.5f, 1.5f, {1, 1, 0, 1}));
    square.SetMaterial(Material::Create("GUI/Text Shader"));
    system->main.startColor = {1, 0, 0, 1};
    system->Emit(1);
    const std::pair<int, Color32> cases[] = {{-1, {255, 255, 0, 255}}, {1, {255, 0, 0, 255}}};
    for (const auto& [order, expected] : cases) {
        renderer->SetSortingOrder(order);
        runtime.Frame();
        EXPECT_EQ(AtUnits(2, 1), expected) << "order " << order;
    }
}

}  // namespace
}  // namespace engine
