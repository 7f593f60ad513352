// The weapon holder's slots and damage, guns' cartridges and reloads, swings' windows, reserves and the shot ray.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/explosion.h"
#include "game/combat/factions.h"
#include "game/combat/hit_effects.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_choice.h"
#include "game/combat/weapon_controller.h"
#include "game/core/base_profile.h"
#include "game/core/game_layers.h"
#include "game/core/quality_manager.h"
#include "game/items/player_store_profile.h"
#include "game/player/hit_entity.h"

using namespace Game;
using engine::Vec3;

namespace {

// Exercises combat code end to end: a test builds scene objects, sets weapon or faction fields,
// steps frames and then reads back state, health or the stored profile. CombatTest supplies
// entities and guns, and FactionsTest adds a relations manager on top of it. Timing is counted in
// frames of a thirtieth of a second, so delays are checked a little before and a little after they
// end. Loadouts, ammunition and standings pass through the profile store, and several tests load
// them again to tell what was saved from what was only held in memory. Physics has to be added
// before the tests that cast rays or set off blasts.
WeaponSlot Slot(WeaponSlotTypes type, engine::SceneObject* at = nullptr, int unlock = 0) {
    WeaponSlot s;
    s.WeaponSlotType = type;
    s.Placeholder = at;
    s.BuyToUnlock = unlock;
    return s;
}

// Entity() sets position and faction before it calls Initialization() by hand, so a test can read
// the entity's health at once, without stepping a frame first.
class CombatTest : public test::PlayerFixture {
protected:
    HitEntity& Entity(const std::string& name, Faction side, const Vec3& at = Vec3{0}) {
        auto& o = Object(name);
        o.SetPosition(at);
        auto& e = o.Add<HitEntity>();
        e.Faction = side;
        e.Initialization();
        return e;
    }
    /// A gun without a reserve container, as NPCs and vehicles carry them.
    RangedWeapon& Gun(int capacity, int cartridge, int reserve) {
        auto& o = Object("Gun");
        // The muzzle child goes in before the gun, under the name the gun class publishes. Tests
        // later move g.Muzzle without checking it for null.
        o.AddChild(RangedWeapon::MuzzleName);
        auto& g = o.Add<RangedWeapon>();
        g.AmmoCartridgeCapacity = capacity;
        // At 30 frames a second the attack delay is 3 frames and the reload 15. The frame counts
        // in the gun tests are chosen around these two numbers.
        g.AttackDelay = 0.1f;
        g.RechargeDelay = 0.5f;
        Frames(1);
        // The counts are written after the first frame, so nothing the gun does at its start can
        // replace the numbers a test asked for.
        g.ammoInCartridgeCount = cartridge;
        g.AmmoOutOfCartridgeCount = reserve;
        return g;
    }
};

TEST(WeaponSlots, EachWeaponTypeGoesToItsSlotType) {
    struct Row {
        int type;
        WeaponSlotTypes slot;
    };
    // Types are plain ints cast to the enum. Two pairs share a slot type, 1 with 5 and 2 with 4,
    // and the two end rows differ: -1 gives None while 9 gives Universal.
    const Row rows[] = {{-1, WeaponSlotTypes::None},      {0, WeaponSlotTypes::Melee},
                        {1, WeaponSlotTypes::Additional}, {2, WeaponSlotTypes::Main},
                        {3, WeaponSlotTypes::Heavy},      {4, WeaponSlotTypes::Main},
                        {5, WeaponSlotTypes::Additional}, {9, WeaponSlotTypes::Universal}};
    struct Probe : MeleeWeapon {};
    for (const Row& r : rows) {
        // The weapon stands on the stack without a scene object, so the mapping has to work from
        // its fields alone.
        Probe w;
        w.Type = static_cast<WeaponTypes>(r.type);
        EXPECT_EQ(WeaponController::GetTargetSlot(w), r.slot) << "type " << r.type;
    }
}

TEST_F(CombatTest, AFreeSlotIsTheFirstOpenEmptyOneOfTheTypeOrUniversal) {
    WeaponSet set;
    using T = WeaponSlotTypes;
    set.Slots = {Slot(T::None), Slot(T::Melee), Slot(T::Universal, nullptr, 555), Slot(T::Universal), Slot(T::Main)};
    // Slot 4 matches Main exactly, yet 3 is returned: the search goes by index and does not prefer
    // an exact type over a universal slot.
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(T::Main), 3) << "the unbought universal slot is skipped";
    // Keys and values are parallel arrays: item 555 at index 0 goes with the count 1 at index 0.
    BaseProfile::StoreArray(std::vector<int32_t>{555}, "GemsBoughtItemsKeys");  // the shop owns the unlock item
    BaseProfile::StoreArray(std::vector<int32_t>{1}, "GemsBoughtItemsValues");
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(T::Main), 2) << "once bought, the earlier universal slot comes first";
    const engine::Template filled("Filled", [](engine::SceneObject&) {});
    // A prefab alone makes a slot count as taken. No instance is created here, and the prefab's
    // builder does nothing.
    for (auto& s : set.Slots) s.WeaponPrefab = filled;
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(T::Main), -1);
    // The valid indices are 0 to 4, so both sides of the range are tried. Null for -1 means the
    // "no free slot" result can be passed straight on.
    EXPECT_EQ(set.WeaponInSlot(-1), nullptr);
    EXPECT_EQ(set.WeaponInSlot(5), nullptr);
}

