#pragma once
// Where a hit lands and where a blast goes off: the scene's blood, sparks and explosion looks, each a singleton
// that the effects content places, emitting from the particle systems below it.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace Game::Character::Extras {

/// Shows an impact at a world point through its emitters, every particle system below it.
class BaseHitEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> emmiters;

    virtual void Emit(const engine::Vec3& position) = 0;

protected:
    void OnCreate() override;
    /// Each emitter that is not busy with an earlier hit throws its burst.
    void EmitFromIdle();
    /// A pooled copy of one of the templates, picked at random, for `seconds`; false when none could be had.
    static bool ShowPooled(const std::vector<engine::Template>& prefabs, const engine::Vec3& position, float seconds);
};

/// Blood at a body hit, only on the higher quality levels: a pooled splat, or the emitters' burst.
class BloodHitEffect : public BaseHitEffect {
public:
    static constexpr float DestructPrefabTime = 5.0f;  ///< s a splat stays before it goes back to its pool
    static engine::Ref<BloodHitEffect> Instance;

    std::vector<engine::Template> BloodSFXPrefabs;

    void Emit(const engine::Vec3& position) override;

protected:
    void OnCreate() override;
};

class SparksHitEffect : public BaseHitEffect {
public:
    static engine::Ref<SparksHitEffect> Instance;

    void Emit(const engine::Vec3& position) override;

protected:
    void OnCreate() override;
};

/// A heavier spray for a killing blow: the pooled splat, or one drop from each idle emitter. It asks nothing of the
/// quality level; its callers do.
class BloodSFX : public BaseHitEffect {
public:
    static constexpr float DestructPrefabTime = 5.0f;  ///< s
    static engine::Ref<BloodSFX> Instance;

    std::vector<engine::Template> BloodSFXPrefabs;

    void Emit(const engine::Vec3& position) override;

protected:
    void OnCreate() override;
};

/// Sparks where a round strikes stone or steel rather than somebody.
class SparksSFX : public BaseHitEffect {
public:
    static engine::Ref<SparksSFX> Instance;

    void Emit(const engine::Vec3& position) override;

protected:
    void OnCreate() override;
};

/// The explosion's look and sound: a pooled effect template when the blast names one, else the emitters' burst.
class ExplosionSFX : public BaseHitEffect {
public:
    float PrefabDestructTime = 3;  ///< s an effect template stays
    engine::Template ExplosionPrefab;

    static ExplosionSFX* Instance();
    void Emit(const engine::Vec3& position) override { Emit(position, {}); }
    void Emit(const engine::Vec3& position, const engine::Template& fx);
    /// With a sound of the blast's own in place of the scene's explosion sound.
    void Emit(const engine::Vec3& position, const engine::Template& fx, std::shared_ptr<engine::AudioClip> sound,
              float volume);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The quality tier that decides on blood: 1 to 3 on quality levels 7 to 9, else 0.
int QualityTier(int qualityLevel);

}  // namespace Game::Character::Extras

namespace Game {
using Character::Extras::BaseHitEffect;
using Character::Extras::BloodHitEffect;
using Character::Extras::BloodSFX;
using Character::Extras::ExplosionSFX;
using Character::Extras::SparksHitEffect;
using Character::Extras::SparksSFX;
}  // namespace Game
