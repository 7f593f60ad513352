// Arena enemies' hit entities: what hard contacts do to them, the body they leave, and their blast.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "game/combat/explosion.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/arena/effect_dying_hit_entity.h"
#include "game/npc/arena/ragdollable_hit_entity.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/ragdoll_wake_uper.h"

using Brekko::Entity::RagdollableHitEntity;
using engine::SceneObject;
using engine::Vec3;
using Game::GlobalComponent::PoolManager;

namespace {

/// Lets a test hand the entity a contact as the physics would.
class Probe : public RagdollableHitEntity {
public:
    using RagdollableHitEntity::OnContactBegin;
};

void BuildBody(SceneObject& root) {
    root.Add<engine::Animator>();
    auto& hips = root.AddChild("metarig").AddChild("hips");
    hips.Add<engine::BoxCollider>(Vec3{0.4f, 0.3f, 0.6f});  // a sphere would roll on and never rest
    hips.Add<engine::Rigidbody>().SetMass(10);
}

// Sets up physics, a pool and a car, and gives the tests pooled enemies and hand-made contacts.
// Damage and knock-downs therefore follow from the numbers in each test, not from a simulated
// crash.
class HitEntities : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine->AddModule<engine::PhysicsModule>();
        Game::GameLayers::DefineLayers();
        pools = &engine->CreateObject("PoolManager").Add<PoolManager>();
        car = &engine->CreateObject("Car", {0, 0, 5});
        car->SetLayer(Game::GameLayers::BigDynamic);
    }
    Probe& Enemy(float health = 100) {
        auto& probe = *pools->GetFromPool(enemy).Get<Probe>();
        // Health is set on each take because the pool can hand out an enemy that was hurt or
        // killed in an earlier life.
        probe.Health.Setup(health, health);
        return probe;
    }
    /// A contact with the car: `closing` along the normal, which points at the enemy.
    engine::Contact Hit(const Vec3& relativeVelocity, const Vec3& normal) const {
        engine::Contact c;
        c.object = car;
        c.relativeVelocity = relativeVelocity;
        c.points.push_back({{0, 1, 0.3f}, normal, 0, {}, {}});
        return c;
    }
    // A pool that has no entry for the body yet counts as zero bodies out, so this can be asked
    // before the first knock-down.
    int BodiesOut() const { return pools->Config("Body") ? pools->Config("Body")->ItemsInUse : 0; }
    // Goes by game time, one frame at a time, so it may run past the end by part of a frame.
    void Run(double seconds) {
        const double end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) Frames(1);
    }

    // The enemy's builder reads this member through the fixture when an enemy is built, so both
    // templates must live as long as the pool may still build from them.
    engine::Template body{"Body", BuildBody};
    engine::Template enemy{"Enemy", [this](SceneObject& root) {
                               auto& e = root.Add<Probe>();
                               root.AddChild("metarig").AddChild("hips");
                               e.m_RootModel = root;
                               e.m_Ragdoll = body;
                               // Tests that wait for a dead enemy's body to go back run 1.2 s,
                               // just over this keep time.
                               e.m_RagdollDestroyTime = 1;
                           }};
    PoolManager* pools = nullptr;
    SceneObject* car = nullptr;
};

}  // namespace

TEST_F(HitEntities, ACarsBlowHurtsByItsClosingSpeedTimesThreeAndDoubleFromBehind) {
    // Damage is the speed along the normal times 3, doubled from behind: 4 * 3 = 12, or 24. At 3.3
    // m/s the same sum would give 9.9, but such a slow contact is expected to do nothing at all.
    // In the separating row the velocity and normal point opposite ways, giving -4, and the size
    // still counts as 4.
    struct Row {
        const char* what;
        Vec3 relativeVelocity, normal;
        float damage;
        bool knockedDown;
    };
    // The enemy faces +z; a velocity along +z comes from behind it.
    const Row rows[] = {
        {"head-on, 4 m/s", {0, 0, -4}, {0, 0, -1}, 12, true},
        {"from behind, 4 m/s", {0, 0, 4}, {0, 0, 1}, 24, true},
        {"head-on, 3.3 m/s", {0, 0, -3.3f}, {0, 0, -1}, 0, false},
        {"separating from behind", {0, 0, 4}, {0, 0, -1}, 24, true},  // hurts, never heals
    };
    for (const Row& row : rows) {
        auto& e = Enemy();
        e.OnContactBegin(Hit(row.relativeVelocity, row.normal));
        EXPECT_NEAR(e.Health.Current, 100 - row.damage, 1e-3f) << row.what;
        EXPECT_EQ(e.CurrentRagdoll() != nullptr, row.knockedDown) << row.what;
        EXPECT_EQ(e.Owner().ActiveSelf(), !row.knockedDown) << row.what;
        // The body goes back before its enemy, so the next row starts with nothing left out.
        if (e.CurrentRagdoll()) pools->ReturnToPool(&e.CurrentRagdoll()->Owner());
        pools->ReturnToPool(&e.Owner());
    }
}

