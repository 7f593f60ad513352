/*
 * Builds a map from item id to item out of a scene object tree and answers lookups from it. Init
 * runs the assembly once: it collects the items, settles each one's id through AddItem and then
 * runs the item's own Init. One shared instance serves every caller; it is set on creation, by
 * Init, or by a scene search on first use.
 */
#include "game/items/items_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Game::Items {

namespace {
engine::Ref<ItemsManager> g_instance;
// Run-time ids count down from far below any authored id, so they never meet one.
int g_nextRuntimeId = -2000000000;

// Parents come before their children in the result, and an inactive child hides its whole subtree.
// The root is exempt from that test.
void Collect(engine::SceneObject& object, std::vector<GameItem*>& out, bool root) {
    if (!root && !object.ActiveSelf()) return;
    for (GameItem* item : object.GetAll<GameItem>()) out.push_back(item);
    for (engine::SceneObject* child : object.Children()) Collect(*child, out, false);
}
}  // namespace

ItemsManager* ItemsManager::Instance() {
    if (!g_instance) g_instance = engine::Engine::Current().FindObjectOfType<ItemsManager>();
    return g_instance.TryGet();
}

bool ItemsManager::HasInstance() { return static_cast<bool>(g_instance); }

void ItemsManager::OnCreate() { g_instance = this; }

void ItemsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void ItemsManager::Init() {
    if (m_inited) return;
    m_inited = true;
    g_instance = this;
    AssembleGameitems();
}

std::map<int, engine::Ref<GameItem>>& ItemsManager::AssembleGameitems() {
    Items.clear();
    std::vector<GameItem*> found;
    Collect(Owner(), found, true);
    for (GameItem* item : found) {
        // The id is settled before the item's Init runs. Of two items with the same id, the one
        // collected first keeps it and the other is given a new one.
        AddItem(*item);
        item->Init();
    }
    return Items;
}

bool ItemsManager::AddItem(GameItem& item) {
    if (Items.count(item.ID)) {
        if (ShowDebug)
            engine::Log::Warning("{} - an item with this ID already exists. I'm trying to get an ID.",
                                 item.ShopVariables.Name);
        GenerateID(item);
    }
    if (!Items.count(item.ID)) {
        Items[item.ID] = &item;
        if (ShowDebug) engine::Log::Info("{} Added item name : {}", item.ID, item.Owner().Name());
        return true;
    }
    if (ShowDebug) engine::Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", item.ShopVariables.Name);
    return false;
}

int ItemsManager::GenerateID(GameItem& item) {
    // The first two calls give -2000000000 and -1999999999. The id is written into the item
    // itself, so a later assembly finds it there again.
    item.ID = g_nextRuntimeId++;
    return item.ID;
}

GameItem* ItemsManager::GetItem(int id) const {
    if (ShowDebug)
        for (const auto& [key, ref] : Items)
            engine::Log::Info("{} {} {}", key, ref ? ref->ShopVariables.Name : "", ref ? "" : "empty");
    auto it = Items.find(id);
    return it == Items.end() ? nullptr : it->second.TryGet();
}

}  // namespace Game::Items
