#include "content/vehicles/tank_tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_data.h"
#include "engine/render/texture.h"

namespace Content::Vehicles {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr int kArcSteps = 12;
constexpr float kRunStep = 0.15f;  ///< m between the lower run's joints, so it bends with the wheels
constexpr int kTexLength = 32;     ///< pixels of one repeat along the band
constexpr int kTexWidth = 8;       ///< pixels across
constexpr int kGrousers = 2;       ///< bars a repeat
constexpr int kGrouserPixels = 6;

/// A point of the band's middle line, in (z, y), with its outward normal and what it rides on.
struct Sample {
    Vec2 at{0}, normal{0};
    engine::BoneIndices bones{0};
    Vec4 weights{1, 0, 0, 0};
};

/// The two bones of the lower run either side of z, front first.
void BindToRun(Sample& s, const std::vector<float>& boneZ, float z) {
    const size_t n = boneZ.size();
    if (n == 0) return;
    if (z >= boneZ.front() || n == 1) {
        s.bones = {1, 0, 0, 0};
        s.weights = {1, 0, 0, 0};
        return;
    }
    for (size_t i = 0; i + 1 < n; i++)
        if (z >= boneZ[i + 1]) {
            const float t = (boneZ[i] - z) / std::max(1e-4f, boneZ[i] - boneZ[i + 1]);
            s.bones = {uint8_t(i + 1), uint8_t(i + 2), 0, 0};
            s.weights = {1 - t, t, 0, 0};
            return;
        }
    s.bones = {uint8_t(n), 0, 0, 0};
}

/// The middle line from the back of the lower run forwards, round the front, back along the top and round the rear:
/// the way the band moves under a hull that drives forwards, so a growing texture offset runs with it.
std::vector<Sample> MiddleLine(const TrackLoop& loop, float boneY) {
    const float r = loop.endY - boneY;
    std::vector<Sample> line;
    const int runSteps = std::max(2, int(std::ceil(2 * loop.endZ / kRunStep)));
    for (int i = 0; i < runSteps; i++) {
        Sample s;
        const float z = -loop.endZ + 2 * loop.endZ * float(i) / float(runSteps);
        s.at = {z, boneY};
        s.normal = {0, -1};
        BindToRun(s, loop.boneZ, z);
        line.push_back(s);
    }
    auto arc = [&](float centreZ, float from, float to, float endBoneZ) {
        for (int i = 0; i < kArcSteps; i++) {
            const float a = glm::radians(from + (to - from) * float(i) / float(kArcSteps));
            Sample s;
            s.normal = {std::cos(a), std::sin(a)};
            s.at = Vec2{centreZ, loop.endY} + s.normal * r;
            // The lower half eases from the end wheel's bone to the fixed frame.
            if (s.normal.y < 0) {
                Sample run;
                BindToRun(run, loop.boneZ, endBoneZ);
                s.bones = {run.bones.x, 0, 0, 0};
                s.weights = {-s.normal.y, 1 + s.normal.y, 0, 0};
            }
            line.push_back(s);
        }
    };
    arc(loop.endZ, -90, 90, loop.endZ);
    for (int i = 0; i < runSteps; i++) {
        Sample s;
        s.at = {loop.endZ - 2 * loop.endZ * float(i) / float(runSteps), loop.endY + r};
        s.normal = {0, 1};
        line.push_back(s);
    }
    arc(-loop.endZ, 90, 270, -loop.endZ);
    line.push_back(line.front());  // closes the loop; the texture runs on past the seam
    return line;
}

void Quad(engine::MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

std::shared_ptr<engine::Texture> TreadTexture() {
    std::vector<uint8_t> rgba(size_t(kTexLength) * kTexWidth * 4);
    const int period = kTexLength / kGrousers;
    for (int y = 0; y < kTexWidth; y++)
        for (int x = 0; x < kTexLength; x++) {
            const int along = x % period;
            const bool bar = along < kGrouserPixels;
            const bool edge = y == 0 || y == kTexWidth - 1;
            int shade = bar ? (along == 0 ? 120 : 92) : 46;
            if (edge) shade = shade * 3 / 4;
            uint8_t* px = &rgba[(size_t(y) * kTexLength + x) * 4];
            px[0] = uint8_t(shade), px[1] = uint8_t(shade), px[2] = uint8_t(shade + 4), px[3] = 255;
        }
    engine::TextureOptions options;
    options.srgb = true;
    return engine::Texture::FromPixels("TankTread", kTexLength, kTexWidth, std::move(rgba), options);
}

}  // namespace

std::shared_ptr<engine::Mesh> TrackMesh(const TrackLoop& loop, float boneY) {
    const std::vector<Sample> line = MiddleLine(loop, boneY);
    engine::MeshData m;
    m.name = "TankTrack";
    const float w = loop.width / 2, t = loop.thickness / 2;
    float travelled = 0;
    for (size_t k = 0; k < line.size(); k++) {
        const Sample& s = line[k];
        if (k > 0) travelled += glm::length(s.at - line[k - 1].at);
        const float u = travelled / loop.repeat;
        const Vec3 n{0, s.normal.y, s.normal.x};
        const Vec3 mid{0, s.at.y, s.at.x};
        const Vec3 outer = mid + n * t, inner = mid - n * t;
        // Outer face, inner face, then the left and right edges: eight corners a sample.
        const Vec3 corners[8] = {outer + Vec3(-w, 0, 0), outer + Vec3(w, 0, 0),  inner + Vec3(-w, 0, 0),
                                 inner + Vec3(w, 0, 0),  outer + Vec3(-w, 0, 0), inner + Vec3(-w, 0, 0),
                                 outer + Vec3(w, 0, 0),  inner + Vec3(w, 0, 0)};
        const Vec3 normals[8] = {n, n, -n, -n, {-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
        const Vec2 uvs[8] = {{u, 0}, {u, 1}, {u, 0}, {u, 1}, {u, 0}, {u, 0.1f}, {u, 1}, {u, 0.9f}};
        for (int c = 0; c < 8; c++) {
            m.positions.push_back(corners[c]);
            m.normals.push_back(normals[c]);
            m.uvs.push_back(uvs[c]);
            m.colors.push_back(Vec4{1});
            m.bones.push_back(s.bones);
            m.weights.push_back(s.weights);
        }
        if (k == 0) continue;
        const uint32_t a = uint32_t((k - 1) * 8), b = uint32_t(k * 8);
        for (uint32_t pair = 0; pair < 8; pair += 2) Quad(m, a + pair, b + pair, b + pair + 1, a + pair + 1);
    }
    return engine::Mesh::Create(std::move(m));
}

const std::shared_ptr<engine::Material>& TrackMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto mat = engine::Material::Create("TankTrack", engine::ShadingModel::Lit, Vec4{1});
        mat->SetMainTexture(TreadTexture());
        mat->DoubleSided = true;  // seen from inside the loop too
        return mat;
    }();
    return material;
}

float TrackScrollFactor(const TrackLoop& loop, float wheelRadius, float degreesPerWidth) {
    // A wheel turning one degree moves the band by its radius times a degree's radians.
    return degreesPerWidth * glm::radians(1.0f) * wheelRadius / loop.repeat;
}

}  // namespace Content::Vehicles
