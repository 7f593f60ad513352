#pragma once
// What moves around the flyer's bird: the floor strip, the backdrop, the drifting layer, the camera and a digit
// counter drawn with sprites.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace Game {

class FloorMoveScript : public engine::Component {
public:
    static constexpr float kTileLength = 3.9f;  ///< local units after which the floor looks the same
    static constexpr float kSpeed = 1.0f;       ///< local units/s

protected:
    void FrameStep() override;
};

class RandomBackgroundScript : public engine::Component {
public:
    std::vector<engine::Sprite> Backgrounds;

protected:
    void OnStart() override;
};

/// Slides its material's texture, for a layer that drifts slower than the world.
class Parallax : public engine::Component {
public:
    float animationSpeed = 1.0f;  ///< texture repeats per second

protected:
    void FrameStep() override;
};

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Player;
    float cameraZ = 0.0f;  ///< local to the flyer world, kept from the start

    static constexpr float kLead = 0.5f;  ///< units the view runs ahead of the bird

protected:
    void OnStart() override { cameraZ = Owner().LocalPosition().z; }
    void FrameStep() override;
};

class ScoreManagerScript : public engine::Component {
public:
    std::vector<engine::Sprite> numberSprites;  ///< 0 to 9
    engine::Ref<engine::SpriteRenderer> Units, Tens, Hundreds;
    int previousScore = -1;
    static inline int Score = 0;

protected:
    void OnStart() override;
    void FrameStep() override;

private:
    void Show(engine::SpriteRenderer* digit, int value);
};

}  // namespace Game
