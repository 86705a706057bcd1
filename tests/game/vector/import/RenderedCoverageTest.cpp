// Each fixture picture, written as drawing programs write SVG, imports without a report of skipped values and its
// outline covers what the art service's reference rendering of the same file covers: the two coverage masks,
// aligned by their bounding boxes (the outline centres the drawing by its bounds), overlap with an
// intersection-over-union of at least 0.98. The outline is drawn by the outline pass from the picture's
// triangles; centring it is the build's, tested on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/render/ArtService.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/canvas/CanvasController.h"
#include "game/vector/import/MainThreadDispatcher.h"
#include "game/vector/import/SharedStateLock.h"
#include "game/vector/import/VectrineImporter.h"
#include "tests/support/TestRuntime.h"

namespace PinseloPro::Vectrine {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(COLOURING_FIXTURES) / "vector" / "standard";

// A coverage mask: pixels whose alpha is at least half.
struct Mask {
    int width = 0, height = 0;
    std::vector<bool> covered;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;

    explicit Mask(const engine::Texture2D& texture) : width(texture.width()), height(texture.height()) {
        const std::vector<engine::Color32> pixels = texture.GetPixels32();
        covered.resize(pixels.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool on = pixels[static_cast<size_t>(y) * width + x].a >= 128;
                covered[static_cast<size_t>(y) * width + x] = on;
                if (on) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
            }
        }
    }
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && covered[static_cast<size_t>(y) * width + x];
    }
    bool empty() const { return maxX < 0; }
};

