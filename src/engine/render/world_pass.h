#pragma once
// One camera's picture of the world: culling, opaque front to back, sky, blended back to front, then the camera's
// full-screen passes and edge smoothing.
#include <map>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/vertex_layout.h"

namespace engine {

class Camera;
class GlProgram;
class Renderer;
class RenderTexture;
class ShadowMaps;
class Shader;

class WorldPass {
public:
    WorldPass();
    ~WorldPass();
    void Render(Camera& camera, uint32_t targetFramebuffer);
    ShadowMaps& Shadows() { return *m_shadows; }

private:
    struct Item {
        Renderer* renderer;
        int submesh;
        int level;
        float distance;
        Material* material;
    };

    const GlProgram& ProgramFor(ShadingModel model, bool skinned, bool textured);
    const GlProgram* CustomProgram(const Shader& shader);
    void Gather(Camera& camera, std::vector<Item>& opaque, std::vector<Item>& blended);
    /// What every program of one picture shares, worked out once.
    struct FrameState {
        Mat4 viewProj{1}, projector{1};
        Vec3 eye{0}, fogColor{0}, sunDir{0, 1, 0}, sunColor{0}, glintDir{0, 1, 0};
        Vec4 fog{0}, projectorColor{0};
        Vec4 pointPos[4], pointColor[4];
        int pointCount = 0;
    };
    void PrepareFrame(const Camera& camera);
    void SetFrameUniforms(const GlProgram& p);
    void SetMaterialUniforms(const GlProgram& p, const Material& m, const Renderer& r) const;
    void DrawItems(Camera& camera, std::vector<Item>& items, bool blended);
    /// Binds the stream buffers and fills them with the built geometry.
    void UploadBuilt();
    void DrawBuilt(Camera& camera, const GlProgram& program);
    void DrawSky(const Camera& camera);
    void DrawDebugLines(Camera& camera);
    void ApplyState(const Material& m, bool blended);
    void RunPasses(Camera& camera, RenderTexture& picture, uint32_t target, const Vec4& rect);

    std::map<int, std::unique_ptr<GlProgram>> m_programs;
    std::map<const Shader*, std::unique_ptr<GlProgram>> m_custom;
    std::unique_ptr<GlProgram> m_sky, m_copy, m_smooth;
    std::unique_ptr<ShadowMaps> m_shadows;
    std::shared_ptr<RenderTexture> m_picture, m_pingPong;
    uint32_t m_dynamicVao = 0, m_dynamicVbo = 0, m_dynamicIbo = 0, m_emptyVao = 0;
    DynamicGeometry m_geometry;
    FrameState m_frameState;
    uint64_t m_renderStamp = 0;
    std::map<const GlProgram*, uint64_t> m_programStamp;
    bool m_shadowsOn = false;
    Camera* m_camera = nullptr;
};

}  // namespace engine
