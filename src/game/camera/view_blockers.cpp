#include "game/camera/view_blockers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace Game::Character {

using engine::Vec3;

namespace {
std::vector<ViewBlockers*>& Registered() {
    static std::vector<ViewBlockers*> all;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered().clear(); });
    }
    return all;
}

int CellOf(float v, float cell) { return int(std::floor(v / cell)); }

/// Entry distance of the ray into the ellipsoid: the ray scaled into the unit sphere keeps its parameter.
float Enter(const ViewBlockers::Ellipsoid& e, const Vec3& origin, const Vec3& direction) {
    const Vec3 o = (origin - e.Centre) / e.Radii, d = direction / e.Radii;
    const float a = glm::dot(d, d), b = glm::dot(o, d), c = glm::dot(o, o) - 1;
    const float disc = b * b - a * c;
    if (c <= 0 || b >= 0 || disc < 0 || a <= 0) return ViewBlockers::kNoHit;
    return (-b - std::sqrt(disc)) / a;
}
}  // namespace

void ViewBlockers::OnCreate() { Registered().push_back(this); }

void ViewBlockers::OnDestroy() {
    auto& all = Registered();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ViewBlockers::Add(const Ellipsoid& shape) {
    const auto index = uint32_t(shapes.size());
    shapes.push_back(shape);
    seen.push_back(0);
    const Vec3 lo = shape.Centre - shape.Radii, hi = shape.Centre + shape.Radii;
    for (int x = CellOf(lo.x, kCell); x <= CellOf(hi.x, kCell); ++x)
        for (int z = CellOf(lo.z, kCell); z <= CellOf(hi.z, kCell); ++z) cells[CellKey(x, z)].push_back(index);
}

float ViewBlockers::Nearest(const Vec3& origin, const Vec3& direction, float maxDistance) const {
    if (shapes.empty() || !(maxDistance > 0)) return kNoHit;
    const Vec3 end = origin + direction * maxDistance;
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
                const float t = Enter(shapes[i], origin, direction);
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
