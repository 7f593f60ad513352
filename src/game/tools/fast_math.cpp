/*
 * Finds where segments cross in the xy plane. LineIntersectionRect builds the rectangle's corners
 * and passes its edges one by one to Intersects, whose first success decides the result.
 */
#include "game/tools/fast_math.h"

namespace Game::Tools {

using engine::Vec3;

bool FastMath::PointInRect(const Vec3& p, const RectF& r) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

Vec3 FastMath::SetVectorLength(const Vec3& v, float length) {
    float len = glm::length(v);
    return len > 0.00001f ? v / len * length : Vec3{0};
}

bool FastMath::Intersects(const Vec3& a1, const Vec3& a2, const Vec3& b1, const Vec3& b2, Vec3& at) {
    Vec3 d = a2 - a1, e = b2 - b1;
    // Cross product of the directions; zero means parallel, and `at` stays untouched. For
    // (0,0)-(4,0) against (2,-1)-(2,1), k is 8 and t and u are both 0.5, so they cross at (2,0).
    float k = d.x * e.y - d.y * e.x;
    if (k == 0) return false;
    Vec3 f = b1 - a1;
    float t = (f.x * e.y - f.y * e.x) / k;
    float u = (f.x * d.y - f.y * d.x) / k;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    at = a1 + d * t;
    return true;
}

Vec3 FastMath::LineIntersectionRect(const Vec3& start, const Vec3& end, const RectF& r) {
    Vec3 bl{r.x, r.y, 0}, br{r.x + r.z, r.y, 0}, tl{r.x, r.y + r.w, 0}, tr{r.x + r.z, r.y + r.w, 0};
    Vec3 at{0};
    if (Intersects(start, end, br, tr, at)) return at;
    if (Intersects(start, end, bl, tl, at)) return at;
    if (Intersects(start, end, tl, tr, at)) return at;
    if (Intersects(start, end, bl, br, at)) return at;
    return Vec3{0};
}

}  // namespace Game::Tools
