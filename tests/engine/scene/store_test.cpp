// The SQLite store: puts visible at once, commits durable, damage set aside and never deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The process id and the test's name keep runs apart, and wiping the folder first keeps an earlier
// run's files from being opened.
fs::path TempDir() {
    fs::path dir = fs::temp_directory_path() / ("skywarden-store-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(Store, PutsAreVisibleAtOnceAndSurviveAReopenAfterCommit) {
    fs::path dir = TempDir();
    std::string path = (dir / "s.db").string();
    {
        auto db = Database::Open(path);
        ASSERT_TRUE(db.db) << db.error;
        // Declared after the database result and so destroyed before it, while the connection that
        // its last commit needs is still held.
        Store s(db.db, "prefs");
        s.SetInt("coins", 500);
        // The length is given because a plain literal would end at the zero byte; the value must
        // come back with all three bytes.
        s.SetString("name", std::string("a\0b", 3));
        s.SetFloat("volume", 0.25);
        EXPECT_EQ(s.GetInt("coins"), 500);
        EXPECT_TRUE(s.Commit());
        // Removed after the commit, so its absence on reopening shows that removals are carried by
        // the destructor's commit too.
        s.Remove("volume");
        s.SetInt("uncommitted", 1);  // the store's destructor commits the rest
    }
    auto db = Database::Open(path);
    Store s(db.db, "prefs");
    EXPECT_EQ(s.GetInt("coins"), 500);
    EXPECT_EQ(s.GetString("name"), std::string("a\0b", 3));
    EXPECT_FALSE(s.Has("volume"));
    EXPECT_EQ(s.GetInt("uncommitted"), 1);
    EXPECT_EQ(s.GetInt("name", -1), -1);  // another type reads as the default
}

TEST(Store, ADamagedFileIsSetAsideAndAFreshOneStarts) {
    fs::path dir = TempDir();
    std::string path = (dir / "s.db").string();
    {
        std::ofstream f(path, std::ios::binary);
        f << "this is not a database, but it was someone's save" << std::string(4096, 'x');
    }
    auto db = Database::Open(path);
    ASSERT_TRUE(db.db) << db.error;
    // Checked first, since the next line needs a path to look for: the damaged file must still
    // exist under its new name.
    ASSERT_FALSE(db.setAside.empty());
    EXPECT_TRUE(fs::exists(db.setAside));
    Store s(db.db, "prefs");
    s.SetInt("k", 1);
    EXPECT_TRUE(s.Commit());
}
