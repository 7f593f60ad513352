#pragma once
// Hands the UI's draw list to the renderer's 2D batch, over the 3D picture, with the glyph atlas's new rows
// uploaded whenever glyphs arrived.
#include <memory>

#include "engine/render/ui_batch.h"

namespace engine::ui {

class UiPainterBridge : public UiPainter {
public:
    static constexpr int kOrder = 100;  ///< after painters of the world (marks drawn by the renderer)
    UiPainterBridge();
    ~UiPainterBridge() override;
    void Paint(UiBatch& batch) override;

private:
    std::shared_ptr<Texture> m_atlas;
};

}  // namespace engine::ui
