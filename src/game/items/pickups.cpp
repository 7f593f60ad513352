/*
 * Turns the touch of the hero or the hero's vehicle into a reward. OnTriggerEnter calls the
 * TakePickUp of the kind, which hands out its reward and then calls the base version to record the
 * take, remove the object and count towards the next ad. A kind that returns before the base call
 * stays in the world and can be touched again. Separately, CheckSector removes pickups that lie
 * outside the active sectors, without any reward.
 */
#include "game/items/pickups.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/weapon.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/hud/in_game_log_manager.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/kits.h"
#include "game/items/pick_up_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_triggers.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_manager.h"
#include "game/player/stats_manager.h"
#include "game/services/ad_screens.h"
#include "game/shop/shop_manager.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::PickUps {

namespace {

// Without a message log the text is dropped and the reward still goes ahead.
void Feed(MessageType type, const std::string& text) {
    if (auto* log = GlobalComponent::InGameLogManager::TryInstance()) log->RegisterNewMessage(type, text);
}

Player* Hero() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->Player.TryGet() : nullptr;
}

void AddMoney(int amount) {
    if (auto* info = PlayerInfoManager::Instance.TryGet()) info->ChangeInfoValue(PlayerInfoType::Money, amount, true);
}

/// Back to the pool, or gone when no pool hands it out.
void LeaveWorld(engine::SceneObject& object) {
    if (auto* pool = GlobalComponent::PoolManager::TryInstance(); pool && pool->InUse(object)) {
        pool->ReturnToPool(&object);
        return;
    }
    engine::Engine::Current().Destroy(object);
}

// Climbs from the touched part towards the root, since a collider may sit deep inside a vehicle.
// The first status found decides, even if it belongs to another faction.
bool IsPlayersVehicle(engine::Collider& collider) {
    for (engine::SceneObject* o = &collider.Owner(); o; o = o->Parent())
        if (auto* status = o->Get<Vehicle::VehicleStatus>()) return status->Faction == Faction::Player;
    return false;
}

}  // namespace

const char* HealthPackName(HealthPackType type) {
    switch (type) {
        case HealthPackType::Random:
            return "Random";
        case HealthPackType::Small:
            return "Small";
        case HealthPackType::Medium:
            return "Medium";
        case HealthPackType::Large:
            return "Large";
    }
    // Reached only by a value outside the enumerators above, such as one made by a cast.
    return "Random";
}

// ---------------------------------------------------------------- the common part

void PickUp::OnCreate() {
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { CheckSector(); }, SectorCheckPeriod);
    if (auto* platform = engine::Platform::TryCurrent()) platform->Settings().SetInt(CountKey, 0);
}

void PickUp::FrameStep() {
    if (auto* center = RotateCenter.TryGet()) center->Rotate(engine::Vec3{0, SpinPerFrame, 0});
}

void PickUp::CheckSector() {
    auto* sectors = GlobalComponent::SectorManager::TryInstance();
    // With no sector manager the pickup simply stays where it is.
    if (!sectors || sectors->IsInActiveSector(Owner().Position())) return;
    if (auto* drops = PickUpManager::TryInstance()) drops->ForgetDrop(*this);
    LeaveWorld(Owner());
}

void PickUp::OnTriggerEnter(engine::Collider& other) {
    if (GlobalComponent::Qwest::IsPlayerCollider(other) || IsPlayersVehicle(other)) TakePickUp();
}

void PickUp::TakePickUp() {
    // Recording comes before removal because the take sound is played at the pickup's position,
    // and the object may be back in the pool or destroyed afterwards.
    PickUpManager::Instance().OnTakedPickup(*this);
    LeaveWorld(Owner());
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) return;
    engine::Store& settings = platform->Settings();
    const int takes = settings.GetInt(CountKey, 0);
    // The count is shared by all pickups through the settings. If TakesBetweenAds were 3, three
    // takes would raise it from 0 to 3, and the fourth would reset it and ask for an ad.
    if (takes < TakesBetweenAds) {
        settings.SetInt(CountKey, takes + 1);
        return;
    }
    settings.SetInt(CountKey, 0);
    // A scene without the cover gives no ad for this take.
    if (auto* ads = FullScreenAdController::Instance()) ads->Showad();
}

// ---------------------------------------------------------------- the kinds

void MoneyPickup::TakePickUp() {
    // Drawn once, so the feed and the credited amount agree. With the default bounds the call is
    // Range(90, 131).
    const int amount = engine::Random::Shared().Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    Feed(MessageType::Money, std::to_string(amount));
    AddMoney(amount);
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    if (auto* ammo = AmmoManager::Instance()) ammo->AddAmmo(BulletType);
    Feed(MessageType::Bullets, AmmoTypeName(BulletType));
    PickUp::TakePickUp();
}

