#pragma once
// The launchers' rounds: a straight rocket with a smoke trail that lingers, and an arcing grenade.
#include "engine/scene/template.h"

namespace Content::Weapons {

const engine::Template& RocketTemplate();
const engine::Template& GrenadeTemplate();

}  // namespace Content::Weapons
