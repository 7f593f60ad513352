#pragma once
// Marks on the map for the places a player looks for (the garage, the arena, the arcade) and for the big vehicles
// parked in the city, each with an edge arrow while it is near but off the small map.
#include <span>

#include "engine/math/math.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Screens {

/// A mark's colour from its hex code: map icons are world sprites, whose colours are linear.
engine::Vec4 MapColor(unsigned hex);

/// What the full map's legend names: each kind of mark, in its colour.
struct MapLegendEntry {
    const char* name;
    unsigned color;
};
std::span<const MapLegendEntry> MapLegend();

/// Call once the city, its vehicles and the minimap are built.
void PlaceMapMarks(engine::Scene& scene);

/// Adds a map mark to `holder`: an icon in `color` and, when the mark is within `arrowRange` metres but beyond the
/// small map, an arrow at its edge (0: an arrow at any distance).
engine::SceneObject& AddMapMark(engine::SceneObject& holder, unsigned color, float iconScale, float arrowRange);

}  // namespace Content::Screens
