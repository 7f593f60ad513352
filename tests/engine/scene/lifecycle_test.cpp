// Life-cycle rules that game code trips on: creation order, activation, destruction and pooling inside callbacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "scene_fixture.h"

using namespace engine;
using test::Recorder;
using test::SceneFixture;

using Journal = std::vector<std::string>;

// Recorder notes its create, enable and start in the journal but only counts its steps, so the two
// counters are what show that the frame which starts a component also steps it, early and late.
TEST_F(SceneFixture, CreateAndEnableRunInsideAddStartRunsBeforeTheFirstStep) {
    auto& r = Object().Add<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"create", "enable"}));
    Frames(1);
    EXPECT_EQ(j, (Journal{"create", "enable", "start"}));
    EXPECT_EQ(r.frames, 1);
    EXPECT_EQ(r.late, 1);
}

// Adding to an inactive object holds back even OnCreate. Three frames leave the journal empty, and
// the activation then runs create and enable inside SetActive, with start left to the next frame.
TEST_F(SceneFixture, AnInactiveObjectCreatesOnFirstActivationAndNeverStartsWhileInactive) {
    auto& o = Object();
    o.SetActive(false);
    auto& r = o.Add<Recorder>(&j);
    Frames(3);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(r.frames, 0);
    o.SetActive(true);
    EXPECT_EQ(j, (Journal{"create", "enable"}));
    Frames(1);
    EXPECT_EQ(j.back(), "start");
}

// Recorder picks its disable text by asking whether its object is still active in the hierarchy.
// "disable(object)" from the parent, the first to be called, therefore shows that the flags had
// changed before any callback ran.
TEST_F(SceneFixture, ASubtreeIsWhollyInactiveBeforeItsFirstDisableCallback) {
    auto& parent = Object("Parent");
    auto& child = parent.AddChild("Child");
    parent.Add<Recorder>(&j, "parent:");
    child.Add<Recorder>(&j, "child:");
    j.clear();
    parent.SetActive(false);
    EXPECT_EQ(j, (Journal{"parent:disable(object)", "child:disable(object)"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child keeps its own flag when an ancestor goes inactive, and that is why activating the
    // parent alone brings it back.
    EXPECT_TRUE(child.ActiveSelf());
    j.clear();
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"parent:enable", "child:enable"}));
    j.clear();
    // Here the object stays active and only the component goes off, so the same callback reports
    // the other text.
    child.Get<Recorder>()->SetEnabled(false);
    EXPECT_EQ(j, (Journal{"child:disable(component)"}));
}

TEST_F(SceneFixture, AComponentEnabledMidFrameStepsFromTheNextFrame) {
    struct Enabler : Component {
        // Set from outside and cleared after one use, so the enabling happens in exactly one
        // frame.
        Component* target = nullptr;
        void FrameStep() override {
            if (target) target->SetEnabled(true);
            target = nullptr;
        }
    };
    // The enabler steps first; the recorder, enabled by it, comes later in the same frame's list.
    auto& e = Object("Enabler").Add<Enabler>();
    auto& r = Object("Recorder").Add<Recorder>(&j);
    // Add has enabled the recorder already. It is switched off before any frame runs, so its
    // counter stays at 0 until the enabler acts.
    r.SetEnabled(false);
    Frames(1);
    // Frame two enables the recorder in the middle of the step pass and leaves its count at 0;
    // frame three brings it to 1. A pass that took in newcomers would give 1 a frame early.
    e.target = &r;
    Frames(1);
    EXPECT_EQ(r.frames, 0);
    Frames(1);
    EXPECT_EQ(r.frames, 1);
}

namespace {
// Asks for its own object's destruction and then goes on using it. Since "stepped" is written
// after the Destroy call, a destruction carried out on the spot would put "destroyed" first in the
// journal.
struct SelfDestroyer : Component {
    Journal* journal = nullptr;
    bool afterDestroyStillUsable = false;
    void FrameStep() override {
        Engine::Current().Destroy(Owner());
        // `this` and its object outlive the callback that destroys them.
        afterDestroyStillUsable = Owner().Name() == "Doomed";
        journal->push_back("stepped");
    }
    void OnDestroy() override { journal->push_back("destroyed"); }
};
}  // namespace

