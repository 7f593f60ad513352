/*
 * Decides whom an NPC fights, flees from or looks for. Sensor reports and hits fill three target
 * lists; a slow tick driven by the physics step picks the nearest living target from them and
 * plans one action: attack, run away, go to where the enemy was last seen, or wander. The plan is
 * left in shared fields such as moveToDestination, moveSpeed, attackEnemy and currentActionState,
 * which each tick works out anew. Init attaches the brain to an NPC, and DeInit must wipe what it
 * learned, because the same brain serves other NPCs later. Ranges between the methods are squared
 * distances unless a comment says otherwise.
 */
#include "game/npc/smart_humanoid_controller.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon.h"
#include "game/core/game_layers.h"
#include "game/core/sector_manager.h"
#include "game/core/start_up.h"
#include "game/items/pick_up_manager.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/npc_sensor.h"
#include "game/npc/ragdoll_status.h"
#include "game/npc/smart_humanoid_weapon_controller.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Measures to the near side of a target's bounds, so a large target such as a vehicle is not
// judged by its far-off centre. A missing or disabled collider falls back to the object's
// position.
engine::Vec3 NearestPointOf(const HitEntity& target, const engine::Vec3& from) {
    if (const auto* c = target.MainCollider.TryGet(); c && c->IsActiveAndEnabled())
        return c->WorldBounds().ClosestPoint(from);
    return target.Owner().Position();
}

bool IsPlayerEntity(const HitEntity& e) {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager && manager->Player.TryGet() == &e;
}

/// Stands for the player: his own body, a driver seat he holds, or a ragdoll he lies in.
bool StandsForPlayer(const HitEntity& e, bool withRagdolls) {
    if (IsPlayerEntity(e)) return true;
    if (const auto* driver = dynamic_cast<const DriverStatus*>(&e)) return driver->IsPlayer;
    // Ragdolls count only when the caller asks; PickFrom asks for the personal list alone.
    if (!withRagdolls) return false;
    if (const auto* ragdoll = dynamic_cast<const RagdollStatus*>(&e))
        if (const auto* wake = ragdoll->wakeUper.TryGet()) {
            // A ragdoll belongs to the player only if the entity it was made from is his own.
            const HitEntity* origin = wake->OriginHitEntity();
            return origin && IsPlayerEntity(*origin);
        }
    return false;
}
}  // namespace

void SmartHumanoidController::OnCreate() {
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
}

void SmartHumanoidController::PhysicsStep() {
    // Without an NPC the slow tick does not advance at all.
    if (IsInited()) slowUpdateProc.ProceedOnFixedUpdate();
}

// ---------------------------------------------------------------- attach and detach

void SmartHumanoidController::Init(BaseNPC& npc) {
    BaseControllerNPC::Init(npc);
    // An NPC without links leaves the action type and sprint time as the brain already has them.
    if (const auto* links = npc.SpecificNpcLinks.TryGet()) {
        NPCActionType = links->SmartActionType;
        SprintDurationTime = links->SmartSprintTime;
    }
    currentStatus = npc.StatusNpc;
    // DeInit removes both handlers again; keep the two places in step, or the status would go on
    // calling a brain that serves another NPC.
    if (auto* status = currentStatus.TryGet()) {
        status->OnHitEvent.Add(*this, &SmartHumanoidController::OnPersonalHit);
        status->DiedEvent.Add(*this, &SmartHumanoidController::DropGunOnDeath);
    }
    rootTransform = npc.Owner();
    if (auto* animation = AnimationController.TryGet()) animation->Init(npc);
    auto* weapons = WeaponController.TryGet();
    if (weapons) weapons->Init(npc);
    // SwitchOnComfortWeapon writes attackDistance only when it really changes the weapon, so a
    // starting value is needed.
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    if (auto* aim = AutoAimTrigger.TryGet()) aim->SetEnabled(true);
    if (auto* agent = NavMeshAgent.TryGet()) agent->SetEnabled(true);
    // The reach comes from the weapons carried: with several guns the last in the list wins, and
    // with none the previous value stays.
    if (weapons)
        for (const auto& w : weapons->Weapons)
            if (const auto* gun = dynamic_cast<const RangedWeapon*>(w.TryGet()))
                RangeAttackDistance = gun->RangedFireDistanceNPC;
    bigDynamicLM = engine::LayerMask::Of(GameLayers::BigDynamic);
    smallDynamicLM = engine::LayerMask::Of(GameLayers::SmallDynamic);
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
}

