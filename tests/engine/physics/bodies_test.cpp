#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

using Bodies = PhysicsFixture;
constexpr float kStep = 0.02f;

TEST_F(Bodies, ABoxFallsAndRestsOnTheGround) {
    Ground();
    auto& box = Box({0, 5, 0});
    Seconds(3);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.05f);
    EXPECT_LT(Magnitude(box.Get<Rigidbody>()->Velocity()), 0.05f);
}

TEST_F(Bodies, ForcesQueueSumAndLastOneStepAndSurviveALaterVelocityWrite) {
    auto& box = Box({0, 0, 0}, 2);
    auto& rb = *box.Get<Rigidbody>();
    rb.SetUseGravity(false);
    rb.AddForce({10, 0, 0});                            // 5 m/s² for one step
    rb.AddForce({10, 0, 0});                            // summed
    rb.AddForce({0, 0, 4}, ForceMode::Impulse);         // 2 m/s at once
    rb.AddForce({0, 1, 0}, ForceMode::VelocityChange);  // 1 m/s, mass ignored
    rb.SetVelocity({0, 0, 0});                          // written after: the queue survives
    Steps(1);
    EXPECT_NEAR(rb.Velocity().x, 20.0f / 2 * kStep, 1e-4f);
    EXPECT_NEAR(rb.Velocity().z, 2.0f, 1e-4f);
    EXPECT_NEAR(rb.Velocity().y, 1.0f, 1e-4f);
    const Vec3 after = rb.Velocity();
    Steps(3);  // nothing left in the queue
    EXPECT_NEAR(Distance(rb.Velocity(), after), 0.0f, 1e-4f);
}

TEST_F(Bodies, ATransformWriteMovesADynamicBodyAndKeepsItsVelocity) {
    auto& box = Box({0, 0, 0});
    auto& rb = *box.Get<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({1, 0, 0});
    Steps(1);
    box.SetPosition({10, 5, 0});
    Steps(1);
    EXPECT_NEAR(box.Position().x, 10 + kStep, 1e-3f);
    EXPECT_NEAR(box.Position().y, 5, 1e-4f);
    EXPECT_NEAR(rb.Velocity().x, 1, 1e-4f);
}

TEST_F(Bodies, NonFiniteInputIsRefusedWithAnErrorNamingTheObject) {
    auto& box = Box({0, 0, 0});
    auto& rb = *box.Get<Rigidbody>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const int errors = Log::ErrorCount();
    rb.SetVelocity({nan, 0, 0});
    rb.SetAngularVelocity({0, inf, 0});
    rb.AddForce({0, 0, inf});
    rb.AddTorque({nan, 0, 0}, ForceMode::Impulse);
    rb.AddForceAtPosition({1, 0, 0}, {nan, 0, 0});
    box.SetPosition({nan, 0, 0});
    Steps(2);
    EXPECT_GE(Log::ErrorCount() - errors, 6);
    EXPECT_NE(Log::RecentLines(1).at(0).find("Box"), std::string::npos);
    EXPECT_TRUE(IsFinite(rb.Velocity()));
    EXPECT_TRUE(IsFinite(rb.AngularVelocity()));
    EXPECT_TRUE(IsFinite(rb.Position()));
}

TEST_F(Bodies, AFastBodyDoesNotPassThroughTheGround) {
    Ground();
    // At 110 m/s a ball moves 2.2 m a step, more than the ground is thick: dropped from heights a step's
    // travel apart, some land between two steps exactly where the ground is and some would pass it. On the way
    // they cross a slab that detects no collisions, as a ragdoll's bones do while animated: it holds none.
    auto& ghost = engine.CreateObject("Ghost", {10, 10, 0});
    ghost.Add<BoxCollider>(Vec3{30, 0.3f, 2});
    auto& ghostBody = ghost.Add<Rigidbody>();
    ghostBody.SetKinematic(true);
    ghostBody.SetDetectCollisions(false);
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 11; ++i) {
        auto& ball = engine.CreateObject("Ball", {float(i) * 2, 20 + float(i) * 0.2f, 0});
        ball.Add<SphereCollider>(0.25f);
        balls.push_back(&ball.Add<Rigidbody>());
        balls.back()->SetVelocity({0, -110, 0});
    }
    Seconds(1);
    for (Rigidbody* rb : balls) {
        EXPECT_GT(rb->Position().y, 0.0f) << rb->Owner().Position().x;
        EXPECT_LT(rb->Position().y, 1.0f) << rb->Owner().Position().x;
    }
}

