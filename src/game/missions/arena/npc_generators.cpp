/*
 * Spawns arena enemies on a timer, tracks them until they die or are cleared, and decides when a
 * data set, a wave or the tutorial fight is over. On each attempt the base class asks the
 * subclass's Generator for the current entry, takes a copy from the pool, steps the generator and
 * reports through OnGenerate. Subclasses choose which generator to hand out and what follows once
 * it is spent. The count of living enemies in Entities caps nonstop spawning and holds back the
 * end of a wave or of the tutorial.
 */
#include "game/missions/arena/npc_generators.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/arena_wave.h"
#include "game/npc/arena/ragdollable_hit_entity.h"
#include "game/player/hit_entity.h"

using Brekko::SpawnSystem::CycleGenerableDataArray;
using Brekko::SpawnSystem::DataGenerator;
using Brekko::SpawnSystem::GenerableData;
using Game::GlobalComponent::PoolManager;

// --- the base

void NPCGeneratorInterpreter::RuleBegin() {
    time = 0;
    Entities.clear();
}

void NPCGeneratorInterpreter::RuleProcess() {
    time += engine::Time::DeltaTime();
    // The overshoot is dropped: with m_GenerateTime 1 and frames of 0.3 s the attempt comes at 1.2
    // and counting restarts from 0, not 0.2. A failed attempt also waits a full period.
    if (time <= m_GenerateTime) return;
    Generate();
    time = 0;
}

void NPCGeneratorInterpreter::RuleRestart() {
    time = 0;
    ClearAll();
}

void NPCGeneratorInterpreter::RuleEnd() { ClearAll(); }

int NPCGeneratorInterpreter::EntityCount() const {
    return static_cast<int>(std::count_if(Entities.begin(), Entities.end(), [](const auto& e) { return e.Valid(); }));
}

// True means the sphere touches something on a layer outside m_SpawnMask, the ground a spawn
// needs; it is not a test for free space.
bool NPCGeneratorInterpreter::CheckPosition(const engine::Vec3& position, const engine::Quat&) {
    return engine::Physics::CheckSphere(position, m_SpawnRadius, ~m_SpawnMask, engine::QueryTriggers::Ignore);
}

Game::HitEntity* NPCGeneratorInterpreter::Generate(const engine::Template& entity, const engine::Vec3& position,
                                                   const engine::Quat& rotation, engine::SceneObject* parent) {
    auto* pools = PoolManager::TryInstance();
    if (!pools || !entity) return nullptr;
    engine::SceneObject* copy = nullptr;
    try {
        copy = &pools->GetFromPool(entity, position, rotation);
    } catch (const std::exception&) {
        return nullptr;  // a pool with nothing left to hand out
    }
    if (parent) copy->SetParent(parent);
    return copy->Get<Game::HitEntity>();
}

Game::HitEntity* NPCGeneratorInterpreter::Generate() {
    if (m_SpawnPoints.empty()) return nullptr;
    const auto& point = m_SpawnPoints[engine::Random::Shared().Range(0, static_cast<int>(m_SpawnPoints.size()))];
    // A point without ground ends the attempt before the generator is asked, so no entry is used
    // up.
    if (!CheckPosition(point.Position, point.Rotation)) return nullptr;
    Brekko::SpawnSystem::Generator* generator = Generator();
    if (!generator || !generator->HasCurrent()) return nullptr;
    const auto pair = generator->CurrentSpawnPair();
    Game::HitEntity* entity = Generate(pair.Entity, point.Position, point.Rotation, nullptr);
    // When the pool gives no enemy there is nothing to modify.
    if (entity && pair.Modifier) pair.Modifier->Modify(*entity);
    // The entry is spent even when the pool gave nothing. Step before OnGenerate, where a subclass
    // checks HasCurrent and may destroy this generator; do not touch the pointer after that call.
    generator->Next();
    if (entity) {
        Entities.emplace_back(entity);
        // The handler is tied to this rule, so Died and ClearAll can remove it before the pooled
        // enemy is reused.
        entity->DiedEvent.Add(*this, [this, ref = engine::Ref<Game::HitEntity>(entity)] { Died(ref); });
    }
    OnGenerate(entity);
    return entity;
}

namespace {
/// The body a dead enemy left, when it is one that leaves a body.
engine::SceneObject* RagdollOf(Game::HitEntity& entity) {
    auto* ragdollable = dynamic_cast<Brekko::Entity::RagdollableHitEntity*>(&entity);
    engine::Animator* ragdoll = ragdollable ? ragdollable->CurrentRagdoll() : nullptr;
    return ragdoll ? &ragdoll->Owner() : nullptr;
}
}  // namespace

