// State machines: triggers, cross-fades, hooks, blends, speeds and live swaps, as callers read them.
#include <gtest/gtest.h>

#include <cmath>

#include "animation_fixture.h"
#include "engine/core/log.h"

using namespace engine;
using test::AnimationFixture;
using test::kFrame;

namespace {

using Journal = std::vector<std::string>;

/// Writes its calls into a journal under its own label; of each run of updates only the first.
class Journaling : public StateHook {
public:
    // The journal is borrowed, not owned: it must live for as long as the hook can still be
    // called.
    Journaling(Journal* j, std::string label) : m_j(j), m_label(std::move(label)) {}
    void OnStateEnter(Animator&, const StateInfo&, int) override {
        Note("enter");
        // Cleared on entry, so a state entered again notes its first update again.
        m_updated = false;
    }
    void OnStateUpdate(Animator&, const StateInfo&, int) override {
        if (!m_updated) Note("update");
        m_updated = true;
    }
    void OnStateExit(Animator&, const StateInfo&, int) override { Note("exit"); }
    void OnStateMachineEnter(Animator&, int) override { Note("machine-enter"); }

private:
    void Note(const char* what) { m_j->push_back(m_label + ":" + what); }
    Journal* m_j;
    std::string m_label;
    bool m_updated = false;
};

/// Counts the hook instances alive and the entries each one saw.
class Counting : public StateHook {
public:
    // Constructor and destructor keep the shared count in step with the instances alive.
    explicit Counting(std::shared_ptr<int> alive) : m_alive(std::move(alive)) { ++*m_alive; }
    ~Counting() override { --*m_alive; }
    // Publishes the count through the animator's own parameter, where the test can read it per
    // animator. The graph has to declare "Entries", since writes to unknown parameters are
    // ignored.
    void OnStateEnter(Animator& a, const StateInfo&, int) override { a.SetInteger("Entries", ++m_entries); }

private:
    std::shared_ptr<int> m_alive;  // shared: the hooks outlive the test's body until the engine shuts down
    int m_entries = 0;
};

/// Swaps its animator's graph as its state ends, as a vehicle exit may.
class Swapping : public StateHook {
public:
    explicit Swapping(AnimatorGraphRef next) : m_next(std::move(next)) {}
    // The swap comes last: it may end the life of the graph this hook belongs to, so no member is
    // touched after it.
    void OnStateExit(Animator& a, const StateInfo&, int) override { a.SetGraph(m_next); }

private:
    AnimatorGraphRef m_next;
};

// Two states used by many tests below. Idle is declared first and so is the default; its clip
// lasts 1 s, which makes exitTime the same number in seconds. Jump does not loop and goes back to
// Idle by itself after one run. Both fades are 0, so a transition is over as soon as it starts.
std::shared_ptr<AnimatorGraph> IdleJumpGraph(float exitTime) {
    auto g = std::make_shared<AnimatorGraph>("IdleJump");
    g->Trigger("Jump");
    auto base = g->Layer("Base");
    auto idle = base.State("Idle", ClipMotion(AnimationFixture::Hold("Idle", 0)));
    auto jump = base.State("Jump", ClipMotion(AnimationFixture::Hold("Jump", 1, 1, false)));
    idle.To(jump).If("Jump").ExitTime(exitTime).Fade(0);
    jump.To(idle).ExitTime(1).Fade(0);
    return g;
}

}  // namespace

// The clock runs like this: trigger at 0.1 s, still Idle at 0.3 s, Jump from about 0.5 s to 1.5 s,
// then Idle again. The last check comes at 2.6 s, after Idle has passed its exit time a second
// time near 2.0 s, so a trigger left set would show as another Jump.
TEST_F(AnimationFixture, ATriggerLatchesUntilATransitionUsesIt) {
    auto& a = Body(IdleJumpGraph(0.5f));
    Seconds(0.1);
    a.SetTrigger("Jump");
    Seconds(0.2);  // before the exit time the trigger waits
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a.GetBool("Jump"));
    Seconds(0.3);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(a.GetBool("Jump")) << "the transition used the trigger";
    Seconds(2.0);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle")) << "a used trigger does not fire again";
}

