#pragma once
// Swaps a person's skinned mesh for its far version beyond a distance from the main camera. Only what is drawn
// changes: bones, animation and physics are the same for both.
#include <memory>
#include <vector>

#include "content/kit/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace Content::Kit {

class FigureDetailSwitch : public engine::Component {
public:
    Model NearModel;
    Model FarModel;
    engine::Ref<engine::SkinnedMeshRenderer> Renderer;
    float FarFrom = 22;    ///< m from the main camera
    float Hysteresis = 2;  ///< m: comes back nearer than FarFrom minus this, so it does not flicker

    bool ShowingFar() const { return m_far; }

private:
    void LateFrameStep() override;
    bool m_far = false;
};

}  // namespace Content::Kit
