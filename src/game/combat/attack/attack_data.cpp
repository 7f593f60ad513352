/*
 * Rolls an attack's damage and modifiers, and sets animator parameters for animated attacks. A
 * modifier collection turns its authored list into one without duplicates on the first roll, then
 * draws for each entry separately. Progress modifiers multiply damage by a factor that follows how
 * far the run has gone, and their subclasses supply only that progress figure. OnLoad has to set
 * LastCurveTime before Scale can choose between curve and line.
 */
#include "game/combat/attack/attack_data.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/survival_timer.h"

namespace Brekko::AttaskSystem {

namespace {
constexpr float kPercent = 100;
constexpr int kSecondsPerMinute = 60;
}  // namespace

void AnimatorControllerParameter::Apply(engine::Animator* animator) const {
    if (!animator || m_Name.empty()) return;
    switch (m_Type) {
        case Type::Float:
            animator->SetFloat(m_Name, m_FloatValue);
            break;
        case Type::Int:
            animator->SetInteger(m_Name, m_IntValue);
            break;
        case Type::Bool:
            animator->SetBool(m_Name, m_BoolValue);
            break;
        case Type::Trigger:
            animator->SetTrigger(m_Name);
            break;
    }
}

// ---------------------------------------------------------------- modifiers

void ProgressAttackModifier::OnLoad() {
    LastCurveTime = 0;
    for (const auto& key : MultiplayCurve.Keys()) LastCurveTime = std::max(LastCurveTime, key.time);
}

// With the last key at 10, InfiniteCoef 0.1 and InfiniteOffset 1, progress 12 gives 0.1 * 12 + 1 =
// 2.2, while progress 10 still reads the curve. Negative progress leaves damage unscaled.
float ProgressAttackModifier::Scale() const {
    const float progress = Progress();
    if (progress < 0) return 1;
    if (progress <= LastCurveTime) return MultiplayCurve.Evaluate(progress);
    return InfiniteCoef * progress + InfiniteOffset;
}

float WaveAttackModifier::Progress() const { return static_cast<float>(Game::ArenaWave::Number()); }

float SurvivalAttackModifier::Progress() const {
    // The division comes before the cast so that part minutes drop out: 119 s counts as 1.
    return static_cast<float>(Game::SurvivalTimer::CurrentTimeToInt() / kSecondsPerMinute);
}

void AttackModifierCollection::BuildMap() {
    // Nothing clears this flag, so edits to m_modifierProbabilities after the first roll have no
    // effect.
    m_mapBuilt = true;
    for (const auto& entry : m_modifierProbabilities) {
        const bool listed =
            std::any_of(m_map.begin(), m_map.end(), [&](const auto& e) { return e.first == entry.m_modifier; });
        // The first entry's probability stands; later ones for the same modifier are dropped.
        if (listed) {
            engine::Log::Error("AttackModifierCollection: a modifier is listed twice");
            continue;
        }
        m_map.emplace_back(entry.m_modifier, entry.m_probability);
    }
}

std::vector<AttackModifierRef> AttackModifierCollection::GenerateModifiers() {
    if (!m_mapBuilt) BuildMap();
    std::vector<AttackModifierRef> chosen;
    // Draws are independent, so the result may hold no modifier or several. The strict comparison
    // means a probability of 0 is never taken.
    for (const auto& [modifier, probability] : m_map)
        if (engine::Random::Shared().Range(0.0f, kPercent) < probability) chosen.push_back(modifier);
    return chosen;
}

// ---------------------------------------------------------------- assets

float AttackData::Damage() const { return engine::Random::Shared().Range(m_MinDamage, m_MaxDamage); }

float AnimatedAttackData::Length() const { return m_AttackClip ? m_AttackClip->Length() : 0.0f; }

void AnimatedAttackData::ApplyAll(const std::vector<AnimatorControllerParameter>& parameters,
                                  engine::Animator* animator) {
    for (const auto& parameter : parameters) parameter.Apply(animator);
}

void AnimatedAttackData::EnterConditions(engine::Animator* animator) { ApplyAll(m_EnterConditions, animator); }
void AnimatedAttackData::StayConditions(engine::Animator* animator) { ApplyAll(m_StayConditions, animator); }
void AnimatedAttackData::ExitCondition(engine::Animator* animator) { ApplyAll(m_ExitConditions, animator); }

}  // namespace Brekko::AttaskSystem
