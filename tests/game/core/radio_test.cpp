// The radio's stations keep time while away; the underwater look follows the camera's depth.
#include "core_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "game/core/point_sound_manager.h"
#include "game/core/radio_and_water.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

using namespace Game;

namespace {
// One zero sample stands for a millisecond: 60 seconds make 60000 samples at a rate of 1000.
std::shared_ptr<engine::AudioClip> Silent(const char* name, float seconds) {
    return engine::AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f), 1000);
}

// Radio and quest music are heard through the same AudioSource, so the tests read the clip and
// time from source whichever component set them.
class Radio : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& music = engine->CreateObject("Music");
        // The source is added before BackgroundMusic, so it is already on the object when that
        // component arrives.
        source = &music.Add<engine::AudioSource>();
        music.Add<BackgroundMusic>();
        radio = &engine->CreateObject("Radio").Add<RadioManager>();
        RadioManager::RadioStation a{"Harbour FM", nullptr, {Silent("a1", 180), Silent("a2", 180)}};
        RadioManager::RadioStation b{"Solo", nullptr, {Silent("b1", 60)}};
        radio->Stations = {a, b};
    }
    // Steps the engine 50 times for each second asked for, so Run(10) is 500 frames of 0.02; a
    // fraction of a step is dropped.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) engine->Frame(0.02);
    }
    engine::AudioSource* source = nullptr;
    RadioManager* radio = nullptr;
};
}  // namespace

TEST_F(Radio, AStationLeftForTenSecondsPlaysOnWhereItWouldBe) {
    radio->EnableRadio();
    ASSERT_TRUE(radio->IsPlaying());
    while (radio->CurrentStation() != 0) radio->NextStation();
    source->SetTime(20);
    // The first station has two clips and either may be playing, so the one found is kept for the
    // comparison.
    auto clip = source->Clip();
    radio->NextStation();
    EXPECT_EQ(source->Clip()->Name(), "b1");  // a single clip always replays
    Run(10);
    radio->PrevStation();
    EXPECT_EQ(source->Clip(), clip);
    // 20 on leaving plus 10 away gives 30, well inside the clip's 180, so no change of clip is
    // involved.
    EXPECT_NEAR(source->Time(), 30, 0.1f);
    radio->DisableRadio();
    EXPECT_FALSE(source->IsPlaying());
    // The block outranks the request: EnableRadio then leaves the radio off.
    radio->BlockRadio = true;
    radio->EnableRadio();
    EXPECT_FALSE(radio->IsPlaying());
}

TEST_F(Radio, AfterATimedQuestsTuneTheRadioPlaysAgainOnlyAtTheWheelOfACarThatHasOne) {
    auto* music = BackgroundMusic::Instance();
    ASSERT_NE(music, nullptr);
    music->TimeQuestClip = Silent("hurry", 30);
    auto& interactions = engine->CreateObject("Interactions").Add<PlayerInteractionsManager>();
    // The third case has a car with a radio but the player on foot, which shows that both
    // conditions are needed.
    struct Case {
        bool inVehicle, hasRadio, radioAfter;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "in a car " << c.inVehicle << ", with a radio " << c.hasRadio);
        auto& car = engine->CreateObject("Car").Add<Vehicle::DrivableVehicle>();
        // The flag is captured by value, so the template's function does not depend on the loop
        // variable when it runs.
        car.VehicleSpecificPrefab = engine::Template("Specific", [radio = c.hasRadio](engine::SceneObject& o) {
            o.Add<Vehicle::VehicleSpecific>().HasRadio = radio;
        });
        interactions.LastDrivableVehicle = car;
        interactions.inVehicle = c.inVehicle;
        if (c.inVehicle && c.hasRadio) radio->EnableRadio();
        music->PlayTimeQuestClip();
        // The quest clip takes over the shared source, so the radio must count as off even where
        // it was on just before.
        EXPECT_FALSE(radio->IsPlaying());
        EXPECT_EQ(source->Clip(), music->TimeQuestClip);
        music->StopTimeQuestClip();
        EXPECT_FALSE(radio->BlockRadio);
        EXPECT_EQ(radio->IsPlaying(), c.radioAfter);
        // The radio is switched off so that the next case does not inherit a playing one.
        radio->DisableRadio();
    }
}

TEST_F(Radio, UnderwaterTheCameraClearsToTheWaterColour) {
    auto& eye = engine->CreateObject("Main Camera", {0, -2, 0});
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<engine::Camera>();
    auto& water = engine->CreateObject("Water").Add<UnderwaterEffect>();
    Frames(2);
    // Depth is the height of the surface. With the camera at -2, a depth of -1.95 is 0.05 above
    // it, 0 is 2 above, and -2.5 is below it.
    water.SetDepth(-1.95f);  // less than 0.1 above the camera
    Frames(1);
    EXPECT_FALSE(water.EffectEnabled());
    water.SetDepth(0);
    Frames(1);
    EXPECT_TRUE(water.EffectEnabled());
    EXPECT_EQ(camera.Clear, engine::CameraClear::Color);
    EXPECT_FLOAT_EQ(engine::RenderSettings::Fog().end, water.FogStartDistance);
    water.SetDepth(-2.5f);  // surfaced
    Frames(1);
    EXPECT_FALSE(water.EffectEnabled());
    EXPECT_EQ(camera.Clear, engine::CameraClear::Sky);
    // The clear mode is back after one frame, while the far clip is checked only after 70 more.
    Frames(70);
    EXPECT_FLOAT_EQ(camera.FarClip, 650);
}
