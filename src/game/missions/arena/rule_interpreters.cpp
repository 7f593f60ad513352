/*
 * Ties the rules of a game mode to game-wide services: the exit to the menu, player death, an
 * extra scene, the minimap, the survival clock, result tables, a tutorial dialog and poison. Rules
 * that hook into an event in RuleBegin let go of it in RuleEnd, by owner or by method.
 * LoadSceneInterpreter instead listens from asset enable to asset disable, so its loaded flag
 * follows the scene between runs too. Service instances are fetched when needed and tested for
 * null, since a rule asset can outlive them.
 */
#include "game/missions/arena/rule_interpreters.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/core/gameplay_utils.h"
#include "game/core/quality_manager.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_game.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/npc_generators.h"
#include "game/missions/arena/survival_timer.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_interactions_manager.h"

// --- the menu ends the run

void MenuIsEndGameInterpreter::RuleBegin() {
    if (auto* ui = Game::UI::UIGame::Instance()) ui->OnExitInMenu.Add(*this, [] { Game::Manager::Final(); });
}

void MenuIsEndGameInterpreter::RuleEnd() {
    // Removed by owner, since the lambda added in RuleBegin cannot be named again.
    if (auto* ui = Game::UI::UIGame::Instance()) ui->OnExitInMenu.RemoveAll(this);
}

