#pragma once
// A mesh the GPU draws: the shared CPU data, its box, far detail levels and the buffers made on first draw.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/mesh_data.h"
#include "engine/render/vertex_layout.h"

namespace engine {

class Mesh {
public:
    static std::shared_ptr<Mesh> Create(MeshData data);
    explicit Mesh(MeshData data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// The CPU copy; a mesh kept on the GPU only has no corners here (they wait packed for the upload), nor
    /// triangles once uploaded.
    const MeshData& Data() const { return m_data; }
    const std::string& Name() const { return m_data.name; }
    const Bounds& LocalBounds() const { return m_bounds; }
    size_t TriangleCount() const { return m_indexCount / 3; }
    bool Empty() const { return m_indexCount == 0; }

    /// Lets the CPU copy go once the buffers are made, for a big still mesh nothing reads back: the GPU holds it
    /// and gives it back before its context ends, so a later one can upload it again. Until then a rigid mesh
    /// keeps its corners packed as the GPU takes them.
    void KeepOnGpuOnly();
    /// Called while the context is still current, before it ends: meshes kept on the GPU only take their copy back.
    static void ReadBackBeforeGpuEnds();

    /// Adds simplified versions used from the given distances on (metres, increasing); each keeps about
    /// `fraction` of the triangles of the full mesh.
    struct DetailLevel {
        float fromDistance;
        float fraction;
    };
    void BuildDetailLevels(const std::vector<DetailLevel>& levels);
    /// Adds a level of the caller's own choosing for a mesh of one submesh: from `fromDistance` on only these
    /// triangles (indices into the same vertices) are drawn; none at all when the list is empty.
    void AddAuthoredLevel(float fromDistance, std::vector<uint32_t> indices);
    /// Draws nothing nearer than `distance` (scaled as the levels are): a far stand-in for what nearer meshes show
    /// in full.
    void SetDrawnFrom(float distance) { m_drawnFrom = distance; }
    /// Index of the level to draw at a distance (0 = full), given the quality's distance scale.
    int LevelFor(float distance, float detailScale) const;
    /// Whether anything is drawn at that distance: not nearer than its start, nor at a level left empty.
    bool DrawnAt(float distance, float detailScale) const;
    int LevelCount() const { return 1 + static_cast<int>(m_lods.size()); }
    size_t LevelTriangles(int level) const;

    // For the renderer: binds buffers (made on first use) and returns the index range of a level and submesh.
    struct Range {
        uint32_t first = 0, count = 0;
    };
    uint32_t VertexArray();
    Range IndexRange(int level, int submesh) const;
    int SubmeshCount() const { return m_data.submeshes.empty() ? 1 : static_cast<int>(m_data.submeshes.size()); }

private:
    struct Lod {
        float fromDistance;
        std::vector<uint32_t> indices;
        std::vector<Range> submeshes;
    };
    void Upload();
    void ReadBack();

    /// Corners of the positions the levels are simplified from: the CPU copy's, or the packed ones'.
    struct PositionView {
        const float* first = nullptr;
        size_t count = 0, stride = 0;
    };
    PositionView Positions() const;
    size_t CornersHeld() const { return m_packed.empty() ? m_data.positions.size() : m_packed.size(); }

    MeshData m_data;
    std::vector<RigidVertex> m_packed;  ///< a rigid mesh kept on the GPU only: its corners until uploaded
    Bounds m_bounds;
    std::vector<Lod> m_lods;
    std::vector<Range> m_lodRanges;  ///< where each level's indices start in the index buffer
    /// Before the levels change: the buffers go, and a mesh kept on the GPU only takes its copy back first.
    void Release();
    void FreeBuffers();

    float m_drawnFrom = 0;                       ///< m
    size_t m_indexCount = 0, m_vertexCount = 0;  ///< of the full level, kept while the CPU copy is let go
    bool m_gpuOnly = false, m_skinned = false;
    uint32_t m_vao = 0, m_vbo = 0, m_ibo = 0;
    uint64_t m_generation = 0;
};

}  // namespace engine