void HealthPickup::TakePickUp() {
    Player* hero = Hero();
    // Returning before the base call also means that no sound is played, no take is recorded and
    // the ad count does not move.
    if (!hero || hero->Health.Current >= hero->Health.Max) return;  // stays for later
    const auto size = static_cast<size_t>(HealthPackType);
    // A size beyond the table falls back to the first entry; a negative one does too, since the
    // cast turns it into a huge number.
    const float share = size < std::size(healthPacksValue) ? healthPacksValue[size] : healthPacksValue[0];
    Feed(MessageType::HealthPack, std::to_string(static_cast<int>(share * 100)));
    // Only whole points are added: a share of 0.25 with a maximum of 110 is 27.5 and heals 27,
    // while the feed shows 25, the percentage.
    hero->AddHealth(std::trunc(share * hero->Health.Max));
    PickUp::TakePickUp();
}

// Unlike health, energy is taken whatever the hero's stamina is, so the pickup never stays behind.
void EnergyPickup::TakePickUp() {
    Feed(MessageType::Enegry, std::to_string(static_cast<int>(enegryCountInPickUp)));
    if (auto* stats = StatsManager::Instance) stats->stamina.SetAmount(enegryCountInPickUp);
    PickUp::TakePickUp();
}

void WeaponPickup::TakePickUp() {
    auto* items = Items::ItemsManager::Instance();
    // The id is looked up at the moment of taking, so the item must be registered by then. An id
    // that is unknown or belongs to another kind leaves the pickup in the world.
    WeaponItem = items ? dynamic_cast<Items::GameItemWeapon*>(items->GetItem(GameItemWeaponId)) : nullptr;
    if (!WeaponItem) {
        engine::Log::Error("WeaponPickup: item {} is not a weapon", GameItemWeaponId);
        return;
    }
    auto* shop = ShopManager::Instance();
    // A weapon already owned is turned into ammunition of its type instead of being given twice.
    // In both cases it is equipped below if there is a shop manager.
    if (ShopManager::BoughtAlredy(*WeaponItem)) {
        const auto* weapon = WeaponItem->WeaponPrefab ? WeaponItem->WeaponPrefab.Proto<Weapon>() : nullptr;
        if (auto* ammo = AmmoManager::Instance(); ammo && weapon) ammo->AddAmmo(weapon->AmmoType);
    } else if (shop) {
        shop->Give(*WeaponItem, false);
    }
    if (shop) shop->Equip(WeaponItem, true);
    Feed(MessageType::Item, WeaponItem->ShopVariables.Name);
    if (auto* sounds = PointSoundManager::Instance(); sounds && PickUpManager::Instance().WeaponItemPickupSound)
        sounds->PlaySoundAtPoint(Owner().Position(), PickUpManager::Instance().WeaponItemPickupSound, 1);
    // The collection is told while the object is still in place, as the base call below removes
    // it.
    if (auto* collections = GlobalComponent::CollectionPickUpsManager::Instance())
        collections->ElementWasTaken(Owner());
    PickUp::TakePickUp();
}

void QuestPickUp::TakePickUp() {
    Feed(MessageType::QuestItem, GlobalComponent::Qwest::ToString(type));
    // Position and task are read before the event goes out, so what listeners do to this pickup
    // cannot change the values they are passed.
    const engine::Vec3 at = Owner().Position();
    auto* task = RelatedTask;
    if (auto* bus = GlobalComponent::Qwest::GameEventManager::TryInstance())
        bus->Event().PickedQwestItemEvent(at, type, task);
    PickUp::TakePickUp();
}

void CollectionPickup::TakePickUp() {
    if (auto* collections = GlobalComponent::CollectionPickUpsManager::Instance())
        collections->ElementWasTaken(Owner());
    Feed(MessageType::Money, std::to_string(CollectionReward));
    AddMoney(CollectionReward);
    // The member only decides whether there is a sound. What plays is the GetCollectionItem type,
    // at the hero's position and not at the pickup's, so it also needs a hero.
    if (collectionPickupSound)
        if (auto* sounds = PointSoundManager::Instance(); sounds && Hero())
            sounds->PlaySoundAtPoint(Hero()->Owner().Position(), TypeOfSound::GetCollectionItem);
    PickUp::TakePickUp();
}

void BodyArmorPickUp::TakePickUp() {
    Feed(MessageType::BodyArmor, "BodyArmor");
    if (auto* armour = PickUpManager::Instance().BodyArmorGameItem) {
        // The pickup counts as one more kit, and the buttons are told the new number before any
        // kit is used.
        const int owned = ShopManager::GetBIValue(armour->ID, armour->ShopVariables.gemPrice) + 1;
        ShopManager::SetBIValue(armour->ID, owned, armour->ShopVariables.gemPrice);
        PlayerEquipmentItemDisplay::CallEvent(armour, owned);
    }
    // Uses a kit at once to fill the armour. When both managers refer to the same item, 2 owned
    // kits become 3 above and 2 again here, and the button follows both steps.
    if (auto* manager = PowerShield::BodyArmorManager::Instance()) manager->EnableSlider(true);
    PickUp::TakePickUp();
}

}  // namespace Game::PickUps
