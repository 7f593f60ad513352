/*
 * Rasterises the city's layout into a top-down picture: one ground sample per pixel, then skyway
 * decks and building footprints laid over it as flat, rimmed rectangles. Later paint covers
 * earlier, so buildings end up above the elevated road. Painting and MapPixel share one world
 * rectangle and one flip of z, which keeps a projected point on the feature painted there.
 */
#include "content/city/city_map.h"

#include <cmath>

#include "content/city/city_palette.h"

namespace Content::City {

namespace {

namespace C = Palette;

Vec3 RoofColour(const Building& b) {
    switch (b.Kind) {
        case District::Towers:
            return glm::mix(b.Wall, Vec3(0.55f, 0.7f, 0.85f), 0.5f);
        case District::Blacktown:
            return C::Hex(0x5e3a36);
        case District::Military:
            return C::Khaki;
        case District::Docks:
        case District::Harbour:
            return C::Hex(0xb5573f);
        default:
            return b.Roof == RoofKind::Hip ? b.RoofColour : glm::mix(b.RoofColour, C::Cream, 0.3f);
    }
}

Vec3 GroundColour(SurfaceKind kind, float height) {
    switch (kind) {
        case SurfaceKind::Road:
        case SurfaceKind::Bridge:
            return C::Hex(0x8e929c);
        case SurfaceKind::Lawn:
            return C::Grass;
        case SurfaceKind::Sand:
            // Sand under the water is tinted towards the sea, so `height` has to be the sampled
            // point's own on a sloping beach.
            return height < SeaLevel ? glm::mix(C::Sand, C::Sea, 0.55f) : C::Sand;
        case SurfaceKind::Yard:
            return C::Concrete;
        case SurfaceKind::Pit:
            return C::Concrete * 0.8f;
        default:
            return C::Paving;
    }
}

}  // namespace

Kit::Image PaintMap(const Layout& layout, int width, int height) {
    Kit::Image map(width, height, {C::Sea, 1});
    const float sx = (MapMaxX - MapMinX) / float(width), sz = (MapMaxZ - MapMinZ) / float(height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            // Samples the pixel's middle: at 1920 x 1080 a pixel spans about 0.68 m, so pixel (0,
            // 0) reads x = -658.66, z = 229.66.
            Vec2 p(MapMinX + (float(x) + 0.5f) * sx, MapMaxZ - (float(y) + 0.5f) * sz);  // north at the top
            // Points off the ground keep the sea colour the image was filled with.
            if (const Surface* s = layout.GroundAt(p)) map.Set(x, y, {GroundColour(s->Kind, s->HeightAt(p)), 1});
        }
    // Decks and roofs over the ground, each a flat shape of its own colour with a darker rim.
    auto fill = [&](const Rect& r, Vec3 colour) {
        int x0 = int((r.Min.x - MapMinX) / sx), x1 = int(std::ceil((r.Max.x - MapMinX) / sx));
        // Rows grow as z falls, so the rectangle's largest z gives its first row.
        int y0 = int((MapMaxZ - r.Max.y) / sz), y1 = int(std::ceil((MapMaxZ - r.Min.y) / sz));
        map.FillRect(x0, y0, x1, y1, {colour * 0.75f, 1});
        map.FillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, {colour, 1});
    };
    for (const Surface& d : layout.Decks)
        if (d.Kind == SurfaceKind::Skyway) fill(d.Area, C::Hex(0x9da1aa));
    for (const Building& b : layout.Buildings) fill(b.Footprint, RoofColour(b));
    return map;
}

const Kit::Image& CityMap() {
    static const Kit::Image map = PaintMap(CityLayout(), 1920, 1080);
    return map;
}

// Ignores height and does not clamp: (-10, -135) gives (960, 540) at 1920 x 1080, and points
// beyond the rectangle land outside the picture.
Vec2 MapPixel(Vec3 world, int width, int height) {
    return {(world.x - MapMinX) / (MapMaxX - MapMinX) * float(width),
            (MapMaxZ - world.z) / (MapMaxZ - MapMinZ) * float(height)};
}

}  // namespace Content::City
