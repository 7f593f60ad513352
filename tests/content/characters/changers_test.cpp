// The bodies a power-up turns the hero into: the switch there and back, and how each stands and moves.
#include <gtest/gtest.h>

#include "content/characters/hero_stage.h"
#include "content/characters/player_changers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/player/hit_entity.h"
#include "game/player/player_setuper.h"

using engine::Vec3;
using hero_stage::HeroStage;

namespace {

// The template is held as a function, so it is fetched when a test calls `body` and not while the
// table is set up at program start.
struct Changer {
    const char* name;
    const engine::Template& (*body)();
    float minHeight;  ///< m of the standing body's head above the feet
};
const Changer kChangers[] = {{"robot", Content::Characters::TransformerRobotTemplate, 2.0f},
                             {"smasher", Content::Characters::SmasherTemplate, 1.8f}};

// Measured from the body's own origin, so the place it stands at does not matter. A body with no
// `head` part gives 0, which fails either minimum in the table.
float HeadHeight(const Game::Player& p) {
    const engine::SceneObject* head = p.Owner().FindDeep("head");
    return head ? head->Position().y - p.Owner().Position().y : 0;
}

}  // namespace

// Each round moves the hero, switches, moves the changed body and resets, so the position has to
// carry over both ways. The hero is only deactivated meanwhile, which is why the reference taken
// at the top still serves in the second round.
TEST_F(HeroStage, EachChangerTakesTheHerosPlaceAndGivesItBack) {
    Game::Player& hero = Hero();
    Seconds(0.5f, hero);
    auto& manager = *Game::PlayerManager::Instance;
    for (const Changer& c : kChangers) {
        SCOPED_TRACE(c.name);
        hero.Owner().SetPosition({3, 0.05f, 4});
        manager.SwitchPlayer(c.body());
        Game::Player* changed = manager.Player.TryGet();
        ASSERT_NE(changed, nullptr);
        ASSERT_NE(changed, &hero);
        EXPECT_FALSE(hero.Owner().ActiveSelf());
        EXPECT_EQ(changed->Owner().Tag(), "Player");
        EXPECT_NEAR(glm::length(changed->Owner().Position() - Vec3{3, 0.05f, 4}), 0, 0.01f);
        // The inactive hero can still be read here, because switching does not destroy him.
        EXPECT_GT(changed->Health.Max, hero.Health.Max);  // a tougher body with its own table
        ASSERT_NE(manager.PlayerRagdoll(), nullptr);
        Seconds(1, *changed);
        EXPECT_TRUE(manager.AnimationController->AnimOnGround());
        EXPECT_GT(HeadHeight(*changed), c.minHeight);

        // These handles are taken while the changed body still exists. A Ref tests false once its
        // object is destroyed, which a plain pointer could not show.
        engine::Ref<engine::SceneObject> changedObject = changed->Owner();
        engine::Ref<engine::SceneObject> changedRagdoll = manager.PlayerRagdoll();
        changed->Owner().SetPosition({-2, 0.05f, 6});
        manager.ResetPlayer();
        // One frame passes before the handles are tested, so a destruction put off until the end
        // of a frame counts too.
        engine->Frame(1.0 / 30);
        EXPECT_FALSE(changedObject) << "the changed body is destroyed on the way back";
        EXPECT_FALSE(changedRagdoll);
        EXPECT_EQ(manager.Player.TryGet(), &hero);
        EXPECT_TRUE(hero.Owner().ActiveSelf());
        // Flat leaves the height out, so only the place on the ground is compared.
        EXPECT_NEAR(glm::length(engine::Flat(hero.Owner().Position() - Vec3{-2, 0, 6})), 0, 0.05f);
        EXPECT_TRUE(manager.IsOriginalPlayer());
    }
    manager.ResetPlayer();  // already the hero: nothing happens
    EXPECT_TRUE(hero.Owner().ActiveSelf());
}

// The second switch starts from a changed body, not from the hero. The robot and its ragdoll must
// go, while the hero's own ragdoll has to outlive both switches, because the reset hands that same
// object back to the manager.
TEST_F(HeroStage, SwitchingTwiceDestroysTheFirstChangeButNeverTheHerosRagdoll) {
    Game::Player& hero = Hero();
    Seconds(0.3f, hero);
    auto& manager = *Game::PlayerManager::Instance;
    engine::Ref<engine::SceneObject> heroRagdoll = manager.PlayerRagdoll();
    manager.SwitchPlayer(Content::Characters::TransformerRobotTemplate());
    engine::Ref<engine::SceneObject> robot = manager.Player->Owner();
    engine::Ref<engine::SceneObject> robotRagdoll = manager.PlayerRagdoll();
    manager.SwitchPlayer(Content::Characters::SmasherTemplate());
    engine->Frame(1.0 / 30);
    EXPECT_FALSE(robot);
    EXPECT_FALSE(robotRagdoll);
    EXPECT_TRUE(heroRagdoll);
    EXPECT_FALSE(hero.Owner().ActiveSelf());
    manager.ResetPlayer();
    EXPECT_EQ(manager.PlayerRagdoll(), heroRagdoll.TryGet());
}

