/*
 * Plays one-shot effects at world positions, runs the menu and time quest music, and keeps audio
 * sources and settings widgets in step with the user's volumes. The positional play methods settle
 * clip, volume and emitter, then meet in PlaySound, which borrows a pooled emitter and books its
 * return for when the clip has run out. Volume changes arrive through SoundManager notifications
 * subscribed in OnCreate, so the subscribers also read the current value once at startup. Menu
 * clips and the time quest tune share one source; the physics step starts another menu clip when
 * that source is silent.
 */
#include "game/core/point_sound_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/base_profile.h"
#include "game/core/pool_manager.h"
#include "game/core/radio_and_water.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {

using Managers::SoundManager;

namespace {
engine::Ref<PointSoundManager> g_points;
engine::Ref<BackgroundMusic> g_music;
constexpr float kToggleOnVolume = 0.5f;  ///< what a toggle turned on gives a silenced volume
}  // namespace

// ------------------------------------------------------------------------------------------------ positional

PointSoundManager* PointSoundManager::Instance() {
    if (auto* m = g_points.TryGet()) return m;
    // Reached both before a manager registers and after the registered one is destroyed, so
    // callers must test the result for null.
    engine::Log::Error("PointSoundManager is no initialized");
    return nullptr;
}

void PointSoundManager::OnCreate() {
    // The first manager to be created stays registered; a later one still follows the volume but
    // is not reachable through Instance().
    if (!g_points) g_points = this;
    // Notifications only report changes, so the starting volume has to be read here.
    m_currentVolume = SoundManager::GetSoundValue() * Volume;
    SoundManager::GameSoundChanged().Add(*this, &PointSoundManager::OnGameSoundChanged);
}

void PointSoundManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying a spare one leaves the
    // registration intact.
    if (g_points == this) g_points = nullptr;
}

void PointSoundManager::OnGameSoundChanged(float value) {
    // The notified value alone: multiplying by the old volume would square it at every pause and resume.
    m_currentVolume = value * Volume;
}

void PointSoundManager::PlaySoundAtPoint(const engine::Vec3& position, TypeOfSound kind) {
    // Holds pointers into AudioClips, which is valid because the list is not changed during this
    // call.
    std::vector<const AudioClipConfig*> matching;
    for (const auto& c : AudioClips)
        if (c.type == kind) matching.push_back(&c);
    // Must come before the pick below, where an empty list would mean a modulo by zero.
    if (matching.empty()) {
        engine::Log::Error("Wrong type");
        return;
    }
    // Several entries of one type act as variations. The generator has a fixed seed, so the
    // sequence of picks repeats from run to run.
    const AudioClipConfig& pick = *matching[m_random() % matching.size()];
    // Factors multiply: a sound value of 0.5, a manager Volume of 0.8 and an entry volume of 0.5
    // play at 0.2.
    PlaySound(pick.clip, position, m_currentVolume * pick.volume,
              pick.specificPointSound ? &pick.specificPointSound : nullptr);
}

void PointSoundManager::PlaySoundAtPoint(const engine::Vec3& position, const std::shared_ptr<engine::AudioClip>& clip,
                                         float soundVolume) {
    PlaySound(clip, position, m_currentVolume * soundVolume, nullptr);
}

void PointSoundManager::PlaySoundAtPoint(const engine::Vec3& position, const std::string& soundName) {
    for (const auto& c : AudioClips) {
        // The first entry with the name decides; later duplicates are not looked at.
        if (c.name != soundName) continue;
        // A named entry without a clip ends the search and is logged just like an unknown name.
        if (!c.clip) break;
        PlaySound(c.clip, position, m_currentVolume * c.volume, c.specificPointSound ? &c.specificPointSound : nullptr);
        return;
    }
    engine::Log::Error("Wrong sound name");
}

void PointSoundManager::PlayCustomClipAtPoint(const engine::Vec3& position,
                                              const std::shared_ptr<engine::AudioClip>& clip,
                                              const engine::Template* emitter) {
    // A null or empty emitter is allowed here: PlaySound then falls back to pointSound.
    PlaySound(clip, position, m_currentVolume, emitter);
}

