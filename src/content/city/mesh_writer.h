#pragma once
// Flat-shaded faces straight into the engine's mesh: what the city's thousands of boxes and quads need.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

namespace Content::City {

using engine::Vec2;
using engine::Vec3;

class MeshWriter {
public:
    /// Which detail levels the faces written from now on belong to: near, far, and the distant level past the far
    /// one. Both reaches every level; paint on the ground is lost in the distance, so it stops at the far level.
    enum class Reach { Both, NearOnly, FarOnly, NotDistant };
    void SetReach(Reach reach) { m_reach = reach; }
    /// The far and distant levels' triangles (indices into the same vertices), taken by Finish's caller.
    const std::vector<uint32_t>& FarIndices() const { return m_far; }
    const std::vector<uint32_t>& DistantIndices() const { return m_distant; }
    bool HasFarOnly() const { return m_hasFarOnly; }

    /// Corners clockwise seen from the front; occlusion and texture coordinates per corner.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 colour, std::array<float, 4> ao = {1, 1, 1, 1},
              std::array<Vec2, 4> uv = {Vec2(0), Vec2(0), Vec2(0), Vec2(0)}) {
        Vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, n) < 1e-12f) n = glm::cross(c - a, d - a);
        if (glm::dot(n, n) < 1e-12f) return;
        n = glm::normalize(n);
        uint32_t first = uint32_t(m_mesh.positions.size());
        const Vec3 p[4] = {a, b, c, d};
        for (int i = 0; i < 4; i++) Corner(p[i], n, colour, ao[size_t(i)], uv[size_t(i)]);
        Emit({first, first + 1, first + 2, first, first + 2, first + 3});
    }
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 colour) {
        Vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, n) < 1e-12f) return;
        n = glm::normalize(n);
        uint32_t first = uint32_t(m_mesh.positions.size());
        for (Vec3 p : {a, b, c}) Corner(p, n, colour, 1, Vec2(0));
        Emit({first, first + 1, first + 2});
    }
    void TwoSided(Vec3 a, Vec3 b, Vec3 c, Vec3 colour) {
        Triangle(a, b, c, colour);
        Triangle(a, c, b, colour * 0.85f);
    }
    /// A quad turned to face `outward`, whatever order its corners come in.
    void QuadFacing(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Vec3 colour) {
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, d);
        Quad(a, b, c, d, colour);
    }
    /// A box with its x axis along `xAxis` (horizontal), y up. Its underside is left out unless asked for: nobody
    /// looks up at a bench's bottom, and it is a sixth of the triangles.
    void Box(Vec3 centre, Vec3 half, Vec3 xAxis, Vec3 colour, bool underside = false) {
        Vec3 x = glm::normalize(Vec3(xAxis.x, 0, xAxis.z)) * half.x, y(0, half.y, 0);
        Vec3 z = glm::normalize(glm::cross(x, y)) * half.z;
        auto face = [&](Vec3 n, Vec3 u, Vec3 v, float shade) {
            Vec3 c = centre + n;
            QuadFacing(c - u - v, c - u + v, c + u + v, c + u - v, n, colour * shade);
        };
        face(y, x, z, 1.0f);
        if (underside) face(-y, x, z, 0.6f);
        face(x, y, z, 0.9f);
        face(-x, y, z, 0.9f);
        face(z, x, y, 0.95f);
        face(-z, x, y, 0.95f);
    }
    /// A tapered bar of `sides` faces from a to b.
    void Rod(Vec3 a, Vec3 b, float ra, float rb, Vec3 colour, int sides) {
        Vec3 axis = glm::normalize(b - a);
        Vec3 u = glm::normalize(glm::cross(axis, std::abs(axis.y) > 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
        Vec3 v = glm::cross(axis, u);
        for (int i = 0; i < sides; i++) {
            float t0 = 6.2831853f * float(i) / float(sides), t1 = 6.2831853f * float(i + 1) / float(sides);
            Vec3 d0 = u * std::cos(t0) + v * std::sin(t0), d1 = u * std::cos(t1) + v * std::sin(t1);
            QuadFacing(a + d0 * ra, b + d0 * rb, b + d1 * rb, a + d1 * ra, d0 + d1, colour);
        }
    }
    /// A corner that several triangles share: smooth shading at a quarter of the vertices, for far forms.
    uint32_t SharedCorner(Vec3 p, Vec3 normal, Vec3 colour) {
        Corner(p, glm::normalize(normal), colour, 1, Vec2(0));
        return uint32_t(m_mesh.positions.size() - 1);
    }
    void SharedTriangle(uint32_t a, uint32_t b, uint32_t c) { Emit({a, b, c}); }
    bool Empty() const { return m_mesh.indices.empty(); }
    /// The mesh at full detail; FarIndices() stays valid until the next write. An untextured mesh keeps no texture
    /// coordinates: the city holds a million corners.
    engine::MeshData Finish(std::string name) {
        engine::MeshData out = std::move(m_mesh);
        out.name = std::move(name);
        if (std::all_of(out.uvs.begin(), out.uvs.end(), [](Vec2 uv) { return uv == Vec2(0); })) out.uvs = {};
        m_mesh = {};
        return out;
    }
    void ClearFar() {
        m_far.clear();
        m_distant.clear();
        m_hasFarOnly = false;
    }

private:
    void Emit(std::initializer_list<uint32_t> triangle) {
        if (m_reach != Reach::FarOnly) m_mesh.indices.insert(m_mesh.indices.end(), triangle);
        if (m_reach != Reach::NearOnly) m_far.insert(m_far.end(), triangle);
        if (m_reach != Reach::NearOnly && m_reach != Reach::NotDistant) m_distant.insert(m_distant.end(), triangle);
        m_hasFarOnly |= m_reach == Reach::FarOnly;
    }
    void Corner(Vec3 p, Vec3 n, Vec3 colour, float ao, Vec2 uv) {
        m_mesh.positions.push_back(p);
        m_mesh.normals.push_back(n);
        m_mesh.colors.push_back({glm::clamp(colour, Vec3(0), Vec3(1)), ao});
        m_mesh.uvs.push_back(uv);
    }
    engine::MeshData m_mesh;
    std::vector<uint32_t> m_far, m_distant;
    Reach m_reach = Reach::Both;
    bool m_hasFarOnly = false;
};

}  // namespace Content::City