TEST_F(HeroStage, TheChangersRunOnTheirOwnLegs) {
    Game::Player& hero = Hero();
    Seconds(0.3f, hero);
    auto& manager = *Game::PlayerManager::Instance;
    for (const Changer& c : kChangers) {
        SCOPED_TRACE(c.name);
        manager.SwitchPlayer(c.body());
        Game::Player& body = *manager.Player;
        Seconds(0.5f, body);
        // Taken after half a second of settling, so the distance covers only the two seconds of
        // running. More than 4 m in that time means an average above 2 m/s.
        const Vec3 start = body.Owner().Position();
        vertical->Update(1);
        Seconds(2, body);
        // The axis belongs to the stage and not to the body, so a value left at 1 would drive the
        // hero and the next changer as well.
        vertical->Update(0);
        const float ran = glm::length(engine::Flat(body.Owner().Position() - start));
        EXPECT_GT(ran, 4) << "root motion carries the bigger body too";
        EXPECT_NEAR(body.Owner().Position().y, 0, 0.2f);
        Seconds(0.5f, body);
        manager.ResetPlayer();
    }
}

// Both bodies are instantiated directly and not through the manager, so the hero stays the player
// and all three stand side by side.
TEST_F(HeroStage, TheRobotAndTheSmasherBesideTheHero) {
    if (!Pictures()) GTEST_SKIP() << "pictures only";
    Game::Player& hero = Hero();
    auto& robot = engine::Instantiate(Content::Characters::TransformerRobotTemplate(), Vec3{-1.6f, 0.05f, 0});
    auto& smasher = engine::Instantiate(Content::Characters::SmasherTemplate(), Vec3{1.8f, 0.05f, 0});
    (void)robot;
    (void)smasher;
    Seconds(1, hero);
    // The camera is placed after Seconds, which would otherwise pull it back behind the hero on
    // each frame. Picture runs its frame without Follow, so the view set here holds.
    camera->SetPosition({0.4f, 1.6f, 7.5f});
    camera->LookAt({0, 1.15f, 0});
    Picture("changers_beside_hero");
    camera->SetPosition({-5.5f, 1.8f, 4.5f});
    camera->LookAt({0, 1.2f, 0});
    Picture("changers_three_quarter");
}

TEST_F(HeroStage, TheSmashersBlowIsAGroundSmashThatHurtsWhatStandsAhead) {
    Game::Player& hero = Hero();
    Seconds(0.3f, hero);
    auto& manager = *Game::PlayerManager::Instance;
    manager.SwitchPlayer(Content::Characters::SmasherTemplate());
    Game::Player& smasher = *manager.Player;
    Seconds(0.5f, smasher);
    // A thug of a hostile side two metres ahead, past a fist's reach.
    auto& thug = engine->CreateObject("Thug", smasher.Owner().Position() + smasher.Owner().Forward() * 2.0f);
    thug.SetLayer(Game::GameLayers::Character);
    // The centre at half the height puts the capsule's foot at the object's origin. With a radius
    // of 0.35 m its near side is about 1.65 m from the smasher.
    thug.Add<engine::CapsuleCollider>(0.35f, 1.9f, Vec3{0, 0.95f, 0});
    // A kinematic body is not pushed about by forces or contacts, so the victim stays at the set
    // distance until the blow lands.
    thug.Add<engine::Rigidbody>().SetKinematic(true);
    auto& victim = thug.Add<Game::HitEntity>();
    victim.Faction = Game::Faction::Gang;
    victim.Health.Setup(500, 500);
    Press("Fire");
    Seconds(0.2f, smasher);
    Release("Fire");
    EXPECT_TRUE(smasher.Owner().Get<engine::Animator>()->GetCurrentStateInfo(0).IsName("Smash"));
    // The two quarter seconds catch the blow raised and then coming down, and the 0.7 s after them
    // gives the blast time to land before health is read.
    Seconds(0.25f, smasher, true);
    Picture("smasher_smash_raised");
    Seconds(0.25f, smasher, true);
    Picture("smasher_smash_down");
    Seconds(0.7f, smasher);
    EXPECT_LT(victim.Health.Current, victim.Health.Max) << "the blast reaches past the fists";
    EXPECT_EQ(victim.LastHitOwner.TryGet(), &smasher);
    EXPECT_GT(smasher.Health.Current, smasher.Health.Max - 1) << "his own blast spares him";
    manager.ResetPlayer();
}
