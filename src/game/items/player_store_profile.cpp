/*
 * Holds the current loadout in static storage and moves it to and from the profile store under one
 * key. The component itself only backs Instance(); loading, saving and clearing are static and
 * work without it.
 */
#include "game/items/player_store_profile.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "game/core/base_profile.h"

namespace Game {

namespace {
engine::Ref<PlayerStoreProfile> g_instance;
}

PlayerStoreProfile& PlayerStoreProfile::Instance() {
    if (auto* p = g_instance.TryGet()) return *p;
    throw std::runtime_error("PlayerStoreProfile is not initialized");
}

void PlayerStoreProfile::OnCreate() { g_instance = this; }

void PlayerStoreProfile::OnDestroy() {
    // Only the registered instance clears the reference, so destroying an older one leaves a newer
    // one registered.
    if (g_instance == this) g_instance = nullptr;
}

bool PlayerStoreProfile::GetOldWeapon(const std::string& weaponName) const {
    return BaseProfile::ResolveValue<bool>(weaponName, false);
}

// CurrentLoadout in memory stays as it is, so a later SaveLoadout stores it again.
void PlayerStoreProfile::ClearLoadout() { BaseProfile::ClearValue(loadoutSavingKey); }

void PlayerStoreProfile::LoadLoadout() {
    // The loadout belongs to the save of one run: a later engine (a test's next play) must not write it back.
    static const bool hooked = [] {
        // The static initialiser runs once, so repeated loads register a single reset.
        engine::Engine::RegisterStaticReset([] { CurrentLoadout.reset(); });
        return true;
    }();
    (void)hooked;
    try {
        CurrentLoadout = BaseProfile::GetValue<Shop::Loadout>(loadoutSavingKey);
    } catch (const BaseProfile::NullValueStoredExeption&) {
        engine::Log::Warning("Cant find saved loadout. Creating new one.");
        // Held in memory only; nothing is stored until SaveLoadout.
        CurrentLoadout = Shop::Loadout{};
    }
}

void PlayerStoreProfile::SaveLoadout() {
    if (CurrentLoadout) BaseProfile::StoreValue(*CurrentLoadout, loadoutSavingKey);
}

}  // namespace Game
