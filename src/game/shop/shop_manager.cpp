/*
 * Keeps the count of each item the player owns and carries out buying, giving, equipping and the
 * exchange of gems for coins. The counts live in two maps shared by the whole file, split by the
 * currency of the item, and are stored as parallel arrays of ids and counts. A purchase runs
 * through Buy, which takes the payment, and Give, which raises the count, equips where due and
 * saves. Exchange reuses that path with a bonus item repriced for the occasion. Buy does not check
 * funds or requirements, so callers must do that first.
 */
#include "game/shop/shop_manager.h"

#include <cmath>
#include <optional>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/base_profile.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/stuff_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/player/player_info_manager.h"
#include "game/shop/sales_manager.h"

namespace Game {

using Items::GameItem;

namespace {
engine::Ref<ShopManager> g_instance;
// These maps are not members, so the counts outlive any one ShopManager and the static calls work
// without one.
ShopManager::OwnedMap g_coins;
ShopManager::OwnedMap g_gems;

std::string GemsKey(const char* name) { return std::string(ShopManager::GemsPrefix) + name; }

/// Pairs key i with value i. A save cut short between the arrays leaves ids without a value, and a repeated id
/// would double an entry: both are skipped so that one bad write cannot spoil every later start.
ShopManager::OwnedMap ReadPairs(const std::string& keysName, const std::string& valuesName) {
    ShopManager::OwnedMap out;
    auto keys = BaseProfile::ResolveArray<int32_t>(keysName);
    if (!keys) return out;
    auto values = BaseProfile::ResolveArray<int32_t>(valuesName).value_or(std::vector<int32_t>{});
    // Stops at the shorter array: ids 3, 7, 9 with values 1, 2 give 3:1 and 7:2. emplace keeps the
    // first of a repeated id.
    for (size_t i = 0; i < keys->size() && i < values.size(); ++i) out.emplace((*keys)[i], values[i]);
    return out;
}

void WritePairs(const ShopManager::OwnedMap& map, const std::string& keysName, const std::string& valuesName) {
    std::vector<int32_t> keys, values;
    // One walk fills both arrays, so equal positions belong together, which is what ReadPairs
    // relies on.
    for (const auto& [id, count] : map) {
        keys.push_back(id);
        values.push_back(count);
    }
    BaseProfile::StoreArray(keys, keysName);
    BaseProfile::StoreArray(values, valuesName);
}

// The currency flag picks the map, so an item whose gemPrice changes is looked up in the other map
// and its earlier count is not found.
ShopManager::OwnedMap& MapOf(const GameItem& item) { return item.ShopVariables.gemPrice ? g_gems : g_coins; }

float SalePrice(const GameItem& item) {
    const float sale = Shop::SalesManager::GetSale(item.ID);
    const float price = static_cast<float>(item.ShopVariables.price);
    // The sale is a percentage off: a price of 250 with a sale of 20 gives 250 - 0.2 * 250 = 200.
    return price + (sale / -100.0f) * price;
}
}  // namespace

ShopManager* ShopManager::Instance() {
    if (!g_instance) g_instance = engine::Engine::Current().FindObjectOfType<ShopManager>(true);
    return g_instance.TryGet();
}

// Unlike Instance, this does not search the scene, so it stays false until a shop has registered
// or been found.
bool ShopManager::HasInstance() { return static_cast<bool>(g_instance); }

bool ShopManager::IsOpen() {
    auto* shop = g_instance.TryGet();
    auto* categories = shop ? shop->Links.Categories.TryGet() : nullptr;
    return categories && categories->ActiveInHierarchy();
}

ShopManager::OwnedMap& ShopManager::BoughtItemsCoins() { return g_coins; }
ShopManager::OwnedMap& ShopManager::BoughtItemsGems() { return g_gems; }

void ShopManager::OnCreate() { g_instance = this; }

// After the scene is built, so the screens it indexes exist.
void ShopManager::OnStart() { Init(); }

void ShopManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    ShopOpeningEvent.Clear();
    ShopCloseningEvent.Clear();
}