// EquipWeapon answers -1 when it refuses, otherwise the id of the item the slot held before, with
// 0 for an empty slot. Its last argument marks the equip as temporary.
TEST_F(CombatTest, EquippingRefusesBadSlotsAndALockedSetAndReturnsThePreviousItem) {
    auto& hero = Object("Holder");
    auto& hand = hero.AddChild("Hand");
    auto& holder = hero.Add<WeaponController>();
    holder.WeaponSet.Slots = {Slot(WeaponSlotTypes::None, &hand), Slot(WeaponSlotTypes::Melee, &hand),
                              Slot(WeaponSlotTypes::Additional, &hand)};
    // The builder lambda runs for the instance made on equipping, and adds the muzzle before the
    // gun as Gun() does.
    const engine::Template pistol("Pistol", [](engine::SceneObject& o) {
        o.AddChild(RangedWeapon::MuzzleName);
        o.Add<RangedWeapon>();
    });
    EXPECT_EQ(holder.EquipWeapon({8, pistol}, -1, false), -1) << "a negative index from a stored loadout";
    // One past the end: the holder has slots 0 to 2.
    EXPECT_EQ(holder.EquipWeapon({8, pistol}, 3, false), -1);
    EXPECT_EQ(holder.EquipWeapon({8, pistol}, 2, true), 0);
    auto* lent = dynamic_cast<RangedWeapon*>(holder.WeaponSet.Slots[2].WeaponInstance.TryGet());
    ASSERT_NE(lent, nullptr);
    EXPECT_FALSE(lent->IsFiniteAmmo) << "a lent gun never runs out";
    EXPECT_FALSE(lent->Owner().ActiveSelf()) << "hidden until chosen";
    EXPECT_EQ(*WeaponController::CurrentLoadout().Weapons.Find("WeaponSlot2"), 8) << "held in memory";
    // Loading replaces the loadout in memory with the stored one, which is how the test tells an
    // item merely held from one that was saved.
    PlayerStoreProfile::LoadLoadout();
    const int32_t* stored = WeaponController::CurrentLoadout().Weapons.Find("WeaponSlot2");
    EXPECT_TRUE(!stored || *stored == 0) << "a temporary equip saves nothing";
    // The lent item 8 is not reported as the previous one: it was never saved, and the reload
    // above dropped it from the loadout. Item 9 is equipped for good, so the next call returns 9.
    EXPECT_EQ(holder.EquipWeapon({9, pistol}, 2, false), 0);
    EXPECT_EQ(holder.EquipWeapon({11, pistol}, 2, false), 9);
    holder.LockWeponSet();
    // A locked set gives the same -1 as a bad index, so a caller cannot tell the two refusals
    // apart by the result.
    EXPECT_EQ(holder.EquipWeapon({10, pistol}, 2, false), -1);
    holder.UnlockWeponSet();
    holder.UnEquipWeapon(2);
    PlayerStoreProfile::LoadLoadout();
    EXPECT_EQ(*WeaponController::CurrentLoadout().Weapons.Find("WeaponSlot2"), 0) << "the key stays, holding 0";
    EXPECT_TRUE(holder.WeaponSlotIsEmpty(2));
}

