#pragma once
// The city's drawn form, cut into one piece per sector so the renderer can cull and batch it.
#include <vector>

#include "content/city/city_layout.h"
#include "content/kit/image.h"
#include "engine/render/mesh_data.h"

namespace Content::City {

/// Which material a part of the city is drawn with.
enum class CityMaterial { Plain, Facade, Shopfront, Curtain, Count };

struct SectorMeshes {
    int Sector = -1;  ///< index in the 12 x 12 grid
    std::vector<engine::MeshData> Parts;  ///< one per CityMaterial; empty parts have no triangles
    size_t TriangleCount() const;
};

/// Sector index of a point on the grid over the island (the same grid the streaming uses).
int SectorOf(Vec2 p);

std::vector<SectorMeshes> BuildCityMeshes(const Layout& layout);

/// The repeating pictures the walls multiply their colour by: one bay by one storey each.
Kit::Image PaintFacadeTile();
Kit::Image PaintShopfrontTile();
Kit::Image PaintCurtainTile();

}  // namespace Content::City
