#pragma once
// The catalogue's registry: every item on its scene object and the active objects below it, by id.
#include <map>

#include "engine/scene/component.h"
#include "game/items/game_item.h"

namespace Game::Items {

class ItemsManager : public engine::Component {
public:
    std::map<int, engine::Ref<GameItem>> Items;
    bool ShowDebug = false;

    /// The registered registry, else the one in the scene; null when there is none.
    static ItemsManager* Instance();
    static bool HasInstance();

    /// Once per registry: register and assemble.
    void Init();
    /// Rebuilds the map from the hierarchy and runs every item's Init.
    std::map<int, engine::Ref<GameItem>>& AssembleGameitems();
    /// False when the item's id, and then a fresh one, are both taken.
    bool AddItem(GameItem& item);
    /// A run-time id unique among live items; nothing stored under it survives a restart.
    int GenerateID(GameItem& item);
    /// None for an id no item holds (0 included).
    GameItem* GetItem(int id) const;
    bool Inited() const { return m_inited; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_inited = false;
};

}  // namespace Game::Items
