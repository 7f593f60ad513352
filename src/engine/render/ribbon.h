#pragma once
// A camera-facing band through points: what lines and trails draw.
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/math.h"
#include "engine/render/vertex_layout.h"

namespace engine {

struct RibbonPoint {
    Vec3 position;
    float width;
    Vec4 color;
    float u;  ///< texture coordinate along the band
};

void BuildRibbon(const std::vector<RibbonPoint>& points, const Vec3& eye, DynamicGeometry& out);
/// Bounds of the band's points, widened by the widest width.
Bounds RibbonBounds(const std::vector<RibbonPoint>& points);

}  // namespace engine
