#include <algorithm>
#include <string>
#include <vector>

#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

using Contacts = PhysicsFixture;

/// Writes every contact and trigger callback it hears into a journal.
class Listener : public Component {
public:
    explicit Listener(std::vector<std::string>* journal) : m_journal(journal) {}
    std::vector<Contact> begins;
    int stays = 0, triggerStays = 0;

protected:
    void OnContactBegin(const Contact& c) override {
        begins.push_back(c);
        Note("begin " + c.object->Name());
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& c) override { Note("end " + c.object->Name()); }
    void OnTriggerEnter(Collider& c) override { Note("enter " + c.Owner().Name()); }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider& c) override { Note("exit " + c.Owner().Name()); }

private:
    void Note(const std::string& s) { m_journal->push_back(Owner().Name() + ": " + s); }
    std::vector<std::string>* m_journal;
};

bool Has(const std::vector<std::string>& j, const std::string& line) {
    return std::find(j.begin(), j.end(), line) != j.end();
}

TEST_F(Contacts, BothSidesHearBeginStayAndEndWithNormalsAtTheReceiverAndPreSolveVelocity) {
    std::vector<std::string> j;
    auto& ground = Ground();
    auto& groundEar = ground.Add<Listener>(&j);
    auto& box = Box({0, 3, 0}, 2);
    auto& boxEar = box.Add<Listener>(&j);
    Seconds(2);
    ASSERT_TRUE(Has(j, "Box: begin Ground"));
    ASSERT_TRUE(Has(j, "Ground: begin Box"));
    ASSERT_EQ(boxEar.begins.size(), 1u);
    const Contact& onBox = boxEar.begins[0];
    ASSERT_FALSE(onBox.points.empty());
    EXPECT_GT(onBox.points[0].normal.y, 0.9f);  // from the ground up into the box
    EXPECT_EQ(onBox.points[0].ownCollider.TryGet(), box.Get<Collider>());
    EXPECT_GT(onBox.impulse.y, 0.0f);
    // Other minus own before the solve: the box fell at about 7 m/s.
    EXPECT_GT(onBox.relativeVelocity.y, 5.0f);
    const Contact& onGround = groundEar.begins.at(0);
    EXPECT_LT(onGround.points[0].normal.y, -0.9f);
    EXPECT_LT(onGround.relativeVelocity.y, -5.0f);
    EXPECT_EQ(onGround.body.TryGet(), box.Get<Rigidbody>());
    EXPECT_GT(boxEar.stays, 10);  // also at rest

    box.SetPosition({0, 10, 0});
    Steps(2);
    EXPECT_TRUE(Has(j, "Box: end Ground"));
    EXPECT_TRUE(Has(j, "Ground: end Box"));
}

TEST_F(Contacts, AChildColliderReportsToItsBodyAndNamesItself) {
    std::vector<std::string> j;
    Ground();
    auto& car = engine.CreateObject("Car", {0, 1, 0});
    car.Add<Rigidbody>();
    auto& bumper = car.AddChild("Bumper", {0, 0, 0});
    bumper.Add<BoxCollider>(Vec3{2, 0.5f, 1});
    auto& ear = car.Add<Listener>(&j);
    Seconds(1.5f);
    ASSERT_FALSE(ear.begins.empty());
    EXPECT_EQ(ear.begins[0].points.at(0).ownCollider.TryGet(), bumper.Get<Collider>());
}