namespace Brekko::GameModes::Inheritors {

namespace {
Game::Player* CurrentPlayer() {
    auto& interactions = Game::PlayerInteractionsManager::Instance;
    return interactions ? interactions->Player.TryGet() : nullptr;
}
void ResurrectWhenDead() {
    if (Game::Player* player = CurrentPlayer(); player && player->IsDead()) player->Resurrect();
}
}  // namespace

// --- death ends the run

void DeadIsEndGameInterpreter::RuleBegin() {
    auto* deaths = Game::PlayerDieManager::Instance();
    if (!deaths) return;
    deaths->PlayerDiedEvent.Add(*this, &DeadIsEndGameInterpreter::PlayerDied);
    // The run itself ends through PlayerDied; this routine only clears the death flag. RuleEnd
    // sets an empty routine in its place.
    deaths->SetPlayerDieCoroutine([] { return PlayerDieCoroutine(); });
}

void DeadIsEndGameInterpreter::RuleEnd() {
    auto* deaths = Game::PlayerDieManager::Instance();
    if (!deaths) return;
    deaths->PlayerDiedEvent.Remove(*this, &DeadIsEndGameInterpreter::PlayerDied);
    deaths->SetPlayerDieCoroutine({});
}

void DeadIsEndGameInterpreter::PlayerDied(double) { Game::Manager::Final(); }

engine::Routine DeadIsEndGameInterpreter::PlayerDieCoroutine() {
    // Waits a frame, so that the flag still stands while the death is being handled. The manager
    // is fetched afterwards, as it may be gone by then.
    co_await engine::NextFrame();
    if (auto* deaths = Game::PlayerDieManager::Instance()) deaths->ResetDeadEventTriggered();
}

// --- the mode's scene

bool LoadSceneInterpreter::LoadedNow() const {
    auto* e = engine::Engine::TryCurrent();
    return e && e->FindScene(m_LoadableScene) != nullptr;
}

void LoadSceneInterpreter::OnAssetEnable() {
    // The scene may have been loaded before this asset began to listen.
    m_loaded = LoadedNow();
    auto& e = engine::Engine::Current();
    e.SceneLoaded.Add(*this, &LoadSceneInterpreter::SceneLoaded);
    e.SceneUnloaded.Add(*this, &LoadSceneInterpreter::SceneUnloaded);
}

void LoadSceneInterpreter::OnAssetDisable() {
    // The asset can be disabled after the engine has gone, so there may be nothing left to
    // unsubscribe from.
    auto* e = engine::Engine::TryCurrent();
    if (!e) return;
    e->SceneLoaded.Remove(*this, &LoadSceneInterpreter::SceneLoaded);
    e->SceneUnloaded.Remove(*this, &LoadSceneInterpreter::SceneUnloaded);
}

void LoadSceneInterpreter::SceneLoaded(engine::Scene& scene) {
    if (scene.Name() != m_LoadableScene) return;
    m_loaded = true;
    // The waiting panel set up in RuleBegin can call OnLoaded as well, so OnLoaded must bear
    // running twice for one load.
    OnLoaded();
}

void LoadSceneInterpreter::SceneUnloaded(engine::Scene& scene) {
    if (scene.Name() == m_LoadableScene) m_loaded = false;
}

bool LoadSceneInterpreter::NeedLoadScene() {
    m_loaded = LoadedNow();
    // A finished load whose scene is no longer there is forgotten, so that the next run loads it
    // again. An operation still running, or done with its scene present, blocks a second load.
    if (asyncLoadSceneOperation && asyncLoadSceneOperation->IsDone() && !m_loaded) asyncLoadSceneOperation.reset();
    return !asyncLoadSceneOperation;
}

void LoadSceneInterpreter::RuleBegin() {
    if (!NeedLoadScene()) return;
    asyncLoadSceneOperation = engine::Engine::Current().LoadSceneAsync(m_LoadableScene, engine::LoadMode::Additive);
    // Both callbacks hold a Ref: if the asset goes first, nothing is called and the wait ends
    // instead of hanging.
    if (auto* waiting = Game::WaitingPanelController::Instance())
        waiting->StartWaiting(
            [self = engine::Ref<LoadSceneInterpreter>(this)] {
                if (self) self->OnLoaded();
            },
            [self = engine::Ref<LoadSceneInterpreter>(this)] { return !self || self->SceneIsLoaded(); });
}

void LoadSceneInterpreter::RuleEnd() {
    // The flag comes from events while LoadedNow asks the engine; both must agree, so a scene
    // already gone is not unloaded again.
    if (m_loaded && LoadedNow()) engine::Engine::Current().UnloadScene(m_LoadableScene);
}

void LoadSceneInterpreter::OnLoaded() {
    Game::GameplayUtils::ResumeGame();
    ContinueGame();
}

void LoadSceneInterpreter::ContinueGame() {
    auto* waiting = Game::WaitingPanelController::Instance();
    // The game panel is held back while a waiting panel is up. TeleportLoadSceneInterpreter calls
    // this again when its settling wait ends.
    if (waiting && waiting->IsActivate()) return;
    auto* ui = Game::UI::UIGame::Instance();
    if (ui && ui->PanelManager && ui->GamePanel) ui->PanelManager->OpenPanel(ui->GamePanel.TryGet());
}

void TeleportLoadSceneInterpreter::RuleBegin() {
    LoadSceneInterpreter::RuleBegin();
    ResurrectWhenDead();
}

void TeleportLoadSceneInterpreter::RuleRestart() { ResurrectWhenDead(); }

void TeleportLoadSceneInterpreter::OnLoaded() {
    LoadSceneInterpreter::OnLoaded();
    if (auto* waiting = Game::WaitingPanelController::Instance())
        waiting->StartWaiting(
            [self = engine::Ref<TeleportLoadSceneInterpreter>(this)] {
                if (self) self->ContinueGame();
            },
            kSettleFrames);
    // Moved first and revived after, so that a dead player comes back to life at the start point.
    if (Game::Player* player = CurrentPlayer()) player->Teleport(playerPoint.Position, playerPoint.Rotation);
    ResurrectWhenDead();
}

bool TeleportLoadSceneInterpreter::PlayerInPosition() const {
    Game::Player* player = CurrentPlayer();
    return player && glm::distance(player->Owner().Position(), playerPoint.Position) < kInPositionDistance;
}

// --- the minimap

void MapSettingInterpreter::RuleBegin() {
    // A second begin would overwrite the remembered signal with the mode's own. If the map had a
    // signal and the mode turns it off, m_OldSignal would become false and RuleEnd would leave the
    // map without one.
    if (m_Activate) return;
    auto* map = Game::MiniMap::Instance();
    m_OldSignal = map ? map->HasSignal() : true;
    if (map) map->SetHasSignal(m_HasSignal);
    m_Activate = true;
}

void MapSettingInterpreter::RuleEnd() {
    if (!m_Activate) return;
    if (auto* map = Game::MiniMap::Instance()) map->SetHasSignal(m_OldSignal);
    m_Activate = false;
}

// --- the survival clock

void SurvivalTimerInterpreter::RuleBegin() {
    // Removing first leaves a single subscription however often RuleBegin runs.
    Game::Manager::OnFinal().Remove(*this, &SurvivalTimerInterpreter::StopTimer);
    Game::Manager::OnFinal().Add(*this, &SurvivalTimerInterpreter::StopTimer);
    Game::SurvivalTimer::Start();
}

void SurvivalTimerInterpreter::RuleRestart() {
    Game::SurvivalTimer::Stop();
    Game::SurvivalTimer::Start();
}

void SurvivalTimerInterpreter::RuleEnd() {
    // Leaving the run stops listening too, so that no old run's final stops a later clock.
    Game::Manager::OnFinal().Remove(*this, &SurvivalTimerInterpreter::StopTimer);
    // The final may have stopped the clock already, so a second Stop in the same run is normal.
    StopTimer();
}

void SurvivalTimerInterpreter::StopTimer() { Game::SurvivalTimer::Stop(); }

// --- result tables

Game::ResultTablePtr ResultTableInterpreter::ResultTable() {
    // Made once and kept. The same object is handed out in each run, so added lines stay and
    // RuleEnd can recognise the table by its pointer.
    if (!m_ResultTable && DefaultResultTable) m_ResultTable = DefaultResultTable->GetResultTable();
    return m_ResultTable;
}

void ResultTableInterpreter::RuleBegin() {
    if (auto table = ResultTable()) Game::PlayerInfo::SetCurrentTable(table);
}

void ResultTableInterpreter::RuleEnd() {
    // Another rule may have set its own table in the meantime; that one is left alone.
    if (Game::PlayerInfo::CurrentTable() && Game::PlayerInfo::CurrentTable() == m_ResultTable)
        Game::PlayerInfo::SetCurrentTable(nullptr);
}

void SurvivalResultTableInterpreter::OnAssetEnable() {
    // The first asset enabled supplies the timer's table; once there is one, later assets change
    // neither it nor the current table.
    if (Game::SurvivalTimer::Table()) return;
    Game::PlayerInfo::SetCurrentTable(Game::SurvivalTimer::InitTable(ResultTable()));
}

void WaveResultTableInterpreter::OnAssetEnable() {
    if (Game::ArenaWave::Table()) return;
    Game::PlayerInfo::SetCurrentTable(Game::ArenaWave::InitTable(ResultTable()));
}

// --- the tutorial

void TutorialInterpreter::Begin() {
    // The flag stands while a dialog is pending, so a repeated Begin does not start a second one.
    if (!HasCoroutine) {
        if (auto* dialogs = Game::DialogSystem::DialogManager::TryInstance())
            dialogs->StartRoutine(Show(engine::Ref<TutorialInterpreter>(this), m_DeferredCall));
    }
    Game::ArenaTutorial::SetState(Game::ArenaTutorial::TutorialState::WinArena);
    HasCoroutine = true;
}

engine::Routine TutorialInterpreter::Show(engine::Ref<TutorialInterpreter> self, float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    // During the delay the asset can go or the flag can be cleared; either one cancels the dialog.
    if (!self || !self->HasCoroutine) co_return;
    if (auto* dialogs = Game::DialogSystem::DialogManager::TryInstance()) dialogs->StartDialog(self->m_TutorialDialog);
    self->HasCoroutine = false;
}

// --- poison

Game::Player* ZombiePosionInterpreter::Player() {
    // Followed, not only filled once: a switch to another body leaves the hero's own alive, only switched off.
    if (Game::Player* current = CurrentPlayer(); current && current != m_Player.TryGet()) m_Player = current;
    return m_Player.TryGet();
}

void ZombiePosionInterpreter::RuleBegin() {
    Game::ZombiePosionTimer::SetActivateValue(MaxTime);
    Game::ZombiePosionTimer::SetValue(0);
    // The start counts like a fight, so poison begins to build only after IncreaseTime without
    // one.
    LastDamageTime = engine::Time::GameTime();
    if (!ZombieGenerator) return;
    ZombieGenerator->OnEntityGenerate.Add(*this, &ZombiePosionInterpreter::OnGenerate);
    ZombieGenerator->OnEntityDegenerate.Add(*this, &ZombiePosionInterpreter::OnDegenerate);
}

void ZombiePosionInterpreter::RuleProcess() {
    const float dt = engine::Time::DeltaTime();
    if (engine::Time::GameTime() - LastDamageTime > IncreaseTime)
        Game::ZombiePosionTimer::SetValue(Game::ZombiePosionTimer::Value() + dt);
    // PercentDamagePerSecond is a fraction of full health, not of what is left: 0.05 with a
    // maximum of 100 takes 5 a second, or 0.1 in a frame of 0.02 s.
    Game::Player* player = Player();
    if (Game::ZombiePosionTimer::Activate() && player && !player->IsDead())
        player->Health.Change(-player->Health.Max * PercentDamagePerSecond * dt);
}

void ZombiePosionInterpreter::RuleRestart() {
    Game::ZombiePosionTimer::SetValue(0);
    // The generator's handlers stay in place, so entities generated after the restart are watched
    // again.
    UnwatchAll();
}

void ZombiePosionInterpreter::RuleEnd() {
    Game::ZombiePosionTimer::SetValue(0);
    LastDamageTime = engine::Time::GameTime();
    UnwatchAll();
    if (!ZombieGenerator) return;
    ZombieGenerator->OnEntityGenerate.Remove(*this, &ZombiePosionInterpreter::OnGenerate);
    ZombieGenerator->OnEntityDegenerate.Remove(*this, &ZombiePosionInterpreter::OnDegenerate);
}

void ZombiePosionInterpreter::Fought() {
    // A fight takes DecreaseTime off the poison and restarts the pause before it builds again.
    Game::ZombiePosionTimer::SetValue(Game::ZombiePosionTimer::Value() - DecreaseTime);
    LastDamageTime = engine::Time::GameTime();
}

void ZombiePosionInterpreter::OnGenerate(Game::HitEntity* entity) {
    if (!entity) return;
    // The same entity may be reported more than once; without this each hit on it would count
    // several times.
    Unwatch(*entity);
    entity->DiedEvent.Add(*this, [this] { Fought(); });
    entity->DamageEvent.Add(*this, [this](float, engine::Ref<Game::HitEntity> owner) {
        // Damage dealt by another faction is ignored, but damage without a known owner counts. A
        // death counts whoever caused it.
        if (owner && owner->Faction != Game::Faction::Player) return;
        Fought();
    });
    m_Watched.emplace_back(entity);
}

void ZombiePosionInterpreter::OnDegenerate(Game::HitEntity* entity) {
    if (entity) Unwatch(*entity);
}

void ZombiePosionInterpreter::Unwatch(Game::HitEntity& entity) {
    entity.DiedEvent.RemoveAll(this);
    entity.DamageEvent.RemoveAll(this);
    std::erase(m_Watched, engine::Ref<Game::HitEntity>(&entity));
}

void ZombiePosionInterpreter::UnwatchAll() {
    // Unwatch erases from m_Watched, so the loop walks a list taken out of it beforehand; erasing
    // from the list being walked would invalidate the iteration.
    for (auto& entity : std::exchange(m_Watched, {}))
        if (entity) Unwatch(*entity);
}

}  // namespace Brekko::GameModes::Inheritors
