#pragma once
// A typed key-value store on SQLite, mirrored in memory: puts are visible at once, Commit writes them in one
// transaction without waiting for a disk sync. Backs the stored settings and the preferences store.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class Database;

class Store {
public:
    using Value = std::variant<int64_t, double, std::string>;

    Store(std::shared_ptr<Database> db, std::string table);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool Has(const std::string& key) const;
    std::optional<Value> Get(const std::string& key) const;
    /// The default when missing or of another type.
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
    double GetFloat(const std::string& key, double fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    std::vector<std::string> Keys() const;

    void Set(const std::string& key, Value value);
    void SetInt(const std::string& key, int64_t v) { Set(key, v); }
    void SetFloat(const std::string& key, double v) { Set(key, v); }
    void SetString(const std::string& key, std::string v) { Set(key, std::move(v)); }
    void Remove(const std::string& key);
    void Clear();
    /// Writes pending puts and removals in one transaction; false (and logged) when the disk refuses.
    bool Commit();
    bool HasPending() const { return !m_pending.empty() || m_clearPending; }

private:
    void Load();
    std::shared_ptr<Database> m_db;
    std::string m_table;
    std::map<std::string, Value> m_values;
    std::map<std::string, std::optional<Value>> m_pending;  ///< nullopt = removal
    bool m_clearPending = false;
};

/// One SQLite file in WAL mode. A damaged file is set aside under another name and a fresh one started.
class Database {
public:
    struct OpenResult {
        std::shared_ptr<Database> db;
        std::string error;     ///< non-empty: could not open at all
        std::string setAside;  ///< non-empty: the damaged file was renamed to this path
    };
    static OpenResult Open(const std::string& path);
    ~Database();
    sqlite3* Handle() const { return m_db; }
    const std::string& Path() const { return m_path; }
    bool Exec(const char* sql);

private:
    Database(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}
    sqlite3* m_db;
    std::string m_path;
};

}  // namespace engine
