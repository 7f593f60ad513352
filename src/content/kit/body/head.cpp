/*
 * Shapes the head and what sits on it from one analytic skull surface. Skull turns an angle and a
 * height into a point, HeadShell samples it into a grid of rows, and Head and Hair are lists of
 * such rows. Because they share that surface, a change to its tables moves skin and hair together.
 * Everything here is bound rigidly to the head bone.
 */
#include "content/kit/body/head.h"

#include <cmath>

#include "content/kit/detail.h"
#include "content/kit/shapes.h"

namespace Content::Kit {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {
float SinD(float a) { return std::sin(a * engine::kDeg2Rad); }
float CosD(float a) { return std::cos(a * engine::kDeg2Rad); }
const Skin kHead{+Bone::Head, +Bone::Head, 0};
}  // namespace

// Three height tables give the half width, half depth and forward shift of a slice. At 1.67 the
// front lies at 0.012 + 0.104 * 0.93 = 0.109. Both radii reach 0 at 1.835, where the slice shrinks
// to the crown point.
Vec3 Skull(const Proportions& b, float angle, float y, float grow) {
    float rx = Lookup({{1.555f, 0.03f * b.Jaw},
                       {1.595f, 0.07f * b.Jaw},
                       {1.67f, 0.092f},
                       {1.75f, 0.095f},
                       {1.805f, 0.074f},
                       {1.835f, 0}},
                      y);
    float rz = Lookup(
        {{1.555f, 0.032f}, {1.595f, 0.078f}, {1.67f, 0.104f}, {1.75f, 0.109f}, {1.805f, 0.086f}, {1.835f, 0}}, y);
    float forward = Lookup({{1.555f, 0.066f}, {1.595f, 0.03f}, {1.67f, 0.012f}, {1.835f, 0}}, y);
    float c = CosD(angle);
    // The eighth power confines the flattening to angles near the front and back: 7% at 0 degrees,
    // but about 0.4% at 45.
    Vec3 p{rx * SinD(angle), y, forward + rz * c * (1 - 0.07f * std::pow(c, 8.0f))};  // a flatter face
    // The push is level up to 1.74 and tilts upwards above it. Without that cap the crown would
    // have no direction to grow in, as it lies on the axis.
    return p + engine::Normalized(p - Vec3{0, std::min(y, 1.74f), 0}) * grow;
}

void HeadShell(Mesh& out, const Proportions& b, const std::vector<ShellRow>& rows, float span, float crease) {
    Grid g;
    bool wrap = span >= 180;
    // A closed ring keeps at least 6 sides, however low the detail share.
    int sides = wrap ? std::max(6, int(float(10 + 4 * b.Fine) * DetailShare() + 0.5f)) : SidesAt(4 + 4 * b.Fine);
    for (const ShellRow& r : rows) {
        auto& row = g.emplace_back();
        // An open piece needs one more column than it has sides to reach +span. A closed one
        // leaves it out, since +180 would repeat the column at -180.
        for (int j = 0; j < sides + (wrap ? 0 : 1); j++) {
            float a = span * (2.0f * float(j) / float(sides) - 1);
            // Heights are looked up by the absolute angle, so left and right match.
            float y = Lookup({{0, r.y.x}, {45, r.y.y}, {100, r.y.z}, {150, r.y.w}}, std::abs(a));
            row.push_back({Skull(b, a, y, r.grow), kHead});
        }
    }
    Surface(
        out, g, wrap, [&](int i, int) { return rows[size_t(i)].paint; }, crease);
}

void Hair(Mesh& out, const Proportions& b, const Paint& m, float nape, float puff) {
    // The first row lies 2 mm off the skull and the second at full puff, which gives the hairline
    // a thick edge. The last row collapses to the crown, lifted by puff: 1.835 + 0.02 = 1.855 by
    // default.
    HeadShell(out, b,
              {{{1.772f, 1.765f, 1.68f, nape}, 0.002f, m},
               {{1.8f, 1.785f, 1.75f, 1.74f}, puff, m},
               {{1.825f, 1.82f, 1.81f, 1.805f}, puff * 1.2f, m},
               {Vec4{1.835f}, puff, m}});
}

void Brim(Mesh& out, const Paint& m, float y, float z, float pitch) {
    Loft(out,
         {{{0, y - 0.004f, z}, 0, 0, m, kHead},
          {{0, y, z}, 0.088f, 0.085f, m, kHead, {pitch, 0, 0}},
          {{0, y + 0.022f, z * 0.7f}, 0, 0, m, kHead}},
         8, 0.8f, 40);
}

void Head(Mesh& out, const Proportions& b, const Paint& skin, const Face& face) {
    Mesh m;
    HeadShell(m, b,
              {{Vec4{1.555f}, 0, skin},
               {Vec4{1.595f}, 0, skin},
               {Vec4{1.67f}, 0, skin},
               {Vec4{1.75f}, 0, skin},
               {Vec4{1.8f}, 0, skin}});
    bool far = DetailShare() < 1;  // a face is a few pixels there: skin alone
    // Lips, eyes and brows are printed while the mesh holds just the skull shell; ears and nose
    // are added afterwards.
    Stencil print(m);
    if (!far)
        print.Print(View::Front, {{-0.027f, 1.628f}, {-0.012f, 1.618f}, {0.012f, 1.618f}, {0.027f, 1.628f}}, face.lips);
    if (face.eyes && !far) {
        print.Pair(View::Front, {{0.02f, 1.696f}, {0.055f, 1.694f}, {0.064f, 1.708f}, {0.027f, 1.713f}},
                   Hex(Palette::White));
        // The iris follows the white because it lies on top of it.
        print.Pair(View::Front, Rect(0.031f, 1.695f, 0.048f, 1.713f), face.iris);
        // Frown lowers the inner corners alone: 0.005 takes them from 1.723 and 1.735 to 1.718 and
        // 1.73, and the outer ends stay.
        print.Pair(View::Front,
                   {{0.016f, 1.723f - face.frown}, {0.068f, 1.724f}, {0.06f, 1.735f}, {0.016f, 1.735f - face.frown}},
                   face.brow);
        // Ears share the condition of the eyes, so a face with eyes off has neither.
        for (Side side : kSides) {  // ears
            float s = Sign(side);
            Rod(m, {s * 0.086f, 1.655f, 0.008f}, {s * 0.096f, 1.71f, -0.004f}, 0.008f, 0.018f, skin, 3, kHead);
        }
    }
    Point bridge{{0, 1.715f, 0.106f}, kHead}, base{{0, 1.645f, 0.105f}, kHead};
    // Repeating one point across the top and bottom rows closes the nose to a point at both ends.
    // Its tip at z 0.134 stands about 25 mm proud of the skull.
    Grid nose{{bridge, bridge, bridge},
              {{{-0.02f, 1.655f, 0.1f}, kHead}, {{0, 1.658f, 0.134f}, kHead}, {{0.02f, 1.655f, 0.1f}, kHead}},
              {base, base, base}};
    Surface(m, nose, false, [&](int, int) { return skin; });
    out.Append(m);
}

}  // namespace Content::Kit
