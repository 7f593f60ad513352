#pragma once
// A gun: a cartridge and a reserve, reloads, spread, shotgun volleys, a friendly-fire guard and crosshair shots.
#include <string>

#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/combat/weapon.h"

namespace Game {

class JointAmmoContainer;
class Player;
namespace Combat {
struct CastResult;
}

enum class ShotSFXType : int32_t { None = -1, Gun = 0, Laser = 1, AlternativeLaser = 2 };

class RangedWeapon : public Weapon {
public:
    static constexpr const char* MuzzleName = "Muzzle";

    Game::RangedWeaponType RangedWeaponType = Game::RangedWeaponType::Pistol;
    bool BigGun = false;
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    engine::Template Tracer;
    std::shared_ptr<engine::AudioClip> RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;  ///< s
    float ScatterAngle = 0;   ///< degrees, the spread cone's half-angle
    float FireKickPower = 0;  ///< degrees of camera kick per shot
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10;  ///< m
    engine::Ref<engine::SceneObject> Muzzle;
    bool IgnoreMuzzleDirection = false;
    bool IsRecharging = false;
    engine::Ref<JointAmmoContainer> AmmoContainer;
    float RangedFireDistanceNPC = 15;  ///< m
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;
    int ammoInCartridgeCount = 0;
    float EnergyCost = 0;  ///< stamina per shot; above 0 the player's gun runs on stamina
    engine::Vec3 LastHitDirectionVector{0};
    engine::Vec3 LastHitPosition{0};
    double rechargeStartTime = 0;
    /// The "Character" layer, found by name once the game has named its layers.
    static inline engine::LayerMask characterLayerMask;
    static inline int charactetLayerNumber = -1;
    std::vector<AttackEvent> AmmoChangedEvent;
    std::vector<AttackEvent> RechargeStartedEvent;
    std::vector<AttackEvent> RechargeSuccessfullEvent;
    std::vector<AttackEvent> AfterAttackEvent;

    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    virtual int AmmoCount() const { return Reserve() + ammoInCartridgeCount; }
    virtual std::string AmmoCountText() const;
    virtual RangedAttackState GetRangedAttackState();
    virtual void ChangeAmmo(int amount);
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    /// The rounds in reserve: the container's, or the weapon's own without one.
    int Reserve() const;
    /// The friend the friendly-fire guard's ray meets first, or none: whom a refused shot would have hit.
    const HitEntity* FriendInSight() const;

    void Init() override;
    void DeInit() override;
    void Attack(engine::Ref<HitEntity> owner) override;
    void Attack(engine::Ref<HitEntity> owner, const engine::Vec3& direction) override;
    void Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) override;

    void CheckRecharge();
    void RechargeCall();
    void RechargeFinish();
    float GetRechargeStatus() const;
    engine::Vec3 ScatterVector() const;
    void SetScatterCalculateFromMuzzle() { scatterCalculateFromMuzzle = true; }
    void PlayRechargeSound(engine::AudioSource* source) const { PlaySound(source, RechargeSound); }
    /// Startles the people round the player's muzzle; the victim's friends take it personally.
    void OnShootAlarm(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim);

protected:
    void StartUp() override;
    /// A reload dies with the gun's activation: it is called off, and the next pull of the trigger starts it again.
    void OnDisable() override;
    /// True when the shot goes ahead: the state says Shoot, and a round is spent.
    bool PrepareAttack();
    /// A shot asked for while the gun cools down is refused before its state is worked out: the state says no
    /// Shoot then, whatever the guard ray meets, and an NPC's shooting animation asks at every update.
    virtual bool RefusedWhileCooling() const { return IsOnCooldown(); }
    void ShootAlong(engine::Ref<HitEntity> owner, const engine::Vec3& direction);
    bool FriendlyInSight() const { return FriendInSight() != nullptr; }
    void SetReserve(int count);
    void Discharge();
    bool OwnedByDefaultPlayer() const;
    void RechargeStart();
    static void Raise(std::vector<AttackEvent>& handlers, Weapon& weapon);
    static void LookUpCharacterLayer();

    Player* player = nullptr;
    float maxScatterRadius = 0;
    bool scatterCalculateFromMuzzle = false;

private:
    engine::Routine RechargeRoutine();
    void HandleShotResult(engine::Ref<HitEntity> owner, const engine::Vec3& direction, const Combat::CastResult& r);
    engine::RoutineHandle m_recharge;
};

}  // namespace Game
