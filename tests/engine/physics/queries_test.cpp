#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

class Queries : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        wall = &engine.CreateObject("Wall", {0, 0, 10});
        wall->Add<BoxCollider>(Vec3{4, 4, 1});
        zone = &engine.CreateObject("Zone", {0, 0, 5});
        zone->Add<SphereCollider>(1.0f).SetTrigger(true);
        far = &engine.CreateObject("Far", {0, 0, 20});
        far->SetLayer(3);
        far->Add<SphereCollider>(1.0f);
    }
    SceneObject* wall = nullptr;
    SceneObject* zone = nullptr;
    SceneObject* far = nullptr;
};

TEST_F(Queries, RaysFindTheNearestUnderMaskAndTriggerRules) {
    struct Row {
        const char* name;
        Vec3 origin, direction;
        float maxDistance;
        LayerMask mask;
        QueryTriggers triggers;
        const char* expected;  ///< null: no hit
    };
    const Row rows[] = {
        {"triggers are hit by default",
         {0, 0, 0},
         {0, 0, 1},
         kInfiniteDistance,
         LayerMask::Everything(),
         QueryTriggers::Collide,
         "Zone"},
        {"unless told not to",
         {0, 0, 0},
         {0, 0, 1},
         kInfiniteDistance,
         LayerMask::Everything(),
         QueryTriggers::Ignore,
         "Wall"},
        {"the mask filters", {0, 0, 0}, {0, 0, 1}, kInfiniteDistance, LayerMask::Of(3), QueryTriggers::Collide, "Far"},
        {"too short", {0, 0, 0}, {0, 0, 1}, 3.0f, LayerMask::Everything(), QueryTriggers::Collide, nullptr},
        {"a zero direction hits nothing",
         {0, 0, 0},
         {0, 0, 0},
         kInfiniteDistance,
         LayerMask::Everything(),
         QueryTriggers::Collide,
         nullptr},
        {"a collider the ray starts in is skipped",
         {0, 0, 10},
         {0, 0, 1},
         kInfiniteDistance,
         LayerMask::Everything(),
         QueryTriggers::Collide,
         "Far"},
        {"away from everything",
         {0, 0, 0},
         {0, 0, -1},
         kInfiniteDistance,
         LayerMask::Everything(),
         QueryTriggers::Collide,
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(row.origin, row.direction, hit, row.maxDistance, row.mask, row.triggers);
        ASSERT_EQ(found, row.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.Object()->Name(), row.expected);
        }
    }
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfiniteDistance, LayerMask::Everything(), QueryTriggers::Ignore));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 12}, LayerMask::Everything(), QueryTriggers::Ignore));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 9}, LayerMask::Everything(), QueryTriggers::Ignore));
}

TEST_F(Queries, AllHitsGiveOneHitPerCollider) {
    auto& twin = engine.CreateObject("Twin", {0, 0, 30});
    twin.Add<Rigidbody>().SetKinematic(true);
    twin.AddChild("A", {0, 0, -1}).Add<BoxCollider>(Vec3{1, 1, 1});
    twin.AddChild("B", {0, 0, 1}).Add<BoxCollider>(Vec3{1, 1, 1});
    std::vector<RaycastHit> hits;
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits), 5);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.Object()->Name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "Far", "Wall", "Zone"}));
    // Overlaps name the part of a body they touch.
    std::vector<Collider*> found;
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 31}, 0.3f, found), 1);
    EXPECT_EQ(found[0]->Owner().Name(), "B");
    ASSERT_EQ(Physics::OverlapBox({0, 0, 30}, {0.2f, 0.2f, 1.2f}, found), 2);
}

TEST_F(Queries, QueriesSeeATransformWriteAtOnceAlsoWhilePaused) {
    Time::SetTimeScale(0);
    wall->SetPosition({0, 0, 50});
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfiniteDistance, LayerMask::Of(0), QueryTriggers::Ignore));
    EXPECT_NEAR(hit.point.z, 49.5f, 1e-3f);
    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 0, 50}, 1, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->Owner(), wall);
    // A write to a parent moves the colliders below it.
    auto& block = engine.CreateObject("Block", {100, 0, 0});
    auto& kerb = block.AddChild("Kerb", {0, 0, 5});
    kerb.Add<BoxCollider>(Vec3{1, 1, 1});
    EXPECT_TRUE(Physics::CheckSphere({100, 0, 5}, 0.2f));
    block.SetPosition({200, 0, 0});
    EXPECT_FALSE(Physics::CheckSphere({100, 0, 5}, 0.2f));
    EXPECT_TRUE(Physics::CheckSphere({200, 0, 5}, 0.2f));
    Time::SetTimeScale(1);
}

