/*
 * Shows blood, sparks and explosions at a world point, either with a timed copy borrowed from the
 * pool or with the particle systems gathered below the effect's object at creation. The blood
 * effects try the pool first and fall back on their emitters, while sparks use emitters alone. An
 * explosion adds a sound and takes the pool's way when the blast names a template. Each effect
 * registers itself as its kind's instance when it is created, so a later one of the same kind
 * takes the place over.
 */
#include "game/combat/hit_effects.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/quality_manager.h"

namespace Game::Character::Extras {

namespace {
constexpr int kFirstTierLevel = 7;  ///< quality level of tier 1
constexpr int kTopTier = 3;

// The reset hook is registered on first use. `hooked` is set before that, so when the hook calls
// back into here it registers nothing further.
ExplosionSFX*& RegisteredExplosion() {
    static ExplosionSFX* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { RegisteredExplosion() = nullptr; });
    }
    return instance;
}

GlobalComponent::PoolManager* Pools() { return GlobalComponent::PoolManager::TryInstance(); }
}  // namespace

engine::Ref<BloodHitEffect> BloodHitEffect::Instance;
engine::Ref<SparksHitEffect> SparksHitEffect::Instance;
engine::Ref<BloodSFX> BloodSFX::Instance;
engine::Ref<SparksSFX> SparksSFX::Instance;

int QualityTier(int qualityLevel) {
    // Level 7 gives 7 - 7 + 1 = 1 and level 9 gives 3. Level 6 gives 0 and level 10 gives 4, past
    // the top tier, so both end as 0.
    const int tier = qualityLevel - kFirstTierLevel + 1;
    return tier >= 1 && tier <= kTopTier ? tier : 0;
}

void BaseHitEffect::OnCreate() {
    emmiters.clear();
    for (auto* system : Owner().GetAllInChildren<engine::ParticleSystem>(true)) emmiters.emplace_back(system);
}

void BaseHitEffect::EmitFromIdle() {
    for (auto& e : emmiters)
        if (auto* system = e.TryGet(); system && !system->IsEmitting()) system->Play();
}

void BloodHitEffect::OnCreate() {
    BaseHitEffect::OnCreate();
    Instance = this;
}

bool BaseHitEffect::ShowPooled(const std::vector<engine::Template>& prefabs, const engine::Vec3& position,
                               float seconds) {
    auto* pools = Pools();
    if (prefabs.empty() || !pools) return false;
    static engine::Random random;
    // Relies on Range leaving out its upper bound: three templates must give 0 to 2, since 3 would
    // index past the end.
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(prefabs.size())));
    try {
        pools->ReturnToPoolWithDelay(&pools->GetFromPool(prefabs[pick], position), seconds);
        return true;
    } catch (const std::exception&) {
        // A full pool in a long burst of fire: the emitters show this hit, and the hit itself goes on.
        return false;
    }
}

void BloodHitEffect::Emit(const engine::Vec3& position) {
    if (QualityTier(QualityManager::QualityLevel()) <= 0) return;
    // Moved before the pool is asked: the emitters hang below this object and must already be at
    // the hit if they have to stand in.
    Owner().SetPosition(position);
    if (ShowPooled(BloodSFXPrefabs, position, DestructPrefabTime)) return;
    // Unlike EmitFromIdle, this calls Play even on an emitter still busy with an earlier hit.
    for (auto& e : emmiters)
        if (auto* system = e.TryGet()) system->Play();
}

void BloodSFX::OnCreate() {
    BaseHitEffect::OnCreate();
    Instance = this;
}

void BloodSFX::Emit(const engine::Vec3& position) {
    Owner().SetPosition(position);
    if (ShowPooled(BloodSFXPrefabs, position, DestructPrefabTime)) return;
    for (auto& e : emmiters)
        if (auto* system = e.TryGet(); system && !system->IsEmitting()) system->Emit(1);
}

void SparksSFX::OnCreate() {
    BaseHitEffect::OnCreate();
    Instance = this;
}

void SparksSFX::Emit(const engine::Vec3& position) {
    Owner().SetPosition(position);
    EmitFromIdle();
}

void SparksHitEffect::OnCreate() {
    BaseHitEffect::OnCreate();
    Instance = this;
}

void SparksHitEffect::Emit(const engine::Vec3& position) {
    Owner().SetPosition(position);
    EmitFromIdle();
}

ExplosionSFX* ExplosionSFX::Instance() { return RegisteredExplosion(); }

void ExplosionSFX::OnCreate() {
    BaseHitEffect::OnCreate();
    RegisteredExplosion() = this;
}

void ExplosionSFX::OnDestroy() {
    // A newer explosion effect may have registered meanwhile, and the end of the old one must not
    // clear its successor.
    if (RegisteredExplosion() == this) RegisteredExplosion() = nullptr;
}

void ExplosionSFX::Emit(const engine::Vec3& position, const engine::Template& fx) { Emit(position, fx, nullptr, 1); }

void ExplosionSFX::Emit(const engine::Vec3& position, const engine::Template& fx,
                        std::shared_ptr<engine::AudioClip> sound, float volume) {
    ExplosionPrefab = fx;
    if (auto* sounds = PointSoundManager::Instance()) {
        // The volume applies to the blast's own sound; the scene's explosion sound is played
        // without it.
        if (sound)
            sounds->PlaySoundAtPoint(position, sound, volume);
        else
            sounds->PlaySoundAtPoint(position, TypeOfSound::Explosion);
    }
    if (fx) {
        // The pool's own timer: a copy that came back and went out again meanwhile is left alone.
        auto* pools = Pools();
        try {
            if (pools) pools->ReturnToPoolWithDelay(&pools->GetFromPool(fx, position), PrefabDestructTime);
        } catch (const std::exception&) {
            // Too many blasts at once: this one goes without its look.
        }
        // A blast that names a template does not fall back on the emitters, even when the pool is
        // absent or threw.
        return;
    }
    Owner().SetPosition(position);
    EmitFromIdle();
}

}  // namespace Game::Character::Extras
