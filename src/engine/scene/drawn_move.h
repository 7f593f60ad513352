#pragma once
// Where an object is drawn. Bodies move in physics steps; above the step rate a body would jump on some frames and
// stand on others, so drawing eases each moving body from its pose at the step before toward its pose at the last
// step, by the share of a step that the frame has reached. Game logic never sees these poses.
#include "engine/math/math.h"

namespace engine {

class SceneObject;

/// A rigid move of the world: a turn about `pivot`, then a shift.
struct DrawnMove {
    Vec3 pivot{0};
    Quat turn{1, 0, 0, 0};
    Vec3 shift{0};

    Vec3 Apply(const Vec3& p) const { return pivot + shift + turn * (p - pivot); }
    Mat4 Matrix() const;
};

/// Finds the move of the nearest moving body at or above an object; false when none moves it.
using DrawnMoveSource = bool (*)(const SceneObject&, DrawnMove&);
void SetDrawnMoveSource(DrawnMoveSource source);

DrawnMove DrawnMoveOf(const SceneObject& o);
/// The object's local-to-world matrix as drawn.
Mat4 DrawnLocalToWorld(const SceneObject& o);

}  // namespace engine
