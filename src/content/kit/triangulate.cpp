/*
 * Cuts an outline into triangles by clipping one convex corner at a time from a ring of indices.
 * SignedArea decides whether the ring must be reversed to run counter-clockwise, which the corner
 * tests in Cross and Inside depend on. The results index the caller's outline, whichever way it
 * ran.
 */
#include "content/kit/triangulate.h"

namespace Content::Kit {

using engine::Vec2;

float SignedArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (size_t i = 0; i < outline.size(); i++) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

namespace {
float Cross(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
bool Inside(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    // Points on the border count as inside, so a corner touching another vertex is not clipped.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::array<size_t, 3>> triangles;
    if (outline.size() < 3) return triangles;
    std::vector<size_t> ring(outline.size());
    for (size_t i = 0; i < ring.size(); i++) ring[i] = i;
    if (SignedArea(outline) < 0) std::reverse(ring.begin(), ring.end());
    // Limits the tries to n * n, so the loop ends even when no corner can be clipped.
    size_t guard = ring.size() * ring.size();
    size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        size_t n = ring.size();
        size_t ia = ring[(i + n - 1) % n], ib = ring[i % n], ic = ring[(i + 1) % n];
        const Vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
        bool ear = Cross(a, b, c) > 0;
        for (size_t k = 0; ear && k < n; k++) {
            size_t o = ring[k];
            if (o != ia && o != ib && o != ic) ear = !Inside(outline[o], a, b, c);
        }
        if (ear) {
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + long(i % n));
        } else {
            // Moves on only after a refusal; after a clip, the next corner has already slid into
            // this place.
            i++;
        }
    }
    if (ring.size() == 3) triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace Content::Kit
