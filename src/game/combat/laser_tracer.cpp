/*
 * Draws a weapon's last shot as a jittered line and wipes it once it is too old. The weapon's
 * after-attack event starts the drawing, which reads the shot's direction and end point from the
 * weapon, so these must be set before the event is raised. A beam is borrowed from the pool at the
 * first shot, kept and redrawn for later ones, and given back on disabling. The fire eyes run the
 * same steps with a second muzzle and beam.
 */
#include "game/combat/laser_tracer.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/pool_manager.h"

namespace Game {

namespace {
using GlobalComponent::PoolManager;
constexpr float kMinDirection = 1e-5f;
}  // namespace

void LaserTracer::OnCreate() {
    currentRangedWeapon = Owner().Get<RangedWeapon>();
    // ShootLaser is virtual, so this one subscription also draws both beams of the fire eyes. The
    // time is stamped here and not in ShootLaser: a beam drawn by a direct call is still aged from
    // the last attack.
    if (RangedWeapon* weapon = currentRangedWeapon.TryGet())
        weapon->AfterAttackEvent.push_back([this](Weapon&) {
            ShootLaser();
            lastLaserTime = engine::Time::GameTime();
        });
}

engine::LineRenderer* LaserTracer::CurrentLaser() const { return currentLaser.TryGet(); }

void LaserTracer::ShootLaser() {
    if (!IsActiveAndEnabled()) return;
    const RangedWeapon* weapon = currentRangedWeapon.TryGet();
    if (const engine::SceneObject* muzzle = weapon ? weapon->Muzzle.TryGet() : nullptr) DrawFrom(*muzzle, currentLaser);
}

void LaserTracer::DrawFrom(const engine::SceneObject& muzzle, engine::Ref<engine::LineRenderer>& beam) {
    // Dereferenced unchecked: callers must have found the weapon first, as both ShootLaser
    // versions do.
    const RangedWeapon& weapon = *currentRangedWeapon;
    engine::Vec3 dir = weapon.LastHitDirectionVector;
    dir = glm::length(dir) < kMinDirection ? engine::Vec3{0} : engine::Normalized(dir);
    // `beam` refers to the caller's own member, so a line taken here stays held for the next shot.
    if (!beam) {
        auto* pool = PoolManager::TryInstance();
        if (!pool || !LaserPrefab) return;
        beam = pool->GetFromPool(LaserPrefab, muzzle.Position()).Get<engine::LineRenderer>();
        if (!beam) return;
    }
    const engine::Vec3 from = muzzle.Position();
    // A hit position of exactly zero counts as no hit yet.
    const bool aimed = weapon.LastHitPosition != engine::Vec3{0};
    const float length = aimed ? glm::distance(from, weapon.LastHitPosition) : kUnaimedLength;
    auto& random = engine::Random::Shared();
    std::vector<engine::Vec3> points{from};
    // Inner vertices stop short of the end, which is added without jitter. A 12 m beam with 5 m
    // segments gets them at 5 and 10, four points in all; a 10 m beam gets just the one at 5, so
    // the end is not doubled. SegmentLength must be above zero for the loop to end.
    for (int i = 1; i < length / SegmentLength; ++i)
        points.push_back(from + dir * (static_cast<float>(i) * SegmentLength) +
                         muzzle.Right() * random.Range(-LaserScatter, LaserScatter) +
                         muzzle.Up() * random.Range(-LaserScatter, LaserScatter));
    points.push_back(from + dir * length);
    beam->UseWorldSpace = true;
    beam->SetPositions(std::move(points));
}

void LaserTracer::HideWhenOld(engine::LineRenderer& beam) const {
    // Only the points go; the renderer stays held, ready for the next shot.
    if (engine::Time::GameTime() - lastLaserTime > LifeTime) beam.Positions.clear();
}

void LaserTracer::Release(engine::Ref<engine::LineRenderer>& beam) {
    if (engine::LineRenderer* line = beam.TryGet()) {
        // Emptied before it goes back, so that the pool does not receive a line still showing the
        // old shot.
        line->Positions.clear();
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*line);
    }
    beam = nullptr;
}

void LaserTracer::FrameStep() {
    if (engine::LineRenderer* beam = currentLaser.TryGet()) HideWhenOld(*beam);
}

void LaserTracer::OnDisable() { Release(currentLaser); }

// --- FireEyesTracer

engine::LineRenderer* FireEyesTracer::SecondLaser() const { return secondLaser.TryGet(); }

void FireEyesTracer::ShootLaser() {
    LaserTracer::ShootLaser();
    // The base call returns quietly when inactive, which does not stop this method, so the check
    // is repeated for the second beam.
    if (!IsActiveAndEnabled()) return;
    const auto* eyes = dynamic_cast<const FireEyes*>(currentRangedWeapon.TryGet());
    if (const engine::SceneObject* second = eyes ? eyes->SecondMuzzle.TryGet() : nullptr)
        DrawFrom(*second, secondLaser);
}

void FireEyesTracer::FrameStep() {
    engine::LineRenderer* second = secondLaser.TryGet();
    if (!second) return;
    LaserTracer::FrameStep();
    HideWhenOld(*second);
}

void FireEyesTracer::OnDisable() {
    if (!secondLaser) return;
    LaserTracer::OnDisable();
    Release(secondLaser);
}

}  // namespace Game
