/*
 * Converts a tree of scene objects into quest records that no longer need their nodes. Rebuild
 * walks the container's quest objects and WalkFollowUps descends into their children, both calling
 * QwestNode::ToPo for each quest. That works in two passes: each task node first makes its own
 * kind of task, then ProceedTaskLinks turns references between nodes into pointers between tasks.
 * The two passes share a pair of parallel lists, where a node and its task have the same index.
 */
#include "game/missions/qwest_maker.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/hud/mini_map.h"
#include "game/missions/combo_task.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/hunt_tasks.h"
#include "game/missions/race/race_task.h"
#include "game/missions/tasks.h"

namespace Game::GlobalComponent::Qwest {

namespace {

/// An object's id in the error line: its address, stable while it lives.
std::uintptr_t IdOf(const engine::Object& o) { return reinterpret_cast<std::uintptr_t>(&o); }

}  // namespace

// ---------------------------------------------------------------------------------------------------- task node

std::shared_ptr<BaseTask> TaskNode::ToPo() {
    auto task = std::make_shared<BaseTask>();
    ToPoBase(*task);
    return task;
}

// Copies what all task kinds share. The links are left out because the tasks they lead to may not
// exist yet; ProceedTaskLinks sets them later.
void TaskNode::ToPoBase(BaseTask& task) const {
    task.TaskText = TaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
}

BaseTask* TaskNode::GetBaseTask(const TaskNode* node, const Tasks& tasks, const Nodes& nodes) const {
    if (!node) return nullptr;
    // The node's place in one list picks the task in the other: with nodes A, B, C, a link to C is
    // found at index 2 and gives tasks[2].
    auto it = std::find(nodes.begin(), nodes.end(), node);
    if (it == nodes.end()) {
        const auto* parent = Owner().Parent();
        // Reached when a link leads to a node outside this quest. The message opens with the fifth
        // argument, the parent object's name, then gives both ends of the link.
        throw std::runtime_error(fmt::format("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ",
                                             Owner().Name(), IdOf(*this), node->Owner().Name(), IdOf(*node),
                                             parent ? parent->Name() : std::string()));
    }
    return tasks[static_cast<size_t>(it - nodes.begin())].get();
}

void TaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) {
    task.NextTask = GetBaseTask(NextTask.TryGet(), tasks, nodes);
    task.PrevTask = GetBaseTask(PrevTask.TryGet(), tasks, nodes);
}

engine::Vec3 TaskNode::PointOf(const engine::Ref<engine::SceneObject>& point) const {
    const auto* o = point.TryGet();
    return o ? o->Position() : Owner().Position();
}

// ---------------------------------------------------------------------------------------------------- kinds

