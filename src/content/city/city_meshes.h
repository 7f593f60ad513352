#pragma once
// The city's drawn form, cut into one piece per sector so the renderer can cull and batch it.
#include <vector>

#include "content/city/city_layout.h"
#include "content/kit/facade.h"
#include "content/kit/image.h"
#include "engine/render/mesh_data.h"

namespace Content::City {

/// Which material a part of the city is drawn with: plain paint, a wall of one facade style, shop fronts, or the
/// small plain things (furniture, trees, paint on the road) drawn in full only near.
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

/// A sector's detail is cut into this many cells along each side, so a camera looking over it skips the cells out of
/// its view.
inline constexpr int DetailCellsPerSide = 2;

struct SectorMeshes {
    int Sector = -1;                           ///< index in the 12 x 12 grid
    std::vector<engine::MeshData> Parts;       ///< one per CityMaterial before Detail, in its order; some are empty
    std::vector<engine::MeshData> NearDetail;  ///< the detail of each cell that has any, drawn near only
    /// What stays of the whole sector's detail past the middle distance (a lump per tree, the paint on the road).
    engine::MeshData FarDetail;
    /// The part of FarDetail still drawn in the distance (indices into its corners): the road's paint is gone.
    std::vector<uint32_t> DistantDetail;
    size_t TriangleCount() const;
};

/// Sector index of a point on the grid over the island (the same grid the streaming uses).
int SectorOf(Vec2 p);

std::vector<SectorMeshes> BuildCityMeshes(const Layout& layout);

/// A street tree's leaves as drawn: the crown over the trunk and three lower lumps round it.
struct TreeCrown {
    struct Lump {
        Vec3 Centre, Radii, Colour;
        /// The ellipsoid the drawn lump fills: it reaches its full radius above the centre, three quarters below.
        Vec3 HullCentre() const { return Centre + Vec3(0, 0.125f * Radii.y, 0); }
        Vec3 HullRadii() const { return Radii * Vec3(1, 0.875f, 1); }
    };
    float Scale = 1;  ///< of the whole tree
    Vec3 Leaf{1};     ///< the leaves' colour
    Lump Lumps[4]{};  ///< the crown first
};
TreeCrown CrownOf(const Prop& tree);

/// The room a shop front's awning takes, from the wall out to its valance, as drawn.
struct AwningBox {
    Vec3 Min{0}, Max{0};
    Vec3 Outward{0};  ///< from the wall to the street
};
std::vector<AwningBox> AwningsOf(const Building& b);

/// The wall weights of every facade material, one layer each in CityMaterial order from Stucco on: one bay wide,
/// one storey high, `Kit::kFacadeSize` square.
std::vector<Kit::Image> PaintFacadeLayers();
inline constexpr int FacadeLayerCount = int(CityMaterial::Detail) - int(CityMaterial::Stucco);

}  // namespace Content::City
