// The NPC root's controller swapping and the quiet controllers' walking rules, on a small square of sidewalk.
#include <stdexcept>

#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/dummy_npc_sensor.h"
#include "game/npc/simple_humanoid_controller.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/dummy_driver.h"

using Game::BaseNPC;
using Game::GlobalComponent::PoolManager;
using Type = Game::BaseNPC::NPCControllerType;
using engine::Vec3;

namespace {

/// Counts its set-ups, so a test sees whether a switch re-initialised it.
class CountingController : public Game::BaseControllerNPC {
public:
    int inits = 0;
    void Init(BaseNPC& npc) override {
        BaseControllerNPC::Init(npc);
        ++inits;
    }
};

struct GraphPoint {
    Vec3 at;
    int lines;
    std::vector<int> links;
};

/// A sidewalk graph from points and the indices they link to.
Game::Traffic::RoadPointList Graph(const std::vector<GraphPoint>& points) {
    Game::Traffic::RoadPointList list;
    for (const GraphPoint& p : points) list.Add({.Point = p.at, .RoadLinks = {}, .LineCount = p.lines});
    for (size_t i = 0; i < points.size(); ++i)
        for (int to : points[i].links) list[i].RoadLinks.push_back({&list[size_t(to)], 0});
    return list;
}

/// A feeler a test can fill by hand.
class HandFeeler : public Game::DummyNPCSensor {
public:
    using DummyNPCSensor::OnTriggerEnter;
};

class NpcFixture : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pools = &engine->CreateObject("PoolManager").Add<PoolManager>();
        // A 10 m square with a dead-end spur off its first corner.
        auto& trafficObject = engine->CreateObject("Traffic");
        trafficObject.SetActive(false);  // its points are set before it wakes
        traffic = &trafficObject.Add<Game::Traffic::TrafficManager>();
        traffic->usePedestrainPointsList = true;
        traffic->PedestrainPointsList = Graph({{{0, 0, 0}, 1, {1, 3, 4}},
                                               {{10, 0, 0}, 1, {0, 2}},
                                               {{10, 0, 10}, 1, {1, 3}},
                                               {{0, 0, 10}, 1, {2, 0}},
                                               {{-10, 0, 0}, 1, {0}}});
        trafficObject.SetActive(true);
        Frames(1);
    }
    BaseNPC& HandOut(const engine::Template& npc, const Vec3& at = Vec3{0}) {
        return pools->GetFromPool<BaseNPC>(npc, at);
    }
    void Run(double seconds) {
        const double end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) Frames(1);
    }

    engine::Template simpleBrain{"SimpleBrain", [](engine::SceneObject& r) { r.Add<CountingController>(); }};
    engine::Template walkerBrain{"WalkerBrain",
                                 [](engine::SceneObject& r) { r.Add<Game::PedestrianHumanoidController>(); }};
    engine::Template person{"Person", [this](engine::SceneObject& r) {
                                auto& status = r.Add<Game::HumanoidStatusNPC>();
                                auto& npc = r.Add<Game::HumanoidNPC>();
                                npc.StatusNpc = status;
                                npc.QuietControllerType = Type::Simple;
                                npc.Controllers = {{Type::Simple, simpleBrain}, {Type::Pedestrian, walkerBrain}};
                            }};
    const Game::Traffic::RoadPoint* Point(size_t i) const { return traffic->SidewalkPoints()[i]; }

    PoolManager* pools = nullptr;
    Game::Traffic::TrafficManager* traffic = nullptr;
};

TEST_F(NpcFixture, SwitchingKeepsTheSameTypeAndHandsBackTheOld) {
    BaseNPC& npc = HandOut(person);
    auto* quiet = dynamic_cast<CountingController*>(npc.CurrentController());
    ASSERT_NE(quiet, nullptr);
    EXPECT_EQ(npc.CurrentControllerType(), Type::Simple);
    EXPECT_EQ(npc.ChangeController(Type::Simple), quiet);
    EXPECT_EQ(quiet->inits, 1) << "the same type neither returns nor re-initialises its brain";
    EXPECT_TRUE(quiet->Owner().IsChildOf(npc.Owner()));

    auto* walker = npc.ChangeController(Type::Pedestrian);
    ASSERT_NE(dynamic_cast<Game::PedestrianHumanoidController*>(walker), nullptr);
    EXPECT_FALSE(quiet->IsInited());
    EXPECT_FALSE(pools->InUse(quiet->Owner())) << "the old brain went back to its pool";
    EXPECT_EQ(walker->CurrentControlledNpc(), &npc);
}

