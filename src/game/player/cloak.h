#pragma once
// The hero's cloak on a hinge at his collar: it hangs where gravity and the air he moves through send it, ripples
// with speed and sways against a sidestep. It only ever swings away from his back, so it never cuts through him.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game {

class CloakCloth : public engine::Component {
public:
    engine::Vec3 RestDirection{0, -1, 0};  ///< collar to hem as it hangs, in the frame of the body it rides
    float Drag = 0.15f;                    ///< (m/s²) per (m/s)² of air against the 9.81 of gravity
    float MaxLift = 80;                    ///< degrees off its rest, away from the back
    float Response = 6;                    ///< 1/s: how quickly it follows the air
    float FlutterDegrees = 6;              ///< ripple at speed
    float MaxSway = 15;                    ///< degrees to a side
    float SwayPerSpeed = 2;                ///< degrees per m/s sideways
    float Lift() const { return lift; }

protected:
    void OnEnable() override;
    void LateFrameStep() override;

private:
    /// The parent of the body the cloak hangs on, when something carries him; none on foot.
    const engine::SceneObject* Carrier() const;

    engine::Vec3 lastPosition{0};
    const engine::SceneObject* lastCarrier = nullptr;
    bool hasLast = false;
    float lift = 0;    ///< degrees
    float ripple = 0;  ///< radians of the flutter's phase
};

/// Restarts the cloak when the hero comes back (after a ragdoll, a teleport, a switch of players), so it does not
/// whip round from where it was.
class CloakResetter : public engine::Component {
public:
    bool DebugLog = false;
    engine::Ref<CloakCloth> cloak;  ///< the object's own when not set
    int Frames = 1;                 ///< frames the cloak stays still after the object comes back

protected:
    void OnStart() override;
    void OnEnable() override;
    void FrameStep() override;

private:
    int framesToWait = 0;
    bool reseted = true;
};

}  // namespace Game