// Put-away components leave the step lists; back, they step in the order they were made, not the order they came.
TEST_F(SceneFixture, ComponentsPutAwayAndBackStepInTheOrderTheyWereMade) {
    // Writes its owner's name to one list per frame step and to another per physics step, so that
    // the order of both passes can be read back.
    struct Stepper : Component {
        std::vector<std::string>*frames = nullptr, *physics = nullptr;
        void FrameStep() override { frames->push_back(Owner().Name()); }
        void PhysicsStep() override { physics->push_back(Owner().Name()); }
    };
    std::vector<std::string> physics;
    std::vector<SceneObject*> objects;
    for (const char* name : {"a", "b", "c"}) {
        objects.push_back(&Object(name));
        auto& s = objects.back()->Add<Stepper>();
        s.frames = &j;
        s.physics = &physics;
    }
    // The first frame lets all three start and step before two of them are put away.
    Frames(1);
    objects[0]->SetActive(false);
    objects[1]->SetActive(false);
    // Frames run while a and b are away, so their return is a real re-entry into the step lists.
    // What these frames wrote is cleared before the measured one.
    Frames(2);
    j.clear();
    physics.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"c"}));
    // A frame of 1/30 s holds one or two physics steps at fifty a second, so the physics list may
    // hold "c" more than once. Only its front is compared.
    ASSERT_FALSE(physics.empty());
    EXPECT_EQ(physics.front(), "c");
    // The return is scrambled on purpose: b, then a, then b's component off and on again. A list
    // that appended newcomers would step c, a, b.
    objects[1]->SetActive(true);
    objects[0]->SetActive(true);
    objects[1]->Get<Stepper>()->SetEnabled(false);
    objects[1]->Get<Stepper>()->SetEnabled(true);
    j.clear();
    physics.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"a", "b", "c"}));
    ASSERT_GE(physics.size(), 3u);
    // Three components stepped once give the first three names; a second physics step in the same
    // frame may add three more behind them.
    EXPECT_EQ(Journal(physics.begin(), physics.begin() + 3), (Journal{"a", "b", "c"}));
}

