// The long play's walks across town: a cabinet on the pavement that a walk brushes starts its game, and the
// walker leaves it by its exit and goes on, as a player would.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "game/player/player_interactions_manager.h"
#include "quest_route.h"

using namespace quests;

TEST(RoutePlay, AWalkAlongThePavementThroughTheArcadeCabinetsLeavesTheirGamesAndArrives) {
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    // East of the cabinets, on the line in front of their screens: the way west runs through both triggers.
    const Vec3 cabinet = Content::City::Place("Arcade").Point;
    const Vec3 from = cabinet + Vec3{8, 0.05f, -1.6f}, to = cabinet + Vec3{-9, 0, -1.6f};
    Game::PlayerInteractionsManager::Instance->TeleportPlayerToPosition(from, engine::LookRotation(Vec3{-1, 0, 0}));
    p.Seconds(1);

    Route route(p);
    EXPECT_TRUE(route.Walk(to, 1.0f)) << p.Describe();
    EXPECT_FALSE(Route::InAnArcadeGame());
    EXPECT_TRUE(Hero(p).Owner().ActiveInHierarchy());
    EXPECT_LT(FlatDistance(Hero(p).Owner().Position(), to), 1.5f);
}
