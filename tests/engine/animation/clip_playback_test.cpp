// What clips do to the world: root motion, events, property curves, and legacy playback of panels and doors.
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/animation/cloth_chain.h"
#include "engine/animation/legacy_animation.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"

using namespace engine;
using test::AnimationFixture;

namespace {

// Plays small clips built in code for a set stretch of simulated time, then compares what reached
// the scene with numbers worked out from the clip. Typically a clip is wrapped in a one-state
// graph and given to a body, Seconds advances the engine, and the test reads positions, velocities
// or component fields. Mover and Listener are the probes: one receives root motion in place of the
// body, the other receives clip events and curve values. Time scale is shared through static
// calls, so tests that set it to zero put it back to 1 before they end. The last test runs without
// the engine and checks key sampling directly.
std::shared_ptr<AnimatorGraph> WalkGraph(ClipRef walk) {
    auto g = std::make_shared<AnimatorGraph>("Walker");
    g->Layer("Base").State("Walk", ClipMotion(std::move(walk)));
    return g;
}

// Two root keys give a steady pace along local +z of metresPerCycle / seconds, so 1.5 m over 1 s
// reads as a velocity of 1.5. The clip loops, which is why two seconds of it carry a body 3 m.
ClipRef Stride(float metresPerCycle, float seconds) {
    auto c = std::make_shared<Clip>("Stride", seconds);
    c->RootMove(0, {0, 0, 0}).RootMove(seconds, {0, 0, metresPerCycle});
    return c;
}

/// Takes over the root motion from a child object, as the hero's controller does.
class Mover : public Component, public RootMotionHandler {
public:
    // Sums the per-frame deltas but leaves the owner where it is, so a test can check both that
    // the handler got the full distance and that the body did not move.
    void OnAnimatorMove(Animator& a) override {
        ++calls;
        travelled += a.DeltaPosition();
    }
    int calls = 0;
    Vec3 travelled{0};
};

// Its members are public because clips bind to them by member pointer: Step and Said as events,
// openness as a curve target.
class Listener : public Component {
public:
    void Step() { ++steps; }
    void Said(std::string word) { words.push_back(std::move(word)); }
    float openness = 0;
    int steps = 0;
    std::vector<std::string> words;
};

}  // namespace

TEST_F(AnimationFixture, RootMotionCarriesTheBodyTheClipsDistanceAlongItsFacing) {
    auto& a = Body(WalkGraph(Stride(1.5f, 1.0f)));
    // A quarter turn about the up axis points local +z along world +x, so the clip's z travel must
    // show up in x and leave z at zero.
    a.Owner().SetRotation(AngleAxis(90, Axis::Up));  // facing +x
    Seconds(2.0);
    Vec3 p = a.Owner().Position();
    EXPECT_NEAR(p.x, 3.0f, 0.05f) << "two cycles of 1.5 m";
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_NEAR(a.Velocity().x, 1.5f, 1e-3f);
}

TEST_F(AnimationFixture, RootMotionDrivesARigidBodyInThePhysicsStep) {
    engine.AddModule<PhysicsModule>();
    auto& a = Body(WalkGraph(Stride(1.5f, 1.0f)));
    // Moves the animator's update into the physics step, so that its root motion reaches the rigid
    // body there.
    a.UpdateMode = AnimatorUpdateMode::AnimatePhysics;
    a.Owner().Add<BoxCollider>(Vec3{0.5f, 1.8f, 0.5f});
    auto& body = a.Owner().Add<Rigidbody>();
    // There is no floor in this scene, so gravity would add a fall to the motion being measured.
    body.SetUseGravity(false);
    Seconds(2.0);
    EXPECT_NEAR(a.Owner().Position().z, 3.0f, 0.1f) << "two cycles of 1.5 m";
    EXPECT_NEAR(body.Velocity().z, 1.5f, 0.01f);
}

