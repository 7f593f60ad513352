// Each achievement earned by playing, from a save that stands one step short of it: paid once, and still done,
// and never paid again, after the game is quit and started again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/catalogue/catalogue.h"
#include "content/city/city_plan.h"
#include "content/people/people.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/hud/ui_game.h"
#include "game/items/achievements.h"
#include "game/items/collections.h"
#include "game/missions/game_event_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/shop/shop_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"
#include "play/shop/shop_play.h"
#include "play/vehicles/start_street.h"

namespace Key = engine::Key;
using engine::Vec3;
using play::Hero;
using play::Play;
using play::Walker;
using Collections = Game::GlobalComponent::CollectionPickUpsManager;

namespace {

using Arrange = std::function<void(engine::Store&)>;

// Wraps a value with its type name: content 9 and type System.Int32 give
// {"$content":9,"$type":"System.Int32"}. The content goes in as it is, so a caller storing text
// must bring the quotes himself, as NameList does.
std::string Stored(const std::string& content, const char* type) {
    return R"({"$content":)" + content + R"(,"$type":")" + type + R"("})";
}

/// An achievement's progress as an earlier run stored it.
Arrange Progress(const std::string& name, int counter, int target) {
    // Captured by copy: the arrangement runs only when the game is set up, long after the name
    // passed in may be gone.
    return [=](engine::Store& prefs) {
        prefs.SetString("v1_3_" + name, R"({"isDone":false,"achiveCounter":)" + std::to_string(counter) +
                                            R"(,"achiveTarget":)" + std::to_string(target) +
                                            R"(,"$type":"Achievement+SaveLoadAchievmentStruct"})");
    };
}

/// A stored list of names of one enumeration, as the car and death lists are kept.
Arrange NameList(const std::string& key, const char* type, const std::vector<std::string>& names) {
    // The key is an achievement's name run together with a list's name, with no space between. One
    // name under "Stunt DoubledeathYouNeed" gives an entry ending in "Length" that holds 1 and an
    // entry ending in "0" that holds "Falling". The type is kept as a bare pointer, so pass a
    // literal.
    return [=](engine::Store& prefs) {
        // The length is written from the same list as the entries, so the two cannot disagree; an
        // empty list stores a length of 0 and no entries.
        prefs.SetString("v1_3_" + key + "Length", Stored(std::to_string(names.size()), "System.Int32"));
        for (size_t i = 0; i < names.size(); ++i)
            prefs.SetString("v1_3_" + key + std::to_string(i), Stored('"' + names[i] + '"', type));
    };
}

// A whole number of the player's, stored under its name followed by "PlayerInfo". The name is kept
// as a pointer until the arrangement runs, so it has to be a literal or live as long.
Arrange Counter(const char* info, int value) {
    return [=](engine::Store& prefs) {
        prefs.SetString(std::string("v1_3_") + info + "PlayerInfo", Stored(std::to_string(value), "System.Int32"));
    };
}

/// A returning player with money to spend, whose save holds what the arrangements say.
play::PlayOptions Returning(std::vector<Arrange> arrangements) {
    play::PlayOptions o = shop_play::With(2000);
    // The shop's own arrangement is copied out before it is replaced, so that the new one can call
    // it first. The extra arrangements run last, in the order given, and win where they write the
    // same key.
    auto start = o.arrange;
    o.arrange = [start, arrangements](engine::Store& prefs, engine::Store& settings) {
        start(prefs, settings);
        prefs.SetString("VersionKey", "1.3");  // a save of this version: nothing for the start to convert
        for (const Arrange& a : arrangements) a(prefs);
    };
    return o;
}

// Throws when there is none, which gtest reports as a failed test, so callers can bind a reference
// without a null check. The tests call it again after a restart and do not keep the old reference.
template <class Kind>
Kind& Find(Play& p) {
    auto* found = p.Engine().FindObjectOfType<Kind>(true);
    if (!found) throw std::runtime_error("no such achievement");
    return *found;
}

// Looks for this very object, by address, among the achievements the event manager keeps. With no
// event manager the answer is false.
bool Active(const Game::Achievement& a) {
    auto* bus = Game::GlobalComponent::Qwest::GameEventManager::TryInstance();
    return bus && std::find(bus->activeAchievements.begin(), bus->activeAchievements.end(), &a) !=
                      bus->activeAchievements.end();
}

/// Done, no longer listening, and named by the HUD's notice (the last one earned when several come at once).
void SeeItEarned(Play& p, const Game::Achievement& a, bool lastEarned = true) {
    // An ASSERT in this helper leaves only the helper, not the test that called it. The wait ends
    // as soon as the achievement is done, so 15 is only the upper limit.
    ASSERT_TRUE(p.Until(15, [&] { return a.IsDone(); })) << a.achievementName << " not earned";
    EXPECT_FALSE(Active(a));
    if (!lastEarned) return;
    engine::SceneObject* notice = Game::UI::UIGame::Instance()->achievmentUI.TryGet();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    auto* name = notice->Find("AchevmentNameText");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Get<engine::ui::Text>()->GetText(), a.achievementName);
}

