#pragma once
// The hero's animator graph and the clips it plays, posed on the one rig. Ground, swim and climb speed come only
// from the clips' root motion.
#include "engine/animation/animator_graph.h"

namespace Content::Kit {
struct Figure;
}

namespace Content::Characters {

/// Built once for the figure's proportions and shared by every hero.
engine::AnimatorGraphRef HeroAnimatorGraph(const Kit::Figure& figure);
/// The get-up graph a knocked-down hero's ragdoll plays: from the back and from the chest.
engine::AnimatorGraphRef HeroGetUpGraph(const Kit::Figure& figure);

/// Seconds of the two get-up clips.
inline constexpr float kGetUpFromBackSeconds = 1.6f;
inline constexpr float kGetUpFromChestSeconds = 1.3f;

}  // namespace Content::Characters
