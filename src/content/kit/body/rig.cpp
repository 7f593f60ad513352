/*
 * Ties each bone's number to its scene name and its parent. Names sit in one table indexed by the
 * Bone value and searched linearly the other way, so both directions agree. Parents are worked out
 * for the left side and carried over to the right.
 */
#include "content/kit/body/rig.h"

namespace Content::Kit {

namespace {
// Must keep the order of the Bone enum, since the index is the only link between them.
constexpr std::array<std::string_view, kBoneCount> kNames{
    "hips",        "spine",     "chest",   "neck",    "head",   "shoulder.L", "upper_arm.L",
    "forearm.L",   "hand.L",    "thigh.L", "shin.L",  "foot.L", "toe.L",      "shoulder.R",
    "upper_arm.R", "forearm.R", "hand.R",  "thigh.R", "shin.R", "foot.R",     "toe.R"};
}  // namespace

std::string_view BoneName(Bone b) { return +b < kBoneCount ? kNames[size_t(b)] : std::string_view{}; }

Bone BoneNamed(std::string_view name) {
    for (int i = 0; i < kBoneCount; i++)
        if (kNames[size_t(i)] == name) return Bone(i);
    return Bone::Count;
}

Bone ParentOf(Bone b) {
    switch (LeftOf(b)) {
        case Bone::Hips:
            return Bone::Count;
        case Bone::Spine:
            return Bone::Hips;
        case Bone::Chest:
            return Bone::Spine;
        case Bone::Neck:
            return Bone::Chest;
        case Bone::Head:
            return Bone::Neck;
        case Bone::ShoulderL:
            return Bone::Chest;
        case Bone::ThighL:
            return Bone::Hips;
        case Bone::Count:
            return Bone::Count;
        default:
            // Counts down from b, not from its left twin, so the side is kept: ForearmR (15) gives
            // UpperArmR (14).
            return Bone(+b - 1);  // the rest of a limb chain follows its root
    }
}

}  // namespace Content::Kit
