/*
 * Sets off the super powers' blasts on behalf of the current player, whose own object is passed as
 * ignored. Blasts come from a fresh copy (SpawnPowerBlast), from the pool (PowerUltiDamage) or
 * from an object already placed (SelfDetonatingBlast). The balls run on two clocks started at
 * creation, a fuse routine and a timed removal, while contacts go through Touch. Flag links them:
 * until the fuse routine sets it, a ball neither moves nor reacts to contact.
 */
#include "game/combat/powers/power_blasts.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game {

namespace {
constexpr float kBlastCopyLife = 3;  ///< s
constexpr const char* kCloneSuffix = "(Clone)";

Player* CurrentPlayer() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->Player.TryGet() : nullptr;
}

// Without a player the list is empty, and the blast is set up with no initiator and nobody left
// out.
std::vector<engine::SceneObject*> PlayerIgnored(Player* player) {
    if (!player) return {};
    return {&player->Owner()};
}
}  // namespace

void UltiExplosion::Init(engine::Ref<HitEntity> initiator, float maxDamage, float explosionRange,
                         const std::vector<engine::SceneObject*>& ignored) {
    explosionInitiator = initiator;
    currentMaxDamage = MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    ExplosionProcess(ignored);
}

void SpawnPowerBlast(const engine::Template& blast, const engine::Vec3& position) {
    if (!blast) return;
    engine::SceneObject& copy = engine::Instantiate(blast, position);
    Player* player = CurrentPlayer();
    // The blast gets its initiator and ignored list before the copy is switched on.
    if (auto* e = copy.Get<Explosion>()) e->Init(player, PlayerIgnored(player));
    copy.SetActive(true);
    engine::Engine::Current().Destroy(copy, kBlastCopyLife);
}

void PowerUltiDamage::OnEnable() {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!pool || !ExplosionDamageObj) return;
    engine::SceneObject& blast = pool->GetFromPool(ExplosionDamageObj, Owner().Position());
    std::string name = blast.Name();
    // Cuts the name from the first suffix on, so "Blast(Clone)" and "Blast(Clone)(Clone)" both
    // become "Blast".
    if (const auto at = name.find(kCloneSuffix); at != std::string::npos) name.erase(at);
    blast.SetName(name);
    Player* player = CurrentPlayer();
    if (auto* e = blast.Get<Explosion>()) e->Init(player, PlayerIgnored(player));
}

void SelfDetonatingBlast::OnEnable() {
    Player* player = CurrentPlayer();
    if (auto* e = Get<Explosion>()) e->Init(player, PlayerIgnored(player));
    engine::Engine::Current().Destroy(Owner(), LifeTime);
}

void PowerBallHandler::OnCreate() {
    // The lifetime includes the wait. With DelayMove at 1 s, a fire ball moves at 1 s, bursts by
    // itself at 1.3 s and is removed at 2 s; a spirit ball bursts at 1.1 s and is removed at 3 s.
    StartRoutine(Fuse());
    engine::Engine::Current().Destroy(Owner(), LifeTime());
}

engine::Routine PowerBallHandler::Fuse() {
    co_await engine::Seconds(DelayMove);
    Flag = true;
    co_await engine::Seconds(FuseTime());
    // It keeps flying after its own burst and bursts again on what it meets, until it goes.
    SpawnPowerBlast(ExplosionDamageObj, Owner().Position());
}

void PowerBallHandler::FrameStep() {
    if (Flag) Owner().SetPosition(Owner().Position() + Owner().Forward() * (zSpeed * engine::Time::DeltaTime()));
}

void PowerBallHandler::OnContactBegin(const engine::Contact& contact) {
    if (auto* o = contact.object.TryGet()) Touch(*o);
}

void PowerBallHandler::OnTriggerEnter(engine::Collider& other) { Touch(other.Owner()); }

void PowerBallHandler::Touch(engine::SceneObject& other) {
    if (!Flag) return;
    // Shown once per contact, even for a layer that is in both masks; the two blocks below would
    // then each place a blast.
    if (Explodelayer.Contains(other.Layer()) || DamageLayers.Contains(other.Layer())) ShowContact(Owner().Position());
    // A wall or the ground bursts the ball where it touched: their own origin may lie anywhere.
    if (Explodelayer.Contains(other.Layer())) {
        SpawnPowerBlast(ExplosionDamageObj, Owner().Position());
        // Disarms the ball, so further contacts return at the top of Touch and it stops moving.
        Flag = false;
        engine::Engine::Current().Destroy(Owner());
    }
    if (DamageLayers.Contains(other.Layer())) {
        // A body is hit at its own position rather than at the ball's, which centres the blast on
        // it.
        SpawnPowerBlast(ExplosionDamageObj, other.Position());
        engine::Engine::Current().Destroy(Owner());
    }
}

void FireBallHandler::ShowContact(const engine::Vec3& at) {
    if (!CollideParticle) return;
    engine::SceneObject& splash = engine::Instantiate(CollideParticle, at);
    splash.SetActive(true);
    engine::Engine::Current().Destroy(splash, kContactLife);
}

}  // namespace Game
