// Children laid out by the grid on fixed cells and by the table on cells measured from their
// widgets: order, wrapping, skipped inactive children, sorting by name, and when layouts run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIGridLayout.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIScrollBar.h"
#include "Managed/UIToolkit/UITableLayout.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Transform;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using UIToolkit::UIGridLayout;
using UIToolkit::UITableLayout;

// Builds grids and tables under one root and compares the local positions their children end up
// at. Layouts run inside RunFrame or by a direct Reposition, so a test sets its children and
// settings first and reads positions after.
class UILayoutTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        root = MakeObject("ui");
        material = MakeUIMaterial("layout");
    }
    // Children named in order, each at a distinct local z.
    std::vector<ScriptRef<Transform>> Children(const ScriptRef<GameObject>& parent, std::vector<const char*> names) {
        std::vector<ScriptRef<Transform>> made;
        for (const char* name : names) {
            ScriptRef<Transform> t = MakeObject(name, parent)->get_transform();
            // No expected cell lies at (7, 7), so a child still there was not moved by a layout.
            // The z counts 1, 2, 3 in order of creation, which lets a test see that a layout
            // leaves depth alone.
            t->set_localPosition(Vector3(7, 7, float(made.size() + 1)));
            made.push_back(t);
        }
        return made;
    }
    // The cell size keeps its default, which the expected positions below take as 200 x 200.
    ScriptRef<UIGridLayout> Grid(UIGridLayout::Arrangement arrangement, int32_t maxPerLine) {
        ScriptRef<UIGridLayout> grid = MakeObject("grid", root)->AddComponent<UIGridLayout>();
        grid->arrangement = arrangement;
        grid->maxPerLine = maxPerLine;
        return grid;
    }
    // A table child whose centred widget has the size.
    ScriptRef<Transform> Cell(const ScriptRef<GameObject>& table, const char* name, Vector2 size) {
        // The size goes in as the quad's scale, and the quad starts at the table's origin. A table
        // places the centre of such a cell, so expected positions include half the cell's size.
        ScriptRef<UIToolkitTests::UITestQuad> quad = AddQuad(table, material, 0, Vector3(0, 0, 0), Vector3(size.x, size.y, 1));
        quad->set_name(ScriptString::FromUtf8(name));
        return quad->get_transform();
    }
    // Leaves z out, since layouts are judged here by x and y; the grid test compares z by itself.
    static Vector2 XY(const ScriptRef<Transform>& t) { return Vector2(t->get_localPosition().x, t->get_localPosition().y); }

    ScriptRef<GameObject> root;
    ScriptRef<OrvexEngine::Material> material;
};

TEST_F(UILayoutTest, AGridFillsRowsOrColumnsOfFixedCellsAndKeepsEachChildsDepth) {
    struct Case {
        UIGridLayout::Arrangement arrangement;
        int32_t maxPerLine;
        int32_t children;
        std::vector<Vector2> expected;
    };
    // With two per line the third child wraps: a horizontal grid puts it at (0, -200), below the
    // first, and a vertical one at (200, 0), beside it. A limit of 0 means no wrapping, so five
    // children reach x = 800.
    const Case cases[] = {
        {UIGridLayout::Arrangement::Horizontal, 2, 3, {{0, 0}, {200, 0}, {0, -200}}},
        {UIGridLayout::Arrangement::Vertical, 2, 3, {{0, 0}, {0, -200}, {200, 0}}},
        {UIGridLayout::Arrangement::Horizontal, 0, 5, {{0, 0}, {200, 0}, {400, 0}, {600, 0}, {800, 0}}},
    };
    for (const Case& c : cases) {
        ScriptRef<UIGridLayout> grid = Grid(c.arrangement, c.maxPerLine);
        // The children can share one name because these grids do not sort; they are told apart by
        // index.
        std::vector<const char*> names(size_t(c.children), "cell");
        const auto children = Children(grid->get_gameObject(), names);
        RunFrame();
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(XY(children[i]), c.expected[i]) << int(c.arrangement) << " " << c.maxPerLine << " child " << i;
            EXPECT_EQ(children[i]->get_localPosition().z, float(i + 1));
        }
    }
}

