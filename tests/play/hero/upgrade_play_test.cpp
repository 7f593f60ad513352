// Levelling up in the city and spending the point on the upgrade screen, by taps and keys alone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/core/base_profile.h"
#include "game/core/game_layers.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/stats_manager.h"
#include "game/player/upgrade_manager.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Hero;
using play::Play;

namespace {

// Used with the next constant to place the player just short of the level: one thug's kill must
// carry him over it.
constexpr int kExperienceToLevelTwo = 1100;  ///< what leaving level 1 takes
constexpr int kExperienceForAThug = 20;

/// A player who came close to level 2 in an earlier run.
play::PlayOptions NearlyLevelTwo() {
    play::PlayOptions o = play::NewPlayer();
    // Copied before o.arrange is replaced, and captured by value because the new callback is run
    // after this function has returned.
    auto base = o.arrange;
    o.arrange = [base](engine::Store& prefs, engine::Store& settings) {
        // The new player's own setup goes first, so the experience written below is not
        // overwritten by it.
        base(prefs, settings);
        // 1100 - 20 / 2 = 1090, so he starts on level 1 and one kill worth 20 takes him to 1110,
        // past the 1100 needed.
        const int experience = kExperienceToLevelTwo - kExperienceForAThug / 2;
        prefs.SetString("v1_3_ExperiencePlayerInfo",
                        R"({"$content":)" + std::to_string(experience) + R"(,"$type":"System.Int32"})");
    };
    return o;
}

/// A weak thug of a hostile side right in front of the hero, worth a kill's experience.
Game::HitEntity& Thug(Game::Player& hero) {
    const engine::SceneObject& h = hero.Owner();
    engine::SceneObject& thug = h.OwnerScene().CreateRoot("Thug", h.Position() + h.Forward() * 0.75f);
    thug.SetLayer(Game::GameLayers::Character);
    thug.Add<engine::CapsuleCollider>(0.35f, 1.9f, engine::Vec3{0, 0.95f, 0});
    // Kinematic, so neither gravity nor a push moves him out of reach of the fists between
    // punches.
    thug.Add<engine::Rigidbody>().SetKinematic(true);
    auto& entity = thug.Add<Game::HitEntity>();
    entity.Faction = Game::Faction::Gang;
    // Health is 15 of 15, low enough for the few punches the test allows itself.
    entity.Health.Setup(15, 15);
    entity.ExperienceForAKill = kExperienceForAThug;
    return entity;
}

bool Visible(std::string_view control) { return engine::ui::LocateControl(control).visible; }

// Tries the path from each root of each loaded scene and returns the first match, or null when
// there is none. The path starts below the root, so it does not name the root itself.
engine::SceneObject* ObjectAt(Play& p, const std::string& path) {
    for (engine::Scene* s : p.Engine().LoadedScenes())
        for (engine::SceneObject* r : s->Roots())
            if (engine::SceneObject* o = r->Find(path)) return o;
    return nullptr;
}

// Shared prefix of the health row: the test appends "/Value" for its text and "/Level" for its
// bar.
constexpr const char* kHealthRow = "Canvas/Game/UpgradePanel/Pages/BodyPage/Stat0";

}  // namespace

