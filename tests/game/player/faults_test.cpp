// Faults of the hero's rules that are mended here: each test shows the sound behaviour.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pseudo_dynamic_object.h"
#include "game/items/game_item.h"
#include "game/items/kits.h"
#include "game/items/pick_up_manager.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/shop/shop_manager.h"
#include "hero_fixture.h"

using namespace Game;
using engine::Vec3;

namespace {

// Scene pieces built around the hero of HeroFixture: walls and props for the rope, and items and
// services for armour and kits. UseRope works through controller, which Hero() fills, so the hero
// has to be built first. The pointers set by Kits belong to scene objects and stay null in tests
// that do not call it.
class HeroFaults : public test::HeroFixture {
protected:
    // The default box is 10 m tall and 0.5 m thick along z, so a wall placed at y = 5 rises from
    // the ground to 10 m and faces a hero who looks down z.
    engine::SceneObject& Wall(const Vec3& at, int layer, const Vec3& size = {6, 10, 0.5f}) {
        auto& w = Object("Wall");
        w.SetPosition(at);
        w.SetLayer(layer);
        w.Add<engine::BoxCollider>(size);
        return w;
    }
    // The two masks decide what the rope does with a target: SimpleStaticObject is for walls to
    // fly to, SmallDynamic for props to drag. An object on another layer is in neither mask, so
    // Wall and Prop need matching layers.
    void UseRope(Player& hero) {
        controller->useRope = true;
        controller->enableClimbWalls = true;
        controller->wallsLayerMask = engine::LayerMask::Of(GameLayers::SimpleStaticObject);
        controller->dragLayerMask = engine::LayerMask::Of(GameLayers::SmallDynamic);
        (void)hero;
    }
    /// A tall prop standing on the ground z metres ahead, within the rope's drag.
    engine::SceneObject& Prop(const char* name, float z) {
        auto& prop = Object(name);
        // Half the height of the 2 m box, so its base rests on the ground at y = 0. No rigidbody
        // is added here, because tests differ in whether the prop has one.
        prop.SetPosition({0, 1, z});
        prop.SetLayer(GameLayers::SmallDynamic);
        prop.Add<engine::BoxCollider>(Vec3{0.8f, 2, 0.8f});
        return prop;
    }
    /// Lets the hero settle, then taps the rope's button as a player does.
    void ShootRope() {
        // The settling comes first so that the shot starts from the ground. The function returns
        // only 0.1 s (5 frames) after the press, early enough for callers to assert on the start
        // of a flight or on the delay before a drag.
        Seconds(0.5f);
        Press("ShootRope");
        Seconds(0.1f);
        Release("ShootRope");
    }
    /// The kits' items and services as the catalogue places them, with the hero as the current player.
    void Kits(Player& hero) {
        auto& items = Object("Items");
        healthKit = &items.AddChild("HealthKit").Add<Items::GameItem>();
        healthKit->ID = kHealthKitId;
        auto& armourKit = items.AddChild("ArmourKit").Add<Items::GameItem>();
        armourKit.ID = kArmourKitId;
        armour = &items.Add<PowerShield::BodyArmorManager>();
        armour->BodyArmorGameItem = &armourKit;
        armour->HealthKitGameItem = healthKit;
        // The pick-up manager and the armour manager share one health kit item, so both work on
        // the stock kept under kHealthKitId.
        items.Add<PickUps::PickUpManager>().HealthKitGameItem = healthKit;
        interactions = &Object("Interactions").Add<PlayerInteractionsManager>();
        interactions->Player = hero;
    }
    // The two ids must differ, because ShopManager keeps stock by id. Tests set and read the
    // number of health kits through kHealthKitId.
    static constexpr int kHealthKitId = 30, kArmourKitId = 31;
    Items::GameItem* healthKit = nullptr;
    PowerShield::BodyArmorManager* armour = nullptr;
    PlayerInteractionsManager* interactions = nullptr;
};

}  // namespace

