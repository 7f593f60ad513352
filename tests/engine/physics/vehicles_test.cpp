/*
 * Builds box-hulled vehicles on wheel colliders, runs the physics for some seconds and checks how
 * they move. Build hangs the wheels on child objects of the root and returns raw pointers to them,
 * so a Vehicle is used while its objects live in the engine. Motor and Brake set torques that stay
 * in force until they are set again, and Seconds then lets the simulation act on them. Most tests
 * first let the vehicle drop onto its wheels and settle before they drive it.
 */
#include <cmath>
#include <vector>

#include "engine/physics/wheel_collider.h"
#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

class Vehicles : public PhysicsFixture {
protected:
    struct Vehicle {
        SceneObject* root = nullptr;
        Rigidbody* body = nullptr;
        std::vector<WheelCollider*> left, right;
        std::vector<WheelCollider*> All() const {
            auto all = left;
            all.insert(all.end(), right.begin(), right.end());
            return all;
        }
        // Signed speed along the nose: rolling backwards gives a negative value, which the slope
        // and reversing tests rely on.
        float ForwardSpeed() const { return glm::dot(body->Velocity(), root->Forward()); }
        float Yaw() const { return root->EulerAngles().y; }
    };

    /// A box hull on rows of wheels: `axles` pairs spread over `length`.
    Vehicle Build(const Vec3& at, float mass, Vec3 hull, int axles, float length, float track) {
        Vehicle v;
        v.root = &engine.CreateObject("Vehicle", at);
        v.root->Add<BoxCollider>(hull);
        v.body = &v.root->Add<Rigidbody>();
        v.body->SetMass(mass);
        v.body->SetCenterOfMass({0, -0.3f, 0});
        for (int i = 0; i < axles; ++i) {
            // Axles run from front to back, so index 0 is the front: two axles over 2.6 give z =
            // 1.3 and -1.3. A lone axle sits at 0, as the formula would divide by zero.
            const float z = axles == 1 ? 0 : length * (0.5f - float(i) / float(axles - 1));
            // A track of 0 means one wheel per axle on the centre line. Those wheels land in left
            // and right stays empty.
            for (int side = 0; side < (track > 0 ? 2 : 1); ++side) {
                const float x = track > 0 ? (side == 0 ? -track / 2 : track / 2) : 0;
                auto& w = v.root->AddChild("Wheel", {x, -hull.y / 2, z}).Add<WheelCollider>();
                (side == 0 ? v.left : v.right).push_back(&w);
            }
        }
        return v;
    }
    Vehicle Car(const Vec3& at) { return Build(at, 1500, {1.8f, 1.0f, 4.2f}, 2, 2.6f, 1.6f); }
    static void Motor(const std::vector<WheelCollider*>& wheels, float t) {
        for (auto* w : wheels) w->SetMotorTorque(t);
    }
    static void Brake(const std::vector<WheelCollider*>& wheels, float t) {
        for (auto* w : wheels) w->SetBrakeTorque(t);
    }
};

TEST_F(Vehicles, AFourWheelerPullsAwayOn150NmAWheelCornersAndBrakes) {
    Ground(2000);
    Vehicle car = Car({0, 1.2f, 0});
    Seconds(1);
    EXPECT_TRUE(car.left[0]->IsGrounded());
    EXPECT_NEAR(car.root->Up().y, 1.0f, 0.01f);

    Motor(car.All(), 150);
    Seconds(4);
    EXPECT_GT(car.ForwardSpeed(), 2.5f);
    EXPECT_NEAR(car.root->Position().x, 0.0f, 0.2f);  // straight
    EXPECT_GT(car.left[0]->Rpm(), 0.0f);
    WheelHit hit;
    ASSERT_TRUE(car.left[0]->GetGroundHit(hit));
    // With gravity at 9.81 a quarter of the 1500 kg car weighs about 3700 N, so 2000 leaves room
    // for load shifting between axles.
    EXPECT_GT(hit.force, 2000.0f);

    // Steer the front pair: the heading turns and the car stays on its wheels.
    const float yaw = car.Yaw();
    car.left[0]->SetSteerAngle(25);
    car.right[0]->SetSteerAngle(25);
    Seconds(4);
    EXPECT_GT(DeltaAngle(yaw, car.Yaw()), 30.0f);
    EXPECT_GT(car.root->Up().y, 0.95f);
    for (auto* w : car.All()) {
        Vec3 p;
        Quat r;
        w->GetWorldPose(p, r);
        EXPECT_LT(Distance(p, w->Owner().Position()), w->SuspensionDistance + 0.01f);
    }

    car.left[0]->SetSteerAngle(0);
    car.right[0]->SetSteerAngle(0);
    // The drive torque must be zeroed first, or the motors would go on working against the brakes.
    Motor(car.All(), 0);
    Brake(car.All(), 3000);
    Seconds(3);
    EXPECT_LT(std::abs(car.ForwardSpeed()), 0.05f);
    EXPECT_NEAR(car.left[0]->Rpm(), 0.0f, 1.0f);
}

