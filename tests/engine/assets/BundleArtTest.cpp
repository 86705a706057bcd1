// SVG art from content bundles through the art service: by path as built-in art is, in bundle templates, and as
// the parts of a bundle's skeleton.
#include "engine/assets/BundleArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ArtService.h"
#include "engine/skeletal/SkeletonAtlas.h"
#include "engine/skeletal/SkeletonJson.h"
#include "engine/ui/Image.h"
#include "support/BundleFactory.h"
#include "support/TestRuntime.h"

namespace {

using namespace engine;

// Bundle files are given as bytes, so text assets are copied over character by character, with no
// terminating zero.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// One flat colour fills the whole view box, so any inner pixel can be compared with #F25C8A
// exactly, with no edge blending.
const char* kStar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
<rect width="10" height="10" fill="#F25C8A"/></svg>)";

class BundleArtTest : public testing::Test {
  protected:
    // Builds a bundle called "artpack" with the star, the files of the skeleton fixture under cub/
    // and, when text is given, a template called "scene". An empty text leaves the template out.
    std::shared_ptr<const Bundle> ArtBundle(const std::string& templateText = "") {
        testsupport::BundleFiles files = {{"art/star.svg", Bytes(kStar)}};
        if (!templateText.empty())
            files.emplace_back("scene.template", Bytes(templateText));
        const auto cub = std::filesystem::path(COLOURING_FIXTURES) / "skeletal" / "cub";
        // The folder's .md files are notes rather than assets and stay out of the bundle.
        // Directory order is not specified, so nothing may depend on the order of these entries.
        for (const auto& entry : std::filesystem::directory_iterator(cub))
            if (entry.path().extension() != ".md")
                files.emplace_back("cub/" + entry.path().filename().string(), *ReadFileBytes(entry.path()));
        return testsupport::MakeBundle("artpack", files);
    }

    // Gives the tests a running engine, which the art service is fetched from.
    testsupport::TestRuntime runtime;
};

TEST_F(BundleArtTest, ABundlesArtRendersByPathWhileItIsAdded) {
    auto bundle = ArtBundle();
    ArtService& art = runtime->Service<ArtService>();
    // The same path is tried before adding and after removing, which shows that the art comes from
    // this bundle and that nothing rendered earlier keeps it alive.
    EXPECT_FALSE(art.Render("art/star", 8, 8));
    BundleArt::Instance().Add(bundle);
    // The extension may be left out and case does not matter, so all three spellings find the same
    // asset.
    for (const char* path : {"art/star", "art/star.svg", "ART/Star"}) {
        auto texture = art.Render(path, 8, 8);
        ASSERT_TRUE(texture) << path << ": " << texture.error();
        EXPECT_EQ((*texture)->GetPixel32(4, 4), Color32(0xF2, 0x5C, 0x8A, 255)) << path;
    }
    EXPECT_FALSE(art.Render("cub/cub.json", 8, 8)) << "only SVG assets are art";
    // Removal goes by the bundle's name, not by the pointer that was added.
    BundleArt::Instance().Remove("artpack");
    EXPECT_FALSE(art.Render("art/star", 8, 8));
}

TEST_F(BundleArtTest, TemplatesTakeBundleArtAndRefuseMissingArt) {
    const std::string good = R"(<template><object name="Root" ui="true">
<object name="Star" ui="true"><component type="Image" art="art/star"/></object></object></template>)";
    // The bundle is not added to BundleArt here: the template finds art in the bundle it is made
    // from.
    auto made = BundleTemplateRegistry().Instantiate(ArtBundle(good), "scene");
    ASSERT_TRUE(made) << made.error();
    EXPECT_EQ(GameObject::Find("Star")->GetComponent<Image>()->art(), "art/star");
    // The first tree has to be gone at once, because the last check looks for any object called
    // Root and would find this one.
    DestroyImmediate(*made);

    const std::string bad = R"(<template><object name="Root" ui="true">
<object name="Star" ui="true"><component type="Image" art="art/moon"/></object></object></template>)";
    auto refused = BundleTemplateRegistry().Instantiate(ArtBundle(bad), "scene");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("line 2: object Star, component Image: field art"), std::string::npos)
        << refused.error();
    // Root comes before the faulty child in the template, so a refusal must leave no half-built
    // tree behind.
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
}

TEST_F(BundleArtTest, ABundleSkeletonsSvgPartsArePackedIntoItsAtlas) {
    auto data = SkeletonJson::ReadBundle(ArtBundle(), "cub/cub.json");
    ASSERT_TRUE(data) << data.error();
    auto atlas = SkeletonAtlas::Build(**data);
    ASSERT_TRUE(atlas->texture());
    // A lower bound, so the atlas may hold further regions beside the five asked for.
    EXPECT_GE(atlas->regionCount(), 5);
}

}  // namespace
