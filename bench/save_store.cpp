// Save/Store: one committed write through the store against the same write in bare SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/store.h"

namespace {

// Deletes the database together with its -wal and -shm side files, because SQLite could otherwise
// replay a leftover log into the new database. The process id in the folder name keeps
// simultaneous runs apart.
std::string FreshPath(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("skywarden-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    return path.string();
}

void StoreCommittedWrite(benchmark::State& state) {
    auto db = engine::Database::Open(FreshPath("store.db"));
    engine::Store store(db.db, "preferences");
    int64_t i = 0;
    for (auto _ : state) {
        // Same key and value shape as the bare benchmark, with a new number each time, so the two
        // timings differ only in the path taken.
        store.SetString("v1_3_MoneyPlayerInfo",
                        "{\"$content\":" + std::to_string(++i) + ",\"$type\":\"System.Int32\"}");
        store.Commit();
    }
}

void BareSqliteCommittedWrite(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(FreshPath("bare.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE kv (key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1, &put, nullptr);
    int64_t i = 0;
    for (auto _ : state) {
        std::string v = "{\"$content\":" + std::to_string(++i) + ",\"$type\":\"System.Int32\"}";
        // A stepped statement has to be reset before it is bound again, otherwise the binds fail
        // with SQLITE_MISUSE.
        sqlite3_reset(put);
        sqlite3_bind_text(put, 1, "v1_3_MoneyPlayerInfo", -1, SQLITE_STATIC);
        // SQLITE_TRANSIENT makes SQLite copy v, which dies with this iteration; the key is a
        // literal and needs no copy.
        sqlite3_bind_text(put, 2, v.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(put);  // autocommit: one transaction a write
    }
    // Finalized first, since sqlite3_close refuses to close while a statement is open.
    sqlite3_finalize(put);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(StoreCommittedWrite)->Name("Save/Store")->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSqliteCommittedWrite)->Name("Save/Store/bare")->Unit(benchmark::kMicrosecond);
