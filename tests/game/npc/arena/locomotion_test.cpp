// The arena NPC's navigation agent, ground sensor and movement on a small baked floor.
#include <gtest/gtest.h>

#include <cmath>

#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/sector_manager.h"
#include "game/npc/arena/ground_sensor.h"
#include "game/npc/arena/navigate_agent.h"
#include "game/npc/arena/normal_random.h"
#include "game/npc/arena/npc_animation_controller.h"
#include "game/npc/arena/npc_movable.h"

namespace AI = Brekko::AI;
using engine::SceneObject;
using engine::Vec3;
namespace L = Game::GameLayers;

namespace {

// At this step 50 steps make one second, which is how the step counts below turn into times.
constexpr double kStep = 0.02;

// Lays a 40 m square floor round the origin twice: as navigation data for planning paths and as a
// box collider for physics rays. Agents made here stay where a test puts them, so sensing and
// planning can be checked apart from movement.
class Locomotion : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine->AddModule<engine::PhysicsModule>();
        Game::GameLayers::DefineLayers();
        engine::MeshData ground;
        // The corners are wound so that both triangles face up.
        ground.positions = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
        ground.indices = {0, 1, 2, 0, 2, 3};
        engine::NavBakeSettings settings;
        settings.tileSize = 32;
        std::string error;
        auto data = engine::NavMeshData::Bake({engine::NavBakeSource(ground)}, settings, &error);
        ASSERT_TRUE(data) << error;
        engine::NavMesh::AddData(data);
        auto& floor = engine->CreateObject("Floor", {0, -0.5f, 0});
        // The floor's top is at 0 and its underside at -1, the height the upward ground ray
        // expects.
        floor.Add<engine::BoxCollider>(Vec3{40, 1, 40});
    }
    void Steps(int n) { Frames(n, kStep); }

    // The trigger sphere is the volume in which obstacles are sensed, reaching 2 m. The body is
    // kinematic, so neither gravity nor contacts move it. An obstacle must be on the Character
    // layer to pass the mask.
    AI::NavigateAgent& Agent(const Vec3& at = {0, 0, 0}) {
        auto& o = engine->CreateObject("Agent", at);
        o.SetLayer(L::Character);
        o.Add<engine::SphereCollider>(2.0f).SetTrigger(true);
        auto& body = o.Add<engine::Rigidbody>();
        body.SetKinematic(true);
        auto& agent = o.Add<AI::NavigateAgent>();
        agent.dynamicObstacleMask = engine::LayerMask::Of(L::Character);
        return agent;
    }
};

}  // namespace

TEST_F(Locomotion, ReachingTheOnlySteeringCornerEndsThePathAndSaysSo) {
    auto& agent = Agent();
    int passed = 0;
    agent.OnPathWillPass.Add(agent, std::function<void()>([&] { ++passed; }));
    agent.SetDestination({5, 0, 0});
    // The two corners are the start and the goal, so just one is left to steer to.
    ASSERT_EQ(agent.CornersCount(), 2);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.HasReachedDestination());
    EXPECT_NEAR(agent.SteeringTarget().x, 5, 0.1f);

    // At 3 cm from the goal the corner counts as reached. One step must then report it once, drop
    // the path and make the steering target the agent's own position.
    agent.Owner().SetPosition({4.97f, 0, 0});
    Steps(1);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.HasReachedDestination());
    EXPECT_EQ(agent.SteeringTarget(), agent.Owner().Position());
}

TEST_F(Locomotion, FollowingKeepsOneRoutineAndANoneTargetEndsIt) {
    auto& agent = Agent();
    auto& target = engine->CreateObject("Target", {8, 0, 3});
    agent.FollowTarget(&target);
    Steps(1);
    // The handle is kept to show that repeating the same order does not start the routine afresh.
    // Callers may thus give the order every frame.
    const auto routine = agent.CurrentCoroutine().CurrentCoroutine();
    for (int i = 0; i < 5; ++i) {
        agent.FollowTarget(&target);
        Steps(1);
    }
    EXPECT_EQ(agent.CurrentCoroutine().CurrentCoroutine(), routine);
    EXPECT_TRUE(agent.HasDestination());
    EXPECT_NEAR(agent.Destination().x, 8, 1e-4f);

    // Clearing the target must stop the routine as well as drop the destination, or it would go on
    // following.
    agent.SetTarget(nullptr);
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_FALSE(agent.CurrentCoroutine().IsRunning());
}

