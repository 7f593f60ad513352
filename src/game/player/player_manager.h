#pragma once
// The scene's holder of the current player, his ragdoll and the default player the scene started with.
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Game {

class AnimationController;
class HitEntity;
class Player;
class PlayerSetuperHelper;
class StuffHelper;
class SurfaceSensor;
class WeaponController;

namespace Character::Modes {
class CameraMode;
}

/// Runs a player object's initialisation chain in its fixed order.
class PlayerInitializer : public engine::Component {
public:
    engine::Ref<AnimationController> PlayerAm;
    engine::Ref<WeaponController> PlayerWc;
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
    engine::Ref<Game::WeaponController> WeaponController;
    engine::Ref<Game::AnimationController> AnimationController;
    /// The current player's clothing anchors; the default hero's whenever he plays.
    engine::Ref<StuffHelper> CurrentStuffHelper;

    StuffHelper* DefaultStuffHelper() const { return m_defaultStuff.TryGet(); }
    /// The default hero's ragdoll's anchors: dressed like him, so he falls in what he wears.
    StuffHelper* DefaultRagdollStuffHelper() const { return m_defaultRagdollStuff.TryGet(); }
    Game::Player* DefaulPlayer() const { return m_defaultPlayer.TryGet(); }
    Game::WeaponController* DefaultWeaponController() const { return m_defaultWeapons.TryGet(); }
    Game::AnimationController* DefaulAnimationController() const { return m_defaultAnimations.TryGet(); }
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
    /// The default player's description, taking the scene's player first when there is none yet.
    PlayerSetuperHelper* GetDefaultHelper();
    /// Replaces the current player object by an instance of the template.
    void SwitchPlayer(const engine::Template& newPlayerPrefab);
    /// Returns to the default player object.
    void ResetPlayer();

protected:
    void OnCreate() override;

private:
    void TakeCurrent(Game::Player& player);
    /// The first steps of both switches: the car form ends, the vehicle and the ragdoll are left.
    void LeaveCurrentBody();
    /// HUD, camera and quest arrow follow the new current player.
    void WireCurrent(PlayerSetuperHelper& setup);

    engine::Ref<Game::Player> m_defaultPlayer;
    engine::Ref<Game::WeaponController> m_defaultWeapons;
    engine::Ref<Game::AnimationController> m_defaultAnimations;
    engine::Ref<StuffHelper> m_defaultStuff;
    engine::Ref<StuffHelper> m_defaultRagdollStuff;
    engine::Ref<PlayerSetuperHelper> defaultHelper;
    engine::Ref<Character::Modes::CameraMode> defaulCameraMode;
    engine::Ref<engine::SceneObject> defaultPlayerInstance;
    engine::Ref<engine::SceneObject> currPlayerInstance;
    engine::Ref<engine::SceneObject> defaultRagdollInstance;
    engine::Ref<engine::SceneObject> playerRagdollInstance;
};

}  // namespace Game
