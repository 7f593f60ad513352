#pragma once
// The people at the wheel of traffic vehicles: a posed model on the seat, who climbs out as a real passer-by.
#include "engine/scene/template.h"

namespace Content::Vehicles {

/// A seated driver for a civilian traffic car, of a random look.
const engine::Template& SeatedDriverTemplate();
/// The civilian seated driver of one look, wrapping round the looks there are.
const engine::Template& SeatedDriverTemplate(int look);
/// How many looks civilian seated drivers have.
int SeatedDriverLooks();
/// The officer at the wheel of a police car: he gets out to chase on foot, and the siren runs while he sits.
const engine::Template& PoliceDriverTemplate();
/// What enemies shoot at while the hero is seated: his hits pass on to him.
const engine::Template& PlayerDriverStatusTemplate();

}  // namespace Content::Vehicles
