/*
 * Builds a flat ring mesh from an outer and an inner ellipse and puts it on a scene object. Create
 * makes the object with its renderer, and Generate can then be called again with new sizes to
 * replace the mesh.
 */
#include "game/camera/ring_primitive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Game::Character::Utils {
namespace {
constexpr float kMaxRadius = 100;  ///< m
constexpr int kMinSegments = 3, kMaxSegments = 100;
}  // namespace

void RingPrimitive::GenerateGeometry(engine::MeshData& mesh, float radiusA, float radiusB, float thickness,
                                     int segments) {
    // Starting from an empty mesh keeps vertices of an earlier call out of the new ring.
    mesh = engine::MeshData{};
    mesh.name = "DebugRing";
    radiusA = std::clamp(radiusA, 0.0f, kMaxRadius);
    radiusB = std::clamp(radiusB, 0.0f, kMaxRadius);
    thickness = std::clamp(thickness, 0.0f, kMaxRadius);
    segments = std::clamp(segments, kMinSegments, kMaxSegments);
    // A zero radiusB would divide by zero, so the ratio falls back to 1.
    const float ratio = radiusB > 0 ? radiusA / radiusB : 1;
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * engine::kPi * float(i) / float(segments);
        const engine::Vec2 dir{std::sin(a), std::cos(a)};
        // Each step adds an outer vertex at an even index and its inner partner right after it;
        // the index loop relies on this order.
        mesh.positions.push_back({radiusA * dir.x, 0, radiusB * dir.y});
        mesh.positions.push_back({(radiusA - thickness) * dir.x, 0, (radiusB - thickness) * dir.y});
        for (int k = 0; k < 2; ++k) mesh.normals.push_back({0, -1, 0});
        mesh.uvs.push_back(ratio * 0.5f * dir + 0.5f);
        mesh.uvs.push_back(0.5f * dir + 0.5f);
    }
    // Clockwise seen from below, where the normals point; the object is turned over so this side faces up.
    for (int i = 0; i < segments; ++i) {
        const uint32_t o0 = uint32_t(2 * i), i0 = o0 + 1;
        // The modulo joins the last segment to the first: with 50 segments, segment 49 uses
        // vertices 98 and 99, then 0 and 1.
        const uint32_t o1 = uint32_t(2 * ((i + 1) % segments)), i1 = o1 + 1;
        mesh.indices.insert(mesh.indices.end(), {o0, i0, o1, o1, i0, i1});
    }
}

void RingPrimitive::Generate(engine::SceneObject& ring, float radiusA, float radiusB, float thickness, int segments) {
    auto* renderer = ring.Get<engine::MeshRenderer>();
    if (!renderer) return;
    engine::MeshData data;
    GenerateGeometry(data, radiusA, radiusB, thickness, segments);
    renderer->SetMesh(engine::Mesh::Create(std::move(data)));
}

engine::SceneObject& RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments,
                                           const engine::Vec4& colour) {
    engine::SceneObject& ring = engine::Engine::Current().CreateObject("DebugRing");
    // The renderer starts without a mesh but must exist before Generate, which does nothing on an
    // object that has none.
    ring.Add<engine::MeshRenderer>(nullptr, engine::Material::Create("DebugRing", engine::ShadingModel::Unlit, colour));
    Generate(ring, radiusA, radiusB, thickness, segments);
    ring.SetRotation(ring.Rotation() * engine::Euler(180, 0, 0));
    return ring;
}

}  // namespace Game::Character::Utils
