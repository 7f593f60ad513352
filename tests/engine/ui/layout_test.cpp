// Rectangles, canvas scaling and automatic layout, checked by where things end up on screen.
#include "engine/ui/layout.h"
#include "engine/ui/builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

using Layout = test::UiFixture;

TEST_F(Layout, TheCanvasScalesItsReferenceSizeOntoTheScreen) {
    // 1920x1080 onto 1280x720: two thirds.
    EXPECT_NEAR(canvas->ScaleFactor(), 2.0f / 3.0f, 1e-5f);
    auto& box = Panel("Box", {300, -150}, {300, 150});
    Rect r = RectOf(box).ScreenRect();
    EXPECT_NEAR(r.Center().x, 640 + 200, 1e-3f);
    EXPECT_NEAR(r.Center().y, 360 - 100, 1e-3f);
    EXPECT_NEAR(r.size.x, 200, 1e-3f);
    Screen::Set({2560, 1440});
    r = RectOf(box).ScreenRect();
    EXPECT_NEAR(r.size.x, 400, 1e-3f);
    EXPECT_NEAR(r.Center().x, 1280 + 400, 1e-3f);
}

TEST_F(Layout, AnchorsPinCornersAndStretch) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        Vec2 screenMin, screenSize;  // on the 1280x720 screen
    };
    const Case cases[] = {
        // bottom-left corner, pivot there: 30 units in
        {{0, 0}, {0, 0}, {0, 0}, {30, 30}, {150, 75}, {20, 20}, {100, 50}},
        // top-right corner, pivot on it
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {150, 150}, {1180, 620}, {100, 100}},
        // stretched across the width with 60 units margins, 90 high at the bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-120, 90}, {40, 0}, {1200, 60}},
        // the whole canvas
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1280, 720}},
    };
    for (const Case& c : cases) {
        auto& rt = RectOf(Panel("P", {0, 0}, {10, 10}));
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.pos);
        Rect r = rt.ScreenRect();
        EXPECT_NEAR(r.min.x, c.screenMin.x, 1e-3f);
        EXPECT_NEAR(r.min.y, c.screenMin.y, 1e-3f);
        EXPECT_NEAR(r.size.x, c.screenSize.x, 1e-3f);
        EXPECT_NEAR(r.size.y, c.screenSize.y, 1e-3f);
    }
}

TEST_F(Layout, WorldPositionIsInScreenPixelsAndWritesBackToTheAnchoredPosition) {
    auto& parent = Panel("Parent", {0, 0}, {600, 600});
    auto& child = RectOf(Panel("Child", {0, 0}, {60, 60}, &parent));
    child.SetPosition({100, 200, 0});
    EXPECT_NEAR(child.Position().x, 100, 1e-3f);
    // (100 - 640) pixels left of the centre is -540 px = -810 units.
    EXPECT_NEAR(child.AnchoredPosition().x, -810, 1e-2f);
    EXPECT_NEAR(child.AnchoredPosition().y, (200 - 360) * 1.5f, 1e-2f);
    // A direct write to the scene object's local position is adopted, not overwritten by the layout.
    child.Owner().SetLocalPosition({50, 0, 0});
    RectOf(canvas->Owner()).ForceLayout();
    EXPECT_NEAR(child.AnchoredPosition().x, 50, 1e-3f);
    // Growing the parent moves an anchored child with it.
    child.SetAnchors({1, 1}, {1, 1});
    child.SetAnchoredPosition({0, 0});
    RectOf(parent).SetSize({900, 900});
    EXPECT_NEAR(child.Position().x, 640 + 450 / 1.5f, 1e-3f);
}

TEST_F(Layout, ReparentingKeepsTheLayoutUnlessAskedToKeepTheScreenPlacement) {
    auto& a = Panel("A", {-400, 0}, {400, 400});
    auto& b = Panel("B", {400, 200}, {400, 400});
    auto& item = RectOf(Panel("Item", {0, 0}, {100, 100}, &a));
    item.SetAnchors({0, 0}, {0, 0});
    item.SetAnchoredPosition({50, 50});
    Frame();
    // A prefab-like object moved under another parent keeps its anchors, offsets and scale.
    item.Owner().SetParent(&b);
    Frame();
    EXPECT_EQ(item.AnchoredPosition(), Vec2(50, 50));
    EXPECT_EQ(item.Owner().LocalScale(), Vec3(1));
    Vec2 corner = RectOf(b).ScreenRect().min;
    EXPECT_NEAR(item.Position().x, corner.x + 50 / 1.5f, 1e-3f);
    // Asked to, it stays where it is on screen.
    Vec3 before = item.Position();
    item.SetParent(&a, true);
    Frame();
    EXPECT_NEAR(item.Position().x, before.x, 1e-3f);
    EXPECT_NEAR(item.Position().y, before.y, 1e-3f);
    EXPECT_EQ(item.Owner().Parent(), &a);
}

