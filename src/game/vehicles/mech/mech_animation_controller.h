#pragma once
// The mech's legs: the walk, the turns on the spot and the stand-up and sit-down, as animator parameters. The
// mech moves by its clips' root motion.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Game::Vehicle {
class DrivableMech;
}

namespace Game::Mech {

/// What the controller passes to the legs each step.
struct MechInputs {
    engine::Vec3 camMove{0};
    engine::Vec2 move{0};  ///< x turn, y forward
    engine::Vec3 lookPos{0};
    bool right90 = false;
    bool left90 = false;
    bool rotate180 = false;
    bool fire = false;
};

class MechAnimationController : public engine::Component {
public:
    static constexpr float turnBackInputValue = -0.9f;
    static constexpr float StillInput = 0.1f;      ///< |input| below which the mech stands still to shoot
    static constexpr float SitDownSeconds = 2.8f;  ///< the sit-down clip's length: the animator stops after it

    bool isDazavo = false;
    bool makeShoot = false;
    bool buttonsAvailableForUse = true;

    void Move(const MechInputs& inputs);
    void StandUp();
    void Down();
    void ResetMechPosition();
    void DisableAnimator();
    engine::Animator* GetAnimator() const { return animator.TryGet(); }

protected:
    void OnCreate() override;

private:
    void GenerateAnimatorHashes();

    engine::Ref<engine::Animator> animator;
    engine::Ref<Vehicle::DrivableMech> drivableMech;
    int turnHash = 0, forwardHash = 0, upHash = 0, downHash = 0;
    int right90Hash = 0, left90Hash = 0, turn180Hash = 0, makeShootHash = 0;
    uint64_t m_downCall = 0;
};

}  // namespace Game::Mech
