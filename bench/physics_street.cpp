// Physics/Street: a street's worth of static colliders, moving bodies and rays a step, through the engine and
// through bare Bullet in the same run. `ratio` is the engine's time over Bullet's.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"

namespace {

constexpr int kStatics = 5000;
constexpr int kMovers = 60;
constexpr int kRays = 240;
constexpr int kWarmSteps = 100;
constexpr float kStep = 0.02f;

// Size is the full edge length; Bullet's boxes take half of it.
struct Prop {
    engine::Vec3 position, size;
};
// Size is a sphere's diameter or a cube's edge.
struct Mover {
    engine::Vec3 position;
    float size;
    bool sphere;
};
struct Ray {
    engine::Vec3 from, dir;
};

/// One layout for both worlds: kerbs, posts and walls on a grid, bodies tumbling among them.
struct Street {
    std::vector<Prop> props;
    std::vector<Mover> movers;
    std::vector<Ray> rays;
    Street() {
        // The fixed seed gives the same street in every run. All three loops draw from this one
        // sequence, so adding or reordering a draw changes everything after it.
        engine::Random random(42);
        for (int i = 0; i < kStatics; ++i) {
            // 100 columns by 50 rows, 4 m apart: i = 250 is column 50, row 2, so x = 0 and z = -92
            // before the jitter of up to a metre.
            const float x = float(i % 100) * 4.0f - 200.0f, z = float(i / 100) * 4.0f - 100.0f;
            props.push_back({{x + random.Range(-1.0f, 1.0f), random.Range(0.2f, 2.0f), z + random.Range(-1.0f, 1.0f)},
                             {random.Range(0.2f, 3.0f), random.Range(0.3f, 4.0f), random.Range(0.2f, 3.0f)}});
        }
        for (int i = 0; i < kMovers; ++i)
            movers.push_back({{random.Range(-30.0f, 30.0f), random.Range(3.0f, 10.0f), random.Range(-30.0f, 30.0f)},
                              random.Range(0.3f, 1.0f),
                              i % 3 == 0});
        // The added -0.5 tilts the rays downwards on the whole, towards the props and the road.
        // The sum is at least 0.5 long, so it can always be normalized.
        for (int i = 0; i < kRays; ++i)
            rays.push_back({{random.Range(-40.0f, 40.0f), random.Range(0.5f, 6.0f), random.Range(-40.0f, 40.0f)},
                            engine::Normalized(random.OnUnitSphere() + engine::Vec3{0, -0.5f, 0})});
    }
};

// Built at the first call and constant from then on, so both worlds and both sets of rays read the
// same layout.
const Street& TheStreet() {
    static const Street street;
    return street;
}

btVector3 Bt(const engine::Vec3& v) { return btVector3(v.x, v.y, v.z); }

/// The same scene straight on Bullet, as a game without the engine would write it.
class BareWorld {
public:
    BareWorld() {
        dynamics.setGravity(btVector3(0, -9.81f, 0));
        // Half extents: a slab 1000 by 1 by 1000 with its top at y = 0, the same as the engine's
        // road.
        Add(new btBoxShape(btVector3(500, 0.5f, 500)), btVector3(0, -0.5f, 0), 0);
        for (const Prop& p : TheStreet().props) Add(new btBoxShape(Bt(p.size * 0.5f)), Bt(p.position), 0);
        for (const Mover& m : TheStreet().movers)
            Add(m.sphere ? static_cast<btCollisionShape*>(new btSphereShape(m.size * 0.5f))
                         : new btBoxShape(btVector3(m.size, m.size, m.size) * 0.5f),
                Bt(m.position), 10);
    }
    ~BareWorld() {
        // Members are destroyed in reverse order, bodies before the world. Without this loop the
        // world would still hold pointers to freed bodies when its own destructor runs.
        for (auto& b : bodies) dynamics.removeRigidBody(b.get());
    }
    void Step() {
        // With zero substeps allowed Bullet takes one step of exactly the time given, without
        // saving up or splitting it.
        dynamics.stepSimulation(kStep, 0, kStep);
        for (const Ray& r : TheStreet().rays) {
            btCollisionWorld::ClosestRayResultCallback cb(Bt(r.from), Bt(r.from + r.dir * 10.0f));
            dynamics.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
            benchmark::DoNotOptimize(cb.m_closestHitFraction);
        }
    }

private:
    // Takes ownership of the shape. A mass of 0 makes the body static in Bullet, and such a body
    // needs no inertia.
    void Add(btCollisionShape* shape, const btVector3& at, float mass) {
        shapes.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies.emplace_back(std::make_unique<btRigidBody>(info));
        dynamics.addRigidBody(bodies.back().get());
    }
    // The order matters: the world is built from pointers to the four members above it, and the
    // bodies, declared last, go before the shapes they point to.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

/// Casts the street's rays in every physics step, as sensors and wheels do.
class Sensors : public engine::Component {
protected:
    // The same rays and the same 10 m reach as BareWorld::Step, so both sides do equal ray work.
    void PhysicsStep() override {
        engine::RaycastHit hit;
        for (const Ray& r : TheStreet().rays)
            benchmark::DoNotOptimize(engine::Physics::Raycast(r.from, r.dir, hit, 10.0f));
    }
};

void BuildEngineStreet(engine::Scene& scene) {
    scene.CreateRoot("Road", {0, -0.5f, 0}).Add<engine::BoxCollider>(engine::Vec3{1000, 1, 1000});
    for (const Prop& p : TheStreet().props) scene.CreateRoot("Prop", p.position).Add<engine::BoxCollider>(p.size);
    for (const Mover& m : TheStreet().movers) {
        auto& o = scene.CreateRoot("Mover", m.position);
        if (m.sphere)
            o.Add<engine::SphereCollider>(m.size * 0.5f);
        else
            o.Add<engine::BoxCollider>(engine::Vec3{m.size});
        o.Add<engine::Rigidbody>().SetMass(10);
    }
    scene.CreateRoot("Sensors").Add<Sensors>();
}

// Mean wall time of one step over a run of them, so that two clock readings are spread over the
// whole run. steps must be above zero.
template <class F>
double SecondsPerStep(int steps, F&& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / steps;
}

void PhysicsStreet(benchmark::State& state) {
    engine::Engine e;
    e.AddModule<engine::PhysicsModule>();
    e.RegisterScene("Street", BuildEngineStreet);
    e.LoadScene("Street");
    e.Frame(0);
    // 100 steps are 2 s, longer than the 1.4 s or so of a free fall from 10 m. Both worlds get the
    // same warm-up, so the bodies have mostly landed before timing starts.
    for (int i = 0; i < kWarmSteps; ++i) e.Frame(kStep);
    BareWorld bare;
    for (int i = 0; i < kWarmSteps; ++i) bare.Step();

    double engineTotal = 0, bareTotal = 0;
    int rounds = 0;
    // An iteration holds ten steps of each world, so the benchmark's own time is the sum of both;
    // the counters tell them apart.
    for (auto _ : state) {
        // Interleaved, so both see the same machine load.
        engineTotal += SecondsPerStep(10, [&] { e.Frame(kStep); });
        bareTotal += SecondsPerStep(10, [&] { bare.Step(); });
        ++rounds;
    }
    // Each round added a mean per step, so dividing by the rounds gives seconds per step, and 1e3
    // makes it milliseconds. The ratio needs no division, as the rounds cancel out.
    state.counters["engine_ms"] = engineTotal / rounds * 1e3;
    state.counters["bare_ms"] = bareTotal / rounds * 1e3;
    state.counters["ratio"] = engineTotal / bareTotal;
    e.Shutdown();
}

}  // namespace

// The fixed count makes every run time the same stretch after the warm-up: 30 rounds of ten steps,
// 300 steps for each world.
BENCHMARK(PhysicsStreet)->Name("Physics/Street")->Unit(benchmark::kMillisecond)->Iterations(30);
