// The combat brain's rules on the smallest scene: who it picks, when it flees, when it gives up, and the area
// alarm and voice around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/entity_manager.h"
#include "game/npc/npc_sensor.h"
#include "game/npc/side_step.h"
#include "game/npc/simple_humanoid_controller.h"
#include "game/npc/smart_humanoid_animation_controller.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/npc/smart_humanoid_weapon_controller.h"
#include "game/npc/specific_npc_links.h"
#include "game/npc/talking_object.h"

using Game::ActionType;
using Game::BaseNPC;
using Game::Faction;
using Game::SmartHumanoidController;
using Game::GlobalComponent::PoolManager;
using State = Game::SmartHumanoidController::ActionState;
using Type = Game::BaseNPC::NPCControllerType;
using engine::Vec3;

namespace {

// The scene shared by the brain tests: a pool, the relations between the sides, and templates for
// bodies and controllers. Targets are mostly handed to a brain by hand, and SlowUpdate is called
// directly, so a test decides when the brain thinks.
class BrainFixture : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pools = &engine->CreateObject("PoolManager").Add<PoolManager>();
        auto& f = engine->CreateObject("Factions").Add<Game::FactionsManager>();
        // Rednecks appear in none of these relations. The tests use them as the neutral side,
        // towards the police as well as the gang.
        f.PlayerDefaultRelations = {{Faction::Gang, -10}, {Faction::Civilian, 0}, {Faction::Police, 0}};
        f.NpcRelationsList = {{Faction::Civilian, Faction::Police, Game::Relations::Friendly},
                              {Faction::Gang, Faction::Police, Game::Relations::Hostile},
                              {Faction::Gang, Faction::Civilian, Game::Relations::Hostile}};
        Frames(1);
    }

    /// An NPC of that side and action type with a combat brain, standing at a point.
    SmartHumanoidController& Fighter(Faction side, ActionType action, const Vec3& at = Vec3{0}) {
        // The body arrives with its quiet controller and changes to the combat brain here. Both
        // come from pools, so a later call may hand out a body or a brain that has already served.
        auto& npc = pools->GetFromPool<BaseNPC>(PersonOf(side, action), at);
        return *dynamic_cast<SmartHumanoidController*>(npc.ChangeController(Type::Smart));
    }
    /// One template per side and action type, so a pool hands the same bodies out again.
    const engine::Template& PersonOf(Faction side, ActionType action) {
        // `sides` and `templates` run in parallel: entry i of one belongs to entry i of the other,
        // so both must grow together, as they do below.
        for (size_t i = 0; i < sides.size(); ++i)
            if (sides[i] == std::pair{side, action}) return *templates[i];
        sides.push_back({side, action});
        // The templates are held by pointer, so a growing vector moves the pointers only and
        // references returned earlier stay valid. The builder runs when a body is made, after this
        // call has returned, which is why it copies the side and the action type.
        return *templates.emplace_back(std::make_unique<engine::Template>(
            "Person" + std::to_string(templates.size()), [this, side, action](engine::SceneObject& r) {
                auto& status = r.Add<Game::HumanoidStatusNPC>();
                status.Faction = side;
                // With 100 of 100, a health value in a test reads directly as a percentage.
                status.Health.Setup(100, 100);
                auto& links = r.Add<Game::SpecificNPCLinks>();
                links.SmartActionType = action;
                auto& npc = r.Add<Game::HumanoidNPC>();
                npc.StatusNpc = status;
                npc.SpecificNpcLinks = links;
                npc.QuietControllerType = Type::Simple;
                npc.Controllers = {{Type::Simple, quiet}, {Type::Smart, smart}};
            }));
    }
    /// A bare hit entity of that side: someone to see or be hit by.
    Game::HitEntity& Someone(Faction side, const Vec3& at) {
        auto& o = engine->CreateObject("Someone", at);
        auto& e = o.Add<Game::HitEntity>();
        // The side is set before the initialisation; a test that changes it later writes the field
        // directly.
        e.Faction = side;
        e.Initialization();
        return e;
    }
    // Measures game time, not frames, and stops on the first frame at or past the end. A run can
    // therefore last up to one frame longer than asked, and the tests keep their limits away from
    // exact moments.
    void Run(double seconds) {
        const double end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) Frames(1);
    }

    engine::Template quiet{"Quiet", [](engine::SceneObject& r) { r.Add<Game::SimpleHumanoidController>(); }};
    engine::Template smart{"Smart", [](engine::SceneObject& r) {
                               auto& brain = r.Add<SmartHumanoidController>();
                               brain.AnimationController = r.Add<Game::SmartHumanoidAnimationController>();
                               brain.WeaponController = r.Add<Game::SmartHumanoidWeaponController>();
                               // The sight sits on a child of the brain's object and so moves with
                               // it. The link is needed both ways: the sensor reports to the
                               // brain, and the brain holds its sensor.
                               auto& sight = r.AddChild("Sight").Add<Game::NPCSensor>();
                               sight.SmartNpcController = brain;
                               sight.Radius = kSight;
                               brain.Sensor = sight;
                           }};
    // Tests place people relative to this: kSight - 1 is 5 m and inside, kSight + 2 is 8 m and
    // outside.
    static constexpr float kSight = 6;  ///< m
    std::vector<std::unique_ptr<engine::Template>> templates;
    std::vector<std::pair<Faction, ActionType>> sides;
    PoolManager* pools = nullptr;
};

}  // namespace

