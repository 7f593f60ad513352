#pragma once
// The task kinds: points on foot, stolen vehicles driven to points and left there, and a loop counter.
#include <functional>
#include <string>

#include "engine/math/math.h"
#include "engine/scene/routine.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/qwest.h"
#include "game/vehicles/vehicle_type.h"

namespace Game {
class ClosedRoom;
}
namespace Game::Items {
class GameItem;
}

namespace Game::GlobalComponent::Qwest {

class QwestPoint;
/// Places a foot point for `task` at `at`; the pool's return callback forgets it. Returns the point.
QwestPoint& PlaceFootPoint(BaseTask& task, const engine::Vec3& at, float radius, engine::Ref<QwestPoint>& holder);
void ReturnFootPoint(engine::Ref<QwestPoint>& holder);

/// Succeeds when the player touches its point.
class ReachPointTask : public BaseTask {
public:
    engine::Vec3 PointPosition{0};
    float AdditionalPointRadius = 0;  ///< m; the point's scale is this + 1

    void TaskStart() override;
    void Finished() override;
    void PointReachedEvent(const engine::Vec3& position, BaseTask* task) override;
    bool HasPoint() const { return point.TryGet() != nullptr; }

private:
    engine::Ref<QwestPoint> point;
};

class QwestVehiclePoint;

/// None and Any match every vehicle.
bool VehicleMatches(const DrivableVehicle* vehicle, Vehicle::VehicleList name, Vehicle::VehicleType type);
bool PlayerDrives();

/// Succeeds when the player gets into a matching vehicle; the nearest ones carry marks meanwhile.
class StealAVehicleTask : public BaseTask {
public:
    Vehicle::VehicleList SpecificVehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;
    int countVisualMarks = 2;
    std::string markVisualType = "Enter";

    void TaskStart() override;
    void Finished() override;
    void GetIntoVehicleEvent(DrivableVehicle* vehicle) override;

private:
    engine::Ref<engine::SceneObject> searchGo;
};

/// A vehicle point the task owns while it is current.
class VehiclePointHolder {
protected:
    void Place(BaseTask& task, const engine::Vec3& at, float radius);
    void Release();
    engine::Ref<QwestVehiclePoint> point;
};

/// Succeeds when the player drives a matching vehicle into its point; falls back when he is not driving.
class DriveToPointTask : public BaseTask, protected VehiclePointHolder {
public:
    engine::Vec3 PointPosition{0};
    Vehicle::VehicleList SpecificVehicleName = Vehicle::VehicleList::None;
    float PointRadius = 4;  ///< m
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;

    void TaskStart() override;
    void Finished() override;
    void PointReachedByVehicleEvent(const engine::Vec3& position, BaseTask* task, DrivableVehicle* vehicle) override;
    void PlayerDeadEvent(DethType) override { FallBack(); }
    void GetOutVehicleEvent(DrivableVehicle*) override { FallBack(); }
};

/// Succeeds when the player leaves a matching vehicle within `Range` of its point; the vehicle is taken away.
class LeaveACarAtPointTask : public BaseTask, protected VehiclePointHolder {
public:
    engine::Vec3 PointPosition{0};
    Vehicle::VehicleList SpecificVehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;
    float Range = 10;       ///< m
    float PointRadius = 4;  ///< m
    std::string AtPointDialog;

    void TaskStart() override;
    void Finished() override;
    void PointReachedByVehicleEvent(const engine::Vec3& position, BaseTask* task, DrivableVehicle* vehicle) override;
    void PlayerDeadEvent(DethType) override { FallBack(); }
    void GetOutVehicleEvent(DrivableVehicle* vehicle) override;

private:
    static engine::Routine LeaveWhenOut(engine::Ref<DrivableVehicle> vehicle, std::function<void()> done);
};

/// Succeeds when the player walks into a closed room (the arena); its point only shows the door.
class EnterArenaTask : public BaseTask {
public:
    engine::Vec3 HighlightPoint{0};
    float AdditionalPointRadius = 0;  ///< m

    ~EnterArenaTask() override { Unsubscribe(); }
    void TaskStart() override;
    void Finished() override;

private:
    void OnRoomChanged(ClosedRoom* room);
    void Unsubscribe();
    engine::Ref<QwestPoint> point;
    bool subscribed = false;
};

/// Succeeds when the arena tutorial reaches `State`.
class ArenaTutorialTask : public BaseTask {
public:
    ArenaTutorial::TutorialState State = ArenaTutorial::TutorialState::None;

    ~ArenaTutorialTask() override { Unsubscribe(); }
    void TaskStart() override;
    void Finished() override;

private:
    void OnChangeState(ArenaTutorial::TutorialState state);
    void Unsubscribe();
    bool subscribed = false;
};

/// Succeeds at its start when its single-copy item is owned already, else when the player leaves the shop with it.
class BuyGameItemTask : public BaseTask {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;  ///< money (or gems) given to buy it with
    bool InGems = false;

    ~BuyGameItemTask() override { Unsubscribe(); }
    void TaskStart() override;
    void Finished() override;

private:
    bool Owned() const;
    void OnShopClosed();
    void Unsubscribe();
    Items::GameItem* targetItem = nullptr;
    bool subscribed = false;
};

/// Moves the player to a place and succeeds at once, when there is a player to move.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    engine::Vec3 targetPosition{0};
    engine::Quat targetRotarion{1, 0, 0, 0};

    void TaskStart() override;
};

/// Loops the quest back to `ReturnTask` until it has started `TaskChecksCount` times.
class CounterTask : public BaseTask {
public:
    int TaskChecksCount = 0;
    BaseTask* ReturnTask = nullptr;

    void Init(Qwest& qwest) override;
    void TaskStart() override;

private:
    int checkedCount = 0;
};

}  // namespace Game::GlobalComponent::Qwest
