// The hero's fists and pistol in the city, fought with the on-screen Fire control (key F).
#include <gtest/gtest.h>

#include "content/characters/cast.h"
#include "content/city/city_plan.h"
#include "content/effects/combat_effects.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/skeleton.h"
#include "content/people/brains.h"
#include "content/weapons/hero_weapons.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/explosion.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/core/base_profile.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/core/sound_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/smart_humanoid_weapon_controller.h"
#include "game/npc/specific_npc_links.h"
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

// Compares the target's health around each punch, so that a double hit shows up as twice the blow
// instead of being lost in a total.
TEST(CombatPlay, AFistFightTakesTheBlowsDamageTimesTheMeleeStatEachPunch) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    Game::WeaponController& weapons = Weapons(hero);
    ASSERT_NE(weapons.CurrentWeapon(), nullptr);
    EXPECT_EQ(weapons.CurrentWeapon()->Name, "Fists");
    // Three quarters of a metre is arm's length; the target is placed along the hero's own facing,
    // so he needs no turn to reach it.
    Game::HitEntity& target = PlaceTarget(hero, hero.Owner().Forward(), 0.75f);
    p.Seconds(0.2);

    // The stat is read from the hero rather than written here: at a stat of 1.5 a blow would take
    // 10 * 1.5 = 15.
    const float blow = kFistDamage * hero.stats.GetPlayerStat(Game::StatsList::MeleeWeaponDamage);
    int landed = 0;
    // Four punches of 0.3 s held and 0.4 s released; the release lets one swing end before the
    // next health reading is taken.
    for (int punch = 0; punch < 4; ++punch) {
        const float before = target.Health.Current;
        p.KeyDown(Key::F);
        p.Seconds(0.3);
        if (punch == 1) p.Picture("combat_fist_fight");
        p.KeyUp(Key::F);
        p.Seconds(0.4);
        const float lost = before - target.Health.Current;
        // A punch that misses costs nothing and is let pass here; the count after the loop allows
        // one miss in four.
        if (lost > 0) {
            ++landed;
            EXPECT_FLOAT_EQ(lost, blow) << "punch " << punch << ": one window hits once";
        }
    }
    EXPECT_GE(landed, 3) << p.Describe();
    EXPECT_EQ(target.LastHitOwner.TryGet(), &hero);
    EXPECT_EQ(target.LastDamageType, Game::DamageType::MeleeHit);
}

// Follows one pistol through a full cartridge, a reload and an empty reserve. The order matters:
// the later counts are worked out from the magazine and reserve read at the start.
TEST(CombatPlay, AGunfightSpendsRoundsReloadsFromTheReserveAndRunsDry) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    Game::WeaponController& weapons = Weapons(hero);
    // The weapon button steps fists, bat, pistol.
    for (int press = 0; press < 2; ++press) {
        // The frames after each press let the game act on it before the next one, so two presses
        // make two steps.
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
    // The key is held until the empty gun starts to reload by itself, then let go, so that no
    // round of the new cartridge is spent before it is counted.
    ASSERT_TRUE(p.Until(8, [&] { return pistol->IsRecharging; })) << p.Describe();
    p.KeyUp(Key::F);
    EXPECT_EQ(pistol->ammoInCartridgeCount, 0);
    const float lost = kTargetHealth - target.Health.Current;
    // Needed beside the next check, since a loss of 0 is also a multiple of 20.
    EXPECT_GT(lost, 0) << p.Describe();
    // The number of hits is left open, as some rounds may miss: a loss of 60 leaves 0 and passes,
    // while 50 leaves 10 and fails.
    EXPECT_FLOAT_EQ(std::fmod(lost, kPistolDamage), 0) << "each hit deals the pistol's damage";
    EXPECT_EQ(target.LastDamageType, Game::DamageType::Bullet);

    ASSERT_TRUE(p.Until(3, [&] { return !pistol->IsRecharging; }));
    EXPECT_EQ(pistol->ammoInCartridgeCount, magazine);
    // The cartridge was empty, so the reload takes a whole magazine: with 12 in the gun and 36 in
    // reserve, 24 remain and the text reads "12 / 24". The reserve must hold at least one magazine
    // at the start for this to come out.
    EXPECT_EQ(pistol->Reserve(), reserve - magazine);
    EXPECT_EQ(pistol->AmmoCountText(), std::to_string(magazine) + " / " + std::to_string(reserve - magazine));

    // Run dry: empty the reserve, shoot the cartridge out, and the gun stays idle and empty.
    Game::AmmoManager::Instance()->GetContainer(Game::AmmoTypes::mm9)->ammoCount = 0;
    p.KeyDown(Key::F);
    ASSERT_TRUE(p.Until(8, [&] { return pistol->ammoInCartridgeCount == 0; })) << p.Describe();
    // The key stays down past the last round, so a reload or a shot that the empty gun wrongly
    // began would have time to show.
    p.Seconds(1.5);
    p.KeyUp(Key::F);
    EXPECT_FALSE(pistol->IsRecharging);
    EXPECT_EQ(pistol->AmmoCountText(), "0 / 0");
    EXPECT_EQ(pistol->GetRangedAttackState(), Game::RangedAttackState::Idle);
}

