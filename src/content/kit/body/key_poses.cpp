#include "content/kit/body/key_poses.h"

#include "content/kit/body/stances.h"

namespace Content::Kit::KeyPoses {

using engine::Vec3;

namespace {
Pose Make(Vec3 hips, Vec3 pelvis, Vec3 chest, Vec3 head, LegTarget left, LegTarget right, ArmTarget armL,
          ArmTarget armR, Vec3 wind, float flutter = 0) {
    Pose p;
    p.hips = hips, p.pelvis = pelvis, p.chest = chest, p.head = head;
    p.Leg(Side::Left) = left, p.Leg(Side::Right) = right;
    p.Arm(Side::Left) = armL, p.Arm(Side::Right) = armR;
    p.wind = wind, p.flutter = flutter;
    return p;
}
}  // namespace

Pose Punch() {
    return Make({0, 0.83f, 0.05f}, {8, -18, 0}, {16, -42, 0}, {2, -4, 0}, Planted(-0.16f, 0.52f),
                Planted(0.14f, -0.52f, 42, 12), {{0.08f, -0.06f, 0.22f}, {-0.3f, -1, -0.4f}},
                {{-0.06f, 0.03f, 0.54f}, {1, -0.5f, 0}}, {-0.2f, -0.55f, -1});
}

Pose Kick() {
    return Make({0, 0.96f, 0}, {-28, -45, 22}, {-16, -40, 30}, {0, -8, 8}, Planted(-0.12f, -0.02f, 10, -65),
                {{0.04f, 1.42f, 0.8f}, -25, -20, {-0.6f, 1, 0}}, {{0.02f, 0, 0.27f}, {-0.4f, -1, 0}},
                {{0.28f, -0.38f, -0.12f}, {0.3f, 0.3f, -1}}, {0, -0.8f, -0.8f}, 90);
}

Pose Aim() {
    return Make({0, 0.9f, 0}, {4, 35, 0}, {9, 42, 0}, {9, 6, -9}, Planted(-0.14f, 0.36f, 0, 12),
                Planted(0.24f, -0.2f, 0, 55), {{0.22f, -0.02f, 0.33f}, {-0.3f, -1, 0}},
                {{-0.07f, -0.03f, 0.27f}, {1, -0.7f, -0.2f}}, {-0.4f, -1, -0.35f});
}

Pose Fly() {
    return Make({0, 1.1f, -0.1f}, {68, 0, 0}, {56, -8, 0}, {8, 0, 0}, {{-0.1f, 0.92f, -0.7f}, 150, 0, {0, -1, 0.3f}},
                {{0.07f, 0.72f, -0.92f}, 140, 0, {0, -1, 0.3f}}, {{-0.12f, -0.27f, -0.42f}, {0, 1, 0}},
                {{-0.02f, 0.22f, 0.5f}, {1, -1, 0}}, {0, -0.05f, -1}, 40);
}

Pose Swing() {
    return Make({0, 0.72f, 0.1f}, {-42, 0, 0}, {-22, 6, 6}, {-10, 0, 0}, {{-0.1f, 0.36f, 0.34f}, 40, 0, {0, 1, 1}},
                {{0.08f, 0.46f, 0.9f}, 10, 0, {0, 1, 0.3f}}, {{-0.36f, -0.14f, -0.32f}, {0, -1, -0.3f}},
                {{0.02f, 0.36f, 0.36f}, {1, -0.5f, 0.3f}}, {0, -0.3f, -1}, 200);
}

Pose Land() {
    return Make({0, 0.43f, -0.18f}, {42, 0, 0}, {68, -14, -10}, {8, 0, 0},
                {Planted(-0.3f, 0.24f, 0, -18).ankle, 0, -18, {-0.5f, 0.6f, 1}},
                {Planted(0.2f, -0.62f, 68).ankle, 68, 0, {0.1f, -1, 0.7f}}, {{-0.42f, 0.14f, -0.28f}, {0, 1, -0.2f}},
                {{0.02f, -0.47f, 0.1f}, {1, 0, -0.5f}}, {0, 0.45f, -1}, 120);
}

}  // namespace Content::Kit::KeyPoses
