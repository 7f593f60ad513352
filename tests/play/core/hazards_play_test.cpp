// The proving ground in play: the live fence hurts while the hero presses against it, the plate sends the press out
// across the lane and back, and standing there counts as standing in a fast-spawn area. A hero who got into a solid
// building is put back on open ground, while the buildings he enters stay open.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/hazards.h"
#include "game/player/player.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

using engine::Vec3;

namespace {

template <class T>
T& Named(play::Play& p, const char* name) {
    for (auto* c : p.Engine().FindObjectsOfType<T>(true))
        if (c->Owner().Name() == name) return *c;
    throw std::runtime_error(std::string("no ") + name);
}

struct InTheCity : ::testing::Test {
    play::Play p{play::InGame()};
    Game::Player* hero = nullptr;
    void SetUp() override {
        ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
        p.Seconds(1);
        hero = &play::Hero(p);
    }
    void Put(Vec3 at) { hero->Teleport(at, hero->Owner().Rotation()); }
};

}  // namespace

TEST_F(InTheCity, TheLiveFenceHurtsWhileTheHeroPressesAgainstIt) {
    auto& fence = Named<Game::DamageCollider>(p, "LiveFence");
    const Vec3 at = fence.Owner().Position();
    Put(at + Vec3{-3, 0.1f, 0});
    p.Seconds(0.5);
    const float before = hero->Health.Current;
    play::Walker walk(p);
    walk.To(at + Vec3{1, 0, 0}, 2.0, 0.1f);  // straight through the wires: he stops against them
    EXPECT_LT(hero->Health.Current, before - 5) << "walking into the wires for two seconds";
    EXPECT_GT(hero->Health.Current, 0);
}

TEST_F(InTheCity, ThePlateSendsThePressOutAcrossTheLaneAndItComesBackToRest) {
    auto& press = Named<Game::DeadPlane>(p, "Press");
    const Vec3 rest = press.Owner().Position();
    const Vec3 plate = Named<Game::PlayerStepTrigger>(p, "PressPlate").Owner().Position();
    Put(plate + Vec3{0, 0.1f, 0});
    ASSERT_TRUE(p.Until(2, [&] { return press.State() != Game::DeadPlane::ActiveState::Deactivate; }))
        << "stepping on the plate starts the press";
    ASSERT_TRUE(p.Until(3, [&] { return press.State() == Game::DeadPlane::ActiveState::DeactiveProcess; }));
    EXPECT_GT(glm::distance(press.Owner().Position(), rest), 3.0f) << "it reached across the lane";
    p.Picture("proving_ground_press_out");
    Put(plate + Vec3{8, 0.1f, 0});
    ASSERT_TRUE(p.Until(6, [&] { return press.State() == Game::DeadPlane::ActiveState::Deactivate; }));
    EXPECT_LT(glm::distance(press.Owner().Position(), rest), 0.01f);
}

TEST_F(InTheCity, StandingOnTheProvingGroundMakesRobotCarsComeFastUntilASecondAfterLeaving) {
    EXPECT_FALSE(Game::FastSpawnArea::PlayerInArea()) << "nobody stood in one yet";
    const Vec3 inArea = Named<Game::FastSpawnArea>(p, "FastSpawnArea").Owner().Position();
    Put(inArea + Vec3{0, 0.1f, 0});
    ASSERT_TRUE(p.Until(2, [&] { return Game::FastSpawnArea::PlayerInArea(); }));
    Put(Content::City::Place("MainStreet").Point + Vec3{0, 0.1f, 0});
    p.Seconds(0.5);
    EXPECT_TRUE(Game::FastSpawnArea::PlayerInArea()) << "half a second after leaving";
    p.Seconds(1.0);
    EXPECT_FALSE(Game::FastSpawnArea::PlayerInArea());
}

namespace {

/// The guard whose box holds `p`, or null.
const Game::DontGoTrowBuilding* GuardAt(play::Play& p, Vec3 at) {
    for (auto* guard : p.Engine().FindObjectsOfType<Game::DontGoTrowBuilding>()) {
        const auto* box = guard->Owner().Get<engine::BoxCollider>();
        const Vec3 local = at - guard->Owner().Position() - box->Center();
        if (glm::all(glm::lessThanEqual(glm::abs(local), box->Size() * 0.5f))) return guard;
    }
    return nullptr;
}

}  // namespace

TEST_F(InTheCity, AHeroWhoGotIntoASolidBuildingIsPutBackOnOpenGround) {
    // The tallest building near the start: its walls are far from its middle, and a ray from ten metres up starts
    // inside it.
    const Vec3 start = hero->Owner().Position();
    const Game::DontGoTrowBuilding* tall = nullptr;
    for (auto* guard : p.Engine().FindObjectsOfType<Game::DontGoTrowBuilding>()) {
        const Vec3 at = guard->Owner().Position();
        if (glm::length(engine::Flat(at - start)) > 150) continue;
        if (!tall ||
            guard->Owner().Get<engine::BoxCollider>()->Size().y > tall->Owner().Get<engine::BoxCollider>()->Size().y)
            tall = guard;
    }
    ASSERT_NE(tall, nullptr) << "guards stand in the buildings round the start";
    const auto* box = tall->Owner().Get<engine::BoxCollider>();
    const Vec3 inside = tall->Owner().Position() + box->Center() - Vec3{0, box->Size().y / 2 - 1, 0};
    Put(inside);
    p.Seconds(1.0);
    const Vec3 out = hero->Owner().Position();
    EXPECT_GT(glm::length(engine::Flat(out - inside)), 4.0f) << "moved away from where he got in";
    EXPECT_EQ(GuardAt(p, out + Vec3{0, 0.5f, 0}), nullptr) << "he stands outside every building";
    EXPECT_LT(std::abs(out.y - Content::City::SidewalkY), 3.0f) << "on the ground, not on a roof";
}

TEST_F(InTheCity, TheBuildingsTheHeroEntersHaveNoGuards) {
    using Content::City::Place;
    for (const char* name : {"Garage", "ArenaDoor", "ArenaForecourt", "MetroOldTown", "MetroTowers", "MetroEast",
                             "MetroDocks", "Pizzeria", "DeliveryDoorEast"})
        EXPECT_EQ(GuardAt(p, Place(name).Point + Vec3{0, 1, 0}), nullptr) << name;

    // He walks into the garage shed through its open front and stays there.
    const Vec3 garage = Place("Garage").Point;
    const Vec3 inShed = garage + Vec3{3, 0, 0};  // beside the car on the spot, under the roof
    Put(garage + Vec3{10, 0.1f, 0});
    p.Seconds(0.5);
    play::Walker walk(p);
    EXPECT_TRUE(walk.To(inShed, 8.0, 1.0f)) << "into the shed";
    p.Seconds(0.5);
    EXPECT_LT(glm::length(engine::Flat(hero->Owner().Position() - inShed)), 1.5f) << "nobody put him out";
}
