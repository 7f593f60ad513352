#pragma once
// The top-down picture of the island that the map shows, and the world rectangle it covers (16:9).
#include "content/city/city_layout.h"
#include "content/kit/image.h"

namespace Content::City {

/// The world rectangle (x, z) the map picture spans; 16:9, the island in its middle.
inline constexpr float MapMinX = -659, MapMaxX = 639, MapMinZ = -500, MapMaxZ = 230;

/// Paints the map at the given size: sea, sand, streets, sidewalks, parks and roofs by district.
Kit::Image PaintMap(const Layout& layout, int width, int height);

/// The city's map picture at 1920 x 1080, painted once on first use (the bake writes the same picture to a file).
const Kit::Image& CityMap();

/// Where a world point falls on the map picture, in pixels from its top left.
Vec2 MapPixel(Vec3 world, int width, int height);

}  // namespace Content::City
