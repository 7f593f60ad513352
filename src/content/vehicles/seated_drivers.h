#pragma once
// The people at the wheel of traffic vehicles: a posed model on the seat, who climbs out as a real passer-by.
#include "engine/scene/template.h"

namespace Content::Vehicles {

/// A seated driver for a civilian traffic car, of a random look; the police car's officer comes with its autopilot.
const engine::Template& SeatedDriverTemplate();

}  // namespace Content::Vehicles
