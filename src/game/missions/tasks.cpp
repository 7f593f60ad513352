#include "game/missions/tasks.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_triggers.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::GlobalComponent::Qwest {

void ReachPointTask::TaskStart() {
    StartDialog(DialogData);
    auto& manager = GameEventManager::Instance();
    auto& pool = PoolManager::Instance();
    engine::SceneObject& copy = pool.GetFromPool(manager.QwestPointPrefab, PointPosition);
    auto* p = copy.Get<QwestPoint>();
    pool.AddBeforeReturnEvent(&copy, manager, [this, p](engine::SceneObject&) {
        Target = nullptr;
        if (point.TryGet() == p) {
            p->Task = nullptr;
            point = nullptr;
        }
    });
    p->Task = this;
    copy.SetParent(&manager.Owner(), true);
    copy.SetPosition(PointPosition);
    copy.SetLocalScale(engine::Vec3{AdditionalPointRadius + 1});
    point = p;
    Target = copy;
}

void ReachPointTask::PointReachedEvent(const engine::Vec3&, BaseTask* task) {
    if (task != this) return;
    point = nullptr;
    Succeed();
}

void ReachPointTask::Finished() {
    if (auto* p = point.TryGet()) {
        point = nullptr;
        p->Task = nullptr;
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*p);
    }
    BaseTask::Finished();
}

bool VehicleMatches(const DrivableVehicle* vehicle, Vehicle::VehicleList name, Vehicle::VehicleType type) {
    if (!vehicle) return false;
    const auto* specific = vehicle->SpecificPrefab();
    bool nameOk = name == Vehicle::VehicleList::None || (specific && specific->Name == name);
    bool typeOk = type == Vehicle::VehicleType::Any || vehicle->GetVehicleType() == type;
    return nameOk && typeOk;
}

bool PlayerDrives() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    return interactions && interactions->IsDrivingAVehicle();
}

void StealAVehicleTask::GetIntoVehicleEvent(DrivableVehicle* vehicle) {
    if (VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) Succeed();
}

void VehiclePointHolder::Place(BaseTask& task, const engine::Vec3& at, float radius) {
    auto& manager = GameEventManager::Instance();
    auto& pool = PoolManager::Instance();
    engine::SceneObject& copy = pool.GetFromPool(manager.QwestVehiclePointPrefab, at);
    auto* p = copy.Get<QwestVehiclePoint>();
    pool.AddBeforeReturnEvent(&copy, manager, [this, &task, p](engine::SceneObject&) {
        task.Target = nullptr;
        if (point.TryGet() == p) {
            p->Task = nullptr;
            point = nullptr;
        }
    });
    p->Task = &task;
    copy.SetParent(&manager.Owner(), true);
    copy.SetPosition(at);
    p->SetRadius(radius);
    point = p;
    task.Target = copy;
}

void VehiclePointHolder::Release() {
    if (auto* p = point.TryGet()) {
        point = nullptr;
        p->Task = nullptr;
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*p);
    }
}

void DriveToPointTask::TaskStart() {
    if (!PlayerDrives()) {
        FallBack();
        return;
    }
    StartDialog(DialogData);
    Place(*this, PointPosition, PointRadius);
}

void DriveToPointTask::PointReachedByVehicleEvent(const engine::Vec3&, BaseTask* task, DrivableVehicle* vehicle) {
    if (task != this || !VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) return;
    Release();
    Succeed();
}

void DriveToPointTask::Finished() {
    Release();
    BaseTask::Finished();
}

void LeaveACarAtPointTask::TaskStart() {
    StartDialog(DialogData);
    if (!PlayerDrives()) {
        FallBack();
        return;
    }
    Place(*this, PointPosition, PointRadius);
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(const engine::Vec3&, BaseTask* task, DrivableVehicle* vehicle) {
    if (task == this && VehicleMatches(vehicle, SpecificVehicleName, Vehicle::VehicleType::Any))
        StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(DrivableVehicle* vehicle) {
    auto* body = vehicle ? vehicle->MainRigidbody() : nullptr;
    engine::Vec3 at = body ? body->Owner().Position() : (vehicle ? vehicle->Owner().Position() : engine::Vec3{1e9f});
    if (engine::Distance(at, PointPosition) >= Range || !VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) {
        FallBack();
        return;
    }
    // The delivered vehicle goes once the player is out of it.
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    engine::Ref<DrivableVehicle> left = vehicle;
    auto takeAway = [left] {
        if (auto* v = left.TryGet()) {
            auto* pool = PoolManager::TryInstance();
            if (!pool || !pool->ReturnToPool(*v)) engine::Engine::Current().Destroy(v->Owner());
        }
    };
    if (interactions)
        interactions->StartRoutine(LeaveWhenOut(left, takeAway));
    else
        takeAway();
    Succeed();
}

engine::Routine LeaveACarAtPointTask::LeaveWhenOut(engine::Ref<DrivableVehicle> vehicle, std::function<void()> done) {
    for (;;) {
        auto* v = vehicle.TryGet();
        auto* players = PlayerInteractionsManager::Instance.TryGet();
        auto* player = players ? players->Player.TryGet() : nullptr;
        if (!v || !player || !player->Owner().IsChildOf(v->Owner())) break;
        co_await engine::NextFrame();
    }
    done();
}

void LeaveACarAtPointTask::Finished() {
    Release();
    BaseTask::Finished();
}

void CounterTask::Init(Qwest& qwest) {
    BaseTask::Init(qwest);
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    ++checkedCount;
    if (checkedCount < TaskChecksCount) {
        StartDialog(DialogData);
        if (CurrentQwest) CurrentQwest->MoveToTask(ReturnTask);
        return;
    }
    Succeed();
}

}  // namespace Game::GlobalComponent::Qwest
