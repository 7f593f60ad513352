#pragma once
// The hero in vehicles: the seated rider poses, the rider skeletons the vehicles carry on their seats, and the
// get-in, get-out and jump-out states of the hero's animator.
#include "content/kit/body/pose.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/scene_object.h"

namespace Content::Kit {
struct Figure;
}

namespace Content::Characters {

enum class RiderSeat { Car, Saddle, Cockpit };

/// The seated pose of each seat kind, in the rider's own space (the seat point at the origin, facing +z).
Kit::Pose RiderPose(RiderSeat seat);

/// A posed, invisible rig ("metarig" with "hips") at `seatPoint` under parent, for the seat posing to copy.
engine::SceneObject& BuildRiderSkeleton(engine::SceneObject& parent, RiderSeat seat, const engine::Vec3& seatPoint);

/// Adds the vehicle moves to the hero's base layer; they end in `grounded` or, off the ground, in `airborne`.
void AddVehicleStates(const Kit::Figure& figure, engine::LayerBuilder& base, engine::StateBuilder& grounded,
                      engine::StateBuilder& airborne);

}  // namespace Content::Characters