// A body landing on two parts hears a contact for each, and each carries its own part's points alone, on both sides.
TEST_F(Contacts, EachPartsContactCarriesThatPartsPointsAloneOnBothSides) {
    std::vector<std::string> j;
    auto& groundEar = Ground().Add<Listener>(&j);
    auto& sled = engine.CreateObject("Sled", {0, 1, 0});
    sled.Add<Rigidbody>().SetMass(4);
    Collider* runners[2];
    for (int side = 0; side < 2; ++side)
        runners[side] =
            &sled.AddChild(side ? "Right" : "Left", {side ? 1.0f : -1.0f, 0, 0}).Add<BoxCollider>(Vec3{0.4f, 0.4f, 2});
    auto& ear = sled.Add<Listener>(&j);
    Seconds(1.5f);
    for (const auto* begins : {&ear.begins, &groundEar.begins}) {
        ASSERT_EQ(begins->size(), 2u);
        std::vector<const Collider*> named;
        for (const Contact& c : *begins) {
            ASSERT_FALSE(c.points.empty());
            const bool onSled = begins == &ear.begins;
            const Collider* runner = onSled ? c.points[0].ownCollider.TryGet() : c.points[0].otherCollider.TryGet();
            named.push_back(runner);
            for (const ContactPoint& p : c.points) {
                EXPECT_EQ(onSled ? p.ownCollider.TryGet() : p.otherCollider.TryGet(), runner);
                EXPECT_NEAR(p.point.x, runner->Owner().Position().x, 0.25f);
                EXPECT_GT(onSled ? p.normal.y : -p.normal.y, 0.9f);
            }
        }
        std::sort(named.begin(), named.end());
        std::vector<const Collider*> both{runners[0], runners[1]};
        std::sort(both.begin(), both.end());
        EXPECT_EQ(named, both);
    }
}

TEST_F(Contacts, AnObjectSwitchedOffByOneContactHearsNoneOfThatStepsOthers) {
    std::vector<std::string> j;
    Ground();
    auto& wall = engine.CreateObject("Wall", {0, 0.5f, 0});
    wall.Add<BoxCollider>(Vec3{0.2f, 1, 1});
    // Lands on the ground and touches the wall in the same step.
    auto& box = Box({0.59f, 0.52f, 0});
    struct OffOnFirst : Component {
        int heard = 0;
        void OnContactBegin(const Contact&) override {
            ++heard;
            Owner().SetActive(false);
        }
    };
    auto& off = box.Add<OffOnFirst>();
    Steps(5);
    EXPECT_EQ(off.heard, 1);
}

TEST_F(Contacts, ABodyAddedInsideAContactTakesImpulsesAtOnce) {
    Ground();
    auto& box = Box({0, 1, 0});
    struct Spawner : Component {
        Rigidbody* spawned = nullptr;
        void OnContactBegin(const Contact&) override {
            if (spawned) return;
            auto& o = Engine::Current().CreateObject("Spark", {10, 5, 0});
            o.Add<SphereCollider>(0.1f);
            spawned = &o.Add<Rigidbody>();
            spawned->SetMass(2);
            spawned->SetUseGravity(false);
            spawned->AddForce({6, 0, 0}, ForceMode::Impulse);
        }
    };
    auto& spawner = box.Add<Spawner>();
    Seconds(1);
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_NEAR(spawner.spawned->Velocity().x, 3.0f, 1e-3f);
}

TEST_F(Contacts, TriggersHearEnterStayEveryStepAndExitUnderTheLayerMatrix) {
    std::vector<std::string> j;
    auto& zone = engine.CreateObject("Zone", {0, 0, 0});
    zone.Add<BoxCollider>(Vec3{4, 4, 4}).SetTrigger(true);
    auto& zoneEar = zone.Add<Listener>(&j);
    auto& post = engine.CreateObject("Post", {0, 0, 0});  // static, inside from the start
    post.Add<SphereCollider>(0.5f);
    auto& ghost = engine.CreateObject("Ghost", {0, 0, 10});
    ghost.SetLayer(7);
    ghost.Add<SphereCollider>(0.5f);
    Physics::IgnoreLayerCollision(0, 7);
    Steps(3);
    EXPECT_TRUE(Has(j, "Zone: enter Post"));
    EXPECT_GE(zoneEar.triggerStays, 2);

    ghost.SetPosition({0, 0, 0});  // moved onto the trigger, but the matrix keeps them apart
    Steps(2);
    EXPECT_FALSE(Has(j, "Zone: enter Ghost"));
    Physics::IgnoreLayerCollision(0, 7, false);
    Steps(2);
    EXPECT_TRUE(Has(j, "Zone: enter Ghost"));

    post.SetPosition({0, 0, 20});
    Steps(2);
    EXPECT_TRUE(Has(j, "Zone: exit Post"));
    // Moved back with only a ray blind to both cast before the step: the step puts them in place itself.
    post.SetPosition({0, 0, 0});
    zone.SetPosition({0, 0, 0.5f});
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, LayerMask::Of(9), QueryTriggers::Ignore));
    Steps(1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Zone: enter Post"), 2);
}