// ---------------------------------------------------------------- store

void ShopManager::LoadBI() {
    g_coins = ReadPairs(BIKeysArrayName, BIValuesArrayName);
    g_gems = ReadPairs(GemsKey(BIKeysArrayName), GemsKey(BIValuesArrayName));
}

void ShopManager::SaveBI() {
    WritePairs(g_coins, BIKeysArrayName, BIValuesArrayName);
    WritePairs(g_gems, GemsKey(BIKeysArrayName), GemsKey(BIValuesArrayName));
}

void ShopManager::ClearBI(bool coinsOnly) {
    // Dropping the keys is enough: without them ReadPairs returns an empty map, whatever the value
    // array still holds.
    BaseProfile::ClearArray(BIKeysArrayName);
    if (!coinsOnly) BaseProfile::ClearArray(GemsKey(BIKeysArrayName));
}

void ShopManager::DeleteFromBI(int id, bool fromGems) {
    (fromGems ? g_gems : g_coins).erase(id);
    SaveBI();
}

int ShopManager::GetBIValue(int id, bool inGems) {
    auto* shop = g_instance.TryGet();
    // Loading replaces both maps, so counts changed in memory but not saved are lost here.
    if (!shop || !shop->m_inited) LoadBI();
    const OwnedMap& map = inGems ? g_gems : g_coins;
    auto it = map.find(id);
    return it == map.end() ? 0 : it->second;
}

void ShopManager::SetBIValue(int id, int value, bool inGems) {
    (inGems ? g_gems : g_coins)[id] = value;
    SaveBI();
}

// Presence decides, not the count: an entry set to 0 through SetBIValue still counts as bought.
// DeleteFromBI is what takes an item away.
bool ShopManager::BoughtAlredy(const GameItem& item) { return MapOf(item).count(item.ID) > 0; }

bool ShopManager::BoughtAlredy(int id) {
    auto* registry = Items::ItemsManager::Instance();
    const GameItem* item = registry ? registry->GetItem(id) : nullptr;
    return item && BoughtAlredy(*item);
}

// ---------------------------------------------------------------- buying

bool ShopManager::ItemAvailableForBuy(const GameItem& item) {
    const auto& v = item.ShopVariables;
    if (BoughtAlredy(item)) {
        // A MaxAmount of 1 marks a one-time purchase and 0 means no limit. Level and VIP are asked
        // for only while the item is not yet owned; topping up an owned stack skips them.
        if (v.MaxAmount == 1) return false;
        if (v.MaxAmount != 0) {
            // Widened to 64 bits so that adding a stack cannot overflow. The subscript creates no
            // entry, since the item is known to be present.
            const int64_t owned = MapOf(item)[item.ID];
            if (owned + v.PerStackAmount >= v.MaxAmount) return false;
        }
    } else if (PlayerInfoManager::Level() < v.playerLvl || PlayerInfoManager::VipLevel() < v.VipLvl) {
        return false;
    }
    return item.CanBeBought();
}

bool ShopManager::ItemAvailableForEquip(const GameItem& item) {
    // InstantEquip items are excluded because Give already equips them on receipt.
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

int ShopManager::ShownPrice(const GameItem& item) { return static_cast<int>(SalePrice(item)); }

int ShopManager::ChargedPrice(const GameItem& item) { return static_cast<int>(std::nearbyint(SalePrice(item))); }

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) {
    const int p = ShownPrice(item);
    return item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() >= p : PlayerInfoManager::Money() >= p;
}

void ShopManager::Buy() { Buy(nullptr); }

void ShopManager::Buy(GameItem* item) {
    if (!item) {
        auto* entry = m_currentItem.TryGet();
        item = entry ? entry->GameItem.TryGet() : nullptr;
    }
    if (!item) return;
    if (ShowDebug) engine::Log::Info("try buy item {}", item->ShopVariables.Name);
    const int charged = ChargedPrice(*item);
    if (item->ShopVariables.gemPrice) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - charged);
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - charged);
        // Only coin purchases are reported as spending, and as a negative amount.
        if (auto* info = PlayerInfoManager::Instance.TryGet()) info->AddSpendMoney(-charged);
    }
    // Comes before Give, so the owned count does not yet include this purchase.
    if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance()) quests->Event().GetShopEvent();
    Give(*item, true);
}

