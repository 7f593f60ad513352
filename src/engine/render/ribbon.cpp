/*
 * Turns a row of points into a band that faces the eye, appending two vertices per point and
 * joining neighbours with quads. Three points add 6 vertices and 24 indices; fewer than two add
 * nothing.
 */
#include "engine/render/ribbon.h"

#include <algorithm>

namespace engine {
namespace {

glm::u8vec4 Pack(const Vec4& c) {
    auto u = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {u(c.x), u(c.y), u(c.z), u(c.w)};
}

}  // namespace

void BuildRibbon(const std::vector<RibbonPoint>& points, const Vec3& eye, DynamicGeometry& out) {
    if (points.size() < 2) return;
    // Taken before any vertex is added, so the new indices skip what the buffer already holds.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& p = points[i];
        // Inner points take the direction between both neighbours, which bends the band smoothly;
        // the ends use their single neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        Vec3 side = Normalized(glm::cross(along, eye - p.position));
        // Coinciding points or a look straight along the band leave no sideways direction, and the
        // band would shrink to a line.
        if (side == Vec3{0}) side = Vec3{1, 0, 0};
        for (float s : {-0.5f, 0.5f}) {
            GpuVertex v{};
            v.position = p.position + side * (p.width * s);
            v.normal = Normalized(eye - p.position);
            v.color = Pack(p.color);
            v.uv = {p.u, s + 0.5f};
            out.vertices.push_back(v);
        }
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        const uint32_t a = base + i * 2;
        // Both windings: a band seen from either side.
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2, a, a + 3, a + 1, a, a + 2, a + 3});
    }
}

Bounds RibbonBounds(const std::vector<RibbonPoint>& points) {
    Bounds b;
    float widest = 0;
    for (const RibbonPoint& p : points) {
        b.Encapsulate(p.position);
        widest = std::max(widest, p.width);
    }
    if (!b.Empty()) b.extents += Vec3{widest * 0.5f};
    return b;
}

}  // namespace engine
