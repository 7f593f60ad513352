// A robot riding in traffic as a car: once its cool-down has run it comes for the hero, and beside him it stands up
// as the robot, which keeps the car's place in the count until it leaves the world.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/core/quality_manager.h"
#include "game/player/player.h"
#include "game/traffic/traffic_manager.h"
#include "game/traffic/transformer_autopilot.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/transformer.h"
#include "play/harness/play.h"

using Game::Traffic::TrafficManager;
using Game::Traffic::TransformerAutopilot;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::Transformer;
using Game::Vehicle::TransformerForm;
using play::InGame;
using play::Play;

TEST(TrafficPlay, ARobotCarComesForTheHeroAndStandsUpBesideHim) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    auto& traffic = TrafficManager::Instance();
    // The densest traffic: cars come and go, and a robot takes the first free place once its turn has come.
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    EXPECT_EQ(traffic.TransformersMaxCount(), 1) << "one robot at a time for a new player";

    TransformerAutopilot* driver = nullptr;
    ASSERT_TRUE(p.Until(150,
                        [&] {
                            for (auto* a : p.Engine().FindObjectsOfType<TransformerAutopilot>())
                                if (a->IsWorking()) driver = a;
                            return driver != nullptr;
                        }))
        << "no robot car came; cars " << traffic.CurrentVehicleCount();
    EXPECT_EQ(traffic.CurrentTransformersCount(), 1);
    auto* robotCar = driver->Owner().Parent() ? driver->Owner().Parent()->Get<DrivableVehicle>() : nullptr;
    ASSERT_NE(robotCar, nullptr);
    EXPECT_FALSE(robotCar->IsAbleToEnter()) << "the robot rides in it: the hero cannot take it";

    // The hero waits on the spot; the car drives up and the robot unfolds out of it.
    Transformer* robot = nullptr;
    ASSERT_TRUE(p.Until(90,
                        [&] {
                            for (auto* t : p.Engine().FindObjectsOfType<Transformer>())
                                if (!t->isPlayer && t->Inited() && t->currentForm == TransformerForm::Robot &&
                                    !t->transformating)
                                    robot = t;
                            return robot != nullptr;
                        }))
        << "the robot car is at " << robotCar->Owner().Position().x << ", " << robotCar->Owner().Position().z << "; "
        << p.Describe();
    p.Picture("traffic_robot_stands_up");
    const float away = glm::length(engine::Flat(robot->Owner().Position() - play::Hero(p).Owner().Position()));
    EXPECT_LT(away, 30.0f) << "it stood up by the hero";
    EXPECT_EQ(robot->Car(), nullptr) << "its car form went back to the pool";
    EXPECT_EQ(traffic.CurrentTransformersCount(), 1) << "the robot holds the car's place";

    // Gone from the world, it frees the place for the next one.
    Game::GlobalComponent::PoolManager::Instance().ReturnToPool(&robot->Owner());
    EXPECT_EQ(traffic.CurrentTransformersCount(), 0);
}
