/*
 * Plays the car radio through the background music's audio source and switches fog and camera
 * background when the camera goes under water. Changing station notes the time and clip position
 * of the one being left, and TuneIn uses them to work out where its clip would be by now. The
 * physics step starts another clip when one has run out, while the frame step reads the station
 * control. The underwater part compares the camera's height with a reported water depth each frame
 * and, on surfacing, lets QualityManager rebuild the fog range.
 */
#include "game/core/radio_and_water.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/point_sound_manager.h"
#include "game/core/quality_manager.h"
#include "game/hud/in_game_log_manager.h"
#include "game/input/controls.h"

namespace Game {

namespace {
engine::Ref<RadioManager> g_radio;
engine::Ref<UnderwaterEffect> g_underwater;

// Seconds counted in physics steps, so a station's time stands still whenever no steps are run.
float PhysicsTime() {
    return static_cast<float>(engine::Engine::Current().PhysicsStepCount()) * engine::Time::FixedDeltaTime();
}
}  // namespace

// ------------------------------------------------------------------------------------------------ radio

RadioManager* RadioManager::Instance() { return g_radio.TryGet(); }

void RadioManager::OnCreate() { g_radio = this; }

void RadioManager::OnDestroy() {
    if (g_radio == this) g_radio = nullptr;
}

void RadioManager::EnableRadio() {
    if (BlockRadio || Stations.empty()) return;
    if (auto* panel = RadioPanel.TryGet()) panel->SetActive(true);
    m_isPlay = true;
    auto* music = BackgroundMusic::Instance();
    m_audioSource = music ? music->GetAudioSource() : nullptr;
    // The generator has a fixed seed, so the order of stations and clips repeats for the same
    // calls.
    m_currentRadioIndex = static_cast<int>(m_random() % Stations.size());
    TuneIn(Stations[m_currentRadioIndex]);
}

void RadioManager::DisableRadio() {
    if (!m_isPlay) return;
    if (auto* panel = RadioPanel.TryGet()) panel->SetActive(false);
    m_isPlay = false;
    if (auto* source = m_audioSource.TryGet(); source && source->IsPlaying()) source->Stop();
}

void RadioManager::Step(int direction) {
    if (Stations.empty()) return;
    // Must come before the index and the clip change, as it records the playing position for the
    // station being left.
    TuneAway(Stations[m_currentRadioIndex]);
    int n = static_cast<int>(Stations.size());
    // The second modulo brings a negative remainder back into range: from station 0 of 5, a step
    // of -1 gives -1, then 4.
    m_currentRadioIndex = ((m_currentRadioIndex + direction) % n + n) % n;
    TuneIn(Stations[m_currentRadioIndex]);
}

void RadioManager::TuneAway(RadioStation& station) {
    station.LastTime = PhysicsTime();
    if (auto* source = m_audioSource.TryGet()) station.LastClipTime = source->Time();
}

void RadioManager::TuneIn(RadioStation& station) {
    if (auto* logo = RadioLogoImage.TryGet()) logo->Sprite = station.LogoSprite;
    if (auto* name = RadioNameText.TryGet()) name->SetText(station.Name);
    if (auto* feed = GlobalComponent::InGameLogManager::TryInstance())
        feed->RegisterNewMessage(MessageType::RadioName, station.Name);
    auto* source = m_audioSource.TryGet();
    if (station.AudioClips.empty()) {
        if (source) source->Stop();
        return;
    }
    float elapsed = PhysicsTime() - station.LastTime;
    station.CurrentClipIndex = std::clamp(station.CurrentClipIndex, 0, static_cast<int>(station.AudioClips.size()) - 1);
    float length = station.AudioClips[station.CurrentClipIndex]->Length();
    // The old clip goes on if it would still have more than ClipOffset left. For a 200 s clip left
    // at 60 s, 20 s away gives 21.5 < 140 and an offset of 80; after 150 s away, 151.5 is too much
    // and the offset is 0.
    float offset = elapsed + ClipOffset < length - station.LastClipTime ? elapsed + station.LastClipTime : 0;
    // An offset of 0 means the old clip is over, so another is drawn. A station tuned for the
    // first time also draws one, as it has no clip of its own to go on with.
    if (offset == 0 || !station.StationEnabled) station.CurrentClipIndex = NewClipIndex(station);
    StartClip(station, offset);
    station.StationEnabled = true;
}

void RadioManager::StartClip(RadioStation& station, float offset) {
    auto* source = m_audioSource.TryGet();
    if (!source) return;
    const auto& clip = station.AudioClips[station.CurrentClipIndex];
    // Keeps the start at least ClipOffset before the end; for shorter clips the limit is 0. An
    // offset of 0 picks a random point up to that limit, as if the listener had joined midway.
    float limit = std::max(0.0f, clip->Length() - ClipOffset);
    float start = offset == 0  ? std::uniform_real_distribution<float>(0, limit)(m_random)
                  : offset < 0 ? 0
                               : std::min(offset, limit);
    source->SetClip(clip);
    source->SetTime(start);
    if (!source->IsPlaying()) source->Play();
}

// Draws until the clip differs from the current one. A station with one clip returns early, since
// the loop would never end.
int RadioManager::NewClipIndex(const RadioStation& station) {
    int n = static_cast<int>(station.AudioClips.size());
    if (n <= 1) return 0;
    int i = station.CurrentClipIndex;
    while (i == station.CurrentClipIndex) i = static_cast<int>(m_random() % n);
    return i;
}

void RadioManager::PhysicsStep() {
    if (!m_isPlay || Stations.empty()) return;
    auto* source = m_audioSource.TryGet();
    RadioStation& station = Stations[m_currentRadioIndex];
    // A station without clips must stop here, because the code below indexes the list.
    if (!source || source->IsPlaying() || station.AudioClips.empty()) return;
    station.CurrentClipIndex = NewClipIndex(station);
    source->SetClip(station.AudioClips[station.CurrentClipIndex]);
    source->SetTime(0);
    source->Play();
}

void RadioManager::FrameStep() {
    if (!m_isPlay) return;
    float input = Controls::GetAxis("Radio");
    // A change happens when the control is released, not while it is held.
    if (input == 0 && m_prevRadioInput > 0)
        NextStation();
    else if (input == 0 && m_prevRadioInput < 0)
        PrevStation();
    // Since only a return to 0 counts, moving from + straight to - and then letting go gives a
    // single step back.
    m_prevRadioInput = input;
}

// ------------------------------------------------------------------------------------------------ underwater

UnderwaterEffect* UnderwaterEffect::Instance() {
    if (auto* u = g_underwater.TryGet()) return u;
    if (auto* engine = engine::Engine::TryCurrent()) g_underwater = engine->FindObjectOfType<UnderwaterEffect>();
    return g_underwater.TryGet();
}

void UnderwaterEffect::OnCreate() {
    g_underwater = this;
    m_noramalColor = engine::RenderSettings::Fog().color;
}

void UnderwaterEffect::OnDestroy() {
    if (g_underwater == this) g_underwater = nullptr;
}

engine::Camera* UnderwaterEffect::GameCamera() {
    // Looked up again whenever the reference is empty, so a replaced main camera is picked up.
    if (!m_gameCamera) m_gameCamera = engine::Camera::Main();
    return m_gameCamera.TryGet();
}

void UnderwaterEffect::OnStart() {
    GameCamera();
    Invoke(
        [this] {
            if (auto* camera = GameCamera()) camera->FarClip = kFarClipAfterStart;
        },
        2.0f);
}

void UnderwaterEffect::FrameStep() {
    auto* camera = GameCamera();
    // The camera must be at least 0.1 below the surface: with a depth of 5 the effect starts at a
    // height of 4.9.
    if (camera && camera->Owner().Position().y + 0.1f <= depth) {
        SwitchOn();
    } else {
        SwitchOff();
        // Forgets the water while the camera is above it, so it must be reported again before the
        // effect can start. Under water the last depth is kept.
        depth = kNoWater;
    }
}

void UnderwaterEffect::SwitchOn() {
    if (m_effectEnabled) return;
    m_effectEnabled = true;
    auto& fog = engine::RenderSettings::Fog();
    fog.end = FogStartDistance;
    fog.start = 0.25f * FogStartDistance;
    fog.color = FogColor;
    if (auto* camera = GameCamera()) {
        camera->Clear = engine::CameraClear::Color;
        camera->BackgroundColor = engine::Vec4{FogColor, 1};
    }
}

void UnderwaterEffect::SwitchOff() {
    if (!m_effectEnabled) return;
    m_effectEnabled = false;
    engine::RenderSettings::Fog().color = m_noramalColor;
    // The range is recomputed from the stored settings, not from a saved copy, so a quality change
    // made under water holds after surfacing.
    QualityManager::ChangeFog(false);
    if (auto* camera = GameCamera()) camera->Clear = engine::CameraClear::Sky;
}

}  // namespace Game
