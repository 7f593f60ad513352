#pragma once
// The driver a traffic vehicle shows: a cheap posed model on the seat with a hit box that shots through the window
// reach. When the driver has to leave, a real pooled person takes the model's place: climbing out (a carjack, police
// leaving to chase on foot) or thrown out as a ragdoll (a kick, a crash, deep water).
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace Game {
class DriverStatus;
class HitEntity;
class HumanoidStatusNPC;
}  // namespace Game

namespace Game::Vehicle {

class DrivableVehicle;

class DummyDriver : public engine::Component {
public:
    using DummyEvent = engine::Event<>;

    static constexpr float CorpseFallAnimationLength = 1.7f;  ///< s
    static constexpr float GetOutAlarmRange = 20.0f;          ///< m
    static constexpr float DropForce = 20000.0f;

    engine::Template DriverModel;            ///< the seated model: "metarig" with "hips"
    engine::Template DriverNPC;              ///< the person who gets out
    engine::Template DriverVehStatusPrefab;  ///< the driver's hit box
    float forceGetOutAnimationLength = 3;    ///< s
    float getOutAnimationLength = 2.8f;      ///< s
    bool DriverDead = false;
    engine::Ref<Game::DriverStatus> DriverStatus;
    engine::Ref<engine::SceneObject> driverIdeal;
    engine::Ref<engine::SceneObject> initedDriverModel;
    engine::Ref<engine::SceneObject> driverStatusGO;
    engine::Ref<DrivableVehicle> localDrivableVehicle;
    engine::Ref<HumanoidStatusNPC> initedStatusNpc;
    bool driverOnVehicle = false;
    DummyEvent DummyExitEvent;  ///< once, when the person has got out

    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    HumanoidStatusNPC* InitedStatusNPC() const { return initedStatusNpc.TryGet(); }

    void InitDriver(DrivableVehicle& drivableVehicle);
    void InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll);
    void DropRagdoll(HitEntity* disturber, const engine::Vec3& direction, bool canWakeUp, bool isOnWater,
                     float waterHight);
    void DriverDie();
    void DeInitDriver();
    void DeInitTrafficDriver();
    static void CopyTransformRecurse(const engine::SceneObject* idealModelTransform, engine::SceneObject* newModel);

private:
    engine::Routine GetOut(bool force, engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    HumanoidStatusNPC* TakeDriverNPC(bool& slotTaken);
    void ReleaseAll();
    void ReturnPersonLeftInside();
    void StopVehicle();
    void ForgetStatus(engine::SceneObject& hitBox);
};

}  // namespace Game::Vehicle
