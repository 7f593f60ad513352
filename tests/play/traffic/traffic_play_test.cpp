// Traffic in the real game: cars drive the streets in their lanes, stop at red and for what is ahead.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/city/city_layout.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/game_layers.h"
#include "game/core/quality_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "play/harness/play.h"

using Game::Traffic::TrafficDriver;
using Game::Traffic::TrafficManager;
using play::InGame;
using play::Play;

namespace {

/// Waiting at a red light: at its stop box, or queued behind a car that waits there.
bool AtRed(const TrafficDriver& d, int depth = 2) {
    const auto* blocker = d.Blocker();
    if (!d.RoadBlocked() || !blocker) return false;
    if (blocker->Layer() == Game::GameLayers::TrafficPseudoObstacles) return true;
    const auto* car = blocker->GetInParent<Game::Vehicle::DrivableVehicle>(true);
    const auto* ahead = car ? car->Owner().GetInChildren<TrafficDriver>(true) : nullptr;
    return depth > 0 && ahead && ahead != &d && AtRed(*ahead, depth - 1);
}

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

TEST(TrafficPlay, CarsStopAtRedGoAtGreenAndHonkWithinTheCaps) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    auto& traffic = TrafficManager::Instance();
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    Game::QualityManager::SetCountPedestrians(Game::QualityManager::MaxCountPedestrians);

    std::map<TrafficDriver*, engine::Vec3> stoppedAtRed;  // where each car waited at a light
    std::map<TrafficDriver*, bool> subscribed;
    int wentOnAtGreen = 0, honks = 0, samples = 0;
    float worstUp = 1;
    // Cars meet a red light only now and then: give them up to four minutes.
    for (int step = 0; step < 480 && (wentOnAtGreen < 2 || honks < 1); ++step) {
        p.Seconds(0.5);
        ++samples;
        EXPECT_LE(traffic.CurrentVehicleCount(), traffic.MaxCountVehicles);
        EXPECT_LE(traffic.CurrentPedestrianCount(), traffic.MaxCountPedestrians);
        for (auto* d : Drivers(p)) {
            if (!subscribed[d]) {
                d->Honked().AddUnowned([&honks] { ++honks; });
                subscribed[d] = true;
            }
            const engine::SceneObject& car = d->Vehicle()->Owner();
            worstUp = std::min(worstUp, car.Up().y);
            const bool atRed = AtRed(*d);
            // A red holds only the lanes that come into the junction along its box: a car turning through the
            // junction from the cross street once stood in its middle, over a corner of the box, until it changed.
            if (const auto* box = d->RoadBlocked() ? d->Blocker() : nullptr;
                box && box->Layer() == Game::GameLayers::TrafficPseudoObstacles) {
                EXPECT_GT(glm::dot(engine::Flat(car.Forward()), engine::Flat(box->Forward())), 0.5f)
                    << "a car at (" << car.Position().x << ", " << car.Position().z << ") held by a red across its way";
            }
            if (atRed && !stoppedAtRed.contains(d)) stoppedAtRed[d] = car.Position();
            if (!atRed && stoppedAtRed.contains(d) && glm::length(car.Position() - stoppedAtRed[d]) > 10) {
                ++wentOnAtGreen;
                stoppedAtRed.erase(d);
            }
        }
    }
    EXPECT_GE(wentOnAtGreen, 2) << "cars that waited at a red light and drove on at green, in " << samples / 2 << " s";
    EXPECT_GE(honks, 1) << "a stopped car honks";
    EXPECT_GT(worstUp, 0.5f) << "a car rolled over";

    // A look at a street with its traffic, from behind the hero on the sidewalk by a car at a light.
    for (auto* d : Drivers(p))
        if (d->RoadBlocked()) {
            const engine::SceneObject& car = d->Vehicle()->Owner();
            const engine::Vec3 side = car.Position() - car.Forward() * 14.0f - car.Right() * 5.0f;
            play::Hero(p).Teleport(side + engine::Vec3{0, 0.3f, 0}, engine::LookRotation(car.Forward()));
            p.Seconds(1.5);
            p.Picture("traffic_at_a_light");
            break;
        }
}

TEST(TrafficPlay, NoCarStandsForLongAtABusyJunction) {
    // Cars turning right here once drove their bonnets over the corner of the sidewalk into the post that stands
    // there, and stood for good with nothing ahead of them.
    constexpr engine::Vec3 kJunction{-230, 1.6f, -135};
    constexpr float kWatchRadius = 60;  ///< m round the junction
    constexpr float kStill = 0.5f;      ///< m/s
    constexpr float kLightCycle = 44;   ///< s, red, yellow and green
    constexpr float kWatch = 240;       ///< s of game time
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    // On the corner's pavement: a step further stands him inside the corner building, whose guard then puts him
    // back out at a random spot, on some draws in the lane of the cars he watches.
    play::Hero(p).Teleport(kJunction + engine::Vec3{6, 0.2f, 6}, engine::kIdentity);
    std::map<TrafficDriver*, float> stillFor;
    float worst = 0;
    engine::Vec3 worstAt{0};
    bool worstBlocked = false;
    std::string worstBy;
    constexpr float kStep = 0.5f;
    for (float t = 0; t < kWatch; t += kStep) {
        p.Seconds(kStep);
        for (auto* d : Drivers(p)) {
            auto* body = d->Vehicle()->MainRigidbody();
            const engine::Vec3 at = d->Vehicle()->Owner().Position();
            if (!body || glm::length(body->Velocity()) > kStill || glm::distance(at, kJunction) > kWatchRadius) {
                stillFor.erase(d);
                continue;
            }
            float& still = stillFor[d];
            still += kStep;
            if (still > worst) {
                worst = still, worstAt = at, worstBlocked = d->RoadBlocked();
                worstBy = d->Blocker() ? d->Blocker()->Path() : "nothing";
            }
        }
    }
    EXPECT_LT(worst, kLightCycle * 2) << "a car stood still for " << worst << " s at " << worstAt.x << ", " << worstAt.y
                                      << ", " << worstAt.z << (worstBlocked ? ", blocked by " + worstBy : ", clear");
}