std::shared_ptr<BaseTask> ReachPointTaskNode::ToPo() {
    auto task = std::make_shared<ReachPointTask>();
    // The position is read once, here; moving the point object afterwards does not move the task's
    // goal.
    task->PointPosition = PointOf(PointPosition);
    task->AdditionalPointRadius = AdditionalPointRadius;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> EnterArenaTaskNode::ToPo() {
    auto task = std::make_shared<EnterArenaTask>();
    task->HighlightPoint = PointOf(HighlightPoint);
    task->AdditionalPointRadius = AdditionalPointRadius;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> ArenaTutorialTaskNode::ToPo() {
    auto task = std::make_shared<ArenaTutorialTask>();
    task->State = ResultState;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> StealAVehicleTaskNode::ToPo() {
    auto task = std::make_shared<StealAVehicleTask>();
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> DriveToPointTaskNode::ToPo() {
    auto task = std::make_shared<DriveToPointTask>();
    task->PointPosition = PointOf(PointPosition);
    task->SpecificVehicleName = VehicleName;
    task->PointRadius = PointRadius;
    task->VehicleType = VehicleType;
    ToPoBase(*task);
    return task;
}

// Shares the fields of DriveToPointTaskNode but cannot reuse its ToPo, which would make a
// DriveToPointTask. A field added to that node has to be copied here as well.
std::shared_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() {
    auto task = std::make_shared<LeaveACarAtPointTask>();
    task->PointPosition = PointOf(PointPosition);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->PointRadius = PointRadius;
    task->Range = LeaveRange;
    task->AtPointDialog = AtPointDialog;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> CollectItemTaskNode::ToPo() {
    auto task = std::make_shared<CollectItemsTask>();
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> MassacreTaskNode::ToPo() {
    auto task = std::make_shared<MassacreTask>();
    task->WeaponItemID = WeaponItemID;
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> ComboTaskNode::ToPo() {
    auto task = std::make_shared<ComboTask>();
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> CounterTaskNode::ToPo() {
    auto task = std::make_shared<CounterTask>();
    task->TaskChecksCount = Counts;
    ToPoBase(*task);
    return task;
}

// Adds a third link to the usual two. ReturnTask is resolved through the same lists, so it too
// must lead to a node of this quest, or be unset.
void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    if (auto* counter = dynamic_cast<CounterTask*>(&task))
        counter->ReturnTask = GetBaseTask(ReturnTask.TryGet(), tasks, nodes);
}

std::shared_ptr<BaseTask> BuyGameItemTaskNode::ToPo() {
    auto task = std::make_shared<BuyGameItemTask>();
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->ItemID = ItemID;
    task->InGems = InGems;
    ToPoBase(*task);
    return task;
}

void TeleportPlayerToPositionTaskNode::UpdatePostions() {
    // Without a target object the stored pose stays as it was.
    if (const auto* target = m_TargetPoint.TryGet()) {
        m_TargetPositon = target->Position();
        m_TargetRotation = target->Rotation();
    }
}

std::shared_ptr<BaseTask> TeleportPlayerToPositionTaskNode::ToPo() {
    // Has to run before the pose is copied into the task. With the flag off, the position and
    // rotation stored in the node are used as they stand.
    if (m_LoadPositionFromTargetTransform) UpdatePostions();
    auto task = std::make_shared<TeleportPlayerToPositionTask>();
    task->targetPosition = m_TargetPositon;
    task->targetRotarion = m_TargetRotation;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> RaceTaskNode::ToPo() {
    auto task = std::make_shared<RaceTask>();
    task->RaceNumber = raceNumber;
    ToPoBase(*task);
    return task;
}

// ---------------------------------------------------------------------------------------------------- quests

std::unique_ptr<Qwest> QwestNode::ToPo() {
    TaskNode::Tasks tasks;
    TaskNode::Nodes nodes;
    // Looks at direct children only. A child without a task node, such as a follow-up quest, is
    // passed over, and both lists grow together so that their indexes keep matching.
    for (auto* child : Owner().Children())
        if (auto* node = child->Get<TaskNode>()) {
            tasks.push_back(node->ToPo());
            nodes.push_back(node);
        }
    if (tasks.empty()) {
        engine::Log::Error("QwestNode {}: a quest needs a task", Owner().Name());
        return nullptr;
    }
    // Waits until every task is made, since a link may lead forward to a later sibling as well as
    // back.
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes);
    // The move empties the local list, so linking has to be done by now. The links stay valid: the
    // tasks themselves do not move, just the shared pointers that own them.
    auto q = std::make_unique<Qwest>(std::move(tasks));
    q->QwestTitle = QwestTitle;
    q->Rewards = Rewards;
    q->ShowQwestCompletePanel = ShowQwestCompletePanel;
    q->TimerValue = TimerValue;
    q->RepeatableQuest = RepeatableQuest;
    // The record keeps the mark as its index among its siblings, so reordering the marks changes
    // the id; -1 stands for no mark.
    q->MMMarkId = MMMark ? MMMark->Owner().SiblingIndex() : -1;
    q->StartDialog = StartDialog;
    q->EndDialog = EndDialog;
    q->StartPosition = StartPosition ? StartPosition->Position() : Owner().Position();
    q->AdditionalStartPointRadius = AdditionalPointRadius;
    return q;
}

std::vector<std::unique_ptr<Qwest>> QwestMaker::Rebuild() {
    std::vector<std::unique_ptr<Qwest>> list;
    if (!Owner().GetInParent<GameEventManager>(true)) {
        engine::Log::Error("GameEventManager not found");
        return list;
    }
    if (Owner().Children().empty()) {
        engine::Log::Error("QwestContainer not found");
        return list;
    }
    for (auto* child : Owner().Children().front()->Children()) {
        auto* node = child->Get<QwestNode>();
        // An inactive quest object is left out together with its whole branch of follow-ups. The
        // same holds below for a quest that has no tasks.
        if (!node || !child->ActiveSelf()) continue;
        auto q = node->ToPo();
        if (!q) continue;
        // The object's name becomes the quest's Name, which ToPo leaves empty.
        q->Name = child->Name();
        // Refers to the quest on the heap, not to its slot in the vector, so it stays good while
        // the recursion makes the list grow.
        Qwest& made = *list.emplace_back(std::move(q));
        WalkFollowUps(*child, made, list);
    }
    return list;
}

// Goes depth first: if A has follow-ups B and C, and B has D, the list reads A, B, D, C.
void QwestMaker::WalkFollowUps(engine::SceneObject& node, Qwest& parent, std::vector<std::unique_ptr<Qwest>>& list) {
    for (auto* child : node.Children()) {
        auto* next = child->Get<QwestNode>();
        if (!next || !child->ActiveSelf()) continue;
        auto q = next->ToPo();
        if (!q) continue;
        q->Name = child->Name();
        Qwest& made = *list.emplace_back(std::move(q));
        // Parent and follow-up point at each other without owning; the list's unique_ptrs own
        // both, so they must outlive any use of these links.
        parent.QwestTree.push_back(&made);
        made.ParentQwest = &parent;
        WalkFollowUps(*child, made, list);
    }
}

}  // namespace Game::GlobalComponent::Qwest