// The distances work against the order of the lists. The secondary target stands at 1 m, the sight
// targets at 2 and 8 m, the attacker at 15 m, so a brain that picked by distance alone would fail
// at the second check.
TEST_F(BrainFixture, APersonalAttackerBeatsANearerSightTargetAndSightBeatsVehicles) {
    auto& brain = Fighter(Faction::Police, ActionType::Agressive);
    auto& nearGang = Someone(Faction::Gang, {2, 0, 0});
    auto& farGang = Someone(Faction::Gang, {8, 0, 0});
    auto& secondary = Someone(Faction::Gang, {1, 0, 0});
    brain.AddTarget(secondary, true);
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), &secondary) << "with nobody else the vehicles' list serves";
    brain.AddTarget(farGang, false);
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), &farGang) << "a sight target beats a nearer secondary one";
    brain.AddTarget(nearGang, false);
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), &nearGang) << "the nearest of a tier";
    auto& attacker = Someone(Faction::Civilian, {15, 0, 0});
    // Someone made him a civilian, and civilians are friends of the police, whom the brain refuses
    // to list. He has to change sides before he is added.
    attacker.Faction = Faction::Rednecks;  // neutral to the police
    brain.AddPersonalTarget(attacker);
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), &attacker) << "one who hit it wins, however far";
    EXPECT_EQ(brain.CurrentActionState(), State::Enemy);
}

TEST_F(BrainFixture, FriendsAreNeverListedAndNeutralsAreAttackedOnlyByManiacsOrWhenTheyHit) {
    auto& brain = Fighter(Faction::Police, ActionType::Agressive);
    auto& friendly = Someone(Faction::Civilian, {1, 0, 0});
    auto& neutral = Someone(Faction::Rednecks, {2, 0, 0});
    brain.AddTarget(friendly, false);
    // The friend is offered to both lists, and both must turn him away: the sight list ends with
    // the neutral alone, the personal list empty.
    brain.AddPersonalTarget(friendly);
    brain.AddTarget(neutral, false);
    ASSERT_EQ(brain.SightTargets().size(), 1u);
    EXPECT_TRUE(brain.PersonalTargets().empty());
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), nullptr) << "a neutral is listed, not attacked";
    // The neutral is already listed, so the flag alone changes the next pick; nobody has to be
    // added again.
    brain.IsManiac = true;
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), &neutral) << "a maniac attacks every non-friend it sees";
}

/// The brain's sight asks the physics what is round it.
class SightFixture : public BrainFixture {
    void AddModules(engine::Engine& e) override { e.AddModule<engine::PhysicsModule>(); }
};

