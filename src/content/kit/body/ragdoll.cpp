#include "content/kit/body/ragdoll.h"

#include <algorithm>

namespace Content::Kit {

using engine::Vec3;

namespace {

// One line a body: the bone, its parent body, the bone it reaches to (its length), girth, share of the mass and limits.
struct PartRule {
    Bone bone, parent, reach;
    float radius;  ///< m on the standard body, before girth
    bool girth;    ///< scaled by the body's limbs share
    float share;
    float bendMin, bendMax, sideMin, sideMax, twist;
};

constexpr float kHeadReach = 0.26f;  ///< m from the head joint to the crown

const PartRule kRules[] = {
    {Bone::Hips, Bone::Count, Bone::Spine, 0.15f, false, 0.16f, 0, 0, 0, 0, 0},
    {Bone::Chest, Bone::Hips, Bone::Neck, 0.16f, false, 0.22f, -25, 50, -25, 25, 30},
    {Bone::Head, Bone::Chest, Bone::Count, 0.11f, false, 0.08f, -40, 45, -30, 30, 60},
    {Bone::UpperArmL, Bone::Chest, Bone::ForearmL, 0.055f, true, 0.035f, -90, 150, -90, 60, 60},
    {Bone::ForearmL, Bone::UpperArmL, Bone::HandL, 0.045f, true, 0.025f, -140, 0, -5, 5, 80},
    {Bone::UpperArmR, Bone::Chest, Bone::ForearmR, 0.055f, true, 0.035f, -90, 150, -60, 90, 60},
    {Bone::ForearmR, Bone::UpperArmR, Bone::HandR, 0.045f, true, 0.025f, -140, 0, -5, 5, 80},
    {Bone::ThighL, Bone::Hips, Bone::ShinL, 0.085f, true, 0.1f, -110, 40, -50, 20, 30},
    {Bone::ShinL, Bone::ThighL, Bone::FootL, 0.06f, true, 0.055f, 0, 140, -4, 4, 10},
    {Bone::ThighR, Bone::Hips, Bone::ShinR, 0.085f, true, 0.1f, -110, 40, -20, 50, 30},
    {Bone::ShinR, Bone::ThighR, Bone::FootR, 0.06f, true, 0.055f, 0, 140, -4, 4, 10},
};

}  // namespace

RagdollDescription DescribeRagdoll(const Figure& figure, float totalMass) {
    RagdollDescription d;
    d.totalMass = totalMass;
    float shares = 0;
    for (const PartRule& r : kRules) shares += r.share;
    float h = figure.body.Height;
    for (const PartRule& r : kRules) {
        RagdollPart p;
        p.bone = r.bone;
        p.parent = r.parent;
        Vec3 from = figure.joints[size_t(+r.bone)];
        Vec3 to = r.reach == Bone::Count ? from + Vec3{0, kHeadReach * h, 0} : figure.joints[size_t(+r.reach)];
        float length = glm::distance(from, to);
        p.radius = r.radius * h * (r.girth ? figure.body.Limbs : figure.body.Shoulders);
        p.axis = engine::Normalized(to - from);
        p.centre = (to - from) * 0.5f;  // bones are unturned in the bind pose, so bone space is character space
        p.height = std::max(length, 2 * p.radius);
        p.mass = totalMass * r.share / shares;
        p.bendMin = r.bendMin, p.bendMax = r.bendMax, p.sideMin = r.sideMin, p.sideMax = r.sideMax, p.twist = r.twist;
        d.parts.push_back(p);
    }
    return d;
}

}  // namespace Content::Kit