TEST_F(Locomotion, ARoamOrderWhileSwitchedOffIsNotCarriedOutLater) {
    auto& agent = Agent();
    agent.Owner().SetActive(false);
    // An order given while the object is off is dropped, not stored, so switching on again leaves
    // no destination. It has to be given anew.
    agent.SetWalkPath();
    agent.Owner().SetActive(true);
    Steps(5);
    EXPECT_FALSE(agent.HasDestination());
    agent.SetWalkPath();
    Steps(2);
    EXPECT_TRUE(agent.HasDestination());
    const float roamed = glm::length(agent.Destination() - agent.Owner().Position());
    EXPECT_GE(roamed, agent.MinDistanceWalkTarget - 0.5f);
    EXPECT_LE(roamed, agent.MaxDistanceWalkTarget + 0.5f);
}

TEST_F(Locomotion, AnAreaMaskChangeIsToldOnlyWhenItChanges) {
    auto& agent = Agent();
    std::vector<std::pair<int, int>> told;
    agent.OnAreaMaskUpdate.Add(agent, std::function<void(int, int)>([&](int a, int b) { told.emplace_back(a, b); }));
    // Setting the mask it already has must add nothing to the list, which is why a single pair of
    // old and new value is expected below.
    agent.SetAreaMask(agent.AreaMask());
    agent.SetAreaMask(1);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{engine::kNavAllAreas, 1}}));
    // The filter used for queries must change along with the mask, or paths would still be planned
    // over the old areas.
    EXPECT_EQ(agent.QueryFilter().areaMask, 1);
}

TEST_F(Locomotion, ASensedObstacleBlocksItsSectorUntilItGoes) {
    auto& agent = Agent();
    // The crate spans 1.2 to 1.8 m along x, inside the 2 m sensing sphere.
    auto& crate = engine->CreateObject("Crate", {1.5f, 0.5f, 0});
    crate.SetLayer(L::Character);
    crate.Add<engine::BoxCollider>(Vec3{0.6f, 1, 0.6f});
    Steps(2);
    ASSERT_EQ(agent.SensedObstacleCount(), 1);
    EXPECT_FALSE(agent.IsDirectionFree({1, 0, 0}));
    EXPECT_TRUE(agent.IsDirectionFree({0, 0, 1}));
    // A zero direction counts as free even with an obstacle sensed.
    EXPECT_TRUE(agent.IsDirectionFree({0, 0, 0}));

    // Gone inside the volume, with no exit: it must not stay as a phantom.
    engine->DestroyImmediate(crate);
    Steps(1);
    EXPECT_TRUE(agent.IsDirectionFree({1, 0, 0}));
    EXPECT_EQ(agent.SensedObstacleCount(), 0);
}

TEST_F(Locomotion, ABlockedAgentStepsAsideIntoTheFreeSide) {
    auto& agent = Agent();
    auto& target = engine->CreateObject("Target", {10, 0, 0});
    agent.FollowTarget(&target);
    // The path is planned before the crate appears, so the agent is already under way when it
    // becomes blocked.
    Steps(2);
    auto& crate = engine->CreateObject("Crate", {1.4f, 0.5f, 0});
    crate.SetLayer(L::Character);
    // The near face is at x 1.1 and reaches 1.2 m to each side, so its corners lie about 47
    // degrees off the way ahead.
    crate.Add<engine::BoxCollider>(Vec3{0.6f, 1, 2.4f});
    Steps(2);
    // The step aside is a point 1 m off in a free direction: never into the crate ahead.
    ASSERT_TRUE(agent.HasPath());
    const Vec3 aside = agent.Path().corners.back() - agent.Owner().Position();
    // On a step of 1 m, an x below 0.5 means a turn of about 60 degrees or more, clear of those
    // corners.
    EXPECT_LT(aside.x, 0.5f) << aside.x << ", " << aside.z;
    EXPECT_NEAR(glm::length(engine::Flat(aside)), 1, 0.1f);
}

