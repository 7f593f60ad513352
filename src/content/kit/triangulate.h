#pragma once
// Ear clipping for the simple outlines of signs, plates and extruded props.
#include <array>
#include <vector>

#include "engine/math/math.h"

namespace Content::Kit {

/// Positive when the outline runs counter-clockwise in its plane.
float SignedArea(const std::vector<engine::Vec2>& outline);
/// Triangles of a simple polygon as index triples, each counter-clockwise. Empty for fewer than three points.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<engine::Vec2>& outline);

}  // namespace Content::Kit