// Several rewards can come up one after another: each tap is followed by two frames for the next
// to show. It stops as soon as no button is visible, and after three taps at the latest.
void CloseRewards(Play& p) {
    for (int i = 0; i < 3 && shop_play::Visible("Continue"); ++i) {
        p.Tap("Continue");
        p.Frames(2);
    }
}

// A snapshot: the initialisers read the balances at the moment a Wallet is declared, so where a
// test declares one decides which payments its comparison counts.
struct Wallet {
    int money = Game::PlayerInfoManager::Money();
    int gems = Game::PlayerInfoManager::Gems();
};

/// After a quit and a new start the achievement is still done and no longer listens.
template <class Kind>
void StillDoneAfterARestart(Play& p) {
    // The whole game is started anew, so what is checked next can only come from what was saved.
    // The achievement is looked up again in the new run.
    p.Restart();
    shop_play::IntoCity(p);
    Kind& again = Find<Kind>(p);
    EXPECT_TRUE(again.IsDone()) << again.achievementName;
    EXPECT_FALSE(Active(again)) << again.achievementName;
}

// Lifts the hero 70 straight up from where he stands and lets the drop do the rest. He has to be
// dead within 8 seconds.
void Fall(Play& p) {
    Game::Player& hero = Hero(p);
    hero.Teleport(hero.Owner().Position() + Vec3{0, 70, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(8, [&] { return hero.Dead; }));
}

}  // namespace

TEST(AchievementsPlay, TheTenthPurchasePaysItsGemsOnceAndTheEleventhNothing) {
    Play p(Returning({Progress("Regular Customer", 9, 10)}));
    shop_play::IntoCity(p);
    auto& shopper = Find<Game::GetStoreAchievement>(p);
    // Shows that the stored 9 of 10 was taken as unfinished: it must be listening before the
    // purchase can count.
    ASSERT_TRUE(Active(shopper));
    // Taken before the shop is opened, so the ten gems checked below are what came in since.
    const Wallet before;
    shop_play::OpenShopAt(p, "Kits", Content::Catalogue::Ids::HealthKit);
    ASSERT_TRUE(p.Tap("Buy"));
    SeeItEarned(p, shopper);
    p.Picture("achievement_regular_customer");
    // The reward comes up over the shop and stops the game; the notice above it goes all the same.
    p.Seconds(3.5);
    EXPECT_TRUE(shop_play::Visible("Continue"));
    EXPECT_FALSE(Game::UI::UIGame::Instance()->achievmentUI->ActiveInHierarchy());
    EXPECT_TRUE(engine::ui::LocateControl("ShopExit").covered) << "the reward lies under the shop";
    CloseRewards(p);
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), before.gems + 10);
    ASSERT_TRUE(p.Tap("ShopExit"));

    StillDoneAfterARestart<Game::GetStoreAchievement>(p);
    // A fresh snapshot in the new run; the first reward is already in it, so any further gem would
    // show.
    const Wallet later;
    shop_play::OpenShopAt(p, "Kits", Content::Catalogue::Ids::HealthKit);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("ShopExit"));
    // Leaves a late payment time to arrive before the gems are compared.
    p.Seconds(1);
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), later.gems);
    // The counter stays at its target: a finished achievement does not count the eleventh
    // purchase.
    EXPECT_EQ(Find<Game::GetStoreAchievement>(p).achiveParams.achiveCounter, 10);
}

