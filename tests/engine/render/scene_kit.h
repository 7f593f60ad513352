#pragma once
// A small off-screen world for renderer tests: platform, engine and renderer, simple shapes, and pixel probes.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "engine/scene/scene_object.h"

namespace test_render {

/// A box of the given size centred on its origin, one colour.
engine::MeshData BoxData(const engine::Vec3& size, const engine::Vec4& color = engine::Vec4{1});
/// A flat square on y = 0 facing up.
engine::MeshData PlaneData(float side, const engine::Vec4& color = engine::Vec4{1});

class World {
public:
    explicit World(engine::DrawMode mode = engine::DrawMode::Offscreen, engine::Vec2i size = {320, 180});
    ~World();

    engine::Engine& Engine() { return *m_engine; }
    engine::Platform& Platform() { return *m_platform; }
    engine::RenderModule& Renderer() { return *m_module; }

    engine::Camera& AddCamera(const engine::Vec3& at, const engine::Vec3& lookAt);
    engine::Light& AddSun(const engine::Vec3& eulerDegrees);
    engine::MeshRenderer& AddMesh(const std::string& name, engine::MeshData data,
                                  std::shared_ptr<engine::Material> material, const engine::Vec3& at);

    /// Runs one frame (which draws) and reads the picture back.
    void Frame();
    /// RGB at a picture pixel, x from the left, y from the top.
    engine::Vec3 Pixel(int x, int y) const;
    /// The screen point of a world point, as picture pixel coordinates from the top left.
    engine::Vec2i PixelOf(const engine::Camera& camera, const engine::Vec3& world) const;
    /// Writes the picture when SKYWARDEN_PICTURES names a folder.
    void Keep(const std::string& name) const;

private:
    std::filesystem::path m_dataDir;
    std::unique_ptr<engine::Platform> m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    engine::RenderModule* m_module = nullptr;
    std::vector<uint8_t> m_picture;
    engine::Vec2i m_size{0};
};

float Luma(const engine::Vec3& rgb);

}  // namespace test_render