TEST_F(CombatTest, TheWeaponButtonStepsOnFromTheWeaponInHand) {
    auto& hero = Object("Holder");
    auto& hand = hero.AddChild("Hand");
    auto& holder = hero.Add<WeaponController>();
    holder.WeaponSet.Slots = {Slot(WeaponSlotTypes::None, &hand), Slot(WeaponSlotTypes::Melee, &hand),
                              Slot(WeaponSlotTypes::Additional, &hand)};
    const engine::Template fists("Fists", [](engine::SceneObject& o) { o.Add<MeleeWeapon>(); });
    const engine::Template pistol("Pistol", [](engine::SceneObject& o) {
        o.AddChild(RangedWeapon::MuzzleName);
        o.Add<RangedWeapon>();
    });
    holder.EquipWeapon({0, fists}, 0, false);
    holder.EquipWeapon({1, fists}, 1, false);
    holder.EquipWeapon({8, pistol}, 2, false);
    holder.ChooseSlot(2);
    // A gun bought into the slot in hand puts the fists back in hand; the slot last chosen stays the gun's.
    holder.EquipWeapon({9, pistol}, 2, false);
    // An assertion rather than an expectation, because the steps below only mean something when
    // they start from slot 0.
    ASSERT_EQ(holder.CurrentWeapon(), holder.WeaponSet.Slots[0].WeaponInstance.TryGet());
    // Stepping from the slot last chosen, 2, would wrap round to 0 and leave the fists in hand, as
    // if the button had done nothing. Counting from the weapon in hand gives 1.
    WeaponChoiceButton::NextSlot(holder);
    EXPECT_EQ(holder.CurrentWeapon(), holder.WeaponSet.Slots[1].WeaponInstance.TryGet()) << "the slot after the fists";
    WeaponChoiceButton::NextSlot(holder);
    EXPECT_EQ(holder.CurrentWeapon(), holder.WeaponSet.Slots[2].WeaponInstance.TryGet());
    WeaponChoiceButton::NextSlot(holder);
    EXPECT_EQ(holder.CurrentWeapon(), holder.WeaponSet.Slots[0].WeaponInstance.TryGet()) << "round to the fists";
}

TEST_F(CombatTest, HitsThroughAHolderWithoutAPlayerDealTheWeaponsDamageUnchanged) {
    auto& holderObject = Object("Holder");
    HitEntity& self = *&holderObject.Add<HitEntity>();
    self.Faction = Faction::Gang;
    auto& hand = holderObject.AddChild("Hand");
    auto& holder = holderObject.Add<WeaponController>();
    // If the multiplier were applied, the victim would lose 45 instead of 15. It must stay out of
    // the sum while the holder has no player.
    holder.meleeWeaponDamageMultipler = 3;
    holder.WeaponSet.Slots = {Slot(WeaponSlotTypes::None, &hand)};
    const engine::Template club("Club", [](engine::SceneObject& o) { o.Add<MeleeWeapon>().Damage = 15; });
    holder.EquipWeapon({0, club}, 0, true);
    holder.Initialization();
    auto* melee = dynamic_cast<MeleeWeapon*>(holder.CurrentWeapon());
    ASSERT_NE(melee, nullptr);
    HitEntity& victim = Entity("Victim", Faction::Police, {0, 0, 1});
    const float before = victim.Health.Current;
    // The damage handlers are called directly in place of a swing, so no animation, trigger volume
    // or frame is involved and only the damage sum is tested.
    for (auto& h : melee->InflictDamageEvent) h(*melee, &self, &victim, Vec3{0}, Vec3{0, 0, 1}, 0);
    EXPECT_FLOAT_EQ(before - victim.Health.Current, 15);
}

TEST_F(CombatTest, AnEmptyCartridgeReloadsFromTheReserveAfterTheDelay) {
    RangedWeapon& g = Gun(30, 0, 10);
    // Asking for the state is what starts the reload; there is no separate call. Code that only
    // wants to look at the gun sets this off as well.
    EXPECT_EQ(g.GetRangedAttackState(), RangedAttackState::Recharge);
    EXPECT_TRUE(g.IsRecharging);
    Frames(10);  // a third of a second: still reloading
    // Asking again halfway must not restart the delay. The reload needs 15 frames and ends within
    // 10 + 8 = 18, whereas a restart here would leave only 8 of them.
    EXPECT_EQ(g.GetRangedAttackState(), RangedAttackState::Recharge);
    Frames(8);
    EXPECT_FALSE(g.IsRecharging);
    // The cartridge takes the smaller of its free room and the reserve: 30 places, 10 rounds, so
    // 10 go in and none are left.
    EXPECT_EQ(g.ammoInCartridgeCount, 10);
    EXPECT_EQ(g.Reserve(), 0);
    EXPECT_EQ(g.AmmoCountText(), "10 / 0");
    EXPECT_EQ(g.GetRangedAttackState(), RangedAttackState::Shoot);
}