TEST_F(Contacts, ATriggerMeetsEachPartOfABodyByItsShapeAndLayer) {
    // Each row: an eye (a trigger sphere of radius 2) and a body beside it whose one part has its nearest surface
    // 0.05 m inside the eye or 0.05 m beyond it. Rows stand 40 m apart.
    enum class Shape { Sphere, Capsule, Box };
    constexpr float kEdge = 0.70710678f;  ///< m from a unit cube's middle to an edge, turned 45 degrees
    std::vector<std::string> j;
    Physics::IgnoreLayerCollision(0, 7);
    const struct {
        const char* name;
        Shape shape;
        float x;  ///< of the body
        Quat turn;
        int layer;
        bool heard;
    } rows[] = {
        {"SphereIn", Shape::Sphere, 2.45f, Quat{1, 0, 0, 0}, 0, true},
        {"SphereOut", Shape::Sphere, 2.55f, Quat{1, 0, 0, 0}, 0, false},
        {"CapsuleIn", Shape::Capsule, 2.25f, Quat{1, 0, 0, 0}, 0, true},  // upright: its side faces the eye
        {"CapsuleOut", Shape::Capsule, 2.35f, Quat{1, 0, 0, 0}, 0, false},
        {"LyingCapsuleIn", Shape::Capsule, 2.95f, Euler(0, 0, 90), 0, true},  // its end faces the eye
        {"LyingCapsuleOut", Shape::Capsule, 3.05f, Euler(0, 0, 90), 0, false},
        {"BoxIn", Shape::Box, 1.95f + kEdge, Euler(0, 45, 0), 0, true},  // an edge faces the eye
        {"BoxOut", Shape::Box, 2.05f + kEdge, Euler(0, 45, 0), 0, false},
        {"IgnoredIn", Shape::Sphere, 2.45f, Quat{1, 0, 0, 0}, 7, false},  // the layer table keeps it apart
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        const float z = 40.0f * float(i);
        auto& eye = engine.CreateObject(std::string("Eye") + row.name, {0, 0, z});
        eye.Add<SphereCollider>(2.0f).SetTrigger(true);
        eye.Add<Listener>(&j);
        auto& body = engine.CreateObject(std::string(row.name) + "Body", {row.x, 0, z});
        body.SetRotation(row.turn);
        body.Add<Rigidbody>().SetUseGravity(false);
        auto& part = body.AddChild(row.name);
        part.SetLayer(row.layer);
        if (row.shape == Shape::Sphere) part.Add<SphereCollider>(0.5f);
        if (row.shape == Shape::Capsule) part.Add<CapsuleCollider>(0.3f, 2.0f);
        if (row.shape == Shape::Box) part.Add<BoxCollider>(Vec3{1, 1, 1});
    }
    Steps(3);
    for (const auto& row : rows)
        EXPECT_EQ(Has(j, std::string("Eye") + row.name + ": enter " + row.name), row.heard) << row.name;
}

