// The hero walks down into a metro station, picks another station on the metro map and comes up there; in flight
// the metro takes no notice of him.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/metro/metro.h"
#include "game/vehicles/metro/metro_panel.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace City = Content::City;
using play::Hero;
using play::InGame;
using play::Play;

namespace {
// Finds a station by its exact object name. An unknown name throws with that name in the message,
// so callers never get a null; they compare the address of the result with the manager's current
// and terminus stations.
Game::Metro& StationAt(std::string_view place) {
    for (const auto& metro : Game::MetroManager::Instance().Metros)
        if (metro->ObjectName() == place) return *metro;
    throw std::out_of_range(std::string(place));
}
}  // namespace

TEST(MetroPlay, HeroWalksDownRidesToAnotherStationAndWalksOutThere) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    ASSERT_TRUE(Game::MetroManager::InstanceExists());
    Game::MetroManager& metro = Game::MetroManager::Instance();
    // The manager must hold exactly one station for each place in the city plan.
    ASSERT_EQ(metro.Metros.size(), City::MetroStationPlaces.size());

    const City::NamedPlace& from = City::Place("MetroTowers");
    const City::MetroStationShape shape = City::MetroStationAt(from);
    // Sets him 4 m west of the station's point, facing east, so the walk to the stair head and
    // down goes straight ahead along +x.
    interactions->TeleportPlayerToPosition(from.Point + engine::Vec3{-4, 0.2f, 0}, engine::Euler({0, 90, 0}));
    p.Seconds(0.5);
    // One star of police attention: the ride loses it.
    Game::FactionsManager::Instance().ChangePlayerRelations(
        Game::Faction::Police,
        -3.0f - Game::FactionsManager::Instance().GetPlayerRelationsValue(Game::Faction::Police));

    play::Walker walk(p);
    ASSERT_TRUE(walk.To(from.Point + engine::Vec3{2, 0, 0}, 10, 1.0f)) << walk.Where();
    p.Seconds(0.3);
    // Checked at the top, before the walk down, where the button has to be on offer.
    ASSERT_TRUE(interactions->GetInMetroButton && interactions->GetInMetroButton->ActiveInHierarchy())
        << "the metro button shows at the stair head";
    // The court is a flat rectangle whose y is the world's z, so the height has to come from the
    // floor separately.
    const engine::Vec3 courtMiddle{shape.Court.Centre().x, shape.FloorY, shape.Court.Centre().y};
    // The extra condition watches for the metro taking him in, which may come before he reaches
    // the middle of the court. No button is pressed: walking down is enough.
    ASSERT_TRUE(walk.To(courtMiddle, 25, 1.0f, [&] { return metro.InMetro; })) << walk.Where();
    walk.Release();
    // Compares addresses, so it must be this very station and not merely one like it.
    EXPECT_EQ(metro.CurrentMetro.TryGet(), &StationAt("MetroTowers"));

    auto* panel = Game::MetroPanel::Instance.TryGet();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(p.Until(25, [&] { return panel->Owner().ActiveInHierarchy(); })) << "the metro map opens";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the game waits on the map";
    EXPECT_TRUE(Game::PlayerInteractionsManager::IsPlayerInMetro());
    // The relation was brought to -3 before the walk by adding the difference: from 2, for
    // instance, the change is -5. Reading 1 here shows that it was reset by the time the map is
    // open.
    EXPECT_FLOAT_EQ(Game::FactionsManager::Instance().GetPlayerRelationsValue(Game::Faction::Police), 1.0f);
    p.Picture("metro_map");

    ASSERT_TRUE(p.Tap("MetroDocks"));
    // The time scale is still 0 here, so the wait is counted in frames.
    p.Frames(2);
    EXPECT_EQ(metro.TerminusMetro.TryGet(), &StationAt("MetroDocks")) << "the first tap chooses";
    EXPECT_TRUE(panel->Owner().ActiveInHierarchy()) << "a first tap only chooses";
    // Tapping the station already chosen confirms it: the panel closes, game time runs again and
    // the hero is moved.
    ASSERT_TRUE(p.Tap("MetroDocks"));
    p.Frames(2);
    EXPECT_FALSE(panel->Owner().ActiveInHierarchy());
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    const City::MetroStationShape docks = City::MetroStationAt(City::Place("MetroDocks"));
    const engine::Vec3 at = hero.Owner().Position();
    // Only x and z are tested, in the court's flat coordinates. He is already there two frames
    // after the tap, while InMetro may stay set until the exit cutscene is over.
    EXPECT_TRUE(docks.Court.Contains({at.x, at.z})) << "arrived at " << at.x << ", " << at.z;
    ASSERT_TRUE(p.Until(10, [&] { return !metro.InMetro; })) << "the exit cutscene ends";
    EXPECT_TRUE(hero.Enabled()) << "the hero has his controls back";
    p.Seconds(0.5);
    p.Picture("metro_arrival");

    // Up the stair and out on the street.
    ASSERT_TRUE(walk.To(City::Place("MetroDocks").Point + engine::Vec3{-3, 0, 0}, 20, 1.0f)) << walk.Where();
    // Confirms by height that he has climbed to the street. Half a metre of slack is left below
    // the sidewalk.
    EXPECT_GT(hero.Owner().Position().y, City::SidewalkY - 0.5f);
    // Going back up through the station must not take him in again.
    EXPECT_FALSE(metro.InMetro);
    EXPECT_FALSE(Game::PlayerInteractionsManager::IsPlayerInMetro());
}