// Two separate measurements in one play: the bat's blow on a close target, then a blast between
// fresh targets that have their full health.
TEST(CombatPlay, TheBatHitsHarderThanAFistAndABlastHurtsLessFartherOut) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    Game::WeaponController& weapons = Weapons(hero);
    // One press steps from the fists to the bat.
    p.Press(Key::Z);
    p.Frames(2);
    auto* bat = dynamic_cast<Game::MeleeWeapon*>(weapons.CurrentWeapon());
    ASSERT_NE(bat, nullptr);
    Game::HitEntity& target = PlaceTarget(hero, hero.Owner().Forward(), 0.8f);
    p.Seconds(0.2);
    const float blow = bat->Damage * hero.stats.GetPlayerStat(Game::StatsList::MeleeWeaponDamage);
    float lost = 0;
    // Stops at the first swing that lands, with up to three tries. The loss is taken from full
    // health, so it is one swing's damage and can be compared with a single blow.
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
    // The pool hands over the explosion and Init starts it with the hero as its owner; the few
    // frames after it give the blast time to deal its damage.
    blast.Init(&hero);
    p.Frames(4);
    p.Picture("combat_explosion");
    const float nearLost = kTargetHealth - near.Health.Current;
    const float farLost = kTargetHealth - far.Health.Current;
    EXPECT_GT(nearLost, farLost) << p.Describe();
    EXPECT_GT(farLost, 0);
    // An upper bound far below the target's 1000 health, so the near loss is never cut short by
    // health running out.
    EXPECT_LT(nearLost, 100);
}

namespace {
using NpcType = Game::BaseNPC::NPCControllerType;

/// The nearest passer-by who runs from trouble and is still out walking.
Game::BaseNPC* NearestCoward(Play& p, const engine::Vec3& to) {
    Game::BaseNPC* best = nullptr;
    // Larger than any distance in the city, so the first passer-by who fits is taken; from then on
    // a nearer one replaces him. With nobody fitting, the result stays null and callers can wait
    // on it.
    float range = 1e9f;
    for (auto* npc : p.Engine().FindObjectsOfType<Game::BaseNPC>()) {
        const auto* status = npc->StatusNpc.TryGet();
        const auto* links = npc->SpecificNpcLinks.TryGet();
        // Missing links are tested before they are read, so the order of these conditions matters.
        // The pedestrian controller is what marks him as not yet startled.
        if (!status || status->Faction != Game::Faction::Civilian || status->IsDead() || !links ||
            links->SmartActionType != Game::ActionType::Coward || npc->CurrentControllerType() != NpcType::Pedestrian)
            continue;
        // The range and the passer-by are updated together; on equal distances the one found first
        // is kept.
        if (const float d = glm::length(npc->Owner().Position() - to); d < range) range = d, best = npc;
    }
    return best;
}
}  // namespace

