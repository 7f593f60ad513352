/*
 * Tracks the colliders inside a trigger volume while an effect runs, and builds a changing radius
 * and periodic damage on top of that. Activate enables the trigger, gathers what already overlaps
 * it and starts the visuals; trigger events then keep the list current until PhysicsStep finds the
 * duration over and calls Deactivate. The subclasses run the base's part first and then add their
 * own. The projectile takes a patch from the pool, activates it in its owner's name and books its
 * return.
 */
#include "game/combat/effect_area.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/combat/visual_effects.h"
#include "game/core/pool_manager.h"
#include "game/npc/driver_status.h"
#include "game/player/hit_entity.h"

namespace Game {

namespace {
float Now() { return static_cast<float>(engine::Time::GameTime()); }

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.TryGet() == item; });
}

/// The entity a hit on this collider is for: a body part stands for its owner.
HitEntity* EntityOf(engine::Collider& c) {
    HitEntity* e = c.Owner().Get<HitEntity>();
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(e))
        if (HitEntity* owner = part->RerouteEntity.TryGet()) return owner;
    return e;
}
}  // namespace

// --- EffectArea

void EffectArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = Get<engine::Collider>();
    if (auto* t = TriggerCollider.TryGet()) {
        t->SetTrigger(true);
        // The trigger stays off until Activate, so no enter events fill the list before the effect
        // runs.
        t->SetEnabled(false);
    }
    if (auto* fx = VisualEffects.TryGet()) {
        fx->EffectDuration = EffectDuration;
        fx->StartEffect();
    }
}

void EffectArea::OnEnable() {
    // A duration of exactly 0 is left out: such an area waits for an explicit Activate call.
    if (EffectDuration < kFollowsEnabling && EffectDuration != 0) Activate();
}

void EffectArea::OnDisable() {
    if (EffectDuration < kFollowsEnabling && EffectDuration != 0) Deactivate();
}

void EffectArea::Activate(engine::Ref<HitEntity> initiator) {
    // Stored even when the area already runs: later damage is then in the new initiator's name,
    // although the call below returns early.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    if (effectIsActive) return;
    effectIsActive = true;
    activationTime = Now();
    if (auto* t = TriggerCollider.TryGet()) t->SetEnabled(true);
    // Bodies already inside are gathered by a query; Collect drops the duplicates if enter events
    // report them as well.
    for (engine::Collider* c : CheckTrigger(TriggerCollider.TryGet())) Collect(*c);
    StartEffect();
    if (auto* fx = VisualEffects.TryGet()) fx->StartEffect();
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    for (auto& c : affectedColliders)
        if (auto* collider = c.TryGet()) engine::Log::Info("{}", collider->Owner().Name());
}

void EffectArea::Deactivate() {
    if (!effectIsActive) return;
    if (auto* t = TriggerCollider.TryGet()) t->SetEnabled(false);
    // Emptied before StopEffect, so an override sees no targets and an inactive area.
    affectedColliders.clear();
    effectIsActive = false;
    StopEffect();
    if (auto* fx = VisualEffects.TryGet()) fx->StopEffect();
}

std::vector<engine::Collider*> EffectArea::CheckTrigger(const engine::Collider* c) const {
    std::vector<engine::Collider*> out;
    const engine::Vec3 at = Owner().Position() + (c ? c->Center() : engine::Vec3{0});
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(c)) {
        engine::Physics::OverlapSphere(at, sphere->Radius(), out, AffectedLayers);
    } else if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c)) {
        engine::Physics::OverlapBox(at, box->WorldBounds().extents, out, Owner().Rotation(), AffectedLayers);
    } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(c)) {
        // Offset from the middle to the sphere centre at either end: a height of 2 and a radius of
        // 0.5 give 2 * 0.5 - 0.5 = 0.5 m along the axis.
        const engine::Vec3 half = capsule->Axis() * (capsule->Height() * 0.5f - capsule->Radius());
        engine::Physics::OverlapCapsule(at + half, at - half, capsule->Radius(), out, AffectedLayers);
    } else {
        engine::Physics::OverlapSphere(Owner().Position(), 1, out, AffectedLayers);
    }
    // The area's own trigger is no target.
    std::erase(out, c);
    return out;
}

void EffectArea::Collect(engine::Collider& c) {
    if (Holds(ignoreColliders, &c) || Holds(affectedColliders, &c)) return;
    affectedColliders.emplace_back(&c);
}

void EffectArea::OnTriggerEnter(engine::Collider& other) {
    if (AffectedLayers.Contains(other.Owner().Layer())) Collect(other);
}

