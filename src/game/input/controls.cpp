/*
 * Routes static calls to two places: axis and button reads go straight to VirtualInput, while
 * control-set changes go through one installed function. SetControlsByVehicle picks a set and
 * passes through SetControlsByType, which calls that function with sub-panel -1. With no function
 * installed, a switch request does nothing and is not kept for later.
 */
#include "game/input/controls.h"

#include "engine/core/engine.h"
#include "engine/input/virtual_input.h"

namespace Game {

namespace {
// The flag is raised before the reset hook is registered, so the hook goes in once and its own
// call back into this function skips registration. The reset empties the function but leaves the
// flag set.
Controls::PanelSwitcher& Switcher() {
    static Controls::PanelSwitcher switcher;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Engine::RegisterStaticReset([] { Switcher() = nullptr; });
    }
    return switcher;
}
}  // namespace

float Controls::GetAxis(std::string_view name) { return engine::input::VirtualInput::GetAxis(name); }
bool Controls::GetButton(std::string_view name) { return engine::input::VirtualInput::GetButton(name); }
bool Controls::GetButtonDown(std::string_view name) { return engine::input::VirtualInput::GetButtonDown(name); }
bool Controls::GetButtonUp(std::string_view name) { return engine::input::VirtualInput::GetButtonUp(name); }

void Controls::SetPanelSwitcher(PanelSwitcher switcher) { Switcher() = std::move(switcher); }

void Controls::SetControlsByType(ControlsType type) {
    if (Switcher()) Switcher()(type, -1);
}

void Controls::SetControlsSubPanel(ControlsType type, int subPanel) {
    if (Switcher()) Switcher()(type, subPanel);
}

void Controls::SetControlsByVehicle(Vehicle::VehicleType type) {
    using Vehicle::VehicleType;
    switch (type) {
        case VehicleType::Car:
            SetControlsByType(ControlsType::Car);
            break;
        case VehicleType::Motorbike:
            SetControlsByType(ControlsType::Moto);
            break;
        case VehicleType::Bicycle:
            SetControlsByType(ControlsType::Bike);
            break;
        case VehicleType::Tank:
            SetControlsByType(ControlsType::Tank);
            break;
        case VehicleType::Copter:
            SetControlsByType(ControlsType::Copter);
            break;
        case VehicleType::Mech:
            SetControlsByType(ControlsType::Mech);
            break;
        // Kinds without a case make no call at all, so the open set stays.
        default:
            break;
    }
}

}  // namespace Game