// The passer-by's controller tells the story: Pedestrian before the shot, Smart after it, with his
// health unchanged.
TEST(CombatPlay, AShotThatHitsNobodyStillSendsAPasserByNearTheHeroRunning) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    ASSERT_TRUE(p.Until(3, [&] { return NearestCoward(p, hero.Owner().Position()); }));
    // Asked a second time because the wait above gives only a yes or no, not the passer-by
    // himself.
    Game::BaseNPC* npc = NearestCoward(p, hero.Owner().Position());
    for (int press = 0; press < 2; ++press) {  // fists, bat, pistol
        p.Press(Key::Z);
        p.Frames(2);
    }
    ASSERT_NE(dynamic_cast<Game::RangedWeapon*>(Weapons(hero).CurrentWeapon()), nullptr);
    // Six metres off, the passer-by in view but well aside of the crosshair.
    const engine::Vec3 from = npc->Owner().Position() + engine::Flat(npc->Owner().Right()) * 6.0f;
    const engine::Vec3 toNpc = engine::Normalized(engine::Flat(npc->Owner().Position() - from));
    // Turned 35 degrees off the passer-by at 6 m, the hero's facing line passes about 6 * sin 35 =
    // 3.4 m from him.
    const engine::Vec3 aside = engine::AngleAxis(35, engine::Axis::Up) * toNpc;
    hero.Teleport(from + engine::Vec3{0, 0.1f, 0}, engine::LookRotation(aside));
    p.Seconds(0.3);
    // Checked again after the teleport and the drawn gun: if either had already startled him, the
    // change below would prove nothing about the shot.
    ASSERT_EQ(npc->CurrentControllerType(), NpcType::Pedestrian);
    const float health = npc->StatusNpc->Health.Current;

    auto* pistol = dynamic_cast<Game::RangedWeapon*>(Weapons(hero).CurrentWeapon());
    const int rounds = pistol->AmmoCount();
    p.KeyDown(Key::F);
    // Held just long enough for a single round; the count below fails the play if the gun fired
    // twice or not at all.
    p.Seconds(0.2);
    p.KeyUp(Key::F);
    ASSERT_EQ(pistol->AmmoCount(), rounds - 1) << "one shot";
    ASSERT_TRUE(p.Until(2, [&] { return npc->CurrentControllerType() == NpcType::Smart; })) << p.Describe();
    EXPECT_EQ(npc->StatusNpc->Health.Current, health) << "nobody was hit: the report alone startled him";
}

// The same proof as for the shot, but with the fists he starts with, so the weapon button isn't
// pressed, and from half the distance.
TEST(CombatPlay, ASwingOfTheFistsAtNobodyStillSendsAPasserByBesideHimRunning) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    ASSERT_TRUE(p.Until(3, [&] { return NearestCoward(p, hero.Owner().Position()); }));
    Game::BaseNPC* npc = NearestCoward(p, hero.Owner().Position());
    ASSERT_EQ(Weapons(hero).CurrentWeapon()->Name, "Fists");
    // Three metres off, turned well away from him: the punches land on nothing.
    const engine::Vec3 from = npc->Owner().Position() + engine::Flat(npc->Owner().Right()) * 3.0f;
    // Points from the passer-by to the hero's new place, so the hero stands with his back to him.
    const engine::Vec3 away = engine::Normalized(engine::Flat(from - npc->Owner().Position()));
    hero.Teleport(from + engine::Vec3{0, 0.1f, 0}, engine::LookRotation(away));
    p.Seconds(0.3);
    ASSERT_EQ(npc->CurrentControllerType(), NpcType::Pedestrian);
    const float health = npc->StatusNpc->Health.Current;

    p.KeyDown(Key::F);
    p.Seconds(0.3);
    p.KeyUp(Key::F);
    // Looks for the change of controller for up to 2 s, as the passer-by needn't react in the
    // frame of the swing.
    ASSERT_TRUE(p.Until(2, [&] { return npc->CurrentControllerType() == NpcType::Smart; })) << p.Describe();
    EXPECT_EQ(npc->StatusNpc->Health.Current, health) << "nobody was hit: the swing alone startled him";
}

// Reads the volume of the audio sources directly, so no shot has to be fired or heard.
TEST(CombatPlay, TheHerosAndAGunmansShotsFollowTheSoundSettingAndFallSilentInAPause) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    const engine::AudioSource* shots = Weapons(hero).AudioSource.TryGet();
    ASSERT_NE(shots, nullptr);
    // A gunman's brain, out on the street before the change.
    auto& gunman = Game::GlobalComponent::PoolManager::Instance().GetFromPool<Game::SmartHumanoidWeaponController>(
        Content::People::SmartControllerTemplate());
    ASSERT_NE(gunman.WeaponAudio.TryGet(), nullptr);
    using Game::Managers::SoundManager;
    const float setting = SoundManager::GetSoundValue();
    SoundManager::SetSoundValue(0.3f);  // as the settings' sound slider does
    EXPECT_FLOAT_EQ(shots->Volume, 0.3f);
    EXPECT_FLOAT_EQ(gunman.WeaponAudio->Volume, 0.3f);
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(3);
    EXPECT_FLOAT_EQ(shots->Volume, 0) << "paused";
    ASSERT_TRUE(p.Tap("Resume"));
    p.Frames(3);
    // Back to the 0.3 set above: the pause must silence the source without losing the setting.
    EXPECT_FLOAT_EQ(shots->Volume, 0.3f) << "resumed";
    // Puts back the value read at the start, since the setting is reached through static calls and
    // not through this play's own objects.
    SoundManager::SetSoundValue(setting);
}

