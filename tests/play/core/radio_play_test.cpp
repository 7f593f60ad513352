// The radio in play: silent on foot, it comes on when the hero takes a car's wheel, and the radio control changes
// the station and its tune, to the next one and back.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/point_sound_manager.h"
#include "game/core/radio_and_water.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

namespace Key = engine::Key;

TEST(RadioPlay, TheRadioPlaysInACarAndItsControlChangesTheStationBothWays) {
    play::Play p(play::NewPlayer());  // through the menu: the music that the radio plays on starts there
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    p.Seconds(1);
    auto* radio = Game::RadioManager::Instance();
    ASSERT_NE(radio, nullptr);
    ASSERT_GE(radio->Stations.size(), 2u);
    EXPECT_FALSE(radio->IsPlaying()) << "no radio on foot";

    auto& car = play::SetDownOnTheStartStreet(p, Game::Vehicle::VehicleList::Pregunta);
    auto* vehicle = car.Get<Game::Vehicle::DrivableVehicle>();
    ASSERT_NE(vehicle, nullptr);
    p.Seconds(1);
    auto& hero = play::Hero(p);
    hero.Teleport(vehicle->GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    ASSERT_TRUE(p.Until(3, [&] {
        return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy();
    })) << p.Describe();
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(3, [&] { return interactions->inVehicle && radio->IsPlaying(); })) << "the radio came on";
    ASSERT_TRUE(radio->RadioPanel);
    EXPECT_TRUE(radio->RadioPanel->ActiveInHierarchy()) << "the station's badge and name show";
    p.Picture("radio_in_car");

    auto* music = Game::BackgroundMusic::Instance();
    ASSERT_NE(music, nullptr);
    auto* source = music->GetAudioSource();
    ASSERT_NE(source, nullptr);
    p.Seconds(0.5);
    EXPECT_TRUE(source->IsPlaying());
    const int before = radio->CurrentStation();
    const auto* tune = source->Clip().get();
    p.KeyDown(Key::R);  // the radio control: the station changes as it is let go
    p.Seconds(0.2);
    EXPECT_EQ(radio->CurrentStation(), before) << "not while it is held";
    p.KeyUp(Key::R);
    ASSERT_TRUE(p.Until(1, [&] { return radio->CurrentStation() != before; }));
    EXPECT_NE(source->Clip().get(), tune) << "another station's tune";
    EXPECT_TRUE(source->IsPlaying());
    const int next = radio->CurrentStation();
    p.KeyDown(Key::O);  // and back the other way
    p.Seconds(0.2);
    p.KeyUp(Key::O);
    ASSERT_TRUE(p.Until(1, [&] { return radio->CurrentStation() != next; }));
    EXPECT_EQ(radio->CurrentStation(), before);
}