TEST_F(SightFixture, TheSightOffersWhoComesIntoReachAndWithdrawsWhoLeavesUnlessHeWasPutAway) {
    auto& brain = Fighter(Faction::Police, ActionType::Agressive);
    auto& gang = Someone(Faction::Gang, {kSight - 1, 0, 0});
    // The physics finds colliders, so a bare hit entity would stay unseen. With a radius of 0.5 m
    // he reaches from 4.5 to 5.5 m here, inside the sight's 6 m; at 8 m his near edge is at 7.5 m,
    // outside it.
    gang.Owner().Add<engine::SphereCollider>(0.5f);
    brain.SlowUpdate();
    EXPECT_TRUE(brain.SightTargets().empty()) << "its first thought comes before it looked round";
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), &gang) << "seen at the next";
    gang.Owner().SetPosition({kSight + 2, 0, 0});
    // Withdrawal is quicker than discovery: one thought empties the list and clears the target,
    // where the first sighting needed two.
    brain.SlowUpdate();
    EXPECT_TRUE(brain.SightTargets().empty()) << "withdrawn once he left";
    EXPECT_EQ(brain.EnemyTarget(), nullptr);
    gang.Owner().SetPosition({2, 0, 0});
    // Two thoughts mean that the sight meets the same man twice, which must not list him twice.
    brain.SlowUpdate();
    brain.SlowUpdate();
    ASSERT_EQ(brain.SightTargets().size(), 1u) << "he is listed once, whatever the looks";
    gang.Owner().SetActive(false);
    brain.SlowUpdate();
    EXPECT_TRUE(brain.SightTargets().empty()) << "put away, the pick drops him";
    gang.Owner().SetActive(true);
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), &gang) << "back where he was, he is seen again";
}

// The limit belongs to fleeing: 30 of 100 is exactly three tenths and runs, 31 still fights.
TEST_F(BrainFixture, ANeutralFightsWhileHealthyAndFleesAtThreeTenthsOfItsHealth) {
    const struct {
        float health;
        State state;
    } rows[] = {{100, State::Enemy}, {31, State::Enemy}, {30, State::RunOut}, {10, State::RunOut}};
    for (const auto& row : rows) {
        // Nobody is returned between the rows, so each takes another NPC. The thugs of earlier
        // rows still stand there, but this brain is given only its own.
        auto& brain = Fighter(Faction::Civilian, ActionType::Neutral);
        auto& npc = *brain.CurrentControlledNpc();
        // The health is written directly and not taken by a hit, since a hit would also bring an
        // attacker into play.
        npc.StatusNpc->Health.Current = row.health;
        brain.AddPersonalTarget(Someone(Faction::Gang, npc.Owner().Position() + Vec3{3, 0, 0}));
        brain.SlowUpdate();
        EXPECT_EQ(brain.CurrentActionState(), row.state) << "at " << row.health << " of 100";
    }
    // Unhurt at 100 of 100 and running all the same: for a coward the action type decides, not the
    // health.
    auto& coward = Fighter(Faction::Civilian, ActionType::Coward, {50, 0, 0});
    coward.AddPersonalTarget(Someone(Faction::Gang, {53, 0, 0}));
    coward.SlowUpdate();
    EXPECT_EQ(coward.CurrentActionState(), State::RunOut);
    EXPECT_GT(coward.MoveSpeed(), coward.RunSpeed) << "it sprints away first";
}

TEST_F(BrainFixture, AnArmedBrainSearchesThenHandsBackAndNeitherItsTargetsNorItsMadnessPassToTheNextNpc) {
    auto& brain = Fighter(Faction::Civilian, ActionType::Coward);
    // Taken now, because the brain is about to let go of this NPC and serve another.
    BaseNPC& npc = *brain.CurrentControlledNpc();
    auto& thug = Someone(Faction::Gang, {3, 0, 0});
    brain.AddPersonalTarget(thug);
    // Arms the way back to the quiet controller, which the brain takes once its targets are gone.
    brain.InitBackToDummyLogic();
    brain.IsManiac = true;
    thug.Owner().SetActive(false);  // gone from the street
    // The two runs enclose the moment of the change: not yet at 3 s, done by 4.5 s.
    Run(3.0);
    EXPECT_EQ(npc.CurrentControllerType(), Type::Smart) << "the countdown and the search take more than 3 s";
    Run(1.5);
    EXPECT_EQ(npc.CurrentControllerType(), Type::Simple) << "back to the quiet controller";
    EXPECT_FALSE(brain.IsInited());

    // The same brain object now serves another NPC: it hunts nobody.
    thug.Owner().SetActive(true);
    // Gives the returned brain a target on purpose, and an active one, so that the empty list
    // below shows a clearing and not just a target that had dropped out.
    brain.AddPersonalTarget(thug);
    // The first NPC is still in use with its quiet controller, so a new body is handed out. Its
    // former brain is free in the pool and comes along with the new body.
    auto& next = Fighter(Faction::Civilian, ActionType::Coward, {20, 0, 0});
    EXPECT_EQ(&next, &brain) << "the pool hands out the same brain";
    EXPECT_TRUE(next.PersonalTargets().empty());
    EXPECT_EQ(next.EnemyTarget(), nullptr);
    EXPECT_FALSE(next.IsManiac) << "a guard's madness stays with the guard";
}

