// Each kind of pickup lying in the city, walked over by the hero, and what it gives him.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/people/people.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/weapon.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/items/collections.h"
#include "game/items/items_manager.h"
#include "game/items/kits.h"
#include "game/items/pick_up_manager.h"
#include "game/items/pickups.h"
#include "game/items/stuff_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/npc/smart_humanoid_weapon_controller.h"
#include "game/player/player.h"
#include "game/player/stats_manager.h"
#include "game/shop/shop_manager.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

using engine::Vec3;
using play::Hero;
using play::Play;
using play::Walker;

namespace {

Game::GlobalComponent::ObjectRespawner& Spot(Play& p, const std::string& name) {
    for (auto* r : p.Engine().FindObjectsOfType<Game::GlobalComponent::ObjectRespawner>(true))
        if (r->Owner().Name() == name) return *r;
    throw std::runtime_error("no pickup spot " + name);
}

/// Walks onto the spot's pickup; gives how much `value` rose in the frame it was taken, or NaN when it stayed.
float WalkOver(Play& p, Game::GlobalComponent::ObjectRespawner& spot, const std::function<float()>& value) {
    engine::SceneObject* pickup = spot.ControlledObject();
    if (!pickup) {
        ADD_FAILURE() << spot.Owner().Name() << " holds no pickup";
        return NAN;
    }
    const Vec3 at = pickup->Position();
    float before = value();
    Walker walk(p);
    const bool taken = walk.To(at, 15, 0.2f, [&] {
        if (!pickup->ActiveInHierarchy()) return true;
        before = value();
        return false;
    });
    if (!taken || pickup->ActiveInHierarchy()) return NAN;
    return value() - before;
}

/// Steps off to the side, so that the next walk onto the spot enters its trigger again.
void StepAside(Play& p, Game::GlobalComponent::ObjectRespawner& spot) {
    Walker walk(p);
    walk.To(spot.Owner().Position() + Vec3{4, 0, 0}, 5, 0.5f);
}

bool FeedShows(Play& p, const std::string& words) {
    return p.Until(3, [&] {
        for (auto* text : p.Engine().FindObjectsOfType<engine::ui::Text>())
            if (text->Owner().ActiveInHierarchy() && text->GetText().find(words) != std::string::npos) return true;
        return false;
    });
}

}  // namespace

TEST(PickupKindsPlay, ArmourHealthStaminaAndRoundsByTheStartEachGiveTheirOwn) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p));
    Game::Player& hero = Hero(p);

    // Body armour: one kit comes and fills the armour at once, so the kit count ends where it was.
    auto* armour = Game::PowerShield::BodyArmorManager::Instance();
    ASSERT_NE(armour, nullptr);
    const Game::Items::GameItem* kit = Game::PickUps::PickUpManager::Instance().BodyArmorGameItem;
    ASSERT_NE(kit, nullptr);
    const int kits = Game::ShopManager::GetBIValue(kit->ID, kit->ShopVariables.gemPrice);
    armour->BodyArmor.Setup(30, armour->BodyArmor.Max);  // worn down in an earlier fight
    EXPECT_FALSE(std::isnan(WalkOver(p, Spot(p, "StartArmour"), [&] { return armour->BodyArmor.Current; })));
    EXPECT_EQ(armour->BodyArmor.Current, armour->BodyArmor.Max);
    EXPECT_EQ(Game::ShopManager::GetBIValue(kit->ID, kit->ShopVariables.gemPrice), kits);

    // A health pack waits while the hero is well, and heals 40 % of his health once he is hurt.
    auto& health = Spot(p, "StartHealth");
    EXPECT_TRUE(std::isnan(WalkOver(p, health, [&] { return hero.Health.Current; })))
        << "a pack is not taken at full health";
    ASSERT_NE(health.ControlledObject(), nullptr);
    StepAside(p, health);
    hero.Health.Setup(0.3f * hero.Health.Max, hero.Health.Max);
    const float healed = WalkOver(p, health, [&] { return hero.Health.Current; });
    EXPECT_NEAR(healed, std::trunc(0.4f * hero.Health.Max), 1.0f);
    p.Picture("pickup_health_taken");

    // Energy: 35 stamina at once, on top of what the bar refills by itself.
    auto* stats = Game::StatsManager::Instance;
    ASSERT_NE(stats, nullptr);
    stats->stamina.Setup(10, stats->stamina.Max);
    EXPECT_NEAR(WalkOver(p, Spot(p, "StartEnergy"), [&] { return stats->stamina.Current; }), 35, 1);

    // A pack of 9 mm rounds: one stack into the reserve that the pistol fires from.
    auto* ammo = Game::AmmoManager::Instance();
    ASSERT_NE(ammo, nullptr);
    Game::JointAmmoContainer* rounds = ammo->GetContainer(Game::AmmoTypes::mm9);
    ASSERT_NE(rounds, nullptr);
    const float added = WalkOver(p, Spot(p, "StartAmmo"), [&] { return float(rounds->AmmoCount()); });
    EXPECT_EQ(added, rounds->GameItemAmmo.PerStackAmount);
    EXPECT_TRUE(FeedShows(p, "mm9"));
}

