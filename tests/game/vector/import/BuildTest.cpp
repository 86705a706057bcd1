// The build step and the main-thread step: pivot and scale, the vertex limits, the layer names, how a build
// reports its end (done, failed, cancelled), and the main-thread dispatcher.
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "game/vector/import/ImportCancelled.h"
#include "game/vector/import/MainThreadDispatcher.h"
#include "game/vector/import/VectrineImporter.h"
#include "tests/game/vector/VectorTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace PinseloPro::Vectrine {
namespace {

using namespace ::PinseloPro::Vectrine::testing;

class VectrineBuild : public ::testing::Test {
  protected:
    VectrineBuild() { MainThreadDispatcher::Instance(); }

    // Import, build and the frames that make the mesh, all on this thread.
    std::unique_ptr<VectrineImporter> Run(const std::string& svg, ImportSettings settings = {}) {
        auto importer = std::make_unique<VectrineImporter>(svg, "test object", settings);
        imported = importer->Import();
        built = importer->Build();
        runtime->RunFrames(2);
        return importer;
    }

    testsupport::TestRuntime runtime;
    engine::Status imported = engine::Status::Ok();
    bool built = false;
};

// A drawing spanning x 100..300 and y 50..150, whatever the svg element says about its size.
const std::string kDrawing = "<svg width='50' height='50'><rect x='100' y='50' width='200' height='100'/></svg>";

TEST_F(VectrineBuild, PivotAndScale) {
    struct Case {
        engine::Vector2 pivot;
        float scale;
        engine::Vector2 min, max;
    } cases[] = {
        {{0.5f, 0.5f}, 1, {-100, -50}, {100, 50}},
        {{0, 0}, 1, {0, -100}, {200, 0}},  // the top-left corner on the origin
        {{1, 1}, 1, {-200, 0}, {0, 100}},  // the bottom-right corner on the origin
        {{0.5f, 0.5f}, 0.01f, {-1, -0.5f}, {1, 0.5f}},
        {{0.25f, 0.5f}, 2, {-100, -100}, {300, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y << " scale " << c.scale);
        ImportSettings settings;
        settings.pivot = c.pivot;
        settings.scale = c.scale;
        auto importer = Run(kDrawing, settings);
        ASSERT_TRUE(built);
        ASSERT_EQ(importer->result(), ImportResult::Done);
        ASSERT_NE(importer->mesh, nullptr);
        const engine::Bounds& bounds = importer->mesh->bounds();
        ExpectPoint(bounds.min().xy(), c.min);
        ExpectPoint(bounds.max().xy(), c.max);
        engine::Bounds vertices;
        vertices.SetMinMax(importer->mesh->vertices().front(), importer->mesh->vertices().front());
        for (const engine::Vector3& v : importer->mesh->vertices())
            vertices.Encapsulate(v);
        ExpectPoint(vertices.min().xy(), c.min);
        ExpectPoint(vertices.max().xy(), c.max);
    }
}

TEST_F(VectrineBuild, MeshCarriesColoursUvsAndSixteenBitIndices) {
    auto importer = Run("<svg><rect x='100' y='50' width='200' height='100' fill='#ff8000' opacity='0.5'/></svg>");
    ASSERT_EQ(importer->result(), ImportResult::Done);
    const engine::Mesh& mesh = *importer->mesh;
    EXPECT_EQ(mesh.vertexCount(), 6);
    EXPECT_EQ(mesh.indexFormat(), engine::IndexFormat::UInt16);
    ASSERT_EQ(mesh.colors().size(), 6u);
    // 8-bit channels: 0.5 x 255 = 127.5 rounds to the even 128.
    EXPECT_EQ(engine::Color32::From(mesh.colors()[0]), engine::Color32(255, 128, 0, 128));
    ASSERT_EQ(mesh.uv().size(), 6u);
    for (size_t i = 0; i < mesh.uv().size(); ++i) {
        const engine::Vector3 v = mesh.vertices()[i];
        // With the default scale 0.01 the drawing spans 2 x 1 units around the origin.
        ExpectPoint(mesh.uv()[i], {(v.x + 1) / 2, v.y + 0.5f});
    }
}

TEST_F(VectrineBuild, VertexCountOutsideTheLimitsFails) {
    const auto squares = [](int count) {
        std::string svg = "<svg>";
        for (int i = 0; i < count; ++i)
            svg += "<rect x='" + std::to_string(i % 200 * 2) + "' y='" + std::to_string(i / 200 * 2) +
                   "' width='1' height='1'/>";
        return svg + "</svg>";
    };
    const auto circles = [](int count) {
        std::string svg = "<svg>";
        for (int i = 0; i < count; ++i)
            svg += "<circle cx='" + std::to_string(i % 20 * 40) + "' cy='" + std::to_string(i / 20 * 40) +
                   "' r='15' fill='#fc0' stroke='#000' stroke-width='3'/>";
        return svg + "</svg>";
    };
    struct Case {
        std::string svg;
        bool builds;
        const char* failure;
    } cases[] = {
        {squares(10923), true, ""},  // 65538 vertices: 32-bit indices
        {circles(400), true, ""},    // 400 small stroked circles: far more than 16-bit indices allow
        {"<svg><defs><rect width='10' height='10'/></defs><clipPath><rect width='5' height='5'/></clipPath></svg>",
         false, "nothing to draw (0 vertices)"},
        {"<svg><line x1='0' y1='0' x2='10' y2='0'/></svg>", false, "nothing to draw"},  // no stroke: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        engine::LogCapture log;
        auto importer = Run(c.svg);
        EXPECT_EQ(built, c.builds);
        EXPECT_EQ(importer->result(), c.builds ? ImportResult::Done : ImportResult::Failed);
        EXPECT_EQ(importer->mesh != nullptr, c.builds);
        EXPECT_NE(importer->failure().find(c.failure), std::string::npos) << importer->failure();
        if (!c.builds) {
            EXPECT_TRUE(log.Contains(c.failure));
        }
    }
}

// A star-like outline of `count` points whose edges cross each other many times.
std::string CrossingPolygon(int count, double radius = 100) {
    std::string points;
    for (int i = 0; i < count; ++i) {
        const double angle = i * 2.399963;  // the golden angle: every edge cuts across the middle
        const double r = radius * (0.5 + 0.5 * ((i * 7919) % 101) / 100.0);
        points += std::to_string(r * std::cos(angle)) + "," + std::to_string(r * std::sin(angle)) + " ";
    }
    return "<polygon points='" + points + "'/>";
}

TEST_F(VectrineBuild, OutlinesTooLargeForTheUnionAreRefusedBeforeIt) {
    // Outlines that fill nothing (every point on one line) make no vertices, so only the point bound stops them.
    std::string flat;
    for (int k = 0; k < 4000; ++k)
        flat += std::to_string(k % 2 ? k : -k) + ",0 ";
    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += "<polygon points='" + flat + "'/>";
    const std::pair<std::string, const char*> cases[] = {
        {"<svg>" + CrossingPolygon(20000) + "</svg>", "20000 outline points, more than 4096"},
        {"<svg>" + twenty + "</svg>", "more than 65534 outline points together"},
    };
    for (const auto& [svg, failure] : cases) {
        SCOPED_TRACE(failure);
        auto importer = Run(svg);
        EXPECT_FALSE(built);
        EXPECT_EQ(importer->result(), ImportResult::Failed);
        EXPECT_NE(importer->failure().find(failure), std::string::npos) << importer->failure();
    }
    auto fine = Run("<svg>" + CrossingPolygon(300) + "</svg>");
    EXPECT_TRUE(built) << fine->failure();
}

TEST_F(VectrineBuild, FailedImportHasNothingToBuild) {
    struct Case {
        const char* svg;
        const char* failure;
    } cases[] = {
        {"", "SVG data was null or empty"},
        {"<svg><rect width='x'/></svg>", "nothing to draw"},  // the width is skipped: the rectangle is empty
        {"<svg><rect width='10' height='10'/>", "XML error at line 1: the text ends inside element 'svg'"},
        {"<rect width='10' height='10'/>", "The picture's root element is \"rect\", not \"svg\""},
        {"<svg><g id='a'><use href='#a'/></g></svg>", "refers to itself"},
        {"<!-- no picture -->", "no root element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        engine::LogCapture log;
        auto importer = Run(c.svg);
        EXPECT_FALSE(imported.ok() && built);  // refused by the import, or by the build with nothing to draw
        EXPECT_FALSE(built);
        EXPECT_EQ(importer->result(), ImportResult::Failed);
        EXPECT_EQ(importer->mesh, nullptr);
        EXPECT_NE(importer->failure().find(c.failure), std::string::npos) << importer->failure();
    }
}

TEST_F(VectrineBuild, UnknownAttributesAndElementsAreReportedAndThePictureBuilds) {
    auto importer = Run("<svg><title>sea</title><rect data-x='1' width='10' height='10'/><foo><rect/></foo></svg>");
    EXPECT_EQ(importer->result(), ImportResult::Done);
    EXPECT_EQ(importer->mesh->vertexCount(), 6);
    EXPECT_NE(importer->errors.find("data-x attribute at lines: 1"), std::string::npos) << importer->errors;
    EXPECT_NE(importer->errors.find("foo element at lines: 1"), std::string::npos) << importer->errors;
}

TEST_F(VectrineBuild, ViewBoxMapsUserUnitsToPixels) {
    // A drawing in millimetres: 100 x 50 mm is 378 x 189 pixels, its stroke no hairline.
    ImportSettings pixels;
    pixels.scale = 1;
    auto importer =
        Run("<svg width='100mm' height='50mm' viewBox='0 0 100 50'><rect width='100' height='50' stroke='#000' "
            "stroke-width='1' fill='none'/></svg>",
            pixels);
    ASSERT_TRUE(built);
    const engine::Bounds& b = importer->mesh->bounds();
    EXPECT_NEAR(b.size().x, 101 * 96 / 25.4, 0.5);
    EXPECT_NEAR(b.size().y, 51 * 96 / 25.4, 0.5);
    // A larger viewBox than the size shrinks the drawing to the size instead of cropping it.
    auto big =
        Run("<svg width='200' height='100' viewBox='0 0 2000 1000'><rect width='2000' height='1000'/></svg>", pixels);
    ASSERT_TRUE(built);
    EXPECT_NEAR(big->mesh->bounds().size().x, 200, 0.01);
}

TEST_F(VectrineBuild, BuildWithoutAnImportFails) {
    VectrineImporter importer(kDrawing, "test object");
    EXPECT_FALSE(importer.Build());
    EXPECT_EQ(importer.failure(), "There is no picture to build: the import made no document");
}

TEST_F(VectrineBuild, CancelledImportMakesNoMesh) {
    {
        // Before the build: the build does not start.
        VectrineImporter importer(kDrawing, "test object");
        ASSERT_TRUE(importer.Import().ok());
        importer.Cancel();
        EXPECT_FALSE(importer.Build());
        EXPECT_EQ(importer.result(), ImportResult::Cancelled);
    }
    {
        // While the mesh waits in the main-thread queue: it is discarded.
        VectrineImporter importer(kDrawing, "test object");
        ASSERT_TRUE(importer.Import().ok());
        ASSERT_TRUE(importer.Build());
        importer.Cancel();
        runtime->RunFrames(2);
        EXPECT_EQ(importer.mesh, nullptr);
        EXPECT_EQ(importer.result(), ImportResult::Cancelled);
    }
    {
        // A stop asked of the worker reaches the walk, which ends at the next element.
        VectrineImporter importer(kDrawing, "test object");
        ASSERT_TRUE(importer.Import().ok());
        importer.Cancel();
        std::string reason;
        EXPECT_THROW(importer.BuildMeshFromDocument(*importer.document, true, reason), ImportCancelled);
    }
    {
        // The reading stops at the next node.
        std::stop_source stop;
        stop.request_stop();
        VectrineImporter importer(kDrawing, "test object");
        EXPECT_EQ(importer.Import(stop.get_token()).error(), "The import was cancelled");
        EXPECT_EQ(importer.result(), ImportResult::Cancelled);
    }
    {
        // A cancel after the mesh exists changes nothing.
        auto importer = Run(kDrawing);
        importer->Cancel();
        EXPECT_EQ(importer->result(), ImportResult::Done);
    }
}

TEST_F(VectrineBuild, ImporterGoneBeforeItsMainThreadStep) {
    {
        VectrineImporter importer(kDrawing, "test object");
        ASSERT_TRUE(importer.Import().ok());
        ASSERT_TRUE(importer.Build());
        EXPECT_EQ(MainThreadDispatcher::Instance().pending(), 1u);
    }
    runtime->RunFrames(2);  // the queued step finds no importer and does nothing
    EXPECT_EQ(MainThreadDispatcher::Instance().pending(), 0u);
}

TEST_F(VectrineBuild, WithoutADispatcherTheBuildFails) {
    engine::Destroy(&MainThreadDispatcher::Instance().gameObject());
    runtime->RunFrames(1);
    VectrineImporter importer(kDrawing, "test object");
    ASSERT_TRUE(importer.Import().ok());
    EXPECT_FALSE(importer.Build());
    EXPECT_EQ(importer.result(), ImportResult::Failed);
    EXPECT_EQ(importer.failure(), "No main-thread dispatcher exists to make the mesh");
}

TEST_F(VectrineBuild, LayerGroupsAreNamedInDocumentOrder) {
    const std::string svg =
        "<svg><g id='sky'><rect width='5' height='5'/><g id='inner'/></g><rect width='9' height='9'/>"
        "<g><circle r='3'/></g><g id='ground'/></svg>";
    ImportSettings settings;
    settings.splitMeshesByLayers = true;
    auto importer = Run(svg, settings);
    ASSERT_EQ(importer->result(), ImportResult::Done);
    EXPECT_EQ(importer->names, (std::vector<std::optional<std::string>>{"sky", std::nullopt, "ground"}));
    EXPECT_EQ(importer->meshLayers.size(), 3u);
    EXPECT_EQ(importer->collisionShapeDataLayers.size(), 3u);
    EXPECT_EQ(Run(svg)->names.size(), 0u);  // only when split by layers
}

TEST_F(VectrineBuild, DispatcherRunsActionsInOrderAndSurvivesAThrowingOne) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    EXPECT_EQ(&MainThreadDispatcher::Instance(), &dispatcher);
    std::vector<int> ran;
    dispatcher.Enqueue([&] { ran.push_back(1); });
    dispatcher.Enqueue([] { throw std::runtime_error("broken action"); });
    dispatcher.Enqueue([&] {
        ran.push_back(3);
        // Queued during the drain: runs on the next frame, and the drain does not hold the lock meanwhile.
        EXPECT_TRUE(MainThreadDispatcher::TryEnqueue([&] { ran.push_back(4); }));
    });
    engine::LogCapture log;
    runtime->Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("broken action"));
    runtime->Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

}  // namespace
}  // namespace PinseloPro::Vectrine
