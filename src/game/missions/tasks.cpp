/*
 * Runs the concrete quest tasks: TaskStart sets up what the goal needs, an event or the start
 * itself leads to Succeed or FallBack, and Finished undoes the setup before BaseTask::Finished.
 * Points are borrowed from the pool, and a callback run before their return clears the task's
 * links to them. Event subscriptions are guarded by a flag, so handler, Finished and destructor
 * can share one Unsubscribe. The vehicle tasks share one matching rule.
 */
#include "game/missions/tasks.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "game/core/doors/closed_room.h"
#include "game/core/doors/door_animator.h"
#include "game/core/pool_manager.h"
#include "game/items/items_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_triggers.h"
#include "game/missions/search_processing.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/ui_highlights_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::GlobalComponent::Qwest {

QwestPoint& PlaceFootPoint(BaseTask& task, const engine::Vec3& at, float radius, engine::Ref<QwestPoint>& holder) {
    auto& manager = GameEventManager::Instance();
    auto& pool = PoolManager::Instance();
    engine::SceneObject& copy = pool.GetFromPool(manager.QwestPointPrefab, at);
    auto* p = copy.Get<QwestPoint>();
    // Runs when the pool takes the point back, even if something else returned it. The holder may
    // be empty or hold a newer point by then, hence the comparison with p. Both task and holder
    // are captured by reference and have to live as long as this callback can run.
    pool.AddBeforeReturnEvent(&copy, manager, [&task, &holder, p](engine::SceneObject&) {
        task.Target = nullptr;
        if (holder.TryGet() == p) {
            p->Task = nullptr;
            holder = nullptr;
        }
    });
    p->Task = &task;
    copy.SetParent(&manager.Owner(), true);
    copy.SetPosition(at);
    copy.SetLocalScale(engine::Vec3{radius + 1});
    holder = p;
    task.Target = copy;
    return *p;
}

void ReturnFootPoint(engine::Ref<QwestPoint>& holder) {
    if (auto* p = holder.TryGet()) {
        // Emptied before the return, so the pool's callback finds no match and only clears Target;
        // the point's Task is therefore cleared by hand here.
        holder = nullptr;
        p->Task = nullptr;
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*p);
    }
}

void ReachPointTask::TaskStart() {
    StartDialog(DialogData);
    PlaceFootPoint(*this, PointPosition, AdditionalPointRadius, point);
}

void ReachPointTask::PointReachedEvent(const engine::Vec3&, BaseTask* task) {
    if (task != this) return;
    // With the holder empty, Finished has no point to return, so this task does not send the
    // touched one back to the pool.
    point = nullptr;
    Succeed();
}

void ReachPointTask::Finished() {
    ReturnFootPoint(point);
    BaseTask::Finished();
}

void EnterArenaTask::TaskStart() {
    StartDialog(DialogData);
    PlaceFootPoint(*this, HighlightPoint, AdditionalPointRadius, point);
    ClosedRoom::OnChangeCurrent().Add(*this, &EnterArenaTask::OnRoomChanged);
    subscribed = true;
}

void EnterArenaTask::OnRoomChanged(ClosedRoom* room) {
    if (!room) return;
    // The point stays where the player left it, without a task, until its pool takes it back.
    if (auto* p = point.TryGet()) p->Task = nullptr;
    // Finished then finds no point to return, which is what lets it stay.
    point = nullptr;
    Unsubscribe();
    ArenaTutorial::SetState(ArenaTutorial::TutorialState::ClickTutorial);
    Succeed();
}

void EnterArenaTask::Unsubscribe() {
    // Reached from the handler, Finished and the destructor; the flag turns repeated calls into
    // no-ops.
    if (!subscribed) return;
    subscribed = false;
    ClosedRoom::OnChangeCurrent().Remove(*this, &EnterArenaTask::OnRoomChanged);
}

void EnterArenaTask::Finished() {
    ReturnFootPoint(point);
    Unsubscribe();
    BaseTask::Finished();
}

