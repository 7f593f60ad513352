#pragma once
// The player's loadout holder. Older saves also kept one ownership flag per weapon under the weapon's name.
#include <string>

#include "engine/scene/component.h"

namespace Game {

class PlayerStoreProfile : public engine::Component {
public:
    /// Raises "PlayerStoreProfile is not initialized" when none has been created.
    static PlayerStoreProfile& Instance();
    /// The old save's flag for that weapon, written as false when missing.
    bool GetOldWeapon(const std::string& weaponName) const;
    /// Removes the stored loadout (a new game), without a commit.
    static void ClearLoadout();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Game
