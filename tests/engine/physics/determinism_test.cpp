/*
 * Runs one crowded physics scene for 60 simulated seconds and compares the final body poses of
 * separate runs exactly. Each run builds its own engine from a seed, fills the scene with random
 * pieces and a car, steps it, collects the poses and shuts the engine down. The scene setup and
 * the per-step shoves both draw from the shared random generator, so one draw more or less in
 * either would shift all that follow. An optional module issues physics queries while drawing, to
 * show that reading the world leaves the simulation unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/wheel_collider.h"
#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

/// Stands in for the renderer: it only reads the world while drawing.
class Onlooker : public Module {
public:
    void OnStage(Stage stage) override {
        if (stage != Stage::Draw) return;
        RaycastHit hit;
        for (int i = 0; i < 20; ++i) Physics::Raycast({float(i), 30, 0}, {0, -1, 0}, hit);
        std::vector<Collider*> near;
        Physics::OverlapSphere({0, 1, 0}, 8, near);
    }
};

/// Drives a car in circles and shoves a random box each step.
class Chaos : public Component {
public:
    std::vector<WheelCollider*> wheels;
    std::vector<Rigidbody*> boxes;

protected:
    void PhysicsStep() override {
        auto& random = Random::Shared();
        for (size_t i = 0; i < wheels.size(); ++i) {
            wheels[i]->SetMotorTorque(150);
            if (i < 2) wheels[i]->SetSteerAngle(20);
        }
        // The size is passed as the upper bound, so this relies on the integer Range leaving that
        // bound out: with 40 boxes, index 40 would be past the end.
        Rigidbody* box = boxes[size_t(random.Range(0, int(boxes.size())))];
        box->AddForce(random.OnUnitSphere() * 50.0f, ForceMode::Impulse);
        RaycastHit hit;
        Physics::SphereCast(box->Position() + Vec3{0, 3, 0}, 0.3f, {0, -1, 0}, hit, 5);
    }
};

std::vector<Vec3> BusySceneAfter60s(uint64_t seed, bool drawing) {
    EngineSettings settings;
    settings.seed = seed;
    Engine engine(settings);
    engine.AddModule<PhysicsModule>();
    if (drawing) engine.AddModule<Onlooker>();
    engine.RegisterScene("Busy", [](Scene& scene) {
        auto& random = Random::Shared();
        auto& ground = scene.CreateRoot("Ground", {0, -0.5f, 0});
        ground.Add<BoxCollider>(Vec3{300, 1, 300});
        auto& director = scene.CreateRoot("Director");
        auto& chaos = director.Add<Chaos>();
        for (int i = 0; i < 40; ++i) {
            // The draws sit in a braced list, which C++ evaluates left to right, so x, y and z
            // take their numbers in a fixed order.
            auto& o = scene.CreateRoot(
                "Piece", {random.Range(-8.0f, 8.0f), random.Range(1.0f, 12.0f), random.Range(-8.0f, 8.0f)});
            o.SetRotation(random.Rotation());
            if (i % 2)
                o.Add<BoxCollider>(Vec3{random.Range(0.3f, 1.5f), random.Range(0.3f, 1.5f), 0.6f});
            else
                o.Add<SphereCollider>(random.Range(0.2f, 0.7f));
            auto& rb = o.Add<Rigidbody>();
            rb.SetMass(random.Range(1.0f, 30.0f));
            chaos.boxes.push_back(&rb);
            // Pieces 5, 10, up to 35 are joined to the piece made just before them, whose body is
            // already in the list.
            if (i % 5 == 0 && i > 0) o.Add<FixedJoint>().ConnectedBody = chaos.boxes[size_t(i - 1)];
        }
        auto& zone = scene.CreateRoot("Zone", {0, 1, 0});
        zone.Add<SphereCollider>(4.0f).SetTrigger(true);
        auto& car = scene.CreateRoot("Car", {20, 1.2f, 0});
        car.Add<BoxCollider>(Vec3{1.8f, 1, 4.2f});
        car.Add<Rigidbody>().SetMass(1500);
        for (float x : {-0.8f, 0.8f})
            for (float z : {1.3f, -1.3f})
                chaos.wheels.push_back(&car.AddChild("Wheel", {x, -0.5f, z}).Add<WheelCollider>());
        // Front wheels first, so the two that steer are the first two.
        std::stable_sort(chaos.wheels.begin(), chaos.wheels.end(), [](WheelCollider* a, WheelCollider* b) {
            // On equal z the stable sort keeps creation order, so the left wheel at x = -0.8 stays
            // ahead of the right one.
            return a->Owner().LocalPosition().z > b->Owner().LocalPosition().z;
        });
    });
    engine.LoadScene("Busy");
    for (int frame = 0; frame < 60 * 50; ++frame) engine.Frame(0.02);
    std::vector<Vec3> poses;
    for (auto* rb : engine.FindObjectsOfType<Rigidbody>()) {
        poses.push_back(rb->Position());
        poses.push_back(EulerAngles(rb->Rotation()));
    }
    engine.Shutdown();
    return poses;
}

TEST(PhysicsDeterminism, TheSameSeedGivesTheSamePosesAfter60sTwiceAndWithOrWithoutDrawing) {
    const auto first = BusySceneAfter60s(7, false);
    const auto second = BusySceneAfter60s(7, false);
    const auto drawn = BusySceneAfter60s(7, true);
    // 40 pieces and the car make 41 bodies with two vectors each. Without this check, two empty
    // lists would compare equal.
    ASSERT_EQ(first.size(), 82u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, drawn);
    // And the scene really moved: another seed ends elsewhere.
    EXPECT_NE(first, BusySceneAfter60s(8, false));
}

}  // namespace
}  // namespace test
