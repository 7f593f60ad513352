/*
 * Holds bones as a flat list linked by parent index and turns it into a tree of scene objects.
 * AddBone accepts only a parent that is already listed, so a parent's index is always lower than
 * its child's, and Build can make the whole tree in one forward pass.
 */
#include "engine/animation/skeleton.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace engine {

// -1 marks a role with no bone, which IsHuman and HumanBoneIndex rely on.
Skeleton::Skeleton(std::string rootName) : m_rootName(std::move(rootName)) { m_human.fill(-1); }

int Skeleton::AddBone(std::string name, std::string_view parent, const Vec3& localPosition, const Quat& localRotation) {
    int parentIndex = -1;
    if (!parent.empty()) {
        parentIndex = FindBone(parent);
        if (parentIndex < 0)
            throw std::invalid_argument("skeleton bone '" + name + "' has no parent '" + std::string(parent) + "'");
    }
    m_bones.push_back({std::move(name), parentIndex, localPosition, localRotation});
    return BoneCount() - 1;
}

void Skeleton::MapHuman(HumanBone role, std::string_view boneName) {
    int index = FindBone(boneName);
    if (index < 0) throw std::invalid_argument("skeleton has no bone '" + std::string(boneName) + "'");
    m_human[static_cast<int>(role)] = index;
}

// The first match wins, so a second bone of the same name can't be found or used as a parent by
// name.
int Skeleton::FindBone(std::string_view name) const {
    for (int i = 0; i < BoneCount(); ++i)
        if (m_bones[i].name == name) return i;
    return -1;
}

bool Skeleton::IsHuman() const {
    for (HumanBone b :
         {HumanBone::Hips, HumanBone::Spine, HumanBone::Head, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm,
          HumanBone::LeftHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand})
        if (HumanBoneIndex(b) < 0) return false;
    return true;
}

std::string Skeleton::PathOf(int bone) const {
    // at() throws on a bad index; the walk up then puts each parent's name in front.
    std::string path = m_bones.at(bone).name;
    for (int p = m_bones[bone].parent; p >= 0; p = m_bones[p].parent) path = m_bones[p].name + "/" + path;
    return m_rootName + "/" + path;
}

SceneObject& Skeleton::Build(SceneObject& parent) const {
    SceneObject& root = parent.AddChild(m_rootName);
    std::vector<SceneObject*> made(m_bones.size(), nullptr);
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const Bone& b = m_bones[i];
        // The parent's object already exists here, since it was made earlier in this loop.
        SceneObject& holder = b.parent < 0 ? root : *made[b.parent];
        SceneObject& bone = holder.AddChild(b.name, b.localPosition);
        bone.SetLocalRotation(b.localRotation);
        made[i] = &bone;
    }
    return root;
}

}  // namespace engine
