// Render order helpers: the properties component applies its layer and order, the sorter numbers the renderers of
// its layer depth first in child order.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/vector/helpers/RenderSorter.h"
#include "game/vector/helpers/RendererProperties.h"
#include "support/TestRuntime.h"

namespace {

using PinseloPro::Vectrine::RendererProperties;
using PinseloPro::Vectrine::RenderSorter;

// Adds a child with a sprite renderer under the parent. The order -7 is one the sorter does not
// hand out, since it numbers from 0 upwards, so a renderer that still has -7 was not touched.
engine::SpriteRenderer& Drawn(const std::string& name, engine::Transform& parent, int layer) {
    auto& renderer = engine::GameObject::Create(name, &parent).AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerID(layer);
    renderer.SetSortingOrder(-7);
    return renderer;
}

TEST(RendererProperties, AppliesItsLayerAndASetOrderWhenEnabled) {
    testsupport::TestRuntime runtime;
    const int front = engine::SortingLayer::Add("Front");
    engine::GameObject& object = engine::GameObject::Create("Piece");
    // Kept inactive until layerId is set, because the component applies its values when it is
    // enabled.
    object.SetActive(false);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    // Gives the renderer an order of its own, which must survive enabling as long as the
    // properties component has none set.
    renderer.SetSortingOrder(4);
    auto& properties = object.AddComponent<RendererProperties>();
    properties.layerId = front;
    object.SetActive(true);
    EXPECT_EQ(renderer.sortingLayerID(), front);
    EXPECT_EQ(renderer.sortingOrder(), 4) << "an unset order is left alone";

    // From here on the setters must reach the renderer at once: no frame runs between a call and
    // its check.
    properties.SetRenderOrder(9);
    EXPECT_EQ(renderer.sortingOrder(), 9);
    properties.SetRenderLayer(0);
    EXPECT_EQ(renderer.sortingLayerID(), 0);
    EXPECT_TRUE(properties.CheckLayerId(12345));
    EXPECT_EQ(properties.GetTargetRenderer(), &renderer);
}

// The walk visits A, Inner, Other, B, C. Other is on a different layer and must not use up a
// number: if it did, B would get 3 instead of 2.
TEST(RenderSorter, NumbersTheRenderersOfItsLayerDepthFirst) {
    testsupport::TestRuntime runtime;
    const int front = engine::SortingLayer::Add("Front");
    engine::GameObject& root = engine::GameObject::Create("Picture");
    auto& sorter = root.AddComponent<RenderSorter>();
    sorter.sortingLayerID = front;
    engine::SpriteRenderer& a = Drawn("A", root.transform(), front);
    engine::SpriteRenderer& other = Drawn("Other", root.transform(), 0);
    engine::SpriteRenderer& b = Drawn("B", root.transform(), front);
    // Created after B but nested under A, so its number 1 shows that the place in the hierarchy
    // decides, not the order of creation.
    engine::SpriteRenderer& inner = Drawn("Inner", a.transform(), front);
    engine::SpriteRenderer& c = Drawn("C", root.transform(), front);

    sorter.Sort();
    EXPECT_EQ(a.sortingOrder(), 0);
    EXPECT_EQ(inner.sortingOrder(), 1) << "a child before the next sibling";
    EXPECT_EQ(b.sortingOrder(), 2);
    EXPECT_EQ(c.sortingOrder(), 3);
    EXPECT_EQ(other.sortingOrder(), -7) << "another layer is left alone";
}

// The sorter's layer is not set here, so the test also relies on its default matching layer 0, the
// layer of the three children.
TEST(RenderSorter, ThreeChildrenOnItsLayerGetZeroOneTwo) {
    testsupport::TestRuntime runtime;
    engine::GameObject& root = engine::GameObject::Create("Picture");
    auto& sorter = root.AddComponent<RenderSorter>();
    std::vector<engine::SpriteRenderer*> children;
    for (const char* name : {"One", "Two", "Three"})
        children.push_back(&Drawn(name, root.transform(), 0));
    // The middle child's order goes through its properties component, which keeps it.
    auto& properties = children[1]->gameObject().AddComponent<RendererProperties>();
    // Matches the layer the child's renderer already has, so the component keeps the child among
    // those the sorter numbers.
    properties.layerId = 0;
    sorter.Sort();
    EXPECT_EQ(children[0]->sortingOrder(), 0);
    EXPECT_EQ(children[1]->sortingOrder(), 1);
    // The number must be stored in the component as well as in the renderer, since the component
    // applies its own order when enabled.
    EXPECT_EQ(properties.order, 1);
    EXPECT_EQ(children[2]->sortingOrder(), 2);
}

// Sort is not called by hand: the numbers can only come from the frames that are run.
TEST(RenderSorter, AutoUpdateSortsEveryFrame) {
    testsupport::TestRuntime runtime;
    engine::GameObject& root = engine::GameObject::Create("Picture");
    auto& sorter = root.AddComponent<RenderSorter>();
    sorter.autoUpdate = true;
    engine::SpriteRenderer& a = Drawn("A", root.transform(), 0);
    runtime->Frame();
    EXPECT_EQ(a.sortingOrder(), 0);
    engine::SpriteRenderer& b = Drawn("B", root.transform(), 0);
    // B would otherwise follow A as the newer child. Moved to the front it takes 0, and A has to
    // go from 0 to 1, which shows that the second frame numbers everything again instead of only
    // adding the new renderer.
    b.transform().SetAsFirstSibling();
    runtime->Frame();
    EXPECT_EQ(b.sortingOrder(), 0);
    EXPECT_EQ(a.sortingOrder(), 1);
}

}  // namespace
