/*
 * Projects a convex shape onto a mesh and adds the covered surface again as a painted layer. Print
 * takes triangles from m_base, the copy made at construction, clips them to the shape and appends
 * the pieces to m_out, so prints never land on earlier prints. Pair calls Print twice to cover
 * both halves of a model. m_lift grows with each print, so later ones lie on top.
 */
#include "content/kit/stencil.h"

#include <cmath>

namespace Content::Kit {

using engine::Vec2;
using engine::Vec3;

Shape Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Shape Oval(Vec2 centre, Vec2 radius, int n, float arcDegrees) {
    Shape s;
    // An open arc needs a point at both ends, while on a full turn the last would repeat the
    // first: n = 6 gives 6 points for 360 degrees, 7 for 180.
    int count = n + (arcDegrees < 360 ? 1 : 0);
    for (int i = 0; i < count; i++) {
        float a = arcDegrees * float(i) / float(n) * engine::kDeg2Rad;
        s.push_back(centre + radius * Vec2{std::cos(a), std::sin(a)});
    }
    return s;
}

namespace {

constexpr float kLiftStep = 0.00012f;  ///< m between stacked prints

Vec3 Direction(View v) {
    switch (v) {
        case View::Front:
            return {0, 0, 1};
        case View::Back:
            return {0, 0, -1};
        case View::Right:
            return {1, 0, 0};
        case View::Left:
            return {-1, 0, 0};
        case View::Top:
            return {0, 1, 0};
    }
    return {0, 0, 1};
}
// Opposite views share the same axes, with no mirroring; Pair relies on this for its side prints.
Vec2 Flat(View v, const Vec3& p) {
    switch (v) {
        case View::Right:
        case View::Left:
            return {p.z, p.y};
        case View::Top:
            return {p.x, p.z};
        default:
            return {p.x, p.y};
    }
}
float LeftOf(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex v = a;
    v.p = glm::mix(a.p, b.p, t);
    v.n = engine::Normalized(glm::mix(a.n, b.n, t));
    v.skin.t = glm::mix(a.skin.t, b.skin.t, t);
    return v;
}

}  // namespace

void Stencil::Print(View from, const Shape& shape, const Paint& paint, float facing) {
    if (shape.size() < 3) return;
    Vec3 dir = Direction(from);
    // The sign of the first turn lets shapes run either way round, which the mirrored shape from
    // Pair needs.
    float winding = LeftOf(shape[0], shape[1], shape[2]) < 0 ? -1.0f : 1.0f;
    m_lift += kLiftStep;
    for (size_t i = 0; i + 2 < m_base.corners.size(); i += 3) {
        std::vector<Vertex> poly(m_base.corners.begin() + long(i), m_base.corners.begin() + long(i) + 3);
        Vec3 n = engine::Normalized(glm::cross(poly[1].p - poly[0].p, poly[2].p - poly[0].p));
        if (glm::dot(n, dir) < facing) continue;
        // Each edge of the shape cuts away the part of the polygon outside it. What survives all
        // edges is the overlap, which holds for convex shapes only.
        for (size_t e = 0; e < shape.size() && !poly.empty(); e++) {
            Vec2 a = shape[e], b = shape[(e + 1) % shape.size()];
            auto inside = [&](const Vertex& v) { return winding * LeftOf(a, b, Flat(from, v.p)) - 1e-7f; };
            std::vector<Vertex> kept;
            for (size_t k = 0; k < poly.size(); k++) {
                const Vertex& p = poly[k];
                const Vertex& q = poly[(k + 1) % poly.size()];
                float dp = inside(p), dq = inside(q);
                if (dp > 0) kept.push_back(p);
                // The edge crosses where the distance reaches zero: dp = 3 and dq = -1 give t =
                // 0.75.
                if ((dp > 0) != (dq > 0)) kept.push_back(Between(p, q, dp / (dp - dq)));
            }
            poly = std::move(kept);
        }
        for (Vertex& v : poly) {
            // Lifting along the vertex normals keeps neighbouring triangles joined where they
            // share a corner and its normal.
            v.p += v.n * m_lift;
            v.paint = paint;
        }
        // A clipped triangle stays convex, so a fan from its first corner fills it: 5 corners give
        // 3 triangles.
        for (size_t k = 2; k < poly.size(); k++) m_out.Triangle(poly[0], poly[k - 1], poly[k]);
    }
}

void Stencil::Pair(View from, Shape shape, const Paint& paint, float facing) {
    Print(from, shape, paint, facing);
    bool sideways = from == View::Right || from == View::Left;
    if (sideways) {
        Print(from == View::Right ? View::Left : View::Right, shape, paint, facing);
        return;
    }
    for (Vec2& p : shape) p.x = -p.x;
    Print(from, shape, paint, facing);
}

}  // namespace Content::Kit
