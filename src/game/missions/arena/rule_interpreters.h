#pragma once
// The rule interpreters that shape a run: how it ends, which scene it plays in, the minimap's signal, the survival
// clock, the result table, the tutorial conversation and the zombie poison.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/routine.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/result_table.h"
#include "game/missions/dialog_manager.h"

namespace engine {
class LoadOperation;
class Scene;
}  // namespace engine
namespace Game {
class HitEntity;
class Player;
}  // namespace Game

class NPCGeneratorInterpreter;

namespace Brekko {
/// A position and a rotation: spawn and teleport points.
struct SpatialPoint {
    engine::Vec3 Position{0};
    engine::Quat Rotation{1, 0, 0, 0};
};
}  // namespace Brekko

/// Leaving to the menu ends the run.
class MenuIsEndGameInterpreter : public Brekko::GameModes::RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
};

namespace Brekko::GameModes::Inheritors {

/// The player's death ends the run instead of the usual death sequence.
class DeadIsEndGameInterpreter : public RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
    void PlayerDied(double timeOfDeath);
    /// Re-arms the death guard a frame later, so that a later death of the same run is reported again.
    static engine::Routine PlayerDieCoroutine();
};

/// Loads the mode's scene additively behind the waiting panel and unloads it at the end.
class LoadSceneInterpreter : public RuleInterpreter {
public:
    std::string m_LoadableScene;

    void RuleBegin() override;
    void RuleEnd() override;
    void OnAssetEnable() override;
    void OnAssetDisable() override;
    /// True when no load of this interpreter is remembered; forgets one whose scene has been unloaded since.
    bool NeedLoadScene();
    bool SceneIsLoaded() const { return m_loaded; }
    /// Safe to repeat: it runs from the loaded notice and again from the waiting panel.
    virtual void OnLoaded();
    void ContinueGame();

private:
    void SceneLoaded(engine::Scene& scene);
    void SceneUnloaded(engine::Scene& scene);
    bool LoadedNow() const;

    std::shared_ptr<engine::LoadOperation> asyncLoadSceneOperation;
    bool m_loaded = false;
};

/// Loads the scene, then puts the player at his point and brings him back when dead.
class TeleportLoadSceneInterpreter : public LoadSceneInterpreter {
public:
    static constexpr int kSettleFrames = 50;         ///< frames the waiting panel stays after the teleport
    static constexpr float kInPositionDistance = 1;  ///< m

    SpatialPoint playerPoint;

    void RuleBegin() override;
    void RuleRestart() override;
    void OnLoaded() override;
    bool PlayerInPosition() const;
};

/// Sets the minimap's signal for the run and restores it afterwards.
class MapSettingInterpreter : public RuleInterpreter {
public:
    bool m_HasSignal = true;

    void RuleBegin() override;
    void RuleEnd() override;

private:
    bool m_Activate = false;
    bool m_OldSignal = false;
};

class SurvivalTimerInterpreter : public RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleRestart() override;
    void RuleEnd() override;
    void StopTimer();
};

/// Makes its table the one the result panel shows for the run.
class ResultTableInterpreter : public RuleInterpreter {
public:
    engine::Ref<ResultTableObject> DefaultResultTable;

    void RuleBegin() override;
    void RuleEnd() override;
    Game::ResultTablePtr ResultTable();

private:
    Game::ResultTablePtr m_ResultTable;
};

class SurvivalResultTableInterpreter : public ResultTableInterpreter {
public:
    void OnAssetEnable() override;
};

class WaveResultTableInterpreter : public ResultTableInterpreter {
public:
    void OnAssetEnable() override;
};

/// Plays the tutorial conversation a little after the tutorial fight begins.
class TutorialInterpreter : public RuleInterpreter {
public:
    float m_DeferredCall = 2;  ///< s of game time before the conversation
    Game::DialogSystem::Dialog m_TutorialDialog;

    void RuleBegin() override { Begin(); }
    void RuleRestart() override { Begin(); }
    void RuleEnd() override { HasCoroutine = false; }

private:
    void Begin();
    static engine::Routine Show(engine::Ref<TutorialInterpreter> self, float delay);
    bool HasCoroutine = false;
};

/// Poison that grows while the player does not fight and then drains his health.
class ZombiePosionInterpreter : public RuleInterpreter {
public:
    float IncreaseTime = 5;                ///< s without fighting before the poison grows
    float DecreaseTime = 3;                ///< s of poison taken off by a hit or a kill
    float MaxTime = 20;                    ///< s of poison until it is full
    float PercentDamagePerSecond = 0.05f;  ///< share of the maximum health drained per second when full
    engine::Ref<NPCGeneratorInterpreter> ZombieGenerator;

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleRestart() override;
    void RuleEnd() override;
    Game::Player* Player();

private:
    void OnGenerate(Game::HitEntity* entity);
    void OnDegenerate(Game::HitEntity* entity);
    void Unwatch(Game::HitEntity& entity);
    /// The generator clears its enemies at a restart or an end without a degenerate event, back into their pools.
    void UnwatchAll();
    void Fought();

    engine::Ref<Game::Player> m_Player;
    double LastDamageTime = 0;
    std::vector<engine::Ref<Game::HitEntity>> m_Watched;  ///< enemies whose hits and deaths push the poison back
};

}  // namespace Brekko::GameModes::Inheritors