TEST(AchievementsPlay, AFallFromTheRoofsIsTheTwentiethKnockoutAndTheLastWayToGoDownAndPaysBothOnce) {
    Play p(Returning({Progress("Bounce Back", 19, 20), Progress("Stunt Double", 3, 4),
                      NameList("Stunt DoubledeathYouNeed", "SuicideAchievment+DethType", {"Falling"})}));
    // One fall finishes both: it is the twentieth knockout, after 19, and the fourth way to go
    // down, after 3, with "Falling" the one name left in the stored list.
    shop_play::IntoCity(p);
    auto& knockouts = Find<Game::DieAchievment>(p);
    auto& dares = Find<Game::SuicideAchievment>(p);
    // Makes sure the stored list was read back as the single way still needed; otherwise the fall
    // would prove nothing about it.
    ASSERT_EQ(dares.deathYouNeed, std::vector<Game::Achievement::DethType>{Game::Achievement::DethType::Falling});
    const Wallet before;
    Fall(p);
    // Both are earned by the same death and the notice carries one name, so it is checked only for
    // the second.
    SeeItEarned(p, knockouts, false);
    SeeItEarned(p, dares);
    CloseRewards(p);
    // The two rewards are checked as one sum, 4500 in all.
    EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money + 2000 + 2500);

    StillDoneAfterARestart<Game::DieAchievment>(p);
    EXPECT_TRUE(Find<Game::SuicideAchievment>(p).IsDone());
    const Wallet later;
    // The same death again, now with both achievements done: it has to leave the money as it was.
    Fall(p);
    p.Seconds(15);  // down, the death screen, and up again
    EXPECT_EQ(Game::PlayerInfoManager::Money(), later.money);
}

TEST(AchievementsPlay, TheFiftiethShotDownPaysExperienceThatReachesLevelTwentyAndEachPaysOnce) {
    // Level 19 and one point short of the next: any experience takes him up.
    int need = 1000;
    // Each level needs a tenth more than the one before, cut to a whole number at every step:
    // 1000, 1100, 1210, 1331, then 1464 and not 1464.1. The cut carries into the next step, so a
    // single power of 1.1 would not give the same number.
    for (int level = 0; level < 19; ++level) need = static_cast<int>(0.1f * need + need);
    Play p(Returning({Progress("Street Sweeper", 49, 50), Counter("LvL", 19), Counter("Experience", need - 1)}));
    shop_play::IntoCity(p);
    auto& sweeper = Find<Game::KillAchievement>(p);
    auto& seasoned = Find<Game::GetLevellAchievement>(p);
    Game::Player& hero = Hero(p);
    // Beside the helicopter on the square, with open paving ahead: the crosshair's line would meet its hull.
    hero.Teleport(Content::City::Place("LandingSquare").Point + Vec3{-9, 0.1f, 0}, engine::LookRotation(Vec3{0, 0, 1}));
    p.Seconds(1.5);
    auto& weapons = *hero.Owner().Get<Game::WeaponController>();
    for (int press = 0; press < 2; ++press) {  // fists, bat, pistol
        p.Press(Key::Z);
        p.Frames(2);
    }
    // The presses above rely on the order of the weapons; this stops the test at once if they
    // ended on something that does not shoot.
    ASSERT_NE(dynamic_cast<Game::RangedWeapon*>(weapons.CurrentWeapon()), nullptr);

    // A gang member with his chest on the crosshair's line, frail enough to fall to the first shots.
    const Vec3 line = engine::Normalized(engine::Flat(engine::Camera::Main()->Owner().Forward()));
    // The spot is worked out from where the hero stands and looks now, so he has to be in place,
    // pistol in hand, before the gang member is put down.
    auto& body = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::People::GangTemplate(2), play::UnderTheSight(hero) + Vec3{0, 0.1f, 0});
    auto& gang = *body.Get<Game::BaseNPC>();
    // Turned against the camera's line, so he faces the hero.
    gang.Owner().SetRotation(engine::LookRotation(-line));
    gang.ChangeController(Game::BaseNPC::NPCControllerType::Simple);
    gang.StatusNpc->Health.Setup(15, 15);
    p.Seconds(0.3);
    const Wallet before;
    p.KeyDown(Key::F);
    // The result is kept and checked only after the key is up, since a failing ASSERT would leave
    // the test with the trigger still held.
    const bool shot = p.Until(15, [&] { return gang.StatusNpc->IsDead(); });
    p.KeyUp(Key::F);
    ASSERT_TRUE(shot) << p.Describe();
    SeeItEarned(p, seasoned, false);  // the kill's own experience takes him up before the bus hears of it
    SeeItEarned(p, sweeper);
    CloseRewards(p);
    EXPECT_EQ(Game::PlayerInfoManager::Level(), 20);
    // A lower bound, unlike the exact sums elsewhere: other money that comes in during the fight
    // does not fail it.
    EXPECT_GE(Game::PlayerInfoManager::Money() - before.money, 5000) << "the sweeper's money";
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), before.gems + 50) << "the level's gems, once";

    StillDoneAfterARestart<Game::KillAchievement>(p);
    EXPECT_TRUE(Find<Game::GetLevellAchievement>(p).IsDone());
}