void EffectArea::OnTriggerExit(engine::Collider& other) {
    if (!AffectedLayers.Contains(other.Owner().Layer())) return;
    std::erase_if(affectedColliders, [&](const engine::Ref<engine::Collider>& r) { return r.TryGet() == &other; });
}

void EffectArea::PhysicsStep() {
    if (effectIsActive && EffectDuration != 0 && Now() - activationTime >= EffectDuration) Deactivate();
}

// --- EffectGrowingArea

void EffectGrowingArea::OnCreate() {
    EffectArea::OnCreate();
    defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    m_sphere = dynamic_cast<engine::SphereCollider*>(TriggerCollider.TryGet());
    SetAreaRadius(defaultRadius);
}

void EffectGrowingArea::Activate() {
    // Remembered because the base returns silently when already active; a repeated call then keeps
    // the radius grown so far.
    const bool was = effectIsActive;
    EffectArea::Activate();
    if (!was) SetAreaRadius(defaultRadius);
}

void EffectGrowingArea::SetAreaRadius(float radius) {
    currRadius = radius;
    if (auto* s = m_sphere.TryGet()) s->SetRadius(radius);
}

void EffectGrowingArea::PhysicsStep() {
    EffectArea::PhysicsStep();
    // The limits are tested before the step, so growth ends just past one: at 2 m/s, steps of 0.02
    // s and a maximum of 3, the radius gains 0.04 m a step and stops at the first value above 3.
    if (!effectIsActive || GrowPerSecond == 0 || currRadius < MinRadius || currRadius > MaxRadius) return;
    SetAreaRadius(currRadius + GrowPerSecond * engine::Time::DeltaTime());
}

// --- DamageOverTimeArea

void DamageOverTimeArea::Activate() {
    const bool was = effectIsActive;
    EffectGrowingArea::Activate();
    if (was) return;
    // The base has just gathered the colliders; several of them may belong to one entity, which
    // Add enters once.
    for (auto& c : affectedColliders)
        if (auto* collider = c.TryGet()) Add(EntityOf(*collider));
}

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::Add(HitEntity* entity) {
    // Entities arrive here already resolved by EntityOf, so ignoring an owner covers the body
    // parts that reroute to it.
    if (!entity || Holds(ignoreHitEntities, entity) || Holds(affectedHitEntities, entity)) return;
    affectedHitEntities.emplace_back(entity);
}

void DamageOverTimeArea::OnTriggerEnter(engine::Collider& other) {
    EffectGrowingArea::OnTriggerEnter(other);
    Add(EntityOf(other));
}

void DamageOverTimeArea::OnTriggerExit(engine::Collider& other) {
    EffectGrowingArea::OnTriggerExit(other);
    HitEntity* entity = EntityOf(other);
    std::erase_if(affectedHitEntities, [&](const engine::Ref<HitEntity>& r) { return r.TryGet() == entity; });
}

void DamageOverTimeArea::PhysicsStep() {
    // The base step comes first: if the duration ends now, Deactivate has emptied the list and no
    // last tick lands.
    EffectGrowingArea::PhysicsStep();
    // Activation does not restart the period, so the first damage can come early: with a period of
    // 1 s, a last tick at 10.0 and activation at 10.7, it lands at about 11.0.
    if (Now() - lastTicTime >= TicPeriod) Tick();
}

void DamageOverTimeArea::Tick() {
    // Hits may kill and so change the list: they go over a copy.
    const auto inside = affectedHitEntities;
    for (const auto& e : inside)
        if (HitEntity* entity = e.TryGet(); entity && entity->IsActiveAndEnabled())
            entity->OnHit(DamageType, areaInitiator, DamagePerTic, engine::Vec3{0}, engine::Vec3{0}, 0);
    std::erase_if(affectedHitEntities, [](const engine::Ref<HitEntity>& r) {
        const HitEntity* e = r.TryGet();
        return e && e->IsDead();
    });
    lastTicTime = Now();
}

// --- EffectAreaProjectile

void EffectAreaProjectile::onHit() {
    // Kept in a local, so the patch gets the same owner whatever Detonate does to the member.
    engine::Ref<HitEntity> owner = currentOwner;
    Detonate(owner, finalExplosionDamage, finalExplosionForce, false);
    if (auto* pool = GlobalComponent::PoolManager::TryInstance(); pool && AreaEffectPrefab) {
        engine::SceneObject& patch = pool->GetFromPool(AreaEffectPrefab, Owner().Position());
        if (auto* area = patch.Get<EffectArea>()) {
            area->Activate(owner);
            // An area lasting 10 s with a delay of 5 goes back after 15 s.
            pool->ReturnToPoolWithDelay(&patch, ReturnToPoolDelay + area->EffectDuration);
        }
    }
    DeInit();
}

}  // namespace Game
