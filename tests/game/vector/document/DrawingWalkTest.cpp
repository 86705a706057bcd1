// The drawing walk over the tree: order, use references, and its guards against pictures that would never end.
#include <gtest/gtest.h>

#include <string>

#include "game/vector/document/ClipPathElement.h"
#include "game/vector/document/DefsElement.h"
#include "game/vector/document/GraphicalElement.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/document/UseElement.h"
#include "game/vector/import/ImportError.h"
#include "tests/game/vector/VectorTestSupport.h"

namespace PinseloPro::Vectrine {
namespace {

using namespace testing;

// Stands in for a drawn shape: counts its drawings and adds a fixed number of vertices each time.
class CountingShape : public SVGElement {
  public:
    // The counter is borrowed, so it has to outlive every drawing of the shape.
    explicit CountingShape(int verticesPerDrawing, int* drawings)
        : verticesPerDrawing_(verticesPerDrawing), drawings_(drawings) {}
    bool Triangulate(const CascadeContext&, const ImportSettings&, std::vector<engine::Vector3>& vertices,
                     std::vector<int>&, std::vector<engine::Color>&) override {
        ++*drawings_;
        // Only the number of vertices matters to the cap, so the new ones keep their default
        // values and no triangles or colours are added.
        vertices.resize(vertices.size() + static_cast<size_t>(verticesPerDrawing_));
        return true;
    }

