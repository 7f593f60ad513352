#pragma once
// The attack assets: damage ranges, the modifiers an attack may carry, and for animated attacks the clip, the
// delay to the blow and the animator parameters set on entering, staying in and leaving the attack.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/math/curve.h"
#include "engine/scene/config_asset.h"
#include "engine/scene/template.h"
#include "game/combat/attack/attack.h"

namespace engine {
class Animator;
class AudioClip;
class SceneObject;
}  // namespace engine

namespace Brekko::AttaskSystem {

/// An animator parameter to set, authored by name. Type numbers are the stored ones.
struct AnimatorControllerParameter {
    enum class Type : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
    std::string m_Name;
    Type m_Type = Type::Float;
    float m_FloatValue = 0;
    int m_IntValue = 0;
    bool m_BoolValue = false;

    /// Sets the named parameter (fires it for a trigger); nothing without an animator or a name.
    void Apply(engine::Animator* animator) const;
};

class AttackModifier : public engine::ConfigAsset {
public:
    virtual float PreModify(const Attack& attack) = 0;
    virtual float PostModify(const Attack& attack) = 0;
};

/// Scales an attack by how far the run has gone: by curve while it has keys, then along a line.
class ProgressAttackModifier : public AttackModifier {
public:
    engine::Curve MultiplayCurve;
    float InfiniteCoef = 0;
    float InfiniteOffset = 1;
    float LastCurveTime = 0;  ///< the curve's last key time, set on load

    void OnLoad() override;
    float PreModify(const Attack& attack) override { return attack.Damage() * Scale(); }
    float PostModify(const Attack& attack) override { return attack.Damage(); }
    float Scale() const;

protected:
    /// How far the run has gone, negative when none runs.
    virtual float Progress() const = 0;
};

/// By the arena's wave number.
class WaveAttackModifier : public ProgressAttackModifier {
protected:
    float Progress() const override;
};

/// By the survival clock's whole minutes.
class SurvivalAttackModifier : public ProgressAttackModifier {
protected:
    float Progress() const override;
};

struct AttackModifierProbability {
    AttackModifierRef m_modifier;
    float m_probability = 0;  ///< percent
};

class AttackModifierCollection {
public:
    std::vector<AttackModifierProbability> m_modifierProbabilities;

    /// Each modifier in turn is taken when a draw in [0, 100] falls below its probability.
    std::vector<AttackModifierRef> GenerateModifiers();

private:
    void BuildMap();
    bool m_mapBuilt = false;
    std::vector<std::pair<AttackModifierRef, float>> m_map;  ///< insertion order, one entry a modifier
};

class AttackData : public engine::ConfigAsset {
public:
    float m_MinDamage = 0;
    float m_MaxDamage = 0;
    AttackModifierCollection m_ModifierCollection;

    /// A uniform draw between the two ends, both included.
    float Damage() const;
    std::vector<AttackModifierRef> Modifiers() { return m_ModifierCollection.GenerateModifiers(); }
};

class AnimatedAttackData : public AttackData {
public:
    engine::ClipRef m_AttackClip;
    float m_AttackDelay = 0;     ///< s from the start of the attack to the blow
    std::string m_OverrideName;  ///< the animator's clip slot the clip fills
    std::vector<AnimatorControllerParameter> m_EnterConditions;
    std::vector<AnimatorControllerParameter> m_StayConditions;
    std::vector<AnimatorControllerParameter> m_ExitConditions;
    float m_NormalizeDelay = 0;

    /// The clip's length in seconds, 0 without a clip.
    float Length() const;
    virtual void EnterConditions(engine::Animator* animator);
    virtual void StayConditions(engine::Animator* animator);
    virtual void ExitCondition(engine::Animator* animator);

protected:
    static void ApplyAll(const std::vector<AnimatorControllerParameter>& parameters, engine::Animator* animator);
};

/// An animated attack with a weapon model in hand.
class WeaponAnimatedAttackData : public AnimatedAttackData {
public:
    engine::Template m_WeaponPrefab;
    std::map<const engine::Animator*, engine::Ref<engine::SceneObject>> m_Weapons;
};

class AttackProtector : public engine::ConfigAsset {};

class WeaponData : public engine::ConfigAsset {
public:
    engine::Template m_ModelPrefab;
    std::shared_ptr<engine::AudioClip> m_SoundAttack;
    engine::Template m_Tracer;
    float m_ScatterAngle = 0;  ///< degrees
};

using AnimatedAttackDataRef = std::shared_ptr<AnimatedAttackData>;

}  // namespace Brekko::AttaskSystem