TEST_F(BrainFixture, AHitMakesTheHitterAPersonalTarget) {
    auto& brain = Fighter(Faction::Civilian, ActionType::Neutral);
    auto& status = *brain.CurrentControlledNpc()->StatusNpc;
    auto& thug = Someone(Faction::Gang, {2, 0, 0});
    // The brain is already in charge when the blow lands, so the hit reaches it directly. The next
    // test covers a blow that comes first.
    status.OnHit(Game::DamageType::MeleeHit, thug, 5, Vec3{0}, Vec3{0, 0, 1});
    ASSERT_EQ(brain.PersonalTargets().size(), 1u);
    EXPECT_EQ(brain.PersonalTargets().front().TryGet(), &thug);
}

TEST_F(BrainFixture, AStruckStanderHuntsTheHitterWithHisNewBrainAndStandsAgainAfterTheHunt) {
    // A gang member is no coward and nobody's friend here: no area alarm reaches him, only the blow.
    BaseNPC& npc = *Fighter(Faction::Gang, ActionType::Agressive).CurrentControlledNpc();
    // Puts him back to standing, so a later change to the combat brain can only come from the
    // blow.
    npc.ChangeController(Type::Simple);
    auto& thug = Someone(Faction::Rednecks, {2, 0, 0});
    npc.StatusNpc->OnHit(Game::DamageType::MeleeHit, thug, 5, Vec3{0}, Vec3{0, 0, 1});
    ASSERT_EQ(npc.CurrentControllerType(), Type::Smart);
    // Fetched after the hit, since the change of controller happens inside OnHit, without a frame
    // in between.
    auto& brain = *dynamic_cast<SmartHumanoidController*>(npc.CurrentController());
    ASSERT_EQ(brain.PersonalTargets().size(), 1u) << "the blow came before the brain listened";
    EXPECT_EQ(brain.PersonalTargets().front().TryGet(), &thug);
    // Here the way back is armed without the test asking for it: a brain woken by a blow is meant
    // to hand back after the hunt.
    EXPECT_TRUE(brain.ChangeOnDummy());
    brain.SlowUpdate();
    EXPECT_EQ(brain.EnemyTarget(), &thug) << "a neutral who hits is fought";
    thug.Owner().SetActive(false);
    Run(4.5);
    EXPECT_EQ(npc.CurrentControllerType(), Type::Simple) << "back to standing once nobody is left";
}

TEST_F(BrainFixture, TheAreaAlarmWakesCowardsPoliceAndTheVictimsFriendsOnceEveryTwoSeconds) {
    auto& victim = Fighter(Faction::Civilian, ActionType::Coward);
    BaseNPC& victimNpc = *victim.CurrentControlledNpc();
    victimNpc.ChangeController(Type::Simple);
    // Each NPC is made with a combat brain and then set back to the quiet controller. A Smart type
    // after the alarm is therefore the alarm's doing.
    const auto quietAt = [&](const Vec3& at, Faction side, ActionType action) -> BaseNPC& {
        BaseNPC& npc = *Fighter(side, action, at).CurrentControlledNpc();
        npc.ChangeController(Type::Simple);
        return npc;
    };
    BaseNPC& police = quietAt({5, 0, 0}, Faction::Police, ActionType::Agressive);
    BaseNPC& gang = quietAt({6, 0, 0}, Faction::Gang, ActionType::Agressive);
    BaseNPC& far = quietAt({40, 0, 0}, Faction::Police, ActionType::Agressive);
    auto& thug = Someone(Faction::Rednecks, {1, 0, 0});
    auto& registry = Game::EntityManager::Instance();
    // The alarm covers 20 m round the origin: the police at 5 m and the gang member at 6 m are
    // inside, the second policeman at 40 m is not.
    registry.OverallAlarm(thug, victimNpc.StatusNpc, Vec3{0}, 20);
    EXPECT_EQ(police.CurrentControllerType(), Type::Smart) << "the police answer every alarm";
    EXPECT_EQ(gang.CurrentControllerType(), Type::Simple) << "a gang member is neither a coward nor a friend";
    EXPECT_EQ(far.CurrentControllerType(), Type::Simple) << "out of range";
    EXPECT_EQ(victimNpc.CurrentControllerType(), Type::Smart) << "a coward answers every alarm, its own too";

    // Back to quiet, or the refused alarm could not be told from an answered one.
    police.ChangeController(Type::Simple);
    Run(1);
    registry.OverallAlarm(thug, victimNpc.StatusNpc, Vec3{0}, 20);
    EXPECT_EQ(police.CurrentControllerType(), Type::Simple) << "one alarm per disturber within 2 s";
    // Now 2.1 s after the first alarm but only 1.1 s after the refused one. The police answer, so
    // a refused alarm does not start the two seconds again.
    Run(1.1);
    registry.OverallAlarm(thug, victimNpc.StatusNpc, Vec3{0}, 20);
    EXPECT_EQ(police.CurrentControllerType(), Type::Smart);
}