TEST_F(Locomotion, AFarOrUnreachableGoalIsPlannedOnceASecondANearOneAtOnce) {
    // A second floor with an island apart from it, off the first: a goal on the island is out of reach, and its
    // plan falls short.
    engine::MeshData apart;
    // The first four points are a 20 m square and the last four the island, with a 40 m gap
    // between them. The indices never join the two.
    apart.positions = {{200, 0, -10}, {200, 0, 10}, {220, 0, 10}, {220, 0, -10},
                       {260, 0, -5},  {260, 0, 5},  {270, 0, 5},  {270, 0, -5}};
    apart.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    engine::NavBakeSettings settings;
    settings.tileSize = 32;
    std::string error;
    auto data = engine::NavMeshData::Bake({engine::NavBakeSource(apart)}, settings, &error);
    ASSERT_TRUE(data) << error;
    engine::NavMesh::AddData(data);

    // The near goal is 6 m away and the far one about 51 m. In the last case the target starts on
    // the island and moves back onto the agent's own floor. Even then the new plan must wait out
    // the far interval, because the wait follows from the plan in hand.
    struct {
        const char* name;
        Vec3 from, to, moved;
        bool far;
    } cases[] = {{"near", {0, 0, 0}, {6, 0, 0}, {6, 0, 4}, false},
                 {"far", {-18, 0, -18}, {18, 0, 18}, {18, 0, 10}, true},
                 {"out of reach, then back in reach", {210, 0, 0}, {265, 0, 0}, {214, 0, 6}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& agent = Agent(c.from);
        auto& target = engine->CreateObject("Target", c.to);
        agent.FollowTarget(&target);
        Steps(3);
        ASSERT_TRUE(agent.HasPath());
        EXPECT_EQ(agent.IsFarPlan(), c.far);
        // The path's end stands for the plan: it shifts only when a new plan has taken in the
        // target's move.
        const Vec3 firstEnd = agent.Path().corners.back();
        target.SetPosition(c.moved);
        Steps(15);  // 0.3 s: past a near plan's 0.2 s, short of a far one's 1 s
        const Vec3 soonEnd = agent.Path().corners.back();
        if (c.far)
            EXPECT_LT(glm::length(soonEnd - firstEnd), 0.01f) << "planned again within 0.3 s";
        else
            EXPECT_GT(glm::length(soonEnd - firstEnd), 2) << "a near target's move was not followed";
        // This brings the time since the move to 65 steps, or 1.3 s, so the far plans are due as
        // well.
        Steps(50);
        EXPECT_GT(glm::length(agent.Path().corners.back() - firstEnd), 2) << "never planned again";
        engine->DestroyImmediate(agent.Owner());
        engine->DestroyImmediate(target);
    }
}

TEST_F(Locomotion, AFarPlanSearchedOverFramesKeepsTheOldPathTillTheNewOneComes) {
    // A floor and an island apart from it: a goal on the island is out of reach, so its plans are far ones.
    engine::MeshData floor;
    floor.positions = {{200, 0, -10}, {200, 0, 10}, {220, 0, 10}, {220, 0, -10},
                       {260, 0, -5},  {260, 0, 5},  {270, 0, 5},  {270, 0, -5}};
    floor.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    engine::NavBakeSettings settings;
    // Tiles of 16 m split the 20 m floor, so a search across it has more than one tile to go
    // through.
    settings.tileSize = 16;
    std::string error;
    auto data = engine::NavMeshData::Bake({engine::NavBakeSource(floor)}, settings, &error);
    ASSERT_TRUE(data) << error;
    engine::NavMesh::AddData(data);

    auto& agent = Agent({202, 0, -8});
    auto& target = engine->CreateObject("Target", {265, 0, 0});
    agent.FollowTarget(&target);
    Steps(1);
    ASSERT_TRUE(agent.HasPath());
    ASSERT_TRUE(agent.IsFarPlan());
    const Vec3 oldEnd = agent.Path().corners.back();

    auto& navigation = engine::NavigationSystem::Get();
    // The budget is cut only after the first plan is there, so that one is not slowed. From here a
    // search may take one iteration a frame.
    navigation.PathIterationsPerFrame = 1;
    // The goal is now on the agent's own floor, so the new path should end at it and not fall
    // short as the old one did.
    target.SetPosition({218, 0, 8});
    int searchFrames = 0;
    // The loop ends once the path's end has moved by 1 m. The cap of 200 steps is 4 s, enough for
    // the far interval of 1 s and the search after it.
    for (int i = 0; i < 200 && glm::length(agent.Path().corners.back() - oldEnd) < 1; ++i) {
        Steps(1);
        if (navigation.PathIterationsThisFrame() > 0) ++searchFrames;
        // The loop's condition reads the last corner, so an empty path must stop the test here.
        ASSERT_FALSE(agent.Path().corners.empty()) << "the path was dropped while the new one was searched";
    }
    EXPECT_GT(searchFrames, 1) << "the plan was not spread over frames";
    EXPECT_LT(glm::length(agent.Path().corners.back() - Vec3(218, 0, 8)), 1.0f);
}

TEST_F(Locomotion, AnAgentOutsideTheActiveSectorsPlansNothingTillItsSectorWakes) {
    // Activity follows this camera: from here the origin's sector is asleep, and moving the camera
    // near it later wakes the agent.
    auto& viewer = engine->CreateObject("Main Camera", {450, 10, 450});
    viewer.SetTag("MainCamera");
    viewer.Add<engine::Camera>();
    engine->CreateObject("SectorManager").Add<Game::GlobalComponent::SectorManager>();
    Steps(2);
    auto& agent = Agent();
    ASSERT_TRUE(agent.IsAsleep());
    auto& target = engine->CreateObject("Target", {8, 0, 3});
    agent.FollowTarget(&target);
    Steps(1);  // the follow routine's first look is the order itself, as before
    // Asking for a steering target must not make a sleeping agent plan either.
    agent.NextSteeringTarget();
    ASSERT_FALSE(agent.HasPath());
    // These 1.2 s exceed even the far interval, so a missing path cannot be put down to a plan not
    // yet due.
    Steps(60);
    EXPECT_FALSE(agent.HasPath()) << "it planned while asleep";

    viewer.SetPosition({10, 10, 10});
    // Waking may take some frames after the camera moves, so it is awaited for up to 4 s.
    for (int i = 0; i < 200 && agent.IsAsleep(); ++i) Steps(1);
    ASSERT_FALSE(agent.IsAsleep());
    // 0.3 s is past the 0.2 s interval of a near plan.
    Steps(15);
    EXPECT_TRUE(agent.HasPath());
}

TEST(NormalRandomDraw, BordersNoDrawCanMeetGiveZero) {
    AI::NormalRandom::GausParam p{0.01f, 0, 5, 6};
    // The last two numbers are the borders. The zero given back lies outside 5 to 6, so a caller
    // cannot count on a result between its borders.
    EXPECT_EQ(AI::NormalRandom::Range(p, 10), 0);
    EXPECT_EQ(AI::NormalRandom::Range({1, 0, -1, 1}, 0), 0);
    const float s = AI::NormalRandom::Range({1, 3, 2, 4}, 50);
    EXPECT_GT(s, 2);
    EXPECT_LT(s, 4);
}

TEST_F(Locomotion, TheGroundRayCastsBackwardsForANegativeDistanceAndHoldsWhenSwitchedOff) {
    auto& probe = engine->CreateObject("Probe", {0, -3, 0});
    auto& sensor = probe.Add<AI::GroundSensor>();
    sensor.m_DetectingType = AI::SensorDetecting::NavMesh;  // casts its ray
    sensor.m_RayData.m_Direction = {0, -1, 0};
    // The sign flips the downward direction. From y -3 the ray goes up and meets the underside at
    // -1 after 2 m.
    sensor.m_RayData.m_Distance = -5;  // so up, 5 m
    // The ray's fields were set directly, so the flag is cleared to have the derived values worked
    // out again.
    sensor.m_RayData.IsCalculated = false;
    Steps(1);
    EXPECT_TRUE(sensor.IsGrounded());
    EXPECT_NEAR(sensor.Height(), -1, 1e-3f);  // the floor's underside
    // The derived distance is the plain length; the sign has gone into the direction.
    EXPECT_FLOAT_EQ(sensor.m_RayData.Distance(), 5);

    // x 30 is beyond the floor's edge at 20, so the ray has nothing to hit.
    probe.SetPosition({30, 4, 0});
    Steps(1);
    EXPECT_FALSE(sensor.IsGrounded());
    sensor.SetEnabled(false);
    // Switched off, the sensor reports grounded, with the object's own y as height, whatever the
    // last ray found.
    EXPECT_TRUE(sensor.IsGrounded());
    EXPECT_FLOAT_EQ(sensor.Height(), 4);
}

TEST_F(Locomotion, AForwardChangedAgainBlendsFromWhatIsShown) {
    AI::NPCAnimationController::SmoothValue v;
    v.ModifyCurve = engine::Curve::Linear(0, 0, 1, 1);
    v.Set(1);
    // Half the way in 0.1 s means the whole blend takes 0.2 s.
    Steps(5);  // 0.1 s: halfway
    EXPECT_NEAR(v.Get(), 0.5f, 0.02f);
    v.Set(0);
    // The new blend starts from the 0.5 on show, not from the earlier target of 1, which would
    // make the value jump.
    EXPECT_NEAR(v.m_oldValue, 0.5f, 0.02f);
    // 0.22 s is past the end of the blend, where the value must be the target exactly.
    Steps(11);
    EXPECT_FLOAT_EQ(v.Get(), 0);
}

TEST_F(Locomotion, TheBodyTurnsTowardItsSteeringTargetOnlyWhileThereIsAPath) {
    auto& o = engine->CreateObject("Enemy", {0, 0, 0});
    o.Add<engine::CapsuleCollider>(0.3f, 1.7f, Vec3{0, 0.85f, 0});
    auto& body = o.Add<engine::Rigidbody>();
    body.SetUseGravity(false);
    // With rotation frozen, contacts cannot turn the body, so a change of yaw comes from the
    // movement code.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto& agent = o.Add<AI::NavigateAgent>();
    auto& sensor = o.Add<AI::GroundSensor>();
    sensor.m_RayData.m_Offset = {0, 0.3f, 0};
    sensor.m_RayData.m_Distance = 0.5f;
    auto& animation = o.Add<AI::NPCAnimationController>();
    auto& movable = o.Add<AI::NPCMovable>();
    movable.m_NavigateAgent = agent;
    movable.m_GroundSensor = sensor;
    movable.m_Rigidbody = body;
    movable.m_AnimatorController = animation;
    // The line runs from 0 at 0 to 360 at 180, so an input of 90 gives 180 and the turn slows as
    // the input shrinks.
    movable.RotationCurve = engine::Curve::Linear(0, 0, 180, 360);
    movable.ForwardCurve = engine::Curve::Linear(-1, 0, 1, 1);

    auto& face = engine->CreateObject("Face", {0, 0, 5});
    movable.RotateTo(&face);
    Steps(10);
    EXPECT_NEAR(engine::EulerAngles(o.Rotation()).y, 0, 1e-3f) << "no path: no turn";

    // The body faces +z, so this goal is 90 degrees to its right and the yaw should grow from 0
    // without passing 90.
    agent.SetDestination({6, 0, 0});  // off to the right
    movable.Stop();
    Steps(10);
    const float yaw = engine::EulerAngles(o.Rotation()).y;
    EXPECT_GT(yaw, 5) << "turns right, toward the target";
    EXPECT_LT(yaw, 90);
    // The forward curve gives 0.5 at an input of 0, so a target above that needs a positive input.
    EXPECT_GT(animation.ForwardSetting.m_TargetValue, 0.5f);
}