TEST_F(AnimationFixture, ABodyBackFromThePoolStartsAtTheDefaultState) {
    auto& a = Body(IdleJumpGraph(0.1f));
    a.SetTrigger("Jump");
    Seconds(0.3);
    ASSERT_TRUE(a.GetCurrentStateInfo(0).IsName("Jump"));
    // Set once more while Jump plays, so that a trigger is pending when the body goes off. Coming
    // back has to clear it as well as the state.
    a.SetTrigger("Jump");
    a.Owner().SetActive(false);
    a.Owner().SetActive(true);
    // No frame runs between switching on and this check: the reset is complete when SetActive
    // returns.
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(a.GetBool("Jump"));

    a.KeepStateOnDisable = true;
    a.SetTrigger("Jump");
    Seconds(0.3);
    // This time only the component is switched, not its object, and the state has to survive that.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Jump")) << "unless told to keep its state";
}

TEST_F(AnimationFixture, AResetTriggerNeverFires) {
    auto& a = Body(IdleJumpGraph(0.5f));
    a.SetTrigger("Jump");
    a.ResetTrigger("Jump");
    // Long enough for Idle to pass its exit time at 0.5 s, where a trigger still set would fire.
    Seconds(1.5);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(AnimationFixture, ACrossFadeBlendsThePoseOverItsDuration) {
    auto g = std::make_shared<AnimatorGraph>("Fade");
    g->Bool("Run");
    auto base = g->Layer("Base");
    auto walk = base.State("Walk", ClipMotion(Hold("Walk", 0)));
    auto run = base.State("Run", ClipMotion(Hold("Run", 2)));
    walk.To(run).If("Run").Fade(0.4f);
    auto& a = Body(g);
    Seconds(0.1);
    a.SetBool("Run", true);
    Seconds(0.2);
    ASSERT_TRUE(a.IsInTransition(0));
    // 0.2 s into a fade of 0.4 s is one half. A frame more or less shifts that by 0.02 / 0.4 =
    // 0.05, and the pose by 0.1, which the two tolerances just cover.
    EXPECT_NEAR(a.TransitionProgress(0), 0.5f, 0.06f);
    EXPECT_NEAR(Bone(a).LocalPosition().x, 1.0f, 0.12f) << "half way through the fade, half of each pose";
    EXPECT_TRUE(a.GetNextStateInfo(0).IsName("Run"));
    // Brings the fade to 0.42 s, one frame past its length, so it must be over and the pose
    // exactly Run's.
    Seconds(0.22);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(Bone(a).LocalPosition().x, 2.0f);
}

TEST_F(AnimationFixture, AnAnyStateTransitionCutsIntoARunningFade) {
    auto g = std::make_shared<AnimatorGraph>("Cut");
    g->Bool("Run").Trigger("Die");
    auto base = g->Layer("Base");
    auto walk = base.State("Walk", ClipMotion(Hold("Walk", 0)));
    auto run = base.State("Run", ClipMotion(Hold("Run", 2)));
    auto dead = base.State("Dead", ClipMotion(Hold("Dead", 5)));
    // This fade would last until 1.0 s. Die comes at 0.3 s with a fade of 0.1 s and has to be
    // finished at 0.5 s, so it cannot have waited for the first one.
    walk.To(run).If("Run").Fade(1.0f);
    base.FromAny(dead).If("Die").Fade(0.1f);
    auto& a = Body(g);
    a.SetBool("Run", true);
    Seconds(0.3);
    ASSERT_TRUE(a.GetNextStateInfo(0).IsName("Run"));
    a.SetTrigger("Die");
    Seconds(0.2);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Dead")) << "not held back by the slow fade";
    EXPECT_FLOAT_EQ(Bone(a).LocalPosition().x, 5.0f);
}

TEST_F(AnimationFixture, HooksEnterBeforeTheirFirstUpdateAndTheOldStateLeavesAtTheFadesEnd) {
    Journal j;
    auto g = std::make_shared<AnimatorGraph>("Hooks");
    g->Trigger("Go");
    auto base = g->Layer("Base");
    auto a = base.State("A", ClipMotion(Hold("A", 0)));
    auto m = base.Machine("M");
    auto b = m.State("B", ClipMotion(Hold("B", 1)));
    a.Hook<Journaling>(&j, std::string("A"));
    b.Hook<Journaling>(&j, std::string("B"));
    m.Hook<Journaling>(&j, std::string("M"));
    // The transition aims at the machine, not at a state; it lands in B, the only state inside.
    a.To(m).If("Go").Fade(0.1f);
    auto& anim = Body(g);
    Seconds(0.1);
    anim.SetTrigger("Go");
    Seconds(0.3);
    // Entering comes from the outside in for the machine itself, then the state's hook runs before
    // the machine's for each event. A goes on playing during the fade, so its exit is noted last,
    // after B has begun to update. A's later updates are missing only because Journaling notes the
    // first of a run.
    EXPECT_EQ(
        j, (Journal{"A:enter", "A:update", "M:machine-enter", "B:enter", "M:enter", "B:update", "M:update", "A:exit"}))
        << "the machine's hooks hear the states inside it";
}

TEST_F(AnimationFixture, HooksAreInstancedPerAnimatorAndState) {
    auto alive = std::make_shared<int>(0);
    auto g = std::make_shared<AnimatorGraph>("Instances");
    g->Int("Entries").Trigger("Again");
    auto base = g->Layer("Base");
    auto s = base.State("S", ClipMotion(Hold("S", 0)));
    s.Hook<Counting>(alive);
    // A transition from any state may lead back into the state that is playing. With a fade of 0,
    // S leaves and enters again, which the hook counts as a second entry.
    base.FromAny(s).If("Again").Fade(0);
    auto& first = Body(g, "First");
    auto& second = Body(g, "Second");
    // The instances exist as soon as the bodies have their graph, before any frame runs.
    EXPECT_EQ(*alive, 2);
    Seconds(0.1);
    first.SetTrigger("Again");
    Seconds(0.1);
    // A hook shared by both animators would have counted three entries: one each at the start and
    // one for the trigger.
    EXPECT_EQ(first.GetInteger("Entries"), 2) << "the first animator's hook counted its own two entries";
    EXPECT_EQ(second.GetInteger("Entries"), 1);
}

TEST_F(AnimationFixture, NormalisedTimeRunsPastOneAndStateSpeedComesFromAParameter) {
    auto g = std::make_shared<AnimatorGraph>("Speed");
    g->Float("Mult", 1);
    auto base = g->Layer("Base");
    // The fixed speed and the parameter multiply: 2 * 1 at first, 2 * -1 after the change below.
    base.State("Cycle", ClipMotion(Hold("Cycle", 0, 0.5f))).Speed(2).SpeedParameter("Mult");
    auto& a = Body(g);
    Seconds(0.5);
    StateInfo info = a.GetCurrentStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 2.0f, 0.05f) << "speed 2 on a 0.5 s clip: two cycles in 0.5 s";
    // The length is the clip's own, not shortened by the speed.
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    a.SetFloat("Mult", -1);
    Seconds(0.25);
    // 0.25 s at speed -2 on a 0.5 s clip takes back one cycle, from 2 to 1.
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 1.0f, 0.05f) << "a negative speed runs time back";
}

