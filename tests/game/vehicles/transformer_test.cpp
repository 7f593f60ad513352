// The robot's transformation: room checks, the one-second wait between attempts, and one health for both forms.
#include "game/vehicles/robot/transformer.h"
#include "car_fixture.h"
#include "content/vehicles/robot/robot_car.h"
#include "game/player/hit_entity.h"
#include "game/vehicles/vehicle_status.h"

namespace test {
namespace {

namespace L = Game::GameLayers;
using engine::LayerMask;
using engine::Vec3;
using Game::Vehicle::Transformer;
using Game::Vehicle::TransformerForm;

constexpr float kFold = 0.3f + 3.54f;  ///< s: the pause and the animation

class RobotTransformation : public CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        Ground();
        auto& robot = engine.CreateObject("Robot", Vec3{0, 0.05f, 0});
        robot.SetLayer(L::Player);
        robot.Add<engine::Rigidbody>().SetMass(120);
        robot.Add<engine::CapsuleCollider>(0.38f, 2.3f);
        owner = &robot.Add<Game::HitEntity>();
        auto& box = robot.AddChild("TransformationCollider");
        box.SetLayer(L::Player);
        transformer = &robot.Add<Transformer>();
        transformer->transformationCollider = box.Add<engine::BoxCollider>(Vec3{2, 1.3f, 4.5f}, Vec3{0, 0.65f, 0});
        transformer->carPrefab = Content::Vehicles::RobotCarTemplate();
        transformer->SpaceCheckMask =
            LayerMask::Of(L::Terrain) | LayerMask::Of(L::SimpleStaticObject) | LayerMask::Of(L::BigDynamic);
        Steps(2);
    }
    /// Folds into the car and waits out the animation.
    void ToCar() {
        transformer->Transform();
        Seconds(kFold + 0.2f);
        ASSERT_EQ(transformer->currentForm, TransformerForm::Car);
    }

    Transformer* transformer = nullptr;
    Game::HitEntity* owner = nullptr;
};

TEST_F(RobotTransformation, TheCarNeedsRoomAroundTheRobotButNotFromTheGroundUnderIt) {
    struct Case {
        const char* what;
        Vec3 at, size;
        bool room;
    };
    for (const Case& c : {Case{"a kerb-high step of terrain", {0, 0.1f, 1}, {3, 0.2f, 3}, true},
                          Case{"a wall beside it", {0.9f, 1, 0}, {0.5f, 2, 6}, false},
                          Case{"a wall across the street", {8, 1, 0}, {0.5f, 2, 6}, true}}) {
        auto& block = Block(c.at, c.size, c.room && c.at.y < 0.5f ? L::Terrain : L::SimpleStaticObject);
        Steps(1);
        EXPECT_EQ(transformer->EnoughSpaceForCar(), c.room) << c.what;
        engine.Destroy(block);
        Steps(1);
    }
}

// A death takes the robot apart and its respawn puts it together again: the room check still has the whole box.
TEST_F(RobotTransformation, AfterARespawnTheRoomCheckStillSeesAWallBeside) {
    transformer->DeInit();
    transformer->Init(TransformerForm::Robot);
    Block({0.9f, 1, 0}, {0.5f, 2, 6}, L::SimpleStaticObject);
    Steps(1);
    EXPECT_FALSE(transformer->EnoughSpaceForCar());
}

TEST_F(RobotTransformation, TheCarKeepsTheRobotsHealthAndALowRoofKeepsTheRobotInside) {
    // Hurt, but short of the grade at which a car catches fire.
    owner->Health.Current = 80;
    ToCar();
    auto* car = transformer->Car();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(transformer->Owner().Parent(), &car->Owner());
    auto& status = *car->GetVehicleStatus();
    EXPECT_FLOAT_EQ(status.Health.Current, 80);
    status.OnHit(Game::DamageType::Instant, nullptr, 15, car->Owner().Position(), Vec3{0, 0, 1});
    const float hurt = status.Health.Current;
    EXPECT_LT(hurt, 80);

    // A bridge deck 3 m up: the ray from the robot's feet hits it, so the attempt only fails.
    auto& bridge = Block(car->Owner().Position() + Vec3{0, 3, 0}, {10, 0.5f, 10}, L::SimpleStaticObject);
    Seconds(1.1f);
    EXPECT_FALSE(transformer->EnoughSpaceForRobot());
    transformer->Transform();
    EXPECT_FALSE(transformer->transformating);
    engine.Destroy(bridge);
    Steps(2);
    EXPECT_TRUE(transformer->EnoughSpaceForRobot()) << "its own car is no obstacle";
    transformer->Transform();
    EXPECT_FALSE(transformer->transformating) << "a second attempt within a second is ignored";

    Seconds(1);
    EXPECT_TRUE(transformer->EnoughSpaceForRobot());
    transformer->Transform();
    EXPECT_TRUE(transformer->transformating);
    Seconds(kFold);
    EXPECT_EQ(transformer->currentForm, TransformerForm::Robot);
    EXPECT_EQ(transformer->Owner().Parent(), nullptr);
    EXPECT_FALSE(car->Owner().ActiveInHierarchy()) << "the car went back to its pool";
    EXPECT_FLOAT_EQ(owner->Health.Current, hurt);
    EXPECT_FLOAT_EQ(status.Health.Current, status.Health.Max) << "the pooled car has a fresh stat of its own";
}

}  // namespace
}  // namespace test
