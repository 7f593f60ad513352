#pragma once
// What makes the runner look like it moves: the ground's texture slides, the character's frames step with speed.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Game {

class Ground : public engine::Component {
protected:
    void FrameStep() override;
};

class AnimatedSprite : public engine::Component {
public:
    std::vector<engine::Sprite> sprites;
    int frame = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FrameStep() override;

private:
    void NextFrame();
    engine::CallId m_next = 0;
};

}  // namespace Game
