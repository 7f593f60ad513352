/*
 * Walks the canvases' object trees, either forwards to list graphics in drawing order or backwards
 * to find what lies under a point. Both walks call Visit on each object, so groups, masks and
 * clipping mean the same for drawing and for presses. The inherited state is passed down by value,
 * which keeps one branch from affecting its siblings. Layout has to run before either walk, since
 * they read screen rectangles.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"

namespace engine::ui {

// Visit looks for a Mask only where the RectTransform says it may carry one, so without this mark
// the mask could be passed over.
void Mask::OnCreate() { RectOf(Owner()).MarkCarries(RectTransform::kMask); }

void LayOutCanvases() {
    for (Canvas* c : Canvas::Active())
        if (c->Owner().ActiveInHierarchy()) LayoutPass::Run(RectOf(c->Owner()));
}

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.Max(), b.Max());
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {lo, glm::max(hi - lo, Vec2{0})};
}

/// What an active object brings to a walk: its canvas groups folded into the state it inherits, its mask and its
/// graphic, and the clip its children take.
struct Visited {
    GroupState group;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
    bool masking = false;
    bool clipped = false;
    Rect clip;
};

Visited Visit(RectTransform& rt, bool clipped, const Rect& clip, GroupState group) {
    SceneObject& o = rt.Owner();
    if (rt.MayCarry(RectTransform::kCanvasGroup))
        for (auto* g : o.GetAll<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // This also drops what earlier groups on the same object have folded in, not only the
            // parents' state.
            if (g->IgnoreParentGroups) group = {};
            // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 leaves 0.25. The
            // two flags can only be switched off, unless a group ignores its parents.
            group.alpha *= g->Alpha;
            group.interactable = group.interactable && g->Interactable;
            group.blocksRaycasts = group.blocksRaycasts && g->BlocksRaycasts;
        }
    Visited v;
    v.group = group;
    v.mask = rt.MayCarry(RectTransform::kMask) ? o.Get<Mask>() : nullptr;
    v.masking = v.mask && v.mask->Enabled();
    auto* g = rt.MayCarry(RectTransform::kGraphic) ? o.Get<Graphic>() : nullptr;
    v.graphic = g && g->Enabled() ? g : nullptr;
    v.clipped = clipped;
    v.clip = clip;
    if (v.masking) {
        Rect r = rt.ScreenRect();
        // Nested masks narrow the clip, so a child shows only where all the masks above it
        // overlap.
        v.clip = clipped ? Intersect(clip, r) : r;
        v.clipped = true;
    }
    return v;
}

// A child without a RectTransform ends the walk at that point; objects beneath it are neither
// drawn nor hit.
RectTransform* ActiveChildRect(SceneObject& child) { return child.ActiveSelf() ? child.Get<RectTransform>() : nullptr; }

struct Walk {
    Canvas* canvas;
    std::vector<TreeGraphic>& out;
    int depth = 0;

    void Enter(RectTransform& rt, bool clipped, Rect clip, GroupState group) {
        if (!rt.Owner().ActiveInHierarchy()) return;
        const Visited v = Visit(rt, clipped, clip, group);
        // The graphic gets the clip it inherited, not the one its own mask sets for the children.
        // A mask graphic that is not shown stays in the list with visible false and still uses up
        // a depth number.
        if (v.graphic)
            out.push_back(
                {v.graphic, canvas, depth++, clipped, clip, v.group, !(v.masking && !v.mask->ShowMaskGraphic)});
        for (SceneObject* c : rt.Owner().Children())
            if (auto* crt = ActiveChildRect(*c)) Enter(*crt, v.clipped, v.clip, v.group);
    }
};

/// The drawing order backwards: an object's children, last first, before the object itself.
struct TopDownWalk {
    const Vec2& point;
    const std::function<bool(SceneObject&)>& visit;

    bool Enter(RectTransform& rt, bool clipped, Rect clip, GroupState group) {
        SceneObject& o = rt.Owner();
        if (!o.ActiveInHierarchy()) return false;
        const Visited v = Visit(rt, clipped, clip, group);
        const auto& children = o.Children();
        // Children are drawn over their parent, so they are asked first; a true from visit ends
        // the whole walk.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto* crt = ActiveChildRect(**it); crt && Enter(*crt, v.clipped, v.clip, v.group)) return true;
        // These tests come after the children, so an object that takes no raycasts itself does not
        // hide a child that does.
        if (!v.graphic || !v.graphic->RaycastTarget || !v.group.blocksRaycasts) return false;
        if (clipped && !clip.Contains(point)) return false;
        return v.graphic->Rect().ContainsScreenPoint(point) && visit(o);
    }
};
}  // namespace

std::vector<TreeGraphic> CollectGraphics() {
    std::vector<TreeGraphic> out;
    int depth = 0;
    for (Canvas* c : Canvas::Active()) {
        if (!c->Owner().ActiveInHierarchy()) continue;
        Walk w{c, out, depth};
        w.Enter(RectOf(c->Owner()), false, {}, {});
        // Depth runs on from one canvas to the next, so the numbers stay unique across the whole
        // list.
        depth = w.depth;
    }
    return out;
}

bool VisitRaycastHits(const Vec2& screenPoint, const std::function<bool(SceneObject&)>& visit) {
    const std::vector<Canvas*> canvases = Canvas::Active();
    TopDownWalk w{screenPoint, visit};
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if ((*it)->Owner().ActiveInHierarchy() && w.Enter(RectOf((*it)->Owner()), false, {}, {})) return true;
    return false;
}

}  // namespace engine::ui
