#pragma once
// The walk every consumer of the UI shares: the graphics of the enabled canvases in drawing order, with the
// clip rectangle of their masks and the state of their canvas groups.
#include <functional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Graphic;

struct TreeGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int depth = 0;  ///< drawing order, 0 first
    bool clipped = false;
    Rect clip;  ///< screen pixels, when clipped
    GroupState group;
    bool visible = true;  ///< false for a mask that hides its own graphic
};

/// Lays out every enabled canvas.
void LayOutCanvases();
/// Every active, enabled graphic under an enabled canvas, in drawing order.
std::vector<TreeGraphic> CollectGraphics();
/// The objects whose graphics catch a ray at a screen point, topmost first as a ray cast sorts them, until `visit`
/// says it has what it wants (returns true, as this does then): a question the first hits answer need not collect
/// every graphic of every canvas first.
bool VisitRaycastHits(const Vec2& screenPoint, const std::function<bool(SceneObject&)>& visit);

}  // namespace engine::ui