// Were the second Initialization to hook up the jump's charge once more, a single press would cost
// twice StaminaPerJump and miss the 0.01 tolerance.
TEST_F(HeroFaults, InitialisingTheHeroAgainStillChargesAJumpOnce) {
    Player& hero = Hero();
    Seconds(0.5f);
    hero.Initialization(true);  // a switch back to the default hero runs it again
    Seconds(0.5f);
    // Read right before the press, so that only the jump lies between the two readings.
    const float before = hero.stats.stamina.Current;
    Press("Jump");
    Seconds(0.1f);
    Release("Jump");
    EXPECT_NEAR(hero.stats.stamina.Current, before - hero.StaminaPerJump, 0.01f);
}

TEST_F(HeroFaults, ResettingTheLocomotionInFlightGivesBackItsImmunities) {
    Player& hero = Hero();
    controller->useSuperFly = true;
    controller->rdCollInvulOnFly = true;
    controller->rdExpInvulOnFly = true;
    Seconds(0.5f);
    Press("Fly");
    Seconds(0.1f);
    Release("Fly");
    Seconds(0.3f);
    ASSERT_TRUE(controller->IsSuperFlying());
    EXPECT_TRUE(hero.RDCollInvul());
    EXPECT_TRUE(hero.RDExpInvul());
    // Permission to fly goes first and the resets follow, so they have to end a flight, and
    // release what it granted, after the ability itself is already off.
    controller->SetUseSuperFly(false);  // the fly item taken off mid-flight
    controller->Reset();
    hero.ResetMoveState();
    EXPECT_FALSE(controller->IsSuperFlying());
    EXPECT_FALSE(hero.RDCollInvul());
    EXPECT_FALSE(hero.RDExpInvul());
    // One new grant has to be enough to switch the immunity on. It would not be if the resets had
    // released more holds than the flight had taken.
    hero.SetRDCollInvul(true);  // another holder still counts
    EXPECT_TRUE(hero.RDCollInvul());
}

TEST_F(HeroFaults, TakingTheRopeAwayMidFlightEndsTheFlight) {
    Player& hero = Hero();
    UseRope(hero);
    Wall({0, 5, 12}, GameLayers::SimpleStaticObject);
    ShootRope();
    ASSERT_TRUE(controller->IsRopeFlying());
    controller->SetUseRope(false);
    // No frame runs between SetUseRope and these checks, so the flight must end inside the call
    // and not on a later update.
    EXPECT_FALSE(controller->IsRopeFlying());
    EXPECT_EQ(controller->RopeState(), RopeShootState::Default);
    Seconds(3);
    EXPECT_TRUE(controller->AnimOnGround());  // gravity brought him back down
}

TEST_F(HeroFaults, ARopeFlightToAClimbableWallEndsOnTheWall) {
    Player& hero = Hero();
    UseRope(hero);
    Wall({0, 5, 12}, GameLayers::SimpleStaticObject);
    ShootRope();
    // Together with the 0.1 s in ShootRope this looks at him about 0.7 s after the press, when he
    // should be on his way.
    Seconds(0.6f);
    EXPECT_EQ(controller->RopeState(), RopeShootState::Flying);
    Seconds(2);
    EXPECT_FALSE(controller->IsRopeFlying());
    // The wall is centred at z = 12 and 0.5 thick, so its near face is at 11.75. A capsule of
    // radius 0.3 stopped there stands near 11.45, well past 10, while a flight broken off early
    // would fall short.
    EXPECT_GT(hero.Owner().Position().z, 10);
}

