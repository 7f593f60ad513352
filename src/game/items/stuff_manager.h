#pragma once
// Equipping: turns a request to equip an item into the action its kind needs.
#include "engine/scene/component.h"
#include "game/items/game_item.h"

namespace Game::Items {

class StuffManager : public engine::Component {
public:
    /// The registered manager, else the one in the scene; null when there is none.
    static StuffManager* Instance();

    /// equipOnly: the item must end up equipped; otherwise a toggle (the shop's equip button).
    void EquipItem(GameItem* item, bool equipOnly);
    /// Whether a received item is equipped at once.
    static bool CanEquipInstantly(const GameItem& item, bool onBuy);
    static bool AlredyEquiped(const GameItem& item);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ProceedPack(GameItem& item);
    void ProceedBonus(GameItem& item);
};

}  // namespace Game::Items
