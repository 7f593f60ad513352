/*
 * Drives sample enemies through a small state machine: a living enemy's frame first lets
 * UpdateAnimState turn animState into a speed and an animation, then attacks or chases by distance
 * to the player. Attack and Chase choose the state that the next frame's UpdateAnimState will
 * read, while Chase moves by the agentSpeed just computed. Zombie and CaveWorm differ in how they
 * map states to speed and animation. Death ends this loop and starts a corpse timer, with one
 * corpse count shared by all enemies. Kills go to the HUD if one exists.
 */
#include "game/tools/samples/enemy_ai.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/npc/entity_manager.h"

namespace Game::Character::Extras {
namespace {
constexpr float kEase = 5;                    ///< per second toward the target speed
constexpr float kTurnRate = 10;               ///< of the way to the player, per second in reach
constexpr engine::Vec3 kHitFrom{0, 0.5f, 1};  ///< m: ahead and above the enemy, in its own axes
}  // namespace

void EnemyAI::OnStart() {
    Initialization();
    agent = Owner().Get<engine::NavAgent>();
    animState = AnimationState::Idle;
    player = EntityManager::Instance().Player();
    // A demo's player is a plain entity, which the registry does not name: the scene's "Player" stands in.
    if (!player)
        if (auto* tagged = engine::Engine::Current().FindWithTag("Player")) player = tagged->Get<HitEntity>();
    velocityFilter = Input::InputFilter(10, 1);
}

void EnemyAI::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                    const engine::Vec3& hitVector, float defenceReduction) {
    // From the first hit on, Chase picks Run instead of Walk.
    Aggresive = true;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void EnemyAI::FrameStep() {
    if (IsDead()) {
        deadTimeout += engine::Time::DeltaTime();
        // Both conditions must hold: with 11 corpses, the first one found older than 5 s goes and
        // brings the count to 10, so the others stay until another enemy dies.
        if (deadTimeout > kCorpseTime && corpseCounter > kMaxCorpses) {
            --corpseCounter;
            engine::Engine::Current().Destroy(Owner());
            // Keeps the count from dropping twice for one corpse should this step run again; at
            // this size a float no longer changes by adding a frame's time.
            deadTimeout = -1e9f;  // counted out once
        }
        return;
    }
    // Set before UpdateAnimState so that the enemy eases to a halt once the player is gone or
    // dead.
    if (!player || player->IsDead()) animState = AnimationState::Idle;
    // Must come before Attack and Chase: it lets the agent go in every state but Idle, and Attack
    // then stops it again in the same frame.
    UpdateAnimState();
    if (!player || player->IsDead()) return;
    if (glm::distance(player->Owner().Position(), Owner().Position()) <= AttackDistance)
        Attack();
    else
        Chase();
}

// Needs a non-null player, which FrameStep ensures. The timer runs only while in reach and starts
// at 0, so the first frame in reach strikes at once and later hits follow about AttackTimeout
// apart.
void EnemyAI::Attack() {
    animState = AnimationState::Attack;
    if (agent) agent->IsStopped = true;
    attackTimer -= engine::Time::DeltaTime();
    if (attackTimer > 0) return;
    // For an unturned enemy at the origin and a player at (0, 0, 2), the hit starts at (0, 0.5, 1)
    // with the vector (0, -0.5, 1), which is not normalized.
    const engine::Vec3 from = Owner().Position() + Owner().Rotation() * kHitFrom;
    player->OnHit(DamageType::Bullet, *this, AttackDamage, from, player->Owner().Position() - from);
    attackTimer = AttackTimeout;
}

void EnemyAI::Chase() {
    if (!agent) {
        animState = AnimationState::Idle;
        return;
    }
    // UpdateAnimState stops the agent while Idle, so it is released here before a path is asked
    // for.
    agent->IsStopped = false;
    agent->SetDestination(player->Owner().Position());
    // Without a path the enemy idles for now; the next frame asks again, so it sets off as soon as
    // a path exists.
    if (!agent->HasPath()) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    const engine::Vec3 way = engine::Flat(agent->SteeringTarget() - Owner().Position());
    const float length = glm::length(way);
    if (length < 1e-4f) return;
    velocityFilter.AddSample({way.x / length, way.z / length});
    const engine::Vec2 f = velocityFilter.GetValue();
    const engine::Vec3 dir{f.x, 0, f.y};
    // The filtered direction need not have unit length and may be close to zero, where normalizing
    // would give NaN and spoil the position.
    if (glm::length(dir) < 1e-4f) return;
    // The agent supplies only the steering point; the step itself is made here, at the eased
    // speed.
    Owner().SetPosition(Owner().Position() + glm::normalize(dir) * agentSpeed * engine::Time::DeltaTime());
    Owner().SetRotation(engine::LookRotation(glm::normalize(dir)));
}

void EnemyAI::PhysicsStep() {
    if (animState != AnimationState::Attack || !player) return;
    const engine::Vec3 to = engine::Flat(player->Owner().Position() - Owner().Position());
    if (glm::length(to) < 1e-4f) return;
    // A 0.02 s step closes 0.2 of the remaining angle. The cap keeps steps longer than 0.1 s from
    // turning past the player.
    const float t = std::min(1.0f, kTurnRate * engine::Time::DeltaTime());
    Owner().SetRotation(glm::slerp(Owner().Rotation(), engine::LookRotation(glm::normalize(to)), t));
}

void EnemyAI::OnDie() {
    HitEntity::OnDie();
    animState = AnimationState::Dead;
    // The corpse stays in the scene for a while, so its collider and agent are switched off.
    if (MainCollider) MainCollider->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    ++corpseCounter;
    deadTimeout = 0;
}

void Zombie::OnStart() {
    EnemyAI::OnStart();
    if (!animator) animator = Owner().GetInChildren<engine::Animator>();
    // Half of the zombies, on average, get the injured flag, fixed for their lifetime by this one
    // draw.
    injured = engine::Random::Shared().Value() < 0.5f;
    if (animator) animator->SetBool("Injured", injured);
}

void Zombie::UpdateAnimState() {
    float target = 0;
    switch (animState) {
        case AnimationState::Walk:
        case AnimationState::Attack:
            target = 0.5f;
            break;
        case AnimationState::Run:
            target = 1;
            break;
        default:
            target = 0;
    }
    if (agent) agent->IsStopped = animState == AnimationState::Idle;
    // Closes a share of the gap each frame: at 0.02 s the share is 0.1, so from 0 toward 1 the
    // speed goes 0.1, 0.19 and so on. The cap prevents overshoot in frames longer than 0.2 s.
    speed += (target - speed) * std::min(1.0f, kEase * engine::Time::DeltaTime());
    agentSpeed = speed <= 0.5f ? 2 * speed : 0.5f + 7 * (speed - 0.5f);
    if (animator) animator->SetFloat("Speed", speed);
}

void Zombie::OnDie() {
    EnemyAI::OnDie();
    if (ZombieHUD::Instance) ++ZombieHUD::Instance->Zombies;
    if (animator) animator->SetBool("Die", true);
}

void CaveWorm::PlayClip(const std::string& clip) {
    // UpdateAnimState asks for its clip every frame; without this check the clip would be started
    // anew each time.
    if (clip == m_playing) return;
    m_playing = clip;
    if (animation) animation->Play(clip);
}

void CaveWorm::UpdateAnimState() {
    float target = 0;
    switch (animState) {
        case AnimationState::Idle:
            target = 0, PlayClip(ClipIdle);
            break;
        case AnimationState::Walk:
        case AnimationState::Run:
            // Walk and Run share one target, so being hit does not make a worm faster.
            target = 2, PlayClip(ClipMove);
            break;
        case AnimationState::Attack:
            target = 0.5f, PlayClip(ClipAttack);
            break;
        case AnimationState::Dead:
            target = 0.5f;
            break;
    }
    if (agent) agent->IsStopped = animState == AnimationState::Idle;
    speed += (target - speed) * std::min(1.0f, kEase * engine::Time::DeltaTime());
    agentSpeed = speed;
}

void CaveWorm::OnDie() {
    EnemyAI::OnDie();
    // Started here because FrameStep returns early for the dead and no longer reaches
    // UpdateAnimState.
    PlayClip(ClipDead);
    if (agent) agent->IsStopped = true;
    if (ZombieHUD::Instance) ++ZombieHUD::Instance->Worms;
}

std::string ZombieHUD::Text() const { return fmt::format("Zombies killed: {}\nWorms killed: {}", Zombies, Worms); }

engine::SceneObject* ZombieSpawner::SpawnZombie(const engine::Vec3& at) {
    return ZombiePrefab ? &engine::Instantiate(ZombiePrefab, at) : nullptr;
}

engine::SceneObject* ZombieSpawner::SpawnWorm(const engine::Vec3& at) {
    return WormPrefab ? &engine::Instantiate(WormPrefab, at) : nullptr;
}

// The worm appears 2 m along x from the zombie; an unset template just leaves out its enemy.
void ZombieSpawner::SpawnBoth(const engine::Vec3& at) {
    SpawnZombie(at);
    SpawnWorm(at + engine::Vec3{2, 0, 0});
}

}  // namespace Game::Character::Extras