// Intersection over union of `a` and `b` moved by (dx, dy).
double IoU(const Mask& a, const Mask& b, int dx, int dy) {
    long long both = 0, either = 0;
    const int x0 = std::min(a.minX, b.minX - dx), x1 = std::max(a.maxX, b.maxX - dx);
    const int y0 = std::min(a.minY, b.minY - dy), y1 = std::max(a.maxY, b.maxY - dy);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const bool inA = a.At(x, y), inB = b.At(x + dx, y + dy);
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

// The best overlap with b's bounding box moved onto a's, give or take two pixels: an edge pixel at half cover may
// fall to either side, so the boxes alone can be a pixel apart.
double AlignedIoU(const Mask& a, const Mask& b, int& bestDx, int& bestDy) {
    double best = 0;
    for (int ddy = -2; ddy <= 2; ++ddy) {
        for (int ddx = -2; ddx <= 2; ++ddx) {
            const int dx = b.minX - a.minX + ddx, dy = b.minY - a.minY + ddy;
            const double value = IoU(a, b, dx, dy);
            if (value > best) {
                best = value;
                bestDx = dx;
                bestDy = dy;
            }
        }
    }
    return best;
}

class RenderedCoverage : public ::testing::TestWithParam<const char*> {
  protected:
    RenderedCoverage() { MainThreadDispatcher::Instance(); }
    testsupport::TestRuntime runtime;
};

TEST_P(RenderedCoverage, OutlineMatchesTheReferenceRendering) {
    const fs::path file = kFixtures / (std::string(GetParam()) + ".svg");
    const auto svg = engine::ReadFileText(file);
    ASSERT_TRUE(svg.has_value()) << file;

    ImportSettings settings;
    settings.scale = 1;
    VectrineImporter importer(*svg, GetParam(), settings);
    const engine::Status imported = importer.Import();
    ASSERT_TRUE(imported.ok()) << imported.error();
    // Only names nothing draws may be reported (editor namespaces, attributes such as enable-background).
    EXPECT_EQ(importer.errors.find("(skipped)"), std::string::npos) << importer.errors;
    // The picture's triangles in its own pixels (the walk the build makes), moved by whole pixels so that the
    // drawing's centre lands on the outline's centre: the pivot's exact centring would put both renderings on
    // grids half a pixel apart, and a thin line's coverage depends on that.
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Color> colours;
    {
        SharedStateLock lock;
        ASSERT_TRUE(importer.document->Triangulate(settings, vertices, triangles, colours));
    }
    ASSERT_FALSE(vertices.empty());
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (const engine::Vector3& v : vertices) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    const float shiftX = -std::round((minX + maxX) / 2), shiftY = -std::round((minY + maxY) / 2);
    std::vector<engine::Color32> bytes;
    for (engine::Vector3& v : vertices)
        v = {v.x + shiftX, v.y + shiftY, 0};
    for (const engine::Color& colour : colours)
        bytes.push_back(engine::Color32::From(colour));
    auto mesh = engine::Mesh::Create();
    if (vertices.size() > 65535) {
        ASSERT_TRUE(mesh->SetIndexFormat(engine::IndexFormat::UInt32).ok());
    }
    mesh->SetVertices(std::move(vertices));
    ASSERT_TRUE(mesh->SetTriangles(triangles).ok());
    mesh->SetColors32(bytes);
    auto material = engine::Material::Create("GUI/Text Shader");
    ASSERT_NE(material, nullptr);
    const auto outline = CanvasController::RenderOutline(*mesh, *material, 4, engine::FilterMode::Point);

    // The reference at the picture's own size in pixels, so that both are drawn at one pixel per pixel.
    const engine::Vector2 size = importer.document->pixelSize;
    auto reference = runtime->Service<engine::ArtService>().RenderText(*svg, static_cast<int>(std::lround(size.x)),
                                                                       static_cast<int>(std::lround(size.y)));
    ASSERT_TRUE(reference.ok()) << reference.error();

    // For authors: COLOURING_COVERAGE_DUMP=folder writes both images to compare them by eye.
    if (const char* dump = std::getenv("COLOURING_COVERAGE_DUMP")) {
        for (const auto& [texture, suffix] :
             {std::pair{outline, "-outline.png"}, std::pair{*reference, "-reference.png"}}) {
            if (auto png = texture->EncodeToPNG(); png.ok())
                (void)engine::WriteFileAtomic(fs::path(dump) / (std::string(GetParam()) + suffix), *png);
        }
    }
    const Mask ours(*outline), theirs(**reference);
    ASSERT_FALSE(ours.empty());
    ASSERT_FALSE(theirs.empty());
    int dx = 0, dy = 0;
    const double overlap = AlignedIoU(theirs, ours, dx, dy);
    if (const char* dump = std::getenv("COLOURING_COVERAGE_DUMP")) {
        // Where the two differ: red only in the reference, blue only in the outline.
        engine::Texture2D difference(theirs.width, theirs.height, engine::TextureFormat::RGBA32, false, true);
        for (int y = 0; y < theirs.height; ++y) {
            for (int x = 0; x < theirs.width; ++x) {
                const bool a = theirs.At(x, y), b = ours.At(x + dx, y + dy);
                difference.SetPixel32(x, y,
                                      a == b ? engine::Color32(255, 255, 255, a ? 40 : 0)
                                             : (a ? engine::Color32(255, 0, 0) : engine::Color32(0, 0, 255)));
            }
        }
        if (auto png = difference.EncodeToPNG(); png.ok())
            (void)engine::WriteFileAtomic(fs::path(dump) / (std::string(GetParam()) + "-difference.png"), *png);
    }
    EXPECT_GE(overlap, 0.98) << "reference box " << theirs.minX << "," << theirs.minY << " .. " << theirs.maxX << ","
                             << theirs.maxY << ", outline box " << ours.minX << "," << ours.minY << " .. " << ours.maxX
                             << "," << ours.maxY;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RenderedCoverage,
                         ::testing::Values("style-trim", "style-sheet", "numbers", "colours", "gradient", "nested-svg",
                                           "structure", "hidden", "rounded-rect", "units", "viewbox-aspect",
                                           "quadratic-after-cubic", "joins-caps", "editor-layers", "editor-classes"),
                         [](const auto& fixture) {
                             std::string name = fixture.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace PinseloPro::Vectrine