// A damped value lands on its target: a stride left at a trace of its weight beside a still idle would otherwise
// keep carrying the body at its full pace.
TEST_F(AnimationFixture, ADampedBlendComesToRestAndTheBodyWithIt) {
    auto idle = std::make_shared<Clip>("Idle", 1.0f);
    // Equal keys at both ends hold the hips still. The idle carries no root motion, so whatever
    // pace remains in the blend comes from the stride.
    idle->Rotate("Hips", 0, Vec3{0}).Rotate("Hips", 1, Vec3{0});
    auto g = std::make_shared<AnimatorGraph>("Walker");
    g->Float("Forward");
    g->Layer("Base").State("Move",
                           Blend1D("Forward", {{0.0f, ClipMotion(idle)}, {1.0f, ClipMotion(Stride(1.5f, 1.0f))}}));
    auto& a = Body(g);
    a.SetFloat("Forward", 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(a.Velocity().z, 1.5f, 1e-3f);
    // The same step is used as the damping's delta time and as the simulated time, so the
    // parameter and the animator advance together. 150 steps of 0.02 s make 3 s, thirty times the
    // 0.1 s damping time.
    constexpr float kStep = 0.02f;
    for (int i = 0; i < 150; ++i) {
        a.SetFloat(Animator::StringToHash("Forward"), 0.0f, 0.1f, kStep);
        Seconds(kStep);
    }
    // Compared exactly, not with a tolerance: a value that only kept shrinking by a fraction would
    // still be above zero here and keep a trace of the stride in the blend.
    EXPECT_EQ(a.GetFloat("Forward"), 0.0f);
    EXPECT_EQ(a.Velocity().z, 0.0f) << "the stride's trace still walked it";
}

TEST_F(AnimationFixture, RootMotionTurnsTheBody) {
    // The false turns looping off. Running for 1.5 s then tells the two cases apart: a looping
    // turn would have reached 135 degrees, this one stops at 90.
    auto turn = std::make_shared<Clip>("Turn", 1.0f, false);
    turn->RootTurn(0, 0).RootTurn(1, 90);
    auto& a = Body(WalkGraph(turn));
    Seconds(1.5);
    EXPECT_NEAR(a.Owner().EulerAngles().y, 90.0f, 0.5f) << "a clip that does not loop turns once";
}

TEST_F(AnimationFixture, ARootMotionHandlerOnAChildReplacesTheBuiltInMotion) {
    auto& a = Body(WalkGraph(Stride(2.0f, 1.0f)));
    auto& mover = a.Owner().AddChild("Brain").Add<Mover>();
    Seconds(1.0);
    // One call per frame: 1 s in frames of 0.02 s is 50 calls. The count changes if the fixture's
    // frame length does.
    EXPECT_EQ(mover.calls, 50);
    EXPECT_NEAR(mover.travelled.z, 2.0f, 0.05f);
    EXPECT_NEAR(a.Owner().Position().z, 0.0f, 1e-6f) << "the handler chose not to move the body";
    mover.SetEnabled(false);
    Seconds(0.5);
    EXPECT_EQ(mover.calls, 50) << "a disabled handler gets no root motion";
}

// The animator keeps the handler it found until its body's tree changes: each change below must be seen at once.
TEST_F(AnimationFixture, TheRootMotionHandlerFollowsEveryChangeBelowTheBody) {
    auto& a = Body(WalkGraph(Stride(2.0f, 1.0f)));
    SceneObject& body = a.Owner();
    // Runs 0.2 s and returns whether the body moved and how many calls the handler got. Built-in
    // motion at 2 m/s covers about 0.4 m, well over the 0.3 m threshold, and a working handler
    // gets 10 calls. Pass null when there is no live handler to read.
    auto walked = [&](Mover* mover) {
        const float z = body.Position().z;
        const int calls = mover ? mover->calls : 0;
        Seconds(0.2);
        return std::pair{body.Position().z - z > 0.3f, mover ? mover->calls - calls : 0};
    };
    EXPECT_EQ(walked(nullptr), (std::pair{true, 0})) << "no handler: the built-in motion";

    SceneObject& brain = body.AddChild("Brain");
    SceneObject& deep = brain.AddChild("Deep");
    // Two levels below the body, so the search has to go deeper than direct children, and changes
    // to the object in between matter too.
    auto* mover = &deep.Add<Mover>();
    EXPECT_EQ(walked(mover), (std::pair{false, 10})) << "a handler added below is found";

    brain.SetActive(false);
    EXPECT_EQ(walked(mover), (std::pair{true, 0})) << "one under an inactive object is not";
    brain.SetActive(true);
    EXPECT_EQ(walked(mover), (std::pair{false, 10}));

    SceneObject& elsewhere = engine.CreateObject("Elsewhere");
    // The handler itself stays alive and enabled here; only its place in the tree changes, so its
    // call count can still be read.
    deep.SetParent(&elsewhere);
    EXPECT_EQ(walked(mover), (std::pair{true, 0})) << "one moved out of the body is not";
    deep.SetParent(&brain);
    EXPECT_EQ(walked(mover), (std::pair{false, 10}));

    // From here the old pointer must not be read, hence the null passed next; it is reassigned
    // once a new handler exists.
    engine.Destroy(*mover);
    EXPECT_EQ(walked(nullptr), (std::pair{true, 0})) << "a destroyed one is not";
    mover = &brain.Add<Mover>();
    EXPECT_EQ(walked(mover), (std::pair{false, 10}));
}

TEST_F(AnimationFixture, AnimatorsInPhysicsModeStepWithThePhysicsAndStopAtTimeScaleZero) {
    auto& a = Body(WalkGraph(Stride(1.0f, 1.0f)));
    a.UpdateMode = AnimatorUpdateMode::AnimatePhysics;
    Seconds(1.0);
    EXPECT_NEAR(a.Owner().Position().z, 1.0f, 0.05f);
    Time::SetTimeScale(0);
    Seconds(0.5);
    EXPECT_NEAR(a.Owner().Position().z, 1.0f, 0.05f);
    // Switching the mode on a running animator keeps its place: the body goes on from 1.0 m and
    // covers another 0.5 m in 0.5 s.
    a.UpdateMode = AnimatorUpdateMode::UnscaledTime;
    Seconds(0.5);
    EXPECT_NEAR(a.Owner().Position().z, 1.5f, 0.05f) << "unscaled animators go on at time scale 0";
    Time::SetTimeScale(1);
}

TEST_F(AnimationFixture, ClipEventsCallTypedMembersOncePerCycle) {
    auto clip = std::make_shared<Clip>("Run", 0.5f);
    // Events are added out of time order here. The second one also binds the argument that is
    // handed to Said on each firing.
    clip->Event(0.25f, &Listener::Step).Event(0.0f, &Listener::Said, "ClimbStart");
    auto& a = Body(WalkGraph(clip));
    auto& listener = a.Owner().Add<Listener>();
    // The extra hundredth of a second takes the run past the wrap at 1.0 s. The start event then
    // has fired at 0, 0.5 and 1.0 s, and the step event at 0.25 and 0.75 s.
    Seconds(1.01);
    EXPECT_EQ(listener.steps, 2);
    EXPECT_EQ(listener.words, (std::vector<std::string>{"ClimbStart", "ClimbStart", "ClimbStart"}))
        << "the event at the start fires on entry and on each wrap";
    listener.SetEnabled(false);
    // Carries the run from just past 1.0 s to just past 1.5 s, which crosses the step event once
    // more, at 1.25 s.
    Seconds(0.5);
    EXPECT_EQ(listener.steps, 3) << "a disabled component still gets clip events";
}

TEST_F(AnimationFixture, PropertyCurvesDriveComponentFields) {
    auto open = std::make_shared<Clip>("Open", 1.0f, false);
    // The line runs from value 0 at 0 s to value 1 at 1 s, so the field should equal the elapsed
    // seconds until the clip ends.
    open->Field<Listener>("", &Listener::openness, Curve::Linear(0, 0, 1, 1));
    auto& a = Body(WalkGraph(open));
    auto& listener = a.Owner().Add<Listener>();  // after the graph: the first update finds it
    Seconds(0.5);
    EXPECT_NEAR(listener.openness, 0.5f, 0.03f);
    // Now 1.5 s in, past the end of a clip that does not loop, so the field must hold the last key
    // exactly.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(listener.openness, 1.0f);
}

TEST_F(AnimationFixture, AnUnscaledPanelFadesInOnItsOpenFlagWhileTheGameIsPaused) {
    // Builds a quarter-second alpha ramp that does not loop. If it looped, the alpha would start
    // over instead of holding its end value while the panel stays open or closed.
    auto fade = [](const char* name, float from, float to) {
        auto c = std::make_shared<Clip>(name, 0.25f, false);
        c->Field<ui::CanvasGroup>("", &ui::CanvasGroup::Alpha, Curve::Linear(0, from, 0.25f, to), "alpha");
        return ClipRef(c);
    };
    auto g = std::make_shared<AnimatorGraph>("Panel");
    g->Bool("Open");
    auto base = g->Layer("Base");
    auto closed = base.State("Closed", ClipMotion(fade("Hide", 1, 0)));
    auto open = base.State("Opened", ClipMotion(fade("Show", 0, 1)));
    // Zero-length fades switch states at once, so the two clips are not blended and the alpha
    // follows the new state's ramp alone.
    closed.To(open).If("Open").Fade(0);
    open.To(closed).IfNot("Open").Fade(0);
    auto& panel = engine.CreateObject("Panel");
    auto& group = panel.Add<ui::CanvasGroup>();
    auto& a = panel.Add<Animator>();
    a.UpdateMode = AnimatorUpdateMode::UnscaledTime;
    a.SetGraph(g);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group.Alpha, 0.0f);
    // Paused before the flag is set, so both the transition and the fade must run on unscaled
    // time.
    Time::SetTimeScale(0);
    a.SetBool("Open", true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group.Alpha, 1.0f);
    Time::SetTimeScale(1);
}

