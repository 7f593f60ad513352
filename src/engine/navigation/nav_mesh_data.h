#pragma once
// A baked navigation mesh for one agent type: tiled, so obstacles can carve it at run time. Baked from triangle
// soups in the bake step, saved as bytes, loaded and added to the navigation service by a scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_types.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// Geometry for a bake: a mesh placed in the world, with an area for its triangles (or one per triangle).
struct NavBakeSource {
    NavBakeSource() = default;
    NavBakeSource(const MeshData& m, const Mat4& placed = Mat4(1), int areaOfAll = kNavWalkableArea)
        : mesh(&m), transform(placed), area(areaOfAll) {}

    const MeshData* mesh = nullptr;
    Mat4 transform{1};
    int area = kNavWalkableArea;
    std::vector<uint8_t> triangleAreas;  ///< empty, or one area per triangle
};

struct NavBakeSettings {
    int agentTypeID = 0;
    float cellSize = 0.3f;      ///< m, horizontal voxel size
    float cellHeight = 0.2f;    ///< m, vertical voxel size
    int tileSize = 64;          ///< cells along a tile's side
    float maxEdgeError = 1.3f;  ///< m a contour may stray from the voxels
    int threads = 4;            ///< tiles baked side by side
    bool boundsFromSources = true;
    Vec3 boundsMin{0}, boundsMax{0};  ///< used when not from the sources
};

/// Figures of one bake.
struct NavBakeReport {
    int tilesX = 0, tilesZ = 0;
    int layers = 0;
    int triangles = 0;
    double seconds = 0;
    size_t bytes = 0;
};

class NavMeshData {
public:
    /// Bakes the walkable surface of the sources; null with `error` set when nothing could be baked.
    static std::shared_ptr<NavMeshData> Bake(const std::vector<NavBakeSource>& sources, const NavBakeSettings& settings,
                                             std::string* error = nullptr, NavBakeReport* report = nullptr);
    std::vector<uint8_t> Serialize() const;
    /// Null with `error` set when the bytes are not a mesh of this version.
    static std::shared_ptr<NavMeshData> Deserialize(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    /// The file forms of the two above; a missing or damaged file gives null and says why.
    static std::shared_ptr<NavMeshData> ReadFile(const std::string& path, std::string* error = nullptr);
    bool WriteFile(const std::string& path, std::string* error = nullptr) const;

    int AgentTypeID() const { return m_agentType; }
    Vec3 BoundsMin() const { return m_origin; }
    Vec3 BoundsMax() const;
    int LayerCount() const { return static_cast<int>(m_layers.size()); }

    // The stored form; read by the navigation service.
    struct Layer {
        int tx = 0, tz = 0, index = 0;
        std::vector<uint8_t> data;  ///< a compressed tile-cache layer
    };
    struct Params {
        float cellSize = 0, cellHeight = 0;
        int tileSize = 0;
        float walkableHeight = 0, walkableRadius = 0, walkableClimb = 0, maxEdgeError = 0;
        int tilesX = 0, tilesZ = 0;
        float heightMin = 0, heightMax = 0;
    };
    const Params& GetParams() const { return m_params; }
    const std::vector<Layer>& Layers() const { return m_layers; }

private:
    int m_agentType = 0;
    Vec3 m_origin{0};
    Params m_params;
    std::vector<Layer> m_layers;
};

using NavMeshDataRef = std::shared_ptr<const NavMeshData>;

}  // namespace engine
