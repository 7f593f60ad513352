#pragma once
// The combat brain's sight: a trigger volume that offers every hit entity entering it as a possible target, adds
// vehicles and their drivers by the vehicle's armour, and withdraws entities that leave.
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Game {

class SmartHumanoidController;

class NPCSensor : public engine::Component {
public:
    bool DebugLog = false;
    engine::Ref<SmartHumanoidController> SmartNpcController;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    SmartHumanoidController* Brain() const;
};

}  // namespace Game
