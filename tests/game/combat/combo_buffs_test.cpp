// Combo buffs: stacking and timing, what each kind changes and gives back, and the controller's triggers,
// finisher and weapon filter.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/combat/combo_buffs.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/special_weapon_combo_controller.h"
#include "game/combat/visual_effects.h"
#include "game/player/hit_entity.h"
#include "game/player/level_manager.h"
#include "game/player/player_info_manager.h"

using namespace Game;
using N = WeaponNameList;
using Info = ComboManager::ComboInfo;

namespace {
// Puts real buff components on scene objects and reads back weapon damage, stack counts and active
// flags. Some tests call StartEffect with a hand-made ComboInfo; others go through the controller,
// either by OnCombo or by kills handed to a ComboManager. The tests set their fields first and run
// a frame before the first effect starts. Durations are measured with Until, which advances the
// engine in frames of 1/50 s.
constexpr int kFps = 50;

// Until takes a mark on the test's own clock, not a length to wait, so consecutive calls do not
// add up their rounding. Its slack of 1e-6 s keeps a sum that lands a hair short of the mark from
// costing one more frame.
class ComboBuffsTest : public test::PlayerFixture {
protected:
    /// Runs until `seconds` of game time have passed since the test's first frame.
    void Until(double seconds) {
        while (engine::Time::GameTime() < start + seconds - 1e-6) engine->Frame(1.0 / kFps);
    }
    void SetUp() override {
        test::PlayerFixture::SetUp();
        // Taken after the base set-up, so that marks count from here whatever the clock already
        // reads.
        start = engine::Time::GameTime();
    }
    double start = 0;
};

/// A melee weapon of 20 damage with one blade trigger.
MeleeWeapon& Blade(engine::SceneObject& at, MeleeDamageTrigger*& trigger) {
    auto& weapon = at.Add<MeleeWeapon>();
    weapon.WeaponNameInList = N::Knife;
    weapon.Damage = 20;
    // The trigger carries its own damage figure, set to the same 20 as the weapon, so a buff has
    // two copies to raise and to restore.
    trigger = &at.AddChild("Edge").Add<MeleeDamageTrigger>();
    trigger->Damage = 20;
    // The attack entry points at the trigger as well, besides the trigger's object being a child
    // of the weapon's.
    weapon.MeleeAnimations.push_back({MeleeAttackState::PunchRight1, trigger, 0.5f});
    return weapon;
}
}  // namespace

TEST_F(ComboBuffsTest, DamageBurstStacksUpToItsLimitAndTheStopGivesTheBaseBackToTheTriggersToo) {
    auto& at = Object("Knife");
    MeleeDamageTrigger* edge = nullptr;
    MeleeWeapon& knife = Blade(at, edge);
    auto& burst = at.Add<DamageBurstCombo>();
    burst.MaxStacks = 3;
    Frames(1);
    // Each stack adds 2, a tenth of the base 20 and not of the current damage: 22, 24, 26. A
    // compounding tenth would already give 24.2 on the second start. The fourth start meets
    // MaxStacks and leaves 26.
    for (float expected : {22.f, 24.f, 26.f, 26.f}) {
        burst.StartEffect(Info{N::Knife, 1, nullptr});
        EXPECT_FLOAT_EQ(knife.Damage, expected);
        EXPECT_FLOAT_EQ(edge->Damage, expected);
    }
    // One stop takes back the three stacks together, not one stack per call.
    burst.StopEffect();
    EXPECT_FLOAT_EQ(knife.Damage, 20);
    EXPECT_FLOAT_EQ(edge->Damage, 20);
    EXPECT_FALSE(burst.IsActive());
}

