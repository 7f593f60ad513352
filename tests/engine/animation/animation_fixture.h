#pragma once
// A bare engine with one scene and a small body: a root, a "metarig" with one bone, stepped at 50 frames a second
// so that frame and physics steps line up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace test {

inline constexpr double kFrame = 0.02;

class AnimationFixture : public ::testing::Test {
public:
    /// A clip that holds the bone at x = `x` throughout.
    static engine::ClipRef Hold(const std::string& name, float x, float length = 1.0f, bool loop = true) {
        auto c = std::make_shared<engine::Clip>(name, length, loop);
        c->Move("metarig/bone", 0, {x, 0, 0}).Move("metarig/bone", length, {x, 0, 0});
        return c;
    }

protected:
    void SetUp() override {
        engine.RegisterScene("Empty", [](engine::Scene&) {});
        engine.LoadScene("Empty");
        engine.Frame(kFrame);
    }
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) engine.Frame(kFrame);
    }
    /// A body with one bone at "metarig/bone" and an animator running `graph`.
    engine::Animator& Body(std::shared_ptr<engine::AnimatorGraph> graph, const std::string& name = "Body") {
        auto& body = engine.CreateObject(name);
        body.AddChild("metarig").AddChild("bone");
        auto& a = body.Add<engine::Animator>();
        a.SetGraph(std::move(graph));
        return a;
    }
    static engine::SceneObject& Bone(engine::Animator& a) { return *a.Owner().Find("metarig/bone"); }

    engine::Engine engine;
};

}  // namespace test