TEST_F(SceneFixture, DestroyInsideOwnCallbackIsDeferredToTheFrameEnd) {
    auto& o = Object("Doomed");
    auto& d = o.Add<SelfDestroyer>();
    d.journal = &j;
    // Refs to the component and to its object are taken while both live, to see each of them go
    // empty after the destruction.
    Ref<SelfDestroyer> ref(d);
    Ref<SceneObject> objRef(o);
    Frames(1);  // start
    Frames(1);  // step: destroys itself; ends the frame
    // One "stepped" over two frames shows that the object did not live to step again, and
    // "destroyed" behind it shows that OnDestroy waited until the step had returned.
    EXPECT_EQ(j, (Journal{"stepped", "destroyed"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    // Using a dead Ref throws instead of reaching the freed component, so a caller that may
    // outlive its target has to test the Ref first.
    EXPECT_THROW(ref->FrameStep(), DeadReference);
    EXPECT_EQ(engine.ActiveScene().Roots().size(), 0u);
}

namespace {
/// A second one of a kind removes itself at once while it is being created.
struct Singleton : Component {
    explicit Singleton(Journal* j) : journal(j) {}
    Journal* journal;
    void OnCreate() override {
        // Get yields the first component of the kind. The first Singleton finds itself and stays;
        // the second finds the first and is destroyed inside its own OnCreate, before Add has come
        // to enabling it.
        if (Owner().Get<Singleton>() != this) Engine::Current().DestroyImmediate(*this);
    }
    void OnEnable() override { journal->push_back("enable"); }
};
}  // namespace

TEST_F(SceneFixture, AComponentThatRemovesItselfWhileCreatedIsNeverEnabled) {
    auto& o = Object();
    o.Add<Singleton>(&j);
    o.Add<Singleton>(&j);  // enabling it would touch a freed component
    // The single "enable" belongs to the first component, and GetAll confirms that the second has
    // left the object's list too.
    EXPECT_EQ(j, (Journal{"enable"}));
    EXPECT_EQ(o.GetAll<Singleton>().size(), 1u);
    // Nothing is asserted after this frame. It makes the engine walk its lists once more after the
    // removal, and an exception caught on the way would fail the count in TearDown.
    Frames(1);
}

TEST_F(SceneFixture, DestroyAfterSecondsUsesGameTime) {
    auto& o = Object();
    Ref<SceneObject> ref(o);
    engine.Destroy(o, 1.0f);
    // 29 frames of 1/30 s come to 0.967 s, just short of the delay.
    Frames(29);
    EXPECT_TRUE(ref);
    // With the time scale at zero another 30 frames pass a real second but no game time, so the
    // object must still live.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    // Two more frames bring game time to 31/30 = 1.033 s, past the delay with a frame to spare for
    // rounding.
    Frames(2);
    EXPECT_FALSE(ref);
}

namespace {
// Pools itself from inside its own step: deactivates, reparents under the pool, and is handed out again by
// another callback in the same frame.
struct Poolable : Component {
    SceneObject* pool = nullptr;
    int steps = 0;
    // Deactivates and reparents its own object while the step pass is still calling it, so the
    // pass must bear both changes under way.
    void FrameStep() override {
        ++steps;
        Owner().SetActive(false);
        Owner().SetParent(pool);
    }
};
struct Dispenser : Component {
    SceneObject* pool = nullptr;
    int handedOut = 0;
    // Runs in the late pass, after the frame steps, so an item pooled in this frame can be taken
    // out again in the same frame. An empty pool is skipped, since Child(0) needs a child.
    void LateFrameStep() override {
        if (pool->ChildCount() == 0) return;
        SceneObject& o = pool->Child(0);
        // Detached first and activated second, so the item is a root again by the time it is
        // enabled.
        o.SetParent(nullptr);
        o.SetActive(true);
        ++handedOut;
    }
};
}  // namespace

TEST_F(SceneFixture, ObjectsPoolThemselvesInsideTheirOwnCallbacks) {
    auto& pool = Object("Pool");
    auto& p = Object("Item").Add<Poolable>();
    p.pool = &pool;
    auto& d = Object("Dispenser").Add<Dispenser>();
    d.pool = &pool;
    Frames(10);
    // The bound is loose on purpose: even if a handed-out item stepped only every second frame,
    // ten frames would give five rounds.
    EXPECT_GE(p.steps, 4);
    EXPECT_GE(d.handedOut, 4);
    // The item ends active because the dispenser's late step follows the item's own step within
    // the last frame as well.
    EXPECT_TRUE(p.Owner().ActiveInHierarchy());
}

TEST_F(SceneFixture, ReparentingKeepsTheWorldPoseAndAppendsAsLastChild) {
    auto& a = Object("A");
    // A is moved and turned, so keeping B's world pose forces its local one to change. With a yaw
    // of 90, A's right points along world -Z; B lies 5 along +Z from A and therefore gets the
    // local position (-5, 0, 0).
    a.SetPose({10, 0, 0}, Euler(0, 90, 0));
    auto& b = Object("B");
    a.AddChild("First");
    b.SetPosition({10, 0, 5});
    b.SetParent(&a);
    // "First" holds index 0 already, so the newcomer gets 1.
    EXPECT_EQ(b.SiblingIndex(), 1);
    EXPECT_NEAR(glm::distance(b.Position(), Vec3(10, 0, 5)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(b.LocalPosition(), Vec3(-5, 0, 0)), 0.0f, 1e-5f);
}

namespace {
// The observer is a plain function with no place for captured state, so the list it writes to is
// reached through this pointer. Point it at a live list before any watched object is written.
std::vector<std::string>* g_heard = nullptr;
void HearPose(SceneObject& o) { g_heard->push_back(o.Name()); }

/// Watched as the physics watches a collider's object: it reads the version it starts from.
void WatchPose(SceneObject& o) {
    // Only watched objects are heard: where a spine is left without a watch further down, its name
    // is missing from the list.
    o.SetPoseWatch(&o);
    (void)o.PoseVersion();
}

/// The objects an observer hears from writes made one by one (each at its first hearing) and from a batch.
struct Heard {
    std::vector<std::string> oneByOne, batch;
};
// Runs both writers under one observer and swaps the target list between them. The batch's list is
// returned as heard, so an object heard twice there shows up as a difference.
template <class OneByOne, class Batch>
Heard HearOneByOneAndBatch(OneByOne writeOneByOne, Batch writeBatch) {
    Heard heard;
    std::vector<std::string> all;
    SceneObject::SetPoseObserver(&HearPose);
    g_heard = &all;
    writeOneByOne();
    g_heard = &heard.batch;
    writeBatch();
    // The observer goes before the function returns, because g_heard still points at a list of
    // this call.
    SceneObject::SetPoseObserver(nullptr);
    // Writes made one by one may reach an object more than once. Only its first hearing is kept,
    // which leaves the order of first arrival to compare with the batch.
    for (const std::string& n : all)
        if (std::find(heard.oneByOne.begin(), heard.oneByOne.end(), n) == heard.oneByOne.end())
            heard.oneByOne.push_back(n);
    return heard;
}
}  // namespace

// A skeleton's write-back marks each bone once, yet ends where one write after another ends, and the physics hears
// every object in the order those writes would first have reached it (a bone before its parent, then the rest).
TEST_F(SceneFixture, APoseBatchEndsAsWritesOneByOneAndIsHeardOnceAnObjectInTheSameOrder) {
    struct Skeleton {
        SceneObject *root, *hips, *spine, *head, *leg, *foot;
    };
    // Both skeletons use the same bone names, since the heard lists are compared by name. The
    // roots are named differently, but they are neither watched nor written.
    auto build = [&](const std::string& name) {
        Skeleton s{};
        s.root = &Object(name);
        s.hips = &s.root->AddChild("hips");
        s.spine = &s.hips->AddChild("spine");
        s.head = &s.spine->AddChild("head");
        s.leg = &s.hips->AddChild("leg");
        s.foot = &s.leg->AddChild("foot");
        for (SceneObject* o : {s.hips, s.spine, s.head, s.leg, s.foot}) WatchPose(*o);
        return s;
    };
    Skeleton one = build("one"), batch = build("batch");
    // The spine comes before its parent the hips, and the foot before the leg, so the batch may
    // not count on parents first. The foot's quaternion has length 2: both ways of writing must
    // make the same rotation of it.
    auto poses = [](const Skeleton& s) {
        return std::vector<LocalPoseWrite>{{s.spine, {0, 0.3f, 0}, Euler(10, 0, 0)},
                                           {s.hips, {0.1f, 1, 0}, Euler(0, 30, 0)},
                                           {s.foot, {0, -0.4f, 0.1f}, Quat{2, 0, 0, 0}},
                                           {s.leg, {0.1f, -0.5f, 0}, Euler(0, 0, 5)}};
    };
    // Read before any write, to show afterwards that the batch raised the version.
    const uint64_t before = batch.foot->PoseVersion();
    const Heard heard = HearOneByOneAndBatch(
        [&] {
            for (const LocalPoseWrite& w : poses(one)) w.object->SetLocalPose(w.position, w.rotation);
        },
        [&] { SceneObject::SetLocalPoses(poses(batch)); });
    EXPECT_EQ(heard.batch, heard.oneByOne);
    // Spelled out as well, since two lists wrong in the same way would still be equal. The spine's
    // write reaches spine and head; the write to the hips then adds hips, leg and foot, with spine
    // and head heard already.
    EXPECT_EQ(heard.batch, (std::vector<std::string>{"spine", "head", "hips", "leg", "foot"}));
    EXPECT_NE(batch.foot->PoseVersion(), before);
    // The comparison is exact, with no tolerance. The head gets no write of its own, so it checks
    // that a bone carried by a written parent ends the same too.
    for (auto [a, b] : {std::pair{one.head, batch.head}, {one.foot, batch.foot}, {one.spine, batch.spine}}) {
        EXPECT_EQ(a->Position(), b->Position());
        EXPECT_EQ(a->Rotation(), b->Rotation());
        EXPECT_EQ(a->LocalRotation(), b->LocalRotation());
    }
}

// A ragdoll's bodies written back in world space, parents first, with a bone between two bodies that has none:
// each lands where it was put, the bones below follow, and each object is heard once, as first reached one by one.
TEST_F(SceneFixture, AWorldPoseBatchEndsAsWritesOneByOneAndIsHeardOnceAnObject) {
    struct Ragdoll {
        SceneObject *root, *hips, *spine, *chest, *head, *shin;
    };
    // The root is moved and turned, so world and local poses differ and a batch that mixed them up
    // would miss its targets.
    auto build = [&](const std::string& name) {
        Ragdoll s{};
        s.root = &Object(name);
        s.root->SetPose({3, 0, 1}, Euler(0, 40, 0));
        s.hips = &s.root->AddChild("hips", {0, 1, 0});
        s.spine = &s.hips->AddChild("spine", {0, 0.2f, 0});  // no body: carried by the hips
        s.chest = &s.spine->AddChild("chest", {0, 0.2f, 0});
        s.head = &s.chest->AddChild("head", {0, 0.3f, 0});
        s.shin = &s.hips->AddChild("shin", {0.1f, -0.5f, 0});
        for (SceneObject* o : {s.hips, s.spine, s.chest, s.head, s.shin}) WatchPose(*o);
        return s;
    };
    Ragdoll one = build("one"), batch = build("batch");
    // World poses for four of the five bones. The shin stands between hips and chest, so the order
    // of the writes differs from the order of the hierarchy.
    auto poses = [](const Ragdoll& s) {
        return std::vector<PoseWrite>{{s.hips, {3.5f, 0.4f, 1}, Euler(80, 10, 0)},
                                      {s.shin, {3.2f, 0.1f, 1.6f}, Euler(90, 0, 20)},
                                      {s.chest, {3.6f, 0.3f, 0.5f}, Euler(85, 0, -5)},
                                      {s.head, {3.7f, 0.2f, 0.1f}, Quat{2, 0, 0, 0}}};
    };
    const Heard heard = HearOneByOneAndBatch(
        [&] {
            for (const PoseWrite& w : poses(one)) w.object->SetPose(w.position, w.rotation);
        },
        [&] { SceneObject::SetPoses(poses(batch)); });
    EXPECT_EQ(heard.batch, heard.oneByOne);
    // The hips' write alone reaches everything below, depth first: spine, chest and head, then the
    // shin, which was added last. The later writes add no new name.
    EXPECT_EQ(heard.batch, (std::vector<std::string>{"hips", "spine", "chest", "head", "shin"}));
    // Equality with the other ragdoll does not show that either is right, so one bone is also
    // checked against the position it was given.
    EXPECT_NEAR(glm::distance(batch.head->Position(), Vec3(3.7f, 0.2f, 0.1f)), 0.0f, 1e-5f);
    for (auto [a, b] : {std::pair{one.hips, batch.hips},
                        {one.spine, batch.spine},
                        {one.chest, batch.chest},
                        {one.head, batch.head},
                        {one.shin, batch.shin}}) {
        EXPECT_EQ(a->Position(), b->Position()) << b->Name();
        EXPECT_EQ(a->Rotation(), b->Rotation()) << b->Name();
    }
}

// A write above objects marked before and not read since leaves them be: they are dirty and their raised version
// unseen. Whoever read a version sees it raised by the next write above and hears it; the poses stay exact.
TEST_F(SceneFixture, AWriteIsHeardByEveryObjectWhoseVersionWasReadSinceItsLastMark) {
    auto& root = Object("root");
    auto& hips = root.AddChild("hips", {0, 1, 0});
    auto& head = hips.AddChild("spine", {0, 0.5f, 0}).AddChild("head", {0, 0.3f, 0});
    auto& leg = hips.AddChild("leg", {0.1f, -0.5f, 0});
    for (SceneObject* o : {&root, &hips, &head, &leg}) WatchPose(*o);
    // This read is the base for the last check on the leg, which is not read again until the
    // writes are over.
    const uint64_t legBefore = leg.PoseVersion();
    std::vector<std::string> heard;
    g_heard = &heard;
    SceneObject::SetPoseObserver(&HearPose);
    root.SetLocalPosition({1, 0, 0});
    // The spine lies between hips and head but has no watch, so it is passed over while the head
    // below it is still heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"root", "hips", "head", "leg"}));
    // Read through the head only, which reads the bones above it too (the spine unwatched): the leg stays unread.
    const uint64_t headAfterFirst = head.PoseVersion();
    heard.clear();
    // The head's read also refreshed root and hips, so this write is heard by those three. The leg
    // is still marked from the first write and stays silent.
    root.SetLocalRotation(Euler(0, 90, 0));
    // Hips and head were marked by the rotation and not read since, so this write adds no second
    // hearing.
    hips.SetLocalPosition({0, 2, 0});
    SceneObject::SetPoseObserver(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"root", "hips", "head"}));
    EXPECT_NE(head.PoseVersion(), headAfterFirst);
    EXPECT_NE(leg.PoseVersion(), legBefore);
    // Local heights add up to 2 + 0.5 + 0.3 = 2.8 above the root at x = 1. The leg's local x of
    // 0.1 turns into z = -0.1 under the yaw of 90.
    EXPECT_NEAR(glm::distance(head.Position(), Vec3(1, 2.8f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(leg.Position(), Vec3(1, 1.5f, -0.1f)), 0.0f, 1e-5f);
}

TEST_F(SceneFixture, InstantiateHoldsCallbacksUntilTheWholeCopyIsBuilt) {
    // The builder writes its note after adding the first Recorder. "built root" ahead of
    // "root:create" therefore shows that Add ran no callback while the copy was being built.
    Template t("Crate", [this](SceneObject& root) {
        root.Add<Recorder>(&j, "root:");
        j.push_back("built root");
        root.AddChild("Lid").Add<Recorder>(&j, "lid:");
    });
    SceneObject& copy = Instantiate(t, Vec3{1, 2, 3});
    // Once released, each object gets its create and enable together, the parent before the child.
    EXPECT_EQ(j, (Journal{"built root", "root:create", "root:enable", "lid:create", "lid:enable"}));
    EXPECT_EQ(copy.Name(), "Crate(Clone)");
    EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
    j.clear();
    // The prototype is built once, dormant: no callbacks, not found by searches.
    Recorder* proto = t.Proto<Recorder>();
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(j, (Journal{"built root"}));
    // The two found are the copy's root and lid; the prototype's own pair is left out.
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(&t.Prototype(), &t.Prototype());
}

TEST_F(SceneFixture, SearchesAreDepthFirstIncludeSelfAndSkipInactiveUnlessAsked) {
    struct Marker : Component {};
    auto& root = Object("Root");
    auto& a = root.AddChild("A");
    auto& b = root.AddChild("B");
    auto& a1 = a.AddChild("A1");
    // B gets its marker before A1 does, so finding A1's first shows that the hierarchy decides and
    // not the order of adding.
    auto& mb = b.Add<Marker>();
    auto& ma1 = a1.Add<Marker>();
    EXPECT_EQ(root.GetInChildren<Marker>(), &ma1);
    // Only A is switched off, yet A1 below it counts as inactive too and the search moves on to B.
    a.SetActive(false);
    EXPECT_EQ(root.GetInChildren<Marker>(), &mb);
    EXPECT_EQ(root.GetInChildren<Marker>(true), &ma1);
    // A path lookup, unlike a search by type, still goes through the inactive A.
    EXPECT_EQ(root.Find("A/A1"), &a1);
    EXPECT_EQ(engine.FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(SceneFixture, EventsDropDeadOwnersAndRaiseOverASnapshot) {
    struct Listener : Component {
        Event<int>* source = nullptr;
        std::vector<int> got;
        void OnValue(int v) {
            got.push_back(v);
            // Shrinks the listener list while Raise is going through it. Walking the live list by
            // index, a's removal would move b into a's place and b would be skipped.
            source->Remove(*this, &Listener::OnValue);  // removing itself mid-raise
        }
    };
    Event<int> ev;
    auto& a = Object("A").Add<Listener>();
    auto& b = Object("B").Add<Listener>();
    a.source = b.source = &ev;
    ev.Add(a, &Listener::OnValue);
    ev.Add(a, &Listener::OnValue);  // a duplicate is ignored
    ev.Add(b, &Listener::OnValue);
    // Three Adds leave two entries, because the same owner with the same method counts once.
    EXPECT_EQ(ev.Count(), 2);
    ev.Raise(1);
    EXPECT_EQ(a.got, (std::vector<int>{1}));
    EXPECT_EQ(b.got, (std::vector<int>{1}));
    // Both listeners removed themselves during the raise, so b is added again to give the
    // destruction an entry to drop.
    ev.Add(b, &Listener::OnValue);
    engine.DestroyImmediate(b.Owner());
    EXPECT_EQ(ev.Count(), 0);
    ev.Raise(2);  // must not touch the destroyed listener
}

TEST_F(SceneFixture, AnExceptionInACallbackIsCaughtLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void FrameStep() override { throw std::runtime_error("boom"); }
    };
    Object("Bad").Add<Thrower>();
    auto& r = Object("Good").Add<Recorder>(&j);
    Frames(2);
    EXPECT_EQ(r.frames, 2);
    // Two frames give two exceptions: the thrower is stepped again after its first failure, and
    // the recorder created after it loses no step.
    EXPECT_EQ(engine.CaughtExceptions(), 2);
    auto lines = Log::RecentLines(5);
    ASSERT_FALSE(lines.empty());
    // The last log line must name the object, so that a failing callback can be traced to its
    // owner.
    EXPECT_NE(lines.back().find("Bad"), std::string::npos);
    // Tells TearDown that these two exceptions are meant; it would fail the test otherwise.
    expectedExceptions = 2;
}

TEST_F(SceneFixture, ASynchronousLoadRunsAfterTheCallbackInOrder) {
    engine.RegisterScene("Next", [this](Scene& s) {
        j.push_back("build");
        s.CreateRoot("Thing").Add<Recorder>(&j, "thing:");
    });
    struct OneShotLoader : Component {
        Journal* j = nullptr;
        bool done = false;
        void FrameStep() override {
            // Keeps the request to a single one, even if the loader were stepped again before its
            // scene goes.
            if (done) return;
            done = true;
            Engine::Current().LoadScene("Next");
            // Written straight after the call and first in the journal, so LoadScene only files
            // the request and the calling object is still whole when it returns.
            j->push_back("after LoadScene");
        }
        void OnDestroy() override { j->push_back("old destroyed"); }
    };
    auto& l = Object().Add<OneShotLoader>();
    l.j = &j;
    // These listeners have no owning component, so the scene change does not drop them along with
    // the old objects.
    engine.SceneUnloaded.AddUnowned([this](Scene& s) { j.push_back("unloaded " + s.Name()); });
    engine.SceneLoaded.AddUnowned([this](Scene& s) { j.push_back("loaded " + s.Name()); });
    Frames(2);
    // SceneUnloaded is raised before the old components get OnDestroy, and SceneLoaded after the
    // new ones are created and enabled but before they start.
    EXPECT_EQ(j, (Journal{"after LoadScene", "unloaded Empty", "old destroyed", "build", "thing:create", "thing:enable",
                          "loaded Next", "thing:start"}));
}

TEST_F(SceneFixture, ASceneLoadFromAModuleStageWaitsUntilTheStageIsDone) {
    struct Clicker : Module {
        Component* alive = nullptr;
        bool sawAliveAfterLoad = false;
        // Asks for the load from a module's stage, outside any component callback. The null check
        // makes it act only once.
        void OnStage(Stage s) override {
            if (s != Stage::Input || !alive) return;
            Engine::Current().LoadScene("Other");
            // Must be read here, within the stage: by the time Frames returns, the new scene is in
            // place.
            sawAliveAfterLoad = Ref<Component>(alive).Valid() && alive->Owner().ActiveInHierarchy();
            alive = nullptr;
        }
    };
    engine.RegisterScene("Other", [](Scene&) {});
    auto& clicker = engine.AddModule<Clicker>();
    clicker.alive = &Object().Add<Recorder>(&j);
    Frames(1);
    EXPECT_TRUE(clicker.sawAliveAfterLoad);
    // One frame is enough, so the load waits for the end of the stage but not for the next frame.
    EXPECT_TRUE(engine.FindScene("Other"));
}
