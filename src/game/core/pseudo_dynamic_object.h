#pragma once
// A static prop of the city (a bin, a bench, a sign) that becomes a physics body when hit hard enough or pushed,
// and stands static in its place again once its sector is switched off.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class LegacyAnimation;
class Rigidbody;
}  // namespace engine

namespace Game::GlobalComponent {

class PseudoDynamicObject : public engine::Component {
public:
    static constexpr float RigidbodyClampSpeedPeriod = 5;  ///< s of speed capping after being freed

    int32_t BodyMass = 100;    ///< kg of the body it becomes
    float StayImpulse = 1000;  ///< N s; a softer hit leaves it static
    float MaxVelocity = 75;    ///< units/s, the cap while freshly freed
    bool isAnimated = false;
    engine::Ref<engine::LegacyAnimation> animation;
    bool IsDebug = false;

    /// Frees the prop and pushes it: impulse and angular impulse in world space.
    void ReplaceOnDynamic(const engine::Vec3& force, const engine::Vec3& torque);
    bool AlreadyDynamic() const { return m_alreadyDynamic; }
    const engine::Vec3& InitialPosition() const { return m_initialPosition; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    engine::Routine ClampSpeed();
    void SetAnimationEnabled(bool on);
    engine::Vec3 m_initialPosition{0};
    engine::Quat m_initialRotation{1, 0, 0, 0};
    engine::Ref<engine::Rigidbody> m_ownRigidbody;
    bool m_alreadyDynamic = false;
};

}  // namespace Game::GlobalComponent
