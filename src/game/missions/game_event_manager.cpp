/*
 * Moves quests between two lists of raw pointers, offered and active, while allQwests owns the
 * objects behind them. OnCreate fills the offered list from the catalogue and the stored status;
 * StartQwest moves a quest to the active list, and failing, cancelling or resolving takes it out
 * again. MarkedQwest and CurrentTimeQwest have to follow those moves, so the three endings all go
 * through MarkFirstActiveIfMarked and EndTimeQwest. Events come in through the nested GameEvent,
 * which passes them to the current tasks of active quests and to achievements, and a task may end
 * its quest in the middle of that delivery.
 */
#include "game/missions/game_event_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/hud/in_game_log_manager.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_game.h"
#include "game/hud/ui_mark_manager.h"
#include "game/items/achievements.h"
#include "game/items/collections.h"
#include "game/missions/new_levels.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_triggers.h"
#include "game/player/player_die_manager.h"
#include "game/services/ads_manager.h"

namespace Game::GlobalComponent::Qwest {

namespace {

engine::Ref<GameEventManager> g_instance;

// The message is dropped when there is no log, so quest code can report without checking for one.
void Feed(MessageType type, const std::string& text) {
    if (auto* log = InGameLogManager::TryInstance()) log->RegisterNewMessage(type, text);
}

void TimeQuestMusic(bool on) {
    auto* music = BackgroundMusic::Instance();
    if (!music) return;
    if (on)
        music->PlayTimeQuestClip();
    else
        music->StopTimeQuestClip();
}

// Compares addresses, not names: two quests with equal names are still different entries.
bool Contains(const std::vector<Qwest*>& list, const Qwest& q) {
    return std::find(list.begin(), list.end(), &q) != list.end();
}

// Does nothing when the quest is absent, which QwestResolved needs because it does not ask
// IsActive first.
void Erase(std::vector<Qwest*>& list, const Qwest& q) { std::erase(list, &q); }

}  // namespace

GameEventManager& GameEventManager::Instance() {
    if (auto* m = g_instance.TryGet()) return *m;
    throw std::runtime_error("GameEventManager is not initialized");
}

GameEventManager* GameEventManager::TryInstance() { return g_instance.TryGet(); }

bool GameEventManager::IsActive(const Qwest& qwest) const { return Contains(ActiveQwests, qwest); }
bool GameEventManager::IsAvailable(const Qwest& qwest) const { return Contains(availableQwests, qwest); }

void GameEventManager::OnCreate() {
    // Only the first live manager registers and hooks the UI and application events. A second one
    // skips this block but still loads its own quests and achievements below.
    if (!g_instance) {
        g_instance = this;
        if (auto* ui = UI::UIGame::Instance()) {
            ui->OnExitInMenu.Add(*this, &GameEventManager::OnExitInMenu);
            ui->OnPausePanelOpen.Add(*this, &GameEventManager::OnPausePanelOpen);
        }
        if (auto* app = engine::Application::TryCurrent()) {
            app->PauseChanged.Add(*this, &GameEventManager::OnApplicationPause);
            app->Quitting.Add(*this, &GameEventManager::SaveAchievements);
        }
    }
    // The icons are put out before any quest is placed; done later, this would hide the marks
    // PlaceQuestOnMap has just shown.
    if (auto* marks = MapMarksListTransform.TryGet())
        for (auto* mark : marks->GetAllInChildren<MarkForMiniMap>()) mark->HideIcon();

    auto catalogue = QwestCatalogue ? QwestCatalogue() : NewLevels::GetNewLevels();
    // Only the owning pointers move, not the quests themselves, so pointers from one quest to
    // another still hold.
    for (auto& q : catalogue) allQwests.push_back(std::move(q));

    const auto status = QwestProfile::QwestStatus();
    for (auto& q : allQwests) {
        // A stored name means the quest is done and is not offered again. A quest with a parent
        // waits for the parent's name: if B has parent A and nothing is stored, only A is placed;
        // once A is stored, A is skipped and B is placed.
        if (status.ContainsKey(q->Name)) continue;
        if (q->ParentQwest && !status.ContainsKey(q->ParentQwest->Name)) continue;
        PlaceQuestOnMap(*q);
    }
    CollectAchievements();
}

void GameEventManager::CollectAchievements() {
    // Emptied first, so that a repeated call does not list an achievement twice.
    allAchievements.clear();
    activeAchievements.clear();
    for (auto* achievement : Owner().GetAllInChildren<Achievement>()) {
        achievement->Init();
        allAchievements.push_back(achievement);
    }
    // With the reset flag set, the freshly initialised records are stored first, so the load that
    // follows reads those back. The load in turn must come before the loop below, which asks
    // IsDone of the loaded state.
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    for (auto* achievement : allAchievements)
        if (!achievement->IsDone()) activeAchievements.push_back(achievement);
}

void GameEventManager::SaveAchievements() {
    for (auto* achievement : allAchievements) achievement->SaveAchiev();
    if (auto* collections = CollectionPickUpsManager::Instance()) collections->SaveCollections();
}

void GameEventManager::LoadAchievements() {
    for (auto* achievement : allAchievements) achievement->LoadAchiev();
}

void GameEventManager::OnApplicationPause(bool paused) {
    if (paused) SaveAchievements();
}

void GameEventManager::OnDestroy() {
    // A manager that never registered must not clear the one that did.
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

void GameEventManager::PlaceQuestOnMap(Qwest& qwest) {
    availableQwests.push_back(&qwest);
    GenerateQwestStartPoint(qwest);
}

void GameEventManager::GenerateQwestStartPoint(Qwest& qwest) {
    // Without a prefab there is no start trigger, but the minimap mark is still switched on.
    if (QwestStartPrefab) {
        auto& pool = GlobalComponent::PoolManager::Instance();
        engine::SceneObject& trigger = pool.GetFromPool(QwestStartPrefab, qwest.StartPosition);
        auto* start = trigger.Get<QwestStart>();
        // Pooled triggers are used again, so the quest pointer is cleared on the way back;
        // otherwise a trigger could come out of the pool still tied to this quest.
        pool.AddBeforeReturnEvent(&trigger, *this, [](engine::SceneObject& o) {
            if (auto* s = o.Get<QwestStart>()) s->Qwest = nullptr;
        });
        start->Qwest = &qwest;
        trigger.SetParent(&Owner(), true);
        trigger.SetPosition(qwest.StartPosition);
        // The extra radius is added to a base scale of 1: a radius of 0 gives 1, a radius of 2
        // gives 3.
        trigger.SetLocalScale(engine::Vec3{qwest.AdditionalStartPointRadius + 1});
    }
    ToggleQwestMark(qwest, true);
}

// An id of -1 stands for a quest without a mark. Other ids index the children of
// MapMarksListTransform: with 4 children, 0 to 3 are used and 4 or -2 is ignored. The mark found
// is kept on the quest, so later calls can skip the lookup.
void GameEventManager::ToggleQwestMark(Qwest& qwest, bool on) {
    if (qwest.MMMarkId == -1) return;
    if (!qwest.MarkForMiniMap) {
        auto* list = MapMarksListTransform.TryGet();
        if (!list || qwest.MMMarkId < 0 || qwest.MMMarkId >= list->ChildCount()) return;
        qwest.MarkForMiniMap = list->Child(qwest.MMMarkId).Get<MarkForMiniMap>();
    }
    auto* mark = qwest.MarkForMiniMap.TryGet();
    if (!mark) return;
    if (on) {
        mark->Owner().SetPosition(qwest.StartPosition);
        mark->Owner().SetActive(true);
        mark->ShowIcon();
    } else {
        mark->HideIcon();
        mark->Owner().SetActive(false);
    }
}

void GameEventManager::StartQwest(Qwest& qwest) {
    // No quest can start while a timed one runs. The availability check also makes a second call
    // for an already started quest do nothing.
    if (CurrentTimeQwest || !IsAvailable(qwest)) return;
    // The quest has to be in the active list before Init: a first task that completes at once
    // resolves it inside that call, and QwestResolved must find the entry to erase. Added
    // afterwards, the finished quest would stay active.
    ActiveQwests.push_back(&qwest);
    Erase(availableQwests, qwest);
    ToggleQwestMark(qwest, false);
    qwest.Init();
    // A quest whose first task completes it at once has already been resolved.
    if (!IsActive(qwest)) return;
    // The newest quest takes the mark from whichever quest held it.
    MarkedQwest = &qwest;
    RefreshQwestArrow();
    if (qwest.IsTimeQwest()) {
        CurrentTimeQwest = &qwest;
        TimeQuestMusic(true);
    }
    AdsManager::ShowFullscreenAd();
}

// Must run after the quest has left ActiveQwests. With A and B active and A marked, ending A
// leaves B at the front and marks it; were A still listed, it would be marked again. With none
// left the mark becomes null.
void GameEventManager::MarkFirstActiveIfMarked(const Qwest& qwest) {
    if (MarkedQwest != &qwest) return;
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::EndTimeQwest(const Qwest& qwest) {
    // Ending an ordinary quest must not stop the countdown and music of another.
    if (CurrentTimeQwest != &qwest) return;
    CurrentTimeQwest = nullptr;
    TimeQuestMusic(false);
}

void GameEventManager::QwestFailed(Qwest& qwest) {
    if (!IsActive(qwest)) return;
    // The task is finished while its quest is still active and undoes what it set up, such as the
    // weapon a massacre lends.
    if (auto* task = qwest.GetCurrentTask()) task->Finished();
    Erase(ActiveQwests, qwest);
    MarkFirstActiveIfMarked(qwest);
    // A failed quest is offered again at once, at its start position.
    PlaceQuestOnMap(qwest);
    Feed(MessageType::QuestFailed, qwest.QwestTitle);
    if (auto* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(engine::Vec3{0}, "QwestFailed");
    EndTimeQwest(qwest);
}

// Unlike a failure, this calls the task's Cancel and does not put the quest back on the map. Until
// ResetQwestCancel does so, the quest is in neither list and StartQwest refuses it.
void GameEventManager::QwestCancel(Qwest& qwest) {
    if (!IsActive(qwest)) return;
    if (auto* task = qwest.GetCurrentTask()) task->Cancel();
    Erase(ActiveQwests, qwest);
    MarkFirstActiveIfMarked(qwest);
    Feed(MessageType::QuestItem, qwest.QwestTitle + " canceled");
    EndTimeQwest(qwest);
}

// Completing a quest while another's countdown runs still stores it and places its follow-ups: holding it back
// would leave a paid quest active and payable again.
void GameEventManager::QwestResolved(Qwest& qwest) {
    EndTimeQwest(qwest);
    std::vector<Qwest*> nextQuests;
    Erase(ActiveQwests, qwest);
    // A repeatable quest offers itself again and leaves no record, and its QwestTree is not used.
    if (qwest.RepeatableQuest) {
        nextQuests.push_back(&qwest);
    } else {
        auto status = QwestProfile::QwestStatus();
        if (!status.ContainsKey(qwest.Name)) {
            // The stored name keeps the quest off the map the next time OnCreate runs and lets the
            // quests that have it as parent be placed then.
            status.Set(qwest.Name, true);
            QwestProfile::SetQwestStatus(status);
        }
        nextQuests = qwest.QwestTree;
    }
    for (auto* next : nextQuests) PlaceQuestOnMap(*next);
    MarkFirstActiveIfMarked(qwest);
    AdsManager::ShowFullscreenAd();
}

void GameEventManager::SetMarkedQwest(Qwest* qwest) {
    MarkedQwest = qwest;
    RefreshQwestArrow();
}

void GameEventManager::RefreshQwestArrow() {
    auto* marks = UIMarkManager::Instance();
    if (!marks) return;
    // A marked quest without a target counts the same as no marked quest: both the arrow and the
    // static mark go off.
    engine::SceneObject* target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    const bool show = target && QwestProfile::QwestArrow();
    // The arrow switches itself off when nothing is marked; only showing the mark brings it back.
    if (auto* arrow = DirectionArrow.TryGet()) arrow->SetActive(show);
    if (show) {
        marks->SetTargetStaticMark(target);
        marks->ActivateStaticMark(true);
    } else {
        marks->ActivateStaticMark(false);
    }
}

void GameEventManager::FrameStep() {
    auto* mark = MMMark.TryGet();
    if (!mark) return;
    if (!mark->Owner().ActiveSelf()) mark->Owner().SetActive(true);
    // Looked up every frame, so the minimap mark follows a target that moves or is replaced. The
    // profile's arrow setting is not asked here, so this mark stays when the arrow is turned off.
    engine::SceneObject* target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    if (target) {
        mark->Owner().SetPosition(target->Position());
        mark->ShowIcon();
    } else {
        mark->HideIcon();
    }
}

// ---------------------------------------------------------------- the bus

void GameEventManager::GameEvent::ByPass(const QwestAction& action) {
    // Works on a copy because an action can start or end quests and so change ActiveQwests, which
    // would break iteration over the list itself.
    const std::vector<Qwest*> snapshot = m_manager.ActiveQwests;
    for (Qwest* q : snapshot) {
        // Tested anew for each quest, as an action can end the countdown. With A, B and C active
        // and B timed, A is skipped and B hears the event; if that resolves B, C hears it too.
        if (m_manager.CurrentTimeQwest && m_manager.CurrentTimeQwest != q) continue;
        action(*q);
    }
}

GameEventManager::GameEvent::QwestAction GameEventManager::GameEvent::OnTask(
    const std::function<void(BaseTask&)>& hook) {
    // The hook is copied into the action, which therefore does not depend on the caller's function
    // object. A quest without a current task is passed over.
    return [hook](Qwest& q) {
        if (auto* task = q.GetCurrentTask()) hook(*task);
    };
}

void GameEventManager::GameEvent::ByByPass(const AchievementAction& action) {
    // Achievements hear events even while a countdown keeps them from other quests.
    const std::vector<Achievement*> snapshot = m_manager.activeAchievements;
    for (Achievement* a : snapshot) action(*a);
}

void GameEventManager::GameEvent::PlayerDeadEvent(DethType type) {
    ByPass(OnTask([](BaseTask& t) { t.PlayerDeadEvent(DethType::None); }));
    ByByPass([&](Achievement& a) { a.PlayerDeadEvent(type); });
}
void GameEventManager::GameEvent::NpcKilledEvent(const engine::Vec3& position, Faction npcFaction, HitEntity* victim,
                                                 HitEntity* killer) {
    ByPass(OnTask([&](BaseTask& t) { t.NpcKilledEvent(position, npcFaction, victim, killer); }));
    ByByPass([&](Achievement& a) { a.NpcKilledEvent(position, npcFaction, victim, killer); });
}
void GameEventManager::GameEvent::PickedQwestItemEvent(const engine::Vec3& position, QwestPickupType pickupType,
                                                       BaseTask* relatedTask) {
    ByPass(OnTask([&](BaseTask& t) { t.PickedQwestItemEvent(position, pickupType, relatedTask); }));
    ByByPass([&](Achievement& a) { a.PickedQwestItemEvent(position, pickupType, relatedTask); });
}
void GameEventManager::GameEvent::PointReachedEvent(const engine::Vec3& position, BaseTask* task) {
    ByPass(OnTask([&](BaseTask& t) { t.PointReachedEvent(position, task); }));
    ByByPass([&](Achievement& a) { a.PointReachedEvent(position, task); });
}
void GameEventManager::GameEvent::PointReachedByVehicleEvent(const engine::Vec3& position, BaseTask* task,
                                                             DrivableVehicle* vehicle) {
    ByPass(OnTask([&](BaseTask& t) { t.PointReachedByVehicleEvent(position, task, vehicle); }));
    ByByPass([&](Achievement& a) { a.PointReachedByVehicleEvent(position, task, vehicle); });
}
void GameEventManager::GameEvent::GetIntoVehicleEvent(DrivableVehicle* vehicle) {
    ByPass(OnTask([&](BaseTask& t) { t.GetIntoVehicleEvent(vehicle); }));
    ByByPass([&](Achievement& a) { a.GetIntoVehicleEvent(vehicle); });
}
void GameEventManager::GameEvent::GetOutVehicleEvent(DrivableVehicle* vehicle) {
    ByPass(OnTask([&](BaseTask& t) { t.GetOutVehicleEvent(vehicle); }));
    ByByPass([&](Achievement& a) { a.GetOutVehicleEvent(vehicle); });
}

// This event and the three below go to achievements only; a quest task hears nothing of them from
// the bus.
void GameEventManager::GameEvent::PickUpCollectionEvent(const std::string& collectionName) {
    ByByPass([&](Achievement& a) { a.PickUpCollectionEvent(collectionName); });
}
void GameEventManager::GameEvent::GetLevelEvent(int level) {
    ByByPass([&](Achievement& a) { a.GetLevelEvent(level); });
}
void GameEventManager::GameEvent::GetShopEvent() {
    ByByPass([](Achievement& a) { a.GetShopEvent(); });
}
void GameEventManager::GameEvent::VehicleDrawingEvent(DrivableVehicle* vehicle) {
    ByByPass([&](Achievement& a) { a.VehicleDrawingEvent(vehicle); });
}

}  // namespace Game::GlobalComponent::Qwest
