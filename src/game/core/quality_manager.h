#pragma once
// The player's graphics and density settings: quality preset 6 to 9, far clip distance and its fog, and the
// traffic caps; stored in the save store and applied to the engine, the game camera and the traffic.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine::ui {
class Slider;
}

namespace Game {

enum class QualityLvls : int32_t { Low = 0, Mid = 1, High = 2, Ultra = 3 };

class QualityManager : public engine::Component {
public:
    static constexpr int LowQualityLevelIndex = 6, MidQualityLevelIndex = 7, HighQualityLevelIndex = 8,
                         UltraQualityLevelIndex = 9;
    static constexpr int MinFarClipPlane = 100, MaxFarClipPlane = 650;  ///< units, the slider's range
    static constexpr int MinCountVehicles = 3, MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3, MaxCountPedestrians = 10;
    static constexpr int kPausedApplyFrames = 30;  ///< frames a paused change waits behind the waiting panel

    /// Raises "QualityManager is not initialized" when none is registered.
    static QualityManager& Instance();
    static engine::Event<>& UpdateQuality();

    static int QualityLevel();
    static void SetQualityLevel(int level);
    static int FarClipPlane();
    static void SetFarClipPlane(int farClip);
    static int CountVehicles();
    static int CountPedestrians();
    static QualityLvls QualityLvl();

    static void ChangeQuality(QualityLvls tier, bool apply);
    static void ChangeQuality(int level, bool apply);
    static void SetQuality(int level, int farClip, bool apply);
    static void ChangeFog(bool disable);
    static void ChangeTrafficDensity(int level);
    static void SetCountPedestrians(int value);
    static void SetCountVehicles(int value);
    /// Receives the uncapped traffic caps; the traffic manager installs it.
    static std::function<void(int vehicles, int pedestrians)>& TrafficCapsSink();
    void ChangeCameraCliping(float farClip);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static void Apply(int level, int farClip);
};

class QualityButton : public engine::Component {
public:
    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    engine::Ref<engine::SceneObject> OnStateObject, OffStateObject;

    void SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }
    void UpdateState();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateState(); }
};

class QualitySlider : public engine::Component {
public:
    bool ApplyNow = false;

    void ChangeValue(float value);
    void UpdateState();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateState(); }

private:
    engine::Ref<engine::ui::Slider> m_slider;
};

/// A modal panel shown while callbacks wait for some frames or a condition.
class WaitingPanelController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PanelWaiting;

    static WaitingPanelController* Instance();
    void StartWaiting(std::function<void()> callback, int frameCount);
    void StartWaiting(std::function<void()> callback, std::function<bool()> checkFunction);
    bool IsActivate() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int NextId();
    void RemoveId(int id);
    engine::Routine WaitFrames(int id, std::function<void()> callback, int frameCount);
    engine::Routine WaitCondition(int id, std::function<void()> callback, std::function<bool()> check);
    std::map<int, engine::RoutineHandle> m_waits;
};

}  // namespace Game