TEST_F(NpcFixture, AnUnlistedTypeThrowsAfterTheOldBrainIsGone) {
    BaseNPC& npc = HandOut(person);
    auto* quiet = npc.CurrentController();
    try {
        npc.ChangeController(Type::Smart);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Controller type 'Smart' for NPC '" + npc.Owner().Name() + "' not assigned!");
    }
    EXPECT_EQ(npc.CurrentControllerType(), Type::None);
    EXPECT_EQ(npc.CurrentController(), nullptr);
    EXPECT_FALSE(pools->InUse(quiet->Owner()));
}

TEST_F(NpcFixture, AReturnedNpcComesBackWithAFreshQuietBrain) {
    BaseNPC& npc = HandOut(person);
    npc.ChangeController(Type::Pedestrian);
    npc.QuietControllerType = Type::Pedestrian;
    pools->ReturnToPool(npc);
    EXPECT_EQ(npc.CurrentControllerType(), Type::None);
    BaseNPC& again = HandOut(person, {10, 0, 0});
    ASSERT_EQ(&again, &npc);
    auto* walker = dynamic_cast<Game::PedestrianHumanoidController*>(again.CurrentController());
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->IsInited());
    EXPECT_EQ(walker->CurrentFromPoint(), Point(1)) << "it starts from the sidewalk point where it stands now";
}

TEST_F(NpcFixture, APedestrianTakesTheNextSegmentOnArrival) {
    BaseNPC& npc = HandOut(person);
    auto& walker = *dynamic_cast<Game::PedestrianHumanoidController*>(npc.ChangeController(Type::Pedestrian));
    walker.InitPedestrianPath(Point(0), Point(1), 1);
    // Lane 1 lies on the walker's right: heading +x, that is -z, half a lane out, mitred round the corner ahead.
    const float half = traffic->SideWalkLineSize / 2;
    EXPECT_NEAR(walker.MovePoint.x, 10 + half, 1e-4f);
    EXPECT_NEAR(walker.MovePoint.z, -half, 1e-4f);

    // Standing short of the end with nothing in the way means still walking: no new segment.
    Run(1);
    EXPECT_EQ(walker.CurrentToPoint(), Point(1));

    // Put at the end, it has arrived and goes on round the corner, never straight back.
    npc.Owner().SetPosition(walker.MovePoint);
    Run(1);
    EXPECT_EQ(walker.CurrentFromPoint(), Point(1));
    EXPECT_EQ(walker.CurrentToPoint(), Point(2));
}

TEST_F(NpcFixture, ABlockedPedestrianStandsAndTurnsBackAfterFourSeconds) {
    BaseNPC& npc = HandOut(person);
    auto& walker = *dynamic_cast<Game::PedestrianHumanoidController*>(npc.ChangeController(Type::Pedestrian));
    auto& feeler = walker.Owner().AddChild("Feeler").Add<HandFeeler>();
    walker.ObstacleSensor = feeler;
    auto& wall = engine->CreateObject("Wall").Add<engine::BoxCollider>(Vec3{1, 1, 1});
    feeler.OnTriggerEnter(wall);
    walker.InitPedestrianPath(Point(0), Point(1), 1);

    Run(3.9);
    EXPECT_FALSE(walker.IsMoving());
    EXPECT_EQ(walker.CurrentFromPoint(), Point(0)) << "a blocked walker waits";
    Run(1.2);
    EXPECT_EQ(walker.CurrentFromPoint(), Point(1)) << "after more than 4 s it turns back along its segment";
    EXPECT_EQ(walker.CurrentToPoint(), Point(0));

    // A blocker that is switched off stops counting without ever leaving the feeler, and the feeler clears a
    // second after it is empty.
    wall.Owner().SetActive(false);
    EXPECT_FALSE(feeler.CanMove());
    Run(0.9);
    EXPECT_FALSE(feeler.CanMove()) << "held for a second after it empties";
    Run(0.2);
    EXPECT_TRUE(feeler.CanMove());
}