TEST_F(CombatTest, AReloadCutShortBySwitchingTheGunOffStartsAgainWhenItIsBack) {
    RangedWeapon& g = Gun(30, 0, 10);
    EXPECT_EQ(g.GetRangedAttackState(), RangedAttackState::Recharge);
    Frames(5);
    g.Owner().SetActive(false);  // put away mid-reload: its holder died, or got into a car
    // Switching off has to clear the flag as well as stop the wait, or the gun would come back
    // marked as reloading with nothing left to finish it.
    EXPECT_FALSE(g.IsRecharging);
    g.Owner().SetActive(true);
    EXPECT_EQ(g.GetRangedAttackState(), RangedAttackState::Recharge);
    // Twenty frames are 0.67 s, enough for a whole new delay of 0.5 s. The full 10 rounds then
    // arrive, so the broken-off reload had taken nothing from the reserve.
    Frames(20);
    EXPECT_EQ(g.ammoInCartridgeCount, 10);
    EXPECT_EQ(g.GetRangedAttackState(), RangedAttackState::Shoot);
}

TEST_F(CombatTest, ADryGunStaysIdleAndALentOneFillsWithoutTouchingTheReserve) {
    RangedWeapon& dry = Gun(30, 0, 0);
    // With no rounds in the cartridge or the reserve the state is Idle, not Recharge, so no reload
    // begins that could not load anything.
    EXPECT_EQ(dry.GetRangedAttackState(), RangedAttackState::Idle);
    EXPECT_FALSE(dry.IsRecharging);
    dry.IsFiniteAmmo = false;
    // Called directly to skip the delay. With infinite ammunition it fills to the capacity of 30,
    // ignores the empty reserve, and the text then leaves the reserve out.
    dry.RechargeFinish();
    EXPECT_EQ(dry.ammoInCartridgeCount, 30);
    EXPECT_EQ(dry.Reserve(), 0);
    EXPECT_EQ(dry.AmmoCountText(), "30");
}

TEST_F(CombatTest, ADirectedShotSpendsOneRoundPerPullPacedByTheCoolDown) {
    engine->AddModule<engine::PhysicsModule>();
    Object("Targets").Add<Combat::TargetManager>();
    HitEntity& shooter = Entity("Shooter", Faction::Gang);
    HitEntity& enemy = Entity("Enemy", Faction::Police, {0, 0, 5});
    enemy.Owner().Add<engine::SphereCollider>(0.5f);
    RangedWeapon& g = Gun(5, 5, 0);
    g.Damage = 7;
    g.AttackDistance = 50;
    g.Muzzle->SetPosition({0, 0, 1});
    int hits = 0;
    // Assigning replaces the whole handler list, so this gun deals no damage here. The handler
    // only counts shots whose victim is this very enemy.
    g.InflictDamageEvent = {[&](Weapon&, engine::Ref<HitEntity>, engine::Ref<HitEntity> v, const Vec3&, const Vec3&,
                                float) { hits += v.TryGet() == &enemy ? 1 : 0; }};
    Frames(1);
    g.Attack(&shooter, Vec3{0, 0, 1});
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(g.ammoInCartridgeCount, 4);
    g.Attack(&shooter, Vec3{0, 0, 1});
    EXPECT_EQ(g.ammoInCartridgeCount, 4) << "the cool-down holds the second pull";
    // Four frames are 0.13 s, just past the 0.1 s delay. The pull before it came in the same frame
    // as the first shot and was dropped without spending a round.
    Frames(4);
    g.Attack(&shooter, Vec3{0, 0, 1});
    EXPECT_EQ(hits, 2);
}

