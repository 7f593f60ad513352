// The body armour and the health kits a player bought, met where a crew opens fire on him.
#include <gtest/gtest.h>

#include <string>

#include "content/catalogue/catalogue.h"
#include "content/city/city_plan.h"
#include "engine/scene/scene_object.h"
#include "game/items/kits.h"
#include "game/player/player.h"
#include "game/shop/shop_manager.h"
#include "play/harness/play.h"

using play::Hero;
using play::Play;

namespace {

std::string Stored(const std::string& content, const char* type) {
    return R"({"$content":)" + content + R"(,"$type":")" + type + R"("})";
}

/// A player who left his last run in full armour with one health kit in stock.
play::PlayOptions ArmouredWithAKit() {
    play::PlayOptions o = play::InGame();
    o.arrange = [](engine::Store& prefs, engine::Store&) {
        prefs.SetString("v1_3_BodyArmor", Stored("100.0", "System.Single"));
        prefs.SetString("v1_3_BoughtItemsKeysLength", Stored("1", "System.Int32"));
        prefs.SetString("v1_3_BoughtItemsKeys0",
                        Stored(std::to_string(Content::Catalogue::Ids::HealthKit), "System.Int32"));
        prefs.SetString("v1_3_BoughtItemsValuesLength", Stored("1", "System.Int32"));
        prefs.SetString("v1_3_BoughtItemsValues0", Stored("1", "System.Int32"));
    };
    return o;
}

int HealthKits() { return Game::ShopManager::GetBIValue(Content::Catalogue::Ids::HealthKit, false); }

}  // namespace

TEST(HeroKitsPlay, AtTheHangoutHisArmourTakesTheCrewsFireAndAKitKeepsHimStanding) {
    Play p(ArmouredWithAKit());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    auto* armour = Game::PowerShield::BodyArmorManager::Instance();
    ASSERT_NE(armour, nullptr);
    ASSERT_FLOAT_EQ(armour->BodyArmor.Current, 100) << "the armour he left in";
    ASSERT_EQ(HealthKits(), 1);

    // Across the street from the crew, in their sight.
    const engine::Vec3 hangout = Content::City::Place("GangHangout").Point;
    hero.Teleport(hangout + engine::Vec3{-14, 0.1f, 0}, engine::LookRotation(engine::Vec3{1, 0, 0}));
    float lowestHealthInArmour = hero.Health.Max;
    ASSERT_TRUE(p.Until(30,
                        [&] {
                            if (armour->BodyArmor.Current > 0)
                                lowestHealthInArmour = std::min(lowestHealthInArmour, hero.Health.Current);
                            return armour->BodyArmor.Current < 100 && hero.LastDamageType == Game::DamageType::Bullet;
                        }))
        << "armour " << armour->BodyArmor.Current << p.Describe();
    p.Picture("hero_kits_armour_hit");
    EXPECT_FLOAT_EQ(hero.Health.Current, hero.Health.Max) << "the armour took the shot";

    // Worn through and hurt, the next shot that would kill him spends the kit instead.
    armour->BodyArmor.Setup(0, armour->BodyArmor.Max);  // arranged: an earlier fight wore it through
    hero.Health.Setup(5, hero.Health.Max);
    ASSERT_TRUE(p.Until(30, [&] { return HealthKits() == 0 || hero.Dead; })) << p.Describe();
    EXPECT_FALSE(hero.Dead) << "killed by " << int(hero.LastDamageType) << " with a kit in stock";
    EXPECT_GT(hero.Health.Current, hero.Health.Max / 2) << "healed in full by the kit";
    EXPECT_EQ(lowestHealthInArmour, hero.Health.Max) << "no hit reached his health through the armour";
}
