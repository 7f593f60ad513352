/*
 * Builds the rig's tree of scene objects from a figure's joints and then turns those objects to
 * match a pose. The build must come first, as posing goes through the references it fills in. Each
 * bone is created under an already created parent.
 */
#include "content/kit/body/skeleton.h"

#include <string>

#include "content/kit/body/pose.h"

namespace Content::Kit {

using engine::SceneObject;
using engine::Vec3;

SkeletonObjects BuildSkeleton(SceneObject& parent, const Figure& figure) {
    SkeletonObjects out;
    SceneObject& root = parent.AddChild(std::string(kRigRootName));
    out.root = root;
    for (int i = 0; i < kBoneCount; i++) {  // parents come first in the bone order
        Kit::Bone bone = Kit::Bone(i);
        Kit::Bone up = ParentOf(bone);
        SceneObject& holder = up == Kit::Bone::Count ? root : *out.bones[size_t(+up)];
        Vec3 base = up == Kit::Bone::Count ? Vec3{0} : figure.joints[size_t(+up)];
        // Figure joints share one space, so the parent's joint is taken off to get a local
        // position. Plain subtraction is enough because no bone is turned here.
        out.bones[size_t(i)] = holder.AddChild(std::string(BoneName(bone)), figure.joints[size_t(i)] - base);
    }
    float h = figure.body.Height;
    Vec3 mirror{-1, 1, 1};
    out.rightWeapon = out.Bone(Kit::Bone::HandR).AddChild(std::string(kRightWeaponName), kGripOffset * h);
    out.hook = out.Bone(Kit::Bone::HandR).AddChild(std::string(kHookName), kHookOffset * h);
    out.leftWeapon = out.Bone(Kit::Bone::HandL).AddChild(std::string(kLeftWeaponName), kGripOffset * mirror * h);
    return out;
}

void ApplyPose(const SkeletonObjects& skeleton, const BonePose& pose) {
    for (int i = 0; i < kBoneCount; i++) skeleton.bones[size_t(i)]->SetLocalRotation(pose.local[size_t(i)]);
    // The other bones keep the offsets they were built with, so a pose cannot stretch a limb.
    skeleton.Bone(Kit::Bone::Hips).SetLocalPosition(pose.hips);
}

}  // namespace Content::Kit