TEST_F(BrainFixture, TheDeathOfAnNpcIsBookedOnceAndAKilledOneHandedOutAgainIsNoLongerKilled) {
    auto& brain = Fighter(Faction::Civilian, ActionType::Coward);
    BaseNPC& npc = *brain.CurrentControlledNpc();
    auto& status = *npc.StatusNpc;
    // 500 against a health of 100 kills at one blow, and with no attacker given there is nobody to
    // hunt or to blame.
    status.OnHit(Game::DamageType::Bullet, nullptr, 500, Vec3{0}, Vec3{0, 0, 1});
    auto& registry = Game::EntityManager::Instance();
    EXPECT_TRUE(status.IsDead());
    EXPECT_TRUE(registry.EntityWasKilled(status));
    EXPECT_FALSE(pools->InUse(npc.Owner())) << "a dead NPC goes back to its pool, brain and all";
    EXPECT_FALSE(brain.IsInited());
    // The same side and action type lead to the same template, so the pool hands the dead NPC's
    // body out again. Its entry among the killed must be gone by then, or the living NPC would
    // count as dead.
    auto& again = Fighter(Faction::Civilian, ActionType::Coward);
    EXPECT_EQ(again.CurrentControlledNpc(), &npc);
    EXPECT_FALSE(registry.EntityWasKilled(status));
}

TEST_F(BrainFixture, APhraseAskedEveryHalfSecondIsSaidAtMostOnceEveryTwoClipLengths) {
    auto& voice = engine->CreateObject("Voice");
    auto& source = voice.Add<engine::AudioSource>();
    auto& talk = voice.Add<Game::TalkingObject>();
    // 200 samples at 100 per second make 2 s of silence, so two clip lengths are 4 s.
    const auto clip = engine::AudioClip::Create("Hey", std::vector<float>(2 * 100, 0.0f), 100);  // 2 s
    talk.Phrases = {{Game::TalkingObject::PhraseType::Alarm, {clip}, 1}};
    int said = 0;
    std::shared_ptr<engine::AudioClip> none;
    // The asks fall at 0, 0.5 and so on up to 9.5 s. The one at 0 speaks and blocks until 4, the
    // one at 4 blocks until 8, and the one at 8 outlasts the loop.
    for (int i = 0; i < 20; ++i) {  // 10 s
        const double before = talk.NextAvaibleTalkTime();
        talk.TalkPhraseOfType(Game::TalkingObject::PhraseType::Alarm);
        // A phrase that is said moves the next talk time and a refused one leaves it, so a changed
        // value counts as one phrase.
        said += talk.NextAvaibleTalkTime() != before;
        Run(0.5);
    }
    EXPECT_EQ(said, 3) << "at 0, 4 and 8 s";
    EXPECT_EQ(source.Clip(), clip);
    // A kind without entries never blocks later talk.
    talk.Phrases.push_back({Game::TalkingObject::PhraseType::Greeting, {}, 1});
    const double blocked = talk.NextAvaibleTalkTime();
    // Two ways of having nothing to say: Greeting has an entry without clips, RunOut has no entry
    // at all. Neither may move the talk time.
    talk.TalkPhraseOfType(Game::TalkingObject::PhraseType::Greeting);
    talk.TalkPhraseOfType(Game::TalkingObject::PhraseType::RunOut);
    EXPECT_EQ(talk.NextAvaibleTalkTime(), blocked);
}