// No conversation at its start: the tutorial's own pointers lead the way.
void ArenaTutorialTask::TaskStart() {
    ArenaTutorial::OnChangeState().Add(*this, &ArenaTutorialTask::OnChangeState);
    subscribed = true;
}

void ArenaTutorialTask::OnChangeState(ArenaTutorial::TutorialState state) {
    if (state != State) return;
    Unsubscribe();
    Succeed();
}

void ArenaTutorialTask::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    ArenaTutorial::OnChangeState().Remove(*this, &ArenaTutorialTask::OnChangeState);
}

void ArenaTutorialTask::Finished() {
    Unsubscribe();
    // A task ended before its state came resets the tutorial; one that reached it leaves the state
    // alone. The handler is already removed, so setting None cannot call it.
    if (ArenaTutorial::State() != State) ArenaTutorial::SetState(ArenaTutorial::TutorialState::None);
    BaseTask::Finished();
}

void BuyGameItemTask::TaskStart() {
    StartDialog(DialogData);
    auto* items = Items::ItemsManager::Instance();
    targetItem = items ? items->GetItem(ItemID) : nullptr;
    // Checked before the grant, so an item already owned brings no money, subscription or
    // highlights.
    if (Owned()) {
        Succeed();
        return;
    }
    if (AddMoneyBeforeStartTask > 0) {
        UniversalReward money;
        money.MoneyReward = AddMoneyBeforeStartTask;
        money.RewardInGems = InGems;
        money.GiveReward();
    }
    if (auto* shop = ShopManager::Instance(); shop && !subscribed) {
        shop->ShopCloseningEvent.Add(*this, &BuyGameItemTask::OnShopClosed);
        subscribed = true;
    }
    if (auto* guide = UIHighlightsManager::Instance()) {
        guide->SetTargetItem(targetItem);
        guide->ActivateShopButtonsHighlights(true);
    }
}

bool BuyGameItemTask::Owned() const {
    // A missing item, or one whose MaxAmount is not 1, never counts, even when bought.
    return targetItem && ShopManager::BoughtAlredy(*targetItem) && targetItem->ShopVariables.MaxAmount == 1;
}

void BuyGameItemTask::OnShopClosed() {
    if (Owned()) Succeed();
}

void BuyGameItemTask::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    if (auto* shop = ShopManager::Instance()) shop->ShopCloseningEvent.Remove(*this, &BuyGameItemTask::OnShopClosed);
}

void BuyGameItemTask::Finished() {
    Unsubscribe();
    if (auto* guide = UIHighlightsManager::Instance()) {
        guide->ActivateShopButtonsHighlights(false);
        guide->SetTargetItem(nullptr);
        guide->ActivateExitShopButtonsHighlights(true);
    }
    BaseTask::Finished();
}

bool VehicleMatches(const DrivableVehicle* vehicle, Vehicle::VehicleList name, Vehicle::VehicleType type) {
    if (!vehicle) return false;
    const auto* specific = vehicle->SpecificPrefab();
    // A vehicle without a specific prefab passes only when name is None. With None and Car, any
    // car passes, whatever its name.
    bool nameOk = name == Vehicle::VehicleList::None || (specific && specific->Name == name);
    bool typeOk = type == Vehicle::VehicleType::Any || vehicle->GetVehicleType() == type;
    return nameOk && typeOk;
}

bool PlayerDrives() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    return interactions && interactions->IsDrivingAVehicle();
}

void StealAVehicleTask::TaskStart() {
    // The filter copies name and type, so the search holds no reference to this task.
    auto search = std::make_unique<SearchProcess<DrivableVehicle>>(
        [name = SpecificVehicleName, type = VehicleType](DrivableVehicle& v) {
            return VehicleMatches(&v, name, type);
        });
    search->countMarks = countVisualMarks;
    search->markType = markVisualType;
    std::vector<std::unique_ptr<ISeachProcess>> searches;
    searches.push_back(std::move(search));
    searchGo = SearchProcessing::Create("StealAVehicleTask", std::move(searches));
    StartDialog(DialogData);
}