// Places an enemy where the resting sight already points, waits for the lock, then switches
// auto-aim off while he still stands there. The sight's return is therefore due to the switch and
// not to a lost target.
TEST(CombatPlay, TheSightLocksRedOntoAnEnemyAndTheAutoAimSwitchSendsItHomeAndIsKept) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    auto* targets = Game::Combat::TargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    ASSERT_TRUE(targets->CrosshairImage) << "the HUD has a sight";
    ASSERT_TRUE(targets->UseAutoAim) << "a fresh profile aims by itself";
    // Read before any enemy is placed, as the point from which the glide and the return are
    // measured.
    const engine::Vec2 home = targets->CrosshairStart;
    // Where the line through the sight's home passes chest high, or eight metres out when it does not come down.
    const engine::Ray sight = targets->GetCameraScreenPointToRay();
    const float chest = hero.Owner().Position().y + 1.2f;
    // Solves for the distance along the ray at which it reaches chest height: from 2.5 m up, with
    // a chest at 1.2 m and a slope of -0.1, that is -1.3 / -0.1 = 13 m. A ray that is nearly level
    // or rising would give a huge or negative distance, hence the fixed 8 m.
    const float along = sight.direction.y < -0.05f ? (chest - sight.origin.y) / sight.direction.y : 8.0f;
    const engine::Vec3 spot = sight.origin + sight.direction * along - hero.Owner().Position();
    // The spot is relative to the hero and PlaceTarget drops its height, so the flat length puts
    // the enemy upright on the ground straight below or above the point.
    Game::HitEntity& enemy = PlaceTarget(hero, spot, glm::length(engine::Flat(spot)));
    ASSERT_TRUE(p.Until(2, [&] { return targets->AutoAimTarget.TryGet() == &enemy.Owner(); })) << p.Describe();
    // The lock comes first; this second gives the sight time to glide and take its colour.
    p.Seconds(1);
    EXPECT_EQ(targets->CrosshairImage->Color, Game::Combat::TargetManager::kOnTargetColor);
    EXPECT_GT(glm::length(targets->CurrCrosshairPosition() - home), 0.01f) << "the sight glided onto him";
    p.Picture("combat_auto_aim");

    p.Press(Key::Y);
    p.Frames(2);
    EXPECT_FALSE(targets->UseAutoAim);
    // The default passed here is true, so false can come only from a stored value.
    EXPECT_FALSE(Game::BaseProfile::ResolveValue<bool>(Game::Combat::TargetManager::AutoAimKey, true)) << "kept";
    p.Seconds(1);
    // Compared exactly, so the sight must end on its home and not merely near it.
    EXPECT_EQ(targets->CurrCrosshairPosition(), home) << "the sight stays at home";
    EXPECT_EQ(targets->CrosshairImage->Color, targets->CrosshairColor);
}

namespace {
/// Steps the weapon button until a gun is in his hand (fists, bat, pistol: at most a round of the slots).
Game::RangedWeapon* TakeAGun(Play& p, Game::WeaponController& weapons) {
    // Looks at the weapon in hand afresh on each call; fists and bat fail the cast and give null.
    auto gun = [&] { return dynamic_cast<Game::RangedWeapon*>(weapons.CurrentWeapon()); };
    // The hand is checked before each press, so a gun already held is kept. After four presses
    // without one the result is null, which callers must check.
    for (int press = 0; press < 4 && !gun(); ++press) {
        p.Press(Key::Z);
        p.Frames(2);
    }
    return gun();
}
}  // namespace

