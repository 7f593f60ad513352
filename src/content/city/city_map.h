#pragma once
// The top-down picture of the island that the map shows, and the world rectangle it covers (16:9).
#include "content/city/city_layout.h"
#include "content/kit/image.h"

namespace Content::City {

/// The world rectangle (x, z) the map picture spans; 16:9, the island in its middle.
inline constexpr float MapMinX = -659, MapMaxX = 639, MapMinZ = -500, MapMaxZ = 230;

/// Paints the map at the given size: sea, sand, streets, sidewalks, parks and roofs by district.
Kit::Image PaintMap(const Layout& layout, int width, int height);

}  // namespace Content::City