TEST_F(Vehicles, ABrakedCarRestsOnASlopeWithoutCreeping) {
    auto& slope = engine.CreateObject("Slope", {0, -0.5f, 0});
    slope.SetRotation(Euler(-10, 0, 0));  // rises towards +z
    slope.Add<BoxCollider>(Vec3{40, 1, 80});
    Vehicle car = Car({0, 1.5f, 0});
    // The car takes the slope's own tilt, so its wheels meet the surface together.
    car.root->SetRotation(Euler(-10, 0, 0));
    Brake(car.All(), 1000);
    Seconds(2);
    const Vec3 settled = car.root->Position();
    Seconds(10);
    EXPECT_LT(Distance(car.root->Position(), settled), 0.01f);
    // Without brakes it rolls back down.
    Brake(car.All(), 0);
    Seconds(3);
    // The nose points up the slope, so rolling down counts as negative speed.
    EXPECT_LT(car.ForwardSpeed(), -0.5f);
}

TEST_F(Vehicles, AReversingWheelSpinsBackwards) {
    Ground(2000);
    Vehicle car = Car({0, 1.2f, 0});
    Seconds(1);
    Motor(car.All(), -150);
    Seconds(2);
    EXPECT_LT(car.ForwardSpeed(), -0.5f);
    EXPECT_LT(car.right[1]->Rpm(), 0.0f);
}

TEST_F(Vehicles, ARollLockedTwoWheelerStaysUp) {
    Ground(2000);
    Vehicle bike = Build({0, 1.0f, 0}, 200, {0.4f, 0.8f, 1.8f}, 2, 1.4f, 0);
    // Wheels in a single line give no support sideways, so roll is locked while pitch and yaw stay
    // free.
    bike.body->SetConstraints(RigidbodyConstraints::FreezeRotationZ);
    Seconds(1);
    bike.left[1]->SetMotorTorque(200);
    bike.left[0]->SetSteerAngle(10);
    Seconds(6);
    EXPECT_GT(bike.root->Up().y, 0.97f);
    EXPECT_GT(Magnitude(bike.body->Velocity()), 2.0f);
    EXPECT_TRUE(bike.left[0]->IsGrounded());
    EXPECT_TRUE(bike.left[1]->IsGrounded());
}

TEST_F(Vehicles, ASkidSteeredTankTurnsOnTheSpot) {
    Ground(2000);
    Vehicle tank = Build({0, 1.2f, 0}, 6000, {3.2f, 1.4f, 6.5f}, 6, 5.0f, 2.8f);
    for (auto* w : tank.All()) {
        w->Spring = 120000;
        w->Damper = 12000;
        w->Radius = 0.4f;
    }
    Seconds(1);
    const Vec3 start = tank.root->Position();
    const float yaw = tank.Yaw();
    // Opposed tracks driven past their grip: they slip and the hull swings round.
    Motor(tank.left, 3000);
    // Equal and opposite torques cancel as a push and leave a turn, hence the small drift allowed
    // below.
    Motor(tank.right, -3000);
    Seconds(5);
    EXPECT_GT(std::abs(DeltaAngle(yaw, tank.Yaw())), 45.0f);
    EXPECT_LT(Distance(Flat(tank.root->Position()), Flat(start)), 1.0f);
    EXPECT_GT(tank.left[0]->Rpm(), 0.0f);
    EXPECT_LT(tank.right[0]->Rpm(), 0.0f);
}

TEST_F(Vehicles, WheelsAreOffWhileTheirHolderIsInactiveAndKeepTheirTorques) {
    Ground(2000);
    Vehicle car = Car({0, 1.2f, 0});
    Motor(car.All(), 150);
    Seconds(1);
    auto& holder = car.left[0]->Owner();
    holder.SetActive(false);
    // Asked with no step in between: contact must end with the deactivation itself, not at the
    // next physics step.
    EXPECT_FALSE(car.left[0]->IsGrounded());
    Seconds(0.5f);
    EXPECT_FALSE(car.left[0]->IsGrounded());
    holder.SetActive(true);
    Seconds(0.5f);
    EXPECT_TRUE(car.left[0]->IsGrounded());
    EXPECT_EQ(car.left[0]->MotorTorque(), 150);
}

}  // namespace
}  // namespace test
