// Scheduled attacks by their outcomes: when blows land, how often they repeat, what the source hears back, and
// which modifiers travel with them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/attack/animated_attack_behaviour.h"
#include "game/combat/attack/attack.h"
#include "game/combat/attack/attackable_hit_entity.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/survival_timer.h"
#include "game/player/hit_entity.h"

namespace AS = Brekko::AttaskSystem;
using engine::SceneObject;

namespace {

// Files attacks, runs the engine in fixed steps and reads what the receiver and the source wrote
// down. An attack enters the manager through an attacker or straight through Create; once its time
// has come, the receiver's ProcessDamage answers it and that answer goes back to the source's
// ResultHandler. The fixture's attacker needs its animator, graph and attack list in place before
// Attack is called. The modifier tests also change the wave number and the survival timer, which
// are reached without any engine object, so they put both back.
constexpr double kStep = 0.02;  ///< s a frame: one physics step each

/// Notes the game time of every blow it takes and answers as told.
class Target : public engine::Component, public AS::IAttackReceiver {
public:
    std::vector<double> landed;
    // A test sets this before the blow lands, to play a miss, for example.
    AS::AttackResult answer = AS::AttackResult::Damage;
    AS::AttackResult ProcessDamage(const AS::Attack&) override {
        landed.push_back(engine::Time::GameTime());
        return answer;
    }
};

/// A source with a fixed damage that notes its results.
class Source : public engine::Component, public AS::IAttackSource {
public:
    std::vector<AS::AttackResult> results;
    float Damage() override { return 7; }
    std::vector<AS::AttackModifierRef> Modifiers() override { return {}; }
    void ResultHandler(const AS::Attack&, AS::AttackResult result) override { results.push_back(result); }
};

class AttackFixture : public test::EngineFixture {
protected:
    void Frames(int n) { EngineFixture::Frames(n, kStep); }
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the division
    // ends just below a whole number.
    void SecondsOf(double s) { Frames(int(s / kStep + 0.5)); }

    /// An attacker whose animator loops the "Attack" slot while "OnAttack" holds.
    AS::AnimatedAttackBehaviour& Attacker(std::vector<AS::AnimatedAttackDataRef> attacks) {
        auto graph = std::make_shared<engine::AnimatorGraph>("Attacker");
        graph->Bool("OnAttack");
        auto base = graph->Layer("Base");
        auto idle = base.State("Idle", engine::ClipMotion(std::make_shared<engine::Clip>("Idle", 1.0f)));
        // The slot name has to match m_OverrideName in Blow: that is how the attack's own clip
        // takes the place of this filler clip.
        auto strike = base.State("Attack", engine::ClipMotion("Attack", std::make_shared<engine::Clip>("Slot", 1.0f)));
        idle.To(strike).If("OnAttack");
        strike.To(idle).IfNot("OnAttack");
        auto& object = engine->CreateObject("Attacker");
        auto& animator = object.Add<engine::Animator>();
        animator.SetGraph(graph);
        auto& behaviour = object.Add<AS::AnimatedAttackBehaviour>();
        behaviour.m_Animator = animator;
        behaviour.SetAttacks(std::move(attacks));
        return behaviour;
    }

    static AS::AnimatedAttackDataRef Blow(float clipSeconds, float delay) {
        auto data = std::make_shared<AS::AnimatedAttackData>();
        data->m_AttackClip = std::make_shared<engine::Clip>("Claw", clipSeconds);
        data->m_AttackDelay = delay;
        // The hero test counts on at least 4 damage from a blow.
        data->m_MinDamage = 4;
        data->m_MaxDamage = 6;
        data->m_OverrideName = "Attack";
        using P = AS::AnimatorControllerParameter;
        // Starting an attack raises the flag and ending it lowers it, which moves the graph
        // between its two states.
        data->m_EnterConditions = {{"OnAttack", P::Type::Bool, 0, 0, true}};
        data->m_ExitConditions = {{"OnAttack", P::Type::Bool, 0, 0, false}};
        return data;
    }

    Target& MakeTarget() { return engine->CreateObject("Target").Add<Target>(); }
};

}  // namespace

TEST_F(AttackFixture, BlowsLandAfterTheDelayThenOncePerClipUntilStopped) {
    auto& attacker = Attacker({Blow(1.2f, 0.3f)});
    auto& target = MakeTarget();
    const double start = engine::Time::GameTime();
    attacker.Attack(&target, 0);
    EXPECT_EQ(attacker.m_Animator->ClipInSlot("Attack")->Name(), "Claw");
    EXPECT_TRUE(attacker.m_Animator->GetBool("OnAttack"));

    // By 3.7 s the blows due at 0.3, 1.5 and 2.7 s have landed; the one due at 3.9 s is still
    // waiting.
    SecondsOf(3.7);
    ASSERT_EQ(target.landed.size(), 3u);
    for (size_t i = 0; i < target.landed.size(); ++i)
        EXPECT_NEAR(target.landed[i] - start, 0.3 + 1.2 * double(i), 2 * kStep) << "blow " << i;

    attacker.Stop();
    EXPECT_FALSE(attacker.m_Animator->GetBool("OnAttack"));
    SecondsOf(3);
    // The blow filed at 3.6 s still lands; none is filed after the stop.
    EXPECT_EQ(target.landed.size(), 4u);
    EXPECT_EQ(attacker.CurrentAttackIndex(), AS::AnimatedAttackBehaviour::ErrorAttackIndex);
}

