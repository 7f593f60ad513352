#pragma once
// Spawn data and the generators that walk it: data made of blocks made of sub-blocks, each sub-block giving an
// enemy template with its modifier a number of times; and the modifiers that set a spawned enemy's health.
#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/config_asset.h"
#include "engine/scene/template.h"
#include "game/combat/attack/attack_data.h"

namespace Game {
class HitEntity;
}

namespace Brekko::SpawnSystem {

class HitEntityModifier : public engine::ConfigAsset {
public:
    virtual void Modify(Game::HitEntity& entity) = 0;

protected:
    /// Sets the health and, when the entity attacks by animation, replaces its attack list.
    static void Apply(Game::HitEntity& entity, float health,
                      const std::vector<Brekko::AttaskSystem::AnimatedAttackDataRef>& attacks);
};

struct HitEntityModifablePair {
    engine::Template Entity;  ///< a template whose root holds a HitEntity
    engine::Ref<HitEntityModifier> Modifier;

    bool Empty() const { return !Entity && !Modifier; }
};

struct GenerableSubblock {
    int Count = 0;
    engine::Template Entity;
    engine::Ref<HitEntityModifier> Modifier;

    HitEntityModifablePair Pair() const { return {Entity, Modifier}; }
};

struct GenerableBlock {
    bool IsRandom = false;  ///< sub-blocks drawn in random order instead of in order
    std::vector<GenerableSubblock> Subblocks;
};

class GenerableData : public engine::ConfigAsset {
public:
    std::vector<GenerableBlock> m_Blocks;

    std::vector<GenerableBlock> Blocks() const { return m_Blocks; }
};

struct CycleGenerableDataArray {
    int CycleCount = 0;  ///< times the database repeats; 0 or less: without end
    std::vector<engine::Ref<GenerableData>> Database;
};

class Generator {
public:
    virtual ~Generator() = default;
    virtual HitEntityModifablePair CurrentSpawnPair() const = 0;
    virtual bool HasCurrent() const = 0;
    virtual void Next() = 0;
    virtual void Reset() = 0;
};

class EmptyGenerator : public Generator {
public:
    HitEntityModifablePair CurrentSpawnPair() const override { return {}; }
    bool HasCurrent() const override { return false; }
    void Next() override {}
    void Reset() override {}
};

class SubblockGenerator : public Generator {
public:
    explicit SubblockGenerator(GenerableSubblock subblock) : m_Subblock(std::move(subblock)) {}
    HitEntityModifablePair CurrentSpawnPair() const override;
    bool HasCurrent() const override { return m_CurrentIndex >= 0 && m_CurrentIndex < m_Subblock.Count; }
    void Next() override { ++m_CurrentIndex; }
    void Reset() override { m_CurrentIndex = 0; }

private:
    int m_CurrentIndex = 0;
    GenerableSubblock m_Subblock;
};

class BlockGenerator : public Generator {
public:
    explicit BlockGenerator(GenerableBlock block);
    HitEntityModifablePair CurrentSpawnPair() const override;
    /// Looks at the first sub-block left, as the order of a random block is drawn per spawn.
    bool HasCurrent() const override;
    void Next() override;
    void Reset() override;

private:
    void PickIndex();

    int m_CurrentIndex = -1;
    GenerableBlock m_Block;
    std::vector<SubblockGenerator> subblockGenerators;
};

class DataGenerator : public Generator {
public:
    explicit DataGenerator(engine::Ref<GenerableData> data);
    HitEntityModifablePair CurrentSpawnPair() const override;
    bool HasCurrent() const override;
    void Next() override;
    void Reset() override;

private:
    int m_CurrentIndex = 0;
    engine::Ref<GenerableData> m_Data;
    std::vector<BlockGenerator> blockGenerators;
};

/// Fixed health.
class SimpleHitEntityModifier : public HitEntityModifier {
public:
    float m_Health = 100;
    std::vector<Brekko::AttaskSystem::AnimatedAttackDataRef> m_Attacks;

    void Modify(Game::HitEntity& entity) override;
};

/// Health from a curve over a run's progress, and a line past the curve's last key.
class CurveHitEntityModifier : public HitEntityModifier {
public:
    engine::Curve HealthCurve;
    float HealthInfiniteCoef = 0;
    float HealthInfiniteOffset = 0;
    std::vector<Brekko::AttaskSystem::AnimatedAttackDataRef> m_Attacks;

    void Modify(Game::HitEntity& entity) override;
    float ModifyHealth();
    /// The time of the curve's last key, found once; -1 for a curve without keys.
    float LastCurveTime();

protected:
    /// The run's progress the curve is read at; below 0 before a run.
    virtual float Progress() const = 0;

private:
    float m_LastCurveTime = -1;
};

/// Health by wave number.
class WaveHitEntityModifier : public CurveHitEntityModifier {
protected:
    float Progress() const override;
};

/// Health by minutes survived.
class SurvivalHitEntityModifier : public CurveHitEntityModifier {
protected:
    float Progress() const override;
};

}  // namespace Brekko::SpawnSystem