TEST_F(CombatTest, AGunHoldsFireOnlyForAFriendOnTheCharacterLayer) {
    engine->AddModule<engine::PhysicsModule>();
    GameLayers::DefineLayers();
    HitEntity& shooter = Entity("Shooter", Faction::Gang);
    struct Row {
        Faction side;
        int layer;
        RangedAttackState state;
    };
    // The second and third rows each change one thing from the first, the faction or the layer,
    // which shows that both conditions are needed to hold fire.
    const Row rows[] = {{Faction::Gang, GameLayers::Character, RangedAttackState::ShootInFriendly},
                        {Faction::Police, GameLayers::Character, RangedAttackState::Shoot},
                        {Faction::Gang, GameLayers::Default, RangedAttackState::Shoot}};
    for (const Row& r : rows) {
        HitEntity& other = Entity("InSight", r.side, {0, 0, 5});
        other.Owner().SetLayer(r.layer);
        other.Owner().Add<engine::SphereCollider>(0.5f);
        RangedWeapon& g = Gun(5, 5, 0);
        g.AttackDistance = 50;
        g.Muzzle->SetPosition({0, 0, 1});
        // No attack passes the shooter in here, so the gun must be told its owner to judge who is
        // a friend.
        g.SetWeaponOwner(&shooter);
        Frames(1);
        EXPECT_EQ(g.GetRangedAttackState(), r.state) << "layer " << r.layer;
        EXPECT_EQ(g.FriendInSight(), r.state == RangedAttackState::ShootInFriendly ? &other : nullptr)
            << "the friend held for is the one in the line";
        // Each row puts its target at the same place in the line of fire. One left standing would
        // catch the next row's ray, so both objects go at once instead of at a later frame.
        engine->DestroyImmediate(other.Owner());
        engine->DestroyImmediate(g.Owner());
    }
}

TEST_F(CombatTest, ARoundIntoAWallThrowsSparksThereAndAKillingOneThrowsTheKillBlood) {
    engine->AddModule<engine::PhysicsModule>();
    QualityManager::SetQualityLevel(QualityManager::HighQualityLevelIndex);
    Object("Targets").Add<Combat::TargetManager>();
    // The type T appears only in the return value and cannot be deduced, hence the explicit
    // operator() calls below. The emitter is set to stay silent by itself, so any particle seen
    // later was asked for by the effect.
    const auto effect = [&]<class T>(const char* name) -> std::pair<T*, engine::ParticleSystem*> {
        auto& o = Object(name);
        auto& burst = o.AddChild("Burst").Add<engine::ParticleSystem>();
        burst.PlayOnEnable = false;
        burst.Looping = false;
        burst.RatePerSecond = 0;
        // Five, so that the single drop counted at the end shows that the effect emits drops
        // itself and does not play the whole burst.
        burst.BurstCount = 5;
        return {&o.Add<T>(), &burst};
    };
    auto [sparks, sparkBurst] = effect.operator()<SparksSFX>("Ricochet");
    auto [blood, bloodDrops] = effect.operator()<BloodSFX>("KillBlood");
    HitEntity& shooter = Entity("Shooter", Faction::Gang);
    // The wall is 0.2 deep and centred at z = 6, so its near face is at 5.9. It reaches only to x
    // = 1, clear of the enemy at x = 3.
    Object("Wall").Add<engine::BoxCollider>(Vec3{2, 2, 0.2f}).Owner().SetPosition({0, 0, 6});
    HitEntity& enemy = Entity("Enemy", Faction::Police, {3, 0, 5});
    enemy.Owner().Add<engine::SphereCollider>(0.5f);
    // With 6 damage a round, the first hit leaves 4 of 10 and the second kills, which gives one
    // wound and one killing blow to compare.
    enemy.Health.Setup(10, 10);
    RangedWeapon& g = Gun(5, 5, 0);
    g.Damage = 6;
    g.AttackDistance = 50;
    // The handler uses the victim without a null check, so it relies on the gun not raising the
    // event for a round that strikes a bare wall.
    g.InflictDamageEvent = {[](Weapon& w, engine::Ref<HitEntity> by, engine::Ref<HitEntity> v, const Vec3& at,
                               const Vec3& dir, float) { v->OnHit(DamageType::Bullet, by, w.Damage, at, dir); }};
    Frames(1);
    // Both emitters are cleared after the first frame, so what is checked below comes from the
    // shots alone.
    sparkBurst->Stop(true);
    bloodDrops->Stop(true);

    g.Attack(&shooter, Vec3{0, 0, 1});
    EXPECT_TRUE(sparkBurst->IsPlaying()) << "the wall threw sparks";
    EXPECT_NEAR(sparks->Owner().Position().z, 5.9f, 0.05f) << "at the wall's face";
    g.Muzzle->SetPosition({3, 0, 0});
    Frames(4);
    g.Attack(&shooter, Vec3{0, 0, 1});
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_EQ(bloodDrops->ParticleCount(), 0) << "a wound shows the ordinary hit, not the kill";
    Frames(4);
    g.Attack(&shooter, Vec3{0, 0, 1});
    ASSERT_TRUE(enemy.IsDead());
    EXPECT_EQ(bloodDrops->ParticleCount(), 1) << "the killing blow: one drop from each idle emitter";
    // The enemy's centre is at z = 5 and its radius is 0.5, so the round enters at 4.5.
    EXPECT_NEAR(blood->Owner().Position().z, 4.5f, 0.05f);
}