TEST(PickupKindsPlay, AGunInAYardIsOwnedAndInHandsOnceAndItsPlaceCountsAsFound) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p));
    auto& spot = Spot(p, "WeaponElement");
    const Game::Items::GameItem* gun = Game::Items::ItemsManager::Instance()->GetItem(314);
    ASSERT_NE(gun, nullptr);
    ASSERT_FALSE(Game::ShopManager::BoughtAlredy(*gun));

    // The yard is across the city: he is put at its gate, as the sectors round it come in.
    Game::Player& hero = Hero(p);
    const Vec3 at = spot.Owner().Position();
    hero.Teleport(at + Vec3{0, 0.2f, -5}, engine::LookRotation(Vec3{0, 0, 1}));
    ASSERT_TRUE(p.Until(6, [&] { return spot.ControlledObject() != nullptr; }));
    p.Seconds(1);  // the camera settles behind him
    p.Picture("pickup_weapon_ahead");
    EXPECT_FALSE(std::isnan(WalkOver(p, spot, [] { return 0.0f; })));
    EXPECT_TRUE(Game::ShopManager::BoughtAlredy(*gun));
    EXPECT_TRUE(Game::Items::StuffManager::AlredyEquiped(*gun)) << "the gun goes into a free slot";
    EXPECT_TRUE(FeedShows(p, gun->ShopVariables.Name));
    EXPECT_TRUE(spot.isTaken);

    // A found element stays found: after a restart its place is empty.
    p.Restart();
    ASSERT_TRUE(play::EnterCity(p));
    auto& again = Spot(p, "WeaponElement");
    EXPECT_TRUE(again.isTaken);
    Hero(p).Teleport(at + Vec3{0, 0.2f, -5}, engine::LookRotation(Vec3{0, 0, 1}));
    p.Seconds(4);
    EXPECT_EQ(again.ControlledObject(), nullptr);
    EXPECT_TRUE(Game::ShopManager::BoughtAlredy(314));
}

TEST(PickupKindsPlay, AnArmedManShotDeadLeavesRoundsForHisGunThatTheHeroPicksUp) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p));
    Game::Player& hero = Hero(p);
    const Vec3 ahead = hero.Owner().Position() + engine::Normalized(engine::Flat(hero.Owner().Forward())) * 5.0f;
    auto& body = Game::GlobalComponent::PoolManager::Instance().GetFromPool(Content::People::PoliceTemplate(),
                                                                            ahead + Vec3{0, 0.1f, 0});
    auto& officer = *body.Get<Game::BaseNPC>();
    auto* brain =
        dynamic_cast<Game::SmartHumanoidController*>(officer.ChangeController(Game::BaseNPC::NPCControllerType::Smart));
    ASSERT_NE(brain, nullptr);
    auto* weapons = brain->WeaponController.TryGet();
    ASSERT_TRUE(weapons && weapons->ActivateWeaponByType(Game::WeaponArchetype::Ranged));
    const Game::AmmoTypes kind = weapons->CurrentWeapon()->AmmoType;
    Game::BaseStatusNPC& status = *officer.StatusNpc;
    p.Frames(2);
    const Vec3 fell = officer.Owner().Position();
    status.OnHit(Game::DamageType::Instant, engine::Ref<Game::HitEntity>(&hero), 1e6f, fell, Vec3{0}, 0);
    ASSERT_TRUE(status.IsDead());
    p.Frames(2);

    Game::PickUps::BulletsPickup* dropped = nullptr;
    for (auto* pickup : p.Engine().FindObjectsOfType<Game::PickUps::BulletsPickup>())
        if (pickup->Owner().ActiveInHierarchy() && pickup->BulletType == kind &&
            glm::length(engine::Flat(pickup->Owner().Position() - fell)) < 2)
            dropped = pickup;
    ASSERT_NE(dropped, nullptr) << "no rounds by his body";

    Game::JointAmmoContainer* reserve = Game::AmmoManager::Instance()->GetContainer(kind);
    ASSERT_NE(reserve, nullptr);
    const int before = reserve->AmmoCount();
    Walker walk(p);
    EXPECT_TRUE(walk.To(dropped->Owner().Position(), 15, 0.2f, [&] { return !dropped->Owner().ActiveInHierarchy(); }));
    EXPECT_EQ(reserve->AmmoCount(), before + reserve->GameItemAmmo.PerStackAmount);
}
