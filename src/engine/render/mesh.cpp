/*
 * Packs a mesh's corner and triangle lists into one vertex and one index buffer on the first
 * request for its vertex array, and answers which run of indices to draw for a distance and
 * submesh. The full level and the simplified levels share the vertices and lie one after another
 * in the index buffer. A mesh marked GPU-only drops its CPU lists after the upload and is listed
 * in a shared registry, so that they can be mapped back before the context ends. Any change of
 * levels discards the buffers, and the next request uploads them again. A stored generation number
 * tells buffers of the current context from those of an ended one.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>
#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/vertex_layout.h"

namespace engine {
namespace {

// Clamps to 0..1 and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. A byte that went
// through FromUnorm comes back as the same byte, so repeated read-backs and uploads do not drift.
uint8_t ToUnorm(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Lists shorter than the positions are filled up with defaults: normal straight up, white, uv
// zero. A corner with bones but no weights follows its first bone fully.
std::vector<GpuVertex> Interleave(const MeshData& d) {
    std::vector<GpuVertex> out(d.positions.size());
    for (size_t i = 0; i < out.size(); ++i) {
        GpuVertex& v = out[i];
        v.position = d.positions[i];
        v.normal = i < d.normals.size() ? d.normals[i] : Vec3{0, 1, 0};
        const Vec4 c = i < d.colors.size() ? d.colors[i] : Vec4{1};
        v.color = {ToUnorm(c.x), ToUnorm(c.y), ToUnorm(c.z), ToUnorm(c.w)};
        v.uv = i < d.uvs.size() ? d.uvs[i] : Vec2{0};
        if (i < d.bones.size()) {
            v.bones = d.bones[i];
            const Vec4 w = i < d.weights.size() ? d.weights[i] : Vec4{1, 0, 0, 0};
            v.weights = {ToUnorm(w.x), ToUnorm(w.y), ToUnorm(w.z), ToUnorm(w.w)};
        }
    }
    return out;
}

float FromUnorm(uint8_t v) { return static_cast<float>(v) / 255.0f; }
// Maps -1..1 to -127..127, symmetric about zero, so -128 is never produced; 0.5 gives 63.5,
// rounded to 64.
int8_t ToSnorm(float v) { return static_cast<int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f)); }

std::vector<RigidVertex> InterleaveRigid(const MeshData& d) {
    std::vector<RigidVertex> out(d.positions.size());
    for (size_t i = 0; i < out.size(); ++i) {
        RigidVertex& v = out[i];
        v.position = d.positions[i];
        const Vec3 n = i < d.normals.size() ? d.normals[i] : Vec3{0, 1, 0};
        v.normal = {ToSnorm(n.x), ToSnorm(n.y), ToSnorm(n.z), 0};
        const Vec4 c = i < d.colors.size() ? d.colors[i] : Vec4{1};
        v.color = {ToUnorm(c.x), ToUnorm(c.y), ToUnorm(c.z), ToUnorm(c.w)};
        v.uv = i < d.uvs.size() ? d.uvs[i] : Vec2{0};
    }
    return out;
}

/// The CPU copy from a skinned buffer's corners; colours and weights come back to the 8 bits kept.
void Deinterleave(const GpuVertex* vertices, size_t count, MeshData& d) {
    d.positions.resize(count);
    d.normals.resize(count);
    d.colors.resize(count);
    d.uvs.resize(count);
    d.bones.resize(count);
    d.weights.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const GpuVertex& v = vertices[i];
        d.positions[i] = v.position;
        d.normals[i] = v.normal;
        d.colors[i] = {FromUnorm(v.color.x), FromUnorm(v.color.y), FromUnorm(v.color.z), FromUnorm(v.color.w)};
        d.uvs[i] = v.uv;
        d.bones[i] = v.bones;
        d.weights[i] = {FromUnorm(v.weights.x), FromUnorm(v.weights.y), FromUnorm(v.weights.z), FromUnorm(v.weights.w)};
    }
}

/// Frees a list's buffer: assigning {} only empties it.
template <class T>
void Free(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

// Also used alone by KeepOnGpuOnly, where the triangles must stay for the upload.
void LetCornersGo(MeshData& d) {
    Free(d.positions);
    Free(d.normals);
    Free(d.colors);
    Free(d.uvs);
    Free(d.bones);
    Free(d.weights);
}

/// Frees the corners and triangles; the name, submeshes and bind poses stay, as they are read while drawing.
void LetCpuCopyGo(MeshData& d) {
    LetCornersGo(d);
    Free(d.indices);
}

// Plain pointers, not owned: each mesh enters once, in KeepOnGpuOnly, and its destructor takes it
// out. Meshes cannot be copied, so the addresses hold for their lifetime.
std::vector<Mesh*>& GpuOnlyMeshes() {
    static std::vector<Mesh*> meshes;
    return meshes;
}

// Builders grow their lists by doubling; a mesh is kept for the whole game, so it keeps only what it uses.
void ShrinkToFit(MeshData& d) {
    d.positions.shrink_to_fit();
    d.normals.shrink_to_fit();
    d.colors.shrink_to_fit();
    d.uvs.shrink_to_fit();
    d.bones.shrink_to_fit();
    d.weights.shrink_to_fit();
    d.indices.shrink_to_fit();
    d.submeshes.shrink_to_fit();
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

Mesh::Mesh(MeshData data) : m_data(std::move(data)) {
    const size_t n = m_data.positions.size();
    m_data.indices.erase(
        std::remove_if(m_data.indices.begin(), m_data.indices.end(), [n](uint32_t i) { return i >= n; }),
        m_data.indices.end());
    // Drops one or two indices left over at the end, so that the list holds whole triangles: 8
    // indices become 6.
    m_data.indices.resize(m_data.indices.size() - m_data.indices.size() % 3);
    for (const Vec3& p : m_data.positions) m_bounds.Encapsulate(p);
    ShrinkToFit(m_data);
    // Remembered apart from the lists, because sizes, level choice and vertex format are still
    // asked for after the CPU copy has been let go.
    m_indexCount = m_data.indices.size();
    m_vertexCount = m_data.positions.size();
    m_skinned = !m_data.bones.empty();
}

Mesh::~Mesh() {
    // Without this ReadBackBeforeGpuEnds would follow a pointer to a destroyed mesh.
    if (m_gpuOnly) std::erase(GpuOnlyMeshes(), this);
    FreeBuffers();
}

void Mesh::KeepOnGpuOnly() {
    if (m_gpuOnly) return;
    m_gpuOnly = true;
    GpuOnlyMeshes().push_back(this);
    // Most of the city waits for its first draw: packed, a corner takes 28 bytes to the copy's 48.
    if (!m_skinned && !m_vao) {
        // Packing must come before the corners are freed. The indices stay in m_data, since Upload
        // and BuildDetailLevels read them there. A skinned mesh, or one that already has buffers,
        // keeps its lists until its next Upload.
        m_packed = InterleaveRigid(m_data);
        LetCornersGo(m_data);
    }
}

// A view into whichever list holds the corners, with the byte step from one to the next; it is
// valid only until that list changes. With no corners it is a null pointer and a count of zero.
Mesh::PositionView Mesh::Positions() const {
    if (!m_packed.empty()) return {&m_packed[0].position.x, m_packed.size(), sizeof(RigidVertex)};
    if (m_data.positions.empty()) return {};
    return {&m_data.positions[0].x, m_data.positions.size(), sizeof(Vec3)};
}

void Mesh::ReadBackBeforeGpuEnds() {
    for (Mesh* mesh : GpuOnlyMeshes()) mesh->ReadBack();
}

void Mesh::ReadBack() {
    // Nothing to do unless the buffers belong to the living context and hold the only copy of the
    // corners.
    if (!m_gpuOnly || !m_vao || !GpuReady() || m_generation != GpuGeneration() || CornersHeld() != 0) return;
    // The element buffer binding is part of the bound vertex array; unbinding first keeps the
    // bindings below from altering one.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const size_t stride = m_skinned ? sizeof(GpuVertex) : sizeof(RigidVertex);
    const void* vertices = glMapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_vertexCount * stride), GL_MAP_READ_BIT);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    const auto* indices = static_cast<const uint32_t*>(
        glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(m_indexCount * sizeof(uint32_t)), GL_MAP_READ_BIT));
    if (vertices && indices) {
        if (m_skinned) {
            Deinterleave(static_cast<const GpuVertex*>(vertices), m_vertexCount, m_data);
        } else {
            const auto* corners = static_cast<const RigidVertex*>(vertices);
            // Rigid corners stay in their packed form, so the next Upload can send them as they
            // are without another rounding.
            m_packed.assign(corners, corners + m_vertexCount);
        }
        // Only the full level, which lies first in the buffer; the other levels keep their indices
        // in m_lods.
        m_data.indices.assign(indices, indices + m_indexCount);
    } else {
        Log::Error("Mesh {}: its buffers could not be read back; it stays undrawn", m_data.name);
        m_indexCount = 0;
    }
    if (indices) glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    if (vertices) glUnmapBuffer(GL_ARRAY_BUFFER);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// The read-back must come first, as the buffers may hold the only copy.
void Mesh::Release() {
    ReadBack();
    FreeBuffers();
}

void Mesh::FreeBuffers() {
    // Names from an ended context are only forgotten: in a new context the same numbers may belong
    // to other objects.
    if (m_vao && GpuReady() && m_generation == GpuGeneration()) {
        glDeleteVertexArrays(1, &m_vao);
        glDeleteBuffers(1, &m_vbo);
        glDeleteBuffers(1, &m_ibo);
    }
    m_vao = m_vbo = m_ibo = 0;
}

// Replaces all levels set before, authored ones included. Each level is simplified from the full
// mesh, not from the level before it.
void Mesh::BuildDetailLevels(const std::vector<DetailLevel>& levels) {
    m_lods.clear();
    const size_t indexCount = m_data.indices.size();
    if (indexCount == 0) return;
    for (const DetailLevel& level : levels) {
        Lod lod{level.fromDistance, {}, {}};
        // Each submesh is simplified on its own so that materials keep their triangles.
        for (int s = 0; s < SubmeshCount(); ++s) {
            const Range r = IndexRange(0, s);
            // Room for the worst case, in which the simplifier removes nothing.
            std::vector<uint32_t> out(r.count);
            // Rounded down to whole triangles: 30 indices at a fraction of 0.25 give 7.5, cut to
            // 7, then 6, so two triangles. The simplifier may stop above this target when the
            // error limit of 0.05 (relative to the mesh's size) is reached.
            const size_t target = static_cast<size_t>(r.count * std::clamp(level.fraction, 0.0f, 1.0f)) / 3 * 3;
            const PositionView corners = Positions();
            const size_t kept = meshopt_simplify(out.data(), m_data.indices.data() + r.first, r.count, corners.first,
                                                 corners.count, corners.stride, target, 0.05f, 0, nullptr);
            lod.submeshes.push_back({static_cast<uint32_t>(lod.indices.size()), static_cast<uint32_t>(kept)});
            lod.indices.insert(lod.indices.end(), out.begin(), out.begin() + kept);
        }
        m_lods.push_back(std::move(lod));
    }
    // LevelFor and the level numbers rely on rising distances.
    std::sort(m_lods.begin(), m_lods.end(), [](const Lod& a, const Lod& b) { return a.fromDistance < b.fromDistance; });
    Release();
}

// One submesh entry spans the whole list, and an empty list is a valid level: its triangle count
// of zero makes DrawnAt return false.
void Mesh::AddAuthoredLevel(float fromDistance, std::vector<uint32_t> indices) {
    Lod lod{fromDistance, std::move(indices), {}};
    lod.submeshes.push_back({0, static_cast<uint32_t>(lod.indices.size())});
    m_lods.push_back(std::move(lod));
    std::sort(m_lods.begin(), m_lods.end(), [](const Lod& a, const Lod& b) { return a.fromDistance < b.fromDistance; });
    Release();
}

// The last level whose scaled start is reached wins. With levels from 50 and 120 and a scale of 2
// the starts are 100 and 240, so a distance of 150 gives level 1, and exactly 240 gives level 2.
int Mesh::LevelFor(float distance, float detailScale) const {
    int level = 0;
    for (size_t i = 0; i < m_lods.size(); ++i)
        if (distance >= m_lods[i].fromDistance * detailScale) level = static_cast<int>(i) + 1;
    return level;
}

bool Mesh::DrawnAt(float distance, float detailScale) const {
    return distance >= m_drawnFrom * detailScale && LevelTriangles(LevelFor(distance, detailScale)) > 0;
}

// Level 0 is the full mesh and level n is m_lods[n - 1]; numbers past the end take the last level.
size_t Mesh::LevelTriangles(int level) const {
    if (level <= 0 || m_lods.empty()) return TriangleCount();
    return m_lods[std::min<size_t>(level, m_lods.size()) - 1].indices.size() / 3;
}

Mesh::Range Mesh::IndexRange(int level, int submesh) const {
    if (level > 0 && !m_lods.empty()) {
        const Lod& lod = m_lods[std::min<size_t>(level, m_lods.size()) - 1];
        // The offsets come from the latest Upload, so VertexArray has to be called before a range
        // is used for drawing. Slot 0 of m_lodRanges is the full level, which is why the level is
        // not reduced by one here.
        const size_t base = m_lodRanges.empty() ? 0 : m_lodRanges[std::min<size_t>(level, m_lods.size())].first;
        const Range r = lod.submeshes[std::clamp(submesh, 0, static_cast<int>(lod.submeshes.size()) - 1)];
        return {static_cast<uint32_t>(base + r.first), r.count};
    }
    const auto count = static_cast<uint32_t>(m_indexCount);
    if (m_data.submeshes.empty()) return {0, count};
    const SubMesh& s = m_data.submeshes[std::clamp(submesh, 0, static_cast<int>(m_data.submeshes.size()) - 1)];
    // Cuts the submesh to the indices that exist: first 280 and count 50 in a list of 300 give 280
    // and 20. With an index count of zero every submesh becomes empty.
    const uint32_t first = std::min<uint32_t>(s.firstIndex, count);
    return {first, std::min<uint32_t>(s.indexCount, count - first)};
}

uint32_t Mesh::VertexArray() {
    if (!GpuReady()) return 0;
    if (m_generation != GpuGeneration()) m_vao = m_vbo = m_ibo = 0;  // made by an ended context
    if (!m_vao) {
        Upload();
        m_generation = GpuGeneration();
    }
    return m_vao;
}

void Mesh::Upload() {
    if (CornersHeld() != m_vertexCount) {
        // Its context ended without giving it back: drawing what is not there would read past the buffers.
        Log::Error("Mesh {}: its copy was lost with an ended context; it stays undrawn", m_data.name);
        m_indexCount = m_vertexCount = 0;
        m_lods.clear();
    }
    std::vector<uint32_t> all = m_data.indices;
    // With 300 full indices and levels of 60 and 24, the runs start at 0, 300 and 360.
    m_lodRanges = {{0, static_cast<uint32_t>(all.size())}};
    for (const Lod& lod : m_lods) {
        m_lodRanges.push_back({static_cast<uint32_t>(all.size()), static_cast<uint32_t>(lod.indices.size())});
        all.insert(all.end(), lod.indices.begin(), lod.indices.end());
    }
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    if (m_skinned) {
        const auto vertices = Interleave(m_data);
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data(), GL_STATIC_DRAW);
    } else {
        // Corners packed earlier are moved out rather than built again. Freeing m_packed
        // afterwards makes CornersHeld report zero, which is what lets ReadBack fetch them later.
        const auto vertices = m_packed.empty() ? InterleaveRigid(m_data) : std::move(m_packed);
        Free(m_packed);
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(RigidVertex), vertices.data(), GL_STATIC_DRAW);
    }
    glGenBuffers(1, &m_ibo);
    // Bound while m_vao is bound, so the vertex array records it; the vertex layout likewise needs
    // m_vbo still bound when it is set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(uint32_t), all.data(), GL_STATIC_DRAW);
    if (m_skinned)
        BindVertexLayout();
    else
        BindRigidVertexLayout();
    glBindVertexArray(0);
    // Allowed only now, after glBufferData has copied the lists.
    if (m_gpuOnly) LetCpuCopyGo(m_data);
}

}  // namespace engine
