#pragma once
// Cloth on a short bone chain (a cloak, a tail, a strap): after the animator has posed the chain, the points past
// its first bone swing under gravity and wind, pulled back toward the animated pose. Switching the component off
// and on starts it afresh from the current pose.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class ClothChain : public Component {
public:
    std::vector<Ref<SceneObject>> Bones;  ///< from the anchored first bone to the last
    Vec3 TipOffset{0, -0.3f, 0};          ///< m past the last bone, in its frame
    Vec3 Gravity{0, -9.81f, 0};           ///< m/s²
    Vec3 Wind{0};                         ///< m/s² added to gravity
    float Damping = 0.15f;                ///< share of the speed lost each step
    float Stiffness = 0.1f;               ///< share of the way back to the animated pose each step
    int Iterations = 2;                   ///< length-keeping passes

private:
    void OnEnable() override { m_points.clear(); }
    void LateFrameStep() override;
    bool Capture(std::vector<Vec3>& pose) const;

    std::vector<Vec3> m_points, m_previous;
};

}  // namespace engine