TEST(TrafficPlay, DriversWhoGetOutKeepThePeopleOnFootWithinTheCap) {
    // Drivers getting out once counted over the cap: 11 people on foot with room for 10.
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    auto& traffic = TrafficManager::Instance();
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    Game::QualityManager::SetCountPedestrians(Game::QualityManager::MaxCountPedestrians);
    const int cap = traffic.MaxCountPedestrians;
    // Only cars in the active sectors: out of them the people on foot go home of themselves.
    const auto& sectors = Game::GlobalComponent::SectorManager::Instance();
    auto seatedDrivers = [&] {
        std::vector<std::pair<TrafficDriver*, Game::Vehicle::DummyDriver*>> out;
        for (auto* d : Drivers(p))
            if (auto* seated = d->Vehicle()->Owner().GetInChildren<Game::Vehicle::DummyDriver>(true);
                seated && seated->HaveDriver() && !seated->DriverDead &&
                sectors.IsInActiveSector(d->Vehicle()->Owner().Position()))
                out.emplace_back(d, seated);
        return out;
    };
    ASSERT_TRUE(p.Until(60, [&] { return traffic.CurrentPedestrianCount() == cap && seatedDrivers().size() >= 2; }))
        << traffic.CurrentPedestrianCount() << " people on foot, " << seatedDrivers().size() << " seated drivers";

    // Each time the driver nearest the hero gets out, chosen then: a car picked earlier may have driven out of the
    // active sectors meanwhile, and its driver would go home of himself there.
    const engine::Vec3 viewer = sectors.DynamicWorldCenter();
    std::vector<engine::Ref<Game::HumanoidStatusNPC>> gotOut;
    for (int i = 0; i < 3; ++i) {
        auto drivers = seatedDrivers();
        if (drivers.empty()) break;
        auto [driver, seated] = *std::ranges::min_element(drivers, {}, [&](const auto& pair) {
            return glm::distance(pair.first->Vehicle()->Owner().Position(), viewer);
        });
        driver->DisableControll();  // he pulls up first, so the car is not driven off with him half out
        seated->InitOutOfVehicle(false, nullptr, false);
        gotOut.emplace_back(seated->InitedStatusNPC());
        EXPECT_LE(traffic.CurrentPedestrianCount(), cap) << "as driver " << gotOut.size() << " got out";
        p.Seconds(0.5);
    }
    p.Seconds(3);  // they are out of their cars and on their way
    EXPECT_LE(traffic.CurrentPedestrianCount(), cap);
    for (const auto& person : gotOut) {
        ASSERT_TRUE(person) << "a driver found no one to get out as";
        EXPECT_TRUE(person->Owner().ActiveInHierarchy() && person->Owner().Parent() == nullptr)
            << "a driver who got out was sent home in his place";
    }
}

// Cars on a one-lane street once took the second lane of the avenue's junction ahead, 4.5 m off the street's
// centre, over the kerb: vans and cars ended on the corner's pavement against its traffic light.
TEST(TrafficPlay, EveryCarsLaneLiesOnTheRoad) {
    constexpr float kWatch = 90;  ///< s of game time
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    const auto& city = Content::City::CityLayout();
    int lanes = 0;
    std::vector<std::string> off;
    std::map<TrafficDriver*, engine::Vec3> seen;
    for (float t = 0; t < kWatch; t += 0.5f) {
        p.Seconds(0.5);
        for (auto* d : Drivers(p)) {
            const engine::Vec3 target = d->Target();
            if (auto it = seen.find(d); it != seen.end() && it->second == target) continue;
            seen[d] = target;
            ++lanes;
            const auto* ground = city.GroundAt({target.x, target.z});
            if (!ground || target.y > Content::City::StreetY + 1) continue;  // a bridge or the elevated road
            if (ground->Kind != Content::City::SurfaceKind::Road)
                off.push_back(fmt::format("({:.1f}, {:.1f})", target.x, target.z));
        }
    }
    EXPECT_GT(lanes, 100) << "lane ends driven to in " << kWatch << " s";
    EXPECT_TRUE(off.empty()) << off.size() << " lane ends off the road, the first at " << off.front();
}