TEST_F(Layout, RowsColumnsAndGridsReflowTheirChildren) {
    auto& row = Panel("Row", {0, 0}, {600, 100});
    auto& h = row.Add<HorizontalLayoutGroup>();
    h.Spacing = 10;
    h.ChildForceExpandWidth = false;
    h.Pad.left = 20;
    for (int i = 0; i < 3; ++i) Panel("Cell", {0, 0}, {100, 50}, &row);
    RectOf(canvas->Owner()).ForceLayout();
    float left = RectOf(row).LocalRect().min.x;
    for (int i = 0; i < 3; ++i) {
        Rect r = RectOf(row.Child(i)).LocalRect();
        Vec2 p = RectOf(row.Child(i)).LocalPosition();
        EXPECT_NEAR(p.x + r.min.x - left, 20 + i * 110, 1e-3f) << i;
        EXPECT_NEAR(p.y + r.Max().y, 50, 1e-3f) << "children hang from the top";
    }
    // A child switched off leaves no gap.
    row.Child(0).SetActive(false);
    RectOf(canvas->Owner()).ForceLayout();
    EXPECT_NEAR(RectOf(row.Child(1)).LocalPosition().x - 50 - left, 20, 1e-3f);

    auto& grid = Panel("Grid", {0, 0}, {330, 500});
    auto& g = grid.Add<GridLayoutGroup>();
    g.CellSize = {100, 100};
    g.Spacing = {10, 10};
    for (int i = 0; i < 5; ++i) Panel("Item", {0, 0}, {1, 1}, &grid);
    RectOf(canvas->Owner()).ForceLayout();
    // Three a row, the fourth starts the second row.
    Vec2 first = RectOf(grid.Child(0)).LocalPosition(), fourth = RectOf(grid.Child(3)).LocalPosition();
    EXPECT_NEAR(RectOf(grid.Child(2)).LocalPosition().x - first.x, 220, 1e-3f);
    EXPECT_NEAR(fourth.x, first.x, 1e-3f);
    EXPECT_NEAR(first.y - fourth.y, 110, 1e-3f);
    EXPECT_NEAR(RectOf(grid.Child(4)).Size().x, 100, 1e-3f);
}

TEST_F(Layout, FittersSizeToContentAndAspect) {
    auto& column = Panel("Column", {0, 0}, {10, 10});
    auto& v = column.Add<VerticalLayoutGroup>();
    v.Spacing = 5;
    v.Pad = {10, 10, 10, 10};
    auto& fit = column.Add<ContentSizeFitter>();
    fit.Horizontal = fit.Vertical = ContentSizeFitter::Fit::PreferredSize;
    Panel("A", {0, 0}, {200, 40}, &column);
    Panel("B", {0, 0}, {120, 60}, &column);
    RectOf(canvas->Owner()).ForceLayout();
    EXPECT_NEAR(RectOf(column).Size().x, 220, 1e-3f);
    EXPECT_NEAR(RectOf(column).Size().y, 40 + 5 + 60 + 20, 1e-3f);

    auto& frame = Panel("Frame", {0, 0}, {400, 400});
    auto& pic = Panel("Picture", {0, 0}, {10, 10}, &frame);
    auto& aspect = pic.Add<AspectRatioFitter>();
    aspect.AspectMode = AspectRatioFitter::Mode::FitInParent;
    aspect.AspectRatio = 2;
    RectOf(canvas->Owner()).ForceLayout();
    EXPECT_NEAR(RectOf(pic).Size().x, 400, 1e-3f);
    EXPECT_NEAR(RectOf(pic).Size().y, 200, 1e-3f);
}

TEST_F(Layout, ATextFitterGrowsWithItsWrappedLines) {
    auto& label = Panel("Label", {0, 0}, {300, 10});
    auto& text = label.Add<Text>();
    text.FontSize = 40;
    text.SetText("one two three four five six seven eight nine ten");
    auto& fit = label.Add<ContentSizeFitter>();
    fit.Vertical = ContentSizeFitter::Fit::PreferredSize;
    RectOf(canvas->Owner()).ForceLayout();
    float lines = float(text.Layout().lines.size());
    EXPECT_GT(lines, 2);
    EXPECT_NEAR(RectOf(label).Size().y, text.Layout().height, 1e-3f);
    EXPECT_NEAR(RectOf(label).Size().x, 300, 1e-3f);
}

