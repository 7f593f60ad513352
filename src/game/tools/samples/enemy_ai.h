#pragma once
// The camera framework's sample enemies: a chaser on the navigation mesh that hits the player in reach, as a
// zombie (animator driven) and a cave worm (clip driven), with a counting HUD and a spawner for the demo scenes.
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/input/input_filter.h"
#include "game/player/hit_entity.h"

namespace Game::Character::Extras {

class EnemyAI : public HitEntity {
public:
    enum class AnimationState { Idle = 0, Walk = 1, Run = 2, Attack = 3, Dead = 4 };

    float AttackDistance = 2;  ///< m
    float AttackTimeout = 1;   ///< s between two hits
    float AttackDamage = 10;
    bool Aggresive = false;
    engine::Ref<engine::NavAgent> agent;
    float attackTimer = 0;
    engine::Ref<HitEntity> player;
    Input::InputFilter velocityFilter{10, 1};
    float targetSpeed = 0;
    float agentSpeed = 0;  ///< m/s
    float deadTimeout = 0;
    AnimationState animState = AnimationState::Idle;
    static inline int corpseCounter = 0;

    static constexpr float kCorpseTime = 5;  ///< s a corpse lies before it may go
    static constexpr int kMaxCorpses = 10;

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;

protected:
    void OnStart() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void OnDie() override;
    virtual void UpdateAnimState() {}

private:
    void Chase();
    void Attack();
};

class Zombie : public EnemyAI {
public:
    engine::Ref<engine::Animator> animator;
    float speed = 0;
    bool injured = false;

protected:
    void OnStart() override;
    void UpdateAnimState() override;
    void OnDie() override;
};

class CaveWorm : public EnemyAI {
public:
    engine::Ref<engine::LegacyAnimation> animation;
    std::string ClipIdle = "idle", ClipMove = "move", ClipAttack = "attack", ClipDead = "dead";
    float speed = 0;

protected:
    void UpdateAnimState() override;
    void OnDie() override;

private:
    void PlayClip(const std::string& clip);
    std::string m_playing;
};

/// Counts the demo's kills.
class ZombieHUD : public engine::Component {
public:
    static inline ZombieHUD* Instance = nullptr;
    int Zombies = 0;
    int Worms = 0;
    std::string Text() const;

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

class ZombieSpawner : public engine::Component {
public:
    static inline ZombieSpawner* Instance = nullptr;
    engine::Template ZombiePrefab;
    engine::Template WormPrefab;

    engine::SceneObject* SpawnZombie(const engine::Vec3& at);
    engine::SceneObject* SpawnWorm(const engine::Vec3& at);
    void SpawnBoth(const engine::Vec3& at);

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Game::Character::Extras
