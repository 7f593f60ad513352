// Navigation by its outcomes on small baked grounds: paths, areas, carving, agents and loading.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/nav_system.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

/// Adds a level rectangle (x0..x1, z0..z1) at height y to `mesh`, wound to face up.
void AddQuad(MeshData& mesh, float x0, float z0, float x1, float z1, float y = 0) {
    // Indices are offset by the vertices already present, so several quads can share one mesh.
    auto base = static_cast<uint32_t>(mesh.positions.size());
    // This order gives an upward normal only while x0 < x1 and z0 < z1; swapping one pair would
    // turn the face downwards.
    mesh.positions.insert(mesh.positions.end(), {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The check is an EXPECT because a gtest ASSERT cannot return from a function that yields a value.
// A failed bake is therefore reported here and still returns null to the caller.
NavMeshDataRef Bake(std::vector<NavBakeSource> sources) {
    NavBakeSettings settings;
    settings.tileSize = 32;
    std::string error;
    auto data = NavMeshData::Bake(sources, settings, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// Sets up a scene and a 40 by 40 ground centred on the origin, but bakes and loads nothing. Each
// test bakes the ground itself, alone or with other sources, and adds the result before planning.
class NavigationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Empty", [](Scene&) {});
        engine.LoadScene("Empty");
        engine.Frame(0.02);
        AddQuad(ground, -20, -20, 20, 20);
    }
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(0.02);
    }
    // The bool from CalculatePath is dropped, so callers must look at the path's status before
    // relying on its corners.
    NavPath Plan(const Vec3& from, const Vec3& to, int mask = NavMesh::AllAreas) {
        NavPath path;
        NavMesh::CalculatePath(from, to, mask, path);
        return path;
    }

    Engine engine;
    MeshData ground;
};

}  // namespace

TEST_F(NavigationFixture, APathBendsRoundACarvingObstacleAndStraightensWhenItGoes) {
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    NavPath straight = Plan({-10, 0, 0}, {10, 0, 0});
    ASSERT_EQ(straight.status, NavPathStatus::Complete);
    EXPECT_EQ(straight.corners.size(), 2u);

    auto& wall = engine.CreateObject("Wall");
    auto& obstacle = wall.Add<NavObstacle>();
    // Centred on the origin, the wall covers x from -1 to 1 and z from -6 to 6, right across the
    // straight line at z = 0.
    obstacle.Size = {2, 2, 12};
    // Carving happens in the engine's frame, not when the component is added; without this frame
    // the plan would still run straight through.
    Frames(1);
    NavPath around = Plan({-10, 0, 0}, {10, 0, 0});
    ASSERT_EQ(around.status, NavPathStatus::Complete);
    ASSERT_GT(around.corners.size(), 2u);
    // The first and last corners are the start and the goal, both at z = 0, so only those between
    // are checked.
    for (size_t i = 1; i + 1 < around.corners.size(); ++i)
        EXPECT_GT(std::fabs(around.corners[i].z), 6.0f) << "corner " << i << " clears the wall's end";
    // The straight way is 20 long. Round an end it takes two legs of about 10.8, from 9 along x
    // and 6 along z, plus 2 across the end: roughly 23.6.
    EXPECT_GT(around.Length(), 22.0f);

    // Deactivating the object gives the ground back, again only once a frame has run.
    wall.SetActive(false);
    Frames(1);
    EXPECT_EQ(Plan({-10, 0, 0}, {10, 0, 0}).corners.size(), 2u);
}

TEST_F(NavigationFixture, AMovingObstacleCarvesOnlyOnceItRests) {
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    auto& crate = engine.CreateObject("Crate", {0, 0, 10});
    auto& obstacle = crate.Add<NavObstacle>();
    // Around z = 10 the crate reaches from 3 to 17 and leaves the line z = 0 free. Moved to the
    // origin it reaches from -7 to 7 and blocks it.
    obstacle.Size = {2, 2, 14};
    Frames(1);
    ASSERT_TRUE(obstacle.IsCarved());
    crate.SetPosition({0, 0, 0});
    // After the move the old hole is closed and no new one is cut yet, so a plan made now goes
    // straight through the crate.
    Frames(1);
    EXPECT_FALSE(obstacle.IsCarved());
    EXPECT_EQ(Plan({-10, 0, 0}, {10, 0, 0}).corners.size(), 2u);
    // Thirty frames are 0.6 s of standing still, enough for the obstacle to count as resting and
    // be carved at its new place.
    Frames(30);
    EXPECT_TRUE(obstacle.IsCarved());
    EXPECT_GT(Plan({-10, 0, 0}, {10, 0, 0}).corners.size(), 2u);
}

TEST_F(NavigationFixture, PathsReportCompletePartialAndInvalid) {
    MeshData island;
    // The island starts at x = 30 and the ground ends at 20, so the gap of 10 leaves two pieces of
    // mesh with no link between them.
    AddQuad(island, 30, -5, 40, 5, 0);
    NavMesh::AddData(Bake({NavBakeSource(ground), NavBakeSource(island)}));
    EXPECT_EQ(Plan({0, 0, 0}, {15, 0, 15}).status, NavPathStatus::Complete);

    // The goal lies on mesh but cannot be reached, which gives a usable path to the nearest
    // reachable end and not a failure.
    NavPath partial = Plan({0, 0, 0}, {35, 0, 0});
    EXPECT_EQ(partial.status, NavPathStatus::Partial);
    ASSERT_FALSE(partial.corners.empty());
    EXPECT_LT(partial.corners.back().x, 20.5f) << "a partial path ends where the ground ends";

    NavPath none;
    // Here the goal has no mesh near it at all, so there is nothing to plan towards: the call
    // returns false and leaves the path without corners.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 200}, NavMesh::AllAreas, none));
    EXPECT_EQ(none.status, NavPathStatus::Invalid);
    EXPECT_TRUE(none.corners.empty());
}

TEST_F(NavigationFixture, SamplePositionFindsTheNearestPointWithinItsRadius) {
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    NavHit hit;
    // The point floats 2.5 above the ground, so a radius of 5 finds the surface while the radius
    // of 1 below does not. The last query is 40 beyond the edge and reaches only 10.
    ASSERT_TRUE(NavMesh::SamplePosition({3, 2.5f, 4}, hit, 5, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 3, 0.3f);
    EXPECT_NEAR(hit.position.y, 0, 0.3f);
    // The hit reports its area as a bit mask, not as an index, so it can be tested against a query
    // mask directly.
    EXPECT_EQ(hit.mask, NavAreas::Mask(kNavWalkableArea));
    EXPECT_FALSE(NavMesh::SamplePosition({3, 2.5f, 4}, hit, 1, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({60, 0, 0}, hit, 10, NavMesh::AllAreas));
}

TEST_F(NavigationFixture, AnAreaMaskKeepsPathsOutOfWater) {
    MeshData land, river;
    AddQuad(land, -20, -20, -2, 20);
    AddQuad(land, 2, -20, 20, 20);
    // The river fills x from -2 to 2 over the full depth of the ground, so there is no dry way
    // round and each crossing must use the water area.
    AddQuad(river, -2, -20, 2, 20);
    const int water = NavAreas::FromName("Water");
    // The index is turned into a mask bit below, which a negative value for an unknown name could
    // not give.
    ASSERT_GE(water, 0);
    NavMesh::AddData(Bake({NavBakeSource(land), NavBakeSource(river, Mat4(1), water)}));

    NavPath across = Plan({-10, 0, 0}, {10, 0, 0});
    EXPECT_EQ(across.status, NavPathStatus::Complete);
    EXPECT_NE(std::find(across.areas.begin(), across.areas.end(), water), across.areas.end());

    // Clearing only the water bit keeps the other areas open, so the plan stops at the near bank
    // and comes back partial.
    const int dry = NavMesh::AllAreas & ~NavAreas::Mask(water);
    EXPECT_EQ(Plan({-10, 0, 0}, {10, 0, 0}, dry).status, NavPathStatus::Partial);

    auto& walker = engine.CreateObject("Walker", {-10, 0, 0});
    auto& agent = walker.Add<NavAgent>();
    // No frame runs between adding the agent and this call: the agent can already plan from its
    // object's position.
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    NavHit hit;
    // True means the mask stopped the walk along the path before the asked distance was used up.
    // The path is about 20 long, so 50 cannot be the limit, and the hit lies at the bank, x = -2.
    EXPECT_TRUE(agent.SamplePathPosition(dry, 50, hit)) << "the sample stops at the water";
    EXPECT_NEAR(hit.position.x, -2, 0.6f);
    // With every area allowed the walk uses its full 5 units, so the result is false and the hit
    // holds the point 5 along the path.
    EXPECT_FALSE(agent.SamplePathPosition(NavMesh::AllAreas, 5, hit));
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
}

TEST_F(NavigationFixture, RaycastStopsAtTheMeshEdge) {
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    NavHit hit;
    // The result tells whether something was hit: false means the line stays on the mesh to its
    // end, true that it met an edge first.
    EXPECT_FALSE(NavMesh::Raycast({0, 0, 0}, {10, 0, 5}, hit, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::Raycast({0, 0, 0}, {40, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 19.6f, 0.7f) << "the edge, less the agent's radius";
}

TEST_F(NavigationFixture, AnAgentPlansFromItsObjectAndSwitchesOffLive) {
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    auto& wall = engine.CreateObject("Wall");
    wall.Add<NavObstacle>().Size = {2, 2, 12};
    auto& body = engine.CreateObject("Npc", {-10, 0, 0});
    auto& agent = body.Add<NavAgent>();
    Frames(1);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    Vec3 steer = agent.SteeringTarget();
    EXPECT_GT(std::fabs(steer.z), 6.0f) << "it steers for the wall's end first";
    // A dot product above 0.99 allows about 8 degrees between the wanted direction and the corner;
    // the next line checks the speed apart from it.
    EXPECT_GT(glm::dot(Normalized(agent.DesiredVelocity()), Normalized(steer - body.Position())), 0.99f);
    EXPECT_NEAR(Magnitude(agent.DesiredVelocity()), agent.Speed, 1e-3f);

    // The first leg covers more than 6 in z alone, so putting the body half a unit beyond its
    // corner must take more than 5 off the remaining distance.
    const float before = agent.RemainingDistance();
    body.SetPosition(steer + Vec3(0.5f, 0, 0));  // the owner moves the body; the agent follows
    Frames(1);
    EXPECT_LT(agent.RemainingDistance(), before - 5);
    EXPECT_NE(agent.SteeringTarget(), steer) << "a passed corner gives way to the next";

    // Disabling drops the path and refuses new destinations. Enabling accepts them again but does
    // not bring the old path back, so a caller has to set the destination anew.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({10, 0, 0}));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.SetDestination({10, 0, 0}));

    NavPath given = Plan(body.Position(), {-15, 0, -15});  // a path planned by a brain, handed over
    ASSERT_TRUE(agent.SetPath(given));
    // Nothing moves the body during these 40 frames, so the target must stay corners[1], the first
    // corner after the start. A path replanned by the agent would show up in these exact
    // comparisons.
    Frames(40);
    EXPECT_EQ(agent.Destination(), given.corners.back());
    EXPECT_EQ(agent.SteeringTarget(), given.corners[1]) << "a given path is followed as it is";
    // A path without corners is refused, so SetPath is no way to clear one.
    EXPECT_FALSE(agent.SetPath(NavPath{}));
}

TEST_F(NavigationFixture, AnAgentThatMovesItsObjectArrives) {
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    auto& body = engine.CreateObject("Worm", {-10, 0, -10});
    auto& agent = body.Add<NavAgent>();
    // With this set the agent writes its object's position itself, where the test above moved the
    // body by hand.
    agent.UpdatePosition = true;
    agent.StoppingDistance = 0.2f;
    ASSERT_TRUE(agent.SetDestination({5, 0, 5}));
    // The way is about 21.2 long and 400 frames are 8 s, so the agent needs an average of some 2.7
    // units a second to arrive in time.
    Frames(400);
    EXPECT_LT(Distance(body.Position(), {5, 0, 5}), 0.6f);
    // On arrival the wanted velocity falls to zero, so the agent comes to rest and does not circle
    // its goal.
    EXPECT_NEAR(Magnitude(agent.DesiredVelocity()), 0.0f, 1e-3f);
}

TEST_F(NavigationFixture, AMeshSurvivesBytesAndDamagedBytesAreRefused) {
    auto data = Bake({NavBakeSource(ground)});
    auto bytes = data->Serialize();
    std::string error;
    auto loaded = NavMeshData::Deserialize(bytes, &error);
    ASSERT_TRUE(loaded) << error;
    // The plan below runs on the mesh read back from bytes, since the baked one is never added
    // here.
    NavMesh::AddData(loaded);
    EXPECT_EQ(Plan({-10, 0, 0}, {10, 0, 3}).status, NavPathStatus::Complete);

    // Cutting the bytes in half leaves the beginning as it was, so the loader has to notice the
    // missing rest, return null and fill in the error.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(NavMeshData::Deserialize(bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(NavMeshData::Deserialize({1, 2, 3}, &error));

    const std::string file = ::testing::TempDir() + "ground.navmesh";
    ASSERT_TRUE(data->WriteFile(file, &error)) << error;
    auto read = NavMeshData::ReadFile(file, &error);
    ASSERT_TRUE(read) << error;
    // Serializing both again compares the whole content, and also requires that equal data gives
    // equal bytes each time.
    EXPECT_EQ(read->Serialize(), data->Serialize());
    EXPECT_FALSE(NavMeshData::ReadFile(file + ".missing", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST_F(NavigationFixture, EachAdditiveSceneBringsAndTakesItsOwnMesh) {
    MeshData arenaFloor;
    // The arena lies at 100 to 120, far beyond the ground's edge at 20, so a plan there can
    // succeed only on the arena's own mesh.
    AddQuad(arenaFloor, 100, 100, 120, 120);
    auto arenaMesh = Bake({NavBakeSource(arenaFloor)});
    // The scene builder captures the mesh reference, which keeps the data alive until the scene is
    // built, and the surface component brings it into the navigation.
    engine.RegisterScene("Arena",
                         [arenaMesh](Scene& s) { s.CreateRoot("Navigation").Add<NavSurface>().SetData(arenaMesh); });
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    engine.LoadScene("Arena", LoadMode::Additive);
    Frames(2);
    // One is the ground added directly and one comes with the scene's surface; only the second may
    // go when the scene is unloaded.
    EXPECT_EQ(NavMesh::LoadedCount(), 2);
    EXPECT_EQ(Plan({105, 0, 105}, {115, 0, 115}).status, NavPathStatus::Complete);
    engine.UnloadScene("Arena");
    Frames(2);
    EXPECT_EQ(NavMesh::LoadedCount(), 1);
    // Invalid and not partial: with the arena gone, neither end of this query has mesh near it.
    EXPECT_EQ(Plan({105, 0, 105}, {115, 0, 115}).status, NavPathStatus::Invalid);
    EXPECT_EQ(Plan({-5, 0, 0}, {5, 0, 0}).status, NavPathStatus::Complete);
}

TEST(NavigationBake, BadSourcesGiveAClearError) {
    Engine engine;
    MeshData broken;
    broken.positions = {{0, 0, 0}, {1, 0, 0}};
    // The mesh has two positions, so index 5 points past them; the bake must refuse it before
    // reading that vertex.
    broken.indices = {0, 1, 5};
    std::string error;
    EXPECT_FALSE(NavMeshData::Bake({NavBakeSource(broken)}, {}, &error));
    EXPECT_NE(error.find("index"), std::string::npos) << error;
    // No sources at all is an error with its own message, and not an empty mesh. The same string
    // is reused, so the new text has to replace the old.
    EXPECT_FALSE(NavMeshData::Bake({}, {}, &error));
    EXPECT_NE(error.find("no triangles"), std::string::npos) << error;
}

namespace {
/// Runs frames until the request is answered, checking each frame's spend against the budget.
NavPathRequestState Await(Engine& engine, NavPathRequest& request, NavPath& path, int budget, int& frames) {
    auto& system = NavigationSystem::Get();
    // Polling before the first frame means a request that is already answered returns with frames
    // at 0.
    NavPathRequestState state = request.Poll(path);
    // The cap turns a search that never ends into a Pending result, which fails the caller's check
    // for Found and does not hang the run.
    for (frames = 0; state == NavPathRequestState::Pending && frames < 1000; ++frames) {
        // Checked on both sides of the frame, so that work done by Start or Poll counts against
        // the budget as well as work done inside Frame.
        EXPECT_LE(system.PathIterationsThisFrame(), budget);
        engine.Frame(0.02);
        EXPECT_LE(system.PathIterationsThisFrame(), budget);
        state = request.Poll(path);
    }
    return state;
}

/// Where the search may choose between corridors of one cost (a goal out of reach), the two searches can take
/// different ones to the same end.
void ExpectSameEnd(const NavPath& sliced, const NavPath& immediate) {
    EXPECT_EQ(sliced.status, immediate.status);
    // Guards the back() below, which is undefined on an empty list. An ASSERT in a helper leaves
    // only the helper, so the calling test goes on.
    ASSERT_FALSE(sliced.corners.empty());
    EXPECT_LT(Distance(sliced.corners.back(), immediate.corners.back()), 1e-4f);
    // A different corridor of equal cost may bend a little differently, so up to 5 percent more
    // length is accepted.
    EXPECT_LT(sliced.Length(), immediate.Length() * 1.05f);
}

void ExpectSamePath(const NavPath& sliced, const NavPath& immediate) {
    EXPECT_EQ(sliced.status, immediate.status);
    EXPECT_EQ(sliced.areas, immediate.areas);
    // The counts must agree before the loop, because one index walks both lists.
    ASSERT_EQ(sliced.corners.size(), immediate.corners.size());
    for (size_t i = 0; i < sliced.corners.size(); ++i)
        EXPECT_LT(Distance(sliced.corners[i], immediate.corners[i]), 1e-4f) << "corner " << i;
}
}  // namespace

TEST_F(NavigationFixture, ASlicedPlanKeepsEachFramesBudgetAndEqualsTheImmediateOne) {
    MeshData island, wall;
    AddQuad(island, 30, -5, 40, 5, 0);
    NavMesh::AddData(Bake({NavBakeSource(ground), NavBakeSource(island)}));
    auto& block = engine.CreateObject("Wall");
    block.Add<NavObstacle>().Size = {2, 2, 12};
    // The wall is carved before anything is planned, so both kinds of search see the same mesh.
    Frames(1);

    constexpr int kBudget = 2;
    // Two iterations a frame are few enough to spread a search over several frames, which is what
    // makes slicing visible.
    NavigationSystem::Get().PathIterationsPerFrame = kBudget;
    struct Case {
        const char* name;
        Vec3 from, to;
        NavPathStatus status;
    };
    const Case cases[] = {
        {"round the wall", {-10, 0, 0}, {10, 0, 0}, NavPathStatus::Complete},
        {"to the island out of reach", {-10, 0, 3}, {35, 0, 0}, NavPathStatus::Partial},
        {"on one spot", {-10, 0, 0}, {-10, 0, 0}, NavPathStatus::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavPath immediate = Plan(c.from, c.to);
        ASSERT_EQ(immediate.status, c.status);
        NavPathRequest request;
        // The default filter has to allow the same areas at the same costs as the AllAreas mask
        // used by Plan, or the two paths could not be compared.
        ASSERT_TRUE(request.Start(c.from, c.to, NavQueryFilter{}));
        NavPath sliced;
        int frames = 0;
        EXPECT_EQ(Await(engine, request, sliced, kBudget, frames), NavPathRequestState::Found);
        // A goal out of reach is known to be so only once the whole reachable mesh has been
        // searched. More than 2 frames at 2 iterations each shows that this took longer than one
        // or two slices.
        if (c.status == NavPathStatus::Partial) {
            ExpectSameEnd(sliced, immediate);
            EXPECT_GT(frames, 2) << "the whole mesh was searched in slices";
        } else {
            ExpectSamePath(sliced, immediate);
        }
    }

    NavPathRequest offMesh;
    EXPECT_FALSE(offMesh.Start({0, 0, 0}, {0, 0, 200}, NavQueryFilter{})) << "as the immediate plan fails";
    NavPath none;
    // The path is filled beforehand so that the check below shows Poll clearing it on failure, not
    // merely leaving it alone.
    none.corners.push_back({1, 2, 3});
    EXPECT_EQ(offMesh.Poll(none), NavPathRequestState::Failed);
    EXPECT_TRUE(none.corners.empty());
}

TEST_F(NavigationFixture, ASlicedPlanThatCarvingInterruptsStillEqualsTheImmediateOneAfterIt) {
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    NavigationSystem::Get().PathIterationsPerFrame = 1;
    const Vec3 from{-10, 0, 0}, to{10, 0, 0}, queuedFrom{-10, 0, 2}, queuedTo{10, 0, 2};
    NavPathRequest request, queued;
    // Both requests start on the bare ground. With a single iteration a frame neither can finish
    // before the wall is carved in the next frame.
    ASSERT_TRUE(request.Start(from, to, NavQueryFilter{}));
    ASSERT_TRUE(queued.Start(queuedFrom, queuedTo, NavQueryFilter{}));
    auto& wall = engine.CreateObject("Wall");
    wall.Add<NavObstacle>().Size = {2, 2, 12};
    Frames(1);

    NavPath sliced, second;
    int frames = 0;
    ASSERT_EQ(Await(engine, request, sliced, 1, frames), NavPathRequestState::Found);
    ASSERT_EQ(Await(engine, queued, second, 1, frames), NavPathRequestState::Found);
    // The immediate plan is made only now, on the carved mesh, so equality shows that the
    // interrupted search did not keep results from the ground as it was before.
    ExpectSamePath(sliced, Plan(from, to));
    ExpectSamePath(second, Plan(queuedFrom, queuedTo));
    ASSERT_GT(sliced.corners.size(), 2u);
    for (size_t i = 1; i + 1 < sliced.corners.size(); ++i)
        EXPECT_GT(std::fabs(sliced.corners[i].z), 6.0f) << "corner " << i << " clears the new wall's end";
}

TEST_F(NavigationFixture, ACornerRoundAWallsEndIsKeptUntilTheWayOnIsInSight) {
    NavMesh::AddData(Bake({NavBakeSource(ground)}));
    auto& wall = engine.CreateObject("Wall");
    wall.Add<NavObstacle>().Size = {1, 2, 12};  // a thin wall along z, from -6 to 6
    Frames(1);
    // Pressed against the wall's side near its end, on the way round it to the far side: beside the end's corner
    // along the next leg, but with the wall still between it and the next corner.
    auto& body = engine.CreateObject("Npc", {0.6f, 0, 4.5f});
    auto& agent = body.Add<NavAgent>();
    Frames(1);
    NavPath way = Plan(body.Position(), {-3, 0, 0});
    ASSERT_EQ(way.status, NavPathStatus::Complete);
    // Start, two corners round the wall's end and the goal make four; with fewer there would be no
    // second corner to skip to by mistake.
    ASSERT_GT(way.corners.size(), 3u);
    ASSERT_TRUE(agent.SetPath(way));
    Frames(1);
    // Only the corner on the body's own side has x above 0.5. Judging by progress along the leg
    // alone would move on to the far corner and steer into the wall.
    EXPECT_GT(agent.SteeringTarget().x, 0.5f) << "it steers for the wall's end, not through the wall";
    EXPECT_GT(agent.SteeringTarget().z, 6.0f);

    // Round the end, with the far side in sight, the end's corner gives way.
    body.SetPosition({-1.2f, 0, 6.8f});
    Frames(1);
    EXPECT_LT(agent.SteeringTarget().x, 0) << "past the end it heads down the far side";
}