TEST_F(Layout, AScrollListDragsItsContentAndStopsAtTheEnds) {
    Ui list = Ui(canvas->Owner()).ScrollList("List");
    list.Place(Anchor::Center, {0, 0}, {600, 300});
    Ui rows = list.Content();
    for (int i = 0; i < 10; ++i) rows.Panel("Row " + std::to_string(i)).Cell({600, 100});
    Frame();
    auto& scroll = list.Get<ScrollRect>();
    EXPECT_NEAR(RectOf(rows.Object()).Size().y, 10 * 100 + 9 * 12, 1e-2f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-4f) << "a list starts at its top";
    // Dragged up by 100 screen pixels (150 units) once the drag has begun: the content follows the finger.
    Frame({Down(1, {640, 300})});
    Frame({Move(1, {640, 320})});
    Frame({Move(1, {640, 420})});
    EXPECT_NEAR(RectOf(rows.Object()).AnchoredPosition().y, 150, 1e-2f);
    Frame({Up(1, {640, 420})});
    EXPECT_GT(RectOf(rows.Object()).AnchoredPosition().y, 150) << "let go, it glides on";
    // A fling runs on and stops at the far end.
    Frame({Down(1, {640, 300})});
    Frame({Move(1, {640, 320})});
    Frame({Move(1, {640, 420})});
    Frame({Move(1, {640, 520})});
    Frame({Up(1, {640, 520})});
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-3f);
    // Rows scrolled out of the viewport catch no pointers.
    for (auto& h : EventSystem::RaycastAll({640, 600})) EXPECT_NE(h.object->Name().rfind("Row", 0), 0u);
}

TEST_F(Layout, FilledAndSlicedImagesCoverTheRightArea) {
    auto area = [](const UiMesh& m) {
        float a = 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vec2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
                 r = m.vertices[m.indices[i + 2]].position;
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return a;
    };
    auto& image = Panel("Bar", {0, 0}, {400, 200}).Add<Image>();
    image.Type = ImageType::Filled;
    const struct {
        FillMethod method;
        float amount;
        float share;
    } rows[] = {{FillMethod::Horizontal, 0.5f, 0.5f},
                {FillMethod::Vertical, 0.3f, 0.3f},
                // Radial sweeps read as on a square: 216 degrees from the bottom is two quarters and 36 degrees.
                {FillMethod::Radial360, 0.25f, 0.25f},
                {FillMethod::Radial360, 0.6f, 0.5f + 0.25f * std::tan(36 * kDeg2Rad) / 2},
                {FillMethod::Radial360, 1.0f, 1.0f},
                {FillMethod::Radial360, 0.0f, 0.0f}};
    for (const auto& row : rows) {
        image.Fill = row.method;
        image.FillAmount = row.amount;
        UiMesh mesh;
        image.Populate(mesh);
        EXPECT_NEAR(area(mesh), 400 * 200 * row.share, 1.0f) << int(row.method) << " " << row.amount;
    }
    // A round picture (the map) fills the ellipse inside its rectangle, uvs following.
    auto& map = Panel("Map", {0, 0}, {300, 300}).Add<RawImage>();
    map.Round = true;
    map.Segments = 256;
    UiMesh disc;
    map.Populate(disc);
    EXPECT_NEAR(area(disc), kPi * 150 * 150, 30.0f);
    EXPECT_EQ(disc.vertices[0].uv, Vec2(0.5f));

    // Sliced: the corners keep their size however large the rectangle.
    image.Type = ImageType::Sliced;
    image.Sprite = Sprite::Whole(nullptr, {64, 64}, Vec4{16});
    UiMesh mesh;
    image.Populate(mesh);
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    EXPECT_EQ(mesh.vertices[2].position - mesh.vertices[0].position, Vec2(16, 16)) << "the lower-left corner";
    EXPECT_NEAR(area(mesh), 400 * 200, 1.0f);
}

TEST_F(Layout, BatchesJoinOnlyWhereDrawingOrderAllowsIt) {
    auto& a = Panel("A", {-400, 0}, {300, 300});
    a.Add<Image>();
    auto& label = Panel("Label", {0, 0}, {200, 60}, &a);
    label.Add<Text>().SetText("Over A");
    auto& cover = Panel("Cover", {-400, 0}, {100, 100});  // over the label: must draw after it
    cover.Add<Image>();
    auto& apart = Panel("Apart", {400, 0}, {100, 100});  // touches nothing: joins an image draw
    apart.Add<Image>();
    const UiDrawList& list = engine.GetModule<UiModule>()->BuildDrawList();
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_FALSE(list.batches[0].glyphs);
    EXPECT_TRUE(list.batches[1].glyphs);
    EXPECT_FALSE(list.batches[2].glyphs);
    EXPECT_EQ(list.batches[0].indexCount, 6u) << "A";
    EXPECT_EQ(list.batches[2].indexCount, 12u) << "Cover, after the label, and Apart";
}
