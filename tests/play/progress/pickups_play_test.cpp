// Pickups and collectibles in the city, taken by walking over them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/object_respawner.h"
#include "game/hud/small_widgets.h"
#include "game/hud/ui_game.h"
#include "game/items/achievement_screens.h"
#include "game/items/achievements.h"
#include "game/items/collections.h"
#include "game/items/pickups.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/shop/daily_bonuses.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

using engine::Vec3;
using play::Hero;
using play::InGame;
using play::Play;
using play::Walker;
using Collections = Game::GlobalComponent::CollectionPickUpsManager;

namespace {

// Goes by object name and gives the first match, or null when no spot carries the name, so callers
// assert on the result before they use it.
Game::GlobalComponent::ObjectRespawner* Respawner(Play& p, const std::string& name) {
    for (auto* r : p.Engine().FindObjectsOfType<Game::GlobalComponent::ObjectRespawner>(true))
        if (r->Owner().Name() == name) return r;
    return nullptr;
}

}  // namespace

TEST(PickupsPlay, MoneyByTheStartIsTakenByWalkingOverIt) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p));
    auto* spot = Respawner(p, "StartMoney0");
    ASSERT_NE(spot, nullptr);
    // Fetched before the walk because the spot gives null once the money is taken, while the
    // checks at the end still need the object itself.
    auto* money = spot->ControlledObject();
    ASSERT_NE(money, nullptr);
    p.Picture("pickup_money_ahead");
    const int before = Game::PlayerInfoManager::Money();
    Walker walk(p);
    // The walk ends on any change of the balance, not only a rise; the bounds below then judge the
    // amount.
    ASSERT_TRUE(walk.To(money->Position(), 10, 0.3f, [&] { return Game::PlayerInfoManager::Money() != before; }))
        << walk.Where();
    const int gained = Game::PlayerInfoManager::Money() - before;
    // Both ends count: a gain of 90 passes and so does 143, which is 130 plus a tenth of it.
    EXPECT_GE(gained, 90);
    EXPECT_LE(gained, 130 + 13);  // the most a VIP bonus adds
    EXPECT_EQ(spot->ControlledObject(), nullptr);
    EXPECT_FALSE(money->ActiveInHierarchy());
}

TEST(PickupsPlay, ACollectibleOnASidewalkCornerCountsTowardsItsSet) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    auto* collections = Collections::Instance();
    ASSERT_NE(collections, nullptr);
    // The totals are the size of each set, read before anything is taken, so they don't depend on
    // the walk below.
    EXPECT_EQ(collections->Total(Collections::CollectionTypes::Biceps), 10);
    EXPECT_EQ(collections->Total(Collections::CollectionTypes::Rope), 10);
    EXPECT_EQ(collections->Total(Collections::CollectionTypes::Hook), 10);

    auto* spot = Respawner(p, "Biceps0");
    ASSERT_NE(spot, nullptr);
    // The place comes from the spot and not from its pickup, which may not exist until the hero is
    // near.
    const Vec3 at = spot->Owner().Position();
    // The play starts a few steps away: the corner is across the city from the start.
    Game::Player& hero = Hero(p);
    // Puts him five units short of the corner and facing it, so that he still reaches the element
    // on foot.
    hero.Teleport(at + Vec3{0, 0.2f, -5}, engine::LookRotation(Vec3{0, 0, 1}));
    // The sector round the corner comes in and the respawner places its element.
    ASSERT_TRUE(p.Until(6, [&] { return spot->ControlledObject() != nullptr; }));
    p.Picture("pickup_collectible_ahead");
    Walker walk(p);
    // Waits for exactly one, which relies on a save where none of this set has been taken.
    ASSERT_TRUE(walk.To(at, 10, 0.3f, [&] { return collections->Taken(Collections::CollectionTypes::Biceps) == 1; }))
        << walk.Where();
    p.Seconds(0.5);
    p.Picture("pickup_collectible_taken");
    EXPECT_EQ(spot->ControlledObject(), nullptr);
    // An empty spot alone would prove little, since it may also hold nothing before its sector
    // comes in; the flag tells a taken element from an absent one.
    EXPECT_TRUE(spot->isTaken);
}

namespace {

// Counts only rows that are active together with all their parents, so rows of a closed panel add
// nothing.
int ListedRows(Play& p) {
    int rows = 0;
    for (auto* row : p.Engine().FindObjectsOfType<Game::GameAchievements::AchievementPanelItem>())
        if (row->Owner().ActiveInHierarchy()) ++rows;
    return rows;
}

}  // namespace

