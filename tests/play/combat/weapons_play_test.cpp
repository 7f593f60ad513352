// Every weapon of the game in the hero's hand, fired with the on-screen Fire control (key F) at an opponent.
#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/body/rig.h"
#include "content/weapons/hero_weapons.h"
#include "content/weapons/weapon_table.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/laser_tracer.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/hud/small_widgets.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "play/combat/combat_fixture.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using Game::WeaponNameList;
using namespace combat_play;
namespace W = Content::Weapons;

namespace {
constexpr float kMeleeDistance = 0.8f;  ///< m in front of the hero
constexpr float kGunDistance = 6;       ///< m down the crosshair
constexpr float kBlastDistance = 7;     ///< m; the blasts reach no farther than that round the round
constexpr float kAimStep = 12;          ///< px of look-pad drag at a time
constexpr float kAimHeight = 1.0f;      ///< m above the feet a lobbed round is aimed at

int HeroSlotOf(WeaponNameList name) {
    using S = Game::WeaponSlotTypes;
    if (name == WeaponNameList::Fists) return W::HeroSlot::Fists;
    if (name == WeaponNameList::Bat) return W::HeroSlot::Melee;
    if (name == WeaponNameList::Glock) return W::HeroSlot::Additional;
    switch (W::FindWeapon(name)->Slot) {
        case S::Melee:
            return W::HeroSlot::Melee;
        case S::Additional:
            return W::HeroSlot::Additional;
        case S::Main:
            return W::HeroSlot::Main;
        case S::Heavy:
            return W::HeroSlot::Heavy;
        default:
            return W::HeroSlot::Universal;
    }
}

W::WeaponKind KindOf(WeaponNameList name) {
    const W::WeaponRecord* r = W::FindWeapon(name);
    if (r) return r->Kind;
    return name == WeaponNameList::Glock ? W::WeaponKind::Gun : W::WeaponKind::Melee;
}

bool PaidInStamina(W::WeaponKind k) {
    return k == W::WeaponKind::Stamina || k == W::WeaponKind::Energy || k == W::WeaponKind::Eyes;
}

/// What one weapon did to the opponent and to the hero's means.
struct Outcome {
    float lost = 0;
    int roundsBefore = 0, roundsAfter = 0;
    float staminaBefore = 0, staminaAfter = 0;
    int beams = 0;              ///< beams lit just after the first pull
    float eyesFromHead = 1e9f;  ///< m from the head to the farther beam's start
};

/// The beams an energy gun has lit, and how far from the hero's head the fire eyes' beams leave.
void LookAtBeams(const Game::Player& hero, const Game::Weapon& weapon, Outcome& o) {
    const auto* tracer = weapon.Owner().Get<Game::LaserTracer>();
    if (!tracer) return;
    std::vector<const engine::LineRenderer*> lit{tracer->CurrentLaser()};
    if (const auto* eyes = dynamic_cast<const Game::FireEyesTracer*>(tracer)) lit.push_back(eyes->SecondLaser());
    const engine::SceneObject* head = hero.Owner().FindDeep(Content::Kit::BoneName(Content::Kit::Bone::Head));
    o.eyesFromHead = 0;
    for (const engine::LineRenderer* beam : lit) {
        if (!beam || beam->Positions.size() < 2) continue;
        ++o.beams;
        if (head) o.eyesFromHead = std::max(o.eyesFromHead, glm::distance(beam->Positions.front(), head->Position()));
    }
}

/// Height of the crosshair's line above the opponent's feet where it passes him.
float CrosshairHeightAt(const Game::HitEntity& target) {
    const auto* targets = Game::Combat::TargetManager::Instance();
    const engine::Vec2 cross = targets->CurrCrosshairPosition();
    const engine::Ray ray = engine::Camera::Main()->ViewportPointToRay({cross.x, cross.y, 0});
    const engine::Vec3 feet = target.Owner().Position();
    const float along = glm::dot(feet - ray.origin, engine::Normalized(engine::Flat(ray.direction)));
    const float flat = glm::length(engine::Flat(ray.direction));
    return ray.origin.y + ray.direction.y * (along / flat) - feet.y;
}

/// Drags the look pad down a little at a time until the crosshair sits on the opponent's belly; the drags made.
int AimAt(play::Play& p, const Game::HitEntity& target) {
    constexpr int kMostDrags = 20;
    int drags = 0;
    while (drags < kMostDrags && CrosshairHeightAt(target) > kAimHeight) {
        p.Drag({800, 400}, {800, 400 - kAimStep}, 0.2);
        p.Frames(3);
        ++drags;
    }
    return drags;
}

/// The picture on the attack button of the controls in sight.
const Game::AttackButtonIcon* OnScreenAttackButton(play::Play& p) {
    for (const auto* button : p.Engine().FindObjectsOfType<Game::AttackButtonIcon>())
        if (button->Owner().ActiveInHierarchy()) return button;
    return nullptr;
}

Outcome FireAt(play::Play& p, Game::Player& hero, Game::Weapon& weapon, W::WeaponKind kind) {
    const bool melee = kind == W::WeaponKind::Melee;
    const engine::Vec3 ahead = melee ? hero.Owner().Forward() : engine::Camera::Main()->Owner().Forward();
    const float distance = melee ? kMeleeDistance : kind == W::WeaponKind::Launcher ? kBlastDistance : kGunDistance;
    Game::HitEntity& target = PlaceTarget(hero, ahead, distance);
    p.Seconds(0.3);
    // A round that flies its own way is aimed like a player aims: the look pad pulls the crosshair onto the body.
    const int drags = kind == W::WeaponKind::Launcher ? AimAt(p, target) : 0;
    auto* gun = dynamic_cast<Game::RangedWeapon*>(&weapon);
    Outcome o;
    o.roundsBefore = gun ? gun->AmmoCount() : 0;
    o.staminaBefore = hero.stats.stamina.Current;
    for (int attempt = 0; attempt < 4 && target.Health.Current == kTargetHealth; ++attempt) {
        p.KeyDown(Key::F);
        p.Seconds(0.3);
        if (attempt == 0) {
            p.Picture("weapon_" + std::to_string(static_cast<int>(weapon.WeaponNameInList)));
            LookAtBeams(hero, weapon, o);
        }
        // The minigun spins its barrels up for half a second before its first round.
        p.Seconds(melee ? 0.1 : kind == W::WeaponKind::Minigun ? 1.5 : 0.5);
        p.KeyUp(Key::F);
        p.Seconds(melee ? 0.6 : 0.8);
    }
    o.lost = kTargetHealth - target.Health.Current;

    o.roundsAfter = gun ? gun->AmmoCount() : 0;
    o.staminaAfter = hero.stats.stamina.Current;
    for (int i = 0; i < drags; ++i) p.Drag({800, 400 - kAimStep}, {800, 400}, 0.2);  // and back up
    p.Engine().Destroy(target.Owner());
    // A grenade's burning patch goes out before the next opponent steps up.
    p.Seconds(kind == W::WeaponKind::Launcher ? 5 : 0.1);
    return o;
}

/// Arms the hero with each named weapon in turn and fires it with the Fire control at a fresh opponent.
void PlayEach(std::initializer_list<WeaponNameList> names) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = play::Hero(p);
    OutInTheOpen(p, hero);
    Game::WeaponController& weapons = Weapons(hero);
    for (WeaponNameList name : names) {
        SCOPED_TRACE(static_cast<int>(name));
        const engine::Template t = W::WeaponTemplate(name);
        ASSERT_TRUE(t) << "every name has a template";
        const int slot = HeroSlotOf(name);
        // Arranged: the weapon in its slot, in hand and loaded from a full reserve, and a full stamina bar.
        if (const W::WeaponRecord* r = W::FindWeapon(name); r && r->Ammo != Game::AmmoTypes::None)
            Game::AmmoManager::Instance()->GetContainer(r->Ammo)->ammoCount = 500;
        ASSERT_NE(weapons.EquipWeapon({W::WeaponItemId(name), t}, slot, false), -1);
        weapons.ChooseSlot(slot);
        p.Frames(3);
        Game::Weapon* weapon = weapons.CurrentWeapon();
        ASSERT_NE(weapon, nullptr);
        ASSERT_EQ(weapon->WeaponNameInList, name);
        hero.stats.stamina.Setup(hero.stats.stamina.Max, hero.stats.stamina.Max);
        const W::WeaponKind kind = KindOf(name);
        // The attack button shows a fist for a blow and a crosshair for a shot.
        const bool shoots = kind != W::WeaponKind::Melee;
        const Game::AttackButtonIcon* fire = OnScreenAttackButton(p);
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->ShotIcon->ActiveInHierarchy(), shoots) << weapon->Name;
        EXPECT_EQ(fire->BlowIcon->ActiveInHierarchy(), !shoots) << weapon->Name;

