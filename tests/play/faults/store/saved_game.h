#pragma once
// A player's save to damage: made once by a real start into the city, copied for each damaged start, and the
// judge of what a damaged start may have lost.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/store.h"

namespace faults {

struct StoreKey {
    std::string table;  ///< "preferences" or "settings"
    std::string name;
};

/// Every stored value of both stores, by table and key.
using StoredValues = std::map<std::pair<std::string, std::string>, engine::Store::Value>;

StoredValues ReadStores(const std::string& dataDir);
/// Opens one store of a data folder that no game runs on, lets `edit` change it and commits.
void EditStores(const std::string& dataDir, const std::function<void(engine::Store&)>& edit, const std::string& table);

class SavedGame {
public:
    /// Plays a new player into the city and out again, then starts once more to learn which values every start
    /// rewrites (launch counts, times).
    SavedGame();
    ~SavedGame();
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;

    std::vector<StoreKey> Keys() const;
    /// A fresh copy of the save's data folder.
    std::string Copy() const;
    /// Empty when every value but the spared ones is still there, and those no start rewrites are unchanged.
    std::string Lost(const StoredValues& after, const std::vector<StoreKey>& spared) const;
    const std::string& Dir() const { return m_dir; }

private:
    std::string m_dir;
    StoredValues m_values;
    std::map<std::pair<std::string, std::string>, bool> m_rewritten;
};

}  // namespace faults
