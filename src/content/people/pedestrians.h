#pragma once
// Passers-by: pooled citizens that walk the sidewalks, each with its quiet controllers.
#include "engine/math/math.h"
#include "engine/scene/template.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::People {

/// How many different passers-by there are; each look is its own template.
inline constexpr int kPedestrianLooks = 6;

/// The passer-by of that look (wrapped into the range of looks).
const engine::Template& PedestrianTemplate(int look);
/// The sidewalk walker's brain: its feeler trigger rides in front of the NPC it is attached to.
const engine::Template& PedestrianControllerTemplate();
/// The standing brain.
const engine::Template& SimpleControllerTemplate();

/// Gives the scene its sidewalk graph and, once it runs, hands out `count` passers-by on the sidewalks the viewer
/// (the hero) looks at. Call after the core objects, whose pools it uses.
void PlacePedestrians(engine::Scene& scene, engine::SceneObject& viewer, int count);

}  // namespace Content::People