void SmartHumanoidController::DeInit() {
    // Fetched before currentStatus is cleared below, since the handlers are removed through it.
    auto* status = currentStatus.TryGet();
    // The searching handler exists only after InitBackToDummyLogic, and changeOnDummy records
    // that.
    if (changeOnDummy) {
        if (status) status->OnHitEvent.Remove(*this, &SmartHumanoidController::OnHitWhileSearching);
        BackToTargetSearching = 0;
        changeOnDummy = false;
    }
    if (status) {
        status->OnHitEvent.Remove(*this, &SmartHumanoidController::OnPersonalHit);
        status->DiedEvent.Remove(*this, &SmartHumanoidController::DropGunOnDeath);
    }
    previousAim = false;
    currentStatus = {};
    rootTransform = {};
    sideStep.Reset();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    // The next NPC given this brain must not hunt someone who never touched it.
    personalTargets.clear();
    enemyTarget = {};
    attackEnemy = false;
    // A guard's madness is his respawner's word for him, not for a passer-by who takes this brain next.
    IsManiac = false;
    // Drops the unfinished plan, so the next NPC does not set off toward this one's goal.
    moveToDestination = false;
    currentActionState = ActionState::None;
    if (auto* animation = AnimationController.TryGet()) animation->DeInit();
    if (auto* weapons = WeaponController.TryGet()) weapons->DeInit();
    if (auto* aim = AutoAimTrigger.TryGet()) aim->SetEnabled(false);
    if (auto* agent = NavMeshAgent.TryGet()) {
        // The path is dropped while the agent is still enabled.
        agent->ResetPath();
        agent->SetEnabled(false);
    }
    path.Clear();
    BaseControllerNPC::DeInit();
}

// ---------------------------------------------------------------- target lists

bool SmartHumanoidController::IsFriendly(const HitEntity& entity) const {
    // Without a status of its own nobody counts as friendly, so callers check currentStatus
    // separately.
    const BaseStatusNPC* own = currentStatus.TryGet();
    return own && FactionsManager::GetRelations(own->Faction, entity.Faction) == Relations::Friendly;
}

// Refuses friends, the NPC itself, anything attached below its own root, and entities already on
// the chosen list. The same entity may still be on both sight lists.
void SmartHumanoidController::AddTarget(engine::Ref<HitEntity> entity, bool toSecondary) {
    HitEntity* e = entity.TryGet();
    if (!IsInited() || !e || !currentStatus || IsFriendly(*e)) return;
    if (e == currentStatus.TryGet()) return;
    // Keeps the NPC from targeting entities carried on its own body.
    if (const auto* root = rootTransform.TryGet(); root && e->Owner().IsChildOf(*root)) return;
    TargetList& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    for (const auto& t : list)
        if (t.TryGet() == e) return;
    list.emplace_back(e);
}

// Records someone who gave this NPC a reason to fight. The entry outlives the sensor contact
// because RemoveTarget does not touch personalTargets, and PickFrom judges it by the looser
// PersonalFilter, so a neutral attacker is fought back.
void SmartHumanoidController::AddPersonalTarget(engine::Ref<HitEntity> entity) {
    HitEntity* e = entity.TryGet();
    if (!IsInited() || !e || !currentStatus || IsFriendly(*e)) return;
    bool listed = false;
    for (const auto& t : personalTargets) listed = listed || t.TryGet() == e;
    if (!listed) personalTargets.emplace_back(e);
    // Also put on the sight list, where it must still pass SightFilter to be chosen.
    AddTarget(entity, false);
}

