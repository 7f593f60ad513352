#pragma once
// The combat brain's sight: a sphere round the NPC that offers every hit entity come into it as a possible target,
// adds vehicles and their drivers by the vehicle's armour, and withdraws entities that left it. It looks when the
// brain thinks, not in every physics step: the brain reads its lists only then, and a sphere this wide riding a
// fighter met every body, hit box and passer-by in reach, step after step.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Collider;
}

namespace Game {

class SmartHumanoidController;

class NPCSensor : public engine::Component {
public:
    bool DebugLog = false;
    engine::Ref<SmartHumanoidController> SmartNpcController;
    float Radius = 22;  ///< m round the sensor's object, scaled as a sphere collider would be

    /// Looks round once, collider by collider: withdraws the entity of each that left the sphere since the last
    /// look, then offers what each new one stands for. What was switched off or pooled meanwhile leaves
    /// unnoticed, as it would a trigger volume, and is new again when it is back. The first look after the
    /// sensor wakes only opens its eyes: an NPC that has just turned to fight takes its first decision on whom
    /// he was told of, and looks round for the next.
    void Look();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SmartHumanoidController* Brain() const;
    void Entered(engine::Collider& other, SmartHumanoidController& brain) const;
    void Left(engine::Collider& other, SmartHumanoidController& brain) const;

    std::vector<engine::Ref<engine::Collider>> inside;  ///< what the last look found, in its order
    std::vector<engine::Collider*> found, entered;      ///< the current look's, reused
    bool waking = true;                                 ///< the next look is the first since it woke
};

}  // namespace Game
