// Timed power-ups: runs in 3 s ticks of game time, the wall-clock rest after a run, the shop's pause, and the
// HUD entry's clock and bar.
#include "shop_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/time_manager.h"
#include "game/items/power_up_status.h"
#include "game/items/power_ups.h"

namespace {

class PowerUpTest : public StoreTest {
protected:
    GameItemPowerUp& PowerUp(int id = 50) {
        auto& p = Item<GameItemPowerUp>(id, ItemsTypes::PowerUp, 100, 0, 1);
        p.Duration = 60;
        return p;
    }
    void Own(GameItemPowerUp& p, int stacks) {
        for (int i = 0; i < stacks; ++i) shop->Give(p, false);
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) engine->Frame(1.0 / 30);
    }
    static bool Running(const GameItemPowerUp& p) {
        const auto& list = StuffManager::ActivePowerUps;
        return std::find(list.begin(), list.end(), &p) != list.end();
    }
};

}  // namespace

TEST_F(PowerUpTest, ThreeStacksRunThreeMinutesThenRestUntilTheCoolDownIsOver) {
    auto& p = PowerUp();
    Start();
    Own(p, 3);
    EXPECT_EQ(p.RemainingDuration(), 180);
    StuffManager::Instance()->EquipItem(&p, false);
    ASSERT_TRUE(Running(p));
    Seconds(176);
    EXPECT_TRUE(p.isActive());
    EXPECT_GT(p.RemainingDuration(), 0);
    Seconds(6);
    EXPECT_FALSE(p.isActive());
    EXPECT_FALSE(Running(p));
    EXPECT_LE(p.RemainingDuration(), 0);
    EXPECT_EQ(BaseProfile::ResolveValue<int32_t>("duration50", 99), p.RemainingDuration());
    EXPECT_FALSE(p.CanBeEquiped());  // resting for 600 s of wall-clock time

    p.cdStartTime = TimeManager::Now() - 601 * TimeManager::TicksPerSecond;  // the rest is over
    BaseProfile::StoreValue(p.cdStartTime, "cdStart50");
    p.UpdateItem();  // selecting it in the shop refills it
    EXPECT_TRUE(p.CanBeEquiped());
    EXPECT_EQ(p.RemainingDuration(), 180);
}

TEST_F(PowerUpTest, TheShopHoldsTheClockAndAStopPartWayKeepsTheRest) {
    auto& p = PowerUp();
    Start();
    Own(p, 1);
    StuffManager::Instance()->EquipItem(&p, false);
    Seconds(9.5);
    EXPECT_EQ(p.RemainingDuration(), 51);
    shop->Enable();
    Seconds(20);
    EXPECT_EQ(p.RemainingDuration(), 51);
    shop->Disable();
    Seconds(3);
    EXPECT_EQ(p.RemainingDuration(), 48);

    StuffManager::Instance()->EquipItem(&p, false);  // the equip button again stops it
    EXPECT_FALSE(p.isActive());
    EXPECT_EQ(BaseProfile::ResolveValue<int32_t>("duration50", 0), 48);
    EXPECT_TRUE(p.CanBeEquiped());  // time is left: it may run again at once
    Own(p, 1);                      // and one more stack refills it to the full length of both
    EXPECT_EQ(p.RemainingDuration(), 120);
}

TEST_F(PowerUpTest, TheHudEntryShowsMinutesThenSecondsAndFillsAsTheLastStackRunsOut) {
    auto& p = PowerUp();
    Start();
    Own(p, 2);
    auto& entryObject = engine->CreateObject("Entry");
    auto& entry = entryObject.Add<PowerUpTimeStatusItem>();
    auto& text = entryObject.AddChild("Timer").Add<engine::ui::Text>();
    auto& filler = entryObject.AddChild("Filler").Add<engine::ui::Image>();
    entry.TimerText = text;
    entry.Filler = filler;
    StuffManager::Instance()->EquipItem(&p, false);
    entry.Init(p);
    Seconds(20);  // 100 s left
    EXPECT_EQ(text.GetText(), "1m");
    EXPECT_FLOAT_EQ(filler.FillAmount, 0);
    Seconds(55);  // 45 s left
    EXPECT_EQ(text.GetText(), "45");
    EXPECT_NEAR(filler.FillAmount, 0.25f, 0.02f);
}
