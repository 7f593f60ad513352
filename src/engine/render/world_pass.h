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
    void SetFrameUniforms(const GlProgram& p, const Camera& camera) const;
    void SetMaterialUniforms(const GlProgram& p, const Material& m, const Renderer& r) const;
    void DrawItems(Camera& camera, std::vector<Item>& items, bool blended);
    void DrawDynamic(Camera& camera, Renderer& r, const GlProgram& program);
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
    bool m_shadowsOn = false;
    Camera* m_camera = nullptr;
};

}  // namespace engine
