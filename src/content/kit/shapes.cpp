/*
 * Builds meshes by laying out rows of skinned points and handing the grid to Surface. Loft is the
 * general path: Hull, Block and Rod only prepare rings for it, while Lathe, Extrude and BevelBox
 * fill grids of their own. Rows within a grid have equal point counts, and a row squeezed to one
 * spot closes an end. Extrude adds triangulated caps instead, because its outline may be concave.
 */
#include "content/kit/shapes.h"

#include <cmath>

#include "content/kit/detail.h"
#include "content/kit/triangulate.h"

namespace Content::Kit {

using engine::Vec2;
using engine::Vec3;

namespace {
float SinD(float a) { return std::sin(a * engine::kDeg2Rad); }
float CosD(float a) { return std::cos(a * engine::kDeg2Rad); }
// Taking 1e-6 off first turns rounding residue into a true zero: cos(90°) comes out near -4e-8,
// and raised to 0.2 that would be about 0.03. An exponent of 0 gives plain ±1.
float SignedPow(float v, float e) { return (v < 0 ? -1.0f : 1.0f) * std::pow(std::max(std::abs(v) - 1e-6f, 0.0f), e); }
}  // namespace

float Lookup(const std::vector<Vec2>& keys, float x) {
    if (keys.empty()) return 0;
    if (x <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); i++)
        if (x <= keys[i].x) {
            float span = keys[i].x - keys[i - 1].x;
            float t = span > 0 ? (x - keys[i - 1].x) / span : 1;
            return engine::LerpUnclamped(keys[i - 1].y, keys[i].y, t);
        }
    return keys.back().y;
}

void Loft(Mesh& out, const std::vector<Ring>& rings, int sides, float boxy, float crease) {
    sides = SidesAt(sides);
    Grid grid;
    bool faceForward = sides % 4 == 0;
    for (const Ring& r : rings) {
        auto& row = grid.emplace_back();
        engine::Quat turn = engine::Euler(r.tilt);
        for (int j = 0; j < sides; j++) {
            // The half step centres a flat on +z: 8 sides start at 22.5 degrees, not 0.
            float a = 360.0f * (float(j) + (faceForward ? 0.5f : 0.0f)) / float(sides);
            // Four sides drop boxy for exponent 0, so corners land at (±1, ±1) and rx and rz reach
            // the flat faces.
            float e = sides == 4 ? 0 : boxy;
            Vec2 d{SignedPow(SinD(a), e), SignedPow(CosD(a), e)};
            row.push_back({r.c + turn * Vec3{d.x * r.rx, 0, d.y * r.rz}, r.skin});
        }
    }
    Surface(
        out, grid, true, [&](int i, int) { return rings[size_t(i)].paint; }, crease);
}

void Hull(Mesh& out, std::vector<Ring> rings, int sides, float boxy, float crease) {
    for (Ring& r : rings) r.tilt.x = 90;
    Loft(out, rings, sides, boxy, crease);
}

void Lathe(Mesh& out, const std::vector<ProfilePoint>& profile, int sides, const Skin& skin, float crease) {
    sides = SidesAt(sides);
    Grid grid;
    for (const ProfilePoint& k : profile) {
        auto& row = grid.emplace_back();
        for (int j = 0; j < sides; j++) {
            // Without Loft's half step a corner looks along +z for every side count.
            float a = 360.0f * float(j) / float(sides);
            row.push_back({{k.radius * SinD(a), k.y, k.radius * CosD(a)}, skin});
        }
    }
    Surface(
        out, grid, true, [&](int i, int) { return profile[size_t(i)].paint; }, crease);
}

namespace {

// The outline moved inwards by d along its corner bisectors (enough for the small bevels of props).
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float d) {
    size_t n = outline.size();
    float area = SignedArea(outline);
    // The normals below point to the left of each edge, which is inside a counter-clockwise
    // outline; a clockwise one needs the sign flipped.
    float inward = area > 0 ? 1.0f : -1.0f;
    std::vector<Vec2> inset(n);
    for (size_t i = 0; i < n; i++) {
        Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        Vec2 e0 = engine::Normalized(here - prev), e1 = engine::Normalized(next - here);
        Vec2 n0{-e0.y, e0.x}, n1{-e1.y, e1.x};
        Vec2 bisector = engine::Normalized(n0 + n1);
        // Dividing by the cosine of the half-angle shifts both edges by exactly d: a square corner
        // moves 1.41 d. The floor of 0.2 limits a needle-sharp corner to 5 d.
        float along = std::max(0.2f, glm::dot(bisector, n0));
        inset[i] = here + bisector * (inward * d / along);
    }
    return inset;
}