// The counterpart of the ride: the same approach to the same stair, but in flight. The checks on
// flight and height at the end matter as much as those on the metro, for without them a hero who
// landed or passed high above would prove nothing.
TEST(MetroPlay, AHeroFlyingLowOverTheStairHeadGetsNoMetroButtonAndIsNotTakenIn) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    Game::MetroManager& metro = Game::MetroManager::Instance();
    const City::NamedPlace& from = City::Place("MetroTowers");
    const City::MetroStationShape shape = City::MetroStationAt(from);
    hero.Teleport(from.Point + engine::Vec3{-4, 0.2f, 0}, engine::Euler({0, 90, 0}));  // seen from behind, facing east
    p.Seconds(0.5);

    // The cast gives null if the item is missing or is not an ability, and the assertion below
    // catches either.
    auto* flight = dynamic_cast<Game::Items::GameItemAbility*>(
        Game::Items::ItemsManager::Instance()->GetItem(Content::Catalogue::Ids::Fly));
    ASSERT_NE(flight, nullptr);
    // The ability goes in at index 0 before X is pressed; the wait that follows confirms that the
    // press started the flight.
    Game::PlayerAbilityManager::AddAbility(*flight, 0);
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    p.Press(engine::Key::X);
    ASSERT_TRUE(p.Until(1, [&] { return controller->IsSuperFlying(); })) << p.Describe();
    // Low through the stair head's volume and on over the stair.
    bool buttonShown = false;
    p.KeyDown(engine::Key::W);  // the stair runs east, ahead of him
    ASSERT_TRUE(p.Until(8, [&] {
        // Once true it stays true, so a button that shows for a single frame on the way is still
        // caught after he has flown past.
        buttonShown = buttonShown || (interactions->GetInMetroButton && interactions->GetInMetroButton->ActiveSelf());
        // Ends the flight either when the metro takes him or when he is within 4 m of the stair's
        // east end. Success here therefore does not tell which, and InMetro is checked again
        // below.
        return metro.InMetro || hero.Owner().Position().x > shape.Stair.Max.x - 4;
    })) << p.Describe();
    p.KeyUp(engine::Key::W);
    p.Picture("metro_flown_over");
    EXPECT_TRUE(controller->IsSuperFlying());
    EXPECT_LT(hero.Owner().Position().y, City::SidewalkY + 2) << "he flew low enough to meet the stair head";
    EXPECT_FALSE(buttonShown) << "the metro button came up in flight";
    // Checked apart from InMetro, since a station could become the current one without the ride
    // having begun.
    EXPECT_FALSE(metro.CurrentMetro) << "the station became his in flight";
    EXPECT_FALSE(metro.InMetro);
}
