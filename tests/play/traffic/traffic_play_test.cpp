// Traffic in the real game: cars drive the streets in their lanes, stop at red and for what is ahead.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/quality_manager.h"
#include "game/player/player.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"

using Game::Traffic::TrafficDriver;
using Game::Traffic::TrafficManager;
using play::InGame;
using play::Play;

namespace {

std::vector<TrafficDriver*> Drivers(Play& p) {
    std::vector<TrafficDriver*> out;
    for (auto* d : p.Engine().FindObjectsOfType<TrafficDriver>())
        if (d->IsControlled() && d->Vehicle()) out.push_back(d);
    return out;
}

}  // namespace

TEST(TrafficPlay, CarsDriveTheStreetsRoundTheHero) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    auto& traffic = TrafficManager::Instance();
    // The densest traffic the settings offer.
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    Game::QualityManager::SetCountPedestrians(Game::QualityManager::MaxCountPedestrians);
    EXPECT_GT(traffic.RoadPoints().size(), 100u);
    EXPECT_GT(traffic.SidewalkPoints().size(), 100u);
    ASSERT_TRUE(p.Until(20, [&] { return Drivers(p).size() >= 5; })) << p.Describe();
    std::map<TrafficDriver*, engine::Vec3> start;
    for (auto* d : Drivers(p)) start[d] = d->Vehicle()->Owner().Position();
    p.Seconds(10);
    int moved = 0;
    for (auto& [d, at] : start)
        if (d->IsControlled() && d->Vehicle() && glm::length(d->Vehicle()->Owner().Position() - at) > 20) ++moved;
    EXPECT_GE(moved, 3) << p.Describe();
    p.Picture("traffic_street");
}
