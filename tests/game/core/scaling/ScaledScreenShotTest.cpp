// Headless shots of the sample screen on the main canvas's scaling at three window shapes: the screen is laid out
// 1136 units wide and a cover image behind it fills the whole window. The shots are kept in the test's folder.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/scaling/CanvasAutoScalar.h"
#include "game/core/scaling/FillImageCover.h"
#include "tests/engine/ui/SampleScreen.h"
#include "tests/game/core/device/ScreenTestScene.h"

namespace {

const engine::Color32 kBackdrop{250, 204, 140};  // the cover image
const engine::Color32 kSky{158, 214, 245};       // the sample screen's own background

bool Near(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// The main canvas's scaling with a cover image and, over it, a 1136-unit-wide column holding the sample screen.
void BuildScaledSampleScreen(screentest::ScreenScene& scene) {
    scene.canvas->gameObject().AddComponent<CanvasAutoScalar>();
    engine::ConstructionScope scope;
    engine::GameObject& backdrop = engine::AddUIObject(scene.root(), "Backdrop", engine::Placement::Centre({10, 10}));
    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    texture->Fill(kBackdrop);
    backdrop.AddComponent<engine::Image>().SetSprite(engine::Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}));
    backdrop.AddComponent<FillImageCover>();
    engine::GameObject& column = engine::AddUIObject(scene.root(), "Design", engine::Placement::Stretch());
    column.rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 1});
    column.rectTransform()->SetSizeDelta({CanvasAutoScalar::kDesignWidth, 0});
    ASSERT_NE(engine::TemplateRegistry::Instantiate(sample::kSampleScreenPath, &column.transform()), nullptr);
}

struct ShotCase {
    int width, height;
    float referenceHeight;
};

TEST(ScaledScreenShot, TheScreenIs1136UnitsWideAndTheCoverFillsTheWindow) {
    const std::filesystem::path folder = testsupport::FreshFolder();
    for (const ShotCase& c : {ShotCase{1024, 768, 852}, ShotCase{1920, 1080, 640}, ShotCase{2400, 1080, 640}}) {
        screentest::ScreenScene scene(c.width, c.height);
        BuildScaledSampleScreen(scene);
        scene.runtime->RunFrames(3);
        const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height);
        ASSERT_NEAR(CanvasAutoScalar::Instance->GetLastReference().y, c.referenceHeight, 0.5) << label;
        const engine::RenderTexture& frame = *scene.runtime->Service<engine::FrameCompositor>().framebuffer();
        auto png = engine::ImageCodec::EncodePng(frame.width(), frame.height(), frame.pixelData().data(), false);
        ASSERT_TRUE(png.ok());
        ASSERT_TRUE(engine::WriteFileAtomic(folder / ("SampleScreen-" + label + ".png"), *png));

        // Nothing of the cleared window shows: every pixel is the cover image's or the screen's.
        int uncovered = 0;
        for (const engine::Color32& p : frame.pixelData())
            uncovered += p.r == 0 && p.g == 0 && p.b == 0;
        EXPECT_EQ(uncovered, 0) << label;

        // Along the bottom row the screen's sky spans 1136 units at the canvas scale, centred; the cover beyond.
        const float scale = c.height / c.referenceHeight;
        const float expectedWidth = std::min(1136 * scale, static_cast<float>(c.width));
        int sky = 0, backdrop = 0, firstSky = -1;
        for (int x = 0; x < frame.width(); ++x) {
            const engine::Color32 p = frame.pixelData()[static_cast<size_t>(2 * frame.width() + x)];
            if (Near(p, kSky)) {
                sky++;
                if (firstSky < 0)
                    firstSky = x;
            } else if (Near(p, kBackdrop)) {
                backdrop++;
            }
        }
        EXPECT_NEAR(sky, expectedWidth, 2) << label;
        EXPECT_NEAR(sky + backdrop, c.width, 2) << label;
        EXPECT_NEAR(firstSky, (c.width - expectedWidth) / 2, 2) << label;
    }
}

}  // namespace
