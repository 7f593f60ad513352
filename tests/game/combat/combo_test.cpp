// Kill combos: the overall and the weapon chain, their window, and what does not count.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/scene/scene_object.h"
#include "game/combat/combo_manager.h"
#include "game/core/quality_manager.h"
#include "game/player/hit_entity.h"

using namespace Game;
using N = WeaponNameList;

namespace {
// Feeds kills to a ComboManager and compares its two multipliers: one grows with any kill in time,
// the other only while the weapon stays the same. Manager builds one with a fixed window, and Kill
// lets the gap pass before it hands in a fresh victim marked with what killed it. Gaps become
// frames at 30 a second and have to stay under the window for a chain to go on. The automatic
// window and the reset of a reused victim are checked without these helpers.
class ComboTest : public test::PlayerFixture {
protected:
    ComboManager& Manager(float window) {
        auto& m = Object("Combos").Add<ComboManager>();
        // Both fields are set before the first frame, so the manager starts up with the fixed
        // window.
        m.AutoCalculateMaxTime = false;
        m.MaxTimeBetweenKills = window;
        Frames(1);
        return m;
    }
    /// A victim killed by the named weapon or ability, `after` seconds after the last.
    void Kill(ComboManager& m, N by, double after) {
        // Adding 0.5 rounds to the nearest frame: 1 s makes 30 frames, and 0 makes none, a kill at
        // the same moment.
        Frames(static_cast<int>(after * 30 + 0.5));
        auto& victim = Object("Victim").Add<HitEntity>();
        victim.KilledByAbillity = by;
        m.ComboCount(victim);
    }
};
}  // namespace

TEST_F(ComboTest, KillsWithinTheWindowGrowBothChainsAndAnotherWeaponStartsItsOwn) {
    ComboManager& m = Manager(3);
    std::vector<int> overall, weapon;
    // The listeners keep the whole history, which the getters cannot show; a doubled or missing
    // event would change these lists.
    m.OverallComboEvent.Add(m, [&](const ComboManager::ComboInfo& i) { overall.push_back(i.ComboMultiplier); });
    m.WeaponComboEvent.Add(m, [&](const ComboManager::ComboInfo& i) { weapon.push_back(i.ComboMultiplier); });
    struct Row {
        N by;
        double after;  ///< s since the previous kill
        int overall, weapon;
    };
    // The Glock takes the overall chain on to 4 while its own starts at 1. An ability such as
    // SuperKick counts as a weapon of its own.
    const Row rows[] = {{N::Knife, 0, 1, 1}, {N::Knife, 1, 2, 2},     {N::Knife, 1, 3, 3},
                        {N::Glock, 1, 4, 1}, {N::SuperKick, 1, 5, 1}, {N::SuperKick, 1, 6, 2}};
    for (const Row& r : rows) {
        Kill(m, r.by, r.after);
        EXPECT_EQ(m.OverallComboInfo().ComboMultiplier, r.overall) << static_cast<int>(r.by);
        EXPECT_EQ(m.WeaponComboInfo().ComboMultiplier, r.weapon);
        EXPECT_EQ(m.WeaponComboInfo().WeaponNameInList, r.by);
    }
    EXPECT_EQ(overall, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(weapon, (std::vector<int>{1, 2, 3, 1, 1, 2}));
    // Past the window the chains are emptied, and the next kill starts over.
    Frames(4 * 30);
    // The 120 frames above make 4 s against a window of 3.
    EXPECT_EQ(m.OverallComboInfo().ComboMultiplier, 0);
    EXPECT_EQ(m.WeaponComboInfo().WeaponNameInList, N::None);
    Kill(m, N::Knife, 0);
    EXPECT_EQ(m.OverallComboInfo().ComboMultiplier, 1);
}

TEST_F(ComboTest, TheWindowIsNinetySecondsOverThePedestrianCountInWholeSeconds) {
    struct Row {
        int pedestrians;
        float window;  ///< s
    };
    // Fractions are cut off, not rounded: 90 / 4 = 22.5 gives 22, and 90 / 7 = 12.86 gives 12.
    for (const Row& r : {Row{4, 22}, Row{7, 12}, Row{10, 9}}) {
        // The count is static and has to be in place before the manager's first frame.
        QualityManager::SetCountPedestrians(r.pedestrians);
        auto& m = Object("Combos").Add<ComboManager>();
        Frames(1);
        EXPECT_FLOAT_EQ(m.Window(), r.window) << r.pedestrians;
        engine->Destroy(m.Owner());
        Frames(1);
    }
}

TEST_F(ComboTest, ABodyHandedOutAgainForgetsTheAbilityThatKilledIt) {
    auto& victim = Object("Pooled").Add<HitEntity>();
    victim.KilledByAbillity = N::SuperKick;
    // ComboCount takes the weapon from this field, so a leftover value would credit the next death
    // to the kick.
    victim.Initialization();
    EXPECT_EQ(victim.KilledByAbillity, N::None);
}
