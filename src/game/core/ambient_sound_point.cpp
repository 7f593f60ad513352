/*
 * Runs a zone's looping sounds on pooled audio sources. After a short delay Initialise sets up the
 * sources and starts Detect, which looks for the player at intervals: it starts and stops sphere
 * zones by distance, and for box zones only switches the trigger, whose enter and exit events do
 * the rest. Detect also decides whether the zone is muted, and FrameStep fades the volumes
 * accordingly while the zone plays. Leaving a box hands the fade to SoftStop, which stops the
 * sources at the end.
 */
#include "game/core/ambient_sound_point.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game::GlobalComponent {

using Managers::SoundManager;

void AmbientSoundPoint::OnStart() {
    // Setup waits one detection interval, while the volume is read at once and then kept current
    // by the subscription.
    Invoke([this] { Initialise(); }, DetectTimeOut);
    m_currentVolume = SoundManager::GetSoundValue();
    SoundManager::GameSoundChanged().Add(*this, &AmbientSoundPoint::OnGameSoundChanged);
}

void AmbientSoundPoint::OnGameSoundChanged(float value) {
    // The notified value alone: multiplying by the old volume would square it at every pause and resume.
    m_currentVolume = value;
}

engine::SceneObject* AmbientSoundPoint::Player() const {
    auto* manager = PlayerManager::Instance.TryGet();
    auto* player = manager ? manager->Player.TryGet() : nullptr;
    return player ? &player->Owner() : nullptr;
}

void AmbientSoundPoint::Initialise() {
    engine::SceneObject& top = Owner().Root();
    for (auto* child : top.Children())
        if (child->Name() == PointsParetName) m_pointsParent = child;
    m_ambientSoundPoints.clear();
    for (auto* zone : Owner().GetAllInChildren<AmbientSoundPoint>(true)) m_ambientSoundPoints.emplace_back(zone);
    Owner().SetLayer(GameLayers::AmbiantSound);
    auto* pools = PoolManager::TryInstance();
    // Without a pool manager or an emitter template the loop doesn't run and the points keep no
    // source; the playing and fading code skips such points.
    for (size_t i = 0; i < AmbientPoints.size() && pools && Emitter; ++i) {
        auto& emitter = pools->GetFromPool(Emitter, Owner().Position());
        emitter.SetParent(m_pointsParent.TryGet());
        emitter.SetName(Owner().Name() + "_" + std::to_string(i));
        if (auto* source = emitter.Get<engine::AudioSource>()) {
            source->SetClip(AmbientPoints[i].AmbientSound);
            source->Loop = true;
            source->MaxDistance = SwitchingDistance;
            // Silent until PlaySounds sets a starting volume.
            source->Volume = 0;
            AmbientPoints[i].AudioSource = source;
        }
    }
    StartRoutine(Detect());
}

engine::Routine AmbientSoundPoint::Detect() {
    for (;;) {
        if (auto* player = Player()) {
            float d = glm::distance(Owner().Position(), player->Position());
            if (CurrZoneType == ZoneType::Sphere) {
                // With a distance of 10, sounds start below 10 and stop above 10; at exactly 10
                // the state stays as it is. The playing flag keeps a later pass from restarting
                // sounds that already run.
                if (d < SwitchingDistance && !m_isPlaing) {
                    PlaySounds(true);
                    m_isPlaing = true;
                } else if (d > SwitchingDistance && m_isPlaing) {
                    PlaySounds(false);
                    m_isPlaing = false;
                }
            } else if (auto* box = BoxTrigger.TryGet()) {
                // The trigger is on only while the player is fairly near: with a distance of 10
                // and the offset of 20, below 30 units.
                box->SetEnabled(d < SwitchingDistance + SwithOfset);
            }
            bool nestedPlaying = false;
            // Skipping this zone itself matters, because otherwise its own playing state would
            // mute it.
            for (const auto& z : m_ambientSoundPoints)
                if (auto* zone = z.TryGet(); zone && zone != this && zone->m_isPlaing) nestedPlaying = true;
            // With a distance of 10 the fade down begins beyond 9, so a sphere zone is already
            // getting quieter before the hard stop at 10.
            m_muting = d > MuteLerpSensitivity * SwitchingDistance || nestedPlaying;
        } else {
            m_muting = false;
        }
        co_await engine::Seconds(DetectTimeOut);
    }
}

void AmbientSoundPoint::PlaySounds(bool play) {
    for (auto& p : AmbientPoints) {
        auto* source = p.AudioSource.TryGet();
        if (!source) continue;
        if (play) {
            // Starts from the minimum so that FadeStep can raise the sound gradually.
            p.CurrentVolume = p.MinVolume;
            source->Volume = m_currentVolume * p.CurrentVolume;
            source->Play();
        } else {
            source->Stop();
        }
    }
}

void AmbientSoundPoint::OnTriggerEnter(engine::Collider&) {
    if (m_isPlaing) return;
    PlaySounds(true);
    m_isPlaing = true;
}

void AmbientSoundPoint::OnTriggerExit(engine::Collider&) {
    if (!m_isPlaing) return;
    // Cleared before the fade starts, so FrameStep stops driving the volumes and can't raise them
    // while SoftStop lowers them.
    m_isPlaing = false;
    StartRoutine(SoftStop());
}

void AmbientSoundPoint::FrameStep() {
    if (m_isPlaing) FadeStep(m_muting);
}

bool AmbientSoundPoint::FadeStep(bool down) {
    // The share of the remaining gap covered in this step: a 0.02 s frame gives 0.01, taking a
    // volume from 0 toward 1 to 0.01, then 0.0199. The clamp keeps a very long frame from
    // overshooting the target.
    float t = std::clamp(engine::Time::DeltaTime() * MuteLerpSpeed, 0.0f, 1.0f);
    for (auto& p : AmbientPoints) {
        float target = down ? p.MinVolume : p.MaxVolume;
        p.CurrentVolume += (target - p.CurrentVolume) * t;
        float volume = m_currentVolume * p.CurrentVolume;
        if (auto* source = p.AudioSource.TryGet()) source->Volume = volume;
        // The approach slows as it nears the target and might never land on it exactly, hence the
        // 0.001 margin. The test uses the volume after scaling by the game's sound value.
        if (down ? volume <= p.MinVolume + 0.001f : volume >= p.MaxVolume - 0.001f) return true;
    }
    return false;
}

engine::Routine AmbientSoundPoint::SoftStop() {
    for (;;) {
        if (FadeStep(true)) {
            PlaySounds(false);
            co_return;
        }
        // Waits about a frame between steps, because FadeStep scales each step by one frame's
        // time.
        co_await engine::Seconds(engine::Time::DeltaTime());
    }
}

}  // namespace Game::GlobalComponent