// A death with the gun in hand, mid-burst, must not leave it silent: he comes back at the hospital and fires again.
TEST(CombatPlay, AfterADeathWithTheGunInHandItFiresAgain) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    Game::WeaponController& weapons = Weapons(hero);
    Game::RangedWeapon* pistol = TakeAGun(p, weapons);
    ASSERT_NE(pistol, nullptr);
    // The key stays down through the shots, the fall and the death, so that he dies while firing;
    // it is released only once he is dead.
    p.KeyDown(Key::F);
    p.Seconds(0.4);
    ASSERT_LT(pistol->AmmoInCartridgeCount(), pistol->AmmoCartridgeCapacity) << "he fired before the fall";

    // Lifted 70 m straight up, he dies of the fall.
    hero.Teleport(hero.Owner().Position() + engine::Vec3{0, 70, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(8, [&] { return hero.Dead; })) << p.Describe();
    p.KeyUp(Key::F);
    // Both conditions are needed: he must be alive again and his object active in the scene.
    ASSERT_TRUE(p.Until(12, [&] { return !hero.Dead && hero.Owner().ActiveInHierarchy(); })) << p.Describe();
    p.Seconds(6);  // the screen clears and he stands

    // Taken in hand again instead of reusing the earlier pointer, as he may come back holding
    // another weapon.
    Game::RangedWeapon* gun = TakeAGun(p, weapons);
    ASSERT_NE(gun, nullptr) << "the gun is his again";
    // A reload under way would change the count between the two readings.
    ASSERT_TRUE(p.Until(3, [&] { return !gun->IsRecharging; })) << p.Describe();
    const int before = gun->AmmoInCartridgeCount();
    ASSERT_GT(before, 0);
    p.KeyDown(Key::F);
    p.Seconds(1.5);
    p.KeyUp(Key::F);
    EXPECT_LT(gun->AmmoInCartridgeCount(), before) << "it fires: " << p.Describe();
}

// Compares the cartridge and reserve together, so rounds may move between the two over the restart
// but none may be gained or lost.
TEST(CombatPlay, TheRoundsLeftInTheGunInHandAreHisAfterAQuitAndRestart) {
    // The game from its first scene, whose services keep the counters and see the quit.
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    Game::RangedWeapon* pistol = TakeAGun(p, Weapons(hero));
    ASSERT_NE(pistol, nullptr);
    p.KeyDown(Key::F);
    // Waits for at least two rounds to be gone: from a cartridge of 12 it goes on at 10 or fewer.
    // A full gun would hide whether the partly used cartridge was kept.
    ASSERT_TRUE(p.Until(3, [&] { return pistol->AmmoInCartridgeCount() < pistol->AmmoCartridgeCapacity - 1; }));
    p.KeyUp(Key::F);
    p.Seconds(0.5);
    // The total is read with no reload running and rounds still in the gun, which is the case this
    // play is about.
    ASSERT_FALSE(pistol->IsRecharging);
    ASSERT_GT(pistol->AmmoInCartridgeCount(), 0) << "rounds left in the gun";
    const int rounds = pistol->AmmoCount();

    p.Restart();
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    // Hero and gun are looked up anew, because the pointers from before the restart belong to the
    // game that ended.
    Game::RangedWeapon* again = TakeAGun(p, Weapons(Hero(p)));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->AmmoCount(), rounds)
        << "cartridge " << again->AmmoInCartridgeCount() << ", reserve " << again->Reserve();
}

// Lowers the kept rounds first, then starts over through the menus; without that drop, an equal
// count at the end would show nothing.
TEST(CombatPlay, ANewGameStartsWithTheFirstGamesRoundsNotTheLastGamesLeft) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    Game::RangedWeapon* pistol = TakeAGun(p, Weapons(Hero(p)));
    ASSERT_NE(pistol, nullptr);
    const int firstRounds = pistol->AmmoCount();
    // A magazine shot out and reloaded: the reserve kept is lower now.
    p.KeyDown(Key::F);
    ASSERT_TRUE(p.Until(10, [&] { return pistol->IsRecharging; })) << p.Describe();
    p.KeyUp(Key::F);
    ASSERT_TRUE(p.Until(3, [&] { return !pistol->IsRecharging; }));
    // The cartridge has been refilled, so the drop is in the reserve: 12 + 36 = 48 at first
    // becomes 12 + 24 = 36.
    ASSERT_LT(pistol->AmmoCount(), firstRounds);

    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("MainMenu"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Yes"));
    // The scene's name alone isn't enough: the button must also be visible before it can be
    // tapped.
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Menu") && engine::ui::LocateControl("NewGameButton").visible; }))
        << p.Describe();
    ASSERT_TRUE(p.Tap("NewGameButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Game"); })) << p.Describe();
    p.Seconds(1);
    Game::RangedWeapon* fresh = TakeAGun(p, Weapons(Hero(p)));
    ASSERT_NE(fresh, nullptr);
    // Measured against the count read in the first game, so the play holds whatever number of
    // rounds a new player is given.
    EXPECT_EQ(fresh->AmmoCount(), firstRounds);
}
