// The lone-child path beside the compound algorithms it stands in for: two bare collision worlds, alike but for
// the routes, moved through the same poses, must hold the same manifolds with the same points in the same order.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/lone_child.h"

namespace test {
namespace {

using Shapes = std::vector<std::unique_ptr<btCollisionShape>>;
/// Makes a shape, keeping what it is made of.
using ShapeMaker = std::function<btCollisionShape*(Shapes&)>;

struct Case {
    std::string name;
    ShapeMaker child;  ///< the moving compound's one child
    ShapeMaker other;  ///< what it meets, standing
    // Sets which object enters the world first, and so which side of the pair the compound takes.
    // The algorithms have to treat both orders alike.
    bool compoundFirst;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

/// A flat strip of triangles, for the ground as a mesh.
struct Strip {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    Strip() {
        // Five pairs of vertices run from x = -4 to 4. The edge at z = -4 alternates between
        // heights 0.4 and 0.5, so neighbouring triangles are not quite coplanar.
        for (int i = 0; i <= 4; ++i) {
            vertices.emplace_back(float(i - 2) * 2, 0.4f + 0.1f * float(i % 2), -4);
            vertices.emplace_back(float(i - 2) * 2, 0.4f, 4);
        }
        for (int i = 0; i < 4; ++i) {
            const int a = 2 * i;
            // Two triangles per cell, wound the same way: cell 0 gives (0, 1, 2) and (1, 3, 2),
            // and the four cells give eight triangles.
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
        // The array only points into the two vectors, so it is made once they are full. Growing
        // either later would leave it with dangling pointers.
        array = std::make_unique<btTriangleIndexVertexArray>(int(indices.size() / 3), indices.data(),
                                                             3 * int(sizeof(int)), int(vertices.size()),
                                                             vertices[0].m_floats, int(sizeof(btVector3)));
    }
};

// The child shapes pass into the ownership of keep, since a Bullet compound holds plain pointers
// and does not delete its children. The compound itself is returned unowned, and the caller has to
// keep it.
btCompoundShape* CompoundOf(Shapes& keep, std::vector<std::pair<btCollisionShape*, btTransform>> children) {
    auto* compound = new btCompoundShape(true, 4);
    for (auto& [shape, at] : children) {
        keep.emplace_back(shape);
        compound->addChildShape(at, shape);
    }
    return compound;
}

// Angles are in radians: yaw turns about y and roll about z. A roll of 1.57 therefore lays an
// upright capsule on its side.
btTransform At(float x, float y, float z, float yaw = 0, float roll = 0) {
    btQuaternion q;
    q.setEuler(yaw, 0, roll);
    return btTransform(q, btVector3(x, y, z));
}

/// One collision world and what it owns.
struct Bare {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    // Stays empty in the plain world. It is declared after the dispatcher and config, so it is
    // destroyed before them, and before the world so that it outlives it.
    engine::physics_detail::LoneChildRoutesPtr routes;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    Shapes shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    btCompoundShape* moving = nullptr;
    btCollisionObject* mover = nullptr;