TEST_F(CombatTest, TheShotRayTellsEnemiesFromFriendsAndTheShootersOwnBody) {
    engine->AddModule<engine::PhysicsModule>();
    Object("Factions").Add<FactionsManager>().NpcRelationsList = {
        {Faction::Civilian, Faction::Police, Relations::Friendly}};
    auto& targets = Object("Targets").Add<Combat::TargetManager>();
    HitEntity& shooter = Entity("Shooter", Faction::Police);
    shooter.Owner().Add<engine::SphereCollider>(0.5f, Vec3{0, 0, 0.2f});
    HitEntity& civilian = Entity("Civilian", Faction::Civilian, {0, 0, 4});
    civilian.Owner().Add<engine::SphereCollider>(0.5f);
    HitEntity& gang = Entity("Gang", Faction::Gang, {3, 0, 4});
    gang.Owner().Add<engine::SphereCollider>(0.5f);
    Frames(1);
    // The ray starts at z = 2, beyond the shooter's own sphere, which ends at 0.7. The relation
    // row names the civilian first, yet it covers a police shooter too.
    const auto& friendHit = targets.ShootFromAt(&shooter, {0, 0, 2}, {0, 0, 1}, 50);
    EXPECT_EQ(friendHit.TargetType, Combat::TargetType::Default);
    EXPECT_EQ(friendHit.HitEntity.TryGet(), &civilian) << "the friend is struck but not hurt";
    const auto& enemyHit = targets.ShootFromAt(&shooter, {3, 0, 2}, {0, 0, 1}, 50);
    // No row links the police with the gang, so the pair is merely neutral, and a neutral entity
    // still counts as an enemy target. Its near side is at z = 3.5, which is 1.5 from the start.
    EXPECT_EQ(enemyHit.TargetType, Combat::TargetType::Enemy);
    EXPECT_NEAR(enemyHit.RayLength, 1.5f, 0.05f);
    // This ray starts behind the shooter, with the civilian further along the same line. The null
    // entity shows that the ray ends at the shooter's body instead of passing through to him.
    const auto& own = targets.ShootFromAt(&shooter, {0, 0, -2}, {0, 0, 1}, 50);
    EXPECT_EQ(own.TargetType, Combat::TargetType::Default);
    EXPECT_EQ(own.HitEntity.TryGet(), nullptr) << "one's own body stops the shot harmlessly";
    const auto& miss = targets.ShootFromAt(&shooter, {20, 0, 0}, {0, 0, 1}, 30);
    // None is kept for a ray that strikes nothing, while Default means something was struck but
    // not hurt. On a miss the length is the full range asked for.
    EXPECT_EQ(miss.TargetType, Combat::TargetType::None);
    EXPECT_FLOAT_EQ(miss.RayLength, 30);
}

TEST_F(CombatTest, ASwingArmsItsVolumeFromAFifthOfItsLengthToItsEnd) {
    auto& o = Object("Bat");
    auto& volume = o.AddChild("Volume");
    volume.Add<engine::SphereCollider>(0.2f).SetTrigger(true);
    auto& trigger = volume.Add<MeleeDamageTrigger>();
    auto& bat = o.Add<MeleeWeapon>();
    bat.MeleeAnimations = {{MeleeAttackState::DoubleArmHit1, trigger, 1.0f}};
    Frames(1);
    bat.Init();
    bat.MeleeAttack(MeleeAttackState::DoubleArmHit1);
    // The state names the swing that may start next, not the one under way. It is Idle during the
    // delay and offers the swing again once that is over.
    EXPECT_EQ(bat.GetMeleeAttackState(), MeleeAttackState::Idle) << "within the attack delay";
    Frames(5);  // 0.17 s
    // With a length of 1.0 s the volume arms at 0.2 s and disarms at 1.0 s. The checks after 5, 8
    // and 32 frames in all fall on either side of those moments.
    EXPECT_FALSE(trigger.Armed());
    Frames(3);  // 0.27 s
    EXPECT_TRUE(trigger.Armed());
    Frames(24);  // 1.07 s
    EXPECT_FALSE(trigger.Armed());
    EXPECT_EQ(bat.GetMeleeAttackState(), MeleeAttackState::DoubleArmHit1);
}