TEST_F(NpcFixture, ContactsHurtByTheirClosingSpeedAndADeadNpcGoesBackToItsPool) {
    BaseNPC& npc = HandOut(person);
    auto& status = *npc.StatusNpc.TryGet();
    auto& car = engine->CreateObject("Car");
    car.SetLayer(Game::GameLayers::BigDynamic);
    auto& carBody = car.Add<engine::BoxCollider>(Vec3{2, 1, 4});
    auto& wall = engine->CreateObject("Wall").Add<engine::BoxCollider>(Vec3{1, 1, 1});
    auto contact = [](engine::Collider& other, Vec3 relative) {
        engine::Contact c;
        c.collider = other;
        c.relativeVelocity = relative;
        engine::ContactPoint first;
        first.normal = Vec3{0, 0, 1};
        c.points.push_back(first);
        return c;
    };
    struct Case {
        engine::Collider* other;
        Vec3 relative;  ///< m/s, other minus own; the normal is +z, the NPC faces +z
        float damage;
    };
    const Case cases[] = {
        {&carBody, {0, 0, 7}, 7 * 1.8f * 2},  // a car into its front half
        {&wall, {0, 0, -6}, 0},               // below the threshold with neither factor
        {&wall, {0, 0, -13}, 13},             // moving apart hurts by the magnitude, never heals
        {&wall, {0, 0, 12}, 24},              // the front half doubles it
    };
    for (const Case& c : cases)
        EXPECT_NEAR(status.CollisionDamage(contact(*c.other, c.relative)), c.damage, 1e-4f) << c.relative.z;

    status.OnHit(Game::DamageType::Instant, nullptr, status.Health.Current * 2, Vec3{0}, Vec3{0, 0, 1});
    EXPECT_TRUE(status.IsDead());
    EXPECT_FALSE(pools->InUse(npc.Owner()));
    EXPECT_EQ(npc.CurrentControllerType(), Type::None) << "its brain went back with it";
}

}  // namespace

// The hit box in an NPC's car stands for the person who gets out: it took the box's own health and side, so an
// officer of 90 shot at the wheel climbed out with 100.
TEST_F(NpcFixture, ASeatedDriversHitBoxTakesOnThePersonWhoGetsOut) {
    engine::Template officer{"Officer", [](engine::SceneObject& r) {
                                 auto& status = r.Add<Game::HumanoidStatusNPC>();
                                 status.Health.Setup(90, 90);
                                 status.Faction = Game::Faction::Police;
                                 status.Defence.SetValue(Game::DamageType::Bullet, 0.5f);
                             }};
    auto& seat = engine->CreateObject("Seat");
    seat.Add<Game::Vehicle::DummyDriver>().DriverNPC = officer;
    auto& box = engine->CreateObject("HitBox").Add<Game::DriverStatus>();
    box.Health.Setup(100, 100);
    box.Init(seat, true);
    EXPECT_FLOAT_EQ(box.Health.Max, 90);
    EXPECT_FLOAT_EQ(box.Health.Current, 90);
    EXPECT_EQ(box.Faction, Game::Faction::Police);
    EXPECT_FALSE(box.IsPlayer);
    box.OnHit(Game::DamageType::Bullet, nullptr, 20, Vec3{0}, Vec3{0, 0, 1});
    EXPECT_FLOAT_EQ(box.Health.Current, 80) << "his vest";

    box.Init(seat, false);  // an armoured cabin
    box.OnHit(Game::DamageType::Bullet, nullptr, 20, Vec3{0}, Vec3{0, 0, 1});
    EXPECT_FLOAT_EQ(box.Health.Current, 90);
    box.OnHit(Game::DamageType::Instant, nullptr, 20, Vec3{0}, Vec3{0, 0, 1});
    EXPECT_FLOAT_EQ(box.Health.Current, 70);
}
