#pragma once
// The lit and visible side of a shot: one flash light and the muzzle and tracer particles every gun shares.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/combat/ranged_weapon.h"

namespace engine {
class Light;
class ParticleSystem;
}  // namespace engine

namespace Game {

/// A particle effect thrown one particle per system, placed and turned for each shot.
class GunSFX : public engine::Component {
public:
    void Emit(const engine::Vec3& position, const engine::Vec3& direction);

    int emitI = 0;                                        ///< the emission loop's index
    engine::Ref<engine::ParticleSystem> particleEmitter;  ///< the system the loop is feeding

protected:
    void OnCreate() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> emmiters;
};

class TraceSFX : public GunSFX {
public:
    static TraceSFX* Instance();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class WeaponManager : public engine::Component {
public:
    engine::Ref<engine::Light> FlashLight;
    engine::Ref<GunSFX> GunShotSfx;
    engine::Ref<GunSFX> LaserShotSfx;
    engine::Ref<GunSFX> AlternativeLaserShotSfx;
    bool DoFlash = true;
    float FlashDuration = 0.1f;  ///< s
    float FlashIntensity = 3;

    static WeaponManager* Instance();

    void StartShootSFX(engine::SceneObject& muzzle, ShotSFXType type);
    void StopShootSFX();
    void StartTraceSfx(const RangedWeapon& weapon, const engine::Vec3& direction, float traceLength);
    GunSFX* GetShotSFX(ShotSFXType type) const;
    /// Takes the shared pieces back before the object carrying the muzzles goes away.
    void ResetShootSFX();
    /// Hides the weapon choice panel and resumes the game.
    void CloseWeaponPanel();
    bool IsFlashing() const { return isFlashing; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    float flashTimeout = 0;
    bool isFlashing = false;
};

}  // namespace Game
