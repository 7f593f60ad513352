#pragma once
// The arena's enemies: pooled zombie templates of a few kinds, their attack lists, the attack modifiers of the
// wave and survival runs, and a spawner to place one in a scene.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/template.h"
#include "game/combat/attack/attack_data.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Arena::Enemies {

enum class ZombieKind {
    Walker,  ///< shambles up and claws
    Runner,  ///< runs and bites; weaker
    Brute,   ///< slow, tough, slams with both fists
    Bomber,  ///< runs at the hero and bursts beside him
};
inline constexpr int kZombieKinds = 4;

/// The pooled template of a kind. Take copies from the pool; each knows its own ragdoll and attacks.
const engine::Template& ZombieTemplate(ZombieKind kind);
/// The body a zombie leaves: jointed bodies on the rig, with an animator for getting up.
const engine::Template& ZombieRagdollTemplate();

using AttackList = std::vector<Brekko::AttaskSystem::AnimatedAttackDataRef>;
/// The attacks a kind starts with.
const AttackList& ZombieAttacks(ZombieKind kind);

/// Blows grow with the wave number and with the survival clock's minutes.
std::shared_ptr<Brekko::AttaskSystem::WaveAttackModifier> WaveAttackModifierAsset();
std::shared_ptr<Brekko::AttaskSystem::SurvivalAttackModifier> SurvivalAttackModifierAsset();

/// A spawner that hands out one zombie of the kind at its place when the scene starts. Call after the core
/// objects, whose pool it takes the zombie from.
engine::SceneObject& PlaceZombieSpawner(engine::Scene& scene, const engine::Vec3& at, float yawDegrees,
                                        ZombieKind kind);

}  // namespace Content::Arena::Enemies