TEST_F(Contacts, ATriggerMeetsAColliderWithoutABodyByItsShape) {
    // Each row: a trigger and a collider with no body beside it, their nearest surfaces 0.05 m into each other or
    // 0.05 m apart; then the other one is moved off and back, as a sensor riding a person comes and goes.
    enum class Shape { Sphere, Box, Capsule };
    constexpr float kEdge = 0.70710678f;  ///< m from a unit cube's middle to an edge, turned 45 degrees
    std::vector<std::string> j;
    const struct {
        const char* name;
        Shape eye;
        Quat eyeTurn;
        Shape other;
        float x;  ///< of the other collider
        Quat turn;
        bool otherIsTrigger;
        bool heard;
    } rows[] = {
        {"SphereIn", Shape::Sphere, Quat{1, 0, 0, 0}, Shape::Sphere, 2.45f, Quat{1, 0, 0, 0}, false, true},
        {"SphereOut", Shape::Sphere, Quat{1, 0, 0, 0}, Shape::Sphere, 2.55f, Quat{1, 0, 0, 0}, false, false},
        {"TriggerIn", Shape::Sphere, Quat{1, 0, 0, 0}, Shape::Sphere, 2.45f, Quat{1, 0, 0, 0}, true, true},
        {"TriggerOut", Shape::Sphere, Quat{1, 0, 0, 0}, Shape::Sphere, 2.55f, Quat{1, 0, 0, 0}, true, false},
        {"BoxEdgeIn", Shape::Sphere, Quat{1, 0, 0, 0}, Shape::Box, 1.95f + kEdge, Euler(0, 45, 0), false, true},
        {"BoxEdgeOut", Shape::Sphere, Quat{1, 0, 0, 0}, Shape::Box, 2.05f + kEdge, Euler(0, 45, 0), false, false},
        {"BoxFaceIn", Shape::Box, Quat{1, 0, 0, 0}, Shape::Box, 0.95f, Quat{1, 0, 0, 0}, false, true},
        {"BoxFaceOut", Shape::Box, Quat{1, 0, 0, 0}, Shape::Box, 1.05f, Quat{1, 0, 0, 0}, false, false},
        // A standing edge against a lying one: only the axis across both edges tells these apart.
        {"CrossedEdgesIn", Shape::Box, Euler(0, 45, 0), Shape::Box, 2 * kEdge - 0.05f, Euler(0, 0, 45), true, true},
        {"CrossedEdgesOut", Shape::Box, Euler(0, 45, 0), Shape::Box, 2 * kEdge + 0.05f, Euler(0, 0, 45), true, false},
        {"CapsuleIn", Shape::Box, Quat{1, 0, 0, 0}, Shape::Capsule, 0.75f, Quat{1, 0, 0, 0}, false, true},
        {"CapsuleOut", Shape::Box, Quat{1, 0, 0, 0}, Shape::Capsule, 0.85f, Quat{1, 0, 0, 0}, false, false},
    };
    auto add = [](SceneObject& o, Shape shape, bool trigger, bool eye) {
        Collider* c = nullptr;
        if (shape == Shape::Sphere) c = &o.Add<SphereCollider>(eye ? 2.0f : 0.5f);
        if (shape == Shape::Box) c = &o.Add<BoxCollider>(Vec3{1, 1, 1});
        if (shape == Shape::Capsule) c = &o.Add<CapsuleCollider>(0.3f, 2.0f);
        c->SetTrigger(trigger);
    };
    std::vector<SceneObject*> others;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        const float z = 40.0f * float(i);
        auto& eye = engine.CreateObject(std::string("Eye") + row.name, {0, 0, z});
        eye.SetRotation(row.eyeTurn);
        add(eye, row.eye, true, true);
        eye.Add<Listener>(&j);
        auto& other = engine.CreateObject(row.name, {row.x, 0, z});
        other.SetRotation(row.turn);
        add(other, row.other, row.otherIsTrigger, false);
        others.push_back(&other);
    }
    Steps(3);
    for (const auto& row : rows)
        EXPECT_EQ(Has(j, std::string("Eye") + row.name + ": enter " + row.name), row.heard) << row.name;
    for (SceneObject* o : others) o->SetPosition(o->Position() + Vec3{0, 10, 0});
    Steps(3);
    for (SceneObject* o : others) o->SetPosition(o->Position() - Vec3{0, 10, 0});
    Steps(3);
    for (const auto& row : rows) {
        const std::string eye = std::string("Eye") + row.name;
        EXPECT_EQ(Has(j, eye + ": exit " + row.name), row.heard) << row.name;
        EXPECT_EQ(std::count(j.begin(), j.end(), eye + ": enter " + row.name), row.heard ? 2 : 0) << row.name;
    }
}

