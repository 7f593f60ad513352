#include "engine/ui/ui_query.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {

namespace {
SceneObject* FindControl(std::string_view name) {
    const bool isPath = name.find('/') != std::string_view::npos;
    for (Canvas* canvas : Canvas::Active()) {
        SceneObject& root = canvas->Owner();
        if (!root.ActiveInHierarchy()) continue;
        SceneObject* found = nullptr;
        if (isPath) {
            std::string_view first = name.substr(0, name.find('/'));
            if (first == root.Name()) found = root.Find(name.substr(first.size() + 1));
            if (!found) found = root.Find(name);
        } else {
            found = root.FindDeep(name, false);
        }
        if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}
}  // namespace

TapTarget LocateControl(std::string_view name) {
    TapTarget out;
    LayOutCanvases();
    SceneObject* control = FindControl(name);
    if (!control) return out;
    out.found = true;

    Rect area = RectOf(*control).ScreenRect();
    bool drawn = false;
    for (const TreeGraphic& t : CollectGraphics()) {
        if (!t.graphic->Owner().IsChildOf(*control)) continue;
        float alpha = t.graphic->DrawnColor().w * (t.visible ? 1.0f : 0.0f);
        if (t.clipped) {
            Vec2 lo = glm::max(area.min, t.clip.min), hi = glm::min(area.Max(), t.clip.Max());
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            if (&t.graphic->Owner() == control) area = {lo, hi - lo};
        }
        if (alpha > 0) drawn = true;
    }
    Vec2 screen = Screen::Size();
    Vec2 centre = area.Center();
    bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y;
    out.visible = drawn && onScreen && area.size.x > 0 && area.size.y > 0;
    out.point = centre + Screen::Origin();

    for (const RaycastResult& hit : EventSystem::RaycastAll(centre)) {
        SceneObject* o = hit.object.TryGet();
        if (!o) continue;
        if (o->IsChildOf(*control)) break;  // the control itself is on top
        out.covered = true;
        out.coveredBy = o->Path();
        break;
    }
    return out;
}

}  // namespace engine::ui