TEST(HeroProgressPlay, AKillLevelsHimUpAndTheBoughtUpgradeOutlivesARestart) {
    Play p(NearlyLevelTwo());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_EQ(Game::PlayerInfoManager::Level(), 1);
    EXPECT_FALSE(Visible("LevelUpButton")) << "no points to spend yet";
    Game::Player& hero = Hero(p);
    // Kept from before the level-up, as the baseline for both the number the row shows and the
    // rise after buying.
    const float healthBefore = hero.Health.Max;

    Game::HitEntity& thug = Thug(hero);
    p.Seconds(0.2);
    // Up to six punches of 0.7 s each, about 4.2 s in all, and the loop ends as soon as he is
    // dead. The key is released between punches so that each one is a fresh press.
    for (int punch = 0; punch < 6 && !thug.Dead; ++punch) {
        p.KeyDown(Key::F);
        p.Seconds(0.3);
        p.KeyUp(Key::F);
        p.Seconds(0.4);
    }
    ASSERT_TRUE(thug.Dead) << p.Describe();
    ASSERT_TRUE(p.Until(2, [] { return Game::PlayerInfoManager::Level() == 2; })) << p.Describe();
    EXPECT_EQ(Game::PlayerInfoManager::UpgradePoints(), 1);
    EXPECT_TRUE(p.Until(1, [] { return Visible("Banner"); })) << "the level-up banner shows";
    p.Picture("hero_level_up");
    ASSERT_TRUE(p.Until(1, [] { return Visible("LevelUpButton"); }));

    ASSERT_TRUE(p.Tap("LevelUpButton"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("UpgradePanel"); }));
    p.Picture("hero_upgrade_screen");
    auto shownHealth = [&] {
        // Looks the row up and reads its text on each call, so the same lambda serves before and
        // after the purchase.
        return ObjectAt(p, std::string(kHealthRow) + "/Value")->Get<engine::ui::Text>()->GetText();
    };
    EXPECT_EQ(shownHealth(), engine::FormatFloat(healthBefore));
    // Every shown row's "+" is bright while a point waits, and fades on each row once the last is spent.
    auto signs = [&] {
        std::vector<float> alphas;
        // Rows on pages that are not open are inactive and left out, as are rows without a sign.
        for (auto* row : p.Engine().FindObjectsOfType<Game::UpgradeElement>())
            if (row->Sign && row->Owner().ActiveInHierarchy()) alphas.push_back(row->Sign->Color.w);
        return alphas;
    };
    // The loops over signs() would pass on an empty list, so rows must be there first. More than
    // one is asked for because spending the point has to fade the other rows too, not just the one
    // tapped.
    ASSERT_GT(signs().size(), 1u);
    for (float a : signs()) EXPECT_EQ(a, 1.0f);
    ASSERT_TRUE(p.Tap("Game/UpgradePanel/Pages/BodyPage/Stat0/UpgradeButton"));
    p.Frames(2);
    for (float a : signs()) EXPECT_EQ(a, Game::UpgradeElement::LockedAlpha);
    EXPECT_EQ(Game::StatsManager::GetStat(Game::StatsList::Health), 1);
    EXPECT_EQ(Game::PlayerInfoManager::UpgradePoints(), 0);
    EXPECT_GT(hero.Health.Max, healthBefore) << "the body takes the new level at once";
    EXPECT_EQ(shownHealth(), engine::FormatFloat(hero.Health.Max)) << "the row shows what the new level gives";
    // With no point left a second tap buys nothing.
    ASSERT_TRUE(p.Tap("Game/UpgradePanel/Pages/BodyPage/Stat0/UpgradeButton"));
    p.Frames(2);
    EXPECT_EQ(Game::StatsManager::GetStat(Game::StatsList::Health), 1);
    ASSERT_TRUE(p.Tap("Game/UpgradePanel/BackButton"));
    ASSERT_TRUE(p.Until(1, [] { return !Visible("UpgradePanel"); }));
    EXPECT_FALSE(Visible("LevelUpButton")) << "the last point is spent";
    // Taken before the restart, since the value loaded afterwards must be compared with what the
    // purchase gave in this run.
    const float upgraded = hero.Health.Max;

    p.Restart();
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    EXPECT_EQ(Game::PlayerInfoManager::Level(), 2);
    EXPECT_EQ(Game::PlayerInfoManager::UpgradePoints(), 0);
    // The hero is fetched anew, because the reference taken before the restart belongs to the
    // earlier run.
    EXPECT_FLOAT_EQ(Hero(p).Health.Max, upgraded);
    // The screen shows the bought level from the pause menu too.
    p.Press(Key::Escape);
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Game/PausePanel/Buttons/Upgrades"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("UpgradePanel"); }));
    engine::SceneObject* bar = ObjectAt(p, std::string(kHealthRow) + "/Level");
    ASSERT_NE(bar, nullptr);
    // The bar counts bought levels, so one purchase reads 1, the same number GetStat gave before
    // the restart.
    EXPECT_FLOAT_EQ(bar->Get<engine::ui::Slider>()->Value(), 1);
    p.Picture("hero_upgrade_screen_after_restart");
}