TEST_F(HeroFaults, ADragTargetGoneDuringTheDelayIsLeftAlone) {
    Player& hero = Hero();
    UseRope(hero);
    auto& prop = Prop("Crate", 6);
    prop.Add<engine::Rigidbody>().SetMass(20);
    ShootRope();
    // The prop must still be waiting for its pull here, otherwise switching it off would test a
    // drag already under way.
    ASSERT_EQ(controller->RopeState(), RopeShootState::DragStarting);
    prop.SetActive(false);  // pooled by the world meanwhile
    // In ADragPullsAPropTowardsTheHero the same wait moves a prop of the same mass by more than a
    // metre, so a crate that has not moved here was really let go and is not just still waiting.
    Seconds(0.8f);
    EXPECT_FALSE(controller->IsRopeFlying());
    EXPECT_EQ(controller->RopeState(), RopeShootState::Default);
    EXPECT_NEAR(prop.Position().z, 6, 0.01f);  // not pulled
}

TEST_F(HeroFaults, AKillingFallLeavesADeathRagdollWithoutAGetUp) {
    Player& hero = Hero({0, 40, 0});
    // 20 health out of 100. A drop from 40 m takes nearly 3 s and ends at about 28 m/s, so the
    // landing kills him and falls within the 4 s below.
    hero.Health.Setup(20, 100);
    Seconds(4);
    EXPECT_TRUE(hero.Dead);
    auto* ragdoll = hero.CurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    // RagdollWakeUper is the component that WakeUpTemplate supplies for getting up, so a death
    // ragdoll must not carry one anywhere in its hierarchy.
    EXPECT_EQ(ragdoll->GetInChildren<RagdollWakeUper>(true), nullptr);
    hero.ResetRagdoll();  // a player switch while dead
    EXPECT_EQ(hero.CurrentRagdoll(), nullptr);
}

TEST_F(HeroFaults, BlowsThatTakeAKnockedDownHerosLastHealthKillHim) {
    Player& hero = Hero({0, 0.05f, 0});
    Seconds(0.5f);
    // With true as the first argument he is knocked down and may get up again; false, as used in
    // the corpse test, leaves a body for good.
    hero.ReplaceOnRagdoll(true, false);
    auto* ragdoll = hero.CurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    auto* body = ragdoll->GetInChildren<RagdollStatus>(true);
    ASSERT_NE(body, nullptr);
    // The hit goes to the body's RagdollStatus, not to the hero, so the damage has to be passed on
    // to him. Ten more than his current health makes it fatal whatever the fall has cost him.
    body->OnHit(DamageType::Instant, nullptr, hero.Health.Current + 10, ragdoll->Position(), Vec3{0});
    EXPECT_TRUE(hero.Dead) << "health " << hero.Health.Current;
    // Time passes so that a get-up already started by the knock-down would show. The death has to
    // cancel it.
    Seconds(5);
    EXPECT_TRUE(hero.Dead);
    EXPECT_FALSE(hero.Owner().ActiveSelf()) << "he does not get up";
}

TEST_F(HeroFaults, ADeathWhileTheScreenIsStillUpIsTakenUpWhenItEnds) {
    auto& hospital = Object("Hospital");
    hospital.SetPosition({20, 0.05f, 0});
    auto& die = Object("PlayerDieManager").Add<PlayerDieManager>();
    die.HospitalRessurectPoint = hospital;
    Player& hero = Hero();
    int deaths = 0;
    // Counts death sequences, not calls to Die(): the second call below raises the count only when
    // its own sequence begins.
    die.PlayerDiedEvent.AddUnowned([&](double) { ++deaths; });
    Seconds(0.5f);
    hero.Die();
    EXPECT_TRUE(hero.Dead);
    Seconds(1);  // the screen is black and he is back at the hospital
    EXPECT_FALSE(hero.Dead);
    EXPECT_NEAR(hero.Owner().Position().x, 20, 0.5f);
    hero.Die();  // dies again before the screen is gone
    // Still only the first death. The second one must be held until the running sequence ends:
    // dropped, it would leave him dead for good, and started at once it would give 2 here.
    EXPECT_EQ(deaths, 1);
    Seconds(8);
    EXPECT_EQ(deaths, 2);
    Seconds(8);
    EXPECT_FALSE(hero.Dead);  // the second sequence brought him back
}

