/*
 * Shows each shot by moving one shared flash light and shared particle effects to whichever muzzle
 * fired, instead of giving every gun its own. StartShootSFX lights the flash and starts a
 * countdown, FrameStep runs it down and StopShootSFX darkens the light. The manager and the tracer
 * effect each publish themselves through a registered pointer on creation and withdraw it on
 * destruction, so callers must accept null from Instance.
 */
#include "game/combat/weapon_manager.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/core/registered.h"
#include "game/hud/small_widgets.h"

namespace Game {

void GunSFX::OnCreate() {
    for (engine::ParticleSystem* p : Owner().GetAllInChildren<engine::ParticleSystem>(true)) emmiters.emplace_back(p);
}

void GunSFX::Emit(const engine::Vec3& position, const engine::Vec3& direction) {
    Owner().SetPosition(position);
    // A near-zero direction keeps the previous rotation, since normalizing it would divide by
    // almost zero.
    if (glm::length(direction) > 1e-5f) Owner().SetRotation(engine::LookRotation(engine::Normalized(direction)));
    // One particle from each system that is not already emitting.
    for (emitI = 0; emitI < static_cast<int>(emmiters.size()); ++emitI) {
        particleEmitter = emmiters[static_cast<size_t>(emitI)];
        if (auto* e = particleEmitter.TryGet(); e && !e->IsEmitting()) e->Emit(1);
    }
}

TraceSFX* TraceSFX::Instance() { return Registered<TraceSFX>(); }

void TraceSFX::OnCreate() {
    // The base step collects the particle systems; without it Emit would loop over an empty list.
    GunSFX::OnCreate();
    Registered<TraceSFX>() = this;
}

void TraceSFX::OnDestroy() {
    // Clears the pointer only if it still names this object, so destroying an old instance can't
    // unregister a newer one.
    if (Registered<TraceSFX>() == this) Registered<TraceSFX>() = nullptr;
}

WeaponManager* WeaponManager::Instance() { return Registered<WeaponManager>(); }

void WeaponManager::OnCreate() { Registered<WeaponManager>() = this; }

void WeaponManager::OnStart() {
    if (auto* light = FlashLight.TryGet()) light->Intensity = 0;
}

void WeaponManager::OnDestroy() {
    if (Registered<WeaponManager>() == this) Registered<WeaponManager>() = nullptr;
}

GunSFX* WeaponManager::GetShotSFX(ShotSFXType type) const {
    switch (type) {
        case ShotSFXType::AlternativeLaser:
            return AlternativeLaserShotSfx.TryGet();
        case ShotSFXType::Laser:
            return LaserShotSfx.TryGet();
        default:
            return GunShotSfx.TryGet();
    }
}

// A shot during a flash moves the light to the new muzzle and restarts the full countdown. A
// missing light or effect is skipped.
void WeaponManager::StartShootSFX(engine::SceneObject& muzzle, ShotSFXType type) {
    if (auto* light = FlashLight.TryGet()) {
        light->Owner().SetParent(&muzzle, false);
        light->Owner().SetLocalPosition(engine::Vec3{0});
        light->Intensity = FlashIntensity;
    }
    isFlashing = true;
    flashTimeout = FlashDuration;
    if (GunSFX* effect = GetShotSFX(type)) effect->Emit(muzzle.Position(), muzzle.Forward());
}

void WeaponManager::StopShootSFX() {
    if (auto* light = FlashLight.TryGet()) light->Intensity = 0;
    isFlashing = false;
}

void WeaponManager::StartTraceSfx(const RangedWeapon& weapon, const engine::Vec3& direction, float) {
    const engine::SceneObject* muzzle = weapon.Muzzle.TryGet();
    if (TraceSFX* trace = TraceSFX::Instance(); trace && muzzle) trace->Emit(muzzle->Position(), direction);
}

void WeaponManager::CloseWeaponPanel() {
    if (auto* panel = engine::Engine::Current().FindObjectOfType<ChooseWeaponPanel>(true)) panel->ClosePanel();
}

void WeaponManager::ResetShootSFX() {
    // Darkens the light first, so it doesn't come back to the manager still lit.
    StopShootSFX();
    for (engine::Component* c :
         {static_cast<engine::Component*>(FlashLight.TryGet()), static_cast<engine::Component*>(GunShotSfx.TryGet()),
          static_cast<engine::Component*>(LaserShotSfx.TryGet()),
          static_cast<engine::Component*>(AlternativeLaserShotSfx.TryGet())})
        if (c) c->Owner().SetParent(&Owner(), false);
}

void WeaponManager::FrameStep() {
    if (!DoFlash || !isFlashing) return;
    // With the default 0.1 s and frames of 0.04 s, the remainder goes 0.06, 0.02, -0.02, so the
    // third frame ends the flash.
    flashTimeout -= engine::Time::DeltaTime();
    if (flashTimeout < 0) StopShootSFX();
}

}  // namespace Game
