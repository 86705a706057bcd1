// Layout groups and fitters place and size children by the known rules.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// Centre of a child in its parent's space (the parent's pivot is its centre).
Vector2 Centre(GameObject& o) {
    // The local position is that of the child's pivot and the rect is measured from that pivot, so
    // their sum is the centre whatever pivot the child has.
    RectTransform& r = *o.rectTransform();
    Vector3 p = r.localPosition();
    Rect rect = r.rect();
    return {p.x + rect.center().x, p.y + rect.center().y};
}

TEST(LayoutGroup, VerticalStacksWithPaddingSpacingAndReverse) {
    uitest::UIScene scene;
    GameObject& column = scene.Box("Column", {0, 0}, {200, 400});
    VerticalLayoutGroup& group = column.AddComponent<VerticalLayoutGroup>();
    // The values are left, right, top and bottom. Left and right together take 20 off the width,
    // and the top value pushes the first child down by 20.
    group.SetPadding({10, 10, 20, 0});
    group.SetSpacing(5);
    // With height control and expansion both off, the children keep their own heights of 40 and
    // 60, which the sums below rely on.
    group.SetChildControlHeight(false);
    group.SetChildForceExpandHeight(false);
    GameObject& a = scene.Box("A", {0, 0}, {50, 40}, &column.transform());
    GameObject& b = scene.Box("B", {0, 0}, {50, 60}, &column.transform());
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column.rectTransform());
    // Width is controlled and expanded: 200 - 20 padding.
    EXPECT_FLOAT_EQ(a.rectTransform()->rect().width, 180);
    // y grows upwards from the column's centre, so its top edge is at 200. Taking off the top
    // padding and half of A's height gives 160.
    EXPECT_NEAR(Centre(a).y, 200 - 20 - 20, 1e-3);
    // Below the padding come all of A (40), the spacing (5) and half of B (30), which gives 105.
    EXPECT_NEAR(Centre(b).y, 200 - 20 - 40 - 5 - 30, 1e-3);
    EXPECT_NEAR(group.preferredHeight(), 20 + 40 + 5 + 60, 1e-3);
    group.SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column.rectTransform());
    // Reversed, B comes first, so only the padding and half its own height lie above its centre:
    // 150.
    EXPECT_NEAR(Centre(b).y, 200 - 20 - 30, 1e-3);
}

TEST(LayoutGroup, HorizontalSharesSpareSpaceByFlexibleSize) {
    uitest::UIScene scene;
    GameObject& row = scene.Box("Row", {0, 0}, {300, 50});
    // Without forced expansion, spare width goes only to children that ask for it with a flexible
    // size.
    row.AddComponent<HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
    GameObject& a = scene.Box("A", {0, 0}, {0, 0}, &row.transform());
    GameObject& b = scene.Box("B", {0, 0}, {0, 0}, &row.transform());
    LayoutElement& ea = a.AddComponent<LayoutElement>();
    ea.SetPreferredWidth(100);
    LayoutElement& eb = b.AddComponent<LayoutElement>();
    eb.SetPreferredWidth(100);
    eb.SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row.rectTransform());
    // The preferred widths use 200 of the 300 units. The spare 100 all goes to B, the only child
    // with a flexible width, so A stays at 100 and B grows to 200.
    EXPECT_FLOAT_EQ(a.rectTransform()->rect().width, 100);
    EXPECT_FLOAT_EQ(b.rectTransform()->rect().width, 200);
    // An ignored child takes up no space at all: B now has its preferred 100 plus a spare 200.
    ea.SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row.rectTransform());
    EXPECT_FLOAT_EQ(b.rectTransform()->rect().width, 300);
}

TEST(LayoutGroup, GridWithAFixedColumnCountAndAFitter) {
    uitest::UIScene scene;
    GameObject& grid = scene.Box("Grid", {0, 0}, {1000, 10});
    // The pivot lies on the top edge, so when the fitter changes the height from 10 to 280 the top
    // stays at y = 0 and rows can be counted down from there.
    grid.rectTransform()->SetPivot({0.5f, 1});
    GridLayoutGroup& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetCellSize({100, 80});
    layout.SetSpacing({10, 20});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(3);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    grid.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<GameObject*> cells;
    // Seven cells in three columns make rows of 3, 3 and 1, so the last cell stands alone in the
    // third row.
    for (int i = 0; i < 7; ++i)
        cells.push_back(&scene.Box("Cell", {0, 0}, {1, 1}, &grid.transform()));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid.rectTransform());
    // Three rows: 3 × 80 + 2 × 20.
    EXPECT_FLOAT_EQ(grid.rectTransform()->rect().height, 280);
    // The cells were made 1 × 1; the group overwrites their size with its cell size.
    EXPECT_EQ(cells[0]->rectTransform()->sizeDelta(), Vector2(100, 80));
    // The grid of three 100-wide columns is centred: columns at -110, 0, 110.
    EXPECT_NEAR(Centre(*cells[0]).x, -110, 1e-3);
    // Index 4 is row 1, column 1 (4 = 1 × 3 + 1), the middle column. Index 6 is row 2, column 0,
    // so it shares its x with the first cell.
    EXPECT_NEAR(Centre(*cells[4]).x, 0, 1e-3);
    EXPECT_NEAR(Centre(*cells[6]).x, -110, 1e-3);
    // Two row steps of 80 + 20 and half a cell of 40 put the centre 240 below the top edge.
    EXPECT_NEAR(Centre(*cells[6]).y, -(2 * 100 + 40), 1e-3);
}

}  // namespace
