/*
 * Seats a posed model with a hit box in a vehicle and swaps it for a pooled person when the driver
 * has to leave. InitDriver does the seating; InitOutOfVehicle starts the timed climb in GetOut,
 * while DropRagdoll makes the swap within one call. Both exits require driverOnVehicle and clear
 * it, get the person from TakeDriverNPC and end by returning the dummy's own object to the pool.
 * That return runs ReleaseAll, which also cleans up when the dummy goes back with its driver still
 * seated. DriverDie leaves the body on the seat, so an exit can still follow it.
 */
#include "game/vehicles/dummy_driver.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/smart_humanoid_animation_controller.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/npc/smart_humanoid_weapon_controller.h"
#include "game/npc/specific_npc_links.h"
#include "game/player/water_sensor.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Vehicle {

using GlobalComponent::PoolManager;
using NPCType = BaseNPC::NPCControllerType;

namespace {

constexpr const char* kHipsPath = "metarig/hips";
constexpr size_t kPulledOutPoint = 2;
constexpr size_t kCorpsePoint = 4;
constexpr size_t kExitPoint = 0;

const VehicleSpecific* ModelOf(DrivableVehicle* vehicle) { return vehicle ? vehicle->SpecificPrefab() : nullptr; }

/// The person's body while he climbs out: carried by the car, passing through its doors.
void RideAlong(BaseNPC& npc, bool riding) {
    if (auto* links = npc.SpecificNpcLinks.TryGet())
        for (auto& collider : links->ModelColliders)
            if (collider) collider->SetTrigger(riding);
    if (auto* body = npc.NPCRigidbody.TryGet()) {
        body->SetVelocity(engine::Vec3{0});
        body->SetKinematic(riding);
    }
}

/// While he climbs out his gun is put away and his brain waits, so that he fights only once he stands outside. The
/// brain alone is switched off, not its object: that also carries the animation controller, whose routine ends the
/// climb and would die with it, leaving him unable to move.
void HoldBack(BaseNPC& npc, bool held) {
    BaseControllerNPC* brain = npc.CurrentController();
    if (!brain) return;
    if (auto* smart = dynamic_cast<SmartHumanoidController*>(brain))
        if (auto* weapons = smart->WeaponController.TryGet()) held ? weapons->HideWeapon() : weapons->ShowWeapon();
    brain->SetEnabled(!held);
}

/// Arms the fight and the flight that follow being pulled out or thrown: the person turns on whoever did it.
void TurnOn(BaseNPC& npc, HumanoidStatusNPC& status, HitEntity& disturber) {
    // The person should already run the Smart controller: with another one the cast fails and he
    // is alarmed but gets no personal target.
    status.OnStatusAlarm(&disturber);
    if (auto* smart = dynamic_cast<SmartHumanoidController*>(npc.CurrentController()))
        smart->AddPersonalTarget(&disturber);
}

}  // namespace

// ------------------------------------------------------------------ seating

void DummyDriver::InitDriver(DrivableVehicle& drivableVehicle) {
    auto* pool = PoolManager::TryInstance();
    if (!DriverModel || !pool) return;
    driverOnVehicle = true;
    engine::SceneObject& body = drivableVehicle.Owner();
    engine::SceneObject& model = pool->GetFromPool(DriverModel, body.Position(), body.Rotation());
    model.SetParent(&Owner(), true);
    initedDriverModel = model;
    localDrivableVehicle = drivableVehicle;
    const VehicleSpecific* specific = ModelOf(&drivableVehicle);
    // A hit box still held from an earlier seating is kept. Normally ForgetStatus has cleared the
    // reference on its way back to the pool, and a fresh one is taken.
    if (!driverStatusGO && DriverVehStatusPrefab) {
        engine::SceneObject& hitBox = pool->GetFromPool(DriverVehStatusPrefab);
        engine::SceneObject* hips = model.Find(kHipsPath);
        // Hung under the hips so that the pose copied below, and the dead pose in DriverDie, carry
        // the hit box along with the body. A model without that bone gets it on its root.
        hitBox.SetParent(hips ? hips : &model, false);
        if (specific)
            hitBox.SetLocalPose(specific->DriverStatusPosition, engine::Euler(specific->DriverStatusRotation));
        driverStatusGO = hitBox;
        pool->AddBeforeReturnEvent(&hitBox, *this, &DummyDriver::ForgetStatus);
    }
    DriverStatus = driverStatusGO ? driverStatusGO->Get<Game::DriverStatus>() : nullptr;
    if (auto* status = DriverStatus.TryGet()) {
        const VehicleStatus* vehicleStatus = drivableVehicle.GetVehicleStatus();
        status->Init(Owner(), !(vehicleStatus && vehicleStatus->IsArmored));
        // Cleared before adding, so seating twice on the same hit box can't register DriverDie
        // twice.
        status->DiedEvent.RemoveAll(this);
        status->DiedEvent.Add(*this, [this] { DriverDie(); });
    }
    drivableVehicle.SetDummyDriver(this);
    pool->AddBeforeReturnEvent(&Owner(), *this, [this](engine::SceneObject&) { ReleaseAll(); });
    DriverDead = false;
    driverIdeal = specific ? specific->Skeleton : nullptr;
    CopyTransformRecurse(driverIdeal.TryGet(), &model);
}

