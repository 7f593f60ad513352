#pragma once
// The player's loadout holder. Older saves also kept one ownership flag per weapon under the weapon's name.
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/items/loadout.h"

namespace Game {

class PlayerStoreProfile : public engine::Component {
public:
    /// Raises "PlayerStoreProfile is not initialized" when none has been created.
    static PlayerStoreProfile& Instance();
    /// The old save's flag for that weapon, written as false when missing.
    bool GetOldWeapon(const std::string& weaponName) const;
    /// Removes the stored loadout (a new game), without a commit.
    static void ClearLoadout();

    static constexpr const char* loadoutSavingKey = "Loadout";
    /// The loadout every part of the game reads and changes in place; none before the first load.
    static inline std::optional<Shop::Loadout> CurrentLoadout;
    /// The stored loadout, or a new one when none is stored or it cannot be read.
    static void LoadLoadout();
    static void SaveLoadout();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Game