    explicit Bare(bool routed) {
        if (routed) routes = engine::physics_detail::RouteLoneChildCompounds(dispatcher, config);
    }
    ~Bare() {
        // The objects are declared after the world and so die first. Taking them out here keeps
        // the world's own destructor from reaching freed objects, and releases their pairs while
        // the dispatcher still exists.
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    btCollisionShape* Keep(btCollisionShape* s) {
        shapes.emplace_back(s);
        return s;
    }
    btCollisionObject* Add(btCollisionShape* shape, const btTransform& at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(at);
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
        return objects.back().get();
    }
    void Build(const Case& c) {
        // The child sits off the compound's origin and turned by 0.3 rad, so a path that ignored
        // the child's own transform would give different points.
        moving =
            static_cast<btCompoundShape*>(Keep(CompoundOf(shapes, {{c.child(shapes), At(0.1f, 0.2f, 0, 0.3f, 0)}})));
        auto addOther = [&] { Add(Keep(c.other(shapes)), At(0, 0, 0)); };
        if (!c.compoundFirst) addOther();
        mover = Add(moving, At(0, 3, 0));
        if (c.compoundFirst) addOther();
    }
    void Detect(const btTransform& at) {
        mover->setWorldTransform(at);
        world.updateAabbs();
        world.performDiscreteCollisionDetection();
    }
    int Contacts() {
        int n = 0;
        // Counts points rather than manifolds, because a manifold can exist with no points while
        // two shapes are merely close.
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
            n += dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
        return n;
    }
    bool AnyCompoundAlgorithm() {
        // Looks only at the algorithm each pair holds directly, not at ones nested inside it.
        // Bullet's compound-against-compound algorithm derives from the class tested for, so it
        // counts too, and a pair with no algorithm yet fails the cast harmlessly.
        btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i)
            if (dynamic_cast<btCompoundCollisionAlgorithm*>(pairs[i].m_algorithm)) return true;
        return false;
    }
};

/// Every manifold, in the dispatcher's order, with every point as the solver reads it.
std::string Describe(Bare& w) {
    std::string s;
    // To the bit: a point that differs in its last bit warm-starts the solver otherwise.
    auto num = [&](float f) { s += std::to_string(f) + "/" + std::to_string(std::bit_cast<uint32_t>(f)) + " "; };
    auto vec = [&](const btVector3& v) {
        // The fourth float of a btVector3 is padding here, so it is left out of the comparison.
        for (int i = 0; i < 3; ++i) num(v[i]);
    };
    for (int m = 0; m < w.dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* pm = w.dispatcher.getManifoldByIndexInternal(m);
        // Records whether the mover is the first body, so that a manifold with its sides swapped
        // shows up even if it has no points.
        s += "manifold " + std::to_string(pm->getBody0() == w.mover) + " " + std::to_string(pm->getNumContacts());
        s += "\n";
        for (int p = 0; p < pm->getNumContacts(); ++p) {
            const btManifoldPoint& cp = pm->getContactPoint(p);
            vec(cp.m_localPointA);
            vec(cp.m_localPointB);
            vec(cp.m_normalWorldOnB);
            num(cp.m_distance1);
            // The part and index numbers tell which piece of a shape was hit. The lifetime tells a
            // point carried over from earlier steps from one made anew at the same place.
            s += std::to_string(cp.m_partId0) + " " + std::to_string(cp.m_index0) + " " + std::to_string(cp.m_partId1) +
                 " " + std::to_string(cp.m_index1) + " " + std::to_string(cp.m_lifeTime) + "\n";
        }
    }
    return s;
}

/// Down onto the other from above, a slide with a turn while pressed in, and away again.
btTransform PoseAt(int step) {
    // The three stretches meet without a jump: at step 15 both formulas give y = 0.35 and yaw 0.3,
    // and at step 35 both give x = 1.4, y = 0.27 and roll 0.8. Contact points can thus persist
    // across the joins.
    const float t = float(step);
    if (step < 15) return At(0, 2.0f - 0.11f * t, 0, 0.02f * t, 0);
    if (step < 35)
        return At(0.07f * (t - 15), 0.35f - 0.004f * (t - 15), 0.03f * (t - 15), 0.3f + 0.05f * (t - 15),
                  0.04f * (t - 15));
    return At(1.4f, 0.27f + 0.15f * (t - 35), 0.6f, 1.3f, 0.8f);
}

constexpr int kSteps = 45;

// Bullet takes half extents, so the top of this box is at y = 0.5.
btCollisionShape* Ground(Shapes&) { return new btBoxShape(btVector3(5, 0.5f, 5)); }

std::vector<Case> Cases() {
    // Static because the mesh shapes keep a pointer to its array and are built when the tests run,
    // after this function has returned.
    static Strip strip;
    auto capsule = [](Shapes&) { return new btCapsuleShape(0.3f, 1.2f); };
    auto sphere = [](Shapes&) { return new btSphereShape(0.35f); };
    auto box = [](Shapes&) { return new btBoxShape(btVector3(0.3f, 0.4f, 0.2f)); };
    auto mesh = [](Shapes&) { return new btBvhTriangleMeshShape(strip.array.get(), true); };
    auto oneChild = [](Shapes& keep) {
        return CompoundOf(keep, {{new btCapsuleShape(0.25f, 0.8f), At(0, 0.2f, 0, 0, 1.57f)}});
    };
    auto twoChildren = [](Shapes& keep) {
        return CompoundOf(keep, {{new btBoxShape(btVector3(0.3f, 0.3f, 0.3f)), At(-0.4f, 0.1f, 0)},
                                 {new btSphereShape(0.3f), At(0.5f, 0.2f, 0.1f)}});
    };
    std::vector<Case> cases;
    const std::vector<std::pair<std::string, ShapeMaker>> children{
        {"Capsule", capsule}, {"Sphere", sphere}, {"Box", box}};
    const std::vector<std::pair<std::string, ShapeMaker>> others{
        {"OnBox", Ground}, {"OnMesh", mesh}, {"OnOneChild", oneChild}, {"OnTwoChildren", twoChildren}};
    // Three children, four others and two orders make 24 cases, with names such as
    // CapsuleOnBoxCompoundFirst.
    for (auto& [pn, p] : children)
        for (auto& [on, o] : others)
            for (bool first : {true, false})
                cases.push_back({pn + on + (first ? "CompoundFirst" : "CompoundSecond"), p, o, first});
    return cases;
}

class LoneChild : public ::testing::TestWithParam<Case> {};

TEST_P(LoneChild, HoldsTheCompoundAlgorithmsPointsStepByStep) {
    Bare plain(false), routed(true);
    plain.Build(GetParam());
    routed.Build(GetParam());
    int touching = 0;
    for (int step = 0; step < kSteps; ++step) {
        plain.Detect(PoseAt(step));
        routed.Detect(PoseAt(step));
        // Compared after each step, since manifolds carry points forward and a later difference
        // could stem from an earlier one.
        ASSERT_EQ(Describe(routed), Describe(plain)) << "step " << step;
        touching += plain.Contacts() > 0;
        // Step 20 lies in the pressed slide, when the pair overlaps and holds an algorithm to look
        // at.
        if (step == 20) {
            EXPECT_TRUE(plain.AnyCompoundAlgorithm());
            EXPECT_FALSE(routed.AnyCompoundAlgorithm()) << "the pair did not take the lone-child path";
        }
    }
    // Two worlds without contacts would match at every step, so some steps have to touch for the
    // comparison to mean anything.
    EXPECT_GT(touching, 5) << "the poses never pressed the shapes together";
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoneChild, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

/// A body that gains a child mid-contact goes to the general algorithm, and back when it loses it again.
TEST(LoneChildChange, AChildAddedAndTakenAwayKeepsThePointsOfTheCompoundAlgorithm) {
    Bare plain(false), routed(true);
    const Case c{"", [](Shapes&) { return new btCapsuleShape(0.3f, 1.2f); }, Ground, true};
    plain.Build(c);
    routed.Build(c);
    // Each world gets its own spare sphere, kept last in its shapes so that back() finds it below.
    // Keeping another shape after it would break that.
    for (Bare* w : {&plain, &routed}) w->Keep(new btSphereShape(0.2f));
    for (int step = 0; step < kSteps; ++step) {
        for (Bare* w : {&plain, &routed}) {
            // Both changes fall within the pressed slide of steps 15 to 34, so the child count
            // changes while contacts are live.
            if (step == 18) w->moving->addChildShape(At(0.3f, -0.5f, 0), w->shapes.back().get());
            // The original child has index 0, so index 1 is the added sphere. Removal does not
            // delete it; the world's shapes still own it.
            if (step == 28) w->moving->removeChildShapeByIndex(1);
            w->Detect(PoseAt(step));
        }
        ASSERT_EQ(Describe(routed), Describe(plain)) << "step " << step;
    }
}

/// Queries take the closest-points table: a sphere's overlap test reports the same points both ways.
TEST(LoneChildQuery, AContactTestFindsTheSamePointsOnABodyOfOneChild) {
    struct Points : btCollisionWorld::ContactResultCallback {
        std::vector<float> seen;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Seven floats per point, in the order reported, so a change in order fails the
            // comparison as well.
            for (int i = 0; i < 3; ++i) seen.push_back(cp.m_positionWorldOnB[i]);
            for (int i = 0; i < 3; ++i) seen.push_back(cp.m_normalWorldOnB[i]);
            seen.push_back(cp.getDistance());
            return 0;
        }
    };
    Bare plain(false), routed(true);
    const Case c{"", [](Shapes&) { return new btCapsuleShape(0.3f, 1.2f); }, Ground, true};
    plain.Build(c);
    routed.Build(c);
    btSphereShape probe(0.6f);
    // The probe is never added to a world, so one object can serve both and leaves their pairs
    // untouched.
    btCollisionObject at;
    at.setCollisionShape(&probe);
    int found = 0;
    for (int step = 0; step < kSteps; ++step) {
        // The height climbs from 0.4 to 1.35 over 20 steps and starts again, so the probe meets
        // the body at varied depths and gaps.
        at.setWorldTransform(At(0.2f, 0.4f + 0.05f * float(step % 20), 0.1f));
        Points a, b;
        // With a reach too, which works out the points with an algorithm of its own.
        a.m_closestDistanceThreshold = b.m_closestDistanceThreshold = step % 2 ? 0.2f : 0.0f;
        for (auto [w, out] : {std::pair{&plain, &a}, std::pair{&routed, &b}}) {
            // The mover is placed without running Detect, so the points seen come from the query
            // alone.
            w->mover->setWorldTransform(PoseAt(step));
            w->world.updateAabbs();
            w->world.contactPairTest(&at, w->mover, *out);
        }
        ASSERT_EQ(b.seen, a.seen) << "step " << step;
        found += !a.seen.empty();
    }
    // Guards against a pass in which neither world ever reported a point.
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace test