TEST_F(AnimationFixture, BlendsWeighClipsByTheirParameters) {
    auto idle = Hold("Idle", 0), walk = Hold("Walk", 1), run = Hold("Run", 3);
    auto g = std::make_shared<AnimatorGraph>("Blend");
    g->Float("Forward").Float("Side");
    auto base = g->Layer("Base");
    base.State("Move",
               Blend1D("Forward", {{0.0f, ClipMotion(idle)}, {0.5f, ClipMotion(walk)}, {1.0f, ClipMotion(run)}}));
    auto& a = Body(g);
    struct Case {
        float forward, x;
    };
    // Values outside the range hold the end clips: -1 gives Idle's 0 and 2 gives Run's 3. In
    // between, 0.25 lies half way from 0 to 0.5, so x is 0.5, and 0.75 lies half way from Walk's 1
    // to Run's 3, so x is 2.
    for (Case c : {Case{-1, 0}, Case{0.25f, 0.5f}, Case{0.75f, 2}, Case{2, 3}}) {
        a.SetFloat("Forward", c.forward);
        // Exactly one frame, enough for the animator to pose the bone with the new value.
        Seconds(kFrame);
        EXPECT_NEAR(Bone(a).LocalPosition().x, c.x, 1e-4f) << "forward " << c.forward;
    }

    auto g2 = std::make_shared<AnimatorGraph>("Blend2D");
    g2->Float("X").Float("Y");
    g2->Layer("Base").State("Strafe", Blend2D("X", "Y",
                                              {{{0, 0}, ClipMotion(Hold("C", 0))},
                                               {{1, 0}, ClipMotion(Hold("R", 1))},
                                               {{-1, 0}, ClipMotion(Hold("L", -1))},
                                               {{0, 1}, ClipMotion(Hold("F", 5))}}));
    auto& b = Body(g2, "Strafer");
    b.SetFloat("X", 1);
    Seconds(kFrame);
    EXPECT_NEAR(Bone(b).LocalPosition().x, 1.0f, 1e-4f) << "on a child's point only that child plays";
    b.SetFloat("X", 0.5f);
    Seconds(kFrame);
    // Half way between the centre and R. F stands at 5 so that even one hundredth of its weight
    // would push x off by about 0.05 and fail the check.
    EXPECT_NEAR(Bone(b).LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(AnimationFixture, ACycleOffsetParameterShiftsWhereTheClipIsSampled) {
    auto ramp = std::make_shared<Clip>("Ramp", 1.0f);
    ramp->Move("metarig/bone", 0, {0, 0, 0}).Move("metarig/bone", 1, {1, 0, 0});
    auto g = std::make_shared<AnimatorGraph>("Offset");
    g->Float("Leg");
    g->Layer("Base").State("Run", ClipMotion(ramp)).CycleOffsetParameter("Leg");
    auto& a = Body(g);
    a.SetFloat("Leg", 0.5f);
    Seconds(0.1);
    // The ramp moves x by 1 per second, so x reads as the time sampled: 0.1 s played plus the
    // offset of 0.5 gives 0.6. The tolerance covers one frame of 0.02.
    EXPECT_NEAR(Bone(a).LocalPosition().x, 0.6f, 0.03f);
}

TEST_F(AnimationFixture, DampedFloatsApproachTheirTarget) {
    auto g = std::make_shared<AnimatorGraph>("Damp");
    g->Float("Forward");
    g->Layer("Base").State("S");
    auto& a = Body(g);
    // The last two numbers are the damping time and the time step. The step is passed in, so the
    // value moves with each call and no frame has to run.
    a.SetFloat(Animator::StringToHash("Forward"), 1, 0.1f, 0.02f);
    float first = a.GetFloat("Forward");
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.5f);
    // Fifty steps of 0.02 are 1 s, ten damping times, which leaves almost nothing of the distance.
    for (int i = 0; i < 50; ++i) a.SetFloat(Animator::StringToHash("Forward"), 1, 0.1f, 0.02f);
    EXPECT_NEAR(a.GetFloat("Forward"), 1.0f, 0.01f);
}

TEST_F(AnimationFixture, ClipsAreReplacedBySlotPerAnimator) {
    auto g = std::make_shared<AnimatorGraph>("Slots");
    auto base = g->Layer("Base");
    // The first name is the slot an override is addressed to; the clip beside it plays while there
    // is none.
    base.State("Attack", ClipMotion("Punch", Hold("Punch", 1)));
    // A second state plays its own clip in the same slot, keyed on another bone first.
    auto kick = std::make_shared<Clip>("Kick", 1.0f);
    // Moves "metarig" as well, which neither Punch nor Stab does, so a change of clip here also
    // changes the set of bones that are posed.
    kick->Move("metarig", 0, {0, 5, 0}).Move("metarig/bone", 0, {2, 0, 0});
    base.State("Kick", ClipMotion("Punch", kick));
    auto& plain = Body(g, "Plain");
    auto& armed = Body(g, "Armed");
    armed.OverrideClip("Punch", Hold("Stab", 4, 2.0f));
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Bone(plain).LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(Bone(armed).LocalPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(armed.GetCurrentStateInfo(0).length, 2.0f);
    // A null clip takes the override away and the state's own clip returns.
    armed.OverrideClip("Punch", nullptr);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Bone(armed).LocalPosition().x, 1.0f);

    for (Animator* a : {&plain, &armed}) a->Play("Kick");
    Seconds(0.1);
    for (Animator* a : {&plain, &armed}) {
        EXPECT_FLOAT_EQ(Bone(*a).LocalPosition().x, 2.0f);
        EXPECT_FLOAT_EQ(a->Owner().Find("metarig")->LocalPosition().y, 5.0f);
    }
    // Kick plays from the same slot, so the override takes effect in the state that is running.
    armed.OverrideClip("Punch", Hold("Stab", 4, 2.0f));
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Bone(armed).LocalPosition().x, 4.0f);
    // Stab has no key for "metarig", so it has to go back to its rest at 0 and not stay at the 5
    // that Kick left there.
    EXPECT_FLOAT_EQ(armed.Owner().Find("metarig")->LocalPosition().y, 0.0f);
}