        const Outcome o = FireAt(p, hero, *weapon, kind);
        ASSERT_GT(o.lost, 0) << weapon->Name << " rounds " << o.roundsBefore << " -> " << o.roundsAfter << "\n"
                             << p.Describe();
        const float blow = kind == W::WeaponKind::Melee
                               ? weapon->Damage * hero.stats.GetPlayerStat(Game::StatsList::MeleeWeaponDamage)
                               : weapon->Damage;
        // A launcher's round adds its blast to the impact; every other hit is the weapon's own damage.
        if (kind != W::WeaponKind::Launcher) {
            EXPECT_NEAR(std::fmod(o.lost, blow), 0, 1e-3) << weapon->Name << " lost " << o.lost << " of " << blow;
        }
        if (kind == W::WeaponKind::Melee) continue;
        // Energy guns show their shot as a beam; the eyes as two, leaving the head.
        const W::WeaponRecord* record = W::FindWeapon(name);
        if (record && record->Sound == W::Voice::Laser) {
            EXPECT_EQ(o.beams, kind == W::WeaponKind::Eyes ? 2 : 1) << weapon->Name;
            if (kind == W::WeaponKind::Eyes) {
                EXPECT_LT(o.eyesFromHead, 0.15f) << "both beams leave the face";
            }
        }
        if (PaidInStamina(kind)) {
            EXPECT_LT(o.staminaAfter, o.staminaBefore) << weapon->Name;
        } else {
            EXPECT_LT(o.roundsAfter, o.roundsBefore) << weapon->Name;
        }
    }
}

}  // namespace