TEST_F(CombatTest, ReservesLoadFromTheStoreAndAStackAddedIsSavedAtOnce) {
    auto& root = Object("Ammo");
    auto add = [&](AmmoTypes type, int id, int count) {
        auto& c = root.AddChild(AmmoTypeName(type)).Add<JointAmmoContainer>();
        c.GameItemAmmo = {id, type, 30};
        c.ammoCount = count;
        return &c;
    };
    // The key is "OwnedItem" followed by the item id, so this value belongs to the container with
    // id 2 made below.
    BaseProfile::StoreValue<int32_t>(12, "OwnedItem2");
    JointAmmoContainer* kept = add(AmmoTypes::mm9, 1, 35);
    JointAmmoContainer* stored = add(AmmoTypes::cal12, 2, 35);
    JointAmmoContainer* small = add(AmmoTypes::Rocket, 3, 4);
    // The manager comes after its containers, since it picks up those already under its object and
    // loads their counts.
    auto& manager = root.Add<AmmoManager>();
    EXPECT_EQ(manager.GetContainer(AmmoTypes::mm9), kept);
    EXPECT_EQ(kept->ammoCount, 35) << "more than 20 rounds and nothing stored: kept";
    EXPECT_EQ(stored->ammoCount, 12);
    EXPECT_EQ(small->ammoCount, 0) << "20 or fewer take the stored value, even none";
    // The id 9 is new but the ammunition type is not. Containers are matched by type, so the one
    // with id 1 stays.
    manager.CreateContainer({9, AmmoTypes::mm9, 30});
    EXPECT_EQ(manager.GetContainer(AmmoTypes::mm9), kept) << "an authored reserve is not made twice";
    manager.AddAmmo(AmmoTypes::mm9);
    manager.AddAmmo(AmmoTypes::mm9);
    // Each call adds one stack of 30: 35 + 30 + 30 = 95.
    EXPECT_EQ(kept->ammoCount, 95);
    EXPECT_EQ(JointAmmoContainer::StoredCount(1), 95) << "picked-up rounds survive quitting";
}

TEST_F(CombatTest, ABlastFallsOffWithDistanceHitsEachEntityOnceAndAWallShields) {
    engine->AddModule<engine::PhysicsModule>();
    constexpr int kWallLayer = 14;
    HitEntity& near = Entity("Near", Faction::Gang, {0, 0, 5});
    // Three colliders on one entity: damage dealt per collider would come to about 92 instead of
    // 30.6.
    for (float x : {-0.2f, 0.0f, 0.2f}) near.Owner().Add<engine::SphereCollider>(0.1f, Vec3{x, 0, 0});
    HitEntity& hidden = Entity("Hidden", Faction::Gang, {5, 0, 0});
    // Its near side is 4.9 m from the blast too, so without the wall it would lose as much as the
    // other entity.
    hidden.Owner().Add<engine::SphereCollider>(0.1f);
    auto& wall = Object("Wall");
    wall.SetPosition({2.5f, 0, 0});
    wall.SetLayer(kWallLayer);
    wall.Add<engine::BoxCollider>(Vec3{0.2f, 3, 3});
    Frames(1);

    auto& blast = Object("Blast").Add<Explosion>();
    // The mask must be set before Init, which deals the damage within the call: the health is read
    // right after it, with no frame between.
    blast.ExplosionBlockerLayerMask = engine::LayerMask::Of(kWallLayer);
    const float nearBefore = near.Health.Current, hiddenBefore = hidden.Health.Current;
    blast.Init(nullptr, 60, 10);
    // The nearest of its colliders is 4.9 m away: 51 % of the blast, once for all three.
    EXPECT_NEAR(nearBefore - near.Health.Current, 60 * (1 - 4.9f / 10), 0.05f);
    EXPECT_EQ(near.LastDamageType, DamageType::Explosion);
    EXPECT_FLOAT_EQ(hidden.Health.Current, hiddenBefore) << "the wall shields it";
}

class FactionsTest : public CombatTest {
protected:
    FactionsManager& Manager() {
        auto& m = Object("Factions").Add<FactionsManager>();
        // Both tables are filled before the frame, so they are in place when the manager starts
        // and takes its standings from them.
        m.NpcRelationsList = {{Faction::Civilian, Faction::Police, Relations::Friendly}};
        m.PlayerDefaultRelations = {{Faction::Gang, -10}};
        Frames(1);
        return m;
    }
};

