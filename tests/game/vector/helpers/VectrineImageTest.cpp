// A mesh drawn as an interface graphic: placed in its rectangle (stretched or with its proportions kept), tinted,
// and hit only inside its triangles with the complex hit check.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/vector/helpers/VectrineImage.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using engine::Vector2;
using PinseloPro::Vectrine::VectrineImage;

// One red triangle over the lower-left half of a 2 x 1 box, from (10, 10) to (12, 11).
std::shared_ptr<engine::Mesh> HalfBoxTriangle() {
    auto mesh = engine::Mesh::Create();
    mesh->SetVertices({{10, 10, 0}, {12, 10, 0}, {10, 11, 0}});
    mesh->SetColors({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    EXPECT_TRUE(mesh->SetTriangles(std::vector<std::uint32_t>{0, 1, 2}));
    return mesh;
}

struct ImageScene {
    uitest::UIScene scene;
    VectrineImage* image = nullptr;

    ImageScene() {
        engine::GameObject& object = scene.Box("Picture", {0, 0}, {400, 200});
        image = &object.AddComponent<VectrineImage>();
        image->graphicMesh = HalfBoxTriangle();
        scene.runtime().Frame();
    }
    // Whether a raycast at the point of the image's local space hits it.
    bool Hits(Vector2 local) {
        engine::Vector3 world = image->transform().TransformPoint({local.x, local.y, 0});
        Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
        return engine::RectTransformUtility::RectangleContainsScreenPoint(*image->rectTransform(), screen) &&
               image->Raycast(screen, nullptr);
    }
};

TEST(VectrineImage, TheMeshFillsTheRectangle) {
    ImageScene s;
    EXPECT_EQ(s.image->PlacedVertices(), (std::vector<Vector2>{{-200, -100}, {200, -100}, {-200, 100}}));
    s.image->preserveAspectRatio = true;
    s.image->rectTransform()->SetSizeDelta({400, 400});
    // 2 x 1 in a square: 400 x 200, centred.
    EXPECT_EQ(s.image->PlacedVertices(), (std::vector<Vector2>{{-200, -100}, {200, -100}, {-200, 100}}));
    s.image->preserveAspectRatio = false;
    EXPECT_EQ(s.image->PlacedVertices(), (std::vector<Vector2>{{-200, -200}, {200, -200}, {-200, 200}}));
}

TEST(VectrineImage, VertexColoursAreTintedByTheGraphicsColour) {
    ImageScene s;
    s.image->SetColor({0.5f, 1, 1, 0.5f});
    std::vector<engine::Graphic::MeshSection> sections;
    s.image->PopulateSections(sections);
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0].mesh.currentVertCount(), 3);
    EXPECT_EQ(sections[0].mesh.currentIndexCount(), 3);
    const engine::Color c = sections[0].mesh.vertex(0).color;
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(VectrineImage, TheComplexHitCheckIgnoresTapsOutsideTheTriangles) {
    ImageScene s;
    const Vector2 inside{-150, -50}, outside{150, 50};  // both within the rectangle
    EXPECT_TRUE(s.Hits(inside));
    EXPECT_TRUE(s.Hits(outside)) << "without the check the whole rectangle counts";
    s.image->useComplexHitCheck = true;
    EXPECT_TRUE(s.Hits(inside));
    EXPECT_FALSE(s.Hits(outside));
}

TEST(VectrineImage, WithoutAMeshNothingIsDrawnOrHitInside) {
    ImageScene s;
    s.image->graphicMesh = nullptr;
    s.image->useComplexHitCheck = true;
    std::vector<engine::Graphic::MeshSection> sections;
    s.image->PopulateSections(sections);
    EXPECT_EQ(sections[0].mesh.currentVertCount(), 0);
    EXPECT_FALSE(s.Hits({0, 0}));
}

}  // namespace
