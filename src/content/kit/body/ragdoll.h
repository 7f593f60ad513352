#pragma once
// What a ragdoll of a figure is made of: a capsule body per main bone, its mass, and the joint that ties it to its
// parent body with its limits. Built into bodies and joints by whoever owns the physics of the character.
#include <vector>

#include "content/kit/body/figure.h"

namespace Content::Kit {

struct RagdollPart {
    Bone bone = Bone::Hips;
    Bone parent = Bone::Count;    ///< the body it hangs from; Count for the root
    engine::Vec3 centre{0};       ///< capsule centre in the bone's space, m
    engine::Vec3 axis{0, -1, 0};  ///< capsule axis in the bone's space
    float radius = 0.1f;          ///< m
    float height = 0.3f;          ///< m, end to end, caps included
    float mass = 1;               ///< kg
    // Limits of the joint to the parent, degrees about the bone's own axes (x bends forward and back).
    float bendMin = -30, bendMax = 30;  ///< about x
    float sideMin = -20, sideMax = 20;  ///< about z
    float twist = 20;                   ///< about the capsule axis, each way
};

struct RagdollDescription {
    float totalMass = 70;            ///< kg
    std::vector<RagdollPart> parts;  ///< parents before children
};

/// Eleven bodies: hips, chest, head, upper arms, forearms, thighs and shins. Spine, hands, feet and toes ride the
/// body of their parent.
RagdollDescription DescribeRagdoll(const Figure& figure, float totalMass = 70);

}  // namespace Content::Kit
