#pragma once
// Draws a filled UiBatch over whatever the framebuffer holds.
#include <memory>

#include "engine/render/gl_program.h"
#include "engine/render/ui_batch.h"

namespace engine {

class UiPass {
public:
    UiPass();
    ~UiPass();
    void Draw(const UiBatch& batch, uint32_t framebuffer);

private:
    std::unique_ptr<GlProgram> m_program;
    uint32_t m_vao = 0, m_vbo = 0;
};

}  // namespace engine