void DummyDriver::CopyTransformRecurse(const engine::SceneObject* ideal, engine::SceneObject* model) {
    // Copies local pose and scale of the pair itself, then pairs the children by name and goes
    // down. Children of the model without a namesake keep their pose, and among equal names the
    // first sample wins. The top node is included, so in InitDriver the model's place from the
    // pool gives way to the skeleton's local one under the dummy.
    if (!ideal || !model) return;
    model->SetLocalPose(ideal->LocalPosition(), ideal->LocalRotation());
    model->SetLocalScale(ideal->LocalScale());
    for (engine::SceneObject* child : model->Children()) {
        for (const engine::SceneObject* sample : ideal->Children())
            if (sample->Name() == child->Name()) {
                CopyTransformRecurse(sample, child);
                break;
            }
    }
}

void DummyDriver::ForgetStatus(engine::SceneObject&) {
    // A hit box handed out again must not stay the driver of this car: wrecking it would kill its new bearer.
    if (auto* vehicle = localDrivableVehicle.TryGet();
        vehicle && DriverStatus && vehicle->CurrentDriver.TryGet() == DriverStatus.TryGet())
        vehicle->CurrentDriver = nullptr;
    if (DriverStatus) DriverStatus->DiedEvent.RemoveAll(this);
    driverStatusGO = nullptr;
}

// ------------------------------------------------------------------ leaving

HumanoidStatusNPC* DummyDriver::TakeDriverNPC(bool& slotTaken) {
    // Takes the person from the pool with the driver's health and, for a living one, a pedestrian
    // slot. Returns null with slotTaken false when there is no template or pool, or when the
    // pooled object lacks a needed component and has been handed straight back.
    slotTaken = false;
    auto* pool = PoolManager::TryInstance();
    if (!DriverNPC || !pool) return nullptr;
    engine::SceneObject& person = pool->GetFromPool(DriverNPC, Owner().Position(), Owner().Rotation());
    auto* npc = person.Get<BaseNPC>();
    auto* status = person.Get<HumanoidStatusNPC>();
    if (!npc || !status) {
        pool->ReturnToPool(&person);
        return nullptr;
    }
    if (auto* sensor = status->WaterSensor.TryGet()) sensor->Reset();
    // A driver shot down to 40 on the seat gets out with 40, not with full health.
    if (driverStatusGO && DriverStatus) status->Health.Current = DriverStatus->Health.Current;
    // A corpse takes no pedestrian slot. The flag is remembered so that the return callback frees
    // exactly what was taken.
    if (!DriverDead)
        if (auto* traffic = Traffic::TrafficManager::TryInstance()) {
            traffic->TakePedestrianSlot(npc);
            slotTaken = true;
        }
    // The callback runs when the person is pooled again, after this call and usually after the
    // dummy's release, so it holds a Ref and a copy of the flag instead of locals.
    engine::Ref<HumanoidStatusNPC> ref(status);
    pool->AddBeforeReturnEvent(&person, *this, [ref, slotTaken](engine::SceneObject&) {
        if (auto* s = ref.TryGet())
            if (auto* sensor = s->WaterSensor.TryGet()) sensor->Reset();
        if (slotTaken)
            if (auto* traffic = Traffic::TrafficManager::TryInstance()) traffic->FreePedestrianSlot();
    });
    return status;
}

void DummyDriver::InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll) {
    if (!HaveDriver() || !driverOnVehicle) return;
    StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll));
}

