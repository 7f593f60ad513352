#include <array>

#include "content/arena/enemies/zombie_animation.h"
#include "content/arena/enemies/zombies.h"
#include "content/characters/cast.h"

namespace Content::Arena::Enemies {

namespace AS = Brekko::AttaskSystem;
using Parameter = AS::AnimatorControllerParameter;

namespace {

/// A blow: its clip, the moment the hands land, and the damage range.
struct Blow {
    engine::ClipRef (*clip)(const Kit::Figure&);
    float delay;  ///< s from the start of the clip to the hit
    float minDamage, maxDamage;
};

constexpr float kModifierChance = 100;  ///< percent: every blow carries the run's modifiers

Blow BlowOf(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::Runner:
            return {BiteClip, 0.27f, 4, 6};
        case ZombieKind::Brute:
            return {SlamClip, 0.72f, 11, 15};
        case ZombieKind::Walker:
        case ZombieKind::Bomber:
            break;
    }
    return {ClawClip, 0.48f, 6, 9};
}

AS::AnimatedAttackDataRef MakeAttack(const Blow& blow) {
    auto attack = std::make_shared<AS::AnimatedAttackData>();
    attack->m_AttackClip = blow.clip(Characters::Figure(Characters::CastMember::Zombie));
    attack->m_AttackDelay = blow.delay;
    attack->m_MinDamage = blow.minDamage;
    attack->m_MaxDamage = blow.maxDamage;
    attack->m_OverrideName = kAttackSlot;
    // The attack state loops its clip while the flag holds; leaving lowers it.
    const Parameter on{kOnAttack, Parameter::Type::Bool, 0, 0, true};
    const Parameter off{kOnAttack, Parameter::Type::Bool, 0, 0, false};
    attack->m_EnterConditions = {on};
    attack->m_StayConditions = {on};
    attack->m_ExitConditions = {off};
    attack->m_ModifierCollection.m_modifierProbabilities = {{WaveAttackModifierAsset(), kModifierChance},
                                                            {SurvivalAttackModifierAsset(), kModifierChance}};
    attack->OnLoad();
    return attack;
}

const AttackList& Lists(ZombieKind kind) {
    static const auto built = [] {
        std::array<AttackList, kZombieKinds> lists;
        for (int k = 0; k < kZombieKinds; ++k) lists[size_t(k)] = {MakeAttack(BlowOf(ZombieKind(k)))};
        return lists;
    }();
    return built[size_t(kind)];
}

template <class Modifier>
std::shared_ptr<Modifier> ProgressModifier(engine::Curve curve, float coefficient, float offset) {
    auto modifier = std::make_shared<Modifier>();
    modifier->MultiplayCurve = std::move(curve);
    modifier->InfiniteCoef = coefficient;
    modifier->InfiniteOffset = offset;
    modifier->OnLoad();
    return modifier;
}

}  // namespace

const AttackList& ZombieAttacks(ZombieKind kind) { return Lists(kind); }

std::shared_ptr<AS::WaveAttackModifier> WaveAttackModifierAsset() {
    // Ten waves along the curve, then a tenth more for each further wave.
    static const auto asset = ProgressModifier<AS::WaveAttackModifier>(engine::Curve::Linear(0, 1, 10, 2), 0.1f, 1);
    return asset;
}

std::shared_ptr<AS::SurvivalAttackModifier> SurvivalAttackModifierAsset() {
    // Five minutes along the curve, then a fifth more for each further minute.
    static const auto asset = ProgressModifier<AS::SurvivalAttackModifier>(engine::Curve::Linear(0, 1, 5, 2), 0.2f, 1);
    return asset;
}

}  // namespace Content::Arena::Enemies