// The save stands one short of the target, so a single death takes the counter from 19 to 20.
TEST(AchievementsPlay, TheTwentiethKnockoutEarnsItsAchievementWhichTheListsShowAsDone) {
    play::PlayOptions o = InGame();
    // This replaces any arrangement the options already had, and it is set before Play is built
    // from them.
    o.arrange = [](engine::Store& prefs, engine::Store&) {  // a player who has been knocked out 19 times
        prefs.SetString(
            "v1_3_Bounce Back",
            R"({"isDone":false,"achiveCounter":19,"achiveTarget":20,"$type":"Achievement+SaveLoadAchievmentStruct"})");
    };
    Play p(o);
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    ASSERT_TRUE(p.Tap("PauseButton"));
    ASSERT_TRUE(p.Tap("AchievementsButton"));
    p.Seconds(0.5);
    EXPECT_EQ(ListedRows(p), 11);
    p.Picture("achievements_list");
    // The list and then the pause menu are left before the fall, so that the hero drops in the
    // running game.
    ASSERT_TRUE(p.Tap("Close"));
    ASSERT_TRUE(p.Tap("Resume"));

    Game::Player& hero = Hero(p);
    // Lifts him 70 units with his facing kept; the drop is what kills him, so the wait below
    // covers the whole fall.
    hero.Teleport(hero.Owner().Position() + Vec3{0, 70, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(8, [&] { return hero.Dead; }));
    // The HUD's achievement notice, not any other panel that closes itself.
    engine::SceneObject* notice = Game::UI::UIGame::Instance()->achievmentUI.TryGet();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(p.Until(15, [&] { return notice->ActiveInHierarchy(); }));
    p.Picture("achievement_notice");
    Game::Achievement* earned = nullptr;
    // Stays null if the search finds none; with several, the last one found would be checked.
    for (auto* a : p.Engine().FindObjectsOfType<Game::DieAchievment>()) earned = a;
    ASSERT_NE(earned, nullptr);
    EXPECT_TRUE(earned->IsDone());
}

TEST(DailyBonusPlay, TheFirstDayOffersTheFirstBonusOnceAndTakingItPaysAndClosesThePanel) {
    play::PlayOptions o = play::NewPlayer();
    o.dailyBonus = true;
    Play p(o);
    ASSERT_TRUE(play::EnterCity(p));
    auto* bonuses = Game::DailyBonusesManager::Instance();
    ASSERT_NE(bonuses, nullptr);
    ASSERT_TRUE(bonuses->m_Panel->ActiveInHierarchy());
    ASSERT_NE(bonuses->currentSelected.TryGet(), nullptr);
    EXPECT_EQ(bonuses->currentSelected->BonusID, 0);
    p.Picture("daily_bonus_panel");
    // Read with the panel open and before the tap, so the difference is the bonus alone.
    const int money = Game::PlayerInfoManager::Money();
    ASSERT_TRUE(p.Tap("TakeBonusButton"));
    p.Seconds(0.5);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), money + 500);
    EXPECT_FALSE(bonuses->m_Panel->ActiveInHierarchy());

    p.Restart();  // the same day: nothing more to take
    ASSERT_TRUE(play::EnterCity(p));
    // Fetched anew, as the pointer from before the restart belongs to the earlier run.
    bonuses = Game::DailyBonusesManager::Instance();
    ASSERT_NE(bonuses, nullptr);
    EXPECT_FALSE(bonuses->m_Panel->ActiveInHierarchy());
    // The index went from 0 to 1 when the bonus was taken and outlives the restart, even though no
    // panel is offered.
    EXPECT_EQ(bonuses->currentBonusIndex, 1);
}

TEST(AchievementsPlay, TheMenuListsEveryAchievementFromTheSave) {
    play::PlayOptions o = play::NewPlayer();
    // A copy of the old arrangement is kept because o.arrange is overwritten next; calling
    // o.arrange from inside the new function would call itself without end.
    auto arrangeStart = o.arrange;
    o.arrange = [arrangeStart](engine::Store& prefs, engine::Store& settings) {
        arrangeStart(prefs, settings);
        // Written after the start arrangement, so this entry stands whatever that one stored under
        // the same key.
        prefs.SetString(
            "v1_3_Test Driver",
            R"({"isDone":false,"achiveCounter":2,"achiveTarget":6,"$type":"Achievement+SaveLoadAchievmentStruct"})");
    };
    Play p(o);
    ASSERT_TRUE(p.Until(15, [&] { return p.SceneIs("Menu"); }));
    p.Seconds(1);
    ASSERT_TRUE(p.Tap("AchievementsButton"));
    p.Seconds(0.5);
    EXPECT_EQ(ListedRows(p), 11);
    bool shown = false;
    // The text joins the stored counter and target, 2 and 6. Rows without a status text are
    // skipped, and a match counts only while it is visible.
    for (auto* row : p.Engine().FindObjectsOfType<Game::GameAchievements::AchievementPanelItem>())
        if (row->StatusText && row->StatusText->GetText() == "2 / 6" && row->StatusText->Owner().ActiveInHierarchy())
            shown = true;
    EXPECT_TRUE(shown) << "the stored progress of one achievement";
    p.Picture("achievements_menu");
    ASSERT_TRUE(p.Tap("Close"));
}
