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
/// The people who keep a spot, each kept by a respawner that the stash manager wakes with its sector: the gangs'
/// guards at their hangouts, a few standers at the shops and the metro, and an alley's madman.
void PlacePosts(engine::Scene& scene);

}  // namespace Content::People
