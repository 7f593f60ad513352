#pragma once
// The robot's car form: entered and left without animation (the robot poses itself), keeping the robot's damage,
// and drowning its player driver when it sinks deep.
#include "game/vehicles/drivable_car.h"

namespace Game::Vehicle {

class DrivableCarForTransformer : public DrivableCar {
public:
    static constexpr float DamagePerDrow = 10.0f;  ///< health a second under water
    static constexpr float waterDepth = -14.0f;    ///< m, world height

    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    void Init() override;
    /// The hero's own car form is always his to enter; a traffic robot's, which names the robot riding in it, is
    /// never anyone else's.
    bool IsAbleToEnter() override { return !isTransformer; }

protected:
    void PhysicsStep() override;
};

}  // namespace Game::Vehicle