TEST_F(AnimationFixture, AMaskedLayerOverridesOnlyItsBonesByItsWeight) {
    // Both layers key both bones, so only the mask can explain why one of them stays untouched.
    auto both = [](const char* name, float x) {
        auto c = std::make_shared<Clip>(name, 1.0f);
        c->Move("metarig/bone", 0, {x, 0, 0}).Move("metarig/other", 0, {x, 0, 0});
        return ClipRef(c);
    };
    auto g = std::make_shared<AnimatorGraph>("Layers");
    g->Layer("Base").State("Base", ClipMotion(both("Low", 0)));
    g->Layer("Arms", 0.5f).Mask({"metarig/other"}).State("Aim", ClipMotion(both("High", 2)));
    // Built by hand because Body makes a single bone and the mask needs a second one.
    auto& body = engine.CreateObject("Body");
    body.AddChild("metarig").AddChild("bone");
    body.Find("metarig")->AddChild("other");
    auto& a = body.Add<Animator>();
    a.SetGraph(g);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(body.Find("metarig/bone")->LocalPosition().x, 0.0f);
    // Weight 0.5 takes half of the base pose's 0 and half of Aim's 2, which is 1. At full weight
    // below, Aim's 2 stands alone.
    EXPECT_FLOAT_EQ(body.Find("metarig/other")->LocalPosition().x, 1.0f);
    a.SetLayerWeight(1, 1);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(body.Find("metarig/other")->LocalPosition().x, 2.0f);
}

