/*
 * Answers where a control can be tapped and whether a press there would reach it. Both queries lay
 * out the canvases first, then judge each control with Examine, which combines the drawn graphics,
 * the clipping, the screen's bounds and a raycast at the control's centre. LocateControl looks up
 * one name, while ReachableControls walks every active canvas and keeps what passes.
 */
#include "engine/ui/ui_query.h"

#include <set>

#include "engine/scene/scene_object.h"
#include "engine/ui/covering_screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {

namespace {
void CollectNamed(SceneObject& o, std::string_view name, std::vector<SceneObject*>& out) {
    // An inactive object ends the search of its whole branch.
    if (!o.ActiveInHierarchy()) return;
    if (o.Name() == name) out.push_back(&o);
    for (SceneObject* c : o.Children()) CollectNamed(*c, name, out);
}

/// Every active object of that name or path under an enabled canvas, topmost canvas first.
std::vector<SceneObject*> Candidates(std::string_view name) {
    std::vector<SceneObject*> out;
    auto canvases = Canvas::Active();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        SceneObject& root = (*it)->Owner();
        if (!root.ActiveInHierarchy()) continue;
        if (name.find('/') == std::string_view::npos) {
            CollectNamed(root, name, out);
            continue;
        }
        // The path may start with the canvas's own name: for "Canvas/Panel/Button" under a root
        // named "Canvas", "Panel/Button" is looked up. If that finds nothing, the full path is
        // tried beneath the root.
        std::string_view first = name.substr(0, name.find('/'));
        SceneObject* found = first == root.Name() ? root.Find(name.substr(first.size() + 1)) : nullptr;
        if (!found) found = root.Find(name);
        if (found && found->ActiveInHierarchy()) out.push_back(found);
    }
    return out;
}

TapTarget Examine(SceneObject& control) {
    TapTarget out;
    out.found = true;
    Rect area = RectOf(control).ScreenRect();
    bool drawn = false;
    for (const TreeGraphic& t : CollectGraphics()) {
        if (!t.graphic->Owner().IsChildOf(control)) continue;
        float alpha = t.graphic->DrawnColor().w * (t.visible ? 1.0f : 0.0f);
        if (t.clipped) {
            Vec2 lo = glm::max(area.min, t.clip.min), hi = glm::min(area.Max(), t.clip.Max());
            // A graphic clipped away entirely does not count as drawn, whatever its alpha.
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            // Clipping of the control's own graphic shrinks the area, so the tap point is the
            // centre of the part that shows. A button from x 0 to 100 with a clip starting at 60
            // is tapped at 80, not at 50.
            if (&t.graphic->Owner() == &control) area = {lo, hi - lo};
        }
        if (alpha > 0) drawn = true;
    }
    Vec2 screen = Screen::Size();
    Vec2 centre = area.Center();
    bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y;
    out.visible = drawn && onScreen && area.size.x > 0 && area.size.y > 0;
    // The raycast below works in picture coordinates, while the reported point is in window
    // pixels, hence the origin.
    out.point = centre + Screen::Origin();
    for (const RaycastResult& hit : EventSystem::RaycastAll(centre)) {
        SceneObject* o = hit.object.TryGet();
        // Hits come topmost first, and the first one whose object still exists decides: either the
        // control is on top or it is covered.
        if (!o) continue;
        if (o->IsChildOf(control)) break;  // the control itself is on top
        out.covered = true;
        out.coveredBy = o->Path();
        break;
    }
    // A screen that covers the game takes every press, also where it draws nothing over the control.
    if (!out.covered && !CoveringScreen::Admits(control)) {
        out.covered = true;
        out.coveredBy = CoveringScreen::Top()->Owner().Path();
    }
    return out;
}
bool TakesPresses(const SceneObject& o) {
    bool takes = false;
    for (Component* c : o.GetAll<Component>()) {
        if (!c->Enabled()) continue;
        // One enabled Selectable that is not interactable rules the object out, even if another
        // component on it handles presses.
        if (auto* s = dynamic_cast<Selectable*>(c); s && !s->IsInteractable()) return false;
        if (dynamic_cast<IPointerDownHandler*>(c) || dynamic_cast<IPointerClickHandler*>(c)) takes = true;
    }
    return takes;
}

void CollectReachable(SceneObject& o, std::set<const SceneObject*>& seen, std::vector<ReachableControl>& out) {
    // The seen check covers nested canvases, which are reached both through their parent and from
    // the canvas list.
    if (!o.ActiveInHierarchy() || !seen.insert(&o).second) return;  // a nested canvas is walked once
    if (TakesPresses(o)) {
        TapTarget t = Examine(o);
        if (t.visible && !t.covered) out.push_back({o.Name(), o.Path(), t.point});
    }
    for (SceneObject* c : o.Children()) CollectReachable(*c, seen, out);
}
}  // namespace

std::vector<ReachableControl> ReachableControls() {
    LayOutCanvases();
    std::vector<ReachableControl> out;
    std::set<const SceneObject*> seen;
    auto canvases = Canvas::Active();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) CollectReachable((*it)->Owner(), seen, out);
    return out;
}

TapTarget LocateControl(std::string_view name) {
    LayOutCanvases();
    // Several may share a name (a back button on every panel): the one a finger can reach wins.
    TapTarget best;
    for (SceneObject* control : Candidates(name)) {
        TapTarget t = Examine(*control);
        if (t.visible && !t.covered) return t;
        // Nothing reachable so far: keep the first match, but let the first visible one replace
        // it, so the answer can name what covers it.
        if (!best.found || (t.visible && !best.visible)) best = t;
    }
    return best;
}

}  // namespace engine::ui
