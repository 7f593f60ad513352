#pragma once
// The hero as a template: his body, sensors, animator and locomotion, his ragdoll and his get-up.
#include "engine/scene/template.h"

namespace Content::Characters {

/// The default hero, tagged "Player".
const engine::Template& HeroTemplate();
/// The hero's ragdoll: jointed bodies in the rig, an animator for getting up.
const engine::Template& HeroRagdollTemplate();
/// The wake-up component a knocked-down hero's ragdoll carries under its hips.
const engine::Template& HeroWakeUpTemplate();

}  // namespace Content::Characters

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Characters {

/// The hero and the managers that hold him in a gameplay scene: the current-player holder, his interactions, his
/// death screen with its resurrection points, and the level curve. Returns the hero's object.
engine::SceneObject& PlaceHero(engine::Scene& scene);

}  // namespace Content::Characters