TEST(AchievementsPlay, TheLastSecondsInATaxiAndTheLastModelToTryArePaidOnce) {
    // One taxi serves both: 595 of 600 seconds are already driven, and the taxi is the only model
    // left on the list of cars to try.
    Play p(Returning({Progress("Night Shift", 595, 600), Progress("Test Driver", 5, 6),
                      NameList("Test DriverCarsList", "Game.Vehicle.VehicleList", {"Taxi"})}));
    shop_play::IntoCity(p);
    auto& shift = Find<Game::TaxiDriverAchievement>(p);
    auto& driver = Find<Game::CarThiefAchievement>(p);
    // The time left is the target less the stored counter, 600 - 595 = 5.
    EXPECT_NEAR(shift.timeLeft, 5, 0.01f);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    engine::SceneObject& taxi = play::SetDownOnTheStartStreet(p, Game::Vehicle::VehicleList::Taxi);
    auto* car = taxi.Get<Game::Vehicle::DrivableVehicle>();
    ASSERT_NE(car, nullptr);
    p.Seconds(1);
    // Put where a driver would get out, he is near enough for the button to get in to appear,
    // which is what the next wait looks for.
    hero.Teleport(car->GetExitPosition(false) + Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(
        5, [&] { return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy(); }));
    const Wallet before;
    p.Press(Key::E);
    SeeItEarned(p, driver);  // the moment he sits in it
    // A reward on the screen stops the game, so it has to go before the last five seconds can run.
    CloseRewards(p);
    // The clock must still be running after the first reward was shown and closed.
    EXPECT_TRUE(shift.isTimerOn);
    SeeItEarned(p, shift);  // five seconds at the wheel
    CloseRewards(p);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money + 4000 + 3000);

    StillDoneAfterARestart<Game::TaxiDriverAchievement>(p);
    EXPECT_TRUE(Find<Game::CarThiefAchievement>(p).IsDone());
}

TEST(AchievementsPlay, ATankDrivenIntoTheSeaEarnsTheDeepDive) {
    // Nothing is stored beforehand: this one is earned from nothing by a single dive.
    Play p(Returning({}));
    shop_play::IntoCity(p);
    auto& dive = Find<Game::DrownTankAchievement>(p);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    // On the beach, facing the open sea to the south.
    const Vec3 beach = Content::City::Place("SouthBeach").Point;
    // Eight to the north of the spot where the tank is put down next, so that it does not land on
    // him.
    hero.Teleport(beach + Vec3{0, 0.5f, 8}, hero.Owner().Rotation());
    p.Seconds(1);
    // The half turn about the upright axis points the tank south, at the water, so holding W alone
    // takes it in.
    auto& body = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(Game::Vehicle::VehicleList::HoneyBadger), beach + Vec3{0, 0.5f, 0},
        engine::Euler({0, 180, 0}));
    auto* tank = body.Get<Game::Vehicle::DrivableVehicle>();
    ASSERT_NE(tank, nullptr);
    p.Seconds(1);
    hero.Teleport(tank->GetExitPosition(false) + Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(
        5, [&] { return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy(); }));
    p.Press(Key::E);
    // W must not go down before he is inside, or it would walk the hero and not drive the tank.
    ASSERT_TRUE(p.Until(8, [&] { return interactions->inVehicle; }));
    p.Seconds(1);
    const Wallet before;
    p.KeyDown(Key::W);
    const bool dived = p.Until(30, [&] { return dive.IsDone(); });
    // Released before the check, so that a failure does not leave the key held.
    p.KeyUp(Key::W);
    ASSERT_TRUE(dived) << "the tank at " << body.Position().x << ", " << body.Position().y << ", " << body.Position().z;
    SeeItEarned(p, dive);
    p.Picture("achievement_deep_dive");
    CloseRewards(p);
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), before.gems + 20);

    StillDoneAfterARestart<Game::DrownTankAchievement>(p);
}

