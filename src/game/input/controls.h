#pragma once
// The static front of the named virtual axes and buttons, and the switch of the on-screen control sets.
#include <functional>
#include <string_view>

#include "game/input/input_types.h"
#include "game/vehicles/vehicle_type.h"

namespace Game {

class Controls {
public:
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static void SetControlsByType(ControlsType type);
    static void SetControlsSubPanel(ControlsType type, int subPanel);
    /// Any, Boat, Plane, None and unknown kinds leave the current set.
    static void SetControlsByVehicle(Vehicle::VehicleType type);

    /// The control-panel manager of the HUD installs how sets are switched (sub-panel -1: the set alone).
    using PanelSwitcher = std::function<void(ControlsType, int subPanel)>;
    static void SetPanelSwitcher(PanelSwitcher switcher);
};

}  // namespace Game
