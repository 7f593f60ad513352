// The humanoid status: crimes, drowning, and the swap of the animated body for a pooled ragdoll.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/player_die_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/player/water_sensor.h"

namespace Game {

using GlobalComponent::PoolManager;

namespace {
bool ByPlayer(const engine::Ref<HitEntity>& owner) {
    const HitEntity* o = owner.TryGet();
    return o && o->Faction == Faction::Player;
}
}  // namespace

void HumanoidStatusNPC::Init() {
    // Left over from the last death, this flag would make OnWakeUperDone treat the first knockdown
    // of the new life as a death.
    m_dying = false;
    BaseStatusNPC::Init();
    if (!WaterSensor) WaterSensor = Owner().GetInChildren<CharacterWaterSensor>(true);
    if (auto* sensor = WaterSensor.TryGet()) sensor->Init(*this);
}

void HumanoidStatusNPC::DeInit() {
    IsInWater = false;
    // The ragdoll is only forgotten here, not returned: a corpse may go on lying until its own
    // delay ends, and OnRagdollReturned then sees that it is no longer the current one.
    currentRagdoll = {};
    currentWakeUper = {};
    BaseStatusNPC::DeInit();
}

void HumanoidStatusNPC::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage,
                              const engine::Vec3& hitPos, const engine::Vec3& hitVector, float defenceReduction) {
    // Reported before the damage is applied, as the base call may end in the death of this NPC.
    if (ByPlayer(owner))
        if (auto* factions = FactionsManager::TryInstance()) factions->PlayerAttackHuman(*this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::Drowning(float waterHeight, float drowningDamageMult) {
    IsInWater = true;
    // IsInWater is already set, so a death by this hit gives a ragdoll that gets the drowning
    // component. There is no owner, so the factions are not told. A multiplier of 2 with 5 points
    // to deduct costs 10.
    OnHit(DamageType::Water, nullptr, drowningDamageMult * DeductedHpForDrowning, engine::Vec3{0}, engine::Vec3{0}, 0);
    // After the hit: a ragdoll made by this very hit floats at the height known before it.
    LastWaterHeight = waterHeight;
}

void HumanoidStatusNPC::OnCollisionSpecific(const engine::Contact*) {
    // A living body gets a ragdoll it can get up from, a dead one does not.
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

void HumanoidStatusNPC::OnDie() {
    if (Dead) return;
    // Set before the wake-up component is shut down below, because OnWakeUperDone must see a death
    // even while Dead is still false. Otherwise it would take the ending for getting up and pool
    // the corpse at once.
    m_dying = true;
    if (ByPlayer(LastHitOwner))
        if (auto* factions = FactionsManager::TryInstance()) factions->CommitedACrime();
    // An NPC killed while lying as a ragdoll keeps that ragdoll; a second one is not taken from
    // the pool.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false);
    } else if (auto* wake = currentWakeUper.TryGet()) {
        // A body that cannot get up has no get-up component: its death simply goes on.
        wake->DeInitRagdoll(true, false, false);
    }
    BaseStatusNPC::OnDie();
}

// ---------------------------------------------------------------- ragdoll

engine::SceneObject* HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) { return ReplaceOnRagdollFull(canWakeUp); }

engine::SceneObject* HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, const engine::Vec3& force) {
    engine::SceneObject* ragdoll = ReplaceOnRagdollFull(canWakeUp);
    if (!ragdoll) return nullptr;
    engine::SceneObject* hips = ragdoll->Find("metarig");
    hips = hips ? hips->Find("hips") : nullptr;
    // The push goes to the hips alone and is skipped when the path or the body is absent; the
    // ragdoll is returned all the same.
    if (auto* body = hips ? hips->Get<engine::Rigidbody>() : nullptr) body->AddForce(force, engine::ForceMode::Impulse);
    return ragdoll;
}

engine::SceneObject* HumanoidStatusNPC::ReplaceOnRagdollWithHealth(float health) {
    return ReplaceOnRagdollFull(health > 0);
}

engine::SceneObject* HumanoidStatusNPC::GetRagdollHips() const {
    auto* ragdoll = currentRagdoll.TryGet();
    return ragdoll ? ragdoll->Find(HipsPath) : nullptr;
}

