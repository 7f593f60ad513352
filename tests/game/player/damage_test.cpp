// Damage entry, resistance, death, healing and regeneration.
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/npc/entity_manager.h"
#include "game/player/hit_entity.h"
#include "game/player/stat_displays.h"
#include "player_fixture.h"

using namespace Game;
using engine::Vec3;

namespace {

// Counts calls instead of drawing, which lets a test tell a plain refresh from a signalled change.
class CountingDisplay : public CharacterStatDisplay {
public:
    int refreshes = 0, changes = 0;
    void UpdateDisplayValue() override { ++refreshes; }
    void OnChanged(float) override { ++changes; }
};

class DamageTest : public test::PlayerFixture {
protected:
    HitEntity& Entity() {
        auto& e = Object("Target").Add<HitEntity>();
        // Initialization comes before the listeners are added because it drops those of DiedEvent;
        // the other way round, deaths would stay 0. All entities of a test report into the same
        // two counters.
        e.Initialization();
        e.DamageEvent.AddUnowned([this](float d, engine::Ref<HitEntity>) { damageEvents.push_back(d); });
        e.DiedEvent.AddUnowned([this] { ++deaths; });
        return e;
    }
    void Hit(HitEntity& e, DamageType type, float damage, float reduction = 0) {
        e.OnHit(type, nullptr, damage, Vec3{0}, Vec3{0, 0, 1}, reduction);
    }
    std::vector<float> damageEvents;
    int deaths = 0;
};

}  // namespace

TEST(Defence, ReadsTheLastRecordWritesTheFirstAndClampsToItsLimits) {
    Defence d;
    // With two records of one type, the write of 0.4 lands in the first while reads still come
    // from the second, so GetValue keeps returning 0.6.
    d.defencePrimitives = {{DamageType::Bullet, 0.2f}, {DamageType::Bullet, 0.6f}};
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Bullet), 0.6f);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Water), 0);
    d.SetValue(DamageType::Bullet, 0.4f);
    EXPECT_FLOAT_EQ(d.defencePrimitives[0].DefenceMultiplier, 0.4f);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Bullet), 0.6f);
    // No record exists yet for these types, so SetValue also has to create one; the values 3 and
    // -1 then read back as 1 and 0.
    d.SetValue(DamageType::Energy, 3);
    d.SetValue(DamageType::Explosion, -1);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Energy), 1);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Explosion), 0);
}

TEST(Defence, SumsLimitsAndMultipliersAndScalesWithinTheLimits) {
    Defence a, b;
    a.SetValue(DamageType::Bullet, 0.8f);
    b.SetValue(DamageType::Bullet, 0.8f);
    b.SetValue(DamageType::MeleeHit, 0.5f);
    Defence sum = a + b;
    // The upper limits add up to 2, so 0.8 + 0.8 is kept as 1.6. A type found in only one operand
    // counts as 0 in the other.
    EXPECT_FLOAT_EQ(sum.MaxLimit, 2);
    EXPECT_FLOAT_EQ(sum.GetValue(DamageType::Bullet), 1.6f);
    EXPECT_FLOAT_EQ(sum.GetValue(DamageType::MeleeHit), 0.5f);
    Defence scaled = b * 4;
    // Scaling leaves the limit at 1, so 0.8 * 4 = 3.2 and 0.5 * 4 = 2 are both cut to 1.
    EXPECT_FLOAT_EQ(scaled.GetValue(DamageType::Bullet), 1);
    EXPECT_FLOAT_EQ(scaled.GetValue(DamageType::MeleeHit), 1);
    EXPECT_FLOAT_EQ(a.GetValue(DamageType::Bullet), 0.8f);  // operands untouched
}

