/*
 * Walks spawn data one enemy at a time and sets the health and attacks of an enemy. Calls pass
 * from the data to its current block and on to the picked sub-block, where Next moves a count;
 * spent sub-blocks and blocks are then dropped or passed over on the way back up. Reading the
 * current pair moves nothing, so Next has to follow each read. The modifier carried in the pair
 * takes its health from a fixed number or from the run's progress, and Apply writes it to the
 * entity.
 */
#include "game/missions/arena/spawn_system.h"

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "game/combat/attack/animated_attack_behaviour.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/survival_timer.h"
#include "game/player/hit_entity.h"

namespace Brekko::SpawnSystem {

HitEntityModifablePair SubblockGenerator::CurrentSpawnPair() const {
    return HasCurrent() ? m_Subblock.Pair() : HitEntityModifablePair{};
}

// --- blocks

BlockGenerator::BlockGenerator(GenerableBlock block) : m_Block(std::move(block)) { Reset(); }

// A random block draws again for each spawn among the sub-blocks left, whatever their Count. An
// ordered block stays on the first one left, with -1 once none is.
void BlockGenerator::PickIndex() {
    const int count = static_cast<int>(subblockGenerators.size());
    if (m_Block.IsRandom)
        m_CurrentIndex = count > 0 ? engine::Random::Shared().Range(0, count) : 0;
    else
        m_CurrentIndex = count > 0 ? 0 : -1;
}

void BlockGenerator::Reset() {
    // Next erases spent sub-blocks, so the list is built again from m_Block, which is never
    // changed; rewinding the ones left would lose the others.
    subblockGenerators.clear();
    for (const auto& subblock : m_Block.Subblocks) subblockGenerators.emplace_back(subblock);
    PickIndex();
}

bool BlockGenerator::HasCurrent() const {
    return !subblockGenerators.empty() && subblockGenerators.front().HasCurrent();
}

HitEntityModifablePair BlockGenerator::CurrentSpawnPair() const {
    if (m_CurrentIndex < 0 || m_CurrentIndex >= static_cast<int>(subblockGenerators.size())) return {};
    return subblockGenerators[m_CurrentIndex].CurrentSpawnPair();
}

void BlockGenerator::Next() {
    auto inList = [this] {
        return m_CurrentIndex >= 0 && m_CurrentIndex < static_cast<int>(subblockGenerators.size());
    };
    if (inList()) subblockGenerators[m_CurrentIndex].Next();
    // In order with counts 2 and 1, the second call erases the first sub-block, so index 0 now
    // means the other; the third empties the list and ends the loop. A picked sub-block with a
    // Count of 0 goes round again and is erased as well.
    do {
        if (inList() && !subblockGenerators[m_CurrentIndex].HasCurrent())
            subblockGenerators.erase(subblockGenerators.begin() + m_CurrentIndex);
        PickIndex();
    } while (!subblockGenerators.empty() && !subblockGenerators[m_CurrentIndex].HasCurrent());
}

// --- data

DataGenerator::DataGenerator(engine::Ref<GenerableData> data) : m_Data(std::move(data)) {
    if (m_Data)
        for (const auto& block : m_Data->m_Blocks) blockGenerators.emplace_back(block);
}

bool DataGenerator::HasCurrent() const {
    return m_CurrentIndex >= 0 && m_CurrentIndex < static_cast<int>(blockGenerators.size());
}

HitEntityModifablePair DataGenerator::CurrentSpawnPair() const {
    return HasCurrent() ? blockGenerators[m_CurrentIndex].CurrentSpawnPair() : HitEntityModifablePair{};
}

void DataGenerator::Next() {
    if (!HasCurrent()) return;
    blockGenerators[m_CurrentIndex].Next();
    while (HasCurrent() && !blockGenerators[m_CurrentIndex].HasCurrent()) ++m_CurrentIndex;
}

void DataGenerator::Reset() {
    for (auto& block : blockGenerators) block.Reset();
    m_CurrentIndex = 0;
}

// --- modifiers

void HitEntityModifier::Apply(Game::HitEntity& entity, float health,
                              const std::vector<Brekko::AttaskSystem::AnimatedAttackDataRef>& attacks) {
    entity.Health.Max = health;
    entity.Health.Current = health;
    if (auto* behaviour = entity.Owner().GetInChildren<Brekko::AttaskSystem::AnimatedAttackBehaviour>())
        behaviour->SetAttacks(attacks);
}

void SimpleHitEntityModifier::Modify(Game::HitEntity& entity) { Apply(entity, m_Health, m_Attacks); }

void CurveHitEntityModifier::Modify(Game::HitEntity& entity) {
    const float health = ModifyHealth();
    Apply(entity, health, m_Attacks);
}

float CurveHitEntityModifier::LastCurveTime() {
    if (m_LastCurveTime < 0 && !HealthCurve.Empty()) m_LastCurveTime = HealthCurve.Keys().back().time;
    return m_LastCurveTime;
}

// With a last key at 10, a coefficient of 20 and an offset of 100, wave 10 still reads the curve
// and wave 11 gets 20 * 11 + 100 = 320. The line takes the whole progress, not the part past the
// key, so the offset must be chosen to make the two meet.
float CurveHitEntityModifier::ModifyHealth() {
    const float at = Progress();
    if (at < 0) return 1;
    if (at <= LastCurveTime()) return HealthCurve.Evaluate(at);
    return HealthInfiniteCoef * at + HealthInfiniteOffset;
}

float WaveHitEntityModifier::Progress() const { return static_cast<float>(Game::ArenaWave::Number()); }

// In minutes, so the curve's key times and the coefficient are per minute too: 90 s reads the
// curve at 1.5.
float SurvivalHitEntityModifier::Progress() const { return Game::SurvivalTimer::CurrentTime() / 60.0f; }

}  // namespace Brekko::SpawnSystem