TEST_F(AnimationFixture, AGraphSwappedLiveStartsAtItsDefaults) {
    auto& a = Body(IdleJumpGraph(0.5f));
    Seconds(0.3);
    auto g = std::make_shared<AnimatorGraph>("Other");
    g->Bool("Flying", true);
    g->Layer("Base").State("Hover", ClipMotion(Hold("Hover", 7)));
    a.SetGraph(g);
    // Parameters belong to the new graph at once, before any frame: Flying has its declared
    // default and Jump is gone.
    EXPECT_TRUE(a.GetBool("Flying"));
    EXPECT_FALSE(a.HasParameter(Animator::StringToHash("Jump")));
    Seconds(0.1);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Hover"));
    EXPECT_FLOAT_EQ(Bone(a).LocalPosition().x, 7.0f);
}

TEST_F(AnimationFixture, AHookMaySwapTheGraphUnderItsOwnFeet) {
    auto other = std::make_shared<AnimatorGraph>("Other");
    other->Layer("Base").State("Hover", ClipMotion(Hold("Hover", 7)));
    auto g = IdleJumpGraph(0.2f);
    // Hooks are stored as functions that make one, so each animator gets its own. The entry is
    // added to Idle, the first state, and runs when the trigger carries it into Jump at about 0.2
    // s.
    g->MutableLayers()[0].states[0].hooks.push_back([other] { return std::make_unique<Swapping>(other); });
    auto& a = Body(g);
    a.SetTrigger("Jump");
    Seconds(0.5);
    // The swap happens in the middle of a transition to Jump. That transition must be dropped,
    // since its target belongs to the old graph; the new one starts in Hover.
    EXPECT_EQ(a.Graph(), other);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Hover"));
    EXPECT_FLOAT_EQ(Bone(a).LocalPosition().x, 7.0f);

    // Taking the graph away is allowed. The frames that follow must run without one, and asking
    // for a state returns an info marked as not valid instead of failing.
    a.SetGraph(nullptr);
    Seconds(0.1);
    EXPECT_FALSE(a.IsInitialized());
    EXPECT_EQ(a.LayerCount(), 0);
    EXPECT_FALSE(a.GetCurrentStateInfo(0).valid);
}

