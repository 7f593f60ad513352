// What the soak found, played on its own: a question asked while the death screen holds questions back comes up
// later, and must come up where it can be answered; a get-in pressed as the walking key is let go seats him.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace {

namespace Key = engine::Key;

bool Reachable(const char* name) {
    const auto c = engine::ui::LocateControl(name);
    return c.visible && !c.covered;
}

}  // namespace

TEST(SoakFindings, AQuestionHeldBackByTheDeathScreenComesUpOverTheShopAndCanBeAnswered) {
    play::Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    auto& hero = play::Hero(p);
    hero.Teleport(hero.Owner().Position() + engine::Vec3{0, 70, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(10, [&] { return hero.Dead; }));
    // Behind the death screen the pause menu still opens; its question waits for the screen's message.
    ASSERT_TRUE(p.Until(5, [&] { return !play::Hero(p).Dead && Reachable("PauseButton"); })) << p.Describe();
    p.Press(Key::Escape);
    ASSERT_TRUE(p.Until(1, [] { return Reachable("MainMenu"); }));
    ASSERT_TRUE(p.Tap("MainMenu"));
    p.Frames(2);
    EXPECT_FALSE(Reachable("Yes"));
    ASSERT_TRUE(p.Tap("Resume"));
    ASSERT_TRUE(p.Until(2, [] { return Reachable("ShopButton"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("ShopButton"));
    // When the message is gone the question comes up, over the shop that opened meanwhile, and is answered.
    ASSERT_TRUE(p.Until(15, [] { return Reachable("No"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("No"));
    ASSERT_TRUE(p.Until(1, [] { return Reachable("ShopExit"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("ShopExit"));
    EXPECT_TRUE(p.Until(3, [] { return Reachable("PauseButton"); })) << p.Describe();
    EXPECT_TRUE(p.SceneIs("Game"));
}

TEST(SoakFindings, AGetInPressedAsTheWalkingKeyIsLetGoWalksHimToTheDoorAndIn) {
    play::Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    auto& hero = play::Hero(p);
    auto& interactions = *Game::PlayerInteractionsManager::Instance;
    // The nearest car parked by the start.
    Game::Vehicle::DrivableVehicle* car = nullptr;
    for (auto* v : p.Engine().FindObjectsOfType<Game::Vehicle::DrivableVehicle>())
        if (v->IsAbleToEnter() && v->GetVehicleType() == Game::Vehicle::VehicleType::Car &&
            (!car || glm::distance(v->Owner().Position(), hero.Owner().Position()) <
                         glm::distance(car->Owner().Position(), hero.Owner().Position())))
            car = v;
    ASSERT_NE(car, nullptr);
    play::Walker walk(p);
    ASSERT_TRUE(walk.To(car->GetExitPosition(true), 20, 0.6f, [&] {
        return interactions.GetInVehicleButton->ActiveInHierarchy() && interactions.LastDrivableVehicle == car;
    })) << walk.Where();
    // The key comes up in the same frame as the get-in goes down.
    walk.Release();
    p.Press(Key::E);
    EXPECT_TRUE(p.Until(12, [&] { return interactions.inVehicle; })) << p.Describe();
}