TEST_F(AnimationFixture, LegacyPlaybackOpensADoorOnceAndHoldsIt) {
    auto& door = engine.CreateObject("Door");
    auto& leaf = door.AddChild("Leaf");
    auto swing = std::make_shared<Clip>("Swing", 1.0f, false);
    swing->Rotate("Leaf", 0, Vec3{0, 0, 0}).Rotate("Leaf", 1, Vec3{0, 90, 0});
    auto& player = door.Add<LegacyAnimation>();
    // Playback starts by itself by default, so this has to be off before the first update for the
    // door to stay shut.
    player.PlayAutomatically = false;
    player.AddClip(swing);
    Seconds(0.2);
    EXPECT_FALSE(player.IsPlaying());
    ASSERT_TRUE(player.Play("Swing"));
    Seconds(0.5);
    // Halfway through the swing, half of 90 degrees. The tolerance is just over one frame's turn,
    // 0.02 s at 90 degrees per second being 1.8 degrees.
    EXPECT_NEAR(leaf.LocalEulerAngles().y, 45.0f, 2.0f);
    Seconds(1.0);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(leaf.LocalEulerAngles().y, 90.0f, 0.01f);
    player.State("Swing")->speed = -1;
    // Resume, not Play, continues with the state as it was left, including the reversed speed. The
    // 1.2 s that follow outlast the 1 s clip, so the leaf gets all the way back.
    ASSERT_TRUE(player.Resume("Swing"));
    Seconds(1.2);
    EXPECT_NEAR(leaf.LocalEulerAngles().y, 0.0f, 0.01f) << "played backwards it closes";
    EXPECT_FALSE(player.Play("Missing"));
}