void SmartHumanoidController::RemoveTarget(engine::Ref<HitEntity> entity, bool fromSighnLine) {
    const HitEntity* e = entity.TryGet();
    if (!IsInited()) return;
    // The player is never dropped for leaving the sensor.
    if (fromSighnLine && e && IsPlayerEntity(*e)) return;
    // Compares the entities behind the references; a null argument therefore matches the
    // references that have expired.
    auto same = [e](const engine::Ref<HitEntity>& t) { return t.TryGet() == e; };
    // A fleeing NPC keeps the one it flees from.
    if (currentActionState != ActionState::RunOut) std::erase_if(targetInSightSensor, same);
    std::erase_if(secondaryTargetInSightSensor, same);
}

// Takes the entity off all three lists and sweeps out expired references on the way, so a null
// argument does just the sweep.
void SmartHumanoidController::RemoveEverywhere(const HitEntity* entity) {
    auto same = [entity](const engine::Ref<HitEntity>& t) { return !t || t.TryGet() == entity; };
    std::erase_if(personalTargets, same);
    std::erase_if(targetInSightSensor, same);
    std::erase_if(secondaryTargetInSightSensor, same);
}

void SmartHumanoidController::OnPersonalHit(engine::Ref<HitEntity> attacker) {
    // Damage without a known attacker makes no enemy.
    if (attacker) AddPersonalTarget(attacker);
}

void SmartHumanoidController::OnHitWhileSearching(engine::Ref<HitEntity>) {
    // Being hit restarts the countdown, so the NPC does not calm down while someone still hurts
    // it.
    BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // The flag keeps the hit handler from being added twice; DeInit relies on it to remove that
    // handler.
    if (!IsInited() || changeOnDummy) return;
    if (auto* status = currentStatus.TryGet())
        status->OnHitEvent.Add(*this, &SmartHumanoidController::OnHitWhileSearching);
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::UpdateSensorInfo(SmartHumanoidCollisionTrigger::HumanoidSensorType type) {
    using T = SmartHumanoidCollisionTrigger::HumanoidSensorType;
    // Flags are only raised here; a sensor that falls silent does not lower its own.
    switch (type) {
        case T::Front:
            frontBlocked = true;
            break;
        case T::Right:
            rightBlocked = true;
            break;
        case T::Left:
            leftBlocked = true;
            break;
    }
}

// ---------------------------------------------------------------- choosing a target

bool SmartHumanoidController::PersonalFilter(const HitEntity* entity) const {
    // Anyone but a friend will do, since being on the personal list is reason enough.
    return entity && currentStatus && !IsFriendly(*entity);
}

bool SmartHumanoidController::SightFilter(const HitEntity* entity) const {
    const BaseStatusNPC* own = currentStatus.TryGet();
    if (!entity || !own) return false;
    const Relations r = FactionsManager::GetRelations(own->Faction, entity->Faction);
    // Mere sight provokes only against hostile factions. A maniac also goes for neutral ones, but
    // still spares friends.
    return r == Relations::Hostile || (IsManiac && r != Relations::Friendly);
}

// Squared distance, which saves a root: 10 m comes back as 100. Whatever is compared with it must
// be squared too.
float SmartHumanoidController::RangeToPoint(const engine::Vec3& point) const {
    const auto* root = rootTransform.TryGet();
    const engine::Vec3 d = point - (root ? root->Position() : Owner().Position());
    return glm::dot(d, d);
}

float SmartHumanoidController::RangeToTarget(const HitEntity& target) const {
    return RangeToPoint(NearestPointOf(target, Owner().Position()));
}

// Returns the nearest usable target closer than range and lowers range to its squared distance;
// null leaves range untouched. Dead, expired and inactive entries are removed from the lists along
// the way.
HitEntity* SmartHumanoidController::PickFrom(TargetList& list, bool personal, bool secondary, float& range) {
    TargetList& scratch = personal ? personalTargetsToAttack : (secondary ? secondaryTargetsToAttack : targetsToAttack);
    // The loop works on this copy because RemoveEverywhere and the Add methods change the source
    // lists, which would break iteration over them.
    scratch.clear();
    // Expired references pass on purpose, so the loop below meets them and clears them out.
    for (const auto& t : list)
        if (!t || (personal ? PersonalFilter(t.TryGet()) : SightFilter(t.TryGet()))) scratch.push_back(t);
    HitEntity* best = nullptr;
    for (const auto& t : scratch) {
        HitEntity* e = t.TryGet();
        if (!e) {
            RemoveEverywhere(nullptr);
            continue;
        }
        // An inactive entity may be a body the player has just left, for instance on taking a
        // seat. His present form is then listed in its place, so the hunt goes on; this pass over
        // the copy does not look at it yet.
        if (!e->IsActiveAndEnabled()) {
            auto* manager = PlayerManager::Instance.TryGet();
            if (StandsForPlayer(*e, personal) && manager)
                if (HitEntity* now = manager->PlayerAsTarget(); now && now != e) {
                    if (personal)
                        AddPersonalTarget(now);
                    else
                        AddTarget(now, secondary);
                }
            RemoveEverywhere(e);
            continue;
        }
        if (e->IsDead()) {
            RemoveEverywhere(e);
            continue;
        }
        const float r = RangeToTarget(*e);
        // A strict comparison, so of two equally near targets the earlier entry wins.
        if (r < range) {
            range = r;
            best = e;
        }
    }
    return best;
}

HitEntity* SmartHumanoidController::FindNearesEnemyTarget(float& range) {
    // Stays infinite when nothing is found, and lets the first valid candidate win.
    range = kInfinity;
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog) engine::Log::Info("Around not a soul");
        return nullptr;
    }
    // The lists rank before distance: an attacker 30 m away is chosen over a hostile passer-by at
    // 5 m. A later list is searched only when the earlier ones gave nobody.
    HitEntity* best = PickFrom(personalTargets, true, false, range);
    if (!best) best = PickFrom(targetInSightSensor, false, false, range);
    if (!best) best = PickFrom(secondaryTargetInSightSensor, false, true, range);
    // A driver behind armour, or any driver for a melee weapon, is reached through the vehicle.
    if (auto* driver = dynamic_cast<DriverStatus*>(best)) {
        const auto* weapons = WeaponController.TryGet();
        const bool melee = weapons && weapons->CurrentWeapon() && weapons->CurrentArchetype() == WeaponArchetype::Melee;
        if (driver->InArmoredVehicle || melee)
            if (auto* vehicle = driver->Owner().GetInParent<Vehicle::DrivableVehicle>())
                if (Vehicle::VehicleStatus* status = vehicle->GetVehicleStatus()) {
                    best = status;
                    // Keeps the smaller of the two squared ranges: driver at 25 and hull at 16
                    // gives 16, so the attack may start from the hull's edge.
                    range = std::min(range, RangeToTarget(*status));
                }
    }
    if (DebugLog) {
        if (best)
            engine::Log::Info("Chose to {}", best->Owner().Name());
        else
            engine::Log::Info("Didn't find a suitable target");
    }
    return best;
}

