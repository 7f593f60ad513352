#pragma once
// A two-bone arm of fixed lengths, laid after each frame's animation so that its hand reaches a target: the pilot's
// arm on the mech's stick. On the upper-arm bone; bones run along their own +y, and bend about their own z.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace Game {

class RealFixedJoint : public engine::Component {
public:
    static constexpr float ReachMargin = 0.1f;  ///< m short of full stretch, so the elbow never locks

    engine::Ref<engine::SceneObject> Forearm, Hand, Target, RooTransform;
    engine::Vec3 OfsetRotation{90, 0, 0};         ///< degrees, RooTransform's pose while the arm is laid
    engine::Vec3 ForearmOfsetRotation{90, 0, 0};  ///< degrees added to the forearm afterwards
    engine::Vec3 HandOfsetRotation{90, 0, 0};     ///< degrees added to the upper arm afterwards
    float Transition = 0.1f;                      ///< share of the way to the laid pose taken each frame
    float elbowAngle = 0;                         ///< degrees the elbow swings about the line to the target

    float UpperArmLength() const { return upperArmLength; }
    float ForearmLength() const { return forearmLength; }
    float ArmLength() const { return armLength; }

    /// The pass itself, run after the animation of each frame.
    void LayArm();

protected:
    void OnStart() override;
    void LateFrameStep() override { LayArm(); }

private:
    /// Turns `bone` so that its line to `along` points at the target, through the two pivots.
    void Aim(engine::SceneObject& bone, const engine::SceneObject& along);

    engine::Ref<engine::SceneObject> jointStart, jointEnd;
    float upperArmLength = 0, forearmLength = 0, armLength = 0;
};

}  // namespace Game
