#pragma once
// The sea round the island: one sheet of water whose colour comes from how far each point lies from the shore,
// baked into a texture from the layout, so sand, foam, shallows and deep water cost one lookup and no triangles.
#include <cstdint>
#include <memory>
#include <vector>

#include "content/city/city_plan.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace Content::City {

struct Layout;

/// The area the shore texture covers; the sea beyond it is open water.
inline constexpr Rect ShoreArea{{-700, -660}, {700, 390}};
inline constexpr float ShoreTexel = 2.5f;     ///< m a texel
inline constexpr float ShoreReach = 127.5f;   ///< m from the waterline the texture tells apart; farther is deep
inline constexpr float QuayShallows = 20.0f;  ///< m: a quay wall drops straight to deep water, with no beach
inline constexpr int ShoreWidth = int((ShoreArea.Max.x - ShoreArea.Min.x) / ShoreTexel);
inline constexpr int ShoreHeight = int((ShoreArea.Max.y - ShoreArea.Min.y) / ShoreTexel);

/// Metres from the nearest waterline at each texel, rows from the north edge: a beach's waterline counts as it
/// is, a wall's as `QuayShallows` farther, since deep water runs right up to it.
std::vector<float> ShoreDistances(const Layout& layout);
/// The texel of `ShoreDistances` that holds p, which must lie inside `ShoreArea`.
size_t ShoreTexelOf(Vec2 p);

/// The texture the sea's shader reads: red the distance over `ShoreReach`, green a slow noise that frays the foam.
std::vector<uint8_t> PaintShore(const Layout& layout);

/// The sea's sheet, its texture coordinates mapping `ShoreArea` onto the shore texture.
std::shared_ptr<engine::Mesh> SeaMesh();
std::shared_ptr<engine::Material> SeaMaterial();

}  // namespace Content::City