TEST_F(HeroFaults, ADeathDuringTheLastScreensFadeOutBringsHimBackAndClearsTheScreen) {
    auto& hospital = Object("Hospital");
    hospital.SetPosition({20, 0.05f, 0});
    auto& die = Object("PlayerDieManager").Add<PlayerDieManager>();
    die.HospitalRessurectPoint = hospital;
    Player& hero = Hero();
    Seconds(0.5f);
    hero.Die();
    // Killed again as he stands at the hospital and the black screen lifts: a new screen starts over the old one.
    for (int frame = 0; frame < 500 && (die.DeadEventTriggered() || die.BlackScreenAlpha() <= 0); ++frame)
        Frames(1, 0.02);
    // The stepping stops once the dead event is over while the screen still shows, or after 500
    // frames of 0.02 s, which is 10 s. A zero alpha here therefore means that the limit ran out
    // and the fade-out was never met.
    ASSERT_GT(die.BlackScreenAlpha(), 0) << "not in the fade-out";
    ASSERT_FALSE(hero.Dead);
    hero.Die();
    Seconds(10);
    EXPECT_FALSE(hero.Dead) << "the second screen brought him back";
    EXPECT_TRUE(hero.Owner().ActiveInHierarchy());
    // The old fade-out and the new screen overlap, so both the alpha and the panel are checked:
    // neither sequence may leave its part behind.
    EXPECT_EQ(die.BlackScreenAlpha(), 0);
    EXPECT_FALSE(die.DeadPanelOpen());
}

TEST_F(HeroFaults, ADragPullsAPropTowardsTheHero) {
    Player& hero = Hero();
    UseRope(hero);
    auto& prop = Prop("Crate", 8);
    prop.Add<engine::Rigidbody>().SetMass(20);
    ShootRope();
    Seconds(0.8f);
    // The prop started at z = 8 with the hero at 0, so below 7 means that it came more than a
    // metre closer.
    EXPECT_LT(prop.Position().z, 7);
}

TEST_F(HeroFaults, ADragFreesAStandingCityPropAndPullsItTowardsTheHero) {
    Player& hero = Hero();
    UseRope(hero);
    auto& bin = Prop("Bin", 8);
    bin.Add<GlobalComponent::PseudoDynamicObject>().BodyMass = 20;  // still, with no body of its own
    ShootRope();
    // The bin is accepted as a drag target by its layer alone, before it has a rigidbody. The body
    // has to appear by the time of the pull, as the check after the wait shows.
    ASSERT_EQ(controller->RopeState(), RopeShootState::DragStarting);
    Seconds(0.8f);
    EXPECT_NE(bin.Get<engine::Rigidbody>(), nullptr);
    EXPECT_LT(bin.Position().z, 7);
}

