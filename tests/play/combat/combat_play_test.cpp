// The hero's fists and pistol in the city, fought with the on-screen Fire control (key F).
#include <gtest/gtest.h>

#include "content/characters/cast.h"
#include "content/city/city_plan.h"
#include "content/effects/combat_effects.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/skeleton.h"
#include "content/weapons/hero_weapons.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/explosion.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "play/combat/combat_fixture.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Hero;
using play::InGame;
using play::Play;
using namespace combat_play;

namespace {
constexpr float kFistDamage = 10;    ///< the fists' authored blow
constexpr float kPistolDamage = 20;  ///< the pistol's authored shot

}  // namespace

TEST(CombatPlay, AFistFightTakesTheBlowsDamageTimesTheMeleeStatEachPunch) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    Game::WeaponController& weapons = Weapons(hero);
    ASSERT_NE(weapons.CurrentWeapon(), nullptr);
    EXPECT_EQ(weapons.CurrentWeapon()->Name, "Fists");
    Game::HitEntity& target = PlaceTarget(hero, hero.Owner().Forward(), 0.75f);
    p.Seconds(0.2);

    const float blow = kFistDamage * hero.stats.GetPlayerStat(Game::StatsList::MeleeWeaponDamage);
    int landed = 0;
    for (int punch = 0; punch < 4; ++punch) {
        const float before = target.Health.Current;
        p.KeyDown(Key::F);
        p.Seconds(0.3);
        if (punch == 1) p.Picture("combat_fist_fight");
        p.KeyUp(Key::F);
        p.Seconds(0.4);
        const float lost = before - target.Health.Current;
        if (lost > 0) {
            ++landed;
            EXPECT_FLOAT_EQ(lost, blow) << "punch " << punch << ": one window hits once";
        }
    }
    EXPECT_GE(landed, 3) << p.Describe();
    EXPECT_EQ(target.LastHitOwner.TryGet(), &hero);
    EXPECT_EQ(target.LastDamageType, Game::DamageType::MeleeHit);
}

TEST(CombatPlay, AGunfightSpendsRoundsReloadsFromTheReserveAndRunsDry) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    Game::WeaponController& weapons = Weapons(hero);
    // The weapon button steps fists, bat, pistol.
    for (int press = 0; press < 2; ++press) {
        p.Press(Key::Z);
        p.Frames(2);
    }
    EXPECT_EQ(weapons.currentSlotIndex, Content::Weapons::HeroSlot::Additional);
    auto* pistol = dynamic_cast<Game::RangedWeapon*>(weapons.CurrentWeapon());
    ASSERT_NE(pistol, nullptr);
    const int magazine = pistol->AmmoCartridgeCapacity;
    EXPECT_EQ(pistol->AmmoInCartridgeCount(), magazine) << "taken in hand loaded";
    const int reserve = pistol->Reserve();
    ASSERT_GT(reserve, 0);

    // Down the camera's line, where the crosshair points.
    Game::HitEntity& target = PlaceTarget(hero, engine::Camera::Main()->Owner().Forward(), 5);
    p.Seconds(0.3);
    p.KeyDown(Key::F);
    p.Seconds(0.5);
    p.Picture("combat_gunfight");
    ASSERT_TRUE(p.Until(8, [&] { return pistol->IsRecharging; })) << p.Describe();
    p.KeyUp(Key::F);
    EXPECT_EQ(pistol->ammoInCartridgeCount, 0);
    const float lost = kTargetHealth - target.Health.Current;
    EXPECT_GT(lost, 0) << p.Describe();
    EXPECT_FLOAT_EQ(std::fmod(lost, kPistolDamage), 0) << "each hit deals the pistol's damage";
    EXPECT_EQ(target.LastDamageType, Game::DamageType::Bullet);

    ASSERT_TRUE(p.Until(3, [&] { return !pistol->IsRecharging; }));
    EXPECT_EQ(pistol->ammoInCartridgeCount, magazine);
    EXPECT_EQ(pistol->Reserve(), reserve - magazine);
    EXPECT_EQ(pistol->AmmoCountText(), std::to_string(magazine) + " / " + std::to_string(reserve - magazine));

    // Run dry: empty the reserve, shoot the cartridge out, and the gun stays idle and empty.
    Game::AmmoManager::Instance()->GetContainer(Game::AmmoTypes::mm9)->ammoCount = 0;
    p.KeyDown(Key::F);
    ASSERT_TRUE(p.Until(8, [&] { return pistol->ammoInCartridgeCount == 0; })) << p.Describe();
    p.Seconds(1.5);
    p.KeyUp(Key::F);
    EXPECT_FALSE(pistol->IsRecharging);
    EXPECT_EQ(pistol->AmmoCountText(), "0 / 0");
    EXPECT_EQ(pistol->GetRangedAttackState(), Game::RangedAttackState::Idle);
}

TEST(CombatPlay, TheBatHitsHarderThanAFistAndABlastHurtsLessFartherOut) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    Game::WeaponController& weapons = Weapons(hero);
    p.Press(Key::Z);
    p.Frames(2);
    auto* bat = dynamic_cast<Game::MeleeWeapon*>(weapons.CurrentWeapon());
    ASSERT_NE(bat, nullptr);
    Game::HitEntity& target = PlaceTarget(hero, hero.Owner().Forward(), 0.8f);
    p.Seconds(0.2);
    const float blow = bat->Damage * hero.stats.GetPlayerStat(Game::StatsList::MeleeWeaponDamage);
    float lost = 0;
    for (int swing = 0; swing < 3 && lost == 0; ++swing) {
        p.KeyDown(Key::F);
        p.Seconds(0.4);
        p.KeyUp(Key::F);
        p.Seconds(0.6);
        lost = kTargetHealth - target.Health.Current;
    }
    EXPECT_FLOAT_EQ(lost, blow) << p.Describe();

    // No launcher yet: a rocket's blast is set off beside two opponents, one near and one farther out.
    const engine::Vec3 at = hero.Owner().Position() + hero.Owner().Forward() * 8.0f;
    Game::HitEntity& near = PlaceTarget(hero, hero.Owner().Forward(), 10);
    Game::HitEntity& far = PlaceTarget(hero, hero.Owner().Forward(), 14);
    p.Seconds(0.2);
    auto& blast = Game::GlobalComponent::PoolManager::Instance().GetFromPool<Game::Explosion>(
        Content::Effects::RocketExplosionTemplate(), at);
    blast.Init(&hero);
    p.Frames(4);
    p.Picture("combat_explosion");
    const float nearLost = kTargetHealth - near.Health.Current;
    const float farLost = kTargetHealth - far.Health.Current;
    EXPECT_GT(nearLost, farLost) << p.Describe();
    EXPECT_GT(farLost, 0);
    EXPECT_LT(nearLost, 100);
}