// ---------------------------------------------------------------- weapons

TEST_F(BrainFixture, ARangedSetKeepsItsOnlyGunDryAndStartsAgainWithItsReserveAfterThePool) {
    engine::Template gunSet{"GunSet", [](engine::SceneObject& r) {
                                auto& set = r.Add<Game::WeaponForSmartHumanoidNPC>();
                                auto& right = r.AddChild("Right");
                                set.RightHandWeaponPlaceholder = right;
                                auto& gun = right.AddChild("Gun").Add<Game::RangedWeapon>();
                                gun.AmmoOutOfCartridgeCount = 5;
                                gun.AmmoCartridgeCapacity = 1;
                            }};
    auto& brain = Fighter(Faction::Police, ActionType::Agressive);
    BaseNPC& npc = *brain.CurrentControlledNpc();
    // The brain was set up before the NPC had any weapons. It is put away, the set is named, and
    // the next brain takes the set up when it starts.
    npc.ChangeController(Type::Simple);
    npc.SpecificNpcLinks->UsingWeapons = gunSet;
    auto& armed = *dynamic_cast<SmartHumanoidController*>(npc.ChangeController(Type::Smart));
    auto& weapons = *armed.WeaponController;
    auto* gun = dynamic_cast<Game::RangedWeapon*>(weapons.CurrentWeapon());
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(weapons.CurrentArchetype(), Game::WeaponArchetype::Ranged);
    // Both stores must be emptied: with rounds left in either the gun would still count as loaded.
    gun->AmmoOutOfCartridgeCount = 0;
    gun->SetAmmoInCartridgeCount(0);
    EXPECT_FALSE(weapons.CheckCurrentWeaponAmmoExist());
    EXPECT_FALSE(weapons.ActivateWeaponByType(Game::WeaponArchetype::Melee)) << "a single weapon never switches";
    EXPECT_EQ(weapons.CurrentWeapon(), gun);
    const Game::AttackState& idle = weapons.UpdateAttackState(false);
    EXPECT_FALSE(idle.Aim);
    EXPECT_EQ(idle.RangedWeaponType, gun->RangedWeaponType) << "the weapon pose is held without aiming";

    npc.ChangeController(Type::Simple);
    auto& again = *dynamic_cast<SmartHumanoidController*>(npc.ChangeController(Type::Smart));
    auto* same = dynamic_cast<Game::RangedWeapon*>(again.WeaponController->CurrentWeapon());
    ASSERT_EQ(same, gun) << "the pooled set comes back";
    // Both counts were set to 0 before the set went back, so the 5 shows that the pool restored
    // the reserve the template gave it.
    EXPECT_EQ(same->AmmoCount(), 5) << "with its first reserve";
}

namespace {

/// The body's right when it faces `forward`.
Vec3 RightOf(const Vec3& forward) { return {forward.z, 0, -forward.x}; }

float DegreesBetween(const Vec3& a, const Vec3& b) {
    // Rounding can push the product of two unit vectors just past 1, where acos gives no number;
    // the clamp prevents that. Neither vector may be zero, since it could not be normalised.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

}  // namespace

TEST(SideStep, ABlockerThatStaysInFrontIsSteppedPastNeverTurnedBackFrom) {
    constexpr float kFrame = 1.0f / 30;
    const Vec3 wanted{0, 0, 1};
    const struct {
        Game::SideStep::Blocked blocked;
        float side;  ///< +1 steps right of the way, -1 left
    } cases[] = {{{true, false, false}, 1}, {{true, true, false}, -1}, {{true, true, true}, 1}};
    // The flags stand for front, right and left. With only the front blocked the step goes right,
    // with the right blocked too it goes left, and with all three blocked it goes right again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        Game::SideStep step;
        Vec3 facing = wanted;
        // The blocker stays in front for a second while the body turns to each step it takes.
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 v = step.Apply(wanted, c.blocked, RightOf(facing), true, 1, kFrame);
            // A step straight to the side is 90 degrees off the way and allowed; the extra 0.01 is
            // for rounding.
            ASSERT_LE(DegreesBetween(v, wanted), 90.01f) << "frame " << frame << ": it turned back";
            EXPECT_GT(glm::dot(v, RightOf(wanted)) * c.side, 0.1f) << "frame " << frame;
            // The body now faces its step, so its own right is no longer the way's right. Facing
            // +z its right is +x, but facing +x its right is -z, straight back. A step taken from
            // the body's right each frame would turn it round.
            facing = v;
        }
        // Clear again: the step is held for its time, then the way is taken again.
        const Vec3 held = step.Apply(wanted, {}, RightOf(facing), true, 1, kFrame);
        EXPECT_LT(DegreesBetween(held, facing), 0.01f);
        // 31 frames of 1/30 s are a little over one second, by which time the held step must have
        // run out.
        for (int frame = 0; frame < 31; ++frame) step.Apply(wanted, {}, RightOf(facing), true, 1, kFrame);
        EXPECT_FALSE(step.Stepping());
        EXPECT_LT(DegreesBetween(step.Apply(wanted, {}, RightOf(facing), true, 1, kFrame), wanted), 0.01f);
    }
}

