#pragma once
// The police car's siren, its two roof lights and its two blinking map marks. They run only while an officer sits
// at the wheel: a car handed out without one stays dark, and the siren stops the moment he gets out.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/initable.h"
#include "game/core/slow_update_proc.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace Game::Vehicle {

class DummyDriver;

class PoliceSiren : public engine::Component, public GlobalComponent::IInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;  ///< frames between map mark changes
    static constexpr float DriverLookupDelay = 0.2f;     ///< s after hand-out, once the officer is seated

    engine::Ref<engine::SceneObject> BlueLight;
    engine::Ref<engine::SceneObject> RedLight;
    engine::Ref<engine::SceneObject> BlueMark;
    engine::Ref<engine::SceneObject> RedMark;
    float ChangeLightTime = 0.5f;  ///< s between light changes
    engine::Ref<engine::AudioSource> SirenAudioSource;
    std::shared_ptr<engine::AudioClip> SirenSound;

    void Init() override;
    void DeInit() override;
    void InitDummyDriver();

    bool Working() const { return working; }
    bool RedLightOn() const { return activeRedLight; }
    bool RedMarkOn() const { return activeRedMark; }
    DummyDriver* CurrentDummyDriver() const { return currentDummyDriver.TryGet(); }

protected:
    void OnCreate() override;
    void PhysicsStep() override;

private:
    void ChangeLight();
    engine::Routine ChangeMarker();

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    GlobalComponent::SlowUpdateProc lightTicker;
    engine::Ref<DummyDriver> currentDummyDriver;
    engine::CallId driverLookup = 0;
};

}  // namespace Game::Vehicle
