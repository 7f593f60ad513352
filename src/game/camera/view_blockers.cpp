/*
 * Finds how far a ray travels before it enters an ellipsoid or a box, using a horizontal grid to
 * test only the shapes nearby. Adding a shape lists its index in the cells its bounds touch;
 * Nearest visits the cells under the ray's own bounds and runs the exact test on what they list.
 * Components register themselves on creation, and NearestInScene takes the smallest answer among
 * those whose owner is active. Queries write to the component's stamps although they are const, so
 * one component serves one query at a time.
 */
#include "game/camera/view_blockers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace Game::Character {

using engine::Vec3;

namespace {
// The reset hook is registered on the first call only. When the reset runs, it comes back through
// this function, finds the flag set and just empties the list.
std::vector<ViewBlockers*>& Registered() {
    static std::vector<ViewBlockers*> all;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered().clear(); });
    }
    return all;
}

// Floor, not a plain cast, keeps the two sides of zero apart: with a cell of 16, 3 falls in cell 0
// and -3 in cell -1.
int CellOf(float v, float cell) { return int(std::floor(v / cell)); }

/// Entry distance of the ray into the ellipsoid: the ray scaled into the unit sphere keeps its parameter.
float EnterEllipsoid(const Vec3& centre, const Vec3& radii, const Vec3& origin, const Vec3& direction) {
    const Vec3 o = (origin - centre) / radii, d = direction / radii;
    // The terms of a*t*t + 2*b*t + c = 0. With the centre 10 ahead and radii of 2, a = 0.25, b =
    // -2.5 and c = 24, so disc = 0.25 and t = (2.5 - 0.5) / 0.25 = 8.
    const float a = glm::dot(d, d), b = glm::dot(o, d), c = glm::dot(o, o) - 1;
    const float disc = b * b - a * c;
    // No entry when the ray starts in or on the shape, heads away from it, or passes it by.
    if (c <= 0 || b >= 0 || disc < 0 || a <= 0) return ViewBlockers::kNoHit;
    return (-b - std::sqrt(disc)) / a;
}

/// Entry distance of the ray into the box, by its slabs; none from inside.
float EnterBox(const Vec3& lo, const Vec3& hi, const Vec3& origin, const Vec3& direction) {
    float enter = 0, leave = ViewBlockers::kNoHit;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis];
        if (o < lo[axis] || o > hi[axis]) inside = false;
        // A ray parallel to this slab stays on one side of its planes, so it is settled by
        // position and the division by nearly zero is avoided.
        if (std::fabs(d) < 1e-8f) {
            if (o < lo[axis] || o > hi[axis]) return ViewBlockers::kNoHit;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // A box behind the origin fails here too: its leave is negative while enter never drops below
    // 0.
    return !inside && enter <= leave ? enter : ViewBlockers::kNoHit;
}
}  // namespace

void ViewBlockers::OnCreate() { Registered().push_back(this); }

void ViewBlockers::OnDestroy() {
    auto& all = Registered();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ViewBlockers::Add(const Ellipsoid& shape) {
    File({false, shape.Centre, shape.Radii}, shape.Centre - shape.Radii, shape.Centre + shape.Radii);
}

void ViewBlockers::AddBox(const Box& shape) { File({true, shape.Min, shape.Max}, shape.Min, shape.Max); }

void ViewBlockers::File(const Shape& shape, const Vec3& lo, const Vec3& hi) {
    const auto index = uint32_t(shapes.size());
    shapes.push_back(shape);
    // Grows in step with shapes, since both are read by the same index; 0 is a stamp that no query
    // carries.
    seen.push_back(0);
    for (int x = CellOf(lo.x, kCell); x <= CellOf(hi.x, kCell); ++x)
        for (int z = CellOf(lo.z, kCell); z <= CellOf(hi.z, kCell); ++z) cells[CellKey(x, z)].push_back(index);
}

float ViewBlockers::Nearest(const Vec3& origin, const Vec3& direction, float maxDistance) const {
    // Written as a negation so that a NaN distance is turned away as well.
    if (shapes.empty() || !(maxDistance > 0)) return kNoHit;
    const Vec3 end = origin + direction * maxDistance;
    // When the counter wraps, old marks could match new stamps and hide shapes, so they are wiped
    // and counting restarts at 1.
    if (++stamp == 0) std::fill(seen.begin(), seen.end(), 0), stamp = 1;
    float best = kNoHit;
    // The camera's rays are a few metres long: the cells under their bounds are few.
    for (int x = CellOf(std::min(origin.x, end.x), kCell); x <= CellOf(std::max(origin.x, end.x), kCell); ++x)
        for (int z = CellOf(std::min(origin.z, end.z), kCell); z <= CellOf(std::max(origin.z, end.z), kCell); ++z) {
            auto it = cells.find(CellKey(x, z));
            if (it == cells.end()) continue;
            for (uint32_t i : it->second) {
                if (seen[i] == stamp) continue;
                seen[i] = stamp;
                const Shape& shape = shapes[i];
                const float t = shape.IsBox ? EnterBox(shape.A, shape.B, origin, direction)
                                            : EnterEllipsoid(shape.A, shape.B, origin, direction);
                // The tests treat the ray as endless, so an entry past its end is dropped here.
                if (t <= maxDistance && t < best) best = t;
            }
        }
    return best;
}

float ViewBlockers::NearestInScene(const Vec3& origin, const Vec3& direction, float maxDistance) {
    float best = kNoHit;
    for (const ViewBlockers* b : Registered())
        if (b->Owner().ActiveInHierarchy()) best = std::min(best, b->Nearest(origin, direction, maxDistance));
    return best;
}

}  // namespace Game::Character
