#pragma once
// The enemy generator rules: on a fixed period one enemy at a random spawn point, drawn from a spawn generator
// with its modifier; they track their living enemies and the bodies they leave and clear them on restart and end.
#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/rule_interpreters.h"
#include "game/missions/arena/spawn_system.h"

namespace Game {
class HitEntity;
}

class NPCGeneratorInterpreter : public Brekko::GameModes::RuleInterpreter {
public:
    float m_GenerateTime = 1;  ///< s between spawn attempts
    std::vector<Brekko::SpatialPoint> m_SpawnPoints;
    engine::LayerMask m_SpawnMask;  ///< layers NOT counted as ground: a point spawns only over the others
    float m_SpawnRadius = 1;        ///< m of the ground test at a point
    engine::Event<Game::HitEntity*> OnEntityGenerate;
    engine::Event<Game::HitEntity*> OnEntityDegenerate;

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleRestart() override;
    void RuleEnd() override;

    virtual Brekko::SpawnSystem::Generator* Generator() = 0;
    virtual Game::HitEntity* Generate(const engine::Template& entity, const engine::Vec3& position,
                                      const engine::Quat& rotation, engine::SceneObject* parent);
    virtual void OnGenerate(Game::HitEntity* entity) { OnEntityGenerate.Raise(entity); }
    virtual void OnDegenerate(Game::HitEntity* entity) { OnEntityDegenerate.Raise(entity); }
    virtual bool CheckPosition(const engine::Vec3& position, const engine::Quat& rotation);
    /// One spawn attempt; the enemy, or null.
    Game::HitEntity* Generate();
    int EntityCount() const;
    int DeadRagdollCount() const { return static_cast<int>(DeadRagdolls.size()); }

protected:
    void ClearAll();

private:
    void Died(engine::Ref<Game::HitEntity> entity);
    void RagdollReturned(engine::SceneObject& ragdoll);

    std::vector<engine::Ref<Game::HitEntity>> Entities;
    std::vector<engine::Ref<engine::SceneObject>> DeadRagdolls;
    float time = 0;
};

/// A data set's generator chosen by a count over cycled data arrays; null past the last finite array.
std::unique_ptr<Brekko::SpawnSystem::DataGenerator> ChooseGenerator(
    const std::vector<Brekko::SpawnSystem::CycleGenerableDataArray>& arrays, int count);
/// The data set for a count, or null.
Brekko::SpawnSystem::GenerableData* ChooseData(const std::vector<Brekko::SpawnSystem::CycleGenerableDataArray>& arrays,
                                               int count);

namespace Brekko::GameModes::Inheritors {

/// One data set, spawned once for as long as the asset lives.
class SimpleNPCGeneratorInterpreter : public NPCGeneratorInterpreter {
public:
    engine::Ref<SpawnSystem::GenerableData> m_GenerableData;

    SpawnSystem::Generator* Generator() override;

private:
    std::unique_ptr<SpawnSystem::DataGenerator> m_Generator;
};

/// Data sets one after another, at most MaxCount living enemies at a time.
class NonstopNPCGeneratorInterpreter : public NPCGeneratorInterpreter {
public:
    int MaxCount = 10;
    std::vector<SpawnSystem::CycleGenerableDataArray> dataArrays;

    SpawnSystem::Generator* Generator() override;
    void OnGenerate(Game::HitEntity* entity) override;
    void RuleBegin() override;
    void RuleRestart() override;
    void RuleEnd() override;
    void UpdateGenerator();

private:
    std::unique_ptr<SpawnSystem::DataGenerator> CurrentGenerator;
    SpawnSystem::EmptyGenerator EmptyGenerator;
    int Index = -1;
};

/// One data set a wave; a wave ends when it is spent and its last enemy is dead.
class WaveNPCGeneratorInterpreter : public NPCGeneratorInterpreter {
public:
    std::vector<SpawnSystem::CycleGenerableDataArray> dataArrays;

    SpawnSystem::Generator* Generator() override;
    void RuleBegin() override;
    void RuleProcess() override;
    void RuleRestart() override;
    void RuleEnd() override;
    void ArenaWaveHandler(int number);
    void FinalHanlder();

private:
    std::unique_ptr<SpawnSystem::DataGenerator> m_Generator;
    SpawnSystem::EmptyGenerator EmptyGenerator;
};

/// One data set; when it is spent and its last enemy dead the tutorial moves on and the run ends.
class TutorialNPCGeneratorInterpreter : public NPCGeneratorInterpreter {
public:
    engine::Ref<SpawnSystem::GenerableData> m_GeneratorData;

    SpawnSystem::Generator* Generator() override;
    void RuleBegin() override;
    void RuleProcess() override;
    void RuleRestart() override;
    void RuleEnd() override;
    void FinalHanlder();

private:
    SpawnSystem::Generator* m_Generator = nullptr;
    std::unique_ptr<SpawnSystem::DataGenerator> SimpleGenerator;
    SpawnSystem::EmptyGenerator EmptyGenerator;
};

}  // namespace Brekko::GameModes::Inheritors
