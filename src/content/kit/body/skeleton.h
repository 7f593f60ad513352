#pragma once
// The rig as scene objects: "metarig" with the 21 bones nested under it and the hands' placeholders.
#include <array>

#include "content/kit/body/pose.h"
#include "engine/scene/scene_object.h"

namespace Content::Kit {

/// Where a held weapon sits in the right hand's space (standard body; mirrored for the left).
inline const engine::Vec3 kGripOffset{-0.025f, -0.08f, 0};
/// Where a rope leaves the right hand.
inline const engine::Vec3 kHookOffset{-0.01f, -0.06f, 0.03f};

struct SkeletonObjects {
    engine::Ref<engine::SceneObject> root;
    std::array<engine::Ref<engine::SceneObject>, kBoneCount> bones;
    engine::Ref<engine::SceneObject> rightWeapon, hook, leftWeapon;
    engine::SceneObject& Bone(Kit::Bone b) const { return *bones[size_t(+b)]; }
};

/// Adds the rig under parent in the figure's bind pose (every bone unturned).
SkeletonObjects BuildSkeleton(engine::SceneObject& parent, const Figure& figure);
/// Sets every bone's local pose, the hips position included.
void ApplyPose(const SkeletonObjects& skeleton, const BonePose& pose);

}  // namespace Content::Kit