TEST_F(DamageTest, ResistanceLessTheAttackersReductionScalesTheHit) {
    struct Row {
        float multiplier, reduction, damage, expectedLoss;
    };
    // The loss is the damage times 1 - r, where r is the multiplier less the reduction and at
    // least 0. For 0.5 and 0.2, r is 0.3 and 30 becomes 21; 0.3 less 0.5 counts as 0.
    const Row rows[] = {
        {0, 0, 30, 30},        // no record resists nothing
        {0.5f, 0, 30, 15},     // half
        {0.5f, 0.2f, 30, 21},  // r = 0.3
        {0.3f, 0.5f, 30, 30},  // a reduction above the multiplier does full damage, never more
        {1, 0, 30, 0},         // a multiplier of 1 stops the type
    };
    for (const Row& r : rows) {
        // A new entity per row starts at full health, so the loss can be read as 100 less what is
        // left.
        HitEntity& e = Entity();
        e.Defence.SetValue(DamageType::Bullet, r.multiplier);
        Hit(e, DamageType::Bullet, r.damage, r.reduction);
        EXPECT_FLOAT_EQ(100 - e.Health.Current, r.expectedLoss) << r.multiplier << " " << r.reduction;
        EXPECT_FLOAT_EQ(e.LastDamage, r.expectedLoss);
        EXPECT_EQ(e.LastDamageType, DamageType::Bullet);
    }
}

TEST_F(DamageTest, AKillingBlowDiesOnceBeforeItsDamageEventAndLaterHitsAreIgnored) {
    HitEntity& e = Entity();
    bool deadSeenByDamageEvent = false;
    // Records the flag from inside the event, which proves that death is already set when damage
    // listeners run.
    e.DamageEvent.AddUnowned([&](float, engine::Ref<HitEntity>) { deadSeenByDamageEvent = e.Dead; });
    Hit(e, DamageType::MeleeHit, 150);
    EXPECT_TRUE(e.IsDead());
    EXPECT_TRUE(deadSeenByDamageEvent);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(e));
    Hit(e, DamageType::MeleeHit, 10);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damageEvents.size(), 1u);

    // Resurrection restores full health and also takes the entity off the manager's list of killed
    // ones.
    e.Resurrect();
    EXPECT_FALSE(e.IsDead());
    EXPECT_FLOAT_EQ(e.Health.Current, 100);
    EXPECT_FALSE(EntityManager::Instance().EntityWasKilled(e));
}

TEST_F(DamageTest, DieDealsTwiceTheHealthAsInstantDamage) {
    HitEntity& survivor = Entity();
    // Die deals 200 to an entity with 100 health and goes through resistance. At 0.6 only 80 gets
    // through and it lives; at 0.5 exactly 100 does, which kills.
    survivor.Defence.SetValue(DamageType::Instant, 0.6f);
    survivor.Die();
    EXPECT_FALSE(survivor.IsDead());
    HitEntity& half = Entity();
    half.Defence.SetValue(DamageType::Instant, 0.5f);
    half.Die();
    EXPECT_TRUE(half.IsDead());
}

TEST_F(DamageTest, AnImmortalEntityRecordsTheHitButLosesNothingAndRaisesNothing) {
    HitEntity& e = Entity();
    e.Immortal = true;
    int hitEvents = 0;
    e.OnHitEvent.AddUnowned([&](engine::Ref<HitEntity>) { ++hitEvents; });
    Hit(e, DamageType::Explosion, 500);
    EXPECT_FLOAT_EQ(e.Health.Current, 100);
    // The damage is recorded although no health is lost, so LastDamage alone does not show that an
    // entity was hurt.
    EXPECT_FLOAT_EQ(e.LastDamage, 500);
    EXPECT_EQ(hitEvents, 0);
    EXPECT_TRUE(damageEvents.empty());
    e.Die();
    EXPECT_FALSE(e.IsDead());
}

TEST_F(DamageTest, InitialisationDropsDiedListenersButKeepsResurrectionOnes) {
    HitEntity& e = Entity();
    int resurrections = 0;
    e.ResurrectedEvent.AddUnowned([&] { ++resurrections; });
    // The second call drops the death counter added by Entity(), so the death below goes unheard
    // while the resurrection listener still fires.
    e.Initialization();
    e.Die();
    EXPECT_EQ(deaths, 0);
    e.Resurrect();
    EXPECT_EQ(resurrections, 1);
}

