#pragma once
// Equipping: turns a request to equip an item into the action its kind needs.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/items/game_item.h"
#include "game/items/items_types.h"

namespace Game {
class StuffHelper;
namespace Shop {
struct Loadout;
}
}  // namespace Game

namespace Game::Items {

class GameItemPowerUp;
class GameItemSkin;
class GameItemAbility;
class GameItemWeapon;

class StuffManager : public engine::Component {
public:
    /// The running power-ups, in the order they were started; emptied with the scene.
    static inline std::vector<GameItemPowerUp*> ActivePowerUps;
    /// What a new game owns and wears from its first frame: what the first jobs need.
    std::vector<engine::Ref<GameItem>> StartingKit;

    /// The registered manager, else the one in the scene; null when there is none.
    static StuffManager* Instance();

    /// Reads the stored loadout and equips it (the shop's start-up, after the catalogue is assembled).
    void Init();
    void EquipAll();
    /// Gives and wears each kit item not owned yet. Ownership is the record: a kit item the player took off
    /// stays off, and a restart gives nothing twice. Run after the owned store is loaded.
    void GiveStartingKit();

    /// equipOnly: the item must end up equipped; otherwise a toggle (the shop's equip button).
    void EquipItem(GameItem* item, bool equipOnly);
    /// Whether a received item is equipped at once.
    static bool CanEquipInstantly(const GameItem& item, bool onBuy);
    static bool AlredyEquiped(const GameItem& item);
    /// Also gives the loadout key that holds the item, empty when none does.
    static bool AlredyEquiped(const GameItem& item, std::string& key);

    /// Pushes out whatever shares its slots, then takes them all.
    void EquipSkin(GameItemSkin* item, bool withoutUpdate);
    /// Empties every slot the item names, whatever they held.
    void UnequipSkin(GameItemSkin* item, bool withAbility, bool withoutUpdate);

    /// Into that weapon slot: a weapon already there comes off; one in another slot moves. Stores and refreshes
    /// the shop unless equipOnly.
    void EquipWeapon(GameItemWeapon* item, int slot, bool equipOnly);
    /// Into that super-power slot, replacing what it held; the power's suit is worn.
    void EquipAbility(GameItemAbility& item, int slot);

    static int IDInSkinSlot(SkinSlot slot);
    static GameItem* ItemInSkinSlot(SkinSlot slot);
    static bool SkinSlotIsEmpty(SkinSlot slot) { return IDInSkinSlot(slot) == 0; }

    /// Dresses a body from a loadout: worn clothes on their first slot's renderer, then the body's defaults where
    /// nothing is worn. No loadout: the current one. No body: nothing to dress.
    static void UpdateClothes(const StuffHelper* helper, const Shop::Loadout* loadout);
    /// Makes each worn accessory's model under its placeholder, after clearing the placeholder.
    static void UpdateAllAccesories(const StuffHelper* helper, const Shop::Loadout* loadout);
    /// The playing hero's body description; null while the hero (or a changer without one) has none.
    static StuffHelper* DefaultStuffHelper();
    /// The default hero's body description and his ragdoll's; null where there is none.
    static StuffHelper* CurrentHelper();
    static StuffHelper* CurrentHelperRagdoll();
    /// The worn items that wearing this skin item would push out of its further slots: those whose own first slot
    /// differs from the item's. Empty, with a warning, for an item that is not a skin.
    static std::vector<GameItem*> GetSkinConflicts(const GameItem& item);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ProceedSkin(GameItem& item, bool equipOnly);
    void ProceedWeapon(GameItem& item, bool equipOnly);
    void ProceedPack(GameItem& item);
    void ProceedAbility(GameItemAbility& item, bool equipOnly);
    void ProceedPatronContainer(GameItem& item);
    void ProceedVehicle(GameItem& item);
    void UnequipAbility(GameItemAbility& item, bool withSkin);
    void ProceedBonus(GameItem& item);
    void ProceedPowerUp(GameItem& item, bool equipOnly);
};

}  // namespace Game::Items
