// A player's body model and a robot's transformation model swapped for new ones in their places.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/player/player_setuper.h"
#include "game/vehicles/robot/transformer.h"
#include "player_fixture.h"

namespace {

// Both hand paths share metarig/hips/spine/chest and part at the shoulders.
constexpr const char* kRightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
constexpr const char* kLeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

/// Builds the bone chain of a path under root.
engine::SceneObject& Chain(engine::SceneObject& root, std::string_view path) {
    // Walks down one name at a time and adds a child only where none is found. For the left hand
    // after the right one, the first four bones are reused and four new ones added below chest.
    // The last name has no slash, so the remaining path becomes empty and ends the loop.
    engine::SceneObject* at = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string name(path.substr(0, slash));
        engine::SceneObject* next = at->Find(name);
        at = next ? next : &at->AddChild(name);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return *at;
}

// The rig holds bones but no placeholders, so one found in a new model must have been put there by
// the switch.
void BuildRig(engine::SceneObject& root) {
    Chain(root, kRightHand);
    Chain(root, kLeftHand);
}

}  // namespace

using ModelSwitch = test::PlayerFixture;

TEST_F(ModelSwitch, TheNewModelsTakeTheOldPlacesAndTheRobotPlaysThem) {
    auto& player = Object("Robot");
    auto& setup = player.Add<Game::PlayerSetuperHelper>();
    auto& robot = player.Add<Game::Vehicle::Transformer>();
    auto& body = player.AddChild("Body", {0, 0.1f, 0});
    BuildRig(body);
    auto& weapon = Chain(body, std::string(kRightHand) + "/WeaponsPlaceholder");
    // An offset and a turn of its own, so that a pose lost or recomputed during the move would
    // show in the later check of y = 0.1.
    weapon.SetLocalPose({0.05f, 0.1f, 0}, engine::Euler({0, 90, 0}));
    Chain(body, std::string(kRightHand) + "/HookPlaceholder");
    Chain(body, std::string(kLeftHand) + "/LeftWeaponsPlaceholder");
    auto& oldTransformation = player.AddChild("Transformation", {0, 0.5f, 1});
    robot.robotModel = body;
    robot.transformationModel = oldTransformation;
    // Gives the components a frame to run before their models are swapped.
    Frames(1);

    static const engine::Template newBody("NewBody", BuildRig);
    engine::SceneObject* made = Game::PlayerSetuper::SwitchModel(setup, newBody, body);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), &player);
    // Compares addresses: the very same placeholder has to move to the new hand, not a copy of it.
    EXPECT_EQ(made->Find(std::string(kRightHand) + "/WeaponsPlaceholder"), &weapon) << "the gun hand stayed behind";
    EXPECT_NE(made->Find(std::string(kRightHand) + "/HookPlaceholder"), nullptr);
    EXPECT_NE(made->Find(std::string(kLeftHand) + "/LeftWeaponsPlaceholder"), nullptr);
    EXPECT_NEAR(weapon.LocalPosition().y, 0.1f, 1e-5f) << "the placeholder moved within the hand";
    EXPECT_EQ(robot.robotModel.TryGet(), made);

    static const engine::Template newTransformation("NewTransformation", [](engine::SceneObject&) {});
    engine::SceneObject* shown =
        Game::PlayerSetuper::SwitchTransformationModel(setup, newTransformation, oldTransformation);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(robot.transformationModel.TryGet(), shown);
    EXPECT_FALSE(shown->ActiveSelf()) << "shown before any transformation";
    EXPECT_EQ(shown->Parent(), &player);
    // The robot stands at the origin, so the old model's local place (0, 0.5, 1) is also the world
    // position expected of the new one.
    EXPECT_NEAR(glm::distance(shown->Position(), engine::Vec3{0, 0.5f, 1}), 0, 1e-5f);
    // The Ref is taken before the frame that removes the old model, and turns false once the
    // object is gone.
    engine::Ref<engine::SceneObject> old(&oldTransformation);
    Frames(1);
    EXPECT_FALSE(old) << "the old transformation model is left in the scene";
    // An empty template has nothing to build, so the call returns null and must leave the current
    // model where it is.
    EXPECT_EQ(Game::PlayerSetuper::SwitchTransformationModel(setup, engine::Template{}, *shown), nullptr);
    EXPECT_EQ(robot.transformationModel.TryGet(), shown) << "an empty template changes nothing";
}
