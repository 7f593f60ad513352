#pragma once
// The scene's holder of the current player, his ragdoll and the default player the scene started with.
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Game {

class AnimationController;
class HitEntity;
class Player;
class SurfaceSensor;

/// Runs a player object's initialisation chain in its fixed order.
class PlayerInitializer : public engine::Component {
public:
    engine::Ref<AnimationController> PlayerAm;
    engine::Ref<Game::Player> PlayerStatus;
    engine::Ref<SurfaceSensor> WaterSensor;

    void Initialaize();
};

class PlayerManager : public engine::Component {
public:
    static engine::Ref<PlayerManager> Instance;

    engine::LayerMask PlayerSignlineMask;
    float PlayerSignlineRadius = 50;  ///< m

    engine::Ref<Game::Player> Player;
    engine::Ref<Game::AnimationController> AnimationController;

    Game::Player* DefaulPlayer() const { return m_defaultPlayer.TryGet(); }
    bool PlayerIsDefault() const { return Player == m_defaultPlayer; }
    bool IsOriginalPlayer() const { return currPlayerInstance == defaultPlayerInstance; }
    /// The current player's ragdoll, made on first use from his template.
    engine::SceneObject* PlayerRagdoll();
    HitEntity* PlayerAsTarget() const;
    /// The current weapon is a gun that reloads.
    bool WeaponIsRecharging() const;
    /// The current player's get-in or get-out runs.
    bool IsGettingInOrOut() const;
    bool OnPlayerSignline(const engine::SceneObject& target) const;
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }
    void SetDefualtPlayer();
    /// Replaces the current player object by an instance of the template.
    void SwitchPlayer(const engine::Template& newPlayerPrefab);
    /// Returns to the default player object.
    void ResetPlayer();

protected:
    void OnCreate() override;

private:
    void TakeCurrent(Game::Player& player);
    void HandOverTo(Game::Player& player);

    engine::Ref<Game::Player> m_defaultPlayer;
    engine::Ref<engine::SceneObject> defaultPlayerInstance;
    engine::Ref<engine::SceneObject> currPlayerInstance;
    engine::Ref<engine::SceneObject> defaultRagdollInstance;
    engine::Ref<engine::SceneObject> playerRagdollInstance;
};

}  // namespace Game