// ---------------------------------------------------------------- the decision tick

void SmartHumanoidController::SlowUpdate() {
    if (!IsInited()) return;
    // Looks before choosing, so that changes the sensor makes to the lists count in this tick.
    if (auto* sensor = Sensor.TryGet()) sensor->Look();
    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    // Both orders hold for one tick; a branch below has to give them again.
    attackEnemy = false;
    moveToDestination = false;
    if (HitEntity* target = enemyTarget.TryGet()) {
        if (DebugLog) engine::Log::Info("tagetName: {}", target->Owner().Name());
        // Any target restarts the countdown that leads to searching and then to the quiet
        // controller.
        BackToTargetSearching = BackToTargetSearchingTime;
        const BaseStatusNPC* own = currentStatus.TryGet();
        const bool healthy = own && own->Health.Current > kFleeHealthShare * own->Health.Max;
        // Aggressive NPCs fight at any health. Neutral ones fight only above the flee share and
        // run at or below it; the remaining types run.
        const bool fight = NPCActionType == ActionType::Agressive || (NPCActionType == ActionType::Neutral && healthy);
        if (fight)
            UpdateEnemyState(rangeToNearestTarget);
        else
            RunAwayFromTarget(*target);
        return;
    }
    // Searching starts only after InitBackToDummyLogic and once the countdown has run out; until
    // then the branch below counts it down.
    if (changeOnDummy && BackToTargetSearching <= 0) {
        SearchForTarget();
        // Switched back to the quiet controller: this brain is pooled and plans nothing more.
        if (!IsInited()) return;
    } else if (BackToTargetSearching > 0) {
        // Uses the slow tick's own time step, as this code does not run every frame.
        BackToTargetSearching -= slowUpdateProc.DeltaTime();
    }
    // After a fight the NPC first goes to where the enemy was last; a flight simply ends.
    if (currentActionState == ActionState::Enemy)
        UpdateEnemyLostState();
    else
        currentActionState = ActionState::None;
}

