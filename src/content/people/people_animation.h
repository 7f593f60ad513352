#pragma once
// The city people's animator graphs. One quiet and one combat graph serve every look: each NPC puts its own
// figure's clips into the graphs' slots, so the feet of every body plant at its own stride.
#include "engine/animation/animator_graph.h"

namespace engine {
class Animator;
}

namespace Content::Kit {
struct Figure;
}

namespace Content::People {

/// Standing and walking, switched by "Walk".
engine::AnimatorGraphRef QuietGraph();
/// Idle to sprint by "Forward" (0 to 2.5), falls, aiming, shooting, melee and the smash.
engine::AnimatorGraphRef CombatGraph();
/// Fills the slots of both graphs with clips of this figure.
void UseFigureClips(engine::Animator& animator, const Kit::Figure& figure);

}  // namespace Content::People
