#pragma once
// A junction light. It runs Red, Yellow, Green, Yellow, Red, ... on the shared game clock, each end phase shown
// in two halves as the cycle turns, so every light stays in step however late it is enabled; one with the other
// `RedFirst` shows the mirror image, which lets crossing roads take turns. Each phase switches its objects on:
// lamps, and for the stopping colours the boxes the drivers' look-ahead treats as a blocked road.
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace Game::Traffic {

class TrafficLight : public engine::Component {
public:
    enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 0;  ///< s
        std::vector<engine::Ref<engine::SceneObject>> Objects;
    };

    struct CurrentColor {
        TrafficLightColor Color = TrafficLightColor::None;
        float Remaining = 0;  ///< s left in that phase
        bool RedPhase = true;
    };

    static constexpr const char* TrafficObstaclesLayerName = "TrafficPseudoObstacles";

    /// In colour order: entry i holds colour i.
    std::vector<LightObjects> LightAndObjects;
    bool RedFirst = false;

    void ActivateLight(TrafficLightColor color);
    /// Shows or hides the objects of the first phase of that colour; its length, 0 without one.
    float SetLightObjectsStatus(TrafficLightColor color, bool on);
    CurrentColor CalculateCurrentColor(float phaseTime, bool evenCycle) const;
    void NextSignal();
    int CalculateNextLightIndex() const;

    TrafficLightColor Current() const { return currentTrafficLight; }
    float CycleTime() const { return cycleTime; }
    /// Game time at which the lamp changes next.
    double NextChangeTime() const { return lastSignalChangeTime + currentSignalLength; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void PhysicsStep() override;

private:
    const LightObjects* PhaseOf(TrafficLightColor color) const;

    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float currentSignalLength = 0;    ///< s
    double lastSignalChangeTime = 0;  ///< game time, s
    bool redPhase = true;
    float cycleTime = 0;  ///< s, one pass through the phases
};

}  // namespace Game::Traffic