// Taken by value: RemoveAll drops the handler that captured the reference, and OnDegenerate still
// needs it afterwards.
void NPCGeneratorInterpreter::Died(engine::Ref<Game::HitEntity> entity) {
    if (!entity) return;
    if (engine::SceneObject* ragdoll = RagdollOf(*entity)) {
        auto* pools = PoolManager::TryInstance();
        // The body is listed only if the pool accepted the callback, because RagdollReturned is
        // what takes it off the list when it is returned.
        if (pools && pools->AddBeforeReturnEvent(ragdoll, *this, &NPCGeneratorInterpreter::RagdollReturned))
            DeadRagdolls.emplace_back(ragdoll);
    }
    std::erase(Entities, entity);
    entity->DiedEvent.RemoveAll(this);
    OnDegenerate(entity.TryGet());
}

void NPCGeneratorInterpreter::RagdollReturned(engine::SceneObject& ragdoll) {
    std::erase(DeadRagdolls, engine::Ref<engine::SceneObject>(&ragdoll));
}

// Returns living enemies with their bodies, then the bodies of earlier dead, newest first. Death
// handlers come off before the return, so a cleared enemy does not count as a death and
// OnDegenerate is not raised for it.
void NPCGeneratorInterpreter::ClearAll() {
    auto* pools = PoolManager::TryInstance();
    // Copies: returning an object may call back into these lists.
    const auto entities = Entities;
    Entities.clear();
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
        if (!*it) continue;
        (*it)->DiedEvent.RemoveAll(this);
        engine::Ref<engine::SceneObject> ragdoll = RagdollOf(**it);
        if (pools) pools->ReturnToPool(&(*it)->Owner());
        if (pools && ragdoll) pools->ReturnToPool(ragdoll.TryGet());
    }
    const auto ragdolls = DeadRagdolls;
    DeadRagdolls.clear();
    for (auto it = ragdolls.rbegin(); it != ragdolls.rend(); ++it)
        if (*it && pools) pools->ReturnToPool(it->TryGet());
}

// --- data sets by count

GenerableData* ChooseData(const std::vector<CycleGenerableDataArray>& arrays, int count) {
    int r = count;
    for (const auto& array : arrays) {
        const int length = static_cast<int>(array.Database.size());
        r -= array.CycleCount * length;
        if (array.CycleCount > 0 && r >= 0) continue;
        if (length == 0) return nullptr;  // an endless array with no data gives no data set
        // For a finite array r is negative here and % keeps the sign, hence the added length. With
        // 3 data sets, CycleCount 2 and count 4, r is 4 - 6 = -2 and the index is 1, the same as 4
        // % 3. Count 7 leaves r at 1 for the next array.
        const int at = ((r % length) + length) % length;
        return array.Database[at].TryGet();
    }
    return nullptr;
}

std::unique_ptr<DataGenerator> ChooseGenerator(const std::vector<CycleGenerableDataArray>& arrays, int count) {
    GenerableData* data = ChooseData(arrays, count);
    return data ? std::make_unique<DataGenerator>(data) : nullptr;
}

namespace Brekko::GameModes::Inheritors {

// --- simple

SpawnSystem::Generator* SimpleNPCGeneratorInterpreter::Generator() {
    // Built on first request and not reset by restart or end, so a new run goes on where the last
    // stopped.
    if (!m_Generator) m_Generator = std::make_unique<SpawnSystem::DataGenerator>(m_GenerableData);
    return m_Generator.get();
}

// --- nonstop

SpawnSystem::Generator* NonstopNPCGeneratorInterpreter::Generator() {
    // At the cap the attempt gets EmptyGenerator, so the current entry is kept for a later one.
    if (CurrentGenerator && EntityCount() < MaxCount) return CurrentGenerator.get();
    return &EmptyGenerator;
}

void NonstopNPCGeneratorInterpreter::UpdateGenerator() { CurrentGenerator = ChooseGenerator(dataArrays, Index); }

void NonstopNPCGeneratorInterpreter::OnGenerate(Game::HitEntity* entity) {
    NPCGeneratorInterpreter::OnGenerate(entity);
    // Generate has already called Next, so no current entry means the data set is spent. Past the
    // last finite array CurrentGenerator becomes null and spawning stops.
    if (CurrentGenerator && !CurrentGenerator->HasCurrent()) {
        ++Index;
        UpdateGenerator();
    }
}

void NonstopNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    Index = 0;
    UpdateGenerator();
}

