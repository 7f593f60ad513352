/*
 * Grows the cape as a grid of points, strand by strand from the shoulders down, then surfaces that
 * grid once for each facing. Strands and Rows must both be at least 2, since each count minus one
 * is a divisor.
 */
#include "content/kit/body/cape.h"

#include <cmath>

#include "content/kit/surface.h"

namespace Content::Kit {

using engine::Vec3;

void Cape(Mesh& out, const Figure& figure, const SolvedPose& r, const Pose& p, const CapeStyle& style) {
    constexpr float kShade = 0.8f;  ///< the fold row a little darker
    Grid g(size_t(style.Rows));
    engine::Quat q = r.turn[size_t(+Bone::Chest)];
    Vec3 chest = r.at[size_t(+Bone::Chest)];
    Vec3 wind = engine::Normalized(p.wind);
    float h = figure.body.Height;
    for (int j = 0; j < style.Strands; j++) {
        float u = float(j) / float(style.Strands - 1) * 2 - 1;
        Vec3 at = chest + q * Vec3{u * style.Width, 0.265f - 0.025f * u * u, -0.085f + 0.075f * u * u};
        for (int i = 0; i < style.Rows; i++) {
            Vec3 hang = q * Vec3{0, -0.45f, -0.8f - 0.5f * u * u};
            // The wind's share is 0, then 0.75, then 1 from row 2 on, so the cloth leaves the back
            // before it streams.
            Vec3 d = engine::Normalized(glm::mix(hang, wind, std::min(1.0f, float(i) * 0.75f)) +
                                        q * Vec3{u * 0.27f, -0.22f * u * u, 0});
            Vec3 across = glm::cross(d, q * Vec3{1, 0, 0});
            float ripple = std::sin((p.flutter - float(i) * 80 + u * 60) * engine::kDeg2Rad);
            float fold = (j % 2 ? style.Fold : -style.Fold) + 0.04f * ripple;
            // The fold grows from nothing at the shoulders to full at the hem: with six rows, row
            // 2 gets 0.4 of it. Height goes on last because everything before is in the standard
            // body's size.
            g[size_t(i)].push_back(
                {(at + across * (float(i) / float(style.Rows - 1)) * fold) * h, {+Bone::Chest, +Bone::Chest, 0}});
            at += d * (i ? 0.15f - 0.025f * std::abs(u) : 0.11f);
        }
    }
    auto paint = [&](int i, int) { return i == 4 ? Shade(style.cloth, kShade) : style.cloth; };
    Surface(out, g, false, paint, 50, Facing::Outward);
    Surface(out, g, false, paint, 50, Facing::Inward);
}

}  // namespace Content::Kit
