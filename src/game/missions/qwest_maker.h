#pragma once
// Quests laid out in a scene instead of code: quest objects with a QwestNode, their tasks as child objects with a
// task node, follow-ups as child quest objects. Rebuild turns the hierarchy into quest records with linked tasks.
// In the running game these do nothing: the game's quests come from the code catalogue.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/items/weapon_name_list.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/i_event.h"
#include "game/missions/qwest.h"
#include "game/vehicles/vehicle_type.h"

namespace engine {
class SceneObject;
}
namespace Game {
class MarkForMiniMap;
}

namespace Game::GlobalComponent::Qwest {

class TaskNode : public engine::Component {
public:
    std::string TaskText;
    engine::Ref<TaskNode> PrevTask;
    engine::Ref<TaskNode> NextTask;
    float AdditionalTimer = 0;  ///< s
    std::string DialogData;
    std::string EndDialogData;
    bool IsDebug = false;

    using Tasks = std::vector<std::shared_ptr<BaseTask>>;
    using Nodes = std::vector<TaskNode*>;

    virtual std::shared_ptr<BaseTask> ToPo();
    virtual void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes);

protected:
    void ToPoBase(BaseTask& task) const;
    /// The task made from `node`; null for none. Throws when the node is not one of this quest's.
    BaseTask* GetBaseTask(const TaskNode* node, const Tasks& tasks, const Nodes& nodes) const;
    /// The object's position, or this node's own when unset.
    engine::Vec3 PointOf(const engine::Ref<engine::SceneObject>& point) const;
};

class QwestNode : public engine::Component {
public:
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0;  ///< s
    bool RepeatableQuest = false;
    engine::Ref<MarkForMiniMap> MMMark;
    std::string StartDialog;
    std::string EndDialog;
    engine::Ref<engine::SceneObject> StartPosition;
    float AdditionalPointRadius = 0;  ///< m
    bool IsDebug = false;

    /// The quest of this node, its tasks made from the task nodes among its children; null without tasks.
    std::unique_ptr<Qwest> ToPo();
};

class QwestMaker : public engine::Component {
public:
    /// Every quest once, each parent before its follow-ups; empty (with a log line) without a quest manager above
    /// or a container as the first child.
    std::vector<std::unique_ptr<Qwest>> Rebuild();

private:
    void WalkFollowUps(engine::SceneObject& node, Qwest& parent, std::vector<std::unique_ptr<Qwest>>& list);
};

// ---------------------------------------------------------------------------------------------------- task nodes

class ReachPointTaskNode : public TaskNode {
public:
    engine::Ref<engine::SceneObject> PointPosition;
    float AdditionalPointRadius = 0;  ///< m
    std::shared_ptr<BaseTask> ToPo() override;
};

class EnterArenaTaskNode : public TaskNode {
public:
    engine::Ref<engine::SceneObject> HighlightPoint;
    float AdditionalPointRadius = 0;  ///< m
    std::shared_ptr<BaseTask> ToPo() override;
};

class ArenaTutorialTaskNode : public TaskNode {
public:
    ArenaTutorial::TutorialState ResultState = ArenaTutorial::TutorialState::None;
    std::shared_ptr<BaseTask> ToPo() override;
};

class StealAVehicleTaskNode : public TaskNode {
public:
    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Any;
    int MarksCount = 2;
    std::string MarksType = "Enter";
    std::shared_ptr<BaseTask> ToPo() override;
};

class DriveToPointTaskNode : public TaskNode {
public:
    engine::Ref<engine::SceneObject> PointPosition;
    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    float PointRadius = 2;  ///< m
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Any;
    std::shared_ptr<BaseTask> ToPo() override;
};

class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
public:
    std::string AtPointDialog;
    float LeaveRange = 10;  ///< m
    std::shared_ptr<BaseTask> ToPo() override;
};

class CollectItemTaskNode : public TaskNode {
public:
    int ItemCount = 1;
    Game::GlobalComponent::Qwest::QwestPickupType QwestPickupType = QwestPickupType::Phone;
    Faction TagetFaction = Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";
    std::shared_ptr<BaseTask> ToPo() override;
};

class MassacreTaskNode : public TaskNode {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    int MarksCount = 5;
    std::string MarksTypeNPC = "Kill";
    std::shared_ptr<BaseTask> ToPo() override;
};

class ComboTaskNode : public TaskNode {
public:
    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;
    std::shared_ptr<BaseTask> ToPo() override;
};

class CounterTaskNode : public TaskNode {
public:
    int Counts = 0;
    engine::Ref<TaskNode> ReturnTask;
    std::shared_ptr<BaseTask> ToPo() override;
    void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) override;
};

class BuyGameItemTaskNode : public TaskNode {
public:
    int AddMoneyBeforeStartTask = 0;
    int ItemID = 0;
    bool InGems = false;
    std::shared_ptr<BaseTask> ToPo() override;
};

class TeleportPlayerToPositionTaskNode : public TaskNode {
public:
    bool m_LoadPositionFromTargetTransform = false;
    engine::Ref<engine::SceneObject> m_TargetPoint;
    engine::Vec3 m_TargetPositon{0};
    engine::Quat m_TargetRotation{1, 0, 0, 0};
    bool UpdatePosition = false;

    std::shared_ptr<BaseTask> ToPo() override;
    /// Copies the target object's pose into the stored one.
    void UpdatePostions();
};

class RaceTaskNode : public TaskNode {
public:
    int raceNumber = 0;
    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