void PointSoundManager::Play3DSoundOnPoint(const engine::Vec3& position,
                                           const std::shared_ptr<engine::AudioClip>& clip) {
    PlaySound(clip, position, m_currentVolume, &SamplePointSound3D);
}

// Every positional sound ends here. The volume is final and already includes the user's setting,
// so callers must multiply it in themselves. A null clip is silently ignored, before a pooled copy
// is taken.
void PointSoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vec3& position,
                                  float volume, const engine::Template* emitter) {
    if (!clip) return;
    const engine::Template& prefab = emitter && *emitter ? *emitter : pointSound;
    auto& pools = GlobalComponent::PoolManager::Instance();
    // Raises when the emitter's pool is at its maximum, so the call can throw to whoever asked for
    // the sound.
    auto& copy = pools.GetFromPool(prefab, position);
    if (auto* source = copy.Get<engine::AudioSource>()) {
        source->SetClip(clip);
        source->Volume = volume;
        source->Play();
    }
    // Booked even when the copy has no audio source, so that the copy still goes back to its pool.
    pools.ReturnToPoolWithDelay(&copy, clip->Length());
}

// ------------------------------------------------------------------------------------------------ menu music

BackgroundMusic* BackgroundMusic::Instance() { return g_music.TryGet(); }

// Menu clips need both the scene named "Menu" and the stored PerformanceDetected flag, which
// counts as false when absent. The answer is cached in m_playClips and worked out again at each
// scene load.
bool BackgroundMusic::DecidePlayClips() {
    auto* engine = engine::Engine::TryCurrent();
    return engine && engine->ActiveScene().Name() == "Menu" &&
           BaseProfile::ResolveValue<bool>("PerformanceDetected", false);
}

void BackgroundMusic::OnCreate() {
    m_playClips = DecidePlayClips();
    // Music survives scene changes, so loading a scene that holds another instance creates a
    // duplicate. The duplicate destroys its own object and returns before subscribing to anything.
    if (g_music && g_music != this) {
        engine::Engine::Current().Destroy(Owner());
        return;
    }
    auto& engine = engine::Engine::Current();
    engine.DontDestroyOnLoad(Owner().Root());
    m_thisAudio = Get<engine::AudioSource>();
    if (auto* source = m_thisAudio.TryGet()) source->Volume = SoundManager::GetMusicValue();
    SoundManager::MusicChanged().Add(*this, &BackgroundMusic::OnMusicChanged);
    engine.SceneLoaded.Add(*this, &BackgroundMusic::OnSceneLoaded);
    g_music = this;
}

void BackgroundMusic::OnDestroy() {
    // A duplicate being destroyed fails this test and leaves the surviving instance registered.
    if (g_music == this) g_music = nullptr;
}

void BackgroundMusic::OnMusicChanged(float value) {
    if (auto* source = m_thisAudio.TryGet()) source->Volume = MusicVolumeFactor * value;
}

void BackgroundMusic::OnSceneLoaded(engine::Scene&) {
    m_playClips = DecidePlayClips();
    // Silences whatever was playing in the previous scene; PhysicsStep starts a clip again if the
    // new scene qualifies.
    if (auto* source = m_thisAudio.TryGet()) source->Stop();
}