TEST_F(HitEntities, ALethalBlowLeavesOneBodyThrownAtMostSixMetresASecond) {
    auto& e = Enemy(40);
    engine::Animator* seen = nullptr;
    // The body is noted inside the event because the enemy has already let go of it by the time
    // OnHit returns, as the null check further down shows.
    e.DiedEvent.Add(e, std::function<void()>([&] { seen = e.CurrentRagdoll(); }));
    e.OnHit(Game::DamageType::MeleeHit, nullptr, 50, {0, 1, 0}, {1, 0, 0});
    ASSERT_NE(seen, nullptr);
    // The hit passes 50 against 40 health, yet the damage recorded is 30.
    EXPECT_FLOAT_EQ(e.LastDamage, 30);
    auto* hips = seen->Owner().Find("metarig/hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_NEAR(hips->Get<engine::Rigidbody>()->Velocity().x, 6, 1e-3f);
    EXPECT_EQ(BodiesOut(), 1);
    // The enemy is back in its pool at once, while the body stays out on its own timer.
    EXPECT_FALSE(pools->InUse(e.Owner()));
    EXPECT_EQ(e.CurrentRagdoll(), nullptr);
    Run(1.2);
    EXPECT_EQ(BodiesOut(), 0);  // the body lay its keep time and went back
}

TEST_F(HitEntities, ALethalContactMakesOneBodyAndAKnockedDownDeathKeepsItsOwn) {
    auto& e = Enemy(10);
    // From behind at 4 m/s this deals 24 against 10 health, so the one contact both knocks down
    // and kills. Either would call for a body, and only one may be taken.
    e.OnContactBegin(Hit({0, 0, 4}, {0, 0, 1}));
    EXPECT_TRUE(e.IsDead());
    EXPECT_EQ(BodiesOut(), 1);

    auto& other = Enemy();
    // Head-on the blow takes 12 of 100, so this enemy is down but alive. Its later death must keep
    // the body it already has: one from each enemy makes 2.
    other.OnContactBegin(Hit({0, 0, -4}, {0, 0, -1}));
    ASSERT_NE(other.CurrentRagdoll(), nullptr);
    other.Die();
    EXPECT_EQ(BodiesOut(), 2);
}

TEST_F(HitEntities, AnOldBodyGoingBackLeavesTheNextLifesBodyAlone) {
    auto& e = Enemy(10);
    // This kills, and the body left behind starts its 1 s wait while the enemy is free for reuse.
    e.OnHit(Game::DamageType::MeleeHit, nullptr, 20, {0, 1, 0}, {0, 0, 0});
    ASSERT_EQ(BodiesOut(), 1);
    auto& again = Enemy();
    ASSERT_EQ(&again, &e);  // the pool hands the same enemy out again
    again.OnContactBegin(Hit({0, 0, -4}, {0, 0, -1}));
    engine::Animator* current = again.CurrentRagdoll();
    ASSERT_NE(current, nullptr);
    // The first body's return must not clear the reference that the same enemy now holds to its
    // second body.
    Run(1.2);  // the first body goes back
    EXPECT_EQ(again.CurrentRagdoll(), current);
}

TEST_F(HitEntities, ABomberBurstsWhereItStandsAndGoesBackAtOnce) {
    // With the offset the blast centre is at (3, 1, 4). The near target is 1.5 m from it, inside
    // the range of 3, and the far one 5 m away, outside it.
    engine::Template blast{"Blast", [](SceneObject& root) { root.Add<Game::Explosion>().ExplosionRange = 3; }};
    engine::Template bomber{"Bomber", [&](SceneObject& root) {
                                auto& e = root.Add<Brekko::Entity::EffectDyingHitEntity>();
                                e.m_DeadEffectPrefab = blast;
                                e.m_Offset = {0, 1, 0};
                            }};
    auto target = [&](const char* name, Vec3 at) -> Game::HitEntity& {
        auto& o = engine->CreateObject(name, at);
        o.Add<engine::SphereCollider>(0.3f);
        auto& e = o.Add<Game::HitEntity>();
        e.Health.Setup(100, 100);
        return e;
    };
    auto& near = target("Near", {3, 1, 5.5f});
    auto& far = target("Far", {3, 1, 9});
    Frames(1);
    auto& b = *pools->GetFromPool(bomber, {3, 0, 4}).Get<Brekko::Entity::EffectDyingHitEntity>();
    b.Die();
    EXPECT_TRUE(b.m_DeadEffect);
    EXPECT_LT(near.Health.Current, near.Health.Max);  // the blast was at the bomber's chest, not its feet's pool
    EXPECT_EQ(far.Health.Current, far.Health.Max);
    // No frame has run since Die, so the return to the pool happened within that call.
    EXPECT_FALSE(pools->InUse(b.Owner()));
}

TEST_F(HitEntities, AKnockedDownEnemyGetsUpWhereItsBodyLayAndTheBodyGoesBack) {
    // Only this test gives the enemy a wake-up template; the bodies in the others have nothing to
    // raise them.
    engine::Template wakeUp{"WakeUp", [](SceneObject& root) {
                                root.Add<Game::RagdollWakeUper>();
                                root.Add<Game::RagdollStatus>();
                            }};
    // The box is 1 m thick and centred at -0.5, which puts its top at 0. The body needs it to come
    // to rest, and getting up waits for that rest.
    engine->CreateObject("Floor", {0, -0.5f, 0}).Add<engine::BoxCollider>(Vec3{40, 1, 40});
    auto& e = Enemy();
    e.RagdollWakeUper = wakeUp;
    e.OnContactBegin(Hit({0, 0, -4}, {0, 0, -1}));
    ASSERT_NE(e.CurrentRagdoll(), nullptr);
    EXPECT_FALSE(e.Owner().ActiveSelf());
    ASSERT_TRUE(e.CurrentRagdoll()->Owner().GetInChildren<Game::RagdollWakeUper>());
    Run(6);  // comes to rest, then stands up through its get-up
    EXPECT_TRUE(e.Owner().ActiveSelf());
    EXPECT_FALSE(e.IsDead());
    EXPECT_EQ(e.CurrentRagdoll(), nullptr);
    EXPECT_EQ(BodiesOut(), 0);
    // The head-on blow took 4 * 3 = 12, and getting up must not set the health anew.
    EXPECT_NEAR(e.Health.Current, 88, 1e-3f);  // the blow's damage stays taken
}