TEST_F(AnimationFixture, LegacyPlaybackStartsByItselfAndPausesAtTimeScaleZero) {
    auto& lamp = engine.CreateObject("Lamp");
    auto& player = lamp.Add<LegacyAnimation>();
    auto listener = &lamp.Add<Listener>();
    auto glow = std::make_shared<Clip>("Glow", 1.0f, false);
    glow->Field<Listener>("", &Listener::openness, Curve::Linear(0, 0, 1, 1));
    player.AddClip(glow);  // added after the component, as builders do
    Time::SetTimeScale(0);
    Seconds(0.5);
    EXPECT_TRUE(player.IsPlaying("Glow")) << "a paused clip has not ended";
    EXPECT_FLOAT_EQ(listener->openness, 0.0f);
    Time::SetTimeScale(1);
    // Half a second of scaled time gives 0.5; had the paused half second counted, the curve would
    // already be at 1.
    Seconds(0.5);
    EXPECT_NEAR(listener->openness, 0.5f, 0.03f);
}

TEST_F(AnimationFixture, AClothChainSwingsBehindAMovingAnchorAndRestartsWhenSwitched) {
    auto& cloak = engine.CreateObject("Cloak", {0, 2, 0});
    auto& top = cloak.AddChild("Top");
    auto& lower = top.AddChild("Lower", {0, -0.4f, 0});
    auto& cloth = cloak.Add<ClothChain>();
    cloth.Bones = {Ref<SceneObject>(top), Ref<SceneObject>(lower)};
    cloth.Stiffness = 0;
    Seconds(0.1);
    EXPECT_NEAR(lower.Position().x, 0.0f, 1e-3f) << "hanging still, it stays under the anchor";
    for (int i = 0; i < 10; ++i) {
        // A tenth of a metre per 0.02 s frame is 5 m/s. Moving in small steps with an update after
        // each lets the chain lag behind.
        cloak.Translate({0.1f, 0, 0}, true);  // the wearer runs along +x
        Seconds(0.02);
    }
    EXPECT_LT(lower.Position().x, cloak.Position().x - 0.05f) << "the cloth trails behind";
    // The chain swings by turning bones, so the distance between them must stay at the 0.4 m they
    // were built with.
    EXPECT_NEAR(Distance(top.Position(), lower.Position()), 0.4f, 1e-3f);
    // Switched off first so the chain does not write over the pose while it is reset by hand. Any
    // swing kept from before would show in the single frame run after switching on.
    cloth.SetEnabled(false);
    lower.SetLocalRotation(kIdentity);
    top.SetLocalRotation(kIdentity);
    cloth.SetEnabled(true);
    Seconds(0.02);
    EXPECT_NEAR(lower.Position().x, cloak.Position().x, 1e-3f) << "switched on again it starts from the pose";
}

