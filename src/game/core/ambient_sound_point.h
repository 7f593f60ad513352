#pragma once
// Looping ambient sounds in zones of the city (a park, a beach, a street): a zone starts its sounds when the
// player comes close or enters it, fades them down when the player drifts out or a nested zone takes over.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace Game::GlobalComponent {

class AmbientSoundPoint : public engine::Component {
public:
    enum class ZoneType { Sphere = 0, Box = 1 };
    struct AmbientPoint {
        engine::Ref<engine::AudioSource> AudioSource;
        float CurrentVolume = 0;
        std::shared_ptr<engine::AudioClip> AmbientSound;
        float MaxVolume = 1;
        float MinVolume = 0;
    };

    static constexpr const char* PointsParetName = "AudioSorses";
    static constexpr float MuteLerpSpeed = 0.5f;
    static constexpr float DetectTimeOut = 0.5f;        ///< s between looks for the player
    static constexpr float MuteLerpSensitivity = 0.9f;  ///< past this share of the radius the zone fades down
    static constexpr float SwithOfset = 20;             ///< units beyond the radius a box's trigger stays on

    ZoneType CurrZoneType = ZoneType::Sphere;
    engine::Ref<engine::BoxCollider> BoxTrigger;
    float SwitchingDistance = 10;  ///< units: a sphere zone's radius and its sounds' range
    engine::Template Emitter;      ///< a pooled object with an audio source
    std::vector<AmbientPoint> AmbientPoints;

    void PlaySounds(bool play);
    bool IsPlaing() const { return m_isPlaing; }
    bool Muting() const { return m_muting; }
    float CurrentVolume() const { return m_currentVolume; }

protected:
    void OnStart() override;
    void FrameStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Initialise();
    engine::Routine Detect();
    engine::Routine SoftStop();
    /// One fade step toward the target; true once a point has reached it.
    bool FadeStep(bool down);
    void OnGameSoundChanged(float value);
    engine::SceneObject* Player() const;

    engine::Ref<engine::SceneObject> m_pointsParent;
    std::vector<engine::Ref<AmbientSoundPoint>> m_ambientSoundPoints;
    float m_currentVolume = 1;
    bool m_isPlaing = false;
    bool m_muting = false;
};

}  // namespace Game::GlobalComponent