engine::Routine DummyDriver::GetOut(bool force, engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    // Cleared before the first wait, so a second exit asked for during the climb is turned away.
    driverOnVehicle = false;
    engine::Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    if (vehicle && !vehicle->CurrentDriver)
        if (auto* status = vehicle->GetVehicleStatus()) status->Faction = Faction::NoneFaction;
    bool slotTaken = false;
    engine::Ref<HumanoidStatusNPC> status = TakeDriverNPC(slotTaken);
    engine::Ref<BaseNPC> npc = status ? status->Owner().Get<BaseNPC>() : nullptr;
    if (npc) {
        npc->ChangeController(NPCType::Smart);
        if (auto* smart = dynamic_cast<SmartHumanoidController*>(npc->CurrentController()))
            smart->InitBackToDummyLogic();
        // Remembered so that ReturnPersonLeftInside can find him if the dummy is released during
        // the climb.
        initedStatusNpc = status;
        npc->Owner().SetParent(Owner().Parent(), true);
        RideAlong(*npc, true);
        if (auto* animation = npc->Owner().GetInChildren<SmartHumanoidAnimationController>(true); animation && vehicle)
            animation->StartInCar(static_cast<int>(vehicle->GetVehicleType()), force, DriverDead);
    }
    // Time passes here and at the next wait, so the person, vehicle and disturber are held as Refs
    // and tested again afterwards.
    co_await engine::FrameEnd();

    if (npc) HoldBack(*npc, true);
    // Force outranks death for the place, while death outranks force for the wait below: a dead
    // driver pulled out stands at point 2 but is held for 1.7 s. Unforced, a corpse uses point 4
    // and a living driver point 0.
    const size_t point = force ? kPulledOutPoint : DriverDead ? kCorpsePoint : kExitPoint;
    if (npc && vehicle && point < vehicle->VehiclePoints.EnterFromPositions.size())
        if (auto* at = vehicle->VehiclePoints.EnterFromPositions[point].TryGet())
            npc->Owner().SetPose(at->Position(), at->Rotation());
    if (auto* pool = PoolManager::TryInstance(); pool && initedDriverModel)
        pool->ReturnToPool(initedDriverModel.TryGet());
    initedDriverModel = nullptr;
    const VehicleSpecific* specific = ModelOf(vehicle.TryGet());
    co_await engine::Seconds(DriverDead ? CorpseFallAnimationLength
                             : force    ? (specific ? specific->forceGetOutAnimationLength : forceGetOutAnimationLength)
                                        : getOutAnimationLength);

    if (npc && status) {
        // Undoes the ride before he is let go: left kinematic, as a trigger or parented to the
        // car, he would go on moving with it and pass through things.
        HoldBack(*npc, false);
        RideAlong(*npc, false);
        npc->Owner().SetParent(nullptr, true);
        if (DriverDead) {
            status->ReplaceOnRagdoll(false);
        } else {
            npc->QuietControllerType = NPCType::Pedestrian;
            if (auto* smart = dynamic_cast<SmartHumanoidController*>(npc->CurrentController()))
                smart->InitBackToDummyLogic();
            if (isReplaceOnRagdoll) {
                status->ReplaceOnRagdoll(true, -Owner().Forward() * DropForce);
            } else {
                const engine::Vec3 e = npc->Owner().EulerAngles();
                // Keeps the heading and drops the car's lean: angles of 8, 90 and 3 become 0, 90
                // and 0.
                npc->Owner().SetRotation(engine::Euler(0, e.y, 0));
            }
        }
        if (auto* who = disturber.TryGet(); who && status && npc) {
            TurnOn(*npc, *status, *who);
            if (force && who->Faction == Faction::Player)
                if (auto* factions = FactionsManager::TryInstance()) factions->CommitedACrime();
        }
    }
    // Raised even if no person could be taken, then cleared, so a listener hears of one exit at
    // most.
    DummyExitEvent();
    DummyExitEvent.Clear();
    // The pool return comes last: it runs ReleaseAll, which empties localDrivableVehicle, and
    // stopping the vehicle and finding its traffic driver both need that reference.
    StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
}

