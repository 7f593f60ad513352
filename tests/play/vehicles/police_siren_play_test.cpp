// A police car chasing the hero in the city: its officer at the wheel, its siren sounding, its roof lamps and map
// marks flashing red and blue, until the officer gets out to chase on foot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/player/player.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/police_siren.h"
#include "play/harness/play.h"

using Game::Traffic::Autopilot;
using Game::Vehicle::PoliceSiren;
using play::InGame;
using play::Play;

namespace {

void Wanted() {
    auto& factions = Game::FactionsManager::Instance();
    factions.ChangePlayerRelations(Game::Faction::Police,
                                   -2.0f - factions.GetPlayerRelationsValue(Game::Faction::Police));
}

bool Lit(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }

}  // namespace

TEST(PoliceSirenPlay, AChasingPoliceCarFlashesAndSoundsUntilItsOfficerGetsOut) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] {
        return Game::Traffic::TrafficManager::TryInstance() && Game::Traffic::TrafficManager::Instance().Awaked();
    }));
    Autopilot* police = nullptr;
    ASSERT_TRUE(p.Until(30, [&] {
        Wanted();
        for (auto* a : p.Engine().FindObjectsOfType<Autopilot>())
            if (a->IsWorking()) police = a;
        return police != nullptr;
    })) << "no police car came";
    engine::Ref<Game::Vehicle::DrivableVehicle> car(police->Vehicle());
    ASSERT_TRUE(car);
    auto* siren = car->Owner().Get<PoliceSiren>();
    ASSERT_NE(siren, nullptr);
    ASSERT_TRUE(p.Until(1, [&] { return siren->Working(); })) << "the officer at the wheel sounds no siren";
    ASSERT_NE(siren->CurrentDummyDriver(), nullptr);
    EXPECT_TRUE(siren->CurrentDummyDriver()->HaveDriver()) << "nobody to be seen at the wheel";
    EXPECT_TRUE(siren->SirenAudioSource->IsPlaying());

    // Red and blue take turns on the roof and on the map while it drives.
    int redLamp = 0, blueLamp = 0, redMark = 0, blueMark = 0;
    p.Until(3, [&] {
        redLamp += Lit(siren->RedLight), blueLamp += Lit(siren->BlueLight);
        redMark += Lit(siren->RedMark), blueMark += Lit(siren->BlueMark);
        return false;
    });
    EXPECT_GT(redLamp, 0);
    EXPECT_GT(blueLamp, 0);
    EXPECT_GT(redMark, 0);
    EXPECT_GT(blueMark, 0);
    // The hero steps back from it along the camera's view, so that it stands before him.
    auto& hero = play::Hero(p);
    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 view = glm::normalize(engine::Flat(camera->Owner().Forward()));
    const float yaw = glm::degrees(std::atan2(view.x, view.z));
    hero.Teleport(car->Owner().Position() - view * 11.0f + engine::Vec3{0, 0.2f, 0}, engine::Euler(0, yaw, 0));
    p.Seconds(0.5);
    EXPECT_TRUE(p.Until(5, [&] { return Lit(siren->RedLight); }));
    p.Picture("police_siren_red");
    EXPECT_TRUE(p.Until(5, [&] { return Lit(siren->BlueLight); }));
    p.Picture("police_siren_blue");

    police->DropPassangers();
    // He climbs out for a few seconds; the siren stops once he is out.
    EXPECT_TRUE(p.Until(5, [&] { return !siren->Working(); })) << "the siren outlived its officer";
    EXPECT_FALSE(Lit(siren->RedLight) || Lit(siren->BlueLight) || Lit(siren->RedMark) || Lit(siren->BlueMark));
    EXPECT_FALSE(siren->SirenAudioSource->IsPlaying());
}
