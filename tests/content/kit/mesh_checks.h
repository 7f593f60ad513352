#pragma once
// Outcome checks shared by the kit's mesh tests: a closed surface, facing outwards, of a given size.
#include <cmath>
#include <map>
#include <tuple>

#include "content/kit/mesh.h"

namespace KitTest {

using Content::Kit::Mesh;
using engine::Vec3;

// Positions snapped to 0.1 mm so that corners of neighbouring triangles meet.
inline std::tuple<long, long, long> Snap(const Vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

/// Every directed edge is matched by one running the other way: no holes, no flipped neighbours.
inline int OpenEdges(const Mesh& mesh) {
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    for (size_t i = 0; i < mesh.corners.size(); i += 3)
        for (int k = 0; k < 3; k++) {
            auto a = Snap(mesh.corners[i + k].p), b = Snap(mesh.corners[i + (k + 1) % 3].p);
            if (a == b) continue;
            edges[{a, b}]++;
        }
    int open = 0;
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        open += std::abs(count - (back == edges.end() ? 0 : back->second));
    }
    return open / 2;
}

/// Signed volume: positive when the triangles face outwards.
inline float Volume(const Mesh& mesh) {
    double v = 0;
    for (size_t i = 0; i < mesh.corners.size(); i += 3) {
        const Vec3 &a = mesh.corners[i].p, &b = mesh.corners[i + 1].p, &c = mesh.corners[i + 2].p;
        // Our front faces are clockwise in a left-handed frame: cross(b - a, c - a) points outwards.
        v += double(glm::dot(a, glm::cross(b, c)));
    }
    return float(v / 6.0);
}

/// Share of corners whose normal agrees with their triangle's facing.
inline float NormalsAgree(const Mesh& mesh) {
    int agree = 0;
    for (size_t i = 0; i < mesh.corners.size(); i += 3) {
        Vec3 face = glm::cross(mesh.corners[i + 1].p - mesh.corners[i].p, mesh.corners[i + 2].p - mesh.corners[i].p);
        for (int k = 0; k < 3; k++) agree += glm::dot(face, mesh.corners[i + k].n) > 0;
    }
    return mesh.corners.empty() ? 0 : float(agree) / float(mesh.corners.size());
}

}  // namespace KitTest