void Cap(Mesh& out, const std::vector<Vec2>& outline, float z, bool front, const Paint& paint, const Skin& skin) {
    Vec3 n{0, 0, front ? 1.0f : -1.0f};
    for (const auto& t : Triangulate(outline)) {
        Vertex a{{outline[t[0]], z}, n, paint, 1, skin};
        Vertex b{{outline[t[1]], z}, n, paint, 1, skin};
        Vertex c{{outline[t[2]], z}, n, paint, 1, skin};
        // Triangulate winds counter-clockwise in xy; seen from +z that is clockwise in our left-handed view.
        Vec3 geometric = glm::cross(b.p - a.p, c.p - a.p);
        if (glm::dot(geometric, n) < 0) std::swap(b, c);
        out.Triangle(a, b, c);
    }
}

}  // namespace

void Extrude(Mesh& out, const std::vector<Vec2>& outline, float depth, const Paint& side, const Paint& face,
             float bevel, const Skin& skin) {
    if (outline.size() < 3) return;
    float h = depth / 2;
    // Keeps the two middle rows apart: depth 0.2 with bevel 0.5 gives h = 0.1 and bevel 0.09, so
    // rows sit at -0.1, -0.01, 0.01 and 0.1.
    bevel = std::min(bevel, h * 0.9f);
    std::vector<Vec2> inner = bevel > 0 ? Inset(outline, bevel) : outline;
    std::vector<std::pair<const std::vector<Vec2>*, float>> rows = {{&inner, -h}};
    if (bevel > 0) rows.push_back({&outline, -h + bevel});
    rows.push_back({&outline, h - bevel});
    if (bevel > 0) rows.push_back({&inner, h});
    Grid grid;
    for (auto [shape, z] : rows) {
        auto& row = grid.emplace_back();
        for (const Vec2& p : *shape) row.push_back({{p, z}, skin});
    }
    Surface(
        out, grid, true, [&](int, int) { return side; }, 40);
    Cap(out, inner, -h, false, face, skin);
    Cap(out, inner, h, true, face, skin);
}

void BevelBox(Mesh& out, const Vec3& centre, const Vec3& half, float bevel, const Paint& paint, const Skin& skin,
              const engine::Quat& turn) {
    float b = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.95f);
    // The chamfered outline, seen from above; the top and bottom are the same outline shrunk by the bevel.
    auto outline = [&](float shrink) {
        // For shrink = b the chamfer c becomes 0 and the eight points meet in pairs at four
        // corners, so each row keeps eight columns. With half 1 and b 0.2, (1, 0.8) and (0.8, 1)
        // both become (0.8, 0.8).
        float x = half.x - shrink, z = half.z - shrink, c = std::max(b - shrink, 0.0f);
        return std::vector<Vec2>{{x, z - c},   {x - c, z},   {-x + c, z}, {-x, z - c},
                                 {-x, -z + c}, {-x + c, -z}, {x - c, -z}, {x, -z + c}};
    };
    Grid grid;
    auto addRow = [&](const std::vector<Vec2>& shape, float y) {
        auto& row = grid.emplace_back();
        for (const Vec2& p : shape) row.push_back({centre + turn * Vec3{p.x, y, p.y}, skin});
    };
    Point bottom{centre + turn * Vec3{0, -half.y, 0}, skin}, top{centre + turn * Vec3{0, half.y, 0}, skin};
    grid.push_back(std::vector<Point>(8, bottom));
    addRow(outline(b), -half.y);
    addRow(outline(0), -half.y + b);
    addRow(outline(0), half.y - b);
    addRow(outline(b), half.y);
    grid.push_back(std::vector<Point>(8, top));
    Surface(
        out, grid, true, [&](int, int) { return paint; }, 35);
}

void Block(Mesh& out, const Vec3& centre, const Vec3& half, const Paint& paint, const Skin& skin, const Vec3& tilt,
           float taper) {
    Vec3 up = engine::Euler(tilt) * Vec3{0, half.y, 0};
    // The end rings are single points, so they need no tilt. A taper of 0 makes a pyramid.
    Loft(out,
         {{centre - up, 0, 0, paint, skin},
          {centre - up, half.x, half.z, paint, skin, tilt},
          {centre + up, half.x * taper, half.z * taper, paint, skin, tilt},
          {centre + up, 0, 0, paint, skin}},
         4, 1, kHardCrease);
}

void Rod(Mesh& out, const Vec3& a, const Vec3& b, float ra, float rb, const Paint& paint, int sides, const Skin& skin,
         bool capped) {
    Vec3 d = engine::Normalized(b - a);
    // Pitch away from +y, then yaw: d = (1, 0, 0) gives 90 and 90. The clamp keeps acos from
    // returning NaN when rounding pushes d.y past 1.
    Vec3 tilt{std::acos(engine::Clamp(d.y, -1.0f, 1.0f)) * engine::kRad2Deg, std::atan2(d.x, d.z) * engine::kRad2Deg,
              0.0f};
    std::vector<Ring> rings{{a, ra, ra, paint, skin, tilt}, {b, rb, rb, paint, skin, tilt}};
    if (capped) {
        rings.insert(rings.begin(), Ring{a, 0, 0, paint, skin});
        rings.push_back({b, 0, 0, paint, skin});
    }
    Loft(out, rings, sides, 1, 76);
}

}  // namespace Content::Kit
