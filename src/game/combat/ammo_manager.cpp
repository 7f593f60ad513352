/*
 * Holds the rounds of each ammunition kind in container components on child objects, and keeps the
 * counts in the profile under a key built from the item's id. The manager gathers the child
 * containers on first use and loads each one from the profile as it does so; kinds without a
 * container get one through CreateContainer. Changing a count in memory and storing it are
 * separate steps, which AddAmmo does together. The ammunition text is refreshed only when the gun
 * in the player's hands draws on the reserve concerned.
 */
#include "game/combat/ammo_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/core/app_preferences.h"
#include "game/core/base_profile.h"
#include "game/core/new_game_reset.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"

namespace Game {

namespace {
constexpr const char* kKeptPrefix = "OwnedItem";
std::string OwnedKey(int itemId) { return kKeptPrefix + std::to_string(itemId); }

// A new game starts from the reserves as authored: the last game's rounds are not carried over.
void ForgetKeptReserves() {
    // The listed preference keys are full ones, so the prefix is put through FullKey before the
    // comparison.
    const std::string prefix = BaseProfile::FullKey(kKeptPrefix);
    for (const std::string& key : engine::Platform::Current().Preferences().Keys())
        if (key.starts_with(prefix)) AppPreferences::DeleteKey(key);
}
// Nothing reads this constant: its initialiser registers the step at program start, and the comma
// expression merely gives it a value.
[[maybe_unused]] const bool kForgottenInANewGame =
    (NewGameReset::SetStep(ProgressOwner::AmmoReserves, &ForgetKeptReserves), true);

AmmoManager*& Registered() {
    static AmmoManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}

// Null when there is no controller, no weapon in hand, or a weapon that is not a ranged one.
RangedWeapon* PlayersGun() {
    auto* controller = WeaponController::PlayerController();
    return controller ? dynamic_cast<RangedWeapon*>(controller->CurrentWeapon()) : nullptr;
}
}  // namespace

int JointAmmoContainer::StoredCount(int itemId) {
    return BaseProfile::ResolveValueWitoutDefault<int32_t>(OwnedKey(itemId));
}

void JointAmmoContainer::SaveAmmo() const {
    // The count is read through the virtual getter, so a derived container decides which number is
    // stored.
    BaseProfile::StoreValue<int32_t>(GetAmmoCount(), OwnedKey(GameItemAmmo.ID));
}

void JointAmmoContainer::UpdateAmmo() {
    const int stored = BaseProfile::HasKey(OwnedKey(GameItemAmmo.ID)) ? StoredCount(GameItemAmmo.ID) : 0;
    // A stored count other than 0 wins outright. A stored 0 counts like no entry and replaces only
    // small reserves: 20 rounds become 0, while 30 stay 30.
    if (stored != 0 || ammoCount <= KeepUnstoredAbove) ammoCount = stored;
    RangedWeapon* gun = PlayersGun();
    if (gun && gun->AmmoContainer.TryGet() == this) WeaponController::PlayerController()->UpdateAmmoText(*gun);
}

int EnergyAmmoContainer::GetAmmoCount() const {
    // For the player the count is the current stamina with its fraction cut off, so 7.9 reads as 7
    // and ammoCount plays no part; without a player it is 0.
    if (!IsPlayer) return ammoCount;
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    const Player* p = interactions ? interactions->Player.TryGet() : nullptr;
    return p ? static_cast<int>(p->stats.stamina.Current) : 0;
}

AmmoManager* AmmoManager::Instance() { return Registered(); }

void AmmoManager::OnCreate() { Registered() = this; }

void AmmoManager::OnDestroy() {
    // The comparison keeps a newer manager registered when an older one is destroyed after it.
    if (Registered() == this) Registered() = nullptr;
}

void AmmoManager::Init() {
    if (inited) return;
    inited = true;
    for (JointAmmoContainer* c : Owner().GetAllInChildren<JointAmmoContainer>()) {
        // A container on the manager's own object is not taken as a reserve.
        if (&c->Owner() == &Owner()) continue;
        ammoContainers.emplace_back(c);
        c->UpdateAmmo();
    }
}

// The first live container of the kind wins; references to destroyed ones stay in the list and are
// passed over.
JointAmmoContainer* AmmoManager::GetContainer(AmmoTypes neededType) {
    Init();
    for (auto& c : ammoContainers)
        if (c && c->GameItemAmmo.AmmoType == neededType) return c.TryGet();
    return nullptr;
}

void AmmoManager::CreateContainer(const Game::GameItemAmmo& ammoItem) {
    // Keeps to one container per kind. The lookup also runs Init, so the child containers are
    // known before a new one is made.
    if (GetContainer(ammoItem.AmmoType)) return;
    engine::SceneObject& object = Owner().OwnerScene().CreateRoot(AmmoTypeName(ammoItem.AmmoType));
    object.SetParent(&Owner(), false);
    auto& container = object.Add<JointAmmoContainer>();
    container.GameItemAmmo = ammoItem;
    // A new reserve opens with one stack, in memory only; storing it takes a SaveAmmo call.
    container.ammoCount = ammoItem.PerStackAmount;
    ammoContainers.emplace_back(&container);
}

void AmmoManager::RefreshHudFor(AmmoTypes type) const {
    RangedWeapon* gun = PlayersGun();
    if (gun && gun->AmmoType == type) WeaponController::PlayerController()->UpdateAmmoText(*gun);
}

void AmmoManager::AddAmmo(AmmoTypes neededType) {
    Init();
    if (neededType == AmmoTypes::None) {
        engine::Log::Warning("AmmoManager: a stack of no ammunition kind was given");
        return;
    }
    JointAmmoContainer* container = GetContainer(neededType);
    if (!container) {
        RefreshHudFor(neededType);
        engine::Log::Warning("AmmoManager: no reserve for {}", AmmoTypeName(neededType));
        return;
    }
    // With 45 rounds and a stack of 30, the reserve becomes 75, and that total is what gets saved.
    container->ammoCount += container->GameItemAmmo.PerStackAmount;
    // Picked-up and rewarded rounds must survive quitting before the next reload.
    container->SaveAmmo();
    RefreshHudFor(neededType);
}

void AmmoManager::UpdateAmmo(AmmoTypes neededType) {
    if (JointAmmoContainer* c = GetContainer(neededType)) c->UpdateAmmo();
}

void AmmoManager::AddContainer(const Game::GameItemAmmo& ammoItem) {
    Init();
    for (auto& c : ammoContainers) {
        // Matched by item id, where GetContainer matches by kind. The added stack is not stored
        // here.
        if (c && c->GameItemAmmo.ID == ammoItem.ID) {
            c->ammoCount += c->GameItemAmmo.PerStackAmount;
            return;
        }
    }
    CreateContainer(ammoItem);
}

}  // namespace Game
