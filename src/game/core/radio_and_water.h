#pragma once
// The car radio, whose stations seem to play on while the player is away, and the underwater look.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace engine
namespace engine::ui {
class Image;
class Sprite;
class Text;
}  // namespace engine::ui

namespace Game {

class RadioManager : public engine::Component {
public:
    static constexpr float ClipOffset = 1.5f;  ///< s a clip must have left to be continued

    struct RadioStation {
        std::string Name;
        std::shared_ptr<engine::ui::Sprite> LogoSprite;
        std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;
        int CurrentClipIndex = 0;
        bool StationEnabled = false;
        float LastTime = 0;      ///< physics time it was last tuned away
        float LastClipTime = 0;  ///< where its clip was then
    };

    engine::Ref<engine::SceneObject> RadioPanel;
    engine::Ref<engine::ui::Image> RadioLogoImage;
    engine::Ref<engine::ui::Text> RadioNameText;
    std::vector<RadioStation> Stations;
    bool BlockRadio = false;

    static RadioManager* Instance();
    void EnableRadio();
    void DisableRadio();
    void NextStation() { Step(+1); }
    void PrevStation() { Step(-1); }
    bool IsPlaying() const { return m_isPlay; }
    int CurrentStation() const { return m_currentRadioIndex; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PhysicsStep() override;
    void FrameStep() override;

private:
    void Step(int direction);
    void TuneIn(RadioStation& station);
    void TuneAway(RadioStation& station);
    void StartClip(RadioStation& station, float offset);
    int NewClipIndex(const RadioStation& station);
    engine::Ref<engine::AudioSource> m_audioSource;
    int m_currentRadioIndex = 0;
    bool m_isPlay = false;
    float m_prevRadioInput = 0;
    std::mt19937 m_random{3};
};

class UnderwaterEffect : public engine::Component {
public:
    static constexpr float kNoWater = -1000;
    static constexpr float kFarClipAfterStart = 650;  ///< units, set 2 s after the scene starts

    engine::Vec3 FogColor{0.05f, 0.28f, 0.36f};
    float FogStartDistance = 30;  ///< the underwater fog's end distance
    float depth = kNoWater;       ///< the water surface under the player, reported each physics step

    static UnderwaterEffect* Instance();
    void SetDepth(float d) { depth = d; }
    bool EffectEnabled() const { return m_effectEnabled; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void SwitchOn();
    void SwitchOff();
    engine::Camera* GameCamera();
    engine::Ref<engine::Camera> m_gameCamera;
    engine::Vec3 m_noramalColor{0};
    bool m_effectEnabled = false;
};

}  // namespace Game
