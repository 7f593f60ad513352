#pragma once
// The day's sales: a few items at a cut price, drawn at the first start on a new local day and kept for that day.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine::ui {
struct Sprite;
}

namespace Game::Shop {

class SalesManager {
public:
    static constexpr const char* lastSalesUpdateKey = "SalesUpdateTime";
    static constexpr const char* currentSalesKey = "CurrentSales";
    static constexpr int MaxDraws = 10000;  ///< accepted and rejected alike

    static inline int SalesCount = 2;
    static inline std::vector<int> SalesValues{10, 20, 30};  ///< percents
    static inline std::map<int, int> currentSales;           ///< item id -> sale percent
    /// The badges of 10, 20 and 30 %, in that order.
    static inline std::vector<std::shared_ptr<engine::ui::Sprite>> SalesSprites;

    /// At each start of the shop: today's sales, drawn anew on a later local day than the stored one.
    static void Init();
    static void UpdateSales();
    /// The item's sale percent, 0 when it is not on sale.
    static float GetSale(int itemId) {
        auto it = currentSales.find(itemId);
        return it == currentSales.end() ? 0.0f : static_cast<float>(it->second);
    }
    /// The sale percent for an entry's badge; the sprite is the badge of 10, 20 or 30 %, else a blank one.
    static int GetSale(int itemId, std::shared_ptr<engine::ui::Sprite>& sprite);

private:
    static void Draw();
    static inline int64_t lastSalesUpdateTime = 0;
};

}  // namespace Game::Shop