void BackgroundMusic::PhysicsStep() {
    auto* source = m_thisAudio.TryGet();
    // Polling IsPlaying is what moves the music on: once a clip ends, the next physics step gets
    // past this line. The Clips check also protects the modulo below.
    if (!m_playClips || !source || source->IsPlaying() || Clips.empty()) return;
    size_t i = m_random() % Clips.size();
    // Avoids playing the same clip twice running by stepping to its neighbour: with three clips, a
    // repeated 2 becomes 0. With a single clip the index stays 0 and it simply repeats.
    if (Clips[i] == source->Clip()) i = (i + 1) % Clips.size();
    source->SetClip(Clips[i]);
    source->Play();
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (auto* radio = RadioManager::Instance()) {
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    auto* source = GetAudioSource();
    if (!source) return;
    source->SetClip(TimeQuestClip);
    // A looping source keeps reporting that it plays, so PhysicsStep does not replace the quest
    // tune with a menu clip.
    source->Loop = true;
    if (!source->IsPlaying()) source->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    auto* radio = RadioManager::Instance();
    // The block is lifted before EnableRadio is called at the end.
    if (radio) radio->BlockRadio = false;
    if (auto* source = GetAudioSource()) {
        source->Stop();
        // Left looping, the next menu clip would never end and PhysicsStep would never choose
        // another.
        source->Loop = false;
    }
    // Still at the wheel of a car with a radio: its radio, which the quest's tune had taken over, plays again.
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    // LastDrivableVehicle alone is not enough, since it is only consulted while the player is
    // inside a vehicle.
    auto* vehicle = interactions && interactions->inVehicle ? interactions->LastDrivableVehicle.TryGet() : nullptr;
    const auto* specific = vehicle ? vehicle->SpecificPrefab() : nullptr;
    if (radio && specific && specific->HasRadio) radio->EnableRadio();
}

// Prefers the source cached in OnCreate and otherwise looks on the object itself, which also
// serves callers arriving before OnCreate has run. May return null.
engine::AudioSource* BackgroundMusic::GetAudioSource() const {
    if (auto* s = m_thisAudio.TryGet()) return s;
    return Get<engine::AudioSource>();
}

// ------------------------------------------------------------------------------------------------ sources and controls

void BaseSoundController::OnCreate() {
    auto* source = Get<engine::AudioSource>();
    if (!source) return;
    // With VolumeEffect 0.8, sound at 0.5 and music at 0.5, a music player starts at 0.2 and any
    // other source at 0.4.
    float volume = VolumeEffect * SoundManager::GetSoundValue();
    if (IsMusicPlayer) volume *= SoundManager::GetMusicValue();
    source->Volume = volume;
    // The flag picks which of the two notifications drives this source; both deliver to the same
    // handler.
    auto& change = IsInGameSound ? SoundManager::GameSoundChanged() : SoundManager::SoundChanged();
    change.Add(*this, &BaseSoundController::OnValue);
}

void BaseSoundController::OnValue(float value) {
    auto* source = Get<engine::AudioSource>();
    if (!source) return;
    float volume = VolumeEffect * value;
    // The notified value covers the sound part only, so the music part is read afresh.
    if (IsMusicPlayer) volume *= SoundManager::GetMusicValue();
    source->Volume = volume;
}

void SoundButtonToggle::OnCreate() { SoundManager::AddValueChangeByType(Type, *this, &SoundButtonToggle::OnValue); }

void SoundButtonToggle::OnStart() { OnValue(SoundManager::GetValueByType(Type)); }

void SoundButtonToggle::OnValue(float value) {
    // Mirrors the volume without notifying, otherwise showing a value would count as the user
    // pressing the toggle.
    if (auto* toggle = Get<engine::ui::Toggle>()) toggle->SetIsOnWithoutNotify(value > 0);
}

// Switching off stores 0. Switching on keeps a stored volume above zero, so 0.7 stays 0.7, while a
// stored 0 becomes kToggleOnVolume.
void SoundButtonToggle::ToggleAction(bool isChecked) {
    float value = 0;
    if (isChecked) {
        value = SoundManager::GetValueByType(Type);
        if (value <= 0) value = kToggleOnVolume;
    }
    SoundManager::SetValueByType(value, Type);
    // The slider is moved only when it contradicts the toggle: above zero when off, or at zero
    // when on. A slider already showing a volume keeps its position when the toggle goes on.
    if (auto* slider = ValueSlider.TryGet()) {
        if (!isChecked && slider->Value() > 0)
            slider->SetValue(0);
        else if (isChecked && slider->Value() == 0)
            slider->SetValue(value);
    }
}

// Filled without notifying, so that showing the stored volume is not taken for a change by the
// user.
void SoundSliderController::OnCreate() {
    if (auto* slider = Get<engine::ui::Slider>())
        slider->SetValueWithoutNotify(SoundManager::GetValueByType(SoundType));
}

void PlaySoundOnAnimation::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    // Reads the reference directly instead of calling Instance(), so a missing manager means
    // silence and no logged error.
    if (auto* points = g_points.TryGet()) points->PlaySoundAtPoint(animator.Owner().Position(), sound, 1.0f);
}

}  // namespace Game
