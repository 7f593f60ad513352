// Save migration of older progress, and wall-clock cool-downs.
#include <cstdlib>
#include <ctime>

#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/app_preferences.h"
#include "game/core/base_profile.h"
#include "game/core/sync_stored_data.h"
#include "game/core/time_manager.h"
#include "game/items/player_store_profile.h"
#include "game/player/player_info_manager.h"

using namespace Game;

namespace {

class Migration : public test::EngineFixture {
protected:
    // The money, experience and store objects exist before a test creates the converter that works
    // with them.
    void SetUp() override {
        EngineFixture::SetUp();
        engine->CreateObject("PlayerInfoManager").Add<PlayerInfoManager>();
        engine->CreateObject("Store").Add<PlayerStoreProfile>();
    }
    // Builds the converter with its message panel. The panel and text members follow the latest
    // call, so after a second call the tests look at the new converter's message.
    SyncStoredData& Make(bool work) {
        auto& o = engine->CreateObject("Sync");
        panel = &o.AddChild("Panel");
        text = &panel->Add<engine::ui::Text>();
        auto& sync = o.Add<SyncStoredData>();
        sync.work = work;
        sync.VersionKey = "1.3";
        // Money is halved and experience doubled by the conversion.
        sync.MoneyExchangeRate = 0.5f;
        sync.ExpExchangeRate = 2;
        sync.debug = *text;
        sync.Panel = *panel;
        return sync;
    }
    // Runs whole frames, so it may pass the end by part of a frame. It relies on game time moving
    // and would not finish at a time scale of 0.
    void Run(double seconds) {
        double end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) Frames(1);
    }
    // Both point into objects owned by the engine and are null until Make is called.
    engine::SceneObject* panel = nullptr;
    engine::ui::Text* text = nullptr;
};

}  // namespace

TEST_F(Migration, AnOldSaveIsConvertedAndMarked) {
    PlayerInfoManager::SetMoney(100);
    BaseProfile::StoreValue(true, "Glock");
    BaseProfile::StoreValue(true, "Uzi");
    // Stored as an exact int32_t, unlike the bool flags of the two weapons.
    BaseProfile::StoreValue(int32_t{4}, "QwestStatus");
    Make(true);
    Frames(1);
    // The message below gives the old total as 6100, so the stored entries add 6000 to the 100 in
    // hand; at a rate of 0.5 that makes 3050.
    EXPECT_EQ(PlayerInfoManager::Money(), 3050);
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
    EXPECT_EQ(AppPreferences::GetString("VersionKey"), "1.3");
    // The old progress entry is removed once it has been converted.
    EXPECT_FALSE(BaseProfile::HasKey("QwestStatus"));
    EXPECT_EQ(text->GetText(), "old money 6100, new money 3050 \n old exp 0, new exp 0");
    // The message panel closes by itself within this time.
    Run(5.2);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(Migration, ANewPlayerIsMarkedSoLaterEarningsAreNeverTakenForAnOldSave) {
    // Nothing is stored yet, so this run has nothing to convert but must still write the version.
    Make(true);
    Frames(1);
    EXPECT_EQ(AppPreferences::GetString("VersionKey"), "1.3");
    PlayerInfoManager::SetMoney(500);
    PlayerInfoManager::SetExperience(70);
    BaseProfile::StoreValue(int32_t{2}, "Health");
    // A second start with money, experience and an old-style key present. The stored version alone
    // has to stop it: a conversion would halve the 500 and remove Health.
    Make(true);
    Frames(1);
    EXPECT_EQ(text->GetText(), "User already have version actual key");
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
    EXPECT_TRUE(BaseProfile::HasKey("Health"));
}

TEST_F(Migration, SwitchedOffItTouchesNothing) {
    PlayerInfoManager::SetMoney(100);
    Make(false);
    // Longer than the 5.2 s after which a working converter has closed its panel, so a panel still
    // open shows that no timer ran.
    Run(6);
    EXPECT_FALSE(AppPreferences::HasKey("VersionKey"));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST(TimeManagerRules, CoolDownsCountWholeSecondsTowardZero) {
    int64_t now = TimeManager::Now();
    constexpr int64_t s = TimeManager::TicksPerSecond;
    // No case sits on a whole second: the clock moves on between this reading and the rule's own.
    struct {
        // Negative while the cool-down is still running.
        double endedSecondsAgo;
        int remaining;
    } cases[] = {{-2.9, 2}, {0.5, 0}, {0.9, 0}, {1.2, -1}, {1.5, -1}, {-100.5, 100}};
    for (auto c : cases) {
        // Places the start so that a 10 s cool-down ended that long ago: for -2.9 it began 7.1 s
        // ago. For -100.5 the start lies 90.5 s in the future, and the remaining time exceeds the
        // cool-down itself.
        int64_t start = now - 10 * s - static_cast<int64_t>(c.endedSecondsAgo * s);
        EXPECT_EQ(TimeManager::RemainingCooldawn(start, 10), c.remaining) << c.endedSecondsAgo;
        // Remaining seconds of 0 do not settle this; it depends on whether the end has passed.
        EXPECT_EQ(TimeManager::OnCoolDown(start, 10), c.endedSecondsAgo < 0) << c.endedSecondsAgo;
    }
}

TEST(TimeManagerRules, ANewLocalDayStartsAtMidnight) {
    // Makes local midnight the same as UTC midnight, which the modulo below relies on; tzset makes
    // the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    int64_t now = TimeManager::Now();
    // Reduces ticks to seconds and shifts them to the Unix epoch, where a day begins at each
    // multiple of 86400.
    std::time_t t = static_cast<std::time_t>(now / TimeManager::TicksPerSecond - 11'644'473'600);
    int64_t secondsToday = t % 86400;
    // Only whole seconds are taken off, so this lies a fraction of a second after midnight and
    // belongs to today; a minute earlier is yesterday.
    int64_t midnight = now - secondsToday * TimeManager::TicksPerSecond;
    EXPECT_TRUE(TimeManager::AnotherDay(midnight - 60 * TimeManager::TicksPerSecond));
    EXPECT_FALSE(TimeManager::AnotherDay(midnight + 0));
    EXPECT_FALSE(TimeManager::AnotherDay(now));
}
