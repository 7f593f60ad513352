/*
 * Turns sprites and raw textures into UI mesh geometry in the rectangle's local space.
 * Image::Populate picks one of three builders: a single quad, a grid of up to nine quads with
 * fixed borders, or a partial bar or radial fan. Positions and uvs are derived together, so a cut
 * shape shows the matching part of the picture instead of a squeezed one. RawImage builds a plain
 * quad or a fan approximating an ellipse.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, Vec2 size, Vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->pixelSize = size;
    s->border = border;
    return s;
}

std::shared_ptr<Texture> Image::MainTexture() const { return Sprite ? Sprite->texture : nullptr; }

Vec2 Image::PreferredSize() const {
    // Negative tells layout that there is no opinion; SetNativeSize tests for a sprite first so
    // that this value never becomes a size.
    if (!Sprite) return Vec2{-1};
    return Sprite->pixelSize / Sprite->pixelsPerUnit;
}

void Image::SetNativeSize() {
    if (Sprite) Rect().SetSize(PreferredSize());
}

void Image::Populate(UiMesh& mesh) const {
    Vec4 c = Color;
    // Slicing needs a sprite with at least one non-zero border; without that a sliced image falls
    // through to the simple quad. PopulateSliced relies on this test when it dereferences Sprite.
    if (Type == ImageType::Sliced && Sprite && Sprite->border != Vec4{0})
        PopulateSliced(mesh, c);
    else if (Type == ImageType::Filled)
        PopulateFilled(mesh, c);
    else
        PopulateSimple(mesh, c);
}

namespace {
Vec2 UvMin(const Sprite* s) { return s ? s->uvMin : Vec2{0}; }
Vec2 UvMax(const Sprite* s) { return s ? s->uvMax : Vec2{1}; }

/// The drawn rectangle: the whole rect, or the largest one of the sprite's aspect centred on the pivot side.
engine::ui::Rect DrawnRect(const engine::ui::Rect& r, const Sprite* s, bool preserveAspect, const Vec2& pivot) {
    // A sprite without a positive size has no usable aspect, so the full rectangle is kept.
    if (!preserveAspect || !s || s->pixelSize.x <= 0 || s->pixelSize.y <= 0) return r;
    float aspect = s->pixelSize.x / s->pixelSize.y;
    Vec2 size = r.size;
    if (size.x / std::max(size.y, 1e-6f) > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    // The pivot shares out the unused space: a square sprite in a 200 x 100 rectangle is drawn 100
    // x 100, and pivot x 0.5 moves it 50 to the right.
    Vec2 min = r.min + (r.size - size) * pivot;
    return {min, size};
}
}  // namespace

void Image::PopulateSimple(UiMesh& mesh, const Vec4& color) const {
    auto r = DrawnRect(Rect().LocalRect(), Sprite.get(), PreserveAspect, Rect().Pivot());
    mesh.Quad(r.min, r.Max(), UvMin(Sprite.get()), UvMax(Sprite.get()), color);
}

void Image::PopulateSliced(UiMesh& mesh, const Vec4& color) const {
    auto r = Rect().LocalRect();
    const auto& s = *Sprite;
    // Converts border pixels to uv: a 100 pixel wide sprite spanning uv 0.5 to 1 has 0.005 per
    // pixel, so a 20 pixel border covers 0.1.
    Vec2 uvPerPixel = (s.uvMax - s.uvMin) / s.pixelSize;
    // Borders keep their size unless the rectangle is too small for both.
    Vec2 lo{s.border.x / s.pixelsPerUnit, s.border.y / s.pixelsPerUnit};
    Vec2 hi{s.border.z / s.pixelsPerUnit, s.border.w / s.pixelsPerUnit};
    for (int axis = 0; axis < 2; ++axis) {
        float total = lo[axis] + hi[axis];
        if (total > r.size[axis] && total > 0) {
            // Both borders shrink by the same factor: 20 + 20 in a width of 30 gives k = 0.75 and
            // 15 each, leaving no middle. The uvs below still use the full border, so corners are
            // scaled, not cropped.
            float k = r.size[axis] / total;
            lo[axis] *= k;
            hi[axis] *= k;
        }
    }
    float xs[4] = {r.min.x, r.min.x + lo.x, r.Max().x - hi.x, r.Max().x};
    float ys[4] = {r.min.y, r.min.y + lo.y, r.Max().y - hi.y, r.Max().y};
    float us[4] = {s.uvMin.x, s.uvMin.x + s.border.x * uvPerPixel.x, s.uvMax.x - s.border.z * uvPerPixel.x, s.uvMax.x};
    float vs[4] = {s.uvMin.y, s.uvMin.y + s.border.y * uvPerPixel.y, s.uvMax.y - s.border.w * uvPerPixel.y, s.uvMax.y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Skips cells with no area, such as the sides of a zero border or a squeezed-out
            // middle.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.Quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
        }
}

void Image::PopulateFilled(UiMesh& mesh, const Vec4& color) const {
    float amount = Clamp01(FillAmount);
    if (amount <= 0) return;
    auto r = DrawnRect(Rect().LocalRect(), Sprite.get(), PreserveAspect, Rect().Pivot());
    Vec2 uvLo = UvMin(Sprite.get()), uvHi = UvMax(Sprite.get());
    // Maps a point in the drawn rectangle to its uv; the floor on the size avoids dividing by
    // zero.
    auto uvAt = [&](const Vec2& p) { return uvLo + (uvHi - uvLo) * ((p - r.min) / glm::max(r.size, Vec2{1e-6f})); };
    if (Fill != FillMethod::Radial360) {
        int axis = Fill == FillMethod::Horizontal ? 0 : 1;
        Vec2 lo = r.min, hi = r.Max();
        // A bar 200 wide at amount 0.25 covers the first 50 units from origin 0, or the last 50
        // from any other origin.
        if (Origin == 0)
            hi[axis] = r.min[axis] + r.size[axis] * amount;
        else
            lo[axis] = r.Max()[axis] - r.size[axis] * amount;
        mesh.Quad(lo, hi, uvAt(lo), uvAt(hi), color);
        return;
    }
    // A fan from the centre over the swept angle, measured as if the rectangle were square (a timer reads the
    // same on a wide image); the corners inside the sweep keep the fan exact.
    Vec2 centre = r.Center();
    const Vec2 half{0.5f};
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};  // degrees, counter-clockwise from +x
    float start = kOriginAngle[std::clamp(Origin, 0, 3)];
    float sweep = 360.0f * amount * (FillClockwise ? -1.0f : 1.0f);
    // Finds where a ray at this angle leaves a unit square, then stretches that point to the
    // rectangle. The nearer of the vertical and horizontal edges wins; the huge value stands for a
    // ray parallel to an edge. At 45 degrees it lands exactly on the corner.
    auto boundary = [&](float deg) {
        Vec2 d{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty) * r.size;
    };
    std::vector<float> angles{start};
    float cornerAngle = std::atan2(half.y, half.x) * kRad2Deg;
    float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
    std::vector<float> inside;
    // The sweep can run from -450 to 540 degrees, so the corner angles are repeated over four
    // turns to cover it. Starting at -90 and sweeping -180 finds -135 (t = 0.25) and -225 (t =
    // 0.75), which makes three triangles.
    for (int turn = -2; turn <= 1; ++turn)
        for (float c : corners) {
            float a = c + 360.0f * turn;
            float t = (a - start) / sweep;
            if (t > 0 && t < 1) inside.push_back(a);
        }
    // Ordering by progress along the sweep works in both directions; plain angle order would be
    // backwards for a clockwise fill.
    std::sort(inside.begin(), inside.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(start + sweep);
    UiVertex c{centre, uvAt(centre), color};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = boundary(angles[i]), b = boundary(angles[i + 1]);
        mesh.Triangle(c, {a, uvAt(a), color}, {b, uvAt(b), color});
    }
}

void RawImage::Populate(UiMesh& mesh) const {
    auto r = Rect().LocalRect();
    Vec2 uvLo{UvRect.x, UvRect.y}, uvHi{UvRect.x + UvRect.z, UvRect.y + UvRect.w};
    if (!Round) {
        mesh.Quad(r.min, r.Max(), uvLo, uvHi, Color);
        return;
    }
    auto at = [&](Vec2 unit) {  // unit: -1..1 across the rectangle
        Vec2 t = unit * 0.5f + Vec2{0.5f};
        return UiVertex{r.min + r.size * t, uvLo + (uvHi - uvLo) * t, Color};
    };
    // Fewer than 8 segments are raised to 8, so a zero or negative count still draws a closed
    // shape.
    const int n = std::max(Segments, 8);
    UiVertex centre = at(Vec2{0});
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * kPi * float(i) / float(n), a1 = 2 * kPi * float(i + 1) / float(n);
        // The later angle comes first to give the same winding as UiMesh::Quad.
        mesh.Triangle(centre, at({std::cos(a1), std::sin(a1)}), at({std::cos(a0), std::sin(a0)}));
    }
}

}  // namespace engine::ui