TEST_F(AnimationFixture, ABonesPoseIsItsTracksSampleWhetherOrNotTheClipsTracksShareTheirKeyTimes) {
    struct Row {
        const char* name;
        std::vector<float> rotationTimes, positionTimes;
    };
    // The second row separates the two kinds of key: at 0.4 the rotation lies between keys 0 and
    // 0.5, the position between 0.25 and 1. In the third row they part at 0.8, where the position
    // is on its third segment and the rotation on its second.
    const Row rows[] = {
        {"keyed as whole poses", {0, 0.3f, 1}, {0, 0.3f, 1}},
        {"positions keyed apart", {0, 0.5f, 1}, {0, 0.25f, 1}},
        {"one more position key", {0, 0.5f, 1}, {0, 0.5f, 0.75f, 1}},
    };
    for (const Row& row : rows) {
        auto clip = std::make_shared<Clip>(row.name, 1.0f, false);
        for (size_t i = 0; i < row.rotationTimes.size(); ++i)
            clip->Rotate("metarig/bone", row.rotationTimes[i], AngleAxis(40.0f * float(i + 1), Axis::Up));
        // Squares make the steps uneven (0, 1, 4, 9), so a sample taken from the wrong segment
        // does not match by chance.
        for (size_t i = 0; i < row.positionTimes.size(); ++i)
            clip->Move("metarig/bone", row.positionTimes[i], {float(i * i), 0, 0});
        auto& a = Body(WalkGraph(clip), row.name);
        const BoneTrack& track = clip->Tracks().front();
        for (double until : {0.4, 0.8}) {
            // The clip lasts 1 s, so normalized time equals seconds and the difference is what
            // remains to run.
            Seconds(until - a.GetCurrentStateInfo(0).normalizedTime);
            // Read back because time advances in whole frames; the track is sampled at the time
            // really reached.
            const float t = a.GetCurrentStateInfo(0).normalizedTime;
            const SceneObject& bone = Bone(a);
            EXPECT_NEAR(bone.LocalPosition().x, track.SamplePosition(t).x, 1e-4f) << row.name << " at " << t;
            EXPECT_NEAR(glm::dot(bone.LocalRotation(), track.SampleRotation(t)), 1.0f, 1e-5f)
                << row.name << " at " << t;
        }
    }
}

TEST(ClipKeys, ARotationSampleIsTheSlerpOfItsKeysToTheBit) {
    struct Row {
        const char* name;
        std::vector<std::pair<float, Quat>> keys;  // in the order they are added
    };
    // Turning about two axes leaves all four components nonzero, so each takes part in the exact
    // comparison. Its dot product with the identity is small but positive, about 0.08, so negating
    // it makes slerp flip the sign to take the short way.
    const Quat turned = AngleAxis(170.0f, Axis::Up) * AngleAxis(30.0f, Axis::Right);
    const Row rows[] = {
        {"a plain turn", {{0, AngleAxis(40, Axis::Up)}, {1, AngleAxis(100, Axis::Up)}}},
        {"the short way is the negated key", {{0, kIdentity}, {1, -turned}}},
        {"keys a hair apart blend linearly", {{0, AngleAxis(10, Axis::Up)}, {1, AngleAxis(10.001f, Axis::Up)}}},
        {"a key added between two", {{0, kIdentity}, {1, turned}, {0.5f, AngleAxis(-60, Axis::Forward)}}},
    };
    for (const Row& row : rows) {
        Clip clip(row.name, 1.0f, false);
        for (const auto& [time, rotation] : row.keys) clip.Rotate("bone", time, rotation);
        const BoneTrack& track = clip.Tracks().front();
        for (float t : {0.1f, 0.25f, 0.5f, 0.7f, 0.9f}) {
            // The spot names the earlier key of the pair and the blend toward the next. The times
            // stay below the last key at 1, so index + 1 exists, and the keys must be in time
            // order even when added out of it.
            const KeySpot spot = track.RotationSpot(t);
            const auto& keys = track.rotations;
            const Quat want = glm::slerp(keys[spot.index].value, keys[spot.index + 1].value, spot.blend);
            const Quat got = track.SampleRotation(t);
            // Exact equality on each component: a sampler that is merely close, or returns the
            // negated quaternion, fails.
            for (int c = 0; c < 4; ++c) EXPECT_EQ(got[c], want[c]) << row.name << " at " << t << ", part " << c;
        }
    }
}
