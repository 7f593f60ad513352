#pragma once
// Passers-by: pooled citizens and officers that walk the sidewalks, and the gangs that hold their corners.
#include "engine/math/math.h"
#include "engine/scene/template.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::People {

/// The passer-by handed out at that index: mostly civilians of every look, now and then an officer.
const engine::Template& PedestrianTemplate(int index);

/// Once the scene runs, hands out `count` passers-by on the sidewalks the viewer
/// (the hero) looks at. Call after the core objects, whose pools it uses.
void PlacePedestrians(engine::Scene& scene, engine::SceneObject& viewer, int count);
/// Guards of the gangs at their hangouts, kept by respawners that the stash manager wakes with their sectors.
void PlaceGangs(engine::Scene& scene);

}  // namespace Content::People
