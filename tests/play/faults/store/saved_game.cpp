/*
 * Plays a real game into a temporary folder, keeps that folder as the reference save, and reports
 * what a later run on a copy has lost or changed. The constructor plays twice, first on its own
 * folder and then on a copy, and compares the two sets of stored values to learn which ones change
 * with no damage done. Tests then take a copy, alter it through EditStores, run the game on it,
 * and pass the result of ReadStores to the comparison.
 */
#include "play/faults/store/saved_game.h"

#include <fmt/core.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "engine/platform/input_events.h"
#include "play/harness/play.h"

namespace faults {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTables[] = {"preferences", "settings"};
constexpr double kPlayed = 3;  ///< game seconds in the city, walking

std::string TemporaryDir(const char* stem) {
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    // mkdtemp creates the folder and replaces the six X characters in place, so it needs the
    // string's own writable buffer, and the returned pattern is the final path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

std::string Show(const engine::Store::Value& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return fmt::format("{}", *d);
    const auto& s = std::get<std::string>(v);
    return s.size() > 60 ? s.substr(0, 60) + "..." : s;
}

/// A start on the folder into the city, a few steps and a quit in order.
void PlayOnce(const std::string& dir, bool newPlayer) {
    play::PlayOptions options = newPlayer ? play::NewPlayer() : play::PlayOptions{};
    options.dataDir = dir;
    play::Play p(options);
    if (!play::EnterCity(p)) throw std::runtime_error("the save's start did not reach the city");
    p.Hold(engine::Key::W, kPlayed);
}
}  // namespace

StoredValues ReadStores(const std::string& dataDir) {
    StoredValues out;
    auto db = engine::Database::Open(dataDir + "/skywarden.db");
    // A database that cannot be opened gives an empty map, not an exception, so a comparison
    // against it reports the unspared values as gone.
    if (!db.db) return out;
    for (const char* table : kTables) {
        engine::Store store(db.db, table);
        for (const std::string& key : store.Keys()) out[{table, key}] = *store.Get(key);
    }
    return out;
}

void EditStores(const std::string& dataDir, const std::function<void(engine::Store&)>& edit, const std::string& table) {
    auto db = engine::Database::Open(dataDir + "/skywarden.db");
    if (!db.db) throw std::runtime_error("cannot open the save: " + db.error);
    engine::Store store(db.db, table);
    edit(store);
    store.Commit();
}

SavedGame::SavedGame() : m_dir(TemporaryDir("skywarden-save")) {
    PlayOnce(m_dir, true);
    m_values = ReadStores(m_dir);
    // The copy is taken before the second run, so m_dir and m_values keep describing the same
    // state, the one after the first run.
    const std::string again = Copy();
    PlayOnce(again, false);
    const StoredValues after = ReadStores(again);
    for (const auto& [key, value] : m_values) {
        auto it = after.find(key);
        // A value counts as rewritten when the second run changed or dropped it: a counter going
        // from 1 to 2 is marked true, an untouched setting false.
        m_rewritten[key] = it == after.end() || it->second != value;
    }
    fs::remove_all(again);
}

SavedGame::~SavedGame() {
    // With an error code remove_all does not throw on a file system error, which would end the
    // process from inside a destructor.
    std::error_code ec;
    fs::remove_all(m_dir, ec);
}

std::vector<StoreKey> SavedGame::Keys() const {
    std::vector<StoreKey> keys;
    // The order is the map's, by table and then name, so callers that pick keys by index get the
    // same key for the same set of values.
    for (const auto& [key, value] : m_values) keys.push_back({key.first, key.second});
    return keys;
}

std::string SavedGame::Copy() const {
    const std::string dir = TemporaryDir("skywarden-damaged");
    fs::copy(m_dir, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return dir;
}

std::string SavedGame::Lost(const StoredValues& after, const std::vector<StoreKey>& spared) const {
    std::string out;
    for (const auto& [key, value] : m_values) {
        bool skip = false;
        for (const StoreKey& s : spared) skip |= key.first == s.table && key.second == s.name;
        if (skip) continue;
        auto it = after.find(key);
        // A missing key is reported even if it is marked as rewritten; the mark only excuses a
        // different value. Keys found only in `after` are not looked at.
        if (it == after.end())
            out += key.second + " is gone; ";
        else if (!m_rewritten.at(key) && it->second != value)
            out += fmt::format("{} went from {} to {}; ", key.second, Show(value), Show(it->second));
    }
    return out;
}

}  // namespace faults
