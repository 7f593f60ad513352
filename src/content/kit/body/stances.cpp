/*
 * Makes standing poses out of leg and arm targets, with Sign mirroring one set of numbers for both
 * sides.
 */
#include "content/kit/body/stances.h"

namespace Content::Kit {

using engine::Vec3;

namespace {
constexpr float kBallToAnkleUp = 0.07f;    ///< m
constexpr float kBallToAnkleBack = 0.12f;  ///< m
constexpr float kGroundClearance = 0.02f;  ///< m: the ball's joint over the ground
}  // namespace

LegTarget Planted(float x, float z, float pitch, float yaw) {
    Vec3 ball{x, kGroundClearance, z};
    // The foot turns about its ball, so pitching it lifts or lowers the ankle while the ball stays
    // put. Unturned, the ankle is 0.09 m up and 0.12 m behind the ball.
    return {ball + engine::Euler(pitch, yaw, 0) * Vec3{0, kBallToAnkleUp, -kBallToAnkleBack}, pitch, yaw};
}

Pose Stand(Side weight, float width, float look) {
    float s = Sign(weight);
    Pose p;
    p.hips = {s * 0.03f, 0.958f, 0};
    p.pelvis = {0, s * 5, s * 4};
    p.chest = {-2, -s * 4, -s * 3};
    p.head = {1, look, s * 2};
    for (Side side : kSides) {
        float k = Sign(side);
        bool loaded = side == weight;
        // The free foot stands wider and further forward: at the default width its ball is 0.19 m
        // out, the loaded one 0.13 m.
        p.Leg(side) = Planted(k * (width + (loaded ? 0 : 0.06f)), loaded ? 0.1f : 0.19f, 0, k * (loaded ? 8 : 20));
        p.Arm(side) = {{k * 0.07f, -0.512f, 0.05f}, {k * 0.4f, 0, -1}};
    }
    return p;
}

ArmTarget OnHip(Side side) {
    float s = Sign(side);
    return {{s * 0.03f, -0.37f, 0.02f}, {s, 0, -0.8f}, {-10, 0, 0}};
}

}  // namespace Content::Kit