TEST_F(Bodies, AFastLongBodyStopsWhereItsOwnShapeMeetsAThinSlab) {
    // A standing person falls at the fall speed cap onto a roof, jumps hard into a ceiling, and a car flies
    // lengthwise into a wall: each moves farther in a step than the 0.3 m slab is thick, and a stand-in shape
    // smaller than the body would stop it sunk into the slab or short of it. Started a tenth of a step's travel
    // apart, some meet the slab between two steps exactly as it comes and some would pass it.
    constexpr float kSlab = 0.3f;            ///< m thick
    constexpr float kSpeed = 110;            ///< m/s, the fall speed cap
    constexpr float kFace = 10;              ///< m, where the slab's near face stands along the way
    constexpr float kContactMargin = 0.05f;  ///< m the solver keeps bodies apart or lets them sink
    struct Case {
        const char* name;
        Vec3 way;       ///< unit direction of travel
        Vec3 slabSize;  ///< across the way, and kSlab along it
        float lead;     ///< m from the body's origin to its leading end along the way
        bool gravity;
        std::function<void(SceneObject&)> make;
    };
    const Case cases[] = {
        {"falling person",
         {0, -1, 0},
         {60, kSlab, 60},
         0,
         true,
         [](SceneObject& o) {
             o.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
         }},
        {"rising person",
         {0, 1, 0},
         {60, kSlab, 60},
         1.8f,
         false,
         [](SceneObject& o) {
             o.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
         }},
        {"car",
         {0, 0, 1},
         {60, 60, kSlab},
         2.1f,
         false,
         [](SceneObject& o) {
             o.Add<BoxCollider>(Vec3{1.8f, 1.0f, 4.2f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slab across the way, its near face at kFace; the bodies start short of it.
        auto& slab = engine.CreateObject("Slab", c.way * (kFace + kSlab / 2));
        slab.Add<BoxCollider>(c.slabSize);
        std::vector<Rigidbody*> bodies;
        std::vector<float> farthest;
        for (int i = 0; i < 11; ++i) {
            const Vec3 across = c.way.x != 0 ? Vec3{0, 0, 3} : Vec3{3, 0, 0};
            const float lead = kFace - 8 - float(i) * kSpeed * kStep / 10;
            auto& o = engine.CreateObject("Body", across * float(i - 5) + c.way * (lead - c.lead));
            c.make(o);
            auto& rb = o.Add<Rigidbody>();
            rb.SetMass(70);
            rb.SetUseGravity(c.gravity);
            rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
            rb.SetVelocity(c.way * kSpeed);
            bodies.push_back(&rb);
            farthest.push_back(lead);
        }
        auto leadOf = [&](const Rigidbody& rb) { return glm::dot(rb.Owner().Position(), c.way) + c.lead; };
        for (int step = 0; step < 50; ++step) {
            Steps(1);
            for (size_t i = 0; i < bodies.size(); ++i) farthest[i] = std::max(farthest[i], leadOf(*bodies[i]));
        }
        for (size_t i = 0; i < bodies.size(); ++i) {
            EXPECT_LE(farthest[i], kFace + kContactMargin) << "sunk into the slab, body " << i;
            EXPECT_GE(farthest[i], kFace - kContactMargin) << "held short of the slab, body " << i;
        }
        for (size_t i = 0; i < bodies.size() && c.gravity; ++i)
            EXPECT_NEAR(leadOf(*bodies[i]), kFace, kContactMargin) << "standing on the slab, body " << i;
        for (Rigidbody* rb : bodies) engine.Destroy(rb->Owner());
        engine.Destroy(slab);
        Steps(1);
    }
}

TEST_F(Bodies, AFastLongBodyMeetingAKerbSideOnRidesOverIt) {
    // A standing person skimming the street at 28.5 m/s, low or just dropped onto it, moves farther in a step than
    // he is wide, and a step carries him deep into a kerb's face or edge: the contact lifts him onto it, as it does
    // for an unswept body, where a sweep stopping him at the face would crash him into it at full speed.
    constexpr float kSpeed = 28.5f;  ///< m/s, a low flight's sprint
    constexpr float kKerb = 0.15f;   ///< m high
    constexpr float kFace = 12;      ///< m, where the kerb's face stands along the way
    constexpr float kContactMargin = 0.05f;
    Ground();
    auto& kerb = engine.CreateObject("Kerb", {kFace + 20, kKerb / 2, 0});
    kerb.Add<BoxCollider>(Vec3{40, kKerb, 80});
    struct Skimmer {
        float feet;   ///< m above the street at the start
        float start;  ///< m along the way, so that the step that meets the kerb ends deep in it
        Rigidbody* body = nullptr;
    };
    // One that drops 0.24 m lands on the street on the way, and its friction shifts where its steps fall.
    std::vector<Skimmer> skimmers = {{0, 0.114f},    {0, 0.228f},    {0.05f, 0.114f}, {0.05f, 0.228f},
                                     {0.1f, 0.114f}, {0.1f, 0.228f}, {0.24f, 0.114f}, {0.24f, 0.456f}};
    for (size_t i = 0; i < skimmers.size(); ++i) {
        auto& o = engine.CreateObject("Person", {skimmers[i].start, skimmers[i].feet, float(i) * 3 - 12});
        o.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
        auto& rb = o.Add<Rigidbody>();
        rb.SetMass(70);
        rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
        rb.SetVelocity({kSpeed, 0, 0});
        skimmers[i].body = &rb;
    }
    Seconds(0.8f);
    for (const Skimmer& s : skimmers) {
        SCOPED_TRACE(testing::Message() << "feet " << s.feet << " m up, started at " << s.start);
        EXPECT_GT(s.body->Position().x, kFace + 5) << "stopped at the kerb";
        EXPECT_GT(s.body->Velocity().x, kSpeed * 0.75f) << "crashed into the kerb";
        EXPECT_NEAR(s.body->Position().y, kKerb, kContactMargin) << "not running on the kerb";
    }
}

TEST_F(Bodies, KinematicBodiesPushAndStayWhereTheyAreMoved) {
    Ground();
    auto& target = Box({0, 0.5f, 0});
    Seconds(0.5f);
    auto& pusher = Box({-3, 0.5f, 0}, 1, {1, 0.9f, 3});
    auto& prb = *pusher.Get<Rigidbody>();
    prb.SetKinematic(true);
    for (int i = 0; i < 100; ++i) {
        prb.MovePosition(pusher.Position() + Vec3{0.05f, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher.Position().x, 2, 0.01f);
    EXPECT_GT(target.Position().x, 2.4f);
}

TEST_F(Bodies, ABodySwitchedToKinematicAndBackStaysInTheWorld) {
    Ground();
    auto& box = Box({0, 3, 0});
    auto& rb = *box.Get<Rigidbody>();
    Seconds(0.2f);
    rb.SetKinematic(true);
    Seconds(1);
    const float held = box.Position().y;
    EXPECT_GT(held, 2.5f);  // kinematic: no gravity
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, LayerMask::Everything()));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), &box);
    rb.SetKinematic(false);
    Seconds(2);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.05f);  // falls again and lands
}

TEST_F(Bodies, AngularSpeedIsCappedAndFreezesHoldAboutTheBodyAxes) {
    auto& spinner = Box({0, 0, 0});
    auto& rb = *spinner.Get<Rigidbody>();
    rb.SetUseGravity(false);
    rb.AddTorque({0, 1000, 0}, ForceMode::Impulse);
    Steps(1);
    // Capped before the step turns it; the step's angular drag then takes a hair off.
    EXPECT_NEAR(Magnitude(rb.AngularVelocity()), 7.0f, 0.01f);
    // Within the step too: a hard push does not spin a light body half round before the cap holds.
    EXPECT_LE(glm::angle(spinner.Rotation()), 7.0f * engine::Time::FixedDeltaTime() + 1e-3f);
    auto& pushed = Box({-5, 0, 0});
    auto& prb = *pushed.Get<Rigidbody>();
    prb.SetUseGravity(false);
    prb.AddForceAtPosition({0, 0, 1e6f}, pushed.Position() + Vec3{0, 1, 0});
    Steps(1);
    EXPECT_LE(glm::angle(pushed.Rotation()), 7.0f * engine::Time::FixedDeltaTime() + 1e-3f);

    auto& bike = Box({5, 0, 0});
    bike.SetRotation(Euler(0, 90, 0));  // its z axis is world x
    auto& brb = *bike.Get<Rigidbody>();
    brb.SetUseGravity(false);
    brb.SetConstraints(RigidbodyConstraints::FreezeRotationZ);
    brb.AddTorque({5, 0, 0}, ForceMode::Impulse);  // about its own z: refused
    brb.AddTorque({0, 0, 5}, ForceMode::Impulse);  // about its own x: free
    Steps(5);
    const Vec3 local = glm::inverse(bike.Rotation()) * brb.AngularVelocity();
    EXPECT_NEAR(local.z, 0, 1e-4f);
    EXPECT_GT(std::abs(local.x), 1.0f);
}

// Per-body settings, each against a twin without it, in the same second of weightless flight, far apart.
TEST_F(Bodies, GravityDragInertiaCentreOfMassAndSleepShapeEachBodysMotion) {
    auto twins = [&](float x) {
        std::pair<Rigidbody*, Rigidbody*> pair{Box({x, 10, 0}).Get<Rigidbody>(), Box({x, 10, 5}).Get<Rigidbody>()};
        pair.first->SetUseGravity(false);
        pair.second->SetUseGravity(false);
        return pair;
    };
    auto [dragged, free] = twins(0);
    dragged->SetDrag(1);
    dragged->SetVelocity({10, 0, 0});
    free->SetVelocity({10, 0, 0});
    auto [heavy, light] = twins(100);
    heavy->SetInertiaTensor({4, 4, 4});
    light->SetInertiaTensor({1, 1, 1});
    heavy->AddTorque({0, 2, 0}, ForceMode::Impulse);
    light->AddTorque({0, 2, 0}, ForceMode::Impulse);
    auto [offCentre, centred] = twins(200);
    offCentre->SetCenterOfMass({1, 0, 0});
    for (Rigidbody* rb : {offCentre, centred})
        rb->AddForceAtPosition({0, 5, 0}, rb->Owner().Position(), ForceMode::Impulse);
    auto& falling = *Box({300, 10, 0}).Get<Rigidbody>();
    Seconds(1);

    EXPECT_NEAR(free->Velocity().x, 10, 1e-3f);
    EXPECT_NEAR(dragged->Velocity().x, 10 / std::pow(1.02f, 50.0f), 0.05f) << "drag slows by 1/(1 + drag dt) a step";
    EXPECT_NEAR(free->Position().y, 10, 1e-3f) << "without gravity it keeps its height";
    EXPECT_LT(falling.Position().y, 6) << "with it, it falls";
    EXPECT_GT(light->AngularVelocity().y, 1.8f);
    EXPECT_NEAR(heavy->AngularVelocity().y / light->AngularVelocity().y, 0.25f, 0.002f)
        << "four times the inertia, a quarter of the spin";
    EXPECT_GT(std::abs(offCentre->AngularVelocity().z), 1) << "pushed beside its centre of mass, it turns";
    EXPECT_LT(Magnitude(centred->AngularVelocity()), 1e-4f);

    free->Sleep();
    EXPECT_TRUE(free->IsSleeping());
    Steps(5);
    EXPECT_NEAR(free->Owner().Position().x, free->Position().x, 1e-5f);
    const Vec3 asleepAt = free->Position();
    Steps(5);
    EXPECT_EQ(free->Position(), asleepAt) << "asleep, it stays where it is";
    free->WakeUp();
    free->AddForce({5, 0, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_FALSE(free->IsSleeping());
    EXPECT_GT(free->Position().x, asleepAt.x + 0.3f) << "woken, it moves again";
}

TEST_F(Bodies, ChildCollidersFormOneCompoundAlsoWhenReparentedLater) {
    Ground();
    auto& body = engine.CreateObject("Body", {0, 3, 0});
    body.Add<Rigidbody>();
    body.AddChild("Left", {-1, 0, 0}).Add<BoxCollider>(Vec3{1, 1, 1});
    auto& right = engine.CreateObject("Right", {1, 3, 0});
    right.Add<BoxCollider>(Vec3{1, 1, 1});
    right.SetParent(&body);
    Seconds(3);
    // Both halves rest on the ground: a plank 3 m wide, level.
    EXPECT_NEAR(body.Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(right.Position().y, 0.5f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), &right);
    EXPECT_EQ(hit.rigidbody.TryGet(), body.Get<Rigidbody>());
}

TEST_F(Bodies, EachChildColliderKeepsItsLayerUnderTheMatrix) {
    Ground();
    Physics::IgnoreLayerCollision(0, 7);
    auto& ghost = engine.CreateObject("Ghost", {0, 2, 0});
    ghost.Add<Rigidbody>();
    ghost.AddChild("Shell").Add<BoxCollider>(Vec3{1, 1, 1});
    ghost.Child(0).SetLayer(7);
    auto& mixed = engine.CreateObject("Mixed", {5, 2, 0});
    mixed.Add<Rigidbody>();
    auto& low = mixed.AddChild("Low", {0, -0.5f, 0});
    low.SetLayer(7);
    low.Add<BoxCollider>(Vec3{1, 1, 1});
    mixed.AddChild("High", {0, 0.5f, 0}).Add<BoxCollider>(Vec3{1, 1, 1});
    Seconds(2);
    EXPECT_LT(ghost.Position().y, -5.0f);  // falls through the ground
    // The lower part passes into the ground; the upper part, on layer 0, rests on it.
    EXPECT_NEAR(mixed.Position().y, 0.0f, 0.05f);
}

TEST_F(Bodies, ShapesAndScaleChangeLive) {
    Ground();
    auto& box = Box({0, 0.5f, 0});
    auto& ball = engine.CreateObject("Ball", {3, 0.5f, 0});
    ball.Add<SphereCollider>(0.5f);
    ball.Add<Rigidbody>();
    Seconds(1);
    box.Get<BoxCollider>()->SetSize({2, 2, 2});
    ball.SetLocalScale(Vec3{2});
    Seconds(1.5f);
    EXPECT_NEAR(box.Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(ball.Position().y, 1.0f, 0.05f);
    ball.SetLocalScale(Vec3{1});
    ball.Get<SphereCollider>()->SetRadius(0.25f);
    Seconds(1.5f);
    EXPECT_NEAR(ball.Position().y, 0.25f, 0.05f);
}

TEST_F(Bodies, AColliderMovedByItsTransformHitsASleepingBody) {
    Ground();
    auto& box = Box({0, 0.5f, 0});
    Seconds(3);
    ASSERT_TRUE(box.Get<Rigidbody>()->IsSleeping());
    auto& door = engine.CreateObject("Door", {-2, 0.5f, 0});
    door.Add<BoxCollider>(Vec3{1, 1, 1});
    for (int i = 0; i < 40; ++i) {
        door.Translate({0.05f, 0, 0}, true);
        Steps(1);
    }
    EXPECT_GT(box.Position().x, 0.3f);
}

TEST_F(Bodies, AMovedColliderWakesTheSleepersItLandsOnAndNoOthers) {
    Ground();
    // Asleep in a row, with a gap between the first two that lies inside the box around them all.
    std::vector<engine::SceneObject*> boxes;
    for (float x : {-10.0f, 0.0f, 2.0f, 30.0f}) boxes.push_back(&Box({x, 0.5f, 0}));
    Seconds(3);
    auto asleep = [&] {
        std::string s;
        for (auto* b : boxes) s += b->Get<Rigidbody>()->IsSleeping() ? 'z' : 'A';
        return s;
    };
    ASSERT_EQ(asleep(), "zzzz");
    auto& hand = engine.CreateObject("Hand", {-5, 0.5f, 0});
    hand.Add<SphereCollider>(0.5f).SetTrigger(true);
    Steps(2);
    EXPECT_EQ(asleep(), "zzzz") << "in the gap it touches none";
    hand.SetPosition({2.6f, 0.5f, 0.4f});
    Steps(1);
    EXPECT_EQ(asleep(), "zzAz") << "on the third it wakes that one alone";
    hand.SetPosition({30, 0.5f, -0.6f});
    Steps(1);
    EXPECT_EQ(asleep(), "zzAA") << "the last one, at the edge of the box around them all";
}

TEST_F(Bodies, ExplosionForcePushesAwayAndFadesWithDistance) {
    auto& nearBox = Box({2, 0, 0});
    auto& farBox = Box({0, 0, 6});
    auto& outside = Box({0, 20, 0});
    for (auto* o : {&nearBox, &farBox, &outside}) o->Get<Rigidbody>()->SetUseGravity(false);
    for (auto* o : {&nearBox, &farBox, &outside})
        o->Get<Rigidbody>()->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    Steps(1);
    const Vec3 vn = nearBox.Get<Rigidbody>()->Velocity();
    const Vec3 vf = farBox.Get<Rigidbody>()->Velocity();
    EXPECT_NEAR(vn.x, 80, 0.5f);
    EXPECT_NEAR(vf.z, 40, 0.5f);
    EXPECT_EQ(outside.Get<Rigidbody>()->Velocity(), Vec3(0));
}

// The body a collider belongs to is kept between searches: each change above it must still be seen, the asks in
// between being what would keep a stale answer.
TEST_F(Bodies, AColliderSeesEveryBodyAddedRemovedOrReparentedAboveIt) {
    auto& figure = engine.CreateObject("Figure");
    auto& limb = engine.CreateObject("Limb");
    limb.SetParent(&figure);
    auto& hand = engine.CreateObject("Hand");
    hand.SetParent(&limb);
    auto& shape = hand.Add<SphereCollider>(0.2f);
    EXPECT_EQ(shape.AttachedRigidbody(), nullptr);

    auto& whole = figure.Add<Rigidbody>();
    EXPECT_EQ(shape.AttachedRigidbody(), &whole) << "a body added two levels up";
    auto& part = limb.Add<Rigidbody>();
    EXPECT_EQ(shape.AttachedRigidbody(), &part) << "a nearer body added";

    part.SetEnabled(false);
    EXPECT_EQ(shape.AttachedRigidbody(), &whole) << "the nearer body disabled";
    part.SetEnabled(true);
    EXPECT_EQ(shape.AttachedRigidbody(), &part) << "and enabled again";
    limb.SetActive(false);
    EXPECT_EQ(shape.AttachedRigidbody(), &whole) << "its object made inactive";
    limb.SetActive(true);

    engine.Destroy(part);
    EXPECT_EQ(shape.AttachedRigidbody(), &whole) << "the nearer body being destroyed";
    Steps(1);
    EXPECT_EQ(shape.AttachedRigidbody(), &whole) << "and gone";

    auto& cart = engine.CreateObject("Cart");
    auto& carried = cart.Add<Rigidbody>();
    limb.SetParent(&cart);
    EXPECT_EQ(shape.AttachedRigidbody(), &carried) << "its limb moved onto another body";
    hand.SetParent(nullptr);
    EXPECT_EQ(shape.AttachedRigidbody(), nullptr) << "the collider's own object taken out to stand alone";
    hand.SetParent(&figure);
    EXPECT_EQ(shape.AttachedRigidbody(), &whole) << "and put back under the first";
}

}  // namespace
}  // namespace test