void DummyDriver::DropRagdoll(HitEntity* disturber, const engine::Vec3& direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!HaveDriver() || !driverOnVehicle) return;
    bool slotTaken = false;
    HumanoidStatusNPC* status = TakeDriverNPC(slotTaken);
    auto* npc = status ? status->Owner().Get<BaseNPC>() : nullptr;
    if (npc && status) {
        engine::SceneObject* model = initedDriverModel.TryGet();
        if (auto* rig = npc->RootModel.TryGet()) CopyTransformRecurse(driverIdeal.TryGet(), rig->Find("metarig"));
        npc->Owner().SetPose(model->Position(), model->Rotation());
        npc->QuietControllerType = NPCType::Pedestrian;
        if (disturber) {
            npc->ChangeController(NPCType::Smart);
            TurnOn(*npc, *status, *disturber);
            if (auto* smart = dynamic_cast<SmartHumanoidController*>(npc->CurrentController()))
                smart->InitBackToDummyLogic();
            if (disturber->Faction == Faction::Player)
                if (auto* factions = FactionsManager::TryInstance()) {
                    if (canWakeUp && DriverStatus)
                        factions->PlayerAttackHuman(*DriverStatus.TryGet());
                    else
                        factions->CommitedACrime();
                }
        }
        status->IsInWater = isOnWater;
        status->LastWaterHeight = waterHight - 1.6f;
        status->ReplaceOnRagdoll(canWakeUp, direction * DropForce);
    }
    // DummyExitEvent isn't raised on this path; ReleaseAll drops its listeners.
    driverOnVehicle = false;
    StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
}

void DummyDriver::DriverDie() {
    if (DriverDead) return;
    const VehicleSpecific* specific = ModelOf(localDrivableVehicle.TryGet());
    CopyTransformRecurse(specific ? specific->SkeletonDead.TryGet() : nullptr, initedDriverModel.TryGet());
    // driverOnVehicle stays true, so InitOutOfVehicle or DropRagdoll can still remove the body,
    // and DriverDead tells them to take no pedestrian slot.
    DriverDead = true;
    DeInitTrafficDriver();
    if (auto* vehicle = localDrivableVehicle.TryGet())
        if (auto* autopilot = vehicle->Owner().GetInChildren<Traffic::Autopilot>(true)) autopilot->DropPassangers();
    StopVehicle();
}

// ------------------------------------------------------------------ release

void DummyDriver::StopVehicle() {
    if (auto* vehicle = localDrivableVehicle.TryGet()) vehicle->StopVehicle();
}

void DummyDriver::DeInitDriver() {
    // May run twice for one seating, from the exit and again through ReleaseAll; the references
    // are tested first, so the second pass returns nothing.
    auto* pool = PoolManager::TryInstance();
    if (initedDriverModel && pool) pool->ReturnToPool(initedDriverModel.TryGet());
    initedDriverModel = nullptr;
    initedStatusNpc = nullptr;
    driverIdeal = nullptr;
    // Not cleared here: ForgetStatus does that when the pool announces the return.
    if (driverStatusGO && pool) pool->ReturnToPool(driverStatusGO.TryGet());
}

void DummyDriver::DeInitTrafficDriver() {
    auto* vehicle = localDrivableVehicle.TryGet();
    auto* pool = PoolManager::TryInstance();
    if (!vehicle || !pool) return;
    if (auto* driver = vehicle->Owner().GetInChildren<Traffic::TrafficDriver>(true)) pool->ReturnToPool(*driver);
}

void DummyDriver::ReturnPersonLeftInside() {
    // The car went back mid get-out: the person still rides in it, kinematic and passing through things.
    auto* status = initedStatusNpc.TryGet();
    auto* vehicle = localDrivableVehicle.TryGet();
    auto* pool = PoolManager::TryInstance();
    if (!status || !vehicle || !pool || !status->Owner().IsChildOf(vehicle->Owner())) return;
    // Restored before pooling, or whoever gets this person next would find him kinematic and
    // passing through things.
    if (auto* npc = status->Owner().Get<BaseNPC>()) RideAlong(*npc, false);
    status->Owner().SetParent(nullptr, true);
    pool->ReturnToPool(&status->Owner());
}

void DummyDriver::ReleaseAll() {
    // Goes first, since it needs initedStatusNpc and localDrivableVehicle, which the steps below
    // empty.
    ReturnPersonLeftInside();
    DeInitDriver();
    driverOnVehicle = false;
    DummyExitEvent.Clear();
    localDrivableVehicle = nullptr;
}

}  // namespace Game::Vehicle