engine::SceneObject* HumanoidStatusNPC::ReplaceOnRagdollFull(bool canWakeUp) {
    auto* pool = PoolManager::TryInstance();
    // Null tells the caller that no swap took place: there is no template, a ragdoll is already
    // out, or there is no pool. The NPC stays active then.
    if (!Ragdoll || currentRagdoll || !pool) return nullptr;
    engine::Template prefab = Ragdoll;
    // A final death may use a ragdoll made for the last damage type. One that can get up keeps the
    // NPC's own template, and so does a transformer.
    if (!canWakeUp && !IsTransformer)
        if (auto* die = PlayerDieManager::Instance())
            if (const engine::Template& specific = die->GetSpecificRagdoll(LastDamageType)) prefab = specific;

    engine::SceneObject& ragdoll = pool->GetFromPool(prefab, Owner().Position(), Owner().Rotation());
    currentRagdoll = ragdoll;
    pool->AddBeforeReturnEvent(&ragdoll, *this, &HumanoidStatusNPC::OnRagdollReturned);

    // Must be set before CopyTransformRecurse, which gives this velocity to each body it reaches.
    // The damage is capped first, so a hit of twice kMaxRagdollDamage throws no faster than one at
    // the cap.
    ragdollStartVelocity = LastHitVector * (std::min(LastDamage, kMaxRagdollDamage) / kRagdollSpeedDivider);
    LastDamage = std::min(LastDamage, kMaxRagdollDamage);

    // Posed while switched off, so the ragdoll is not live in the pose it came from the pool with.
    // The NPC is switched off only after its pose has been read.
    ragdoll.SetActive(false);
    const BaseNPC* npc = Owner().Get<BaseNPC>();
    if (auto* model = npc ? npc->RootModel.TryGet() : nullptr) CopyTransformRecurse(*model, ragdoll);
    ragdoll.SetActive(true);
    ragdoll.SetParent(nullptr);
    Owner().SetActive(false);

    if (IsInWater) {
        if (auto* hips = ragdoll.Find(HipsPath)) {
            auto& drowning = ragdoll.Add<RagdollDrowning>();
            drowning.Init(*hips, LastWaterHeight);
        }
    }
    if (!canWakeUp) {
        if (auto* hips = ragdoll.Find(HipsPath)) Game::RagdollWakeUper::SetupRagdollMark(*hips);
        // With a destroy time of zero or less no return is scheduled, and the corpse stays until
        // something else takes it away.
        if (RagdollDestroyTime > 0) pool->ReturnToPoolWithDelay(&ragdoll, RagdollDestroyTime);
        return &ragdoll;
    }
    if (RagdollWakeUper) {
        engine::SceneObject* hips = ragdoll.Find(HipsPath);
        // A ragdoll from the pool may still carry the component made for an earlier user; it is
        // reused, so that they do not pile up.
        Game::RagdollWakeUper* wake = ragdoll.GetInChildren<Game::RagdollWakeUper>(true);
        if (!wake) {
            auto& made = engine::Instantiate(RagdollWakeUper, hips ? hips : &ragdoll);
            made.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
            wake = made.Get<Game::RagdollWakeUper>();
        }
        if (wake) {
            currentWakeUper = wake;
            // Subscribed before Init, so an ending that comes straight out of it would still be
            // heard.
            wake->OnDeInit.Add(*this, &HumanoidStatusNPC::OnWakeUperDone);
            wake->Init(Owner(), Health.Max, Health.Current, Defence, Faction);
        }
    }
    return &ragdoll;
}

void HumanoidStatusNPC::CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll) {
    // The parent is posed before its children, since moving it later would carry them along.
    // Children are matched by name, and one with no match in the model keeps its template pose
    // together with all below it.
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(GameLayers::SmallDynamic);
    if (auto* body = ragdoll.Get<engine::Rigidbody>()) body->SetVelocity(ragdollStartVelocity);
    for (auto* child : ragdoll.Children())
        if (auto* source = model.Find(child->Name())) CopyTransformRecurse(*source, *child);
}

void HumanoidStatusNPC::OnWakeUperDone() {
    auto* ragdoll = currentRagdoll.TryGet();
    currentWakeUper = {};
    if (!ragdoll) return;
    auto* pool = PoolManager::TryInstance();
    // Both flags are needed: m_dying covers the time inside OnDie before the base class has run.
    if (!Dead && !m_dying) {
        // Got up: the body is animated again, the ragdoll goes back.
        currentRagdoll = {};
        // The reference is cleared before this call. Otherwise OnRagdollReturned would find its
        // current ragdoll gone and, if the NPC were still inactive, send the NPC to the pool too.
        if (pool) pool->ReturnToPool(ragdoll);
        return;
    }
    if (auto* hips = ragdoll->Find(HipsPath)) Game::RagdollWakeUper::SetupRagdollMark(*hips);
    if (pool && RagdollDestroyTime > 0) pool->ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
}

void HumanoidStatusNPC::OnRagdollReturned(engine::SceneObject& ragdoll) {
    // An old corpse going back must not clear the body of this NPC's next life.
    if (currentRagdoll.TryGet() == &ragdoll) {
        currentRagdoll = {};
        currentWakeUper = {};
        // Its body gone while it lay there, the NPC itself has nothing left to get up into.
        if (!Dead && !Owner().ActiveSelf())
            if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
    }
    // Done for old corpses as well: the component was added for one use, and a pooled ragdoll that
    // kept it would carry it into the next.
    if (auto* drowning = ragdoll.Get<RagdollDrowning>()) engine::Engine::Current().Destroy(*drowning);
}

}  // namespace Game
