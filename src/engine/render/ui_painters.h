#pragma once
// The registered interface painters, for the renderer.
#include <vector>

#include "engine/render/ui_batch.h"

namespace engine {

struct UiPainterEntry {
    UiPainter* painter;
    int order;
};

/// A copy, so a painter may register or leave while painting.
std::vector<UiPainterEntry> UiPainterSnapshot();

}  // namespace engine