TEST_F(ComboBuffsTest, ARestartExtendsAStackableBuffAndRenewsAnotherAndZeroNeverEnds) {
    struct Row {
        bool stackable;
        float duration;  ///< s
        double stopsAt;  ///< s; 0 = still on at 20 s
    };
    // Each buff is started at 0 s and again at 2 s. Without StackableDuration the 5 s are counted
    // anew from the restart, 2 + 5 = 7; with it they are added to the first 5, giving 10. A
    // duration of 0 has no end to reach.
    for (const Row& r : {Row{false, 5, 7}, Row{true, 5, 10}, Row{false, 0, 0}}) {
        auto& buff = Object("Buff").Add<EnrageCombo>();
        auto& fx = buff.Owner().Add<BaseParticlesVFX>();
        buff.VFX = fx;
        buff.StackableDuration = r.stackable;
        buff.EffectDuration = r.duration;
        // Until counts from the test's start, so a later row has to add the time the earlier rows
        // used up.
        const double from = engine::Time::GameTime() - start;
        Frames(1);
        buff.StartEffect();
        Until(from + 2);
        buff.StartEffect();
        // The restart changes the time only; the count stays at 1 in both modes.
        EXPECT_EQ(buff.currStacks, 1);
        const double end = r.stopsAt == 0 ? 20 : r.stopsAt;
        // The state is read 0.1 s before and after the expected end, five frames to either side,
        // so a frame of rounding cannot flip the result.
        Until(from + end - 0.1);
        EXPECT_TRUE(buff.IsActive()) << r.stackable << " " << r.duration;
        EXPECT_TRUE(fx.IsActive());
        Until(from + end + 0.1);
        EXPECT_EQ(buff.IsActive(), r.stopsAt == 0);
        EXPECT_EQ(fx.IsActive(), r.stopsAt == 0) << "the visual effect runs the buff's own time";
        // A row's object goes before the next row makes its own, so no buff or effect is carried
        // over.
        engine->Destroy(buff.Owner());
        Frames(1);
    }
}

TEST_F(ComboBuffsTest, AMultiplierAsTheStackCountSkipsTheStackEffectAtTheLimit) {
    auto& at = Object("Knife");
    MeleeDamageTrigger* edge = nullptr;
    MeleeWeapon& knife = Blade(at, edge);
    auto& burst = at.Add<DamageBurstCombo>();
    burst.MaxStacks = 3;
    burst.MultAsStackCount = true;
    Frames(1);
    // The multiplier 2 is below the limit of 3, so the stack effect still runs and takes the count
    // one further, to 3. The damage follows the count: 20 + 3 * 2 = 26.
    burst.StartEffect(Info{N::Knife, 2, nullptr});
    EXPECT_EQ(burst.currStacks, 3);
    EXPECT_FLOAT_EQ(knife.Damage, 26);
    // Back to the base of 20, so that the damage read below shows the second start alone.
    burst.StopEffect();
    // Here the multiplier 5 is already past the limit. It is kept as the count, unclamped, but the
    // damage is not touched.
    burst.StartEffect(Info{N::Knife, 5, nullptr});
    EXPECT_EQ(burst.currStacks, 5);
    EXPECT_FLOAT_EQ(knife.Damage, 20) << "no stack effect is applied at or above the limit";
}

TEST_F(ComboBuffsTest, ExperiencePerKillGrowsWithTheMultiplierUpToItsCap) {
    auto& info = Object("PlayerInfoManager").Add<PlayerInfoManager>();
    // Keeps the next level far above the 37 points the three rows hand out together.
    Object("Levels").Add<LevelManager>().ExpForNextLevel = 100000;
    auto& victim = Object("Victim").Add<HitEntity>();
    victim.ExperienceForAKill = 30;
    auto& exp = Object("Exp").Add<ExperienceBurstCombo>();
    Frames(1);
    struct Row {
        int multiplier, experience;
    };
    // Each step of the multiplier is worth 5% of the victim's 30 points, with the fraction cut
    // off: 4 gives 6, and 1 gives 1.5, paid as 1. A multiplier of 40 would come to 60 and is held
    // at the victim's full 30.
    for (const Row& r : {Row{4, 6}, Row{40, 30}, Row{1, 1}}) {
        // The total carries over from row to row, so only the difference is compared.
        const int before = info.GetInfoValue(PlayerInfoType::Experience);
        exp.StartEffect(Info{N::Fists, r.multiplier, victim});
        EXPECT_EQ(info.GetInfoValue(PlayerInfoType::Experience) - before, r.experience) << r.multiplier;
    }
    EXPECT_FALSE(exp.IsActive()) << "a per-kill gift has no duration";
}