using N = WeaponNameList;

// The 26 weapons in three plays, so that they run side by side.
TEST(WeaponsPlay, TheFistsAndEveryHandWeaponHurtByTheirBlowTimesTheMeleeStat) {
    PlayEach({N::Fists, N::Baton, N::Bat, N::SmallKnife, N::Crowbar, N::GolfClub, N::Knife, N::Axe, N::PlasmaBlades});
}

TEST(WeaponsPlay, SidearmsRiflesAndShotgunsHurtByTheirDamageAndSpendRounds) {
    PlayEach(
        {N::Glock, N::Magnum, N::DesertEagle, N::Ak74, N::M4A1, N::PKM, N::Shotgun, N::ShortShotgun, N::SPAS, N::Uzi});
}

TEST(WeaponsPlay, LaunchersEnergyGunsTheFireEyesAndTheMinigunHurtAndSpendRoundsOrStamina) {
    // The fire eyes have no name of the list. The rocket goes last: its blast at this range throws the hero down.
    PlayEach({N::Launcher, N::Blaster, N::Lasergun, N::Railgun, N::FLASH, N::None, N::Minigun, N::RPG});
}

TEST(WeaponsPlay, TheShopListsEveryWeaponButTheFists) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("CategoryWeapons"));
    p.Frames(2);
    p.Picture("shop_weapons");
    for (int n = 1; n < 26; ++n) {
        const int id = W::WeaponItemId(static_cast<WeaponNameList>(n));
        EXPECT_TRUE(engine::ui::LocateControl("Item" + std::to_string(id)).found) << n;
    }
}
