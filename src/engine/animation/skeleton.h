#pragma once
// A bone layout shared by a family of characters. Bones become scene objects when a body is built, so gameplay,
// triggers and ragdolls can hold and move them like any other object.
//
// Convention: in the rest pose every bone's +z points where the character faces and +y points up the chain, so
// look-at and limb solvers need no per-bone axis tables.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class SceneObject;

/// The bones that the look-at and limb solvers and `Animator::GetBoneTransform` know by role.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count
};
inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::Count);

struct Bone {
    std::string name;
    int parent = -1;  ///< index of the parent bone, -1 for a bone under the skeleton's root object
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
};

class Skeleton {
public:
    /// `rootName` is the object that holds the bones (for example "metarig").
    explicit Skeleton(std::string rootName = "metarig");

    /// Adds a bone below `parent` ("" for the top); returns its index. Parents come before children.
    int AddBone(std::string name, std::string_view parent, const Vec3& localPosition,
                const Quat& localRotation = Quat{1, 0, 0, 0});
    /// Names the bone that plays a humanoid role; unknown names are an error.
    void MapHuman(HumanBone role, std::string_view boneName);

    const std::string& RootName() const { return m_rootName; }
    const std::vector<Bone>& Bones() const { return m_bones; }
    int BoneCount() const { return static_cast<int>(m_bones.size()); }
    int FindBone(std::string_view name) const;  ///< -1 when absent
    int HumanBoneIndex(HumanBone role) const { return m_human[static_cast<int>(role)]; }
    bool IsHuman() const;  ///< hips, spine, head and both arms are mapped
    /// Path of a bone from the animator's object: "metarig/hips/spine".
    std::string PathOf(int bone) const;

    /// Builds the root object and its bones under `parent`, in the rest pose; returns the root object.
    SceneObject& Build(SceneObject& parent) const;

private:
    std::string m_rootName;
    std::vector<Bone> m_bones;
    std::array<int, kHumanBoneCount> m_human;
};

using SkeletonRef = std::shared_ptr<const Skeleton>;

}  // namespace engine
