#pragma once
// The day's sales: a few items at a cut price, by item id.
#include <map>

namespace Game::Shop {

class SalesManager {
public:
    static inline std::map<int, int> currentSales;  ///< item id -> sale percent

    /// The item's sale percent, 0 when it is not on sale.
    static float GetSale(int itemId) {
        auto it = currentSales.find(itemId);
        return it == currentSales.end() ? 0.0f : static_cast<float>(it->second);
    }
};

}  // namespace Game::Shop
