// Two wheels in the city, ridden by keys: a motorcycle that meets a van at speed throws the hero off, and a
// bicycle hops off the road and lands with him still on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"
#include "start_street.h"

namespace Key = engine::Key;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleList;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

constexpr float kLaneGain = 0.5f;  ///< steering a metre off the lane
constexpr float kHeadingGain = 4;  ///< steering per unit of heading off the street
constexpr float kSteerDeadBand = 0.3f;

/// Sets a vehicle of that kind down on the start street facing east and seats the hero on it by the button.
DrivableVehicle* Mount(Play& p, VehicleList kind) {
    auto* vehicle = play::SetDownOnTheStartStreet(p, kind).Get<DrivableVehicle>();
    p.Seconds(0.5);
    return play::SeatTheHero(p, *vehicle);
}

/// Holds the eastbound lane of the start street with the steering keys, as a rider does.
class LaneKeeper {
public:
    LaneKeeper(Play& p, const engine::SceneObject& body) : m_play(p), m_body(body) {}
    ~LaneKeeper() { Release(); }
    void Step() {
        const float drift = m_body.Position().z - play::StartStreetCentre().z;  // + is left of an eastbound rider
        const float turn = kLaneGain * drift + kHeadingGain * m_body.Forward().z;
        Set(Key::D, m_right, turn > kSteerDeadBand);
        Set(Key::A, m_left, turn < -kSteerDeadBand);
    }
    void Release() { Set(Key::D, m_right, false), Set(Key::A, m_left, false); }

private:
    void Set(engine::KeyCode key, bool& held, bool want) {
        if (want != held) want ? m_play.KeyDown(key) : m_play.KeyUp(key);
        held = want;
    }
    Play& m_play;
    const engine::SceneObject& m_body;
    bool m_left = false, m_right = false;
};

}  // namespace

TEST(TwoWheelersPlay, AMotorcycleThatHitsAVanAtSpeedThrowsItsRiderOff) {
    constexpr float kVanAhead = 110;   ///< m down the street
    constexpr float kCrashSpeed = 60;  ///< km/h at least when it meets the van
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    DrivableVehicle* bike = Mount(p, VehicleList::MotoCrosser);
    ASSERT_NE(bike, nullptr) << p.Describe();
    // A van parked across the lane further down.
    auto& van = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(VehicleList::Van), play::StartStreetCentre() + engine::Vec3{kVanAhead, 0, 0},
        engine::Euler({0, 0, 0}));
    p.Seconds(0.5);

    engine::SceneObject& body = bike->Owner();
    LaneKeeper lane(p, body);
    float speedAtImpact = 0;
    p.KeyDown(Key::W);
    const bool thrown = p.Until(20, [&] {
        if (interactions->inVehicle) speedAtImpact = bike->Speed();
        if (van.Position().x - body.Position().x > 15)
            lane.Step();  // the last stretch straight at it
        else
            lane.Release();
        return !interactions->inVehicle;
    });
    p.KeyUp(Key::W);
    lane.Release();
    ASSERT_TRUE(thrown) << "still riding at " << bike->Speed() << " km/h, " << van.Position().x - body.Position().x
                        << " m short of the van";
    EXPECT_GT(speedAtImpact, kCrashSpeed) << "km/h: it met the van too slowly to show a crash";
    EXPECT_NE(hero.CurrentRagdoll(), nullptr) << "he stepped off instead of being thrown";
    EXPECT_EQ(hero.Owner().Parent(), nullptr) << "still held by the motorcycle";
    EXPECT_EQ(bike->Controller(), nullptr);
    p.Seconds(0.5);
    p.Picture("motorcycle_rider_thrown");
    // He comes down on the road and, if the crash left him alive, gets up.
    p.Until(8, [&] { return hero.Dead || hero.CurrentRagdoll() == nullptr; });
    EXPECT_NEAR(hero.Owner().Position().y, play::StartStreetCentre().y, 1.0f) << p.Describe();
    if (!hero.Dead) {
        EXPECT_EQ(hero.CurrentRagdoll(), nullptr) << "he never got up";
        EXPECT_TRUE(hero.Enabled());
    }
}

TEST(TwoWheelersPlay, ABicycleHopsAndLandsWithItsRiderOn) {
    constexpr float kPace = 15;  ///< km/h before the hop
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    DrivableVehicle* bicycle = Mount(p, VehicleList::Bike);
    ASSERT_NE(bicycle, nullptr) << p.Describe();
    auto* rider = dynamic_cast<Game::Vehicle::BikeController*>(bicycle->Controller());
    ASSERT_NE(rider, nullptr);
    engine::SceneObject& body = bicycle->Owner();
    LaneKeeper lane(p, body);

    p.KeyDown(Key::W);
    ASSERT_TRUE(p.Until(15,
                        [&] {
                            lane.Step();
                            return bicycle->Speed() > kPace;
                        }))
        << "pedalled only to " << bicycle->Speed() << " km/h";
    lane.Release();
    const float roadY = body.Position().y;
    float highest = roadY;
    bool bothOff = false, pictured = false;
    p.Press(Key::Space);
    p.Until(1.5, [&] {
        highest = std::max(highest, body.Position().y);
        bothOff = bothOff || (!rider->FrontWheelCollider->IsGrounded() && !rider->RearWheelCollider->IsGrounded());
        if (!pictured && highest > roadY + 0.3f) p.Picture("bicycle_hop"), pictured = true;
        return false;
    });
    p.Seconds(1);
    const float after = bicycle->Speed();
    p.KeyUp(Key::W);
    p.Picture("bicycle_landed");
    EXPECT_TRUE(bothOff) << "both wheels never left the road";
    EXPECT_GT(highest - roadY, 0.2f) << "m of the hop";
    EXPECT_TRUE(interactions->inVehicle) << "the landing threw him off";
    EXPECT_EQ(bicycle->Controller(), rider);
    EXPECT_GT(body.Up().y, 0.95f) << "it landed on its side";
    EXPECT_GT(after, kPace - 5) << "km/h after the landing";
}