TEST_F(AttackFixture, TwoAttacksDueAtOneTimeLandInTheSameFrame) {
    auto& source = engine->CreateObject("Source").Add<Source>();
    auto& target = MakeTarget();
    auto& manager = AS::AttackManager::Instance();
    const double due = engine::Time::GameTime() + 0.1;
    manager.Create(&target, &source, due);
    manager.Create(&target, &source, due);
    // Four frames make 0.08 s, just short of the due time; the two after them pass 0.1 s with one
    // to spare.
    Frames(4);
    EXPECT_TRUE(target.landed.empty());
    Frames(2);
    ASSERT_EQ(target.landed.size(), 2u);
    // Exact equality is right here: both blows note the clock of the same frame.
    EXPECT_EQ(target.landed[0], target.landed[1]);
    EXPECT_EQ(source.results, (std::vector<AS::AttackResult>{AS::AttackResult::Damage, AS::AttackResult::Damage}));
}

TEST_F(AttackFixture, AGoneReceiverFailsAndAGoneSourceHearsNothing) {
    auto& manager = AS::AttackManager::Instance();
    auto& source = engine->CreateObject("Source").Add<Source>();
    auto& leaving = MakeTarget();
    // Due at once, yet it is handed over only when a frame runs, which leaves time to destroy the
    // receiver first.
    manager.Create(&leaving, &source, engine::Time::GameTime());
    engine->DestroyImmediate(leaving.Owner());
    Frames(2);
    // The source outlives the receiver and is told of the failure, so an attack that cannot land
    // does not vanish silently.
    EXPECT_EQ(source.results, std::vector<AS::AttackResult>{AS::AttackResult::Fail});

    auto& target = MakeTarget();
    auto& goneSource = engine->CreateObject("GoneSource").Add<Source>();
    manager.Create(&target, &goneSource, engine::Time::GameTime() + 0.05);
    engine->DestroyImmediate(goneSource.Owner());
    Frames(4);
    EXPECT_EQ(target.landed.size(), 1u);  // the blow still lands; only its sender is not told
}

TEST_F(AttackFixture, AMissStillLowersTheAttackersExitParameters) {
    auto& attacker = Attacker({Blow(1.0f, 0.1f)});
    auto& target = MakeTarget();
    target.answer = AS::AttackResult::Miss;
    attacker.Attack(&target, 0);
    ASSERT_TRUE(attacker.m_Animator->GetBool("OnAttack"));
    // 0.16 s: past the first blow at 0.1 s and far from a second one a clip length later.
    Frames(8);
    ASSERT_EQ(target.landed.size(), 1u);
    // Nobody called Stop: the miss alone ran the exit conditions.
    EXPECT_FALSE(attacker.m_Animator->GetBool("OnAttack"));
    EXPECT_EQ(attacker.PendingAttacks(), 0);
}

TEST_F(AttackFixture, AnAttackerTakenOutOfPlayLandsNoMoreBlows) {
    auto& attacker = Attacker({Blow(1.0f, 0.3f)});
    auto& target = MakeTarget();
    attacker.Attack(&target, 0);
    // 0.1 s into a delay of 0.3 s, so the blow is filed but has not landed.
    Frames(5);
    attacker.Owner().SetActive(false);  // killed and pooled before its claws land
    // 1.2 s, well past the moment the filed blow was due.
    Frames(60);
    EXPECT_TRUE(target.landed.empty());
    EXPECT_EQ(attacker.CurrentAttackIndex(), AS::AnimatedAttackBehaviour::ErrorAttackIndex);
    attacker.Owner().SetActive(true);
    Frames(60);
    EXPECT_TRUE(target.landed.empty()) << "back in play, it strikes only when told to";
}

TEST_F(AttackFixture, TheAttackIndexTakesOnlyIndicesOfTheList) {
    auto& attacker = Attacker({Blow(1, 0), Blow(1, 0), Blow(1, 0)});
    // With three attacks, 0 to 2 are valid and -1 means none. Anything else, such as 5 or -2,
    // leaves the index as it was.
    attacker.SetCurrentAttackIndex(2);
    EXPECT_EQ(attacker.CurrentAttackIndex(), 2);
    attacker.SetCurrentAttackIndex(5);
    EXPECT_EQ(attacker.CurrentAttackIndex(), 2);
    attacker.SetCurrentAttackIndex(-2);
    EXPECT_EQ(attacker.CurrentAttackIndex(), 2);
    attacker.SetCurrentAttackIndex(-1);
    EXPECT_EQ(attacker.CurrentAttackIndex(), -1);
    EXPECT_EQ(attacker.CurrentAttackData(), nullptr);
}