TEST_F(Queries, AMoveLeftByAQueryThatCannotFindItIsSeenByTheNextThatCan) {
    // A short ray where the ball stood, then one where it went, each far from the ball's other place.
    far->SetPosition({0, 0, 40});
    EXPECT_FALSE(Physics::Raycast({0, 0, 18}, {0, 0, 1}, 4, LayerMask::Of(3)));
    far->SetPosition({0, 0, 60});
    EXPECT_TRUE(Physics::Raycast({0, 0, 57}, {0, 0, 1}, 4, LayerMask::Of(3)));
    // The trigger and the ball move while only rays blind to them are cast; the later rays still see them where
    // they went, and so do the rays that ignore triggers as bodies move among the statics.
    zone->SetPosition({0, 0, 15});
    far->SetPosition({0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfiniteDistance, LayerMask::Of(0), QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object(), wall);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfiniteDistance, LayerMask::Of(3)));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 11}, {0, 0, 1}, hit, kInfiniteDistance, LayerMask::Of(0)));
    EXPECT_EQ(hit.Object(), zone);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);

    auto& crate = Box({0, 0, 7});
    crate.Get<Rigidbody>()->SetKinematic(true);
    struct Row {
        const char* name;
        Vec3 origin, direction;
        const char* expected;  ///< the nearest solid collider; null: none
    };
    const Row rows[] = {
        {"the body before the wall", {0, 0, 5}, {0, 0, 1}, "Box"},
        {"the wall behind the body", {0, 0, 8}, {0, 0, 1}, "Wall"},
        {"the ball behind the ray", {0, 0, 6}, {0, 0, -1}, "Far"},
        {"past all of them", {3, 0, 0}, {0, 0, 1}, nullptr},
    };
    const Vec3 aside{0, 100, 0};
    for (int pass = 0; pass < 2; ++pass) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (pass ? " (moved)" : ""));
            const bool found = Physics::Raycast(row.origin + aside * float(pass), row.direction, hit, kInfiniteDistance,
                                                LayerMask::Everything(), QueryTriggers::Ignore);
            ASSERT_EQ(found, row.expected != nullptr);
            if (found) {
                EXPECT_EQ(hit.Object()->Name(), row.expected);
            }
        }
        // Everything slides 100 m aside, the rows with it.
        if (pass == 0)
            for (SceneObject* o : {wall, zone, far, &crate}) o->SetPosition(o->Position() + aside);
    }
    std::vector<RaycastHit> hits;
    EXPECT_EQ(Physics::RaycastAll({0, 100, -5}, {0, 0, 1}, hits, kInfiniteDistance, LayerMask::Everything(),
                                  QueryTriggers::Ignore),
              3);
    crate.Get<Collider>()->SetTrigger(true);
    EXPECT_EQ(Physics::RaycastAll({0, 100, -5}, {0, 0, 1}, hits, kInfiniteDistance, LayerMask::Everything(),
                                  QueryTriggers::Ignore),
              2);
    engine.Destroy(*wall);
    Steps(1);
    EXPECT_EQ(Physics::RaycastAll({0, 100, -5}, {0, 0, 1}, hits, kInfiniteDistance, LayerMask::Everything(),
                                  QueryTriggers::Ignore),
              1);
}