TEST_F(AnimationFixture, AGraphNamingAnUnknownParameterDoesNotBuild) {
    auto g = std::make_shared<AnimatorGraph>("Typo");
    g->Bool("OnGround");
    auto base = g->Layer("Base");
    auto a = base.State("A"), b = base.State("B");
    // The misspelling is intended. Names are checked while the graph is being built, so a
    // parameter has to be declared before a transition uses it.
    EXPECT_THROW(a.To(b).If("OnGrond"), std::invalid_argument);
    EXPECT_THROW(a.To(b).Greater("OnGround", 1), std::invalid_argument) << "a bool cannot be compared";
    // A blend's parameter is held to the same rule: "Speed" was never declared.
    EXPECT_THROW(base.State("C", Blend1D("Speed", {})), std::invalid_argument);
}

TEST_F(AnimationFixture, ANonFinitePoseIsRefusedAndReported) {
    auto broken = std::make_shared<Clip>("Broken", 1.0f);
    broken->Move("metarig/bone", 0, {std::nanf(""), 0, 0});
    auto g = std::make_shared<AnimatorGraph>("Broken");
    g->Layer("Base").State("S", ClipMotion(broken));
    auto& a = Body(g);
    // A recognisable position, so the check below can tell that the refused pose left all three
    // components alone.
    Bone(a).SetLocalPosition({1, 2, 3});
    // The test looks at the growth of the count, since the log may hold errors from before. 0.1 s
    // is five frames, yet only one error may be added.
    const int errors = Log::ErrorCount();
    Seconds(0.1);
    EXPECT_EQ(Bone(a).LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(Log::ErrorCount(), errors + 1) << "once, not every frame";
}

TEST_F(AnimationFixture, WritesToUnknownParametersAreIgnored) {
    auto& a = Body(IdleJumpGraph(0.5f));
    a.SetFloat("Nothing", 3);
    // The kinds are kept apart: SetBool leaves a trigger unset, though GetBool can read one. A
    // float that does not exist reads as 0.
    a.SetBool("Jump", true);  // a trigger is not a bool
    EXPECT_FALSE(a.GetBool("Jump"));
    EXPECT_FLOAT_EQ(a.GetFloat("Nothing"), 0.0f);
}

namespace {
/// Writes its bone in the late step, after the animator has posed it, as the hero's aim does.
class LateBoneWriter : public Component {
public:
    SceneObject* bone = nullptr;

protected:
    void LateFrameStep() override {
        // Without a bone the step does nothing, which is how the test silences the writer later.
        if (bone) bone->SetLocalPosition({9, 0, 0});
    }
};
}  // namespace

TEST_F(AnimationFixture, BonesAreTheCodesWhileTheAnimatorIsOffOrLateAndRebindFindsTheFirstOfAName) {
    auto g = std::make_shared<AnimatorGraph>("Poses");
    auto base = g->Layer("Base");
    base.State("Idle", ClipMotion(Hold("Idle", 2)));
    base.State("Other", ClipMotion(Hold("Other", 3)));
    auto& a = Body(g);
    Seconds(0.1);
    SceneObject& bone = Bone(a);
    EXPECT_FLOAT_EQ(bone.LocalPosition().x, 2);

    a.SetEnabled(false);
    // Idle would put the bone at 2, so a 5 that lasts through five frames shows that nobody else
    // wrote it.
    bone.SetLocalPosition({5, 0, 0});
    Seconds(0.1);
    EXPECT_FLOAT_EQ(bone.LocalPosition().x, 5) << "switched off, the animator leaves its bones to the code";
    a.SetEnabled(true);
    auto& late = a.Owner().Add<LateBoneWriter>();
    late.bone = &bone;
    Seconds(0.1);
    EXPECT_FLOAT_EQ(bone.LocalPosition().x, 9) << "a late step has the last word on the pose";
    // From here on the animator's own pose is visible again.
    late.bone = nullptr;

    SceneObject& twin = a.Owner().Find("metarig")->AddChild("bone");
    a.Play("Other");
    Seconds(0.1);
    EXPECT_FLOAT_EQ(bone.LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(twin.LocalPosition().x, 0) << "of two children of one name, the first is the bone";
    // Leaves the twin as the only child at "metarig/bone". The binding is made once by path, so
    // the animator takes notice of the new owner of that name only through Rebind.
    bone.SetParent(&a.Owner());
    a.Rebind();
    Seconds(0.1);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle")) << "rebinding starts the machines afresh";
    EXPECT_FLOAT_EQ(twin.LocalPosition().x, 2) << "and binds the bone now first at that path";
    // The 3 is left over from Other, the last pose this bone was given.
    EXPECT_FLOAT_EQ(bone.LocalPosition().x, 3) << "the bone that left is no longer posed";
}

// The animator keeps its bones at hand while its tree stands: a bone that leaves it, or goes, must be seen at once.
TEST_F(AnimationFixture, ABoneIsPosedWhereverItGoesUntilItIsDestroyed) {
    // Two ways for a bone to go: moved under another object that is then destroyed, and destroyed
    // in its own body. The animator runs on for some frames after each, and any exception thrown
    // there would show in the engine's count.
    auto g = std::make_shared<AnimatorGraph>("Poses");
    g->Layer("Base").State("Idle", ClipMotion(Hold("Idle", 2)));
    auto& a = Body(g);
    Seconds(0.1);
    SceneObject& bone = Bone(a);
    SceneObject& elsewhere = engine.CreateObject("Elsewhere");
    bone.SetParent(&elsewhere);
    // Moves the bone away from 2 so that finding it there again proves a fresh write.
    bone.SetLocalPosition({5, 0, 0});
    Seconds(0.1);
    EXPECT_FLOAT_EQ(bone.LocalPosition().x, 2) << "bound by path once, it is posed outside the body too";
    // Takes the bone along as its child, so `bone` must not be used after this line.
    engine.Destroy(elsewhere);
    Seconds(0.1);
    // A second body with the same graph, because the first has lost its bone.
    auto& again = Body(g, "Again");
    Seconds(0.1);
    engine.Destroy(Bone(again));
    Seconds(0.1);
    EXPECT_EQ(engine.CaughtExceptions(), 0) << "a bone destroyed out of the body or in it is let go";
    EXPECT_TRUE(again.Owner().Find("metarig")->Children().empty());
}