TEST_F(Contacts, ATriggerHearsOnlyTheTriggersOnTheLayersItListensTo) {
    // Each row: two overlapping triggers, A on layer 0 and B on layer 3, each listening to some layers of triggers.
    std::vector<std::string> j;
    const LayerMask all = LayerMask::Everything(), none = LayerMask::Nothing();
    const struct {
        const char* name;
        LayerMask aHears, bHears;
        bool aHearsB, bHearsA;
    } rows[] = {
        {"Both", all, all, true, true},
        {"OnlyB", none, all, false, true},
        {"OnlyA", LayerMask::Of(3), none, true, false},
        {"OtherLayer", LayerMask::Of(4), none, false, false},
        {"Neither", none, none, false, false},
    };
    std::vector<Collider*> as;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const float z = 40.0f * float(i);
        auto& a = engine.CreateObject(std::string("A") + rows[i].name, {0, 0, z});
        auto& sa = a.Add<SphereCollider>(1.0f);
        sa.SetTrigger(true);
        sa.SetHeardTriggers(rows[i].aHears);
        a.Add<Listener>(&j);
        auto& b = engine.CreateObject(std::string("B") + rows[i].name, {0.5f, 0, z});
        b.SetLayer(3);
        auto& sb = b.Add<SphereCollider>(1.0f);
        sb.SetTrigger(true);
        sb.SetHeardTriggers(rows[i].bHears);
        b.Add<Listener>(&j);
        as.push_back(&sa);
    }
    Steps(3);
    for (const auto& row : rows) {
        const std::string a = std::string("A") + row.name, b = std::string("B") + row.name;
        EXPECT_EQ(Has(j, a + ": enter " + b), row.aHearsB) << row.name;
        EXPECT_EQ(Has(j, b + ": enter " + a), row.bHearsA) << row.name;
    }
    // Listening again while they overlap is an enter, as for a trigger moved onto the other; going deaf ends the
    // overlap for the one that stopped listening alone.
    as[4]->SetHeardTriggers(all);
    as[0]->SetHeardTriggers(none);
    j.clear();
    Steps(2);
    EXPECT_TRUE(Has(j, "ANeither: enter BNeither"));
    EXPECT_FALSE(Has(j, "BNeither: enter ANeither"));
    EXPECT_FALSE(Has(j, "ABoth: exit BBoth"));
    EXPECT_FALSE(Has(j, "BBoth: exit ABoth"));
    EXPECT_FALSE(Has(j, "BBoth: enter ABoth"));
}

TEST_F(Contacts, ATriggerOnALayerThatMeetsNoneSensesNothingUntilTheMatrixLetsItMeetOne) {
    std::vector<std::string> j;
    for (int layer = 0; layer < kLayerCount; ++layer) Physics::IgnoreLayerCollision(7, layer);
    auto& reach = engine.CreateObject("Reach", {0, 0, 0});
    reach.SetLayer(7);
    reach.Add<SphereCollider>(2.0f).SetTrigger(true);
    reach.Add<Listener>(&j);
    auto& crate = engine.CreateObject("Crate", {1, 0, 0});
    crate.Add<Rigidbody>().SetUseGravity(false);
    crate.Add<BoxCollider>(Vec3{1, 1, 1});
    crate.Add<Listener>(&j);
    Steps(3);
    EXPECT_FALSE(Has(j, "Reach: enter Crate"));
    Physics::IgnoreLayerCollision(7, 0, false);  // neither has moved since
    Steps(2);
    EXPECT_TRUE(Has(j, "Reach: enter Crate"));
    EXPECT_TRUE(Has(j, "Crate: enter Reach"));
}

