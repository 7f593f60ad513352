#pragma once
// The bodies a power-up turns the hero into, each with its own ragdoll. Both are tagged "Player".
#include <memory>

#include "engine/scene/template.h"

namespace engine::ui {
struct Sprite;
}

namespace Content::Characters {

/// The transforming robot: tall plated frame, tougher than the hero, no rope or flight; transforms in cars.
const engine::Template& TransformerRobotTemplate();
/// The big smasher: a towering brawler whose blows become ground smashes; its own camera and collision set.
const engine::Template& SmasherTemplate();

const engine::Template& TransformerRobotRagdollTemplate();
const engine::Template& SmasherRagdollTemplate();
/// Shop and HUD pictures of the two bodies, drawn from their own models once.
std::shared_ptr<engine::ui::Sprite> TransformerRobotIcon();
std::shared_ptr<engine::ui::Sprite> SmasherIcon();

/// The smasher's ground smash: a short-range blast that throws people and props.
const engine::Template& GroundSmashTemplate();

}  // namespace Content::Characters