void StealAVehicleTask::Finished() {
    // Destroying the object runs SearchProcessing::OnDestroy, which frees the marks.
    if (auto* o = searchGo.TryGet()) engine::Engine::Current().Destroy(*o);
    searchGo = nullptr;
    BaseTask::Finished();
}

void StealAVehicleTask::GetIntoVehicleEvent(DrivableVehicle* vehicle) {
    if (VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) Succeed();
}

void VehiclePointHolder::Place(BaseTask& task, const engine::Vec3& at, float radius) {
    auto& manager = GameEventManager::Instance();
    auto& pool = PoolManager::Instance();
    engine::SceneObject& copy = pool.GetFromPool(manager.QwestVehiclePointPrefab, at);
    auto* p = copy.Get<QwestVehiclePoint>();
    // Works as in PlaceFootPoint: a return from elsewhere clears point only if it still is p.
    // Capturing this means the holder must outlive the callback too.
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
    // Checked before the dialog, so a player on foot falls back without starting it;
    // LeaveACarAtPointTask speaks first.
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
    // Arrival only starts a dialog, and the type is not checked; success is decided when the
    // player gets out.
    if (task == this && VehicleMatches(vehicle, SpecificVehicleName, Vehicle::VehicleType::Any))
        StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(DrivableVehicle* vehicle) {
    auto* body = vehicle ? vehicle->MainRigidbody() : nullptr;
    // A null vehicle gets a far-off position and also fails the match, so it falls back. With
    // Range 10, stopping 9.9 m away counts and exactly 10 m does not.
    engine::Vec3 at = body ? body->Owner().Position() : (vehicle ? vehicle->Owner().Position() : engine::Vec3{1e9f});
    if (engine::Distance(at, PointPosition) >= Range || !VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) {
        FallBack();
        return;
    }
    // The delivered vehicle goes once the player is out of it; a transformer's car form is his own body and stays.
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    engine::Ref<DrivableVehicle> left = vehicle;
    auto takeAway = [left] {
        auto* players = PlayerInteractionsManager::Instance.TryGet();
        auto* player = players ? players->Player.TryGet() : nullptr;
        if (player && player->IsTransformer) return;
        if (auto* v = left.TryGet()) {
            auto* pool = PoolManager::TryInstance();
            if (!pool || !pool->ReturnToPool(*v)) engine::Engine::Current().Destroy(v->Owner());
        }
    };
    // The routine belongs to the interactions manager, so the wait goes on after the task has
    // succeeded below; without a manager the vehicle goes at once.
    if (interactions)
        interactions->StartRoutine(LeaveWhenOut(left, takeAway));
    else
        takeAway();
    Succeed();
}

engine::Routine LeaveACarAtPointTask::LeaveWhenOut(engine::Ref<DrivableVehicle> vehicle, std::function<void()> done) {
    // Waits while the player's object is still parented under the vehicle, so that taking the
    // vehicle away does not take him along. A lost vehicle or player also ends the wait, and done
    // runs either way. The parameters are taken by value, so they survive the suspensions.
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

void TeleportPlayerToPositionTask::TaskStart() {
    StartDialog(DialogData);
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    // No manager or a false result leaves the task unfinished; nothing here tries again.
    if (interactions && interactions->TeleportPlayerToPosition(targetPosition, targetRotarion)) Succeed();
}

void CounterTask::Init(Qwest& qwest) {
    BaseTask::Init(qwest);
    // The count restarts with the quest's init and not in TaskStart, which runs once per loop.
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    ++checkedCount;
    // With TaskChecksCount 3, starts one and two go back to ReturnTask and the third succeeds; 0
    // or 1 succeeds on the first start.
    if (checkedCount < TaskChecksCount) {
        StartDialog(DialogData);
        if (CurrentQwest) CurrentQwest->MoveToTask(ReturnTask);
        return;
    }
    Succeed();
}

}  // namespace Game::GlobalComponent::Qwest
