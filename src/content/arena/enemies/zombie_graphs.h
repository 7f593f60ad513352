#pragma once
// The zombies' behaviour graphs, written with the graph builder.
#include <memory>

#include "content/arena/enemies/zombies.h"
#include "game/npc/arena/npc_behaviour.h"

namespace Content::Arena::Enemies {

/// Shared by every zombie of the kind.
std::shared_ptr<Brekko::AI::NPC::NPCBehaviourGraph> ZombieGraph(ZombieKind kind);

}  // namespace Content::Arena::Enemies