TEST_F(UILayoutTest, AGridSkipsInactiveChildrenAndCanOrderByName) {
    ScriptRef<UIGridLayout> grid = Grid(UIGridLayout::Arrangement::Horizontal, 0);
    const auto children = Children(grid->get_gameObject(), {"first", "hidden", "last"});
    children[1]->get_gameObject()->SetActive(false);
    RunFrame();
    EXPECT_EQ(XY(children[0]), Vector2(0, 0));
    // The hidden child is neither moved nor given a cell: "last" takes the second cell at x = 200
    // instead of the third at 400.
    EXPECT_EQ(XY(children[1]), Vector2(7, 7));
    EXPECT_EQ(XY(children[2]), Vector2(200, 0));

    ScriptRef<UIGridLayout> sortedGrid = Grid(UIGridLayout::Arrangement::Horizontal, 0);
    sortedGrid->sorted = true;
    const auto named = Children(sortedGrid->get_gameObject(), {"b", "a", "c"});
    RunFrame();
    // The indices follow creation order b, a, c, so named[1] is "a" and comes first once sorted.
    EXPECT_EQ(XY(named[1]), Vector2(0, 0));
    EXPECT_EQ(XY(named[0]), Vector2(200, 0));
    EXPECT_EQ(XY(named[2]), Vector2(400, 0));
}

TEST_F(UILayoutTest, AGridLaysOutAtStartAndThenOncePerRequestedUpdate) {
    ScriptRef<UIGridLayout> grid = Grid(UIGridLayout::Arrangement::Horizontal, 0);
    const auto children = Children(grid->get_gameObject(), {"one", "two"});
    // Before the start a request only waits for it.
    grid->Reposition();
    EXPECT_EQ(XY(children[1]), Vector2(7, 7));
    // The early call leaves the flag set, and the frame that starts the grid clears it.
    EXPECT_TRUE(grid->repositionNow);
    RunFrame();
    EXPECT_EQ(XY(children[1]), Vector2(200, 0));
    EXPECT_FALSE(grid->repositionNow);

    grid->cellWidth = 50;
    grid->repositionNow = true;
    grid->repositionNow = true;
    // Neither the new cell width nor the flag moves anything by itself; the second child stays at
    // 200 until the next frame.
    EXPECT_EQ(XY(children[1]), Vector2(200, 0));
    RunFrame();
    EXPECT_EQ(XY(children[1]), Vector2(50, 0));
    // Once started, a direct call lays out at once.
    grid->cellWidth = 30;
    grid->Reposition();
    EXPECT_EQ(XY(children[1]), Vector2(30, 0));
}

// Row 0 holds a 100 x 50 and a 60 x 80 cell, row 1 a 40 x 20 one; padding (5, 10).
TEST_F(UILayoutTest, ATableMeasuresItsCellsAndWrapsRowsBelowTheTallestCellPlusPadding) {
    ScriptRef<GameObject> tableObject = MakeObject("table", root);
    const ScriptRef<Transform> wide = Cell(tableObject, "wide", Vector2(100, 50));
    const ScriptRef<Transform> tall = Cell(tableObject, "tall", Vector2(60, 80));
    const ScriptRef<Transform> small = Cell(tableObject, "small", Vector2(40, 20));
    ScriptRef<UITableLayout> table = tableObject->AddComponent<UITableLayout>();
    table->columns = 2;
    table->padding = Vector2(5, 10);
    RunFrame();
    // Columns are as wide as their widest cell, 100 and 60, with padding on both sides. The first
    // centre is 5 + 50 = 55, the second 5 + 100 + 2 * 5 + 30 = 145. In y, "wide" is centred in the
    // row of height 80, so it shares -(10 + 40) = -50 with "tall".
    EXPECT_EQ(XY(wide), Vector2(55, -50));
    EXPECT_EQ(XY(tall), Vector2(145, -50));
    // "small" is centred in the 100-wide column at 55. Row 1 starts at 80 + 2 * 10 = 100 down, so
    // its centre is -(100 + 10 + 10) = -120.
    EXPECT_EQ(XY(small), Vector2(55, -120));
    // Row 1's top lies row 0's height plus twice the vertical padding below row 0's top.
    EXPECT_EQ((XY(tall).y + 40) - (XY(small).y + 10), 80 + 2 * 10);

    // Zero columns means one unbroken row. "small" then follows both others: 5 of padding, 110 and
    // 70 for the padded cells before it, and half its own width of 40.
    table->columns = 0;
    table->Reposition();
    EXPECT_EQ(XY(wide), Vector2(55, -50));
    EXPECT_EQ(XY(tall), Vector2(145, -50));
    EXPECT_EQ(XY(small), Vector2(5 + 110 + 70 + 20, -50));

    // Upward rows start above the origin.
    table->direction = UITableLayout::Direction::Up;
    table->Reposition();
    // The single row is raised by its height of 80, from -50 to 30, so "tall" now spans -10 to 70.
    EXPECT_EQ(XY(tall), Vector2(145, 30));
}

