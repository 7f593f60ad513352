#pragma once
// Small helpers of the race: holding a car on the line, the checkpoint arrow, turning a grid.
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class SceneObject;
}
namespace Game::Vehicle {
class VehicleController;
}

namespace Game::Racing {

class RaceUtils {
public:
    /// A blocked controller reads no input and drives nothing; a motorbike also counts as thrown off.
    static void BlockVehicleControl(Vehicle::VehicleController* vehicleController, bool block);
    /// Points the HUD's static mark at `target` and shows or hides it.
    static void RefreshCheckPointArrow(engine::SceneObject* target, bool activate);
    /// Turns every offset by `rotation`, in place.
    static std::vector<engine::Vec3>& CalculateGridAdvanced(std::vector<engine::Vec3>& positions,
                                                            const engine::Quat& rotation);
    template <class T>
    static void SwapElements(std::vector<T>& array, size_t a, size_t b) {
        std::swap(array.at(a), array.at(b));
    }
};

}  // namespace Game::Racing