TEST_F(Contacts, AColliderThatChangesLayerPairsByItsNewOne) {
    std::vector<std::string> j;
    Physics::IgnoreLayerCollision(0, 7);
    auto& zone = engine.CreateObject("Zone", {0, 0, 0});
    zone.Add<SphereCollider>(3.0f).SetTrigger(true);
    zone.Add<Listener>(&j);
    auto& post = engine.CreateObject("Post", {1, 0, 0});
    post.SetLayer(7);
    post.Add<SphereCollider>(0.5f);
    Steps(2);
    EXPECT_FALSE(Has(j, "Zone: enter Post"));
    post.SetLayer(0);  // stood there all along, unmoved
    Steps(2);
    EXPECT_TRUE(Has(j, "Zone: enter Post"));
    zone.SetLayer(7);
    Steps(2);
    EXPECT_TRUE(Has(j, "Zone: exit Post"));
}

TEST_F(Contacts, DeactivatingEitherSideRaisesNoExitAndResetsTheOverlap) {
    std::vector<std::string> j;
    auto& zone = engine.CreateObject("Zone", {0, 0, 0});
    zone.Add<SphereCollider>(3.0f).SetTrigger(true);
    zone.Add<Listener>(&j);
    auto& visitor = engine.CreateObject("Visitor", {0, 0, 0});
    visitor.Add<SphereCollider>(0.5f);
    Steps(2);
    visitor.SetActive(false);
    Steps(2);
    EXPECT_FALSE(Has(j, "Zone: exit Visitor"));
    j.clear();
    visitor.SetActive(true);
    Steps(2);
    EXPECT_TRUE(Has(j, "Zone: enter Visitor"));
}

TEST_F(Contacts, ATriggerKeptInTheWorldWhileInactiveActsAsOneTakenOut) {
    // A stop box switched off and on, taken out of the world or kept there: what the cars hear is the same.
    auto run = [&](bool kept) {
        std::vector<std::string> j;
        constexpr int kBoxLayer = 9;
        auto& box = engine.CreateObject(kept ? "Kept" : "Taken", {0, 0, 0});
        box.SetLayer(kBoxLayer);
        auto& trigger = box.Add<BoxCollider>(Vec3{4, 2, 2});
        trigger.SetTrigger(true);
        trigger.SetKeptInWorldWhileInactive(kept);
        auto& car = engine.CreateObject("Car", {0, 0, 0});
        auto& rb = car.Add<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetKinematic(true);
        car.Add<SphereCollider>(0.5f);
        auto& sensor = car.AddChild("Sensor");
        sensor.Add<SphereCollider>(1.0f).SetTrigger(true);
        auto& ear = sensor.Add<Listener>(&j);
        auto seen = [] { return Physics::CheckSphere({0, 0, 0}, 0.2f, LayerMask::Of(kBoxLayer)); };
        Steps(2);
        j.push_back(seen() ? "found" : "not found");
        box.SetActive(false);
        Steps(2);
        const int staysOff = ear.triggerStays;
        j.push_back(seen() ? "found" : "not found");
        car.SetPosition({0, 0, 6});  // leaves and comes back while the box is off
        Steps(2);
        car.SetPosition({0, 0, 0});
        Steps(2);
        j.push_back(ear.triggerStays == staysOff ? "silent while off" : "heard while off");
        box.SetActive(true);
        Steps(2);
        j.push_back(seen() ? "found" : "not found");
        box.SetActive(false);  // off and on again within one step
        box.SetActive(true);
        Steps(2);
        box.SetActive(false);
        box.SetPosition({0, 0, 30});  // moved while off, then on where it now stands
        box.SetActive(true);
        Steps(2);
        car.SetPosition({0, 0, 30});
        Steps(2);
        engine.Destroy(box);
        Steps(2);
        engine.Destroy(car);
        Steps(1);
        for (auto& line : j)
            if (auto at = line.find(kept ? "Kept" : "Taken"); at != std::string::npos) line.replace(at, 5, "Box");
        return j;
    };
    const std::vector<std::string> taken = run(false);
    // Off and on within one step starts the overlap afresh, and so does being switched on where it was moved.
    const std::vector<std::string> expected = {"Sensor: enter Box", "found", "not found",         "silent while off",
                                               "Sensor: enter Box", "found", "Sensor: enter Box", "Sensor: enter Box"};
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(run(true), taken);
}

