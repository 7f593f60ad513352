// What the hero's super kick does to an arena enemy lying knocked down, kicked by one of its bones.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/super_kick.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/arena/ragdollable_hit_entity.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/ragdoll_wake_uper.h"
#include "hero_fixture.h"

using Brekko::Entity::RagdollableHitEntity;
using engine::SceneObject;
using engine::Vec3;
using Game::GlobalComponent::PoolManager;

namespace {

// Lays an enemy down as a ragdoll, kicks one of its bones and follows the enemy, its body and the
// pools until the body is put away. The fixture holds three templates: the enemy, the body that
// replaces it, and the wake-up object that would let it stand again. The kick is given its target
// directly, so finding one is not part of the test. The body's stay is timed against the constant
// below.
constexpr float kKeepTime = 1;  ///< s a dead body lies

class SuperKickTest : public test::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The layers are defined before any object of the test is made.
        Game::GameLayers::DefineLayers();
        pools = &Object("PoolManager").Add<PoolManager>();
    }
    // The pool has no entry for the body until one has been asked for, and that counts as none in
    // use.
    int BodiesOut() const { return pools->Config("Body") ? pools->Config("Body")->ItemsInUse : 0; }

    // A small skeleton of two jointless bodies. The enemy template repeats the metarig/hips path,
    // and the test looks bones up by the same names.
    engine::Template body{"Body", [](SceneObject& root) {
                              root.Add<engine::Animator>();
                              auto& hips = root.AddChild("metarig").AddChild("hips", {0, 0.3f, 0});
                              hips.Add<engine::BoxCollider>(Vec3{0.4f, 0.3f, 0.6f});
                              hips.Add<engine::Rigidbody>().SetMass(10);
                              auto& thigh = hips.AddChild("thigh.L", {0.15f, 0, 0.4f});
                              thigh.Add<engine::BoxCollider>(Vec3{0.15f, 0.15f, 0.4f});
                              thigh.Add<engine::Rigidbody>().SetMass(5);
                          }};
    engine::Template wakeUp{"WakeUp", [](SceneObject& root) {
                                root.Add<Game::RagdollWakeUper>();
                                root.Add<Game::RagdollStatus>();
                            }};
    // Its function reads the two templates above through `this` when an enemy is made, not when
    // the fixture is built.
    engine::Template enemy{"Enemy", [this](SceneObject& root) {
                               auto& e = root.Add<RagdollableHitEntity>();
                               root.AddChild("metarig").AddChild("hips");
                               // The enemy's root is its own model here.
                               e.m_RootModel = root;
                               e.m_Ragdoll = body;
                               e.m_RagdollDestroyTime = kKeepTime;
                               e.RagdollWakeUper = wakeUp;
                           }};
    PoolManager* pools = nullptr;
};

TEST_F(SuperKickTest, AnArenaEnemyKickedWhereItLiesIsDeadForGoodAndItsBodyGoesAfterItsKeepTime) {
    Game::Player& hero = Hero();
    auto& kick = hero.Owner().AddChild("KickZone", {0, 0, 0.8f}).Add<Game::SuperKick>();
    Frames(2);

    // Kicked by the hips or by a bone below them: either way the body is done for.
    int deaths = 0;
    for (const char* bone : {"metarig/hips", "metarig/hips/thigh.L"}) {
        SCOPED_TRACE(bone);
        auto& e = *pools->GetFromPool(enemy, Vec3{0, 0, 1.5f}).Get<RagdollableHitEntity>();
        e.Health.Setup(100, 100);
        const int before = deaths;
        e.DiedEvent.Add(e, [&deaths] { ++deaths; });
        // Puts the ragdoll in the enemy's place while it is still alive with its full 100 health,
        // so the death seen below comes from the kick.
        e.ReplaceOnRagdoll(true);
        ASSERT_NE(e.CurrentRagdoll(), nullptr);
        // Fetched before the kick, because the enemy goes back to its pool while the body stays in
        // the scene.
        SceneObject& ragdoll = e.CurrentRagdoll()->Owner();
        SceneObject* target = ragdoll.Find(bone);
        ASSERT_NE(target, nullptr);

        // The target is a bone of the ragdoll and not the enemy, so the kick has to find its way
        // from the bone to the entity it belongs to.
        kick.lastTarget = target;
        kick.Kick();
        EXPECT_TRUE(e.IsDead()) << "ended for good, not left to get up";
        EXPECT_EQ(deaths, before + 1);
        EXPECT_FALSE(pools->InUse(e.Owner())) << "the enemy went back to its pool";
        Frames(1);
        EXPECT_EQ(ragdoll.GetInChildren<Game::RagdollWakeUper>(), nullptr) << "its get-up is gone";
        // Read at the hips even when the thigh was kicked: the push has to move the main body too.
        EXPECT_GT(ragdoll.Find("metarig/hips")->Get<engine::Rigidbody>()->Velocity().y, 0) << "and the body flies";
        EXPECT_EQ(BodiesOut(), 1) << "the body lies for its keep time";
        // Past the keep time by 0.3 s, so a few frames of delay do not matter. The count must be
        // back at 0 for the next round to expect exactly one body again.
        Seconds(kKeepTime + 0.3f);
        EXPECT_EQ(BodiesOut(), 0);
        // The flag is static, so one left set would carry over into the next round.
        EXPECT_FALSE(Game::SuperKick::isInKickState);
    }
}

}  // namespace
