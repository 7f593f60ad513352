#pragma once
// Two small hit entities: the person seated in a vehicle, so that shots at the cabin can hurt the driver, and a
// body part that passes its hits on to the body with a multiplier.
#include "game/player/hit_entity.h"

namespace Game {

class Player;

class DriverStatus : public HitEntity {
public:
    bool IsPlayer = false;
    bool InArmoredVehicle = false;

    /// Binds the status to the person in the seat; an armoured cabin takes only instant damage.
    void Init(engine::SceneObject& driverObject, bool vulnerable);
    /// The player this hit box stands for, or none for an NPC driver.
    Game::Player* PlayerScript() const { return playerScript.TryGet(); }
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;

protected:
    void OnDie() override;

private:
    void TakeOn(const HitEntity& person);

    engine::Ref<Game::Player> playerScript;
};

class BodyPartDamageReciever : public HitEntity {
public:
    engine::Ref<HitEntity> RerouteEntity;
    float DamageCounter = 1;  ///< for every damage type but melee

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;
};

}  // namespace Game
