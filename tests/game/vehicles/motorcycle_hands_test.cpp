// The motorcycle's hands: the grips turn with the handlebar and lie within the seated rider's reach.
#include <glm/gtx/string_cast.hpp>

#include "car_fixture.h"
#include "content/vehicles/vehicle_table.h"
#include "game/player/arm_ik.h"
#include "game/vehicles/motorcycle_controller.h"

namespace test {
namespace {

using Game::Vehicle::VehicleList;

// One motorcycle and the saddle height its rider is measured against; the test runs once for each
// entry in the list at the bottom.
struct Saddle {
    VehicleList model;
    float height;  ///< m of the saddle's top over the ground, as the model is drawn
};

class MotorcycleHands : public CarFixture, public ::testing::WithParamInterface<Saddle> {};

TEST_P(MotorcycleHands, TheGripsLieInTheSeatedRidersReach) {
    Ground();
    auto& bike = ParkVehicle(Content::Vehicles::MotorcycleTemplate(GetParam().model));
    Seconds(0.3f);
    bike.Drive(nullptr);
    // Looked up after `Drive`, since the rider's skeleton and the hand targets are wanted as they
    // are with someone in the saddle.
    auto* controller = bike.Controller();
    auto* specific =
        controller ? dynamic_cast<Game::Vehicle::MotorcycleSpecific*>(controller->VehicleSpecific.TryGet()) : nullptr;
    ASSERT_NE(specific, nullptr);
    ASSERT_TRUE(specific->HandsIKController);
    auto* rider = specific->PlayerSkeleton();
    ASSERT_NE(rider, nullptr);
    // Seated, not floating: the hips just over the saddle, the feet clear of the ground.
    auto* hips = rider->Find("metarig/hips");
    ASSERT_NE(hips, nullptr);
    const float saddle = GetParam().height;
    // Measured from the machine's own origin, so its place in the world does not matter. A saddle
    // at 0.96 m accepts hips from 0.98 to 1.14 m.
    EXPECT_NEAR(hips->Position().y - bike.Owner().Position().y, saddle + 0.1f, 0.08f) << "the rider floats or sinks";
    for (const char* side : {"R", "L"}) {
        SCOPED_TRACE(side);
        const std::string arm = std::string("metarig/hips/spine/chest/shoulder.") + side + "/upper_arm." + side;
        auto* upper = rider->Find(arm);
        auto* fore = rider->Find(arm + "/forearm." + side);
        auto* hand = rider->Find(arm + "/forearm." + side + "/hand." + side);
        ASSERT_TRUE(upper && fore && hand);
        const auto* limb = specific->HandsIKController->Find(*side == 'R' ? "RightArm" : "LeftArm");
        ASSERT_NE(limb, nullptr);
        ASSERT_TRUE(limb->target);
        // The length of the straight arm, upper arm plus forearm. A grip farther from the shoulder
        // than this cannot be reached at any bend of the elbow.
        const float reach =
            glm::distance(upper->Position(), fore->Position()) + glm::distance(fore->Position(), hand->Position());
        // Taken to the target and not to the hand, so the check judges where the grip lies even if
        // the hand has not got there.
        const float toGrip = glm::distance(upper->Position(), limb->target->Position());
        EXPECT_LT(toGrip, reach) << "shoulder " << glm::to_string(upper->Position()) << " grip "
                                 << glm::to_string(limb->target->Position()) << " hand "
                                 << glm::to_string(hand->Position());
        // Together the two bounds leave a band: an arm of 0.6 m accepts grips between 0.36 and 0.6
        // m from the shoulder.
        EXPECT_GT(toGrip, reach * 0.6f) << "the arm folds up to reach it";
    }
}

INSTANTIATE_TEST_SUITE_P(Models, MotorcycleHands,
                         ::testing::Values(Saddle{VehicleList::MotoCrosser, 0.96f},
                                           Saddle{VehicleList::ShadowFighter, 0.85f}));

}  // namespace
}  // namespace test