namespace {

/// The stored taken flags of a save that has found all of one set but the element with that index.
Arrange AllButOneOf(Collections::CollectionTypes set, int missing) {
    return [=](engine::Store& prefs) {
        constexpr int kPerSet = 10, kSets = 3, kFlags = kPerSet * kSets + 1;  // and the gun
        prefs.SetString("v1_3_CollectionsLength", Stored(std::to_string(kFlags), "System.Int32"));
        // The flags of all sets lie in one row, ten to a set. For a set of value 1 with element 9
        // missing, first is 10: flags 10 to 18 are true, while 19, the other sets and the gun at
        // 30 are false.
        const int first = static_cast<int>(set) * kPerSet;
        for (int i = 0; i < kFlags; ++i) {
            const bool taken = i >= first && i < first + kPerSet && i != first + missing;
            prefs.SetString("v1_3_Collections" + std::to_string(i), Stored(taken ? "true" : "false", "System.Boolean"));
        }
    };
}

// A set and the money for completing it, without what its last element pays by itself.
struct SetCase {
    Collections::CollectionTypes set;
    int money;
};

}  // namespace

TEST(AchievementsPlay, TheLastElementOfEachSetCompletesItsCollectionOnce) {
    const SetCase cases[] = {{Collections::CollectionTypes::Biceps, 6000},
                             {Collections::CollectionTypes::Rope, 8000},
                             {Collections::CollectionTypes::Hook, 7000}};
    // Every set gets a game and a save of its own. A failed ASSERT ends the whole test, so the
    // sets after it are not tried; the trace names the one it stopped at.
    for (const SetCase& c : cases) {
        const std::string name = Collections::CollectionName(c.set);
        SCOPED_TRACE(name);
        Play p(Returning({AllButOneOf(c.set, 9)}));
        shop_play::IntoCity(p);
        auto* collections = Collections::Instance();
        ASSERT_NE(collections, nullptr);
        // Confirms that the flags landed in the right set before anything is picked up.
        ASSERT_EQ(collections->Taken(c.set), 9);
        Game::Achievement* goal = nullptr;
        for (auto* a : p.Engine().FindObjectsOfType<Game::CollectionAchievement>(true))
            if (a->collectionType == c.set) goal = a;
        ASSERT_NE(goal, nullptr);
        // The arrangement stored only the taken flags and no progress for the achievement, so its
        // counter has to agree with them.
        EXPECT_EQ(goal->achiveParams.achiveCounter, 9);
        EXPECT_EQ(goal->achiveParams.achiveTarget, 10);

        Game::GlobalComponent::ObjectRespawner* last = nullptr;
        // An element's spot is named after its collection and its index; the 9 here must be the
        // index left out of the save above.
        for (auto* r : p.Engine().FindObjectsOfType<Game::GlobalComponent::ObjectRespawner>(true))
            if (r->Owner().Name() == name + "9") last = r;
        ASSERT_NE(last, nullptr);
        const Vec3 at = last->Owner().Position();
        // Three to the south of the element and facing north, towards it, so he still has to walk
        // to pick it up.
        Hero(p).Teleport(at + Vec3{0, 0.2f, -3}, engine::LookRotation(Vec3{0, 0, 1}));
        // The spot has to have put its element out before there is anything to walk to.
        ASSERT_TRUE(p.Until(6, [&] { return last->ControlledObject() != nullptr; }));
        const Wallet before;
        Walker walk(p);
        // The walk is judged by the tenth element being taken, not by reaching the exact point.
        ASSERT_TRUE(walk.To(at, 10, 0.2f, [&] { return collections->Taken(c.set) == 10; })) << walk.Where();
        SeeItEarned(p, *goal);
        CloseRewards(p);
        // The element's own 300 and the set's reward.
        EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money + 300 + c.money);
        // Done by hand and not through StillDoneAfterARestart, which finds an achievement by its
        // class alone: the three sets share one class, so the right one is picked by its set.
        p.Restart();
        shop_play::IntoCity(p);
        for (auto* a : p.Engine().FindObjectsOfType<Game::CollectionAchievement>(true))
            if (a->collectionType == c.set) {
                EXPECT_TRUE(a->IsDone() && !Active(*a));
            }
    }
}