engine::Vec3 SmartHumanoidController::TargetGroundPoint(const HitEntity& target) {
    const double now = engine::Time::UnscaledTime();
    // Asked again within the same frame, it returns the stored point and saves the raycasts.
    if (now - targetUpdateTime < engine::Time::UnscaledDeltaTime()) return targetGroundProjectionPosition;
    const engine::Vec3 from = target.Owner().Position() + engine::Vec3{0, 1, 0};
    engine::RaycastHit hit;
    engine::Vec3 ground{0};
    // For a target over or in a vehicle, the goal is the point of the hull nearest to this NPC, so
    // that it walks to the side instead of to a spot beneath the vehicle.
    if (engine::Physics::Raycast(from, {0, -1, 0}, hit, engine::kInfiniteDistance, bigDynamicLM) && hit.collider &&
        hit.Object() && hit.Object()->GetInParent<Vehicle::VehicleStatus>()) {
        ground = hit.collider->ClosestPoint(Owner().Position());
    } else {
        // These layers serve until the player's animation controller is available, whose own
        // obstacle mask then replaces them.
        engine::LayerMask obstacles = engine::LayerMask::Of(GameLayers::Default) |
                                      engine::LayerMask::Of(GameLayers::Terrain) |
                                      engine::LayerMask::Of(GameLayers::SimpleStaticObject) |
                                      engine::LayerMask::Of(GameLayers::ComplexStaticObject);
        if (auto* manager = PlayerManager::Instance.TryGet())
            if (auto* controller = manager->AnimationController.TryGet()) obstacles = controller->obstaclesLayerMask;
        if (engine::Physics::Raycast(from, {0, -1, 0}, hit, engine::kInfiniteDistance, obstacles,
                                     engine::QueryTriggers::Ignore))
            ground = hit.point;
    }
    targetGroundProjectionPosition = ground;
    targetUpdateTime = now;
    return ground;
}