TEST_F(HeroFaults, SwitchingPlayersDestroysOnlyTheSwitchedOnesAndResetRestoresTheDefault) {
    Player& hero = Hero();
    // Hero() adds the PlayerManager as its last step, so the instance is read only after it.
    auto& manager = *PlayerManager::Instance;
    static const engine::Template other("OtherHero", [](engine::SceneObject& root) {
        root.AddChild("metarig").AddChild("hips");
        root.Add<engine::CapsuleCollider>(0.4f, 2.2f);
        root.Add<engine::Rigidbody>().SetMass(120);
        auto& animator = root.Add<engine::Animator>();
        animator.SetGraph(test::HeroFixture::Graph());
        root.Add<AnimationController>();
        auto& p = root.Add<Player>();
        // Six equal values make the maximum 300 at whatever upgrade level is read. The default
        // hero has 100, so the health tells which of them is being played.
        p.stats.upgradeValues = {{"health", StatsList::Health, {300, 300, 300, 300, 300, 300}}};
        p.Ragdoll = test::HeroFixture::RagdollTemplate();
        root.Add<PlayerInitializer>();
    });
    Seconds(0.5f);
    // A reset without an earlier switch must leave the default hero in place.
    manager.ResetPlayer();  // nothing to return from
    EXPECT_TRUE(manager.IsOriginalPlayer());
    manager.SwitchPlayer(other);
    Seconds(0.2f);
    Player* first = manager.Player.TryGet();
    ASSERT_NE(first, &hero);
    // The default hero is only deactivated, since ResetPlayer has to bring back this same object
    // with its stats.
    EXPECT_FALSE(hero.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(first->Health.Max, 300);
    // Taken before the second switch, because that switch destroys the object and the raw pointer
    // could no longer be used. The Ref turns false once its object is gone.
    engine::Ref<engine::SceneObject> firstObject = first->Owner();
    manager.SwitchPlayer(other);
    Seconds(0.2f);
    EXPECT_FALSE(firstObject);  // the first switched player is gone
    manager.ResetPlayer();
    Seconds(0.2f);
    EXPECT_TRUE(manager.IsOriginalPlayer());
    EXPECT_EQ(manager.Player.TryGet(), &hero);
    EXPECT_TRUE(hero.Owner().ActiveSelf());
    // Coming back must not add a second jump charge to a hero who was set up before.
    const float before = hero.stats.stamina.Current;
    Press("Jump");
    Seconds(0.1f);
    Release("Jump");
    EXPECT_NEAR(hero.stats.stamina.Current, before - hero.StaminaPerJump, 0.01f);  // still one charge a jump
}

TEST_F(HeroFaults, OnlyARagdollThatCannotGetUpIsMarkedAsACorpse) {
    Player& hero = Hero({0, 0.05f, 0});
    Seconds(0.5f);
    hero.ReplaceOnRagdoll(true, false);
    auto* ragdoll = hero.CurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    auto* hips = ragdoll->Find("metarig/hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_FALSE(hips->Has<RagdollMark>()) << "knocked down";
    // Long enough for him to lie, get up and have the ragdoll put away, which the next line
    // confirms.
    Seconds(6);
    ASSERT_TRUE(hero.Owner().ActiveSelf()) << "he got up";
    EXPECT_FALSE(hips->Has<RagdollMark>()) << "handed back alive";

    // The same ragdoll lies down again, still not a corpse; a death while down makes it one.
    hero.ReplaceOnRagdoll(true, false);
    // The ragdoll is kept and used again, so the hips pointer found earlier stays valid. It also
    // means that a mark left over from one fall would show in the next.
    ASSERT_EQ(hero.CurrentRagdoll(), ragdoll);
    EXPECT_FALSE(hips->Has<RagdollMark>());
    auto* body = ragdoll->GetInChildren<RagdollStatus>(true);
    ASSERT_NE(body, nullptr);
    body->OnHit(DamageType::Instant, nullptr, hero.Health.Current + 10, ragdoll->Position(), Vec3{0});
    ASSERT_TRUE(hero.Dead);
    EXPECT_TRUE(hips->Has<RagdollMark>());

    // Revived, his next fall reuses the body without the mark; a death straight from his feet marks it.
    hero.Resurrect();
    Seconds(0.5f);
    hero.ReplaceOnRagdoll(true, false);
    ASSERT_EQ(hero.CurrentRagdoll(), ragdoll);
    Seconds(0.1f);
    EXPECT_FALSE(hips->Has<RagdollMark>());
    Seconds(6);
    ASSERT_TRUE(hero.Owner().ActiveSelf());
    // Here the first argument is false, so the body is marked straight away, without any hit on
    // the ragdoll.
    hero.ReplaceOnRagdoll(false, false);
    EXPECT_TRUE(ragdoll->Find("metarig/hips")->Has<RagdollMark>());
}

TEST_F(HeroFaults, WornArmourTakesWholeHitsButDrowningAndInstantKillsGoToHisHealth) {
    Player& hero = Hero();
    Kits(hero);
    Seconds(0.5f);
    struct Row {
        DamageType type;
        float armourBefore, health, armourAfter;
    };
    // Armour of 40 takes a hit of 30 and keeps 10, with health still 100. A bullet of 60 empties
    // it, and the 20 left over are lost and not taken from health. Instant and Water pass it by:
    // health 70, armour still 40.
    const Row rows[] = {
        {DamageType::Bullet, 40, 100, 0},     // a hit larger than the armour: none of it carries over
        {DamageType::MeleeHit, 40, 100, 10},  //
        {DamageType::Explosion, 40, 100, 10}, {DamageType::Collision, 40, 100, 10},
        {DamageType::Energy, 40, 100, 10},    {DamageType::Instant, 40, 70, 40},
        {DamageType::Water, 40, 70, 40},      {DamageType::Bullet, 0, 70, 0},  // no armour left
    };
    for (const Row& r : rows) {
        // Every row starts from full health, as the expected values count down from 100. No row's
        // damage is fatal, so health kits play no part.
        hero.Health.Setup();
        armour->BodyArmor.Setup(r.armourBefore, 100);
        // Only the bullet on 40 armour gets 60, more than the armour holds. The bullet on no
        // armour gets 30 like the rest, which gives 70.
        const float damage = r.type == DamageType::Bullet && r.armourBefore > 0 ? 60 : 30;
        hero.OnHit(r.type, nullptr, damage, Vec3{0}, Vec3{0, 0, 1});
        EXPECT_FLOAT_EQ(hero.Health.Current, r.health) << int(r.type) << " on armour " << r.armourBefore;
        EXPECT_FLOAT_EQ(armour->BodyArmor.Current, r.armourAfter) << int(r.type) << " on armour " << r.armourBefore;
    }
    interactions->Player = nullptr;  // a body that is not the one played wears no armour of his
    hero.Health.Setup();
    armour->BodyArmor.Setup(40, 100);
    hero.OnHit(DamageType::Bullet, nullptr, 30, Vec3{0}, Vec3{0, 0, 1});
    EXPECT_FLOAT_EQ(hero.Health.Current, 70);
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, 40);
}

// Knocked down, his hits land on the body he lies as: they went past the armour and the kits to his health.
TEST_F(HeroFaults, LyingKnockedDownHeStillWearsHisArmourAndCarriesHisKits) {
    Player& hero = Hero({0, 0.05f, 0});
    Kits(hero);
    Seconds(0.5f);
    struct Row {
        DamageType type;
        float armourBefore, damage;
        int kits;
        float health, armourAfter;
        int kitsAfter;
    };
    // With no armour, a bullet of 150 would kill from 100: the one kit is spent and health is back
    // at 100. The same damage from an explosion leaves him at 0 with the kit still in stock.
    const Row rows[] = {
        {DamageType::Bullet, 40, 30, 0, 100, 10, 0}, {DamageType::Collision, 40, 30, 0, 100, 10, 0},
        {DamageType::Instant, 40, 30, 0, 70, 40, 0},  // the get-up's own pressure goes to his health
        {DamageType::Bullet, 0, 30, 0, 70, 0, 0},     // no armour left
        {DamageType::Bullet, 0, 150, 1, 100, 0, 0},   // a killing shot takes a kit
        {DamageType::Explosion, 0, 150, 1, 0, 0, 1},  // a blast kills through it
    };
    for (const Row& r : rows) {
        hero.Resurrect();
        hero.Health.Setup();
        hero.ReplaceOnRagdoll(true, false);
        auto* ragdoll = hero.CurrentRagdoll();
        ASSERT_NE(ragdoll, nullptr);
        auto* body = ragdoll->GetInChildren<RagdollStatus>(true);
        ASSERT_NE(body, nullptr);
        // Set after he has gone down, so that the row's numbers hold at the moment of the hit.
        armour->BodyArmor.Setup(r.armourBefore, 100);
        ShopManager::SetBIValue(kHealthKitId, r.kits, false);
        body->OnHit(r.type, nullptr, r.damage, ragdoll->Position(), Vec3{0, 0, 1});
        const std::string row = std::to_string(int(r.type)) + " for " + std::to_string(int(r.damage));
        EXPECT_FLOAT_EQ(hero.Health.Current, r.health) << row;
        EXPECT_EQ(hero.Dead, r.health <= 0) << row;
        EXPECT_FLOAT_EQ(armour->BodyArmor.Current, r.armourAfter) << row;
        EXPECT_EQ(ShopManager::GetBIValue(kHealthKitId, false), r.kitsAfter) << row;
        if (!hero.Dead) {
            // The ragdoll has a Health of its own, which must follow the hero's after armour and
            // kits have had their say. This is checked only while he lives.
            EXPECT_FLOAT_EQ(body->Health.Current, hero.Health.Current) << "the body keeps his health";
        }
        // Puts the ragdoll away so that the next row can knock him down afresh.
        hero.ResetRagdoll();
    }
}

TEST_F(HeroFaults, AHealthKitInStockSavesHimFromAKillingShotOrBlowButNotFromABlast) {
    Player& hero = Hero();
    Kits(hero);
    Seconds(0.5f);
    std::vector<float> damage;
    hero.DamageEvent.AddUnowned([&](float d, engine::Ref<HitEntity>) { damage.push_back(d); });
    struct Row {
        DamageType type;
        int kits;
        bool dies;
        int kitsAfter;
    };
    // Each hit deals 50 to a hero with 30 health, so it kills unless a kit steps in. Bullet and
    // MeleeHit spend exactly one kit, 2 becoming 1; Explosion, Collision and Instant kill him and
    // leave the stock alone.
    const Row rows[] = {
        {DamageType::Bullet, 2, false, 1},   {DamageType::MeleeHit, 1, false, 0}, {DamageType::Bullet, 0, true, 0},
        {DamageType::Explosion, 1, true, 1}, {DamageType::Collision, 1, true, 1}, {DamageType::Instant, 1, true, 1},
    };
    for (const Row& r : rows) {
        hero.Resurrect();
        hero.Health.Setup(30, 100);
        ShopManager::SetBIValue(kHealthKitId, r.kits, false);
        // Emptied for each row, so that a surviving row finds exactly one entry: 50, the full hit,
        // and not the 30 he had left.
        damage.clear();
        hero.OnHit(r.type, nullptr, 50, Vec3{0}, Vec3{0, 0, 1});
        EXPECT_EQ(hero.Dead, r.dies) << int(r.type) << " with kits " << r.kits;
        EXPECT_EQ(ShopManager::GetBIValue(kHealthKitId, false), r.kitsAfter) << int(r.type);
        if (!r.dies) {
            EXPECT_FLOAT_EQ(hero.Health.Current, hero.Health.Max) << int(r.type);
            EXPECT_EQ(damage, std::vector<float>{50}) << "the hit is told whole";
        }
    }
}

TEST_F(HeroFaults, AKitUsedWhileHeLiesKnockedDownIsStillHisWhenHeGetsUp) {
    Player& hero = Hero({0, 0.05f, 0});
    Kits(hero);
    Seconds(0.5f);
    ShopManager::SetBIValue(kHealthKitId, 1, false);
    hero.Health.Setup(30, 100);
    hero.ReplaceOnRagdoll(true, false);
    ASSERT_NE(hero.CurrentRagdoll(), nullptr);
    // The kit fills his health while the ragdoll stands in for him. If the body kept the 30 it
    // went down with and handed that back, the final check would fail.
    armour->ResurrectHealth();  // the kit's button
    EXPECT_EQ(ShopManager::GetBIValue(kHealthKitId, false), 0);
    // Steps at most 600 frames of 0.02 s, 12 s in all, and stops on the first frame he is active,
    // so his health is read as he gets up and not after later changes.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 600 && !hero.Owner().ActiveSelf(); ++i) Frames(1, 0.02);
        return hero.Owner().ActiveSelf();
    }()) << "he gets up";
    EXPECT_FLOAT_EQ(hero.Health.Current, hero.Health.Max);
}
