#pragma once
// The city's drawn form, cut into one piece per sector so the renderer can cull and batch it.
#include <vector>

#include "content/city/city_layout.h"
#include "content/kit/facade.h"
#include "content/kit/image.h"
#include "engine/render/mesh_data.h"

namespace Content::City {

/// Which material a part of the city is drawn with: plain paint, a wall of one facade style, shop fronts, or the
/// small plain things (furniture, trees, paint on the road) that only near sectors draw.
enum class CityMaterial {
    Plain,
    Stucco,
    Townhouse,
    Brick,
    Shuttered,
    Tower,
    Warehouse,
    Villa,
    Shopfront,
    Detail,
    Count
};

struct SectorMeshes {
    int Sector = -1;                      ///< index in the 12 x 12 grid
    std::vector<engine::MeshData> Parts;  ///< one per CityMaterial, in its order; empty parts have no triangles
    /// The detail part's far level: what stays of the furniture past the middle distance (a lump per tree).
    std::vector<uint32_t> FarDetail;
    size_t TriangleCount() const;
};

/// Sector index of a point on the grid over the island (the same grid the streaming uses).
int SectorOf(Vec2 p);

std::vector<SectorMeshes> BuildCityMeshes(const Layout& layout);

/// The wall weights of every facade material, one layer each in CityMaterial order from Stucco on: one bay wide,
/// one storey high.
std::vector<Kit::Image> PaintFacadeLayers();

}  // namespace Content::City
