/*
 * Bakes the distance from land into a texture and lays one flat quad of sea that reads it.
 * PaintShore gets its metres from ShoreDistances, which sorts each texel into beach, wall or
 * neither, runs one distance transform for each of the two kinds and keeps the smaller result. The
 * mesh and the texture meet only through ShoreArea: texture coordinates and texel grid both derive
 * from it, so they move together when its bounds change. Mesh and material are built on first use
 * and then shared.
 */
#include "content/city/city_sea.h"

#include <algorithm>
#include <cmath>

#include "content/city/city_dice.h"
#include "content/city/city_layout.h"
#include "content/city/city_palette.h"
#include "content/city/mesh_writer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Content::City {

namespace {

constexpr float SeaReach = 6000;    ///< m: the sheet runs out past the far clip every way
constexpr float FoamScale = 45;     ///< m across one lump of the noise that frays the foam line
constexpr float Unreached = 1e12f;  ///< squared texels: no land on this line

enum class Edge : uint8_t { None, Beach, Wall };

/// What meets the water at p: sand that runs down under it, a wall that stands in it, or nothing (open water,
/// or a deck on piles that the sea runs under).
Edge EdgeAt(const Layout& layout, Vec2 p) {
    const Surface* s = layout.GroundAt(p);
    if (!s) return Edge::None;
    const float top = s->HeightAt(p);
    if (top <= SeaLevel) return Edge::None;
    if (s->Kind == SurfaceKind::Sand) return Edge::Beach;
    // Height minus thickness is the underside. A top 3 m above the sea with 8 m of thickness
    // reaches 5 m below it and is a wall; with 1 m it clears the water.
    return top - s->Thickness > SeaLevel ? Edge::None : Edge::Wall;
}

/// Squared distance to the nearest seed along one line of `n` samples, `stride` apart: the lower envelope of the
/// parabolas rooted at each sample.
void DistanceAlongLine(std::vector<float>& d, size_t first, size_t stride, int n) {
    const size_t count = static_cast<size_t>(n);
    // The line is copied because d is overwritten in place, and held in double because a float
    // near 1e12 steps by 65536 and would swallow the q * q added in cross.
    std::vector<double> f(count), z(count + 1);
    std::vector<int> v(count);
    for (size_t q = 0; q < count; ++q) f[q] = d[first + q * stride];
    int k = 0;
    v[0] = 0;
    z[0] = -1e30;
    z[1] = 1e30;
    const auto cross = [&](int q, int r) {
        // Seeds at 0 and 4 meet at (16 - 0) / 8 = 2, halfway; past that point the later sample's
        // parabola is the lower.
        return ((f[size_t(q)] + double(q) * q) - (f[size_t(r)] + double(r) * r)) / (2.0 * (q - r));
    };
    for (int q = 1; q < n; ++q) {
        // A parabola that the new one undercuts at or before the start of its own span is never
        // lowest, so it is dropped and the crossing taken again with the one before.
        double s = cross(q, v[size_t(k)]);
        while (k > 0 && s <= z[size_t(k)]) s = cross(q, v[size_t(--k)]);
        v[size_t(++k)] = q;
        z[size_t(k)] = s;
        z[size_t(k) + 1] = 1e30;
    }
    // Samples and spans both ascend, so k only moves forward and one sweep fills the line.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[size_t(k) + 1] < q) ++k;
        const double gap = double(q - v[size_t(k)]);
        d[first + size_t(q) * stride] = float(gap * gap + f[size_t(v[size_t(k)])]);
    }
}

/// Metres from each texel to the nearest texel where `seeded`, by exact distance transform over the grid.
std::vector<float> DistanceTo(const std::vector<Edge>& edges, Edge seeded, int width, int height) {
    std::vector<float> d(edges.size());
    for (size_t i = 0; i < edges.size(); ++i) d[i] = edges[i] == seeded ? 0.0f : Unreached;
    // The row pass adds its squared step to the squared step the column pass left. A seed 3
    // columns and 4 rows away gives 9 + 16 = 25, so 5 texels or 12.5 m. With no seed the result is
    // 2,500 km, which loses to any real distance.
    for (int x = 0; x < width; ++x) DistanceAlongLine(d, size_t(x), size_t(width), height);
    for (int y = 0; y < height; ++y) DistanceAlongLine(d, size_t(y) * size_t(width), 1, width);
    for (float& v : d) v = std::sqrt(v) * ShoreTexel;
    return d;
}

