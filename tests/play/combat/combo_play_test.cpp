// Combos in the city: the hero clubs passers-by one after another with the bat; the chain shows on the combo meter,
// the bat's own chain makes it hit harder, and the overall chain makes the hero faster until the buff runs out.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/combat/combo_buffs.h"
#include "game/combat/combo_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/npc/base_status_npc.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace Key = engine::Key;

namespace {
constexpr float kReach = 1.0f;    ///< m between the hero and whom he clubs
constexpr int kVictims = 2;       ///< kills that start the speed buff
constexpr double kPerVictim = 8;  ///< s of swinging at one passer-by at most

Game::HumanoidStatusNPC* NearestStanding(play::Play& p, const engine::Vec3& from) {
    Game::HumanoidStatusNPC* best = nullptr;
    float bestDistance = 0;
    for (auto* npc : p.Engine().FindObjectsOfType<Game::HumanoidStatusNPC>()) {
        if (!npc->Owner().ActiveInHierarchy() || npc->IsDead()) continue;
        const float d = glm::length(npc->Owner().Position() - from);
        if (!best || d < bestDistance) best = npc, bestDistance = d;
    }
    return best;
}

/// Puts the hero in the passer-by's way, facing him: one who runs from the first blow runs into the next swing
/// instead of out of its reach.
void Face(play::Play& p, Game::Player& hero, const engine::SceneObject& target) {
    const engine::Vec3 at = target.Position();
    engine::Vec3 away = engine::Flat(target.Forward());
    away = glm::length(away) > 0.01f ? engine::Normalized(away) : engine::Vec3{0, 0, -1};
    hero.Teleport(at + away * kReach + engine::Vec3{0, 0.05f, 0}, engine::LookRotation(-away));
    p.Frames(2);
}

/// Swings at one passer-by with the Fire control until he falls; false when he outlasted the limit.
bool ClubDown(play::Play& p, Game::Player& hero, Game::HumanoidStatusNPC& npc) {
    for (double spent = 0; !npc.IsDead() && spent < kPerVictim; spent += 0.8) {
        Face(p, hero, npc.Owner());
        p.KeyDown(Key::F);
        p.Seconds(0.35);
        p.KeyUp(Key::F);
        p.Seconds(0.45);
    }
    return npc.IsDead();
}

template <class T>
T* BuffOf(Game::Player& hero) {
    engine::SceneObject* carrier = hero.Owner().Find("CombosPlaceholder");
    if (!carrier)
        if (auto* combos = Game::ComboManager::Instance()) carrier = combos->Owner().Find("CombosPlaceholder");
    return carrier ? carrier->Get<T>() : nullptr;
}
}  // namespace

TEST(ComboPlay, ClubbingPasserbyInARowShowsTheChainAndTheHeroRunsFasterUntilTheBuffEnds) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1.5);
    Game::Player& hero = play::Hero(p);
    p.Press(Key::Z);  // fists -> bat
    p.Frames(3);
    auto* weapons = hero.Owner().Get<Game::WeaponController>();
    ASSERT_EQ(weapons->CurrentWeapon()->WeaponNameInList, Game::WeaponNameList::Bat);
    auto* speed = BuffOf<Game::SpeedBurstCombo>(hero);
    ASSERT_NE(speed, nullptr) << "the hero's combo buffs are in the city";
    Game::AnimationController& motion = *hero.animController;
    const float baseSpeed = motion.moveSpeedMultiplier;
    EXPECT_FALSE(engine::ui::LocateControl("ComboPanel").visible) << "no chain, no meter";

    const float batDamage = weapons->CurrentWeapon()->Damage;
    for (int i = 0; i < kVictims; ++i) {
        ASSERT_TRUE(p.Until(5, [&] { return NearestStanding(p, hero.Owner().Position()) != nullptr; }));
        Game::HumanoidStatusNPC* npc = NearestStanding(p, hero.Owner().Position());
        ASSERT_TRUE(ClubDown(p, hero, *npc)) << "victim " << i << ": " << p.Describe();
    }
    p.Frames(2);
    auto* combos = Game::ComboManager::Instance();
    ASSERT_NE(combos, nullptr);
    // An officer who comes for the hero may fall to the same swings: each kill in the row counts.
    const int chain = combos->OverallComboInfo().ComboMultiplier;
    EXPECT_GE(chain, kVictims);
    EXPECT_EQ(combos->ComboMeterText->GetText(), "X" + std::to_string(chain) + " COMBO with Bat");
    EXPECT_TRUE(engine::ui::LocateControl("ComboPanel").visible) << p.Describe();
    EXPECT_TRUE(speed->IsActive()) << "the second kill in a row starts the speed buff";
    EXPECT_GT(motion.moveSpeedMultiplier, baseSpeed);
    EXPECT_GT(weapons->CurrentWeapon()->Damage, batDamage) << "the bat's own chain makes it hit harder";
    p.Hold(Key::W, 0.6);
    p.Picture("combo_speed_buff");

    // The buff lasts its time, then the hero's pace and the bat's blow are his own again.
    ASSERT_TRUE(p.Until(speed->EffectDuration + 1, [&] { return !speed->IsActive(); }));
    EXPECT_FLOAT_EQ(motion.moveSpeedMultiplier, baseSpeed);
}
