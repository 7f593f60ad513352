/*
 * Draws the day's sale items at random and keeps them in the static currentSales map, which is
 * also stored in the profile so that a restart on the same day brings back the same sales. Init
 * reads the stored time and hands over to UpdateSales, which either reloads the stored map or
 * draws and stores a new one. The items registry has to exist before Init runs, since a draw
 * without it stores an empty map for that day.
 */
#include "game/shop/sales_manager.h"

#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "game/core/base_profile.h"
#include "game/core/dictionary.h"
#include "game/core/time_manager.h"
#include "game/items/items_manager.h"
#include "game/shop/shop_manager.h"

namespace Game::Shop {

// The badge index is percent / 10 - 1, so 20 gives 1, the second sprite. 0 gives -1 and 25 is no
// multiple of 10, so both keep the blank sprite; the result is never null.
int SalesManager::GetSale(int itemId, std::shared_ptr<engine::ui::Sprite>& sprite) {
    sprite = std::make_shared<engine::ui::Sprite>();
    sprite->pixelSize = engine::Vec2{0};  // blank: nothing drawn
    const int percent = static_cast<int>(GetSale(itemId));
    constexpr int kBadgeStep = 10;  ///< percent between badges
    const int badge = percent / kBadgeStep - 1;
    if (percent % kBadgeStep == 0 && badge >= 0 && badge < 3 && size_t(badge) < SalesSprites.size() &&
        SalesSprites[badge])
        sprite = SalesSprites[size_t(badge)];
    return percent;
}

void SalesManager::Init() {
    lastSalesUpdateTime = BaseProfile::ResolveValue<int64_t>(lastSalesUpdateKey, 0);
    if (lastSalesUpdateTime == 0) BaseProfile::StoreValue<int64_t>(TimeManager::Now(), lastSalesUpdateKey);
    UpdateSales();
}

void SalesManager::UpdateSales() {
    if (!TimeManager::AnotherDay(lastSalesUpdateTime)) {
        currentSales.clear();
        for (const auto& [id, percent] : BaseProfile::ResolveValue(currentSalesKey, Dictionary<int32_t, int32_t>{}))
            currentSales[id] = percent;
        return;
    }
    Draw();
    Dictionary<int32_t, int32_t> stored;
    for (const auto& [id, percent] : currentSales) stored.Set(id, percent);
    BaseProfile::StoreValue(stored, currentSalesKey);
    lastSalesUpdateTime = TimeManager::Now();
    BaseProfile::StoreValue<int64_t>(lastSalesUpdateTime, lastSalesUpdateKey);
}

void SalesManager::Draw() {
    currentSales.clear();
    auto* registry = Items::ItemsManager::Instance();
    if (!registry || SalesValues.empty()) return;
    std::vector<Items::GameItem*> items;
    for (const auto& [id, ref] : registry->Items) items.push_back(ref.TryGet());
    const int n = static_cast<int>(items.size());
    if (n < 2) return;
    auto& random = engine::Random::Shared();
    // Rejected draws count too, so a catalogue with fewer eligible items than SalesCount still
    // ends the loop, with fewer sales.
    for (int draw = 0; draw < MaxDraws && static_cast<int>(currentSales.size()) < SalesCount; ++draw) {
        // From 1: the registry's first item is never on sale.
        Items::GameItem* item = items[static_cast<size_t>(random.Range(1, n))];
        if (!item) continue;
        const auto& v = item->ShopVariables;
        if (ShopManager::BoughtAlredy(*item) || v.isDivision || v.HideInShop || v.price == 0 ||
            currentSales.count(item->ID))
            continue;
        currentSales[item->ID] =
            SalesValues[static_cast<size_t>(random.Range(0, static_cast<int>(SalesValues.size())))];
    }
}

}  // namespace Game::Shop
