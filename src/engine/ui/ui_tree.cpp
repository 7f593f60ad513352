#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"

namespace engine::ui {

void Mask::OnCreate() { RectOf(Owner()).MarkCarries(RectTransform::kMask); }

void LayOutCanvases() {
    for (Canvas* c : Canvas::Active())
        if (c->Owner().ActiveInHierarchy()) LayoutPass::Run(RectOf(c->Owner()));
}

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.Max(), b.Max());
    return {lo, glm::max(hi - lo, Vec2{0})};
}

struct Walk {
    Canvas* canvas;
    std::vector<TreeGraphic>& out;
    int depth = 0;

    void Visit(RectTransform& rt, bool clipped, Rect clip, GroupState group) {
        SceneObject& o = rt.Owner();
        if (!o.ActiveInHierarchy()) return;
        if (rt.MayCarry(RectTransform::kCanvasGroup))
            for (auto* g : o.GetAll<CanvasGroup>()) {
                if (!g->Enabled()) continue;
                if (g->IgnoreParentGroups) group = {};
                group.alpha *= g->Alpha;
                group.interactable = group.interactable && g->Interactable;
                group.blocksRaycasts = group.blocksRaycasts && g->BlocksRaycasts;
            }
        auto* mask = rt.MayCarry(RectTransform::kMask) ? o.Get<Mask>() : nullptr;
        bool masking = mask && mask->Enabled();
        auto* g = rt.MayCarry(RectTransform::kGraphic) ? o.Get<Graphic>() : nullptr;
        if (g && g->Enabled()) {
            TreeGraphic t{g, canvas, depth++, clipped, clip, group, !(masking && !mask->ShowMaskGraphic)};
            out.push_back(t);
        }
        if (masking) {
            Rect r = rt.ScreenRect();
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
        }
        for (SceneObject* c : o.Children())
            if (c->ActiveSelf())
                if (auto* crt = c->Get<RectTransform>()) Visit(*crt, clipped, clip, group);
    }
};
}  // namespace

std::vector<TreeGraphic> CollectGraphics() {
    std::vector<TreeGraphic> out;
    int depth = 0;
    for (Canvas* c : Canvas::Active()) {
        if (!c->Owner().ActiveInHierarchy()) continue;
        Walk w{c, out, depth};
        w.Visit(RectOf(c->Owner()), false, {}, {});
        depth = w.depth;
    }
    return out;
}

}  // namespace engine::ui
