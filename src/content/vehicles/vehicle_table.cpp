/*
 * Lists the vehicle models and finds the template for a given name. Cars come from the car table,
 * while the other kinds are named by hand, so a new kind needs both an entry in the list and a
 * branch in the lookup.
 */
#include "content/vehicles/vehicle_table.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "content/vehicles/car_table.h"
#include "content/vehicles/mech/mechs.h"

namespace Content::Vehicles {
namespace {

using Game::Vehicle::VehicleList;

constexpr VehicleList kMotorcycles[] = {VehicleList::MotoCrosser, VehicleList::ShadowFighter};

bool IsOneOf(VehicleList name, std::span<const VehicleList> list) {
    for (VehicleList n : list)
        if (n == name) return true;
    return false;
}

}  // namespace

// The span points into a static vector, which is filled on the first call and never changed, so
// callers may keep it.
std::span<const VehicleList> VehicleModels() {
    static const std::vector<VehicleList> all = [] {
        std::vector<VehicleList> names;
        for (const auto& car : CarModels()) names.push_back(car.Name);
        names.insert(names.end(), std::begin(kMotorcycles), std::end(kMotorcycles));
        names.push_back(VehicleList::Bike);
        names.push_back(VehicleList::Helicopter);
        names.push_back(VehicleList::HoneyBadger);
        return names;
    }();
    return all;
}

bool IsCar(VehicleList name) {
    for (const auto& car : CarModels())
        if (car.Name == name) return true;
    return false;
}

// The special names are tested first and whatever is left goes to CarTemplate, so an unknown name
// ends up there. Bigfoot and Dazavo are caught before that, even if the car table lists them.
const engine::Template& VehicleTemplate(VehicleList name) {
    if (IsOneOf(name, kMotorcycles)) return MotorcycleTemplate(name);
    if (name == VehicleList::Bike) return BicycleTemplate();
    if (name == VehicleList::Helicopter) return HelicopterTemplate();
    if (name == VehicleList::HoneyBadger) return TankTemplate();
    if (name == VehicleList::Bigfoot) return BigfootTemplate();
    if (name == VehicleList::Dazavo) return DazavoTemplate();
    return CarTemplate(name);
}

}  // namespace Content::Vehicles
