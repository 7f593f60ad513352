#pragma once
// The city's people: one pooled template per look and role, each with its brains, weapons, voice, ragdoll and
// get-up. Civilians are cowards or neutral; gangs and police fight.
#include <string>

#include "engine/scene/template.h"
#include "game/npc/base_npc.h"
#include "game/npc/specific_npc_links.h"
#include "game/player/damage_types.h"

namespace Content::Kit {
struct Figure;
}

namespace Content::People {

struct PersonRole {
    Game::Faction Faction = Game::Faction::Civilian;
    Game::ActionType Action = Game::ActionType::Coward;
    Game::BaseNPC::NPCControllerType Quiet = Game::BaseNPC::NPCControllerType::Pedestrian;
    float Health = 60;
    bool HighVoice = false;
    /// His quiet brain is the combat brain: he never calms down, and a respawner makes him a maniac.
    bool Restless = false;
    /// A robot's combat brain: it smashes the ground instead of punching a man.
    bool Robot = false;
};

/// The template of a person of that figure in that role; built once per name.
const engine::Template& PersonTemplate(const std::string& name, const Kit::Figure& figure, const PersonRole& role,
                                       const engine::Template& weapons);

/// How many different civilians walk the sidewalks; each look is its own template.
inline constexpr int kCivilianLooks = 14;
/// The civilian of that look (wrapped into the range of looks); a few in each dozen are neutral and fight back.
const engine::Template& CivilianTemplate(int look);
/// A police officer: a pistol, answers every alarm.
const engine::Template& PoliceTemplate();
/// A gang member: a pistol and a bat, or bare fists for the odd one.
const engine::Template& GangTemplate(int variant);
/// A passer-by who stands at his spot: a civilian of that look whose quiet brain only stands.
const engine::Template& StanderTemplate(int look);
/// The alley's madman: an ordinary-looking man with a bat who is always in his combat brain.
const engine::Template& ManiacTemplate();

}  // namespace Content::People