TEST_F(Contacts, ATriggerOnAMovingBodyRidesWithItAndTheOtherSideHearsToo) {
    std::vector<std::string> j;
    auto& coin = engine.CreateObject("Coin", {0, 0, 5});
    coin.Add<SphereCollider>(0.5f).SetTrigger(true);
    auto& runner = engine.CreateObject("Runner", {0, 0, 0});
    auto& rb = runner.Add<Rigidbody>();
    rb.SetUseGravity(false);
    runner.Add<SphereCollider>(0.5f);
    auto& sensor = runner.AddChild("Sensor");
    sensor.Add<SphereCollider>(1.0f).SetTrigger(true);
    sensor.Add<Listener>(&j);
    runner.Add<Listener>(&j);
    rb.SetVelocity({0, 0, 5});
    Seconds(1);
    EXPECT_TRUE(Has(j, "Sensor: enter Coin"));
    EXPECT_TRUE(Has(j, "Runner: enter Coin"));
}

TEST_F(Contacts, ATriggerDoesNotSenseTheBodyThatCarriesItButABoneSensesTheHips) {
    std::vector<std::string> j;
    auto body = [&](const char* name, const Vec3& at) -> SceneObject& {
        auto& o = engine.CreateObject(name, at);
        o.Add<Rigidbody>().SetUseGravity(false);
        o.Add<BoxCollider>(Vec3{2, 1, 4});
        return o;
    };
    auto sensor = [&](SceneObject& on, const char* name) -> SceneObject& {
        auto& s = on.AddChild(name);
        s.Add<BoxCollider>(Vec3{3, 3, 6}).SetTrigger(true);
        s.Add<Listener>(&j);
        return s;
    };
    auto& car = body("Car", {0, 0, 0});
    sensor(car, "CarSensor");
    body("Van", {0, 0, 3});  // overlaps the car's sensor
    // A ragdoll: a bone with a body of its own, hanging from the hips, carries a trigger that overlaps the hips.
    auto& hips = body("Hips", {20, 0, 0});
    auto& thigh = hips.AddChild("Thigh");
    thigh.Add<Rigidbody>().SetUseGravity(false);
    thigh.Add<SphereCollider>(0.3f);
    sensor(thigh, "ThighSensor");
    // A loose trigger overlapping a body, mounted on it afterwards.
    auto& truck = body("Truck", {-20, 0, 0});
    auto& loose = engine.CreateObject("Loose", {-20, 0, 0});
    loose.Add<BoxCollider>(Vec3{3, 3, 6}).SetTrigger(true);
    loose.Add<Listener>(&j);
    Steps(3);
    EXPECT_TRUE(Has(j, "CarSensor: enter Van"));
    EXPECT_FALSE(Has(j, "CarSensor: enter Car"));
    EXPECT_TRUE(Has(j, "ThighSensor: enter Hips"));
    EXPECT_FALSE(Has(j, "ThighSensor: enter Thigh"));
    ASSERT_TRUE(Has(j, "Loose: enter Truck"));

    loose.SetParent(&truck);
    j.clear();
    Steps(3);
    EXPECT_TRUE(Has(j, "Loose: exit Truck"));
    j.clear();
    Steps(3);
    EXPECT_FALSE(Has(j, "Loose: enter Truck"));

    // Taken off again where it stands: it meets the truck it no longer rides on.
    loose.SetParent(nullptr);
    Steps(3);
    EXPECT_TRUE(Has(j, "Loose: enter Truck"));
}

