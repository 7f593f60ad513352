#pragma once
// Turns the canvases into one draw list: each graphic's triangles placed in screen pixels, tinted, and grouped
// into batches by texture, material and clip rectangle.
#include "engine/ui/ui_mesh.h"

namespace engine::ui {

void BuildUiDrawList(UiDrawList& out);

}  // namespace engine::ui
