/*
 * Keeps typed key-value tables in a SQLite file, with a copy of each table in memory that answers
 * the reads. Opening a database checks its health first and replaces a damaged file with a fresh
 * one. A store loads its table once on construction; after that, changes go both to the memory
 * copy and to a queue keyed by name. Commit replays that queue in one transaction, and the
 * destructor commits whatever is left. Stores on the same database share its connection and so
 * must not commit inside each other's transaction.
 */
#include "engine/platform/store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// A sound file yields a single row reading "ok"; otherwise the rows describe problems. A file that
// is not a database fails already at the prepare, which leaves no statement to finalize.
bool Healthy(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_step(st) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    return ok;
}

std::string StampNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

sqlite3* OpenRaw(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. It carries the message, so it
        // is read first and closed afterwards; a null handle means it could not be allocated.
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    return db;
}

bool Configure(sqlite3* db) {
    // WAL with NORMAL sync: a commit survives a crash of the game and is not waited on by the disk.
    return sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) ==
           SQLITE_OK;
}
}  // namespace

Database::OpenResult Database::Open(const std::string& path) {
    OpenResult result;
    std::string error;
    sqlite3* db = OpenRaw(path, error);
    if (!db) {
        result.error = error;
        return result;
    }
    if (!Healthy(db) || !Configure(db)) {
        // The connection is closed before the rename, so that the second OpenRaw creates a new
        // file at the old path.
        sqlite3_close(db);
        std::string aside = path + ".damaged-" + StampNow();
        std::error_code ec;
        fs::rename(path, aside, ec);
        // The write-ahead log and its index belong to the old file and must move with it, or
        // SQLite could apply them to the fresh one. They are often absent, so a failed rename is
        // ignored.
        for (const char* suffix : {"-wal", "-shm"}) fs::rename(path + suffix, aside + suffix, ec);
        result.setAside = aside;
        db = OpenRaw(path, error);
        if (!db || !Configure(db)) {
            result.error = db ? sqlite3_errmsg(db) : error;
            sqlite3_close(db);
            return result;
        }
    }
    result.db = std::shared_ptr<Database>(new Database(db, path));
    return result;
}

Database::~Database() { sqlite3_close(m_db); }

bool Database::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error("store: {} ({})", err ? err : "error", sql);
        sqlite3_free(err);
        return false;
    }
    return true;
}

// The table name is pasted into the SQL because names cannot be bound as parameters, so it must be
// a plain identifier. The value column has no declared type, which lets SQLite keep integers,
// floats and blobs as they were bound.
Store::Store(std::shared_ptr<Database> db, std::string table) : m_db(std::move(db)), m_table(std::move(table)) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + m_table + " (key TEXT PRIMARY KEY, kind INTEGER, value)";
    m_db->Exec(sql.c_str());
    Load();
}

// Runs while m_db is still held, so the connection is open for this last write. A failure here is
// logged but cannot be reported to a caller.
Store::~Store() { Commit(); }

void Store::Load() {
    std::string sql = "SELECT key, kind, value FROM " + m_table;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db->Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case kInt:
                m_values[key] = static_cast<int64_t>(sqlite3_column_int64(st, 2));
                break;
            case kFloat:
                m_values[key] = sqlite3_column_double(st, 2);
                break;
            default: {
                // SQLite gives a null pointer for a zero-length blob, hence the empty text. The
                // explicit length keeps zero bytes inside a string.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(st, 2));
                int len = sqlite3_column_bytes(st, 2);
                m_values[key] = std::string(text ? text : "", static_cast<size_t>(len));
            }
        }
    }
    sqlite3_finalize(st);
}

bool Store::Has(const std::string& key) const { return m_values.count(key) > 0; }

std::optional<Store::Value> Store::Get(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

int64_t Store::GetInt(const std::string& key, int64_t fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    // Types are not converted: after SetFloat("volume", 1), GetInt("volume", 5) returns 5.
    if (auto* v = std::get_if<int64_t>(&it->second)) return *v;
    return fallback;
}

double Store::GetFloat(const std::string& key, double fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (auto* v = std::get_if<double>(&it->second)) return *v;
    return fallback;
}

std::string Store::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : m_values) keys.push_back(k);
    return keys;
}

void Store::Set(const std::string& key, Value value) {
    // Copy first, move second; the other way round the memory copy would receive a moved-from
    // value. Setting a key twice before a commit leaves one queued write, the later one.
    m_values[key] = value;
    m_pending[key] = std::move(value);
}

void Store::Remove(const std::string& key) {
    m_values.erase(key);
    // The empty entry replaces any queued put and tells Commit to delete the row.
    m_pending[key] = std::nullopt;
}

void Store::Clear() {
    m_values.clear();
    // Earlier queued changes are moot once the whole table is emptied. Set a, Clear, Set b, Commit
    // leaves only b, because Commit deletes the rows before it replays the queue.
    m_pending.clear();
    m_clearPending = true;
}

bool Store::Commit() {
    if (!HasPending()) return true;
    sqlite3* db = m_db->Handle();
    if (!m_db->Exec("BEGIN")) return false;
    bool ok = true;
    if (m_clearPending) ok = m_db->Exec(("DELETE FROM " + m_table).c_str());
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    std::string putSql = "INSERT OR REPLACE INTO " + m_table + " (key, kind, value) VALUES (?1, ?2, ?3)";
    std::string delSql = "DELETE FROM " + m_table + " WHERE key = ?1";
    // After a failed DELETE neither statement is prepared; both stay null, which sqlite3_finalize
    // accepts.
    ok = ok && sqlite3_prepare_v2(db, putSql.c_str(), -1, &put, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, delSql.c_str(), -1, &del, nullptr) == SQLITE_OK;
    for (auto it = m_pending.begin(); ok && it != m_pending.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* st = value ? put : del;
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (auto* i = std::get_if<int64_t>(&*value)) {
                sqlite3_bind_int(st, 2, kInt);
                sqlite3_bind_int64(st, 3, *i);
            } else if (auto* f = std::get_if<double>(&*value)) {
                sqlite3_bind_int(st, 2, kFloat);
                sqlite3_bind_double(st, 3, *f);
            } else {
                const auto& s = std::get<std::string>(*value);
                sqlite3_bind_int(st, 2, kText);
                // Bound as a blob, so the bytes come back unchanged whatever they hold.
                sqlite3_bind_blob(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (!ok) {
        // The message is read before the rollback, which would overwrite it on the shared
        // connection.
        Log::Error("store: could not write {} ({})", m_table, sqlite3_errmsg(db));
        m_db->Exec("ROLLBACK");
        return false;  // pending writes stay queued for the next commit
    }
    if (!m_db->Exec("COMMIT")) return false;
    // The queue is emptied only once COMMIT has succeeded, so a refused write is not forgotten.
    m_pending.clear();
    m_clearPending = false;
    return true;
}

}  // namespace engine