  private:
    int verticesPerDrawing_;
    int* drawings_;
};

struct Lists {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Color> colours;
};

// levels of groups, each holding `fanOut` uses of the group below; the lowest holds one counting shape.
SVGElement& BuildUseTower(SVGDocument& document, int levels, int fanOut, int verticesPerDrawing, int* drawings) {
    // The tower stands inside defs, which is not drawn by itself, so the shape is reached only
    // through the use added to the root at the end.
    SVGElement& defs = document.rootElement->AddChild(std::make_unique<DefsElement>());
    SVGElement* below = &defs.AddChild(std::make_unique<GroupElement>());
    below->AddChild(std::make_unique<CountingShape>(verticesPerDrawing, drawings));
    // Each level multiplies the drawings by fanOut while adding only fanOut + 1 elements: 6 levels
    // of 10 uses are 66 elements but 10^6 drawings.
    for (int level = 0; level < levels; ++level) {
        SVGElement& group = defs.AddChild(std::make_unique<GroupElement>());
        for (int i = 0; i < fanOut; ++i) {
            auto use = std::make_unique<UseElement>();
            // The reference is set directly, without an id or the reader, so the checks made while
            // reading a picture do not apply here.
            use->surrogateForElement = below;
            group.AddChild(std::move(use));
        }
        // The group just finished becomes the target of the next level's uses.
        below = &group;
    }
    auto top = std::make_unique<UseElement>();
    top->surrogateForElement = below;
    return document.rootElement->AddChild(std::move(top));
}

TEST(DrawingWalk, StopsAsSoonAsTheVertexCapIsPassed) {
    SVGDocument document;
    int drawings = 0;
    BuildUseTower(document, 6, 10, 300000, &drawings);  // a million drawings without the stop
    Lists lists;
    EXPECT_FALSE(document.Triangulate({}, lists.vertices, lists.triangles, lists.colours));
    // The division rounds down, and that many drawings still fit under the cap; one more passes
    // it. With a cap of 1000000, for example, 3 drawings make 900000 vertices and the 4th makes
    // 1200000, so 1000000 / 300000 + 1 = 4.
    EXPECT_EQ(drawings, static_cast<int>(SVGDocument::maxVertexCount / 300000 + 1));
    EXPECT_GT(lists.vertices.size(), SVGDocument::maxVertexCount);
}

TEST(DrawingWalk, EndsAPictureThatDrawsTooManyElements) {
    SVGDocument document;
    int drawings = 0;
    // Shapes without vertices can never reach the vertex cap, so only the limit on visited
    // elements can end this walk.
    BuildUseTower(document, 10, 10, 0, &drawings);  // ten billion empty drawings
    Lists lists;
    try {
        document.Triangulate({}, lists.vertices, lists.triangles, lists.colours);
        ADD_FAILURE() << "no error";
    } catch (const ImportError& e) {
        EXPECT_NE(std::string(e.what()).find("draws more than"), std::string::npos) << e.what();
    }
    EXPECT_LT(drawings, SVGDocument::maxElementVisits);
}

TEST(DrawingWalk, EndsAReferenceChainThatNestsTooDeeply) {
    SVGDocument document;
    int drawings = 0;
    // With a fan-out of 1 there is a single path to the shape, so it is the depth of the chain
    // that ends the walk and not the number of drawings. The shape lies at the very bottom, which
    // is why the counter must still be 0 afterwards.
    BuildUseTower(document, 5000, 1, 0, &drawings);
    Lists lists;
    EXPECT_THROW(document.Triangulate({}, lists.vertices, lists.triangles, lists.colours), ImportError);
    EXPECT_EQ(drawings, 0);
}

TEST(DrawingWalk, ReferenceCycleEndsTheBuild) {
    // The reader refuses such references; a tree built by hand can still hold one.
    SVGDocument document;
    SVGElement& group = document.rootElement->AddChild(std::make_unique<GroupElement>());
    // The error names the element by its id, so the id is needed for the exact message expected
    // below.
    group.id = "loop";
    auto use = std::make_unique<UseElement>();
    // The use refers to the group that will own it, the shortest cycle through a group.
    use->surrogateForElement = &group;
    group.AddChild(std::move(use));
    Lists lists;
    try {
        document.Triangulate({}, lists.vertices, lists.triangles, lists.colours);
        ADD_FAILURE() << "no error";
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(), "The element 'loop' refers back to itself through use or clip-path references");
    }
}

TEST(DrawingWalk, DrawsInDocumentOrderThroughUses) {
    SVGDocument document;
    std::vector<int> order;
    // Records its number each time it is drawn, which turns the order of the walk into a list that
    // can be compared.
    class Marker : public SVGElement {
      public:
        Marker(int mark, std::vector<int>* order) : mark_(mark), order_(order) {}
        bool Triangulate(const CascadeContext&, const ImportSettings&, std::vector<engine::Vector3>&, std::vector<int>&,
                         std::vector<engine::Color>&) override {
            order_->push_back(mark_);
            return true;
        }

      private:
        int mark_;
        std::vector<int>* order_;
    };
    // Marker 9 comes first in the tree but inside defs, so it must be drawn where the use stands,
    // between 1 and 2, and not at its own place.
    SVGElement& defs = document.rootElement->AddChild(std::make_unique<DefsElement>());
    SVGElement& shared = defs.AddChild(std::make_unique<GroupElement>());
    shared.AddChild(std::make_unique<Marker>(9, &order));
    document.rootElement->AddChild(std::make_unique<Marker>(1, &order));
    auto use = std::make_unique<UseElement>();
    use->surrogateForElement = &shared;
    document.rootElement->AddChild(std::move(use));
    SVGElement& clip = document.rootElement->AddChild(std::make_unique<ClipPathElement>());
    clip.AddChild(std::make_unique<Marker>(7, &order));
    SVGElement& group = document.rootElement->AddChild(std::make_unique<GroupElement>());
    group.AddChild(std::make_unique<Marker>(2, &order));
    document.rootElement->AddChild(std::make_unique<UseElement>());  // no reference: draws nothing
    Lists lists;
    EXPECT_TRUE(document.Triangulate({}, lists.vertices, lists.triangles, lists.colours));
    EXPECT_EQ(order, (std::vector<int>{1, 9, 2}));  // defs and clip paths draw only through references
}

// Collects the shapes of a clip path the way the stencil build visits them, following nested clip paths.
void VisitWithNestedClips(ClipPathElement& clip, const CascadeContext& context, std::vector<std::string>& seen) {
    // Each shape arrives with its combined context, and a clip path in that context is followed at
    // once, after the shape itself has been recorded. Nothing here stops a cycle, so the recursion
    // relies on VisitContent() to throw.
    clip.VisitContent(context, [&](GraphicalElement& shape, const CascadeContext& combined) {
        seen.push_back(shape.id.value_or("?"));
        if (combined.clipPathElement)
            VisitWithNestedClips(*combined.clipPathElement, combined, seen);
    });
}

TEST(DrawingWalk, ClipPathsResolveAtBuildTimeAndVisitTheirShapes) {
    const Imported in = ImportText(
        Svg("<rect id='t' clip-path='url(#c)'/><rect id='n' clip-path='url(#t)'/>"
            "<defs><circle id='d' r='1'/></defs>"
            "<clipPath id='c'><circle id='c1' r='5'/><g><rect id='c2'/></g><use xlink:href='#d'/></clipPath>"));
    ASSERT_TRUE(in.status.ok()) << in.status.error();
    const CascadeContext t = ContextOf(*in.Find("t"));
    // Compares addresses: the context must point to the element in the document itself. It is an
    // assertion because the pointer is dereferenced below.
    ASSERT_EQ(t.clipPathElement, in.Find("c"));                    // the clip path comes later in the text
    EXPECT_EQ(ContextOf(*in.Find("n")).clipPathElement, nullptr);  // not a clipPath: no clip
    std::vector<std::string> seen;
    VisitWithNestedClips(*t.clipPathElement, t, seen);
    // The three shapes are found in three ways: c1 directly, c2 through a group, and d through a
    // use, although it lies in defs.
    EXPECT_EQ(seen, (std::vector<std::string>{"c1", "c2", "d"}));
}

TEST(DrawingWalk, ClipPathThatContainsItselfEndsTheBuild) {
    // Four ways to close the circle: a shape inside the clip path is clipped by it, the clip path
    // is clipped by itself, two clip paths clip each other's shapes, and a clip path uses the very
    // group it clips.
    const char* pictures[] = {
        "<clipPath id='c'><rect id='r' clip-path='url(#c)'/></clipPath><rect id='t' clip-path='url(#c)'/>",
        "<clipPath id='c' clip-path='url(#c)'><rect/></clipPath><rect id='t' clip-path='url(#c)'/>",
        "<clipPath id='a'><rect clip-path='url(#b)'/></clipPath><clipPath id='b'><rect clip-path='url(#a)'/>"
        "</clipPath><rect id='t' clip-path='url(#a)'/>",
        "<g id='t' clip-path='url(#c)'><rect/></g><clipPath id='c'><use xlink:href='#t'/></clipPath>",
    };
    for (const char* body : pictures) {
        SCOPED_TRACE(body);
        const Imported in = ImportText(Svg(body));
        // Reading succeeds, unlike for a use that refers to itself; these cycles come to light
        // only when the clip paths are visited.
        ASSERT_TRUE(in.status.ok()) << in.status.error();
        const CascadeContext t = ContextOf(*in.Find("t"));
        ASSERT_NE(t.clipPathElement, nullptr);
        std::vector<std::string> seen;
        try {
            VisitWithNestedClips(*t.clipPathElement, t, seen);
            ADD_FAILURE() << "no error";
        } catch (const ImportError& e) {
            EXPECT_NE(std::string(e.what()).find("refers back to itself"), std::string::npos) << e.what();
        }
        // The cycle must be noticed when it first closes, not after many rounds. In the picture
        // with a and b, the rect of each can be recorded before a comes up again.
        EXPECT_LT(seen.size(), 4u);
    }
}

}  // namespace
}  // namespace PinseloPro::Vectrine
