#pragma once
// The city's slow products, made by the bake step: the navigation mesh and the map picture. A digest of the layout
// sits beside them, so a bake with nothing changed does nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "content/city/city_layout.h"
#include "engine/render/mesh_data.h"

namespace engine {
class NavMeshData;
}

namespace Content::City {

inline constexpr const char* NavMeshFile = "city.navmesh";
inline constexpr const char* MapPictureFile = "city_map.png";
inline constexpr const char* DigestFile = "city.digest";

/// A fingerprint of everything the bake reads; it changes whenever the plan does.
uint64_t LayoutDigest(const Layout& layout);

/// Walkable and blocking geometry for the navigation bake, and which triangles are water.
struct NavigationGeometry {
    engine::MeshData Mesh;
    std::vector<uint8_t> Areas;  ///< one navigation area per triangle
};
NavigationGeometry BuildNavigationGeometry(const Layout& layout);

struct BakeResult {
    bool Ok = false;
    bool Skipped = false;  ///< the outputs were up to date
    std::string Message;
};

/// Writes the products into `folder` unless its digest already matches (or `force`).
BakeResult BakeCity(const std::string& folder, bool force = false);

/// The baked folder beside the running program (where the build's bake step writes).
std::string BakedFolder();

/// The city's navigation mesh: read from the baked folder when its digest matches the layout, else baked now.
std::shared_ptr<const engine::NavMeshData> CityNavMesh();

}  // namespace Content::City
