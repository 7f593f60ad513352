// The training dummy: one hit is reported over the window, then empty windows follow while the timer runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/tools/dps_meter.h"

namespace {

// Looks at the 200 newest log lines only and may meet equal lines from earlier, so callers compare
// a count taken before with one taken after.
int Lines(const std::string& text) {
    const auto lines = engine::Log::RecentLines(200);
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

TEST(DPSMeter, OneHitIsReportedThenEmptyWindowsFollow) {
    engine::Engine e;
    e.RegisterScene("Empty", [](engine::Scene&) {});
    e.LoadScene("Empty");
    auto& dummy = e.CreateObject("Dummy").Add<Game::DPSMeter>();
    e.Frame(0.02);
    const float health = dummy.Health.Current;
    dummy.OnHit(Game::DamageType::Instant, {}, 50, engine::Vec3{0}, engine::Vec3{0});
    EXPECT_EQ(dummy.Health.Current, health) << "the dummy takes no damage";
    // A 50 damage hit reported as 5 DPS means a window of ten seconds; 520 frames of 0.02 s are
    // 10.4 s and pass its end once.
    const int before = Lines("Total damage: 50 DPS: 5");
    for (int i = 0; i < 520; ++i) e.Frame(0.02);  // a little over ten seconds
    EXPECT_EQ(Lines("Total damage: 50 DPS: 5"), before + 1);
    const int empty = Lines("Total damage: 0 DPS: 0");
    // Both loops together run 20.4 s, so just the second window, with no hit in it, closes here.
    for (int i = 0; i < 500; ++i) e.Frame(0.02);
    EXPECT_EQ(Lines("Total damage: 0 DPS: 0"), empty + 1);
    e.Shutdown();
}

}  // namespace