void ShopManager::Give(GameItem& item, bool onBuy) {
    OwnedMap& map = MapOf(item);
    auto it = map.find(item.ID);
    if (it != map.end()) {
        // A one-time item already owned ends here: it is not equipped again, OnBuy does not run
        // and nothing is saved.
        if (item.ShopVariables.MaxAmount == 1) return;
        it->second += item.ShopVariables.PerStackAmount;
    } else {
        // The first receipt already brings a full stack: with a PerStackAmount of 30 the count
        // goes to 30, then 60.
        map[item.ID] = item.ShopVariables.PerStackAmount;
    }
    // The count is raised first, so the item already passes BoughtAlredy while being equipped.
    // Saving comes after OnBuy, so changes OnBuy makes to the owned counts are stored as well.
    if (item.ShopVariables.InstantEquip || Items::StuffManager::CanEquipInstantly(item, onBuy)) Equip(&item, true);
    item.OnBuy();
    SavePlayerInfo();
    UpdateInfo();
}

void ShopManager::Equip(GameItem* item, bool equipOnly) {
    if (!item) {
        auto* entry = m_currentItem.TryGet();
        item = entry ? entry->GameItem.TryGet() : nullptr;
    }
    if (auto* stuff = Items::StuffManager::Instance()) stuff->EquipItem(item, equipOnly);
    UpdateInfo();
}

void ShopManager::SavePlayerInfo() {
    if (ShowDebug) engine::Log::Info("Saving player info");
    SaveBI();
}

}  // namespace Game

namespace Game {

// ---------------------------------------------------------------- exchange

void ShopManager::OpenExchangePanel() {
    auto* entry = m_currentItem.TryGet();
    GameItem* item = entry ? entry->GameItem.TryGet() : nullptr;
    if (!item || item->ShopVariables.gemPrice) return;
    // A price of 1250 with 1000 coins leaves 250 to find: 2.5 gems, rounded up to 3, which bring
    // 300 coins and leave 50 over.
    const int need = ChargedPrice(*item) - PlayerInfoManager::Money();
    if (need <= 0) return;
    // The cast to float keeps the fraction for ceil; integer division would turn 250 / 100 into 2
    // and leave the player short.
    const int gems = static_cast<int>(std::ceil(static_cast<float>(need) / CoinsPerGem));
    if (PlayerInfoManager::Gems() < gems) return;
    m_gems = gems;
    m_money = gems * CoinsPerGem;
    if (auto* t = NeedMoneyText.TryGet())
        t->SetText("To buy this product you need " + std::to_string(need) + " money more");
    if (auto* t = MoneyText.TryGet()) t->SetText(std::to_string(m_money));
    if (auto* t = GemText.TryGet()) t->SetText(std::to_string(m_gems));
    if (auto* panel = Links.ExchangePanel.TryGet()) panel->SetActive(true);
}

void ShopManager::Exchange() {
    auto* bonus = dynamic_cast<Items::GameItemBonus*>(ExchangeItem.TryGet());
    // Gems are counted again because they may have been spent since the panel opened, and Buy
    // itself does not check.
    if (!bonus || PlayerInfoManager::Gems() < m_gems) return;
    // Both values must be in place before Buy, which works out the charge from the item's price.
    bonus->ShopVariables.price = m_gems;
    bonus->BonusValue = m_money;
    Buy(bonus);
    CloseExchangePanel();  // back to the item, now affordable
}

void ShopManager::CloseExchangePanel() {
    // Only hides the panel; the pending amounts stay until the next OpenExchangePanel overwrites
    // them.
    if (auto* panel = Links.ExchangePanel.TryGet()) panel->SetActive(false);
}

}  // namespace Game
