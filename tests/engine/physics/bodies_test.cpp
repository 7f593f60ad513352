#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

using Bodies = PhysicsFixture;

TEST_F(Bodies, ABoxFallsAndRestsOnTheGround) {
    Ground();
    auto& box = Box({0, 5, 0});
    Seconds(3);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.05f);
    EXPECT_LT(Magnitude(box.Get<Rigidbody>()->Velocity()), 0.05f);
}

}  // namespace
}  // namespace test