TEST_F(FactionsTest, RelationsFollowTheTableThePlayersStandingAndItsThresholds) {
    FactionsManager& m = Manager();
    EXPECT_EQ(m.Relation(Faction::Police, Faction::NoneFaction), Relations::Neutral);
    EXPECT_EQ(m.Relation(Faction::Gang, Faction::Gang), Relations::Friendly);
    EXPECT_EQ(m.Relation(Faction::Player, Faction::Gang), Relations::Hostile) << "-10 is already hostile";
    EXPECT_EQ(m.Relation(Faction::Police, Faction::Civilian), Relations::Friendly) << "a row holds both ways";
    const size_t rows = m.NpcRelationsList.size();
    EXPECT_EQ(m.Relation(Faction::Mafia, Faction::Yakuza), Relations::Neutral);
    // A query can therefore lengthen the list. Do not hold references or iterators into it across
    // a call to Relation().
    EXPECT_EQ(m.NpcRelationsList.size(), rows + 1) << "an unlisted pair is added as neutral";
    m.ChangePlayerRelations(Faction::Mafia, 9.99f);
    EXPECT_EQ(m.GetPlayerRelations(Faction::Mafia), Relations::Neutral);
    // Given a relation instead of a number, the call moves the standing to that relation's
    // threshold. It goes from 9.99 to 10, where adding would give 19.99.
    m.ChangePlayerRelations(Faction::Mafia, Relations::Friendly);
    EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Mafia), 10);
}

TEST_F(FactionsTest, HittingAPedestrianIsOneCrimeAndThePoliceCalmDownAfterTwentyQuietSeconds) {
    FactionsManager& m = Manager();
    HitEntity& walker = Entity("Walker", Faction::Civilian);
    HitEntity& thug = Entity("Thug", Faction::Gang);
    for (int hit = 0; hit < 5; ++hit) m.PlayerAttackHuman(walker);
    m.PlayerAttackHuman(thug);
    EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Police), -1) << "charged once, and a gang member not at all";
    EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Civilian), -1) << "the police's friends think less of him";
    m.CommitedACrime();
    // The crime takes off one more point, from -1 to -2. A star stands for two points below zero,
    // so -2 shows 1 and -10 shows 5.
    EXPECT_FLOAT_EQ(FactionsManager::StarsFor(m.GetPlayerRelationsValue(Faction::Police)), 1);
    Frames(30 * 19);
    EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Police), -2) << "still within the police's attention";
    // That makes 25 quiet seconds in all, which leaves room after the twentieth for the standing
    // to climb from -2 back to 0.
    Frames(30 * 6);
    EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Police), 0);
    EXPECT_FLOAT_EQ(FactionsManager::StarsFor(4), 0) << "a good standing shows no stars";
    EXPECT_FLOAT_EQ(FactionsManager::StarsFor(-10), 5);
}

TEST_F(FactionsTest, SavingSkipsThePoliceAndPedestriansAndATornStoreLosesOnlyItsTail) {
    FactionsManager& m = Manager();
    m.ChangePlayerRelations(Faction::Police, -4.0f);
    m.ChangePlayerRelations(Faction::Mafia, 3.0f);
    m.SavePlayerRelations();
    const auto factions = BaseProfile::ResolveArray<int32_t>(FactionsManager::PlayerRelationsFactionsArrayName);
    // Asserted because the loop below dereferences the optional.
    ASSERT_TRUE(factions);
    for (int32_t f : *factions) EXPECT_NE(static_cast<Faction>(f), Faction::Police);
    // The stored arrays are overwritten with two factions but a single value, as a save broken off
    // between the two would leave them.
    BaseProfile::StoreArray(std::vector<int32_t>{int32_t(Faction::Mafia), int32_t(Faction::Yakuza)},
                            FactionsManager::PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(std::vector<float>{5}, FactionsManager::PlayerRelationsValuesArrayName);
    // The first manager is switched off before another starts, so that the new one loads from the
    // store while no other is active. Mafia then reads 5, not the 3 saved earlier.
    m.Owner().SetActive(false);
    auto& again = Object("Again").Add<FactionsManager>();
    Frames(1);
    EXPECT_FLOAT_EQ(again.GetPlayerRelationsValue(Faction::Mafia), 5);
    EXPECT_FLOAT_EQ(again.GetPlayerRelationsValue(Faction::Yakuza), 0) << "no stored value: left at 0";
}

}  // namespace
