#include "scene_kit.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

using namespace engine;

namespace test_render {
namespace {

// Appends a quad, wound clockwise as seen from the side its normal points to.
void Quad(MeshData& m, const Vec3& n, Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec4& color) {
    if (glm::dot(glm::cross(b - a, c - a), n) < 0) std::swap(b, d);
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (const Vec3& p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.colors.push_back(color);
    }
    m.uvs.insert(m.uvs.end(), {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

MeshData BoxData(const Vec3& size, const Vec4& color) {
    MeshData m;
    m.name = "box";
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 n{0};
            n[axis] = sign;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            auto corner = [&](float su, float sv) {
                Vec3 p{0};
                p[axis] = sign * h[axis];
                p[u] = su * h[u];
                p[v] = sv * h[v];
                return p;
            };
            Quad(m, n, corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), color);
        }
    return m;
}

MeshData PlaneData(float side, const Vec4& color) {
    MeshData m;
    m.name = "plane";
    const float h = side * 0.5f;
    Quad(m, {0, 1, 0}, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, color);
    return m;
}

World::World(DrawMode mode, Vec2i size) {
    m_dataDir = std::filesystem::temp_directory_path() / ("skywarden-render-" + std::to_string(::getpid()));
    PlatformSettings settings;
    settings.mode = mode;
    settings.size = size;
    settings.dataDir = m_dataDir.string();
    auto opened = engine::Platform::Open(settings);
    if (!opened.platform) throw std::runtime_error("no platform: " + opened.error);
    m_platform = std::move(opened.platform);
    m_engine = std::make_unique<engine::Engine>();
    m_module = &m_engine->AddModule<RenderModule>(*m_platform);
}

World::~World() {
    m_engine.reset();
    m_platform.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
}

Camera& World::AddCamera(const Vec3& at, const Vec3& lookAt) {
    auto& o = m_engine->CreateObject("Camera", at);
    o.LookAt(lookAt);
    o.SetTag("MainCamera");
    return o.Add<Camera>();
}

Light& World::AddSun(const Vec3& eulerDegrees) {
    auto& o = m_engine->CreateObject("Sun");
    o.SetEulerAngles(eulerDegrees);
    return o.Add<Light>(LightType::Directional);
}

MeshRenderer& World::AddMesh(const std::string& name, MeshData data, std::shared_ptr<Material> material,
                             const Vec3& at) {
    auto& o = m_engine->CreateObject(name, at);
    return o.Add<MeshRenderer>(Mesh::Create(std::move(data)), std::move(material));
}

void World::Frame() {
    m_engine->Frame(1.0 / 30.0);
    m_picture = m_platform->ReadPicture(m_size);
}

Vec3 World::Pixel(int x, int y) const {
    x = std::clamp(x, 0, m_size.x - 1);
    y = std::clamp(y, 0, m_size.y - 1);
    const size_t i = (static_cast<size_t>(y) * m_size.x + x) * 4;
    return Vec3{m_picture[i], m_picture[i + 1], m_picture[i + 2]} / 255.0f;
}

Vec2i World::PixelOf(const Camera& camera, const Vec3& world) const {
    const Vec3 s = camera.WorldToScreenPoint(world);
    return {static_cast<int>(s.x), m_platform->DrawableSize().y - 1 - static_cast<int>(s.y)};
}

void World::Keep(const std::string& name) const {
    const char* dir = std::getenv("SKYWARDEN_PICTURES");
    if (dir && *dir) m_platform->WritePng((std::filesystem::path(dir) / (name + ".png")).string());
}

float Luma(const Vec3& rgb) { return glm::dot(rgb, Vec3{0.3f, 0.59f, 0.11f}); }

}  // namespace test_render