TEST_F(Contacts, ATriggerMeetsTheBodyItRodeOnOnceABodyBetweenCarriesIt) {
    std::vector<std::string> j;
    auto& person = engine.CreateObject("Person", {0, 0, 0});
    person.Add<Rigidbody>().SetUseGravity(false);
    person.Add<BoxCollider>(Vec3{1, 2, 1});
    auto& arm = person.AddChild("Arm");
    auto& hand = arm.AddChild("Hand");
    auto& sensor = hand.AddChild("HandSensor");
    sensor.Add<SphereCollider>(1.0f).SetTrigger(true);
    sensor.Add<Listener>(&j);
    // A bone with a body, where the hand will be put.
    auto& elbow = person.AddChild("Elbow");
    elbow.Add<Rigidbody>().SetUseGravity(false);
    elbow.Add<SphereCollider>(0.1f);
    Steps(3);
    ASSERT_FALSE(Has(j, "HandSensor: enter Person"));
    // Knocked down: the arm becomes a bone with a body of its own, and the sensor rides on that one.
    arm.Add<Rigidbody>().SetUseGravity(false);
    arm.Add<SphereCollider>(0.2f);
    Steps(3);
    EXPECT_TRUE(Has(j, "HandSensor: enter Person"));
    EXPECT_FALSE(Has(j, "HandSensor: enter Arm"));

    // The hand put under another bone: it rides on that one, leaves it, and meets the arm it left.
    ASSERT_TRUE(Has(j, "HandSensor: enter Elbow"));
    j.clear();
    hand.SetParent(&elbow);
    Steps(3);
    EXPECT_TRUE(Has(j, "HandSensor: enter Arm"));
    EXPECT_TRUE(Has(j, "HandSensor: exit Elbow"));
}

TEST_F(Contacts, AWatchingTriggerSensesASleepingBodyWithoutWakingIt) {
    // Moved over a body at rest each step, as a fighter's sight sphere rides him past bodies lying about.
    std::vector<std::string> j;
    Ground();
    auto& lying = Box({0, 0.5f, 0});
    Seconds(3);
    ASSERT_TRUE(lying.Get<Rigidbody>()->IsSleeping());
    auto sweep = [&](const char* name, bool wakes) {
        auto& eye = engine.CreateObject(name, {-6, 0.5f, 0});
        auto& sphere = eye.Add<SphereCollider>(2.0f);
        sphere.SetTrigger(true);
        sphere.SetWakesSleepers(wakes);
        auto& ear = eye.Add<Listener>(&j);
        for (int i = 0; i < 40; ++i) {
            eye.Translate({0.1f, 0, 0}, true);
            Steps(1);
        }
        return ear.triggerStays;
    };
    const int stays = sweep("Eye", false);
    EXPECT_TRUE(Has(j, std::string("Eye: enter Box")));
    EXPECT_GT(stays, 5) << "it senses the sleeper every step it overlaps it";
    EXPECT_TRUE(lying.Get<Rigidbody>()->IsSleeping());
    // The default, and any solid collider, still wakes what it lands on.
    sweep("Hand", true);
    EXPECT_TRUE(Has(j, std::string("Hand: enter Box")));
    EXPECT_FALSE(lying.Get<Rigidbody>()->IsSleeping());
}

}  // namespace
}  // namespace test
