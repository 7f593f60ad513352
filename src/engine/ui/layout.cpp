/*
 * Sizes and places UI rectangles from the top of a tree down. For each object the pass resolves
 * its rectangle, applies its fitters, lets its layout group place the direct children, and then
 * descends into them. Measuring runs the other way: a group's preferred size asks its children,
 * which may be groups themselves. The parent must be final before its children are visited, so the
 * order of these steps matters. Vertical positions are measured down from the top edge because y
 * points up.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

namespace {
std::vector<RectTransform*> LaidOutChildren(RectTransform& self) {
    std::vector<RectTransform*> out;
    for (SceneObject* c : self.Owner().Children())
        if (auto* rt = c->Get<RectTransform>(); rt && LayoutPass::Participates(*rt)) out.push_back(rt);
    return out;
}

Vec2 AlignmentFactor(TextAnchor a) {
    // Relies on the enum listing three columns per row, top row first: value 5 is column 2, row 1,
    // giving {1, 0.5}.
    int col = int(a) % 3, row = int(a) / 3;
    return {col * 0.5f, 1.0f - row * 0.5f};  // x: 0 left .. 1 right; y: 1 top .. 0 bottom
}
}  // namespace

// These marks are what the pass tests before looking a component up; without its mark a component
// would be ignored by layout.
void LayoutElement::OnCreate() { RectOf(Owner()).MarkCarries(RectTransform::kLayoutElement); }
void LayoutGroup::OnCreate() { RectOf(Owner()).MarkCarries(RectTransform::kLayoutGroup); }
void ContentSizeFitter::OnCreate() { RectOf(Owner()).MarkCarries(RectTransform::kFitter); }
void AspectRatioFitter::OnCreate() { RectOf(Owner()).MarkCarries(RectTransform::kFitter); }

namespace {
template <class T>
T* Carried(const RectTransform& rt, RectTransform::Carries what) {
    // The mark only saves a lookup. The result can still be null, so callers test it, and they
    // check Enabled themselves.
    return rt.MayCarry(what) ? rt.Owner().Get<T>() : nullptr;
}
}  // namespace

bool LayoutPass::Participates(const RectTransform& child) {
    if (!child.Owner().ActiveSelf()) return false;
    // IgnoreLayout counts only while its element is enabled. An object that is switched off takes
    // no space in its group.
    auto* le = Carried<LayoutElement>(child, RectTransform::kLayoutElement);
    return !(le && le->Enabled() && le->IgnoreLayout);
}

Vec2 LayoutPass::ContentSize(RectTransform& rt) {
    // A group takes precedence over a graphic on the same object, so a panel with a background is
    // measured by its contents.
    if (auto* g = Carried<LayoutGroup>(rt, RectTransform::kLayoutGroup); g && g->Enabled()) return g->PreferredSize(rt);
    if (auto* graphic = Carried<Graphic>(rt, RectTransform::kGraphic); graphic && graphic->Enabled()) {
        Vec2 p = graphic->PreferredSize();
        Vec2 size = rt.Size();
        // Each axis without an opinion falls back to the current size.
        return {p.x >= 0 ? p.x : size.x, p.y >= 0 ? p.y : size.y};
    }
    return rt.Size();
}

LayoutPass::Sizes LayoutPass::ChildSizes(RectTransform& child) {
    Sizes s;
    Vec2 content{-1};
    auto* group = Carried<LayoutGroup>(child, RectTransform::kLayoutGroup);
    auto* graphic = Carried<Graphic>(child, RectTransform::kGraphic);
    // Without an enabled group or graphic, content stays negative and the child's current size is
    // used.
    if ((group && group->Enabled()) || (graphic && graphic->Enabled())) content = ContentSize(child);
    s.preferred = content.x >= 0 ? content : child.Size();
    s.min = Vec2{0};
    // Values set on the element override the measured ones axis by axis; a negative value means
    // unset.
    if (auto* le = Carried<LayoutElement>(child, RectTransform::kLayoutElement); le && le->Enabled()) {
        if (le->MinWidth >= 0) s.min.x = le->MinWidth;
        if (le->MinHeight >= 0) s.min.y = le->MinHeight;
        if (le->PreferredWidth >= 0) s.preferred.x = le->PreferredWidth;
        if (le->PreferredHeight >= 0) s.preferred.y = le->PreferredHeight;
        if (le->FlexibleWidth >= 0) s.flexible.x = le->FlexibleWidth;
        if (le->FlexibleHeight >= 0) s.flexible.y = le->FlexibleHeight;
    }
    // The minimum wins over a smaller preferred size: preferred 40 with minimum 60 gives 60.
    s.preferred = glm::max(s.preferred, s.min);
    return s;
}

// ---------------------------------------------------------------- rows and columns

Vec2 LinearLayoutGroup::PreferredSize(RectTransform& self) {
    auto children = LaidOutChildren(self);
    // Axis 0 is a row and 1 a column; a is the direction children follow and b the one across it.
    const int a = m_axis, b = 1 - m_axis;
    Vec2 size{0};
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 p = LayoutPass::ChildSizes(*children[i]).preferred;
        // Lengths add up along the axis with spacing only between children: three of 50 with
        // spacing 10 give 170. Across it the largest child counts.
        size[a] += p[a] + (i > 0 ? Spacing : 0);
        size[b] = std::max(size[b], p[b]);
    }
    size.x += Pad.left + Pad.right;
    size.y += Pad.top + Pad.bottom;
    return size;
}

void LinearLayoutGroup::Arrange(RectTransform& self) {
    auto children = LaidOutChildren(self);
    if (ReverseArrangement) std::reverse(children.begin(), children.end());
    const int a = m_axis, b = 1 - m_axis;
    Rect r = self.LocalRect();
    Vec2 inner{r.size.x - Pad.left - Pad.right, r.size.y - Pad.top - Pad.bottom};
    const bool controlA = a == 0 ? ChildControlWidth : ChildControlHeight;
    const bool controlB = b == 0 ? ChildControlWidth : ChildControlHeight;
    const bool expandA = a == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    const bool expandB = b == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;

    std::vector<LayoutPass::Sizes> sizes;
    float used = 0, flexTotal = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        auto s = LayoutPass::ChildSizes(*children[i]);
        // A child whose length the group does not control takes up its actual size, not its
        // preferred one.
        if (!controlA) s.preferred[a] = children[i]->Size()[a];
        // Forced expansion gives a weight of 1 to children that have none; existing weights are
        // kept.
        if (expandA && s.flexible[a] <= 0) s.flexible[a] = 1;
        used += s.preferred[a] + (i > 0 ? Spacing : 0);
        flexTotal += s.flexible[a];
        sizes.push_back(s);
    }
    // When children need more than the inner length, spare is zero: they keep their lengths and
    // run past the end instead of shrinking.
    float spare = std::max(0.0f, inner[a] - used);
    Vec2 align = AlignmentFactor(ChildAlignment);
    // Along the axis: leftover space goes to flexible children when the group sizes them, else to alignment.
    float lead = 0;
    // With inner length 300, controlled children of 100 and 50 and spacing 10, spare is 140. Equal
    // weights add 70 to each, giving 170 and 120, which fill the row together with the spacing.
    bool flexes = controlA && flexTotal > 0;
    if (!flexes) lead = spare * (a == 0 ? align.x : 1.0f - align.y);
    float pos = lead;
    for (size_t i = 0; i < children.size(); ++i) {
        auto& s = sizes[i];
        float lenA = s.preferred[a];
        float slotA = lenA;
        if (flexTotal > 0 && (controlA || expandA)) slotA += spare * s.flexible[a] / flexTotal;
        if (controlA) lenA = slotA;
        // Across the axis a controlled child fills the inner size when expanded, and otherwise
        // takes its preferred size up to that limit.
        float lenB = controlB ? (expandB ? inner[b] : std::min(s.preferred[b], inner[b])) : children[i]->Size()[b];
        if (controlB && expandB) lenB = inner[b];
        // AlignmentFactor has y = 1 at the top while these offsets count down from the top, hence
        // the flip for the vertical axis.
        float offB = (inner[b] - lenB) * (b == 0 ? align.x : 1.0f - align.y);
        float offA = pos + (slotA - lenA) * (a == 0 ? align.x : 1.0f - align.y);
        Rect cr;
        cr.size[a] = lenA;
        cr.size[b] = lenB;
        // Rows run left to right, columns top to bottom.
        cr.min.x = a == 0 ? r.min.x + Pad.left + offA : r.min.x + Pad.left + offB;
        // Subtracting the child's height turns its top edge into the minimum corner: with the top
        // at 100, padding 5, offset 0 and height 30, min.y is 65.
        cr.min.y = a == 0 ? r.Max().y - Pad.top - offB - lenB : r.Max().y - Pad.top - offA - lenA;
        children[i]->SetRectInParent(cr);
        pos += slotA + Spacing;
    }
}

// ---------------------------------------------------------------- grid

Vec2i GridLayoutGroup::Cells(RectTransform& self, int count) const {
    // At least one column and one row come back, even for no children. A fixed row count derives
    // the columns by rounding up: 7 children in 3 rows need 3 columns.
    int cols = 1;
    if (Rule == Constraint::FixedColumnCount)
        cols = std::max(1, ConstraintCount);
    else if (Rule == Constraint::FixedRowCount)
        cols = std::max(1, (count + std::max(1, ConstraintCount) - 1) / std::max(1, ConstraintCount));
    else {
        float width = self.Size().x - Pad.left - Pad.right;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small term keeps
        // rounding from losing a column that fits exactly.
        cols = std::max(1, int(std::floor((width + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))));
    }
    int rows = std::max(1, (count + cols - 1) / cols);
    return {cols, rows};
}

Vec2 GridLayoutGroup::PreferredSize(RectTransform& self) {
    auto children = LaidOutChildren(self);
    Vec2i cells = Cells(self, int(children.size()));
    // Cells reports at least 1 x 1, so an empty grid is reset here and asks for its padding only.
    if (children.empty()) cells = {0, 0};
    Vec2 size{cells.x * CellSize.x + std::max(0, cells.x - 1) * Spacing.x,
              cells.y * CellSize.y + std::max(0, cells.y - 1) * Spacing.y};
    return size + Vec2{Pad.left + Pad.right, Pad.top + Pad.bottom};
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    auto children = LaidOutChildren(self);
    if (children.empty()) return;
    Vec2i cells = Cells(self, int(children.size()));
    Rect r = self.LocalRect();
    // Counts only the columns in use, so a short single row is aligned as a block: 2 children in 5
    // columns of 100 with spacing 10 use 210.
    Vec2 used{std::min<int>(cells.x, int(children.size())) * (CellSize.x + Spacing.x) - Spacing.x,
              cells.y * (CellSize.y + Spacing.y) - Spacing.y};
    Vec2 inner{r.size.x - Pad.left - Pad.right, r.size.y - Pad.top - Pad.bottom};
    Vec2 align = AlignmentFactor(ChildAlignment);
    float startX = r.min.x + Pad.left + (inner.x - used.x) * align.x;
    float startY = r.Max().y - Pad.top - (inner.y - used.y) * (1.0f - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
        // Fills row by row from the top left. Every child gets exactly CellSize, whatever it
        // prefers.
        int col = int(i) % cells.x, row = int(i) / cells.x;
        Rect cr{{startX + col * (CellSize.x + Spacing.x), startY - row * (CellSize.y + Spacing.y) - CellSize.y},
                CellSize};
        children[i]->SetRectInParent(cr);
    }
}

// ---------------------------------------------------------------- the pass

namespace {
void Fit(RectTransform& rt) {
    if (!rt.MayCarry(RectTransform::kFitter)) return;
    SceneObject& o = rt.Owner();
    if (auto* f = o.Get<ContentSizeFitter>(); f && f->Enabled()) {
        Vec2 size = rt.Size();
        Vec2 content{-1};
        auto wanted = [&](ContentSizeFitter::Fit fit, int axis) {
            if (fit == ContentSizeFitter::Fit::Unconstrained) return size[axis];
            // Measured on first need, so an axis left unconstrained costs nothing.
            if (content.x < 0) content = LayoutPass::ContentSize(rt);
            return fit == ContentSizeFitter::Fit::MinSize ? LayoutPass::ChildSizes(rt).min[axis] : content[axis];
        };
        // Width first: a wrapped text's height depends on it.
        float w = wanted(f->Horizontal, 0);
        if (w != size.x) rt.SetSize({w, size.y});
        // The first measurement was made at the old width, so it is discarded before the height is
        // worked out.
        content = Vec2{-1};
        size = rt.Size();
        float h = wanted(f->Vertical, 1);
        if (h != size.y) rt.SetSize({size.x, h});
    }
    // Runs after the content fitter and reads the size that one left, so the aspect ratio has the
    // last word. The ratio must be positive because it is divided by.
    if (auto* a = o.Get<AspectRatioFitter>(); a && a->Enabled() && a->AspectRatio > 0) {
        Vec2 size = rt.Size();
        float ratio = a->AspectRatio;
        RectTransform* parent = rt.ParentRect();
        Vec2 ps = parent ? parent->Size() : size;
        switch (a->AspectMode) {
            case AspectRatioFitter::Mode::None:
                break;
            case AspectRatioFitter::Mode::WidthControlsHeight:
                rt.SetSize({size.x, size.x / ratio});
                break;
            case AspectRatioFitter::Mode::HeightControlsWidth:
                rt.SetSize({size.y * ratio, size.y});
                break;
            case AspectRatioFitter::Mode::FitInParent:
            case AspectRatioFitter::Mode::EnvelopeParent: {
                // One comparison serves both modes. With a 200 x 100 parent and ratio 1 the parent
                // is wider than the ratio: FitInParent takes the height and gives 100 x 100,
                // EnvelopeParent takes the width and gives 200 x 200.
                bool widthLimits =
                    (ps.x / std::max(ps.y, 1e-6f) < ratio) == (a->AspectMode == AspectRatioFitter::Mode::FitInParent);
                Vec2 s = widthLimits ? Vec2{ps.x, ps.x / ratio} : Vec2{ps.y * ratio, ps.y};
                rt.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
                rt.SetSize(s);
                rt.SetAnchoredPosition(Vec2{0});
                break;
            }
        }
    }
}

// Each object's rectangle is handed to its children: worked out from the top for each, it walked the tree up again.
void RunRecursive(RectTransform& rt, const Rect* parentRect) {
    rt.Resolve(parentRect);
    // This comes after the parent's group has placed the object, so a fitter can still change the
    // size it was given. It comes before Arrange so that the object's own group works with the
    // fitted size.
    Fit(rt);
    if (auto* g = Carried<LayoutGroup>(rt, RectTransform::kLayoutGroup); g && g->Enabled()) g->Arrange(rt);
    // Read after fitting, since the size may have changed; the children resolve against this
    // rectangle.
    const Rect own = rt.LocalRect(parentRect);
    for (SceneObject* c : rt.Owner().Children()) {
        // The whole branch is skipped. An object without a RectTransform also ends the descent, so
        // rectangles below it are not laid out.
        if (!c->ActiveSelf()) continue;
        if (auto* crt = c->Get<RectTransform>()) RunRecursive(*crt, &own);
    }
}
}  // namespace

void LayoutPass::Run(RectTransform& root) { RunRecursive(root, nullptr); }

}  // namespace engine::ui