// Row 0 is the north edge, so y falls as the row rises: texel (0, 0) has its centre at (-698.75,
// 388.75).
Vec2 TexelCentre(int x, int y) {
    return {ShoreArea.Min.x + (float(x) + 0.5f) * ShoreTexel, ShoreArea.Max.y - (float(y) + 0.5f) * ShoreTexel};
}

}  // namespace

size_t ShoreTexelOf(Vec2 p) {
    // A point on the east edge gives 1400 / 2.5 = 560, one past the last column; the clamp brings
    // it back to 559.
    const int x = std::clamp(int((p.x - ShoreArea.Min.x) / ShoreTexel), 0, ShoreWidth - 1);
    const int y = std::clamp(int((ShoreArea.Max.y - p.y) / ShoreTexel), 0, ShoreHeight - 1);
    return size_t(y) * size_t(ShoreWidth) + size_t(x);
}

std::vector<float> ShoreDistances(const Layout& layout) {
    const int width = ShoreWidth, height = ShoreHeight;
    std::vector<Edge> edges(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            edges[size_t(y) * size_t(width) + size_t(x)] = EdgeAt(layout, TexelCentre(x, y));
    std::vector<float> out = DistanceTo(edges, Edge::Beach, width, height);
    const std::vector<float> wall = DistanceTo(edges, Edge::Wall, width, height);
    // 30 m from a beach and 5 m from a wall gives min(30, 5 + 20) = 25.
    for (size_t i = 0; i < out.size(); ++i) out[i] = std::min(out[i], wall[i] + QuayShallows);
    return out;
}

std::vector<uint8_t> PaintShore(const Layout& layout) {
    const std::vector<float> metres = ShoreDistances(layout);
    std::vector<uint8_t> rgba(metres.size() * 4);
    for (int y = 0; y < ShoreHeight; ++y)
        for (int x = 0; x < ShoreWidth; ++x) {
            const size_t i = size_t(y) * size_t(ShoreWidth) + size_t(x);
            const Vec2 p = TexelCentre(x, y) / FoamScale;
            const float fray = ValueNoise(p, 11) * 0.65f + ValueNoise(p * 3.1f, 12) * 0.35f;
            // Capped before the cast, so far water stays at 255 instead of wrapping. 20 m gives
            // 40: each step is half a metre.
            rgba[i * 4 + 0] = uint8_t(std::lround(std::min(metres[i] / ShoreReach, 1.0f) * 255));
            rgba[i * 4 + 1] = uint8_t(std::lround(fray * 255));
            rgba[i * 4 + 2] = 0;
            rgba[i * 4 + 3] = 255;
        }
    return rgba;
}

std::shared_ptr<engine::Mesh> SeaMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        MeshWriter w;
        const Vec2 size = ShoreArea.Size();
        const auto corner = [&](float x, float z) {
            return std::pair{Vec3(x, SeaLevel, z), (Vec2(x, z) - ShoreArea.Min) / size};
        };
        const auto [a, ua] = corner(-SeaReach, SeaReach);
        const auto [b, ub] = corner(SeaReach, SeaReach);
        const auto [c, uc] = corner(SeaReach, -SeaReach);
        const auto [d, ud] = corner(-SeaReach, -SeaReach);
        w.Quad(a, b, c, d, Vec3(1), {1, 1, 1, 1}, {ua, ub, uc, ud});
        return engine::Mesh::Create(w.Finish("Sea"));
    }();
    return mesh;
}

std::shared_ptr<engine::Material> SeaMaterial() {
    static const std::shared_ptr<engine::Material> water = [] {
        auto m = engine::Material::Create("Sea", engine::ShadingModel::Water, {Palette::Hex(0x2aa7c9), 1});
        m->SetFloat(engine::MaterialSlot::Gloss, 0.8f);
        engine::TextureOptions options;
        // The sheet's coordinates run far outside 0 to 1, about -3.8 to 4.8 from west to east.
        // Clamping stretches the border texels over that water; repeating would show the island's
        // shore again.
        options.wrap = engine::TextureWrap::Clamp;
        options.filter = engine::TextureFilter::Linear;
        m->SetMainTexture(engine::Texture::FromPainter(
            "ShoreDistance", ShoreWidth, ShoreHeight, 1, [] { return PaintShore(CityLayout()); }, options));
        return m;
    }();
    return water;
}

}  // namespace Content::City