void SmartHumanoidController::UpdateEnemyState(float range) {
    // Needs a live enemyTarget; SlowUpdate has just checked it.
    HitEntity& target = *enemyTarget;
    enemyTargetPosition = TargetGroundPoint(target);
    const engine::Vec3 up = target.Owner().Position() - enemyTargetPosition;
    // Squared height of the target above its ground point, compared with FlyingCheckHigh as it is.
    // From that value up the target counts as flying.
    const float h2 = glm::dot(up, up);
    auto* weapons = WeaponController.TryGet();
    const bool ranged = weapons && weapons->CurrentWeapon() && weapons->CurrentArchetype() == WeaponArchetype::Ranged;
    if (ranged)
        attackDistance = h2 >= FlyingCheckHigh ? RangeAttackDistance * AirAttackDistanceCounter : RangeAttackDistance;

    auto* agent = NavMeshAgent.TryGet();
    const bool found = agent && agent->IsOnNavMesh() && agent->CalculatePath(enemyTargetPosition, path) &&
                       path.status != engine::NavPathStatus::Invalid;
    // A target on or near the ground is followed whenever a path exists. A flying one is followed
    // only if its height alone is within reach: at 8 m up, 64 against 400 for an attack distance
    // of 20, it makes sense to walk beneath it.
    if (found && (h2 < FlyingCheckHigh || h2 <= attackDistance * attackDistance)) {
        agent->SetPath(path);
        moveSpeed = RunSpeed;
        moveToDestination = true;
    } else {
        moveToDestination = false;
    }

    const auto* root = rootTransform.TryGet();
    // Takes a plain distance, not a squared one. It may change attackDistance, so the attack test
    // below already uses the new weapon's reach.
    SwitchOnComfortWeapon(glm::length(NearestPointOf(target, root ? root->Position() : Owner().Position()) -
                                      (root ? root->Position() : Owner().Position())));

    TalkingObject::PhraseType phrase = TalkingObject::PhraseType::Alarm;
    if (range < attackDistance * attackDistance && TargetInSightLine(target)) {
        // With no path to follow there is no corner left to turn, so the NPC counts as having
        // arrived on the last leg.
        bool lastLeg = !agent || !agent->HasPath();
        if (agent && agent->HasPath()) {
            const engine::Vec3 d = agent->SteeringTarget() - agent->Destination();
            lastLeg = glm::dot(d, d) < TargetCornersError;
        }
        // A ground target is attacked only once the next steering point is about the end of the
        // path, that is, with no corners between. A flying one cannot be reached on foot, so the
        // path does not matter.
        attackEnemy = h2 >= FlyingCheckHigh || lastLeg;
        // Stops two metres inside the reach, so a small step back by the target does not break off
        // the attack. With a reach of 20 it attacks from 20 m while still closing in, and stands
        // still below 18 m, where range is under 324.
        const float follow = attackDistance - 2;
        if (range < follow * follow && attackEnemy) moveToDestination = false;
        phrase = TalkingObject::PhraseType::Attack;
    }
    Talk(phrase);
    // Set even when the target can't be reached, so that losing it later leads into
    // UpdateEnemyLostState.
    currentActionState = ActionState::Enemy;
}

bool SmartHumanoidController::InActiveSector() const {
    auto* sectors = GlobalComponent::SectorManager::TryInstance();
    const auto* root = rootTransform.TryGet();
    // Without a sector manager or a body the answer is yes, so a flight goes on.
    return !sectors || !root || sectors->IsInActiveSector(root->Position());
}

void SmartHumanoidController::RunAwayFromTarget(HitEntity& target) {
    const double now = engine::Time::GameTime();
    // The clock starts only on entering the flight; restarting it on later ticks would make the
    // sprint endless.
    if (currentActionState != ActionState::RunOut) {
        startRunTime = now;
        Talk(TalkingObject::PhraseType::RunOut);
    }
    if (InActiveSector()) {
        previousAim = false;
        moveToDestination = true;
        currentActionState = ActionState::RunOut;
        // Faster at first, then plain running: a start at 100 s with a sprint of 5 s keeps the
        // bonus up to and including 105 s.
        moveSpeed = now <= startRunTime + SprintDurationTime ? RunSpeed * RunOutSpeedCounter : RunSpeed;
        return;
    }
    // Passing false gets past the early return in RemoveTarget that otherwise keeps the player.
    RemoveTarget(&target, false);
    IsManiac = false;
    moveSpeed = WalkSpeed;
}

void SmartHumanoidController::SearchForTarget() {
    const double now = engine::Time::GameTime();
    // Zero means that no search is running yet.
    if (SearchingStartTime == 0) SearchingStartTime = now;
    if (now - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0;
        // This may detach the brain at once, so nothing may follow but the return; SlowUpdate
        // checks IsInited for the same reason.
        if (BaseNPC* npc = CurrentControlledNpc()) npc->ChangeController(npc->QuietControllerType);
        return;
    }
    // Picks a new random point on each searching tick, within a square of twice kSearchRadius per
    // side at the NPC's own height. If no path leads there, moveToDestination stays false as
    // SlowUpdate left it and the next tick tries another point.
    auto& random = engine::Random::Shared();
    const engine::Vec3 point = Owner().Position() + engine::Vec3{random.Range(-kSearchRadius, kSearchRadius), 0,
                                                                 random.Range(-kSearchRadius, kSearchRadius)};
    auto* agent = NavMeshAgent.TryGet();
    if (agent && agent->IsOnNavMesh() && agent->CalculatePath(point, path) &&
        path.status != engine::NavPathStatus::Invalid) {
        agent->SetPath(path);
        moveSpeed = RunSpeed;
        moveToDestination = true;
    }
}