TEST_F(DamageTest, HealthPickupsHealOnlyTheLivingAndHurt) {
    HitEntity& e = Entity();
    Hit(e, DamageType::Bullet, 40);
    // Returns false although it heals from 60 to 85, so the result cannot be read as "healed".
    EXPECT_FALSE(e.OnHealthPickUp(25));
    EXPECT_FLOAT_EQ(e.Health.Current, 85);
    e.Die();
    e.OnHealthPickUp(25);
    EXPECT_FLOAT_EQ(e.Health.Current, 0);
}

TEST_F(DamageTest, ChangeClampsAndSignalsWhileSetAmountAndRegenerationDoNot) {
    auto& display = Object("Bar").Add<CountingDisplay>();
    CharacterStat stat("Stamina", 100);
    stat.StatDisplay = display;
    stat.Setup(90, 100);
    // 90 + 1000 stops at 100 and 100 - 1000 at 0, with one signal for each call however much was
    // cut off.
    stat.Change(1000);
    EXPECT_FLOAT_EQ(stat.Current, 100);
    stat.Change(-1000);
    EXPECT_FLOAT_EQ(stat.Current, 0);
    EXPECT_EQ(display.changes, 2);
    stat.SetAmount(10);
    EXPECT_EQ(display.changes, 2);
    // SetAmount still hands the new value to the display; it only skips OnChanged.
    EXPECT_FLOAT_EQ(display.current, 10);
}

TEST_F(DamageTest, RegenerationFollowsTheCurrentRateAndRefreshesOnceASecond) {
    auto& display = Object("Bar").Add<CountingDisplay>();
    CharacterStat stat("Stamina", 100);
    stat.StatDisplay = display;
    stat.Setup(0, 100);
    const int afterSetup = display.refreshes;

    stat.RegenPerSecond = 0;
    // A rate of 0 must not even refresh the display.
    for (int i = 0; i < 100; ++i) stat.DoFixedUpdate();
    EXPECT_FLOAT_EQ(stat.Current, 0);
    EXPECT_EQ(display.refreshes, afterSetup);

    stat.RegenPerSecond = 1;
    // A hundred steps make two seconds, so one step is 0.02 s and adds 0.02 at a rate of 1.
    for (int i = 0; i < 100; ++i) stat.DoFixedUpdate();  // two seconds of physics steps
    EXPECT_NEAR(stat.Current, 2, 1e-4);
    EXPECT_EQ(display.refreshes - afterSetup, 2);  // first step, then one second later

    // The rate is read at each step, so a new one works without another Setup: one second at 2
    // lifts the value from 2 to 4.
    stat.RegenPerSecond = 2;
    for (int i = 0; i < 50; ++i) stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 4, 1e-4);

    // Setup refreshes the display itself, so the count is taken after it. A full stat then neither
    // grows nor refreshes.
    stat.Setup(100, 100);
    const int atMax = display.refreshes;
    for (int i = 0; i < 100; ++i) stat.DoFixedUpdate();
    EXPECT_EQ(display.refreshes, atMax);
    EXPECT_FLOAT_EQ(stat.Current, 100);
}

TEST_F(DamageTest, ABarShowsTheShareAndALabelTheWholeNumber) {
    auto& barObject = Object("HealthBar");
    auto& slider = barObject.Add<engine::ui::Slider>();
    auto& bar = barObject.Add<StatBar>();
    bar.fillAmountPercent = 0.5f;
    auto& label = Object("HealthText");
    auto& text = label.Add<engine::ui::Text>();
    auto& number = label.Add<StatText>();
    CharacterStat health("Health", 200);
    health.StatDisplay = bar;
    health.Setup(150, 200);
    // The share 150 / 200 = 0.75 is scaled by fillAmountPercent, so a full stat would fill half
    // the slider.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f * 0.75f);
    health.StatDisplay = number;
    health.Setup(37.4f, 200);
    EXPECT_EQ(text.GetText(), "37");
    // Rounding halves to the even number would show 36 here.
    health.Setup(36.5f, 200);  // a half rounds up, as the game's whole-number format does
    EXPECT_EQ(text.GetText(), "37");
}
