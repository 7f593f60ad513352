#pragma once
// The scene's combat services and the shared looks of a fight: aiming, reserves, muzzle flash, tracers,
// blood and sparks, and the HUD's ammunition count.
#include "engine/scene/template.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Effects {

/// A rocket's blast: 10 m, 100 at the centre, characters thrown, walls and ground shield.
const engine::Template& RocketExplosionTemplate();
/// A grenade's smaller blast: 6 m, 90 at the centre. A pooled blast keeps its values, so each use has its own.
const engine::Template& GrenadeExplosionTemplate();
/// The ring a hero landing with the shockwave power throws out: 7 m, 35 at the centre, people knocked down.
const engine::Template& LandingShockwaveTemplate();

/// Places the aiming, ammunition and shot-effect services; the hero's ammunition count goes on the game canvas.

void BuildCombatServices(engine::Scene& scene, engine::SceneObject* gameCanvas, engine::SceneObject* hero);

}  // namespace Content::Effects
