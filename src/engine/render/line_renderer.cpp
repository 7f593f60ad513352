/*
 * Both renderers reduce their state to a list of ribbon points, from which the bounds and the
 * camera-facing band are built afresh on each call. A line takes its points from Positions; a
 * trail records its object's position in LateFrameStep and lets the points age out.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/default_materials.h"
#include "engine/scene/scene_object.h"

namespace engine {

// ---------------------------------------------------------------- lines

LineRenderer::LineRenderer() {
    SetSharedMaterial(DefaultMaterials::Ribbon());
    CastShadows = false;
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (UseWorldSpace) return Positions;
    std::vector<Vec3> out;
    out.reserve(Positions.size());
    for (const Vec3& p : Positions) out.push_back(Owner().TransformPoint(p));
    return out;
}

std::vector<RibbonPoint> LineRenderer::Points() const {
    const std::vector<Vec3> world = WorldPositions();
    std::vector<RibbonPoint> out;
    out.reserve(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        // Spread by index, not by distance: three points get 0, 0.5 and 1. A single point gets 0,
        // which avoids dividing by zero.
        const float t = world.size() > 1 ? static_cast<float>(i) / static_cast<float>(world.size() - 1) : 0.0f;
        out.push_back({world[i], Lerp(StartWidth, EndWidth, t), Lerp(StartColor, EndColor, t) * Tint, t});
    }
    return out;
}

Bounds LineRenderer::WorldBounds() const { return RibbonBounds(Points()); }

void LineRenderer::BuildGeometry(const Camera& camera, DynamicGeometry& out) {
    BuildRibbon(Points(), camera.Owner().Position(), out);
}

// ---------------------------------------------------------------- trails

TrailRenderer::TrailRenderer() {
    SetSharedMaterial(DefaultMaterials::Ribbon());
    CastShadows = false;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Without this, a re-enabled trail could stretch from where the object was when last disabled.
    m_points.clear();
}

void TrailRenderer::LateFrameStep() {
    // Before `::` the name means the clock class; alone, as in the test below, it is this
    // renderer's lifetime field.
    const double now = Time::GameTime();
    m_points.erase(
        std::remove_if(m_points.begin(), m_points.end(), [&](const Point& p) { return now - p.born > Time; }),
        m_points.end());
    if (!Emitting) return;
    const Vec3 here = Owner().Position();
    // An empty list takes a point at once; the order of the test keeps back() off an empty vector.
    if (m_points.empty() || glm::length(here - m_points.back().position) >= MinVertexDistance)
        m_points.push_back({here, now});
}

std::vector<RibbonPoint> TrailRenderer::Points() const {
    std::vector<RibbonPoint> out;
    const double now = Time::GameTime();
    for (const Point& p : m_points) {
        // Age runs from 0 at the object to 1 at the end of life. With the default 0.5 seconds, a
        // point 0.2 seconds old has age 0.4 and width 0.18. A zero lifetime counts as fully aged
        // instead of dividing by zero.
        const float age = Time > 0 ? Clamp01(static_cast<float>((now - p.born) / Time)) : 1.0f;
        out.push_back({p.position, Lerp(StartWidth, EndWidth, age), Lerp(StartColor, EndColor, age) * Tint, age});
    }
    // The newest point follows the object between recorded points.
    if (Emitting && !m_points.empty()) out.push_back({Owner().Position(), StartWidth, StartColor * Tint, 0.0f});
    return out;
}

Bounds TrailRenderer::WorldBounds() const { return RibbonBounds(Points()); }

void TrailRenderer::BuildGeometry(const Camera& camera, DynamicGeometry& out) {
    BuildRibbon(Points(), camera.Owner().Position(), out);
}

}  // namespace engine