void NonstopNPCGeneratorInterpreter::RuleRestart() {
    NPCGeneratorInterpreter::RuleRestart();
    Index = 0;
    UpdateGenerator();
}

void NonstopNPCGeneratorInterpreter::RuleEnd() {
    NPCGeneratorInterpreter::RuleEnd();
    CurrentGenerator.reset();
    Index = -1;
}

// --- waves

SpawnSystem::Generator* WaveNPCGeneratorInterpreter::Generator() {
    return m_Generator ? static_cast<SpawnSystem::Generator*>(m_Generator.get()) : &EmptyGenerator;
}

void WaveNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    Game::Manager::OnFinal().Remove(*this, &WaveNPCGeneratorInterpreter::FinalHanlder);
    Game::Manager::OnFinal().Add(*this, &WaveNPCGeneratorInterpreter::FinalHanlder);
    // Reset runs before the subscription, so the handler does not react to it; Next runs after it,
    // because the handler builds the first wave's generator.
    Game::ArenaWave::Reset();
    Game::ArenaWave::OnNumberUpdate().Add(*this, &WaveNPCGeneratorInterpreter::ArenaWaveHandler);
    Game::ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::ArenaWaveHandler(int number) { m_Generator = ChooseGenerator(dataArrays, number); }

void WaveNPCGeneratorInterpreter::RuleProcess() {
    NPCGeneratorInterpreter::RuleProcess();
    // With no generator, as after the last finite array or after FinalHanlder, the wave number is
    // no longer advanced here.
    if (m_Generator && !m_Generator->HasCurrent() && EntityCount() == 0) Game::ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::RuleRestart() {
    NPCGeneratorInterpreter::RuleRestart();
    Game::ArenaWave::Reset();
    Game::ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::RuleEnd() {
    NPCGeneratorInterpreter::RuleEnd();
    Game::Manager::OnFinal().Remove(*this, &WaveNPCGeneratorInterpreter::FinalHanlder);
    Game::ArenaWave::OnNumberUpdate().Remove(*this, &WaveNPCGeneratorInterpreter::ArenaWaveHandler);
    Game::ArenaWave::Reset();
}

void WaveNPCGeneratorInterpreter::FinalHanlder() {
    // Without a generator RuleProcess cannot call Next, so the wave does not move on after the
    // run's end.
    m_Generator.reset();
    Game::ArenaWave::SaveCurrentValue();
}

// --- the tutorial fight

SpawnSystem::Generator* TutorialNPCGeneratorInterpreter::Generator() {
    return m_Generator ? m_Generator : &EmptyGenerator;
}

void TutorialNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    Game::Manager::OnFinal().Remove(*this, &TutorialNPCGeneratorInterpreter::FinalHanlder);
    Game::Manager::OnFinal().Add(*this, &TutorialNPCGeneratorInterpreter::FinalHanlder);
    if (!SimpleGenerator) SimpleGenerator = std::make_unique<SpawnSystem::DataGenerator>(m_GeneratorData);
    SimpleGenerator->Reset();
    m_Generator = SimpleGenerator.get();
}

void TutorialNPCGeneratorInterpreter::RuleRestart() {
    NPCGeneratorInterpreter::RuleRestart();
    if (!SimpleGenerator) return;
    SimpleGenerator->Reset();
    m_Generator = SimpleGenerator.get();
}

void TutorialNPCGeneratorInterpreter::RuleProcess() {
    NPCGeneratorInterpreter::RuleProcess();
    if (!m_Generator || m_Generator->HasCurrent() || EntityCount() > 0) return;
    // Cleared before Final, so the check above returns on later frames and the ending runs once.
    m_Generator = nullptr;
    Game::ArenaTutorial::SetState(Game::ArenaTutorial::TutorialState::RoulettleClick);
    Game::Manager::Final();
}

void TutorialNPCGeneratorInterpreter::RuleEnd() {
    NPCGeneratorInterpreter::RuleEnd();
    Game::Manager::OnFinal().Remove(*this, &TutorialNPCGeneratorInterpreter::FinalHanlder);
}

void TutorialNPCGeneratorInterpreter::FinalHanlder() {
    m_Generator = nullptr;
    Game::ArenaWave::SaveCurrentValue();
}

}  // namespace Brekko::GameModes::Inheritors