TEST_F(Queries, ALayerOrTriggerSetOnALiveColliderCountsAtOnce) {
    // The zone moves to layer 8: every query that takes triggers finds it there alone, before and after any step.
    zone->SetLayer(8);
    RaycastHit hit;
    std::vector<RaycastHit> hits;
    std::vector<Collider*> found;
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 0.2f, LayerMask::Of(0)));
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 7, LayerMask::Of(0)));
        EXPECT_TRUE(Physics::CheckSphere({0, 0, 5}, 0.2f, LayerMask::Of(8)));
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 3.0f, found), 2);
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 7, LayerMask::Of(8)));
        EXPECT_EQ(hit.Object(), zone);
        EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, kInfiniteDistance), 3);  // zone, wall, far
        ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 15, LayerMask::Of(8)));
        EXPECT_EQ(hit.Object(), zone);
        Steps(1);
    }
    zone->SetLayer(0);
    // The wall moves to layer 5 and the zone stops being a trigger, both after they stand in the world; so does a
    // kerb whose block takes a layer with everything under it.
    wall->SetLayer(5);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 10}, 0.2f, LayerMask::Of(0)));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 10}, 0.2f, LayerMask::Of(5)));
    // Rays and sweeps that ignore triggers walk the solid colliders without a body by layer: the wall's new one.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 15, LayerMask::Of(0), QueryTriggers::Ignore));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 15, LayerMask::Of(5), QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object(), wall);
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 15, LayerMask::Of(5), QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object(), wall);
    zone->Get<SphereCollider>()->SetTrigger(false);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 5}, 0.2f, LayerMask::Everything(), QueryTriggers::Ignore));
    auto& block = engine.CreateObject("Block", {100, 0, 0});
    block.AddChild("Kerb", {0, 0, 5}).Add<BoxCollider>(Vec3{1, 1, 1});
    block.SetLayerRecursively(6);
    EXPECT_FALSE(Physics::CheckSphere({100, 0, 5}, 0.2f, LayerMask::Of(0)));
    EXPECT_TRUE(Physics::CheckSphere({100, 0, 5}, 0.2f, LayerMask::Of(6)));
    EXPECT_FALSE(Physics::Raycast({100, 5, 5}, {0, -1, 0}, hit, 10, LayerMask::Of(0), QueryTriggers::Ignore));
    EXPECT_TRUE(Physics::Raycast({100, 5, 5}, {0, -1, 0}, hit, 10, LayerMask::Of(6), QueryTriggers::Ignore));
    // And the pairs: a ball on a layer the wall's new one ignores falls through it.
    Physics::IgnoreLayerCollision(5, 7);
    auto& ball = engine.CreateObject("Ball", {0, 3, 10});
    ball.SetLayer(7);
    ball.Add<SphereCollider>(0.4f);
    ball.Add<Rigidbody>();
    Seconds(1);
    EXPECT_LT(ball.Position().y, -1.0f) << "the wall's old layer still met the ball";
}

