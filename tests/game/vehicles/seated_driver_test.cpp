// The seated driver of a traffic car: how he leaves it when his car is taken away, sinks or is stolen.
#include "car_fixture.h"
#include "content/vehicles/seated_drivers.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/animation/animator.h"
#include "engine/scene/contact.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/vehicles/dummy_driver.h"

namespace test {
namespace {

using Game::Vehicle::DummyDriver;
using Game::Vehicle::VehicleList;

class SeatedDriver : public CarFixture {
protected:
    DummyDriver& CarWithDriver(VehicleList model = VehicleList::Cervo) {
        Ground();
        return Seat(Park(model));
    }
    DummyDriver& BikeWithRider() {
        Ground();
        return Seat(ParkVehicle(Content::Vehicles::MotorcycleTemplate(VehicleList::MotoCrosser)));
    }
    // Takes a driver from the pool and seats him. He is parented to the vehicle before
    // `InitDriver`, and the short wait lets the seating finish before a test acts on him. It also
    // points `car` at this vehicle, which the tests then read.
    DummyDriver& Seat(Game::Vehicle::DrivableVehicle& vehicle) {
        car = &vehicle;
        auto& pool = Game::GlobalComponent::PoolManager::Instance();
        auto& seated = pool.GetFromPool<DummyDriver>(Content::Vehicles::SeatedDriverTemplate());
        seated.Owner().SetParent(&car->Owner(), false);
        seated.InitDriver(*car);
        Seconds(0.2f);
        return seated;
    }
    // The vehicle seated last; each call of `Seat` replaces it.
    Game::Vehicle::DrivableVehicle* car = nullptr;
};

TEST_F(SeatedDriver, ACarPooledWhileHisDriverClimbsOutSendsHimBackSolid) {
    DummyDriver& seated = CarWithDriver();
    seated.InitOutOfVehicle(false, nullptr, false);
    // Two steps are enough for the person to appear but far too few for him to finish climbing
    // out, which is the state under test.
    Steps(2);
    // The person who climbs out is an object apart from the seated driver. The test keeps its own
    // reference because the driver goes back to the pool below.
    engine::Ref<Game::HumanoidStatusNPC> person(seated.InitedStatusNPC());
    ASSERT_TRUE(person);
    ASSERT_TRUE(person->Owner().IsChildOf(car->Owner())) << "he rides in the car while he climbs out";
    // The traffic hands the driver back with his car.
    Game::GlobalComponent::PoolManager::Instance().ReturnToPool(&seated.Owner());
    EXPECT_FALSE(person->Owner().ActiveSelf()) << "left in the world while his car is gone";
    EXPECT_FALSE(person->Owner().IsChildOf(car->Owner()));
    // Pooled objects are used again as they were left, so a body still kinematic would ignore
    // forces in its next life.
    for (auto* body : person->Owner().GetAllInChildren<engine::Rigidbody>(true))
        EXPECT_FALSE(body->IsKinematic()) << "handed out kinematic next time";
}

// Pulled out, he neither fights nor shows a gun from inside the car: his brain waits until he stands outside.
TEST_F(SeatedDriver, WhileHeClimbsOutHisBrainWaitsAndWakesOutside) {
    DummyDriver& seated = CarWithDriver();
    // The first argument is true here, unlike in the test above: he is dragged out, which plays
    // the "Forced" state checked below.
    seated.InitOutOfVehicle(true, nullptr, false);
    Steps(2);
    engine::Ref<Game::HumanoidStatusNPC> person(seated.InitedStatusNPC());
    ASSERT_TRUE(person);
    auto* npc = person->Owner().Get<Game::BaseNPC>();
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(npc->CurrentController(), nullptr);
    EXPECT_FALSE(npc->CurrentController()->Enabled()) << "his brain ran while he climbed out";
    engine::Animator& body = *npc->NPCAnimator;
    Seconds(0.3f);
    EXPECT_TRUE(body.GetCurrentStateInfo(0).IsName("Forced")) << "he is dragged out and gets up";
    EXPECT_TRUE(body.GetBool("ForceGet"));
    Seconds(3.2f);
    // The controller is fetched anew and not kept from above, since another one may be current
    // once he stands outside.
    ASSERT_NE(npc->CurrentController(), nullptr);
    EXPECT_TRUE(npc->CurrentController()->Enabled()) << "outside, he is himself again";
    EXPECT_FALSE(person->Owner().IsChildOf(car->Owner()));
    EXPECT_FALSE(body.GetBool("ForceGet")) << "cleared by the end of the move";
    EXPECT_FALSE(body.GetCurrentStateInfo(0).IsName("Forced")) << "on his feet again";
}

TEST_F(SeatedDriver, InDeepWaterHeFloatsOutAndTheCarHasNoDriver) {
    DummyDriver& seated = CarWithDriver();
    ASSERT_NE(car->CurrentDriver.TryGet(), nullptr);
    // The flag is set by hand, so no water is needed in the scene; one step must be enough for the
    // driver to react.
    car->DeepInWater = true;
    Steps(1);
    EXPECT_FALSE(seated.HaveDriver()) << "he sinks with the car";
    // The car refers to its driver in two places, and both must be cleared or it would still count
    // as occupied.
    EXPECT_EQ(car->CurrentDriver.TryGet(), nullptr);
    EXPECT_EQ(car->DummyDriver.TryGet(), nullptr);
}

TEST_F(SeatedDriver, AMotorcycleRiderIsThrownByAHardHitOrAKnockFromAheadOnly) {
    // Signed closing speeds of a knock, and whether it throws him: a body moving away never does.
    for (auto [closing, thrown] : {std::pair{5.0f, false}, {5.1f, true}, {-8.0f, false}}) {
        // A fresh machine and rider for each speed, because a knock that throws him leaves the
        // saddle empty.
        DummyDriver& seated = BikeWithRider();
        ASSERT_TRUE(seated.HaveDriver());
        engine::Contact knock;
        auto& wall = Block({0, 1, 3}, {4, 2, 1}, Game::GameLayers::SimpleStaticObject);
        knock.object = wall;
        knock.collider = wall.Get<engine::Collider>();
        // The velocity runs along the contact normal, so their product is the closing speed: 5.1
        // gives (0, 0, -5.1) and throws him. Exactly 5 does not, so the limit itself still holds
        // him.
        knock.relativeVelocity = {0, 0, -closing};
        engine::ContactPoint point;
        // The wall is 1 m deep around z = 3, so its near face lies at 2.5, where the contact is
        // put.
        point.point = {0, 1, 2.5f};
        point.normal = {0, 0, -1};
        knock.points.push_back(point);
        // The contact is handed over directly, which gives exact speeds on both sides of the limit
        // that a simulated crash could not promise.
        car->HandleContact(knock);
        EXPECT_EQ(!seated.HaveDriver(), thrown) << "closing at " << closing;
        // Clears the spot for the next pass, which parks its own machine in the same place.
        Game::GlobalComponent::PoolManager::Instance().ReturnToPool(&car->Owner());
        engine.Destroy(wall);
    }
    DummyDriver& shot = BikeWithRider();
    auto& attacker = Block({0, 1, -10}, {1, 1, 1}, Game::GameLayers::SimpleStaticObject).Add<Game::HitEntity>();
    shot.DriverStatus->OnHit(Game::DamageType::Bullet, &attacker, 10, car->Owner().Position(), {0, 0, 1});
    EXPECT_FALSE(shot.HaveDriver()) << "a shot rider stays on";
    // An upright machine is held by constraints on its body; with the rider gone they must be
    // lifted.
    EXPECT_EQ(car->MainRigidbody()->Constraints(), engine::RigidbodyConstraints::None) << "the machine cannot fall";
}

}  // namespace
}  // namespace test