TEST_F(ComboBuffsTest, AFinisherStopsTheRestAndBlocksTheControllerUntilItsTimeIsUp) {
    auto& combos = Object("Combos").Add<ComboManager>();
    combos.AutoCalculateMaxTime = false;
    // Far longer than the test runs, so the chain cannot lapse by itself and the reset seen below
    // comes from the finisher's end.
    combos.MaxTimeBetweenKills = 30;
    auto& carrier = Object("Carrier");
    MeleeDamageTrigger* edge = nullptr;
    Blade(carrier, edge);
    auto& speed = carrier.Add<EnrageCombo>();
    // Outlasts the whole test, so that finding this buff off means something stopped it.
    speed.EffectDuration = 60;
    auto& finisher = carrier.Add<EnrageCombo>();
    finisher.IsFinisher = true;
    finisher.EffectDuration = 8;
    auto& controller = carrier.Add<SpecialWeaponComboController>();
    controller.comboEffectTriggers = {{1, {&speed}}, {5, {&finisher}}};
    Frames(1);
    // No frame runs inside, so consecutive calls land at the same moment and extend one knife
    // chain.
    auto kill = [&] {
        auto& victim = Object("Victim").Add<HitEntity>();
        victim.KilledByAbillity = N::Knife;
        combos.ComboCount(victim);
    };
    for (int i = 0; i < 4; ++i) kill();
    EXPECT_TRUE(speed.IsActive());
    EXPECT_FALSE(finisher.IsActive());
    // Noted just before the kill that starts the finisher; its 8 s run from here.
    const double fifth = engine::Time::GameTime() - start;
    kill();
    EXPECT_TRUE(finisher.IsActive());
    EXPECT_FALSE(speed.IsActive()) << "the finisher stops what the earlier trigger renewed";
    EXPECT_FALSE(controller.comboAllowed);
    // This kill would have renewed the speed buff through the trigger at 1 if the controller were
    // not blocked.
    kill();
    EXPECT_FALSE(speed.IsActive()) << "blocked";
    Until(fifth + 8.1);
    EXPECT_TRUE(controller.comboAllowed);
    EXPECT_FALSE(finisher.IsActive());
    EXPECT_EQ(combos.WeaponComboInfo().ComboMultiplier, 0) << "the weapon chain restarts";
    // The chain was emptied, so this kill counts as the first again and meets the trigger at 1.
    kill();
    EXPECT_TRUE(speed.IsActive());
}

TEST_F(ComboBuffsTest, AKillWithAnotherWeaponStartsNothingAndAWeaponlessControllerStaysBlocked) {
    auto& combos = Object("Combos").Add<ComboManager>();
    combos.AutoCalculateMaxTime = false;
    combos.ComboPanel = Object("Panel");
    combos.ComboMeterText = Object("Text").Add<engine::ui::Text>();
    combos.ComboMeterSlider = Object("Slider").Add<engine::ui::Slider>();
    auto& at = Object("Knife");
    MeleeDamageTrigger* edge = nullptr;
    Blade(at, edge);
    auto& burst = at.Add<DamageBurstCombo>();
    auto& controller = at.Add<SpecialWeaponComboController>();
    controller.comboEffectTriggers = {{1, {&burst}}};
    // Its object has no weapon, so there is no name to compare a combo with.
    auto& orphan = Object("Orphan").Add<SpecialWeaponComboController>();
    Frames(1);
    EXPECT_FALSE(orphan.comboAllowed);
    // The multiplier 3 would satisfy the trigger at 1; only the weapon name keeps the burst off.
    controller.OnCombo(Info{N::Glock, 3, nullptr});
    EXPECT_FALSE(burst.IsActive());
    Frames(1);  // a show within 0.01 s of the last meter call is dropped
    controller.OnCombo(Info{N::Knife, 1, nullptr});
    EXPECT_TRUE(burst.IsActive());
    EXPECT_TRUE(combos.ComboPanel->ActiveSelf());
    EXPECT_EQ(combos.ComboMeterText->GetText(), "X1 COMBO with Knife");

    // Holstered, the knife's controller leaves the meter to the weapon in hand.
    at.SetActive(false);
    Frames(1);
    // The panel is still up from the knife's combo. An active controller might put it away for a
    // foreign weapon, but an inactive one must not touch it.
    controller.OnCombo(Info{N::Glock, 3, nullptr});
    EXPECT_TRUE(combos.ComboPanel->ActiveSelf());
    at.SetActive(true);
    controller.OnPlayerEnterVehicle(true);
    EXPECT_FALSE(burst.IsActive()) << "a vehicle change stops every effect";
}