TEST(HeroProgressPlay, EveryTabOfTheUpgradeScreenFitsASmallScreen) {
    play::PlayOptions o = play::InGame();
    // The size goes into the options before Play is built from them, so the game starts at 800 by
    // 480.
    o.size = {800, 480};
    Play p(o);
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(0.5);
    p.Press(Key::Escape);
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Game/PausePanel/Buttons/Upgrades"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("UpgradePanel"); }));
    // The screen opens on Body, as the first test taps a row there without choosing a tab. With
    // Body last, each tap here really changes the page, and the final picture shows Body.
    for (const char* tab : {"Melee", "Guns", "Flight", "Driving", "Defence", "Special", "Body"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(p.Tap(std::string("Game/UpgradePanel/Tabs/") + tab));
        p.Frames(1);
        const auto page = engine::ui::LocateControl(std::string("Game/UpgradePanel/Pages/") + tab + "Page");
        EXPECT_TRUE(page.found && page.visible);
        // Each row of the tab has its stat's picture, name, line and value.
        for (auto* row : p.Engine().FindObjectsOfType<Game::UpgradeElement>()) {
            // The search returns rows from the other tabs as well. Those are inactive, and rows
            // with no stat have nothing to show, so both are skipped.
            if (row->stat == Game::StatsList::none || !row->Owner().ActiveInHierarchy()) continue;
            // Nested inside the tab's trace, so a failure names both the tab and the number of the
            // stat.
            SCOPED_TRACE(static_cast<int>(row->stat));
            EXPECT_TRUE(row->StatImage && row->StatImage->Sprite);
            EXPECT_NE(row->NameText->GetText(), "");
            EXPECT_NE(row->DescriptionText->GetText(), "");
            // The expected text comes from the row's own ShownValue, formatted the same way, so
            // changing a stat's numbers does not break this check.
            EXPECT_EQ(row->ValueText->GetText(), engine::FormatFloat(row->ShownValue().GetStatValue()));
        }
        if (std::string(tab) == "Special") p.Picture("hero_upgrade_screen_small_special");
    }
    p.Picture("hero_upgrade_screen_small");
    EXPECT_TRUE(p.Tap("Game/UpgradePanel/BackButton"));
}

// Money under its save threshold is written by a full save: opening the pause panel is one, so what was earned
// before a pause is on disk even if the game never comes back from it.
TEST(HeroProgressPlay, OpeningThePausePanelStoresMoneyEarnedUnderTheSaveThreshold) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    auto stored = [] {
        // Falls back to -1 when nothing is saved under the key, so a missing entry is not mistaken
        // for a balance of 0.
        return Game::BaseProfile::ResolveValue<int32_t>(Game::PlayerInfoManager::SaveKey(Game::PlayerInfoType::Money),
                                                        -1);
    };
    const int before = Game::PlayerInfoManager::Money();
    // Disk and memory must agree at the start, or the later comparisons with before would prove
    // nothing.
    ASSERT_EQ(stored(), before);
    Game::PlayerInfoManager::Instance->ChangeInfoValue(Game::PlayerInfoType::Money, 500, false);
    // Shows that the 500 is in memory only. Were it already saved here, the last check would pass
    // without the pause panel doing anything.
    ASSERT_EQ(stored(), before) << "a rise under the threshold waits";
    p.Press(Key::Escape);
    p.Frames(2);
    ASSERT_TRUE(Visible("PausePanel"));
    // Nothing but the pause happened since the check above, so the extra 500 on disk comes from
    // the save made on opening the panel.
    EXPECT_EQ(stored(), before + 500);
}
