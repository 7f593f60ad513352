#pragma once
// Draws a filled UiBatch over whatever the framebuffer holds.
#include <map>
#include <memory>

#include "engine/render/gl_program.h"
#include "engine/render/ui_batch.h"

namespace engine {

class Material;
class Shader;

class UiPass {
public:
    UiPass();
    ~UiPass();
    void Draw(const UiBatch& batch, uint32_t framebuffer);

private:
    /// The program a batch draws with: its material's own, or the default look when it has none or it failed.
    const GlProgram& ProgramFor(const Material* material);
    void SetParameters(const GlProgram& program, const Material* material, const UiBatch& batch);

    struct Custom {
        std::shared_ptr<Shader> shader;  ///< kept alive so its address keys only it
        std::unique_ptr<GlProgram> program;
    };
    std::unique_ptr<GlProgram> m_program;
    std::map<const Shader*, Custom> m_custom;
    uint32_t m_vao = 0, m_vbo = 0;
};

}  // namespace engine
