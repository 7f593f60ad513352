#pragma once
// The hit entity of a city NPC. Set up afresh at every hand-out, before the NPC root, so that the quiet controller
// subscribing to its events never hears a listener of the body's previous life. Turns hard contacts and sudden
// speed into damage or a knock-down, and hands the whole NPC back to its pool when it dies.
#include "engine/math/math.h"
#include "game/core/initable.h"
#include "game/core/slow_update_proc.h"
#include "game/player/hit_entity.h"

namespace engine {
struct Contact;
}

namespace Game {

class BaseNPC;

class BaseStatusNPC : public HitEntity, public GlobalComponent::IInitable {
public:
    static constexpr float AlarmShoutRange = 20;                      ///< m
    static constexpr float OnBackCollisionRelativeForceCouter = 2;    ///< struck from the front half
    static constexpr float OnBigDynamicCollisionForceCounter = 1.8f;  ///< struck by a vehicle
    static constexpr float OnCollisionKnockingTreshold = 12;          ///< m/s along the contact normal
    static constexpr float MinVelocityToFall = 8;                     ///< m/s
    static constexpr float CheckSpeedTime = 2;                        ///< s after enabling before speed counts

    void Init() override;
    void DeInit() override {}
    virtual void OnStatusAlarm(engine::Ref<HitEntity> disturber);
    /// A knock-down by a contact (or by speed, with none); nothing for a body that cannot fall.
    virtual void OnCollisionSpecific(const engine::Contact* /*collision*/) {}
    /// The damage a contact deals: zero below the threshold. Always the contact's magnitude, so that bodies
    /// moving apart never heal.
    float CollisionDamage(const engine::Contact& collision) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& collision) override;
    void OnDie() override;

private:
    void VelocityCheck();

    GlobalComponent::SlowUpdateProc m_slowUpdateProc;
    engine::Vec3 m_lastPosition{0};
    float m_checkSpeedTimer = CheckSpeedTime;  ///< s
};

/// The status class on the humanoid NPC templates.
class HumanoidStatusNPC : public BaseStatusNPC {};

}  // namespace Game
