#pragma once
// The pooled brains every city NPC shares, and the weapon sets it can carry into a fight.
#include "engine/scene/layers.h"
#include "engine/scene/template.h"

namespace Content::People {

/// The sidewalk walker's brain: its feeler rides in front of the NPC it is attached to.
const engine::Template& PedestrianControllerTemplate();
/// The standing brain.
const engine::Template& SimpleControllerTemplate();
/// The combat brain with its sight, blocking triggers, navigation agent and weapon holder.
const engine::Template& SmartControllerTemplate();
/// The combat brain of a robot: tagged as one, it smashes the ground where a man would punch.
const engine::Template& RobotControllerTemplate();

/// Fists only: what a coward carries.
const engine::Template& FistsSetTemplate();
/// One pistol with a finite reserve.
const engine::Template& PistolSetTemplate();
/// A pistol with a finite reserve and a bat for close work.
const engine::Template& PistolAndBatSetTemplate();
/// A bat alone.
const engine::Template& BatSetTemplate();

/// What stands in the way of a walking body and what it walks on.
engine::LayerMask GroundLayers();

}  // namespace Content::People
