// The sample screen opens from its template path, works, and looks like its reference picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/TemplateRegistry.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/ui/SampleScreen.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// Opens the sample screen through the template registry, tries it with a simulated click, and
// compares its rendered frame with a stored PNG. The click test runs a frame first, so that the
// layout has placed the buttons. The picture test has two modes: normally it compares pixel by
// pixel, but with an environment variable set it writes the reference and skips the comparison.
const std::filesystem::path kReference = std::filesystem::path(COLOURING_FIXTURES) / "ui" / "SampleScreen.png";

TEST(SampleScreen, OpensFromItsTemplateAndFindsItsChildren) {
    uitest::UIScene scene;
    GameObject* screen = TemplateRegistry::Instantiate(sample::kSampleScreenPath, &scene.root());
    ASSERT_NE(screen, nullptr);
    auto* behaviour = screen->GetComponent<sample::SampleScreen>();
    ASSERT_NE(behaviour, nullptr);
    ASSERT_NE(behaviour->playButton, nullptr);
    scene.runtime().Frame();
    // Play is the first of three 200-unit buttons in a 680-unit row hanging 150 units below the top.
    const float s = 1280 / 1136.0f;
    // Play's centre lies 240 units left of the middle: half the row (340) less half a button
    // (100). With a scale of about 1.127 the click lands near (370, 214).
    scene.Click(640 - 240 * s, (150 + 40) * s);
    EXPECT_EQ(behaviour->plays, 1);
    // Music starts on, so this is a real change. SetIsOn notifies, and the listener added in Awake
    // empties the ring.
    behaviour->musicToggle->SetIsOn(false);
    EXPECT_EQ(behaviour->holdRing->fillAmount(), 0);
}

TEST(SampleScreen, HeadlessShotMatchesTheReference) {
    uitest::UIScene scene(1280, 800);
    ASSERT_NE(TemplateRegistry::Instantiate(sample::kSampleScreenPath, &scene.root()), nullptr);
    scene.runtime().RunFrames(2);
    const RenderTexture& frame = *scene.runtime().Service<FrameCompositor>().framebuffer();

    // Only the variable's presence counts, so even a value of 0 turns on writing.
    if (std::getenv("COLOURING_UPDATE_REFERENCES")) {
        auto png = ImageCodec::EncodePng(frame.width(), frame.height(), frame.pixelData().data(), false);
        ASSERT_TRUE(png.ok());
        ASSERT_TRUE(WriteFileAtomic(kReference, *png).ok());
        // Skipping, not passing, shows in the results that nothing was compared.
        GTEST_SKIP() << "reference written to " << kReference;
    }
    auto bytes = ReadFileBytes(kReference);
    ASSERT_TRUE(bytes.has_value()) << "no reference at " << kReference;
    auto reference = ImageCodec::DecodePng(*bytes);
    ASSERT_TRUE(reference.ok()) << reference.error();
    // The sizes must agree before the loop, which uses one index for both pictures.
    ASSERT_EQ(reference->width, frame.width());
    ASSERT_EQ(reference->height, frame.height());
    // Small differences (rounding in glyph rasterisation) are allowed; changed shapes are not.
    int off = 0;
    const auto& pixels = frame.pixelData();
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color32 a = pixels[i], b = reference->pixels[i];
        // The largest difference in red, green or blue decides; alpha is left out.
        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (d > 24)
            ++off;
    }
    // The frame has 1280 × 800 = 1,024,000 pixels, so fewer than 2048 may be off.
    EXPECT_LT(off, static_cast<int>(pixels.size() / 500)) << off << " pixels differ";
}

}  // namespace
