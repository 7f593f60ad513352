#pragma once
// The equipped abilities: three active and five passive slots, kept in the player's loadout by item id.
#include <array>

namespace Game::Items {
class GameItemAbility;
class GameItemSkin;
}  // namespace Game::Items

namespace Game {

class PlayerAbilityManager {
public:
    static constexpr int kActiveSlots = 3;
    static constexpr int kPassiveSlots = 5;

    static std::array<Items::GameItemAbility*, kActiveSlots>& ActiveAbilities();
    static std::array<Items::GameItemAbility*, kPassiveSlots>& PasiveAbilities();

    static void LoadAbilities();
    static void EnableEbilities();
    static bool IsAbilityAdded(const Items::GameItemAbility& ability);
    /// A slot out of the item's list is refused.
    static void AddAbility(Items::GameItemAbility& ability, int slotNumber);
    static void RemoveAbility(Items::GameItemAbility& ability);
    static bool SkinCanBeRemoved(const Items::GameItemSkin& skin, const Items::GameItemAbility& ability);
    static void SaveAbilities();
    /// The first empty slot of the item's list, else its first slot.
    static int FreeSlotFor(const Items::GameItemAbility& ability);
};

}  // namespace Game
