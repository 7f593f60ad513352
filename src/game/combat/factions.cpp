#include "game/combat/factions.h"

namespace Game {

namespace {
bool Pair(Faction a, Faction b, Faction x, Faction y) { return (a == x && b == y) || (a == y && b == x); }
}  // namespace

Relations FactionsManager::GetRelations(Faction from, Faction to) {
    if (from == Faction::NoneFaction || to == Faction::NoneFaction) return Relations::Neutral;
    if (from == to) return Relations::Friendly;
    // Pedestrians and the police stand together, so hurting a pedestrian is a crime.
    if (Pair(from, to, Faction::Civilian, Faction::Police)) return Relations::Friendly;
    if (from == Faction::Zombie || to == Faction::Zombie) return Relations::Hostile;
    return Relations::Neutral;
}

}  // namespace Game
