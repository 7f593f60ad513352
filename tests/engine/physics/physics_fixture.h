/*
 * Each test gets its own engine, started before its body and shut down after it, when any
 * exception the engine caught fails the test. Tests place objects, then advance time through
 * Steps, which Seconds also uses. A subclass with its own SetUp calls this one before creating
 * objects.
 */
#pragma once
// A bare engine with the physics module and one empty scene, stepped one physics step a frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace test {

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddModule<engine::PhysicsModule>();
        engine.RegisterScene("Empty", [](engine::Scene&) {});
        engine.LoadScene("Empty");
        engine.Frame(0);
    }
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }
    /// Physics steps of 0.02 s, one a frame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(engine::Time::FixedDeltaTime());
    }
    // The added half rounds to the nearest step, as the cast alone would drop one when the
    // division lands just under a whole number: 1 s at 0.02 s gives 50.
    void Seconds(float s) { Steps(int(s / engine::Time::FixedDeltaTime() + 0.5f)); }

    engine::SceneObject& Ground(float size = 200, float y = 0) {
        // The box is 1 thick and centred on its object, so half a unit down puts its top at y.
        auto& g = engine.CreateObject("Ground", {0, y - 0.5f, 0});
        g.Add<engine::BoxCollider>(engine::Vec3{size, 1, size});
        return g;
    }
    engine::SceneObject& Box(const engine::Vec3& at, float mass = 1, engine::Vec3 size = {1, 1, 1}) {
        auto& o = engine.CreateObject("Box", at);
        o.Add<engine::BoxCollider>(size);
        o.Add<engine::Rigidbody>().SetMass(mass);
        return o;
    }

    engine::Engine engine;
};

}  // namespace test
