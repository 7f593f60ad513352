#pragma once
// What the hero has equipped: the item in each weapon slot, each body slot and each super-power slot. Stored as one
// record under "Loadout".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/dictionary.h"
#include "game/items/items_types.h"

namespace Game::Shop {

struct Loadout {
    static constexpr const char* JsonTypeName = "Game.Shop.Loadout";
    static constexpr const char* WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int fromBase = 10;
    static constexpr int ActiveSlots = 3;
    static constexpr int PasiveSlots = 5;

    Dictionary<std::string, int32_t> Weapons;  ///< "WeaponSlot" + index -> item id, 0 empty
    Dictionary<std::string, int32_t> Skin;     ///< the 23 body-slot keys -> item id, 0 empty
    std::vector<int32_t> ActiveSuperpowers;
    std::vector<int32_t> PasiveSuperpowers;

    /// A new loadout: every body slot empty, both super-power arrays of zeros.
    Loadout();

    template <class V>
    void JsonFields(V& v) {
        v("Weapons", Weapons);
        v("Skin", Skin);
        v("ActiveSuperpowers", ActiveSuperpowers);
        v("PasiveSuperpowers", PasiveSuperpowers);
    }

    static std::string KeyFromWeaponSlot(int slot);
    /// None for a key without the prefix or a decimal index after it.
    static std::optional<int> WeaponSlotFromKey(const std::string& key);
    static const std::string& KeyFromSkinSlot(Items::SkinSlot slot);
    static std::optional<Items::SkinSlot> SkinSlotFromKey(const std::string& key);
};

}  // namespace Game::Shop