void SmartHumanoidController::UpdateEnemyLostState() {
    // Squared as well, so 1 means within one metre. No new path is made; the agent keeps the one
    // from the last UpdateEnemyState.
    if (RangeToPoint(enemyTargetPosition) > 1) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
        return;
    }
    currentActionState = ActionState::None;
}

bool SmartHumanoidController::TargetInSightLine(const HitEntity& target) const {
    const auto* animation = AnimationController.TryGet();
    // Starts from the layers that count as ground for the body, then takes out those the target
    // itself is made of.
    engine::LayerMask mask = animation ? animation->GroundLayerMask : engine::LayerMask::Everything();
    // Otherwise the vehicle being shot at, or the one around the driver, would block the line to
    // its own target.
    if (dynamic_cast<const Vehicle::VehicleStatus*>(&target) || dynamic_cast<const DriverStatus*>(&target))
        mask = mask & ~bigDynamicLM;
    if (dynamic_cast<const RagdollDamageReciever*>(&target)) mask = mask & ~smallDynamicLM;
    const BaseStatusNPC* own = currentStatus.TryGet();
    const engine::Vec3 from = Owner().Position() + (own ? own->NPCShootVectorOffset() : engine::Vec3{0});
    const engine::Vec3 to = target.Owner().Position() + target.NPCShootVectorOffset();
    // The cast reports an obstacle, so a clear line is its negation. Both ends use the shooting
    // offsets rather than the feet.
    return !engine::Physics::Linecast(from, to, mask, engine::QueryTriggers::Ignore);
}

// Takes a plain distance and changes weapons only when the other type fits better. With a melee
// limit of 3 and a gun reach of 20, it draws the gun at 10 and the melee weapon at 2, while at 25,
// or at exactly 3, it keeps what it holds.
void SmartHumanoidController::SwitchOnComfortWeapon(float distance) {
    auto* weapons = WeaponController.TryGet();
    if (!weapons || !weapons->CurrentWeapon()) return;
    const WeaponArchetype current = weapons->CurrentArchetype();
    if (MeleeWeaponDistance < distance && distance < RangeAttackDistance && current != WeaponArchetype::Ranged) {
        // The reach changes only if the weapon could be activated, so attackDistance keeps
        // matching the one in hand.
        if (weapons->ActivateWeaponByType(WeaponArchetype::Ranged)) attackDistance = RangeAttackDistance;
    } else if (distance < MeleeWeaponDistance && current != WeaponArchetype::Melee) {
        if (weapons->ActivateWeaponByType(WeaponArchetype::Melee)) {
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        }
    }
}

void SmartHumanoidController::Talk(TalkingObject::PhraseType type) {
    if (BaseNPC* npc = CurrentControlledNpc()) npc->TryTalk(type);
}

// Runs from DiedEvent and needs rootTransform for the drop point, so it has to come before DeInit
// clears it; without a root nothing is dropped.
void SmartHumanoidController::DropGunOnDeath() {
    auto* pickups = PickUps::PickUpManager::TryInstance();
    const engine::SceneObject* root = rootTransform.TryGet();
    if (!pickups || !root) return;
    const engine::Vec3 left = root->Position() - root->Right();  // the status drops its money to his right
    const auto* game = GlobalComponent::GameManager::Instance();
    // In this game mode ammunition is never left: a transformer leaves energy, others nothing.
    if (game && game->IsTransformersGame) {
        const auto* status = dynamic_cast<const HumanoidStatusNPC*>(currentStatus.TryGet());
        if (status && status->IsTransformer) pickups->GenerateEnergyOnPoint(left);
        return;
    }
    // An armed man leaves rounds for the gun in his hand.
    const auto* weapons = WeaponController.TryGet();
    const Weapon* gun = weapons ? weapons->CurrentWeapon() : nullptr;
    // Melee weapons and guns without an ammunition type leave nothing.
    if (gun && weapons->CurrentArchetype() == WeaponArchetype::Ranged && gun->AmmoType != AmmoTypes::None)
        pickups->GenerateBulletsOnPoint(left, gun->AmmoType);
}

}  // namespace Game