TEST(SideStep, ABodyTurnedAwayFromItsWayStepsFromTheBlockedSideOfTheWayAndKeepsThatSide) {
    constexpr float kFrame = 1.0f / 30;
    const Vec3 wanted{0, 0, 1};
    // Facing -z, the body has its right at -x, while the way's right is +x: the sides of body and
    // way are exchanged.
    const Vec3 facing = -wanted;  // round a corner, still facing the wall it ran along
    Game::SideStep step;
    // Its right sensor lies on the way's left: that side is blocked, so it steps to the way's right.
    Vec3 v = step.Apply(wanted, {true, true, false}, RightOf(facing), true, 1, kFrame);
    EXPECT_GT(glm::dot(v, RightOf(wanted)), 0.5f);
    // Turning, it feels the other wall with its other side: the step under way keeps its side.
    v = step.Apply(wanted, {true, false, true}, RightOf(facing), true, 1, kFrame);
    EXPECT_GT(glm::dot(v, RightOf(wanted)), 0.5f);
}

namespace {

/// A crew's gunmen on open ground, each facing a police target of his own 12 m ahead, their mates standing where
/// the test puts them.
class StrafeFixture : public SightFixture {
protected:
    void SetUp() override {
        SightFixture::SetUp();
        // The layers are defined before a mate is put on the Character layer.
        Game::GameLayers::DefineLayers();
        // A box 1 m thick with its centre half a metre down has its top at height 0, where the
        // gunmen stand.
        engine->CreateObject("Ground", {0, -0.5f, 0}).Add<engine::BoxCollider>(Vec3{200, 1, 80});
    }
    /// A gang gunman at `at`, facing his target, who wants to shoot it.
    SmartHumanoidController& Gunman(const Vec3& at) {
        BaseNPC& npc = *Fighter(Faction::Gang, ActionType::Agressive, at).CurrentControlledNpc();
        npc.ChangeController(Type::Simple);
        npc.SpecificNpcLinks->UsingWeapons = gunSet;
        auto& brain = *dynamic_cast<SmartHumanoidController*>(npc.ChangeController(Type::Smart));
        // The target stands 12 m off, twice the reach of the sight, so he is given as a personal
        // target. The thought that follows picks him, and the next frame can already act on him.
        brain.AddPersonalTarget(Someone(Faction::Police, at + Vec3{0, 0, 12}));
        brain.SlowUpdate();
        return brain;
    }
    /// A crewmate standing at `at`, where a gunman's friendly-fire guard sees him.
    void Mate(const Vec3& at) {
        // Raised to the height of the muzzle, so that the line of fire meets his sphere and does
        // not pass over it.
        auto& mate = Someone(Faction::Gang, at + Vec3{0, kMuzzleHeight, 0});
        mate.Owner().SetLayer(Game::GameLayers::Character);
        mate.Owner().Add<engine::SphereCollider>(0.4f);
    }
    /// The side the gunman steps to this frame, +1 his right and -1 his left, 0 for none.
    static float Side(const SmartHumanoidController& brain) {
        // Reads the input of the last frame, so a test has to run a frame before it asks.
        const float x = brain.LastInput().InputMove.x;
        return x > 0 ? 1.0f : x < 0 ? -1.0f : 0.0f;
    }