TEST_F(UILayoutTest, ATableOfMoreColumnsThanChildrenLaysThemOutInOneRow) {
    ScriptRef<GameObject> tableObject = MakeObject("table", root);
    const ScriptRef<Transform> wide = Cell(tableObject, "wide", Vector2(100, 50));
    const ScriptRef<Transform> tall = Cell(tableObject, "tall", Vector2(60, 80));
    ScriptRef<UITableLayout> table = tableObject->AddComponent<UITableLayout>();
    // Cells for that many columns would take some 50 GB.
    table->columns = INT32_MAX;
    RunFrame();
    // Without padding the cells touch: centres at 50 and 100 + 30 = 130, both half the row height
    // of 80 down.
    EXPECT_EQ(XY(wide), Vector2(50, -40));
    EXPECT_EQ(XY(tall), Vector2(130, -40));
}

TEST_F(UILayoutTest, ATableSkipsInactiveChildrenSortsByNameAndLaysOutTwiceAfterAnEarlyRequest) {
    ScriptRef<GameObject> tableObject = MakeObject("table", root);
    const ScriptRef<Transform> b = Cell(tableObject, "B", Vector2(20, 20));
    // This name would sort ahead of "A", so if the inactive child were counted, "A" could not end
    // up in the first cell.
    const ScriptRef<Transform> hidden = Cell(tableObject, "0 hidden", Vector2(20, 20));
    const ScriptRef<Transform> a = Cell(tableObject, "A", Vector2(20, 20));
    hidden->set_localPosition(Vector3(7, 7, 0));
    hidden->get_gameObject()->SetActive(false);
    ScriptRef<UITableLayout> table = tableObject->AddComponent<UITableLayout>();
    table->sorted = true;
    table->Reposition();
    EXPECT_TRUE(table->repositionNow);
    // The cells were created at the origin, so (0, 0) shows that the request before the start
    // moved nothing.
    EXPECT_EQ(XY(a), Vector2(0, 0));
    // The start lays out, and the request still set lays out again in the first update.
    RunFrame();
    EXPECT_FALSE(table->repositionNow);
    EXPECT_EQ(XY(a), Vector2(10, -10));
    EXPECT_EQ(XY(b), Vector2(30, -10));
    EXPECT_EQ(XY(hidden), Vector2(7, 7));
    // The table's own list leaves the inactive child out as well, not just the placement.
    EXPECT_EQ(table->get_children()->get_Count(), 2);
}

// Two 30 x 20 cells make the table 60 wide under a 40-wide window: kept within it, the contents
// move back to its left edge, and the bar shows two thirds of them from the start.
TEST_F(UILayoutTest, ATableKeptWithinItsScrollViewRestrictsTheContentsRefreshesTheBarAndNotifies) {
    ScriptRef<GameObject> view = MakeObject("view");
    ScriptRef<UIToolkit::UIPanel> panel = view->AddComponent<UIToolkit::UIPanel>();
    panel->set_clipping(UIToolkit::UIDrawCall::Clipping::AlphaClip);
    // The window is 40 x 40 around the origin, so its left edge is at -20, while the table's
    // contents run from 0 to 60.
    panel->set_clipRange(OrvexEngine::Vector4(0, 0, 40, 40));
    ScriptRef<UIToolkit::UIDraggablePanel> drag = view->AddComponent<UIToolkit::UIDraggablePanel>();
    // The bar must be attached before the frame, since its size and value are read right after the
    // layout.
    drag->horizontalScrollBar = MakeObject("bar")->AddComponent<UIToolkit::UIScrollBar>();
    ScriptRef<GameObject> tableObject = MakeObject("table", view);
    Cell(tableObject, "left", Vector2(30, 20));
    Cell(tableObject, "right", Vector2(30, 20));
    ScriptRef<UITableLayout> table = tableObject->AddComponent<UITableLayout>();
    table->keepWithinPanel = true;
    ScriptRef<UIToolkitTests::UITestListener> listener = MakeObject("listener")->AddComponent<UIToolkitTests::UITestListener>();
    table->repositionedCallback = BindDelegate<System::Action<>>(listener, "Done");
    RunFrame();
    // The view moves by -20 and the clip centre by +20, so the window stays in place while the
    // contents' left edge goes from 0 to -20. The contents are 20 high and already fit, so y does
    // not change.
    EXPECT_EQ(view->get_transform()->get_localPosition(), Vector3(-20, 0, 0));
    EXPECT_EQ(panel->get_clipRange().x, 20.0f);
    // The window shows 40 of 60 units.
    EXPECT_FLOAT_EQ(drag->horizontalScrollBar->get_barSize(), 2.0f / 3.0f);
    EXPECT_EQ(drag->horizontalScrollBar->get_scrollValue(), 0.0f);
    // A single entry means the callback ran once in this frame; no early request was made that
    // would lay the table out a second time.
    EXPECT_EQ(UIToolkitTests::UITestListener::Log(), (std::vector<std::string>{"Done"}));
}

}}  // namespace ::ORVEX_FILE_ID
