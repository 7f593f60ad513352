/*
 * Builds a clothed human body as one skinned mesh by joining rings of points into tubes. Joint
 * places the bones for given proportions; Arm, Leg and HandPart describe left-side rings, which
 * LimbPart mirrors, scales and moves to the joint. DressedBody makes the torso, lets the tailor
 * mark it, then adds limbs, hands and shoes. FinishFigure has to come last and run once, because
 * it scales the mesh in place and fills in the joints.
 */
#include "content/kit/body/figure.h"

#include <cmath>

#include "content/kit/detail.h"
#include "content/kit/shapes.h"

namespace Content::Kit {

using engine::Vec3;

namespace {
Skin On(Bone b) { return {+b, +b, 0}; }
// `t` is the second bone's share: 0 follows `a` alone, 1 follows `b` alone.
Skin Between(Bone a, Bone b, float t) { return {+a, +b, t}; }
Paint Black() { return Hex(Palette::Black); }
}  // namespace

Outfit Outfit::Casual(const Paint& skin, const Paint& top, const Paint& legs) {
    // The values are matched to Outfit's fields by position, so reordering those fields would
    // change the colours without an error.
    return {skin, top, top, skin, skin, top, legs, legs, Black(), Hex(Palette::White), skin};
}

// Gives positions before the Height scale, which FinishFigure applies to mesh and joints alike.
Vec3 Joint(const Proportions& p, Bone b) {
    Side side = IsRight(b) ? Side::Right : Side::Left;
    // Zero for the bones on the centre line. This relies on the enum listing every paired bone
    // from ShoulderL onwards.
    float s = +LeftOf(b) >= +Bone::ShoulderL ? Sign(side) : 0;
    float arm = s * RigSize::ShoulderSpan * p.Shoulders, leg = s * RigSize::HipSpan * p.Hips;
    switch (LeftOf(b)) {
        case Bone::Hips:
            return {0, RigSize::HipsY, 0};
        case Bone::Spine:
            return {0, 1.09f, 0};
        case Bone::Chest:
            return {0, 1.26f, 0};
        case Bone::Neck:
            return {0, 1.5f, -0.01f};
        case Bone::Head:
            return {0, 1.6f, 0};
        case Bone::ShoulderL:
            return {s * 0.04f, 1.43f, 0};
        case Bone::UpperArmL:
            return {arm, RigSize::ShoulderY, 0};
        case Bone::ForearmL:
            return {arm, RigSize::ShoulderY - RigSize::UpperArm, 0};
        case Bone::HandL:
            return {arm, RigSize::ShoulderY - RigSize::UpperArm - RigSize::Forearm, 0};
        case Bone::ThighL:
            return {leg, 0.93f, 0};
        case Bone::ShinL:
            return {leg, 0.93f - RigSize::Thigh, 0};
        case Bone::FootL:
            return {leg, 0.93f - RigSize::Thigh - RigSize::Shin, 0};
        case Bone::ToeL:
            return {leg, 0.02f, 0.12f};
        default:
            return {0, 0, 0};
    }
}

Skin Sided(const Skin& leftSkin, Side side) {
    return {+OnSide(Bone(leftSkin.a), side), +OnSide(Bone(leftSkin.b), side), leftSkin.t};
}

// Rings come by value because they are edited here. Their x is an offset from the joint, with
// negative values towards the midline on both sides, while y and z are body positions. Mirroring
// the rings and not finished triangles lets Loft wind both sides the same way.
void LimbPart(Mesh& out, const Proportions& body, Bone root, Side side, std::vector<Ring> rings, int sides, float boxy,
              float crease) {
    float s = Sign(side);
    float x = Joint(body, OnSide(root, side)).x;
    for (Ring& r : rings) {
        r.c.x = r.c.x * s + x;
        // A mirror across x reverses turns about z, so the sleeve's 80 degrees must change sign
        // with the side.
        r.tilt.z *= s;
        r.rx *= body.Limbs;
        r.rz *= body.Limbs;
        r.skin = Sided(r.skin, side);
    }
    Loft(out, rings, sides, boxy, crease);
}

namespace {

std::vector<Ring> TorsoRings(const Proportions& b, const Outfit& o) {
    // Depth grows more slowly than width: Shoulders of 1.21 makes the chest 1.21 times as wide but
    // 1.1 times as deep.
    float s = b.Shoulders, w = b.Waist, h = b.Hips, deep = std::sqrt(s);
    auto spine = [](float t) { return Between(Bone::Hips, Bone::Chest, t); };
    // Blends the rings between hips and waist: Hips 1 and Waist 0.8 give 0.9 and then 0.85.
    float hw = glm::mix(h, w, 0.5f), hw3 = glm::mix(h, w, 0.75f);
    // Bust is added to both the centre and the depth of the chest ring. With Shoulders 1 the back
    // stays at 0.008 - 0.128 = -0.12 while the front moves out by twice Bust.
    return {{{0, 0.83f, 0}, 0.03f, 0.06f, o.Legs, spine(0)},
            {{0, 0.95f, -0.012f}, 0.164f * h, 0.112f * h, o.Legs, spine(0)},
            {{0, 1.02f, -0.002f}, 0.156f * hw, 0.108f * hw, o.Belt, spine(0.05f)},
            {{0, 1.06f, 0}, 0.152f * hw3, 0.105f * hw3, o.Top, spine(0.2f)},
            {{0, 1.16f, 0.004f}, 0.146f * w, 0.104f * w, o.Top, spine(0.55f)},
            {{0, 1.32f, 0.008f + b.Bust}, 0.182f * s, 0.128f * deep + b.Bust, o.Top, spine(1)},
            {{0, 1.44f, -0.004f}, 0.18f * s, 0.108f * deep, o.Top, spine(1)},
            {{0, 1.525f, -0.012f}, 0.068f * s, 0.068f * deep, o.Neck, spine(1), {14, 0, 0}},
            {{0, 1.63f, -0.004f}, 0.046f * s, 0.048f * deep, o.Neck, On(Bone::Head)}};
}

// The sleeve starts inside the chest and its rings turn 80, 48 and 12 degrees, so the shoulder does not puff.
void Arm(Mesh& out, const Proportions& b, const Outfit& o, Side side) {
    LimbPart(out, b, Bone::UpperArmL, side,
             {{{-0.13f, 1.44f, -0.005f}, 0.062f, 0.07f, o.Top, Between(Bone::Chest, Bone::ShoulderL, 0.5f), {0, 0, 80}},
              {{-0.016f, 1.412f, -0.002f},
               0.06f,
               0.066f,
               o.Top,
               Between(Bone::ShoulderL, Bone::UpperArmL, 0.6f),
               {0, 0, 48}},
              {{0.002f, 1.35f, 0}, 0.06f, 0.063f, o.Top, On(Bone::UpperArmL), {0, 0, 12}},
              {{0, 1.26f, 0.002f}, 0.052f, 0.057f, o.Sleeve, On(Bone::UpperArmL)},
              {{0, 1.145f, -0.003f}, 0.042f, 0.042f, o.Forearm, Between(Bone::UpperArmL, Bone::ForearmL, 0.5f)},
              {{0, 1.06f, 0}, 0.047f, 0.047f, o.Forearm, On(Bone::ForearmL)},
              {{0, 0.89f, 0}, 0.03f, 0.032f, o.Forearm, Between(Bone::ForearmL, Bone::HandL, 0.4f)}},
             b.Fine ? 10 : 8);
}

void Leg(Mesh& out, const Proportions& b, const Outfit& o, Side side) {
    // Dividing the top ring by Limbs cancels the scaling in LimbPart, so the leg keeps the same
    // size where it enters the hips, however thick the limbs.
    LimbPart(out, b, Bone::ThighL, side,
             {{{-0.012f, 1.0f, -0.004f},
               0.072f / b.Limbs,
               0.088f / b.Limbs,
               o.Legs,
               Between(Bone::Hips, Bone::ThighL, 0.2f)},
              {{-0.002f, 0.87f, -0.002f}, 0.09f, 0.102f, o.Legs, Between(Bone::Hips, Bone::ThighL, 0.8f)},
              {{0, 0.72f, 0.008f}, 0.084f, 0.09f, o.Legs, On(Bone::ThighL)},
              {{0, 0.58f, 0.006f}, 0.066f, 0.068f, o.Legs, Between(Bone::ThighL, Bone::ShinL, 0.08f)},
              {{0, 0.51f, 0.006f}, 0.06f, 0.062f, o.Shins, Between(Bone::ThighL, Bone::ShinL, 0.5f)},
              {{0.002f, 0.4f, -0.008f}, 0.064f, 0.066f, o.Shins, On(Bone::ShinL)},
              {{0, 0.1f, -0.005f}, 0.044f, 0.047f, o.Shins, Between(Bone::ShinL, Bone::FootL, 0.4f)}},
             b.Fine ? 10 : 8);
}

}  // namespace

// Palm faces the thigh; each finger joint bends by the body's curl. Plain bodies have one mitten of fingers.
void HandPart(Mesh& out, const Proportions& b, const Outfit& o, Side side) {
    const Paint& m = o.Glove;
    const Skin hand = On(Bone::HandL);
    auto fingers = [&](std::vector<Ring> rings, float z, float width) {
        Vec3 p{0, 0.795f, z};
        // Each ring is tilted midway between the segments it joins. With a Curl of 20 the rings
        // turn 10, 30 and 50 degrees and the two segments between them 20 and 40.
        for (int k = 0; k < 3; k++) {
            rings.push_back({p,
                             0.019f - float(k) * 0.003f,
                             width * (1 - float(k) * 0.1f),
                             m,
                             hand,
                             {0, 0, -b.Curl * (float(k) + 0.5f)}});
            if (k < 2) p += engine::Euler(0, 0, -b.Curl * float(k + 1)) * Vec3{0, -0.048f, 0};
        }
        // A ring of zero size closes the fingertip.
        rings.push_back({p, 0, 0, m, hand});
        LimbPart(out, b, Bone::HandL, side, rings, 4, 1, 100);
    };
    if (b.Fine && DetailShare() >= 1) {
        LimbPart(out, b, Bone::HandL, side,
                 {{{0, 0.9f, 0}, 0.026f, 0.03f, m, hand},
                  {{-0.004f, 0.85f, 0}, 0.03f, 0.046f, m, hand},
                  {{-0.004f, 0.79f, 0}, 0.026f, 0.049f, m, hand},
                  {{0, 0.785f, 0}, 0, 0, m, hand}},
                 8, 0.6f);
        // Spreads the four fingers evenly across the palm, at z -0.039, -0.013, 0.013 and 0.039.
        for (int k = 0; k < 4; k++) fingers({}, (float(k) - 1.5f) * 0.026f, 0.0115f);
    } else {
        // The mitten has no separate palm, so it brings its own ring at the wrist to start from.
        fingers({{{0, 0.9f, 0}, 0.019f, 0.024f, m, hand}}, 0, 0.04f);
    }
    // The thumb bypasses LimbPart, so side and bones are applied by hand here and Limbs does not
    // thicken it.
    float s = Sign(side);
    Vec3 wrist = Joint(b, OnSide(Bone::HandL, side));
    Rod(out, wrist + Vec3{-s * 0.008f, -0.025f, 0.018f}, wrist + Vec3{-s * (0.015f + b.Curl * 0.0004f), -0.1f, 0.062f},
        0.02f, 0.011f, m, b.Fine ? 5 : 3, Sided(hand, side), b.Fine);  // thumb
}

// Sections from heel to tip (z, half-width, height); the toe bone takes over towards the front.
void ShoePart(Mesh& out, const Proportions& b, const Outfit& o, Side side) {
    Grid g;
    float x = Joint(b, OnSide(Bone::FootL, side)).x;
    for (Vec3 k : {Vec3{-0.078f, 0, 0.1f}, Vec3{-0.06f, 0.046f, 0.125f}, Vec3{0.04f, 0.052f, 0.12f},
                   Vec3{0.12f, 0.058f, 0.068f}, Vec3{0.19f, 0.04f, 0.052f}, Vec3{0.205f, 0, 0.04f}}) {
        auto& row = g.emplace_back();
        // The toe bone has no share at z 0.04, half at 0.12 and all of it at 0.19, so the shoe
        // bends at the ball of the foot.
        float toe = glm::smoothstep(0.08f, 0.16f, k.x);
        for (engine::Vec2 p : {engine::Vec2{-1, 0}, {-1, 0.026f}, {-0.6f, k.z}, {0.6f, k.z}, {1, 0.026f}, {1, 0}})
            row.push_back({{x + p.x * k.y * b.Limbs, p.y, k.x}, Sided(Between(Bone::FootL, Bone::ToeL, toe), side)});
    }
    // Strips 1 to 3 go up one side, over the top and down the other; the rest stay within 0.026 of
    // the ground and take the sole's colour.
    Surface(out, g, true, [&](int, int j) { return j > 0 && j < 4 ? o.Shoe : o.Sole; });
}

Figure DressedBody(const Proportions& body, const Outfit& outfit, const Tailor& tailor) {
    Figure f{body, outfit, {}, false, {}};
    Loft(f.mesh, TorsoRings(body, outfit), body.Fine ? 14 : 10, 0.8f);
    if (tailor) {
        // The stencil is made while the mesh holds only the torso, so the tailor cannot mark arms
        // or legs.
        Stencil torso(f.mesh);
        tailor(torso);
    }
    for (Side side : kSides) {
        Arm(f.mesh, body, outfit, side);
        Leg(f.mesh, body, outfit, side);
        HandPart(f.mesh, body, outfit, side);
        ShoePart(f.mesh, body, outfit, side);
    }
    return f;
}

void FinishFigure(Figure& f) {
    constexpr float kHeadPivotY = 1.61f;  ///< m: the skull scales about here
    constexpr float kHeadSeatY = 1.585f;  ///< m: and sits this low, for a short neck
    const Vec3 pivot{0, kHeadPivotY, 0}, seat{0, kHeadSeatY, 0};
    for (Vertex& v : f.mesh.corners) {
        // Done before the Height scale, as pivot and seat are unscaled metres. With Head 1.1 a
        // point at 1.71 lands at 1.585 + 0.11 = 1.695. The neck's top ring belongs to the head
        // bone and moves along, so the join stays closed.
        if (v.skin.a == +Bone::Head) v.p = seat + (v.p - pivot) * f.body.Head;
        v.p *= f.body.Height;
    }
    // Joints take the Height scale only; the head's size and lower seat change the mesh, not the
    // head joint.
    for (int i = 0; i < kBoneCount; i++) f.joints[size_t(i)] = Joint(f.body, Bone(i)) * f.body.Height;
}

}  // namespace Content::Kit