// A body is passed by when none of its parts lies on the query's layers, and a part's new layer counts at once.
TEST_F(Queries, ABodyIsFoundByTheLayersOfItsPartsAlone) {
    auto& body = engine.CreateObject("Body", {50, 1, 0});
    body.Add<Rigidbody>().SetKinematic(true);
    body.Add<BoxCollider>(Vec3{1, 1, 1});
    SceneObject& head = body.AddChild("Head", {0, 1.5f, 0});
    head.SetLayer(4);
    head.Add<SphereCollider>(0.4f);
    RaycastHit hit;
    const Vec3 from{50, 2.5f, -5}, ahead{0, 0, 1};
    ASSERT_TRUE(Physics::Raycast(from, ahead, hit, 10, LayerMask::Of(4), QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object(), &head);
    EXPECT_FALSE(Physics::Raycast(from, ahead, hit, 10, LayerMask::Of(2), QueryTriggers::Ignore));
    EXPECT_FALSE(Physics::SphereCast(from, 0.2f, ahead, hit, 10, LayerMask::Of(2), QueryTriggers::Ignore));
    head.SetLayer(2);
    ASSERT_TRUE(Physics::Raycast(from, ahead, hit, 10, LayerMask::Of(2), QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object(), &head);
    ASSERT_TRUE(Physics::SphereCast(from, 0.2f, ahead, hit, 10, LayerMask::Of(2), QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object(), &head);
    EXPECT_FALSE(Physics::Raycast(from, ahead, hit, 10, LayerMask::Of(4), QueryTriggers::Ignore));
}

// Every write counts at once, also one that follows another before any sync, after a sync, and after a collider
// joined the written object in between.
TEST_F(Queries, EachWriteOfAnObjectMovesAllItsCollidersForTheNextQuery) {
    auto& post = engine.CreateObject("Post", {-50, 0, 0});
    post.Add<BoxCollider>(Vec3{1, 1, 1});
    auto found = [](const Vec3& at) { return Physics::CheckSphere(at, 0.2f, LayerMask::Everything()); };
    post.SetPosition({-50, 0, 10});
    post.SetPosition({-50, 0, 20});
    EXPECT_TRUE(found({-50, 0, 20}));
    post.SetPosition({-50, 0, 30});
    EXPECT_TRUE(found({-50, 0, 30}));
    EXPECT_FALSE(found({-50, 0, 20}));
    post.SetPosition({-50, 0, 40});
    post.Add<SphereCollider>(0.5f);
    post.SetPosition({-50, 0, 50});
    std::vector<Collider*> here;
    EXPECT_EQ(Physics::OverlapSphere({-50, 0, 50}, 0.2f, here), 2) << "the collider added since stayed behind";
    EXPECT_FALSE(found({-50, 0, 40}));
}

// A query brings up to date only what may stand near it; whatever it leaves waiting must not change what it
// finds. Colliders of every kind are moved about, some next to the queries and some far off, and each query's
// answer is set beside the same query's once everything is synced.
TEST_F(Queries, QueriesNearAndFarAnswerAsAfterAFullSync) {
    std::vector<SceneObject*> movers;
    auto mover = [&](SceneObject& o) -> SceneObject& {
        movers.push_back(&o);
        return o;
    };
    for (int i = 0; i < 4; ++i) {
        const float x = float(i) * 3;
        mover(engine.CreateObject("Post", {x, 0, 30})).Add<BoxCollider>(Vec3{1, 1, 1});
        auto& sensor = mover(engine.CreateObject("Sensor", {x, 0, 33}));
        sensor.SetLayer(2);
        sensor.Add<SphereCollider>(0.6f).SetTrigger(true);
        // A figure of parts, its limb moved on its own as a bone is.
        auto& figure = mover(engine.CreateObject("Figure", {x, 0, 36}));
        figure.Add<Rigidbody>().SetKinematic(true);
        figure.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
        auto& limb = mover(figure.AddChild("Limb", {0.5f, 1, 0}));
        limb.SetLayer(4);
        limb.Add<BoxCollider>(Vec3{0.3f, 0.3f, 0.8f});
        limb.AddChild("Hit", {0, 0, 0.5f}).Add<SphereCollider>(0.2f).SetTrigger(true);
        mover(Box({x, 0, 39})).Get<Rigidbody>()->SetUseGravity(false);
    }
    struct Query {
        Vec3 at, direction;
        LayerMask mask;
        QueryTriggers triggers;
    };
    std::vector<Query> queries;
    for (float x : {0.0f, 4.5f, 9.0f})
        for (float z : {30.0f, 33.0f, 36.0f, 39.0f})
            for (auto [mask, triggers] : {std::pair{LayerMask::Everything(), QueryTriggers::Collide},
                                          std::pair{LayerMask::Of(0), QueryTriggers::Ignore},
                                          std::pair{LayerMask::Of(2) | LayerMask::Of(4), QueryTriggers::Collide}})
                queries.push_back({{x, 0.5f, z}, {x > 4 ? -1.0f : 1.0f, 0, 0}, mask, triggers});
    auto answers = [&] {
        std::string all;
        RaycastHit hit;
        std::vector<Collider*> found;
        for (const Query& q : queries) {
            if (Physics::Raycast(q.at, q.direction, hit, 2.5f, q.mask, q.triggers))
                all += hit.Object()->Name() + "@" + std::to_string(int(hit.distance * 100)) + " ";
            if (Physics::SphereCast(q.at, 0.3f, q.direction, hit, 2.5f, q.mask, q.triggers))
                all += hit.Object()->Name() + "~" + std::to_string(int(hit.distance * 100)) + " ";
            Physics::OverlapSphere(q.at, 1.2f, found, q.mask, q.triggers);
            for (Collider* c : found) all += c->Owner().Name() + " ";
            all += "| ";
        }
        return all;
    };
    uint32_t seed = 7;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Some go a little way among the queries, some leave for far off and some come back from there.
        for (int moves = 0; moves < 6; ++moves) {
            SceneObject& o = *movers[size_t(next(int(movers.size())))];
            const Vec3 step{float(next(5) - 2), 0, float(next(5) - 2) * 0.5f};
            Vec3 to = o.Position() + step;
            if (next(4) == 0)
                to = o.Position().x > 100 ? Vec3{float(next(10)), 0, 30 + float(next(10))}
                                          : Vec3{300 + float(next(50)), 0, 0};
            o.SetPosition(to);
        }
        const std::string partial = answers();
        Physics::SyncTransforms();
        EXPECT_EQ(partial, answers());
        if (round % 10 == 9) Steps(1);
    }
}

TEST_F(Queries, RaysStraightDownMeetALongThinBoxOnItsTopWhateverTheyTake) {
    // The general convex ray test let about one ray in five through a kerb's top; rays that also take triggers
    // went that way alone.
    constexpr Vec3 kKerb{0.3f, 0.15f, 24};  ///< m: width, height, length
    constexpr Vec3 kAt{40, 0.075f, 3};
    auto& kerb = engine.CreateObject("Kerb", kAt);
    kerb.SetRotation(glm::angleAxis(0.4f, Vec3{0, 1, 0}));
    kerb.Add<BoxCollider>(kKerb);
    const Quat turn = kerb.Rotation();
    for (const QueryTriggers triggers : {QueryTriggers::Collide, QueryTriggers::Ignore}) {
        int missed = 0, rays = 0;
        for (int along = 0; along < 49; ++along)
            for (int across = 0; across < 4; ++across, ++rays) {
                const Vec3 onTop{kKerb.x * (across + 0.5f) / 4 - kKerb.x / 2, 0,
                                 kKerb.z * (along + 0.5f) / 49 - kKerb.z / 2};
                const Vec3 above = kAt + turn * onTop + Vec3{0, 1.5f, 0};
                RaycastHit hit;
                if (!Physics::Raycast(above, {0, -1, 0}, hit, 3, LayerMask::Everything(), triggers) ||
                    hit.Object() != &kerb || std::abs(hit.point.y - kKerb.y) > 1e-3f || hit.normal.y < 0.999f)
                    ++missed;
            }
        EXPECT_EQ(missed, 0) << "of " << rays << (triggers == QueryTriggers::Ignore ? " ignoring" : " taking")
                             << " triggers";
    }
}

TEST_F(Queries, SweptShapesStopAtTheFirstColliderTheyReach) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, kInfiniteDistance, LayerMask::Everything(),
                                    QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object(), wall);
    EXPECT_NEAR(hit.distance, 9.0f, 0.05f);
    // Passes beside the wall's edge with a ray, but not with a fat sphere.
    EXPECT_FALSE(Physics::Raycast({2.3f, 0, 0}, {0, 0, 1}, 15, LayerMask::Of(0)));
    EXPECT_TRUE(Physics::SphereCast({2.3f, 0, 0}, 0.5f, {0, 0, 1}, hit, 15, LayerMask::Of(0)));
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit, kIdentity, kInfiniteDistance,
                                 LayerMask::Everything(), QueryTriggers::Ignore));
    EXPECT_NEAR(hit.distance, 9.0f, 0.05f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}, hit));
}

TEST_F(Queries, OverlapsListEachTouchingColliderOnce) {
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 3.0f, found), 2);  // wall and zone
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 3.0f, found, LayerMask::Everything(), QueryTriggers::Ignore), 1);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 20}, {1, 1, 1}, found), 1);
    EXPECT_EQ(Physics::OverlapCapsule({0, -5, 20}, {0, 5, 20}, 0.2f, found), 1);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, -10}, 1.0f));
    EXPECT_TRUE(Physics::CheckBox({0, 2.4f, 10}, {0.5f, 0.5f, 0.5f}));
}

TEST_F(Queries, ClosestPointsAndBounds) {
    const Collider& box = *wall->Get<Collider>();
    const Vec3 p = box.ClosestPoint({0, 0, 0});
    EXPECT_NEAR(p.z, 9.5f, 1e-3f);
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_EQ(box.ClosestPoint({0.5f, 0.5f, 10}), Vec3(0.5f, 0.5f, 10));  // inside: itself
    const Bounds b = box.WorldBounds();
    EXPECT_NEAR(b.extents.x, 2.0f, 0.05f);
    EXPECT_NEAR(b.center.z, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace test