    static constexpr float kMuzzleHeight = 1.2f;  ///< m
    engine::Template gunSet{
        "GunSet", [](engine::SceneObject& r) {
            auto& set = r.Add<Game::WeaponForSmartHumanoidNPC>();
            auto& right = r.AddChild("Right");
            set.RightHandWeaponPlaceholder = right;
            auto& gun = right.AddChild("Gun").Add<Game::RangedWeapon>();
            gun.Owner().AddChild(Game::RangedWeapon::MuzzleName).SetLocalPosition({0, kMuzzleHeight, 0});
            gun.AmmoOutOfCartridgeCount = 100;
            gun.AmmoCartridgeCapacity = 10;
            gun.AttackDistance = 50;
        }};
};

}  // namespace

TEST_F(StrafeFixture, AGunmanHeldByAFriendInHisLineStepsAwayFromThatFriendAndOffABlockedSide) {
    const struct {
        float friendX;  ///< m off the line, + on the gunman's right
        bool rightBlocked, leftBlocked;
        // The third row sets both rules against each other: the friend on the right asks for a
        // step left, but the left is blocked, and the blocked side wins. A friend exactly on the
        // line gives no side, so the step goes right unless that is blocked.
        float side;
    } rows[] = {{0.3f, false, false, -1}, {-0.3f, false, false, 1}, {0.3f, false, true, 1},
                {0, true, false, -1},     {0, false, true, 1},      {0, false, false, 1}};
    float x = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "friend " << row.friendX << " m off the line, blocked right "
                                        << row.rightBlocked << " left " << row.leftBlocked);
        auto& brain = Gunman({x, 0, 0});
        // 0.3 m off the line is still less than the mate's radius of 0.4 m, so he covers the line
        // in every row.
        Mate({x + row.friendX, 0, 5});
        brain.rightBlocked = row.rightBlocked;
        brain.leftBlocked = row.leftBlocked;
        Frames(1);
        // Checked first, so the side below is known to come from a shot held back for a friend and
        // not from some other movement.
        EXPECT_EQ(brain.LastInput().AttackState.RangedAttackState, Game::RangedAttackState::ShootInFriendly);
        EXPECT_EQ(Side(brain), row.side);
        // The gunmen and mates of earlier rows stay in the scene; 10 m keeps them out of the next
        // one's line.
        x += 10;
    }
}

TEST_F(StrafeFixture, TwoGunmenEitherSideOfTheMateBetweenThemAndTheirTargetStepApart) {
    // Both see the same mate ahead: stepping the same way, the crew would stay bunched behind him, one of them
    // walking into the other's line.
    auto& left = Gunman({-0.3f, 0, 0});
    auto& right = Gunman({0.3f, 0, 0});
    // The mate is 0.3 m to the right of the left gunman and 0.3 m to the left of the right one.
    // Each steps away from him, and so they move apart.
    Mate({0, 0, 5});
    Frames(1);
    EXPECT_EQ(Side(left), -1);
    EXPECT_EQ(Side(right), 1);
}

TEST_F(StrafeFixture, AStepIntoAFilledSideTurnsOnceAndThenKeepsItsWay) {
    auto& brain = Gunman({0, 0, 0});
    Mate({-0.3f, 0, 5});
    Frames(1);
    // The starting point for the rest: with the mate on his left the gunman must be stepping
    // right, or the wall below would be on the wrong side.
    ASSERT_EQ(Side(brain), 1);
    brain.rightBlocked = true;  // a wall on the side he steps to
    Frames(1);
    EXPECT_EQ(Side(brain), -1) << "a held step turns from a wall, or he steps into it for good";
    // The right stays blocked and the mate stays on his left during these frames. The mate alone
    // would send him right again, so this shows that the turned step is held.
    Frames(10);
    EXPECT_EQ(Side(brain), -1) << "and keeps its new side";
    // Crewmates brushing one side and then the other: stepping left and right by turns he would stay put.
    brain.leftBlocked = true;
    // Both sides are blocked now, and the step under way has already used its one turn, so it goes
    // on to the left.
    Frames(1);
    EXPECT_EQ(Side(brain), -1) << "a step turns once";
}
