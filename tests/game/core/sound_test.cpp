// Volumes, mute flags and their notifications; positional sound volume across a pause; the settings toggle.
#include "core_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/base_profile.h"
#include "game/core/gameplay_utils.h"
#include "game/core/point_sound_manager.h"
#include "game/core/sound_manager.h"

using namespace Game;
using Managers::SoundManager;

namespace {
// Sets the static volumes and mute flags of SoundManager and checks what follows from them: change
// notifications, the value stored through BaseProfile, and the volumes that positional sounds,
// ambient zones, menu music and the settings toggle work out from them. The tests first set a
// volume, then create a component, then pause, mute or change the value and read the component's
// volume again. Expected figures are products of the held value and the component's own factor, so
// a pause that scaled an already scaled volume would show as a smaller number.
class Sound : public test::EngineFixture {};

class Probe : public engine::Component {
public:
    std::vector<std::pair<float, float>> heard;  ///< notified value, volume held at that moment
    // Reads the held value inside the callback, so each pair shows what a listener would get if it
    // asked the manager instead of using its argument.
    void OnSound(float v) { heard.emplace_back(v, SoundManager::GetSoundValue()); }
};
}  // namespace

TEST_F(Sound, ListenersHearTheNewValueBeforeItIsHeldAndMutesNotifyZero) {
    auto& probe = engine->CreateObject("Probe").Add<Probe>();
    SoundManager::SoundChanged().Add(probe, &Probe::OnSound);
    SoundManager::SetSoundValue(0.4f);
    ASSERT_EQ(probe.heard.size(), 1u);
    // The held value is still 1.0 while 0.4 is being announced, so a listener has to work from the
    // value it is passed.
    EXPECT_EQ(probe.heard[0], (std::pair<float, float>{0.4f, 1.0f}));
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.4f);

    std::vector<float> game;
    // The lambda writes to a local vector by reference, with the probe as the listener it belongs
    // to; the vector has to outlive the pause and resume below.
    SoundManager::GameSoundChanged().Add(probe, [&game](float v) { game.push_back(v); });
    GameplayUtils::PauseGame();
    GameplayUtils::ResumeGame();
    // A pause announces 0 and the resume announces 0.4 again, while the held sound value stays 0.4
    // throughout.
    EXPECT_EQ(game, (std::vector<float>{0.0f, 0.4f}));
    EXPECT_FLOAT_EQ(SoundManager::GetSoundValue(), 0.4f);
}

TEST_F(Sound, PositionalSoundsKeepTheirVolumeAcrossAPause) {
    SoundManager::SetSoundValue(0.5f);
    auto& holder = engine->CreateObject("Points");
    holder.SetActive(false);  // fields first, as a builder sets them
    auto& points = holder.Add<PointSoundManager>();
    points.Volume = 0.8f;
    holder.SetActive(true);
    // 0.5 held times the point's own 0.8 gives 0.4.
    EXPECT_FLOAT_EQ(points.CurrentVolume(), 0.4f);
    GameplayUtils::PauseGame();
    EXPECT_FLOAT_EQ(points.CurrentVolume(), 0.0f);
    GameplayUtils::ResumeGame();
    EXPECT_FLOAT_EQ(points.CurrentVolume(), 0.4f);  // not 0.5 x 0.5 x 0.8
    // Silence in between matters: a volume rescaled from its current level could not leave 0,
    // whereas 1 x 0.8 worked out afresh gives 0.8.
    SoundManager::SetSoundValue(0);
    SoundManager::SetSoundValue(1);
    EXPECT_FLOAT_EQ(points.CurrentVolume(), 0.8f);  // a change from silence is heard
}

TEST_F(Sound, ATurnedOffToggleStoresZeroAndTurningItOnGivesHalf) {
    auto& o = engine->CreateObject("Toggle");
    auto& toggle = o.Add<engine::ui::Toggle>();
    auto& sliderObject = engine->CreateObject("Slider");
    auto& slider = sliderObject.Add<engine::ui::Slider>();
    // Starting the slider at 1 makes both later readings, 0 and 0.5, real moves made by the
    // toggle.
    slider.SetValue(1);
    auto& sound = o.Add<SoundButtonToggle>();
    sound.ValueSlider = slider;
    toggle.OnValueChanged.AddAuthored(sound, &SoundButtonToggle::ToggleAction);
    Frames(1);
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(false);
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    toggle.SetIsOn(true);
    // Switching on gives a fixed half; the slider's earlier 1 is not brought back.
    EXPECT_FLOAT_EQ(SoundManager::GetSoundValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
}

TEST_F(Sound, MenuMusicPlaysAtFullVolumeUntilItsFirstChange) {
    SoundManager::SetMusicValue(0.8f);
    auto& o = engine->CreateObject("Music");
    auto& source = o.Add<engine::AudioSource>();
    o.Add<BackgroundMusic>();
    EXPECT_FLOAT_EQ(source.Volume, 0.8f);
    EXPECT_FALSE(BackgroundMusic::Instance()->PlaysClips());  // not in the menu
    SoundManager::SetMusicMuted(true);
    EXPECT_FLOAT_EQ(source.Volume, 0.0f);
    SoundManager::SetMusicMuted(false);
    // 0.8 x 0.5 = 0.4, although the music value itself is still 0.8.
    EXPECT_FLOAT_EQ(source.Volume, 0.4f);  // halved from the first change on
}

#include "game/core/ambient_sound_point.h"

TEST_F(Sound, AmbientZonesKeepTheirVolumeAcrossAPause) {
    SoundManager::SetSoundValue(0.6f);
    auto& zone = engine->CreateObject("Park").Add<GlobalComponent::AmbientSoundPoint>();
    Frames(1);
    EXPECT_FLOAT_EQ(zone.CurrentVolume(), 0.6f);
    GameplayUtils::PauseGame();
    EXPECT_FLOAT_EQ(zone.CurrentVolume(), 0.0f);
    GameplayUtils::ResumeGame();
    EXPECT_FLOAT_EQ(zone.CurrentVolume(), 0.6f);  // not 0.6 x 0.6
}
