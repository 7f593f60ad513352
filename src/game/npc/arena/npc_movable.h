#pragma once
// How an arena NPC's body moves: kept on the ground or falling, turned toward its steering target or a target to
// face, and its forward amount given to the animator, whose root motion carries it.
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace Brekko::AI {

class GroundSensor;
class NavigateAgent;
class NPCAnimationController;

class NPCMovable : public engine::Component {
public:
    engine::Ref<NPCAnimationController> m_AnimatorController;
    engine::Ref<GroundSensor> m_GroundSensor;
    engine::Ref<NavigateAgent> m_NavigateAgent;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    float rotationSpeed = 1;      ///< multiplies the curve's turning rate
    engine::Curve RotationCurve;  ///< degrees to the target -> degrees per second
    engine::Curve ForwardCurve;   ///< cosine of the angle to the target -> forward amount
    float fartherRotationThreshold = 45;
    float nearRotationThreshold = 20;
    float distanceThreshold = 2;

    void FollowTo(engine::SceneObject* target);
    void ToRoam();
    void RotateTo(engine::SceneObject* target);
    void Stop();
    engine::SceneObject* MoveTarget() const;
    engine::SceneObject* RotateTarget() const { return m_RotateTarget.TryGet(); }

protected:
    void PhysicsStep() override;

private:
    void KeepHeight();
    void Steer();

    engine::Ref<engine::SceneObject> m_RotateTarget;
};

}  // namespace Brekko::AI