TEST_F(AttackFixture, TheHeroTakesABlowAsAMeleeHitFromTheAttackersHitEntity) {
    auto& hero = engine->CreateObject("Hero", {0, 2, 0});
    auto& health = hero.Add<Game::HitEntity>();
    health.Health.Setup(10, 10);
    hero.Add<engine::Rigidbody>();
    auto& receiver = hero.Add<Game::AttackableHitEntity>();
    receiver.m_HitEntity = health;
    auto& attacker = Attacker({Blow(1.0f, 0)});
    // The attacker's own hit entity is what the hero should remember as the owner of the hit, not
    // the attack behaviour.
    auto& attackerHealth = attacker.Owner().Add<Game::HitEntity>();

    attacker.Attack(&receiver, 0);
    Frames(1);
    // 10 less at least 4; the limit of 3.9 leaves a little slack.
    EXPECT_LT(health.Health.Current, 10 - 3.9f);
    EXPECT_EQ(health.LastDamageType, Game::DamageType::MeleeHit);
    EXPECT_EQ(health.LastHitOwner.TryGet(), &attackerHealth);

    // Handed to the receiver directly, without manager or source. 50 is far more than the 4 to 6
    // health left, so it kills, and a further blow on the dead hero counts as a miss.
    AS::Attack lethal(&receiver, nullptr, 50, {});
    EXPECT_EQ(receiver.ProcessDamage(lethal), AS::AttackResult::Death);
    EXPECT_EQ(receiver.ProcessDamage(lethal), AS::AttackResult::Miss);
}

namespace {
class ModifierFixture : public AttackFixture {
protected:
    void TearDown() override {
        // The wave number belongs to no engine, so it would carry over into later tests.
        Game::ArenaWave::Reset();
        AttackFixture::TearDown();
    }
};
}  // namespace

TEST_F(ModifierFixture, WaveAndSurvivalScalesFollowTheCurveThenTheLine) {
    AS::WaveAttackModifier wave;
    wave.MultiplayCurve = engine::Curve::Linear(0, 1, 4, 3);
    wave.InfiniteCoef = 0.5f;
    wave.InfiniteOffset = 1;
    // Has to follow the curve's assignment, because it takes the time of the last key from it.
    wave.OnLoad();
    EXPECT_EQ(wave.LastCurveTime, 4);
    struct Row {
        int number;
        float scale;
    };
    // Up to wave 4 the curve rises by 0.5 a wave: wave 2 gives 1 + 2 * 0.5 = 2. Wave 6 lies beyond
    // the last key and gives 0.5 * 6 + 1 = 4. A number below zero scales like wave 0.
    for (const Row& row : {Row{-1, 1}, Row{0, 1}, Row{2, 2}, Row{4, 3}, Row{6, 4}}) {
        Game::ArenaWave::SetNumber(row.number);
        EXPECT_FLOAT_EQ(wave.Scale(), row.scale) << "wave " << row.number;
    }
    AS::Attack blow(nullptr, nullptr, 10, {});
    // The loop left the wave at 6, so the scale is 4 and 10 becomes 40. PostModify returns the
    // damage unchanged, so the scale counts once.
    EXPECT_FLOAT_EQ(wave.PreModify(blow), 40);
    EXPECT_FLOAT_EQ(wave.PostModify(blow), 10);

    AS::SurvivalAttackModifier survival;
    survival.MultiplayCurve = engine::Curve::Linear(0, 1, 2, 2);
    survival.InfiniteCoef = 1;
    survival.InfiniteOffset = 0;
    survival.OnLoad();
    EXPECT_FLOAT_EQ(survival.Scale(), 1);  // no run: minute 0
    Game::SurvivalTimer::Start();
    SecondsOf(1.5);
    EXPECT_FLOAT_EQ(survival.Scale(), 1);  // whole minutes only
    // Ends the run so that no later test starts with the timer going.
    Game::SurvivalTimer::Stop();
}

TEST_F(ModifierFixture, ModifiersAreDrawnByTheirChanceAndListedOnce) {
    auto sure = std::make_shared<AS::WaveAttackModifier>();
    auto never = std::make_shared<AS::SurvivalAttackModifier>();
    AS::AttackModifierCollection collection;
    // Chances are percentages. With only 100 and 0 the draw has one possible outcome, so the test
    // cannot fail by luck.
    collection.m_modifierProbabilities = {{sure, 100}, {never, 0}, {sure, 100}};
    for (int i = 0; i < 20; ++i) {
        const auto chosen = collection.GenerateModifiers();
        // The modifier listed twice is drawn twice but appears once, so its scale would not be
        // applied double.
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen[0], sure);
    }
}
