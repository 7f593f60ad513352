#pragma once
// The zombies' animator: a shamble or a run carried by root motion, picked by "Run" and blended by "Forward"
// with a per-body "Offset" into the cycle, and an attack state that plays whatever clip fills the "Attack" slot
// while "OnAttack" holds.
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip.h"

namespace Content::Kit {
struct Figure;
}

namespace Content::Arena::Enemies {

inline constexpr const char* kAttackSlot = "Attack";
inline constexpr const char* kForward = "Forward";
inline constexpr const char* kOffset = "Offset";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kOnDead = "OnDead";
inline constexpr const char* kOnAttack = "OnAttack";

/// `running` is the graph's "Run" default: runners set off at a run. A body scaled up travels further a stride,
/// or its feet would slide.
engine::AnimatorGraphRef ZombieAnimatorGraph(const Kit::Figure& figure, bool running, float scale = 1);

/// Attack clips: no root travel, so a standing attack keeps the body where it is.
engine::ClipRef ClawClip(const Kit::Figure& figure);  ///< both hands rake down, 1.2 s
engine::ClipRef BiteClip(const Kit::Figure& figure);  ///< a lunge with the head, 0.9 s
engine::ClipRef SlamClip(const Kit::Figure& figure);  ///< two fists over the head and down, 1.6 s

}  // namespace Content::Arena::Enemies
