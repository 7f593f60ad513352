/*
 * Implements what differs between item kinds: matching a shop search, updating catalogue-wide
 * extremes, limiting purchases and switching powers on or off. Searches arrive as untyped values,
 * and a match needs the exact type as well as an equal value. Abilities act on the current hero
 * and its animation controller, looked up on each call, and skip whichever is absent.
 */
#include "game/items/item_kinds.h"

#include <algorithm>
#include <cstdint>

#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Items {

namespace {
// The pointer form of any_cast gives null on a type mismatch instead of throwing. Types must agree
// exactly: an ammunition kind passed as a short never matches the int field.
template <class T>
bool FirstIs(const std::vector<std::any>& parameters, const T& value) {
    if (parameters.empty()) return false;
    const T* first = std::any_cast<T>(&parameters.front());
    return first && *first == value;
}

AnimationController* Driver() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->AnimationController.TryGet() : nullptr;
}

Game::Player* Hero() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->DefaulPlayer() : nullptr;
}

void Show(engine::Ref<engine::SceneObject>& button, bool on) {
    if (auto* b = button.TryGet()) b->SetActive(on);
}
}  // namespace

// The extremes are shared by all weapons and only widen, so running this again on each registry
// assembly is harmless. Damage 450 raises maxDamage to just 300, the cap. For the delay, 0 means
// not set yet: weapons at 0.5 s and then 0.2 s leave 0.2.
void GameItemWeapon::Init() {
    maxDamage = std::min(std::max(maxDamage, Damage), DamageLimit);
    if (minAttackDelay == 0 || minAttackDelay > AttackDelay) minAttackDelay = AttackDelay;
}

bool GameItemWeapon::SameParametrWithOther(const std::vector<std::any>& parameters) const {
    return FirstIs(parameters, Weapon);
}

bool GameItemAmmo::SameParametrWithOther(const std::vector<std::any>& parameters) const {
    return FirstIs(parameters, AmmoType);
}

bool GameItemAbility::CanBeEquiped() const {
    auto* manager = PlayerManager::Instance.TryGet();
    // Without a manager the answer is no, as it is whenever the player is not the default one.
    return manager && manager->PlayerIsDefault();
}

// One item drives exactly one effect. Explosion protection wins if both flags are set, and only an
// item with neither flag grants flight and shows the button.
void GameItemFly::Switch(bool on) {
    auto* driver = Driver();
    if (!driver) return;
    if (ExplosionInvulnerInFly)
        driver->SetExplosionInvulStatus(on);
    else if (CollisionInvulnerInFly)
        driver->SetCollisionInvulStatus(on);
    else {
        driver->SetUseSuperFly(on);
        Show(FlyButton, on);
    }
}

void GameItemFly::Enable() { Switch(true); }

// Beyond undoing the switch, this resets the controller and the hero's move state, and does so for
// the two protection variants as well.
void GameItemFly::Disable() {
    Switch(false);
    if (auto* driver = Driver()) driver->Reset();
    if (auto* hero = Hero()) hero->ResetMoveState();
}

void GameItemRope::Switch(bool on) {
    auto* driver = Driver();
    if (!driver) return;
    // The in-flight variant has its own flag and leaves the button alone, so removing it doesn't
    // hide the button of the ordinary rope.
    if (UseInFly) {
        driver->useRopeWhileFlying = on;
        return;
    }
    driver->useRope = on;
    Show(ShotRopeButton, on);
}

void GameItemSuperKick::Switch(bool on) { Show(KickButton, on); }

void GameItemSuperLanding::Switch(bool on) {
    if (SuperLandingExplosion) {
        if (auto* hero = Hero()) hero->UseSuperLandingExplosion = on;
        return;
    }
    // The flag is written before UpdateOnFallImpact runs, so the hero's update comes after the new
    // setting is in place.
    if (auto* driver = Driver()) driver->UseSuperheroLandings = on;
    if (auto* hero = Hero()) hero->UpdateOnFallImpact();
}

void GameItemWallClimb::Enable() {
    if (auto* driver = Driver()) driver->enableClimbWalls = true;
}

void GameItemWallClimb::Disable() {
    if (auto* driver = Driver()) {
        driver->enableClimbWalls = false;
        driver->Reset();
    }
}

// Compares addresses, not contents: the search must pass a pointer to this item's own list, typed
// as pointer to const. An equal copy of the list doesn't match.
bool GameItemPack::SameParametrWithOther(const std::vector<std::any>& parameters) const {
    if (parameters.empty()) return false;
    auto* list = std::any_cast<const std::vector<engine::Ref<GameItem>>*>(&parameters.front());
    return list && *list == &PackedItems;
}

// Money is refused if it would overshoot the cap: with 900 held and a cap of 1000, a bonus of 100
// passes and 200 doesn't. A VIP bonus must exceed the current level, so at level 2 only 3 or more
// can be bought.
bool GameItemBonus::CanBeBought() const {
    switch (BonusType) {
        case BonusTypes::Money: {
            auto* info = PlayerInfoManager::Instance.TryGet();
            if (!info) return false;
            // In 64 bits: money near the maximum plus the bonus would wrap.
            const int64_t after = static_cast<int64_t>(PlayerInfoManager::Money()) + BonusValue;
            return after <= info->GetMaxValue(PlayerInfoType::Money);
        }
        case BonusTypes::VIP:
            return PlayerInfoManager::VipLevel() < BonusValue;
        case BonusTypes::WeaponSlot:
            return true;
    }
    return true;
}

// Two parameters must match both kind and value, in that order; a single one matches the kind
// alone, whatever the value. Any other number matches nothing.
bool GameItemBonus::SameParametrWithOther(const std::vector<std::any>& parameters) const {
    if (parameters.size() == 2) {
        const BonusTypes* type = std::any_cast<BonusTypes>(&parameters[0]);
        const int* value = std::any_cast<int>(&parameters[1]);
        return type && value && *type == BonusType && *value == BonusValue;
    }
    if (parameters.size() == 1) return FirstIs(parameters, BonusType);
    return false;
}

// Copies the prefab's figures over whatever the matching stats were configured with and raises the
// shared maxima: top speeds of 180, 240 and 200 leave 240. A prefab without a status component
// counts as health 0, and one without a vehicle body changes nothing.
void GameItemVehicle::Init() {
    const auto* body = VehiclePrefab ? VehiclePrefab.Proto<Vehicle::DrivableVehicle>() : nullptr;
    if (!body) return;
    const auto* status = VehiclePrefab.Proto<Vehicle::VehicleStatus>();
    const float health = status ? status->Health.Max : 0;
    maxSpeed = std::max(maxSpeed, body->MaxSpeed);
    maxAcceleration = std::max(maxAcceleration, body->Acceleration);
    maxHealth = std::max(maxHealth, health);
    for (StatAttribute& stat : StatAttributes) {
        if (stat.StatType() == StatsList::DrivingMaxSpeed) stat.SetStatValue(body->MaxSpeed);
        if (stat.StatType() == StatsList::CarAcceleration) stat.SetStatValue(body->Acceleration);
        if (stat.StatType() == StatsList::CarHealth) stat.SetStatValue(health);
    }
}

bool GameItemVehicle::SameParametrWithOther(const std::vector<std::any>& parameters) const {
    return FirstIs(parameters, VehiclePrefab);
}

}  // namespace Game::Items
