#pragma once
// The game's one rig: 21 bones under "metarig", shared by every person, ragdoll and rider.
// Bound standing, limbs straight down, every bone unturned; limbs exist twice, left (x < 0) then right.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/math.h"

namespace Content::Kit {

enum class Bone : uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    ShoulderL,
    UpperArmL,
    ForearmL,
    HandL,
    ThighL,
    ShinL,
    FootL,
    ToeL,
    ShoulderR,
    UpperArmR,
    ForearmR,
    HandR,
    ThighR,
    ShinR,
    FootR,
    ToeR,
    Count
};
inline constexpr int kBoneCount = int(Bone::Count);
inline constexpr int kLimbStride = int(Bone::ShoulderR) - int(Bone::ShoulderL);
constexpr int operator+(Bone b) { return int(b); }

enum class Side : uint8_t { Left, Right };
inline constexpr std::array<Side, 2> kSides{Side::Left, Side::Right};
/// -1 left, +1 right: the side's x direction.
constexpr float Sign(Side s) { return s == Side::Left ? -1.0f : 1.0f; }

/// A limb bone on a side; trunk bones are their own. Pass the left one (ShoulderL..ToeL).
constexpr Bone OnSide(Bone leftBone, Side s) {
    return +leftBone >= +Bone::ShoulderL && +leftBone <= +Bone::ToeL && s == Side::Right ? Bone(+leftBone + kLimbStride)
                                                                                         : leftBone;
}
/// The left bone of a limb bone of either side.
constexpr Bone LeftOf(Bone b) { return +b > +Bone::ToeL ? Bone(+b - kLimbStride) : b; }
constexpr bool IsRight(Bone b) { return +b > +Bone::ToeL; }

inline constexpr std::string_view kRigRootName = "metarig";
inline constexpr std::string_view kRightWeaponName = "WeaponsPlaceholder";
inline constexpr std::string_view kHookName = "HookPlaceholder";
inline constexpr std::string_view kLeftWeaponName = "LeftWeaponsPlaceholder";

/// "hips", "upper_arm.R"...
std::string_view BoneName(Bone b);
/// Bone::Count when the name is not one of the rig's.
Bone BoneNamed(std::string_view name);
/// The parent bone; Bone::Count for the hips, whose parent is the rig root.
Bone ParentOf(Bone b);

/// Bind-pose joint positions of the standard 1.83 m body, before a body's proportions are applied.
namespace RigSize {
inline constexpr float Height = 1.83f;       ///< m
inline constexpr float HipsY = 0.97f;        ///< m
inline constexpr float ShoulderY = 1.425f;   ///< m
inline constexpr float UpperArm = 0.285f;    ///< m
inline constexpr float Forearm = 0.25f;      ///< m
inline constexpr float Thigh = 0.42f;        ///< m
inline constexpr float Shin = 0.42f;         ///< m
inline constexpr float ShoulderSpan = 0.2f;  ///< m from the middle to the upper arm
inline constexpr float HipSpan = 0.088f;     ///< m from the middle to the thigh
}  // namespace RigSize

}  // namespace Content::Kit
