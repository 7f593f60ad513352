// The hero's vehicle rules: which candidate the get-in button offers, and how the seat posing moves his bones.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/combat/super_kick.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "hero_fixture.h"

namespace {

using Game::PlayerInteractionsManager;

class VehicleRules : public test::HeroFixture {
protected:
    PlayerInteractionsManager& Manager() {
        auto& manager = Object("PlayerInteractionsManager").Add<PlayerInteractionsManager>();
        manager.GetInVehicleButton = Object("GetInButton");
        return manager;
    }
    Game::Vehicle::DrivableVehicle& VehicleAt(float distance) {
        auto& o = Object("Vehicle");
        o.SetPosition({distance, 0.02f, 0});
        return o.Add<Game::Vehicle::DrivableVehicle>();
    }
};

struct ChoiceCase {
    std::vector<float> distances;  ///< m from the hero, in list order
    int offered;                   ///< index of the offered one; -1 none
    size_t kept;                   ///< candidates left in the list
};

class CandidateChoice : public VehicleRules, public testing::WithParamInterface<ChoiceCase> {};

// Each candidate is compared with the first one's distance, so the last one not farther than the first wins.
TEST_P(CandidateChoice, TheGetInButtonOffersTheLastCandidateNoFartherThanTheFirst) {
    const ChoiceCase& c = GetParam();
    auto& manager = Manager();
    Game::Player& hero = Hero();
    manager.Player = hero;
    std::vector<Game::Vehicle::DrivableVehicle*> vehicles;
    for (float d : c.distances) vehicles.push_back(&VehicleAt(d));
    Frames(1);
    for (auto* v : vehicles) manager.NewNearestVehicle(*v);
    Seconds(0.2f);
    if (c.offered < 0) {
        EXPECT_FALSE(manager.GetInVehicleButton->ActiveSelf());
    } else {
        EXPECT_EQ(manager.LastDrivableVehicle.TryGet(), vehicles[size_t(c.offered)]);
        EXPECT_TRUE(manager.GetInVehicleButton->ActiveSelf());
    }
    EXPECT_EQ(manager.Candidates().size(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Table, CandidateChoice,
                         testing::Values(ChoiceCase{{4, 2, 5}, 1, 3}, ChoiceCase{{2, 1, 1.5f}, 2, 3},
                                         ChoiceCase{{5.9f}, 0, 1}, ChoiceCase{{6}, -1, 0}, ChoiceCase{{3, 7}, 0, 1},
                                         ChoiceCase{{}, -1, 0}));

// After a get-out the choice asks for the buttons every 0.1 s while they wait: that is one pending change, due 5 s
// after the first ask.
TEST_F(VehicleRules, TheButtonsAfterAGetOutChangeOnceWhenTheWaitEnds) {
    auto& manager = Manager();
    auto& getOut = Object("GetOutButton");
    manager.GetOutVehicleButton = getOut;
    Game::Player& hero = Hero();
    manager.Player = hero;
    auto& car = VehicleAt(3);
    Frames(1);
    manager.NewNearestVehicle(car);
    getOut.SetActive(true);  // shown while he drove
    manager.ResetGetInOutButtons();
    Seconds(4.8f);
    EXPECT_TRUE(getOut.ActiveSelf()) << "nothing changes before the wait ends";
    EXPECT_TRUE(manager.outFromCar);
    EXPECT_EQ(engine->ScheduledRoutines(manager), 1) << "48 asks, one pending change";
    Seconds(0.4f);
    EXPECT_FALSE(getOut.ActiveSelf());
    EXPECT_TRUE(manager.GetInVehicleButton->ActiveSelf());
    EXPECT_FALSE(manager.outFromCar);
    EXPECT_EQ(engine->ScheduledRoutines(manager), 0);

    // An entry during the wait waits afresh: the get-out button shows 5 s after the entry, not earlier.
    getOut.SetActive(false);
    manager.ResetGetInOutButtons();
    Seconds(3);
    manager.SwitchInOutVehicleButtons(false, true, true);
    manager.inVehicle = true;
    Seconds(4.8f);
    EXPECT_FALSE(getOut.ActiveSelf());
    EXPECT_TRUE(manager.GetInVehicleButton->ActiveSelf());
    Seconds(0.4f);
    EXPECT_TRUE(getOut.ActiveSelf());
    EXPECT_FALSE(manager.GetInVehicleButton->ActiveSelf());
}

TEST_F(VehicleRules, NoGetInWhileASuperKickIsUnderWay) {
    auto& manager = Manager();
    Game::Player& hero = Hero();
    manager.Player = hero;
    auto& car = VehicleAt(3);
    Seconds(0.5f);
    manager.LastDrivableVehicle = car;
    auto started = [&] { return hero.MoveToCar || manager.MovePlayerToVehicle; };
    Game::SuperKick::isInKickState = true;
    manager.GetIntoVehicle();
    Game::SuperKick::isInKickState = false;
    EXPECT_FALSE(started());
    manager.GetIntoVehicle();
    EXPECT_TRUE(started());
}

TEST_F(VehicleRules, SeatPosingTurnsNamesakeBonesByTheShareAndLeavesTheRest) {
    auto& rider = Object("Rider");
    auto& riderHips = rider.AddChild("hips", {0, 0.4f, 0.2f});
    riderHips.SetLocalRotation(engine::Euler(0, 90, 0));
    riderHips.AddChild("spine").SetLocalRotation(engine::Euler(40, 0, 0));

    auto& body = Object("Body");
    auto& hips = body.AddChild("hips", {0, 1, 0});
    auto& spine = hips.AddChild("spine");
    auto& cape = hips.AddChild("cape");  // no namesake on the rider
    cape.SetLocalRotation(engine::Euler(10, 0, 0));
    auto& capeTip = cape.AddChild("spine");
    capeTip.SetLocalRotation(engine::Euler(0, 0, 15));
    const engine::Quat capeTipTurn = capeTip.Rotation();

    auto& manager = Manager();
    manager.TweakingSkeleton(hips, riderHips, 0.2f);
    EXPECT_NEAR(glm::degrees(glm::angle(hips.Rotation())), 18, 0.01f) << "a fifth of 90 degrees";
    manager.TweakingSkeleton(hips, riderHips, 1);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(riderHips.Rotation()) * hips.Rotation())), 0, 0.01f);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(riderHips.Child(0).Rotation()) * spine.Rotation())), 0, 0.01f);
    // The cape turns with the hips as their child, but keeps its own pose and so does its subtree.
    EXPECT_NEAR(glm::degrees(glm::angle(cape.LocalRotation())), 10, 0.01f);
    EXPECT_NEAR(glm::degrees(glm::angle(capeTip.LocalRotation())), 15, 0.01f);
    EXPECT_NE(capeTip.Rotation(), capeTipTurn);

    PlayerInteractionsManager::MoveCharacterToSitPosition(hips, riderHips, 0.5f);
    EXPECT_EQ(hips.Parent(), &rider);
    EXPECT_NEAR(glm::distance(hips.Position(), engine::Vec3{0, 0.7f, 0.1f}), 0, 1e-4f) << "half way to the seat";
    PlayerInteractionsManager::MoveCharacterToSitPosition(hips, riderHips, 1);
    EXPECT_NEAR(glm::distance(hips.Position(), riderHips.Position()), 0, 1e-5f);
}

}  // namespace
