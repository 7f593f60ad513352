#pragma once
// The body every playable character is built from: rig, capsule, animator, locomotion, sensors, weapons, ragdoll
// and get-up. The hero and the player changers differ only in the values below.
#include <vector>

#include "engine/scene/template.h"
#include "game/player/stats_manager.h"

namespace Content::Kit {
struct Figure;
struct Model;
}  // namespace Content::Kit

namespace engine {
class SceneObject;
}

namespace Game {
class Player;
}

namespace Content::Characters {

struct PlayerBody {
    const Kit::Figure* figure = nullptr;
    const Kit::Model* model = nullptr;
    std::vector<Game::StatsMas> stats;
    engine::Template ragdoll;
    engine::Template wakeUp;
    float mass = 70;             ///< kg: the rope's and the wall's impulses assume about this
    float capsuleRadius = 0.3f;  ///< m
    float capsuleHeight = 1.8f;  ///< m
    float jumpPower = 9;         ///< m/s up
    float gravityMultiplier = 1.6f;
    bool transformer = false;  ///< the robot: no damage-specific death ragdoll, its own swim speed
};

/// Builds the body on root (tagged "Player") and returns its player component.
Game::Player& BuildPlayerBody(engine::SceneObject& root, const PlayerBody& body);
/// A figure's ragdoll (the hero's forms, people, zombies): jointed capsules in the rig, an animator for getting up.
void BuildFigureRagdoll(engine::SceneObject& root, const Kit::Figure& figure, const Kit::Model& model, float mass);
/// The get-up component a knocked-down body's ragdoll carries.
void BuildPlayerWakeUp(engine::SceneObject& root, const Kit::Figure& figure);
/// The hero's six values per stat; the changers start from them.
std::vector<Game::StatsMas> HeroStats();

}  // namespace Content::Characters
