#pragma once
// A pass over a camera's finished picture: the picture is drawn through the pass material into the next target.
// Put it on the camera's object. Without a material (or without a shader for a custom one) the picture is copied.
#include <memory>

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;

class FullScreenPass : public Component {
public:
    std::shared_ptr<Material> PassMaterial;

    /// Called before each pass with the picture's size: set the material's parameters here.
    virtual void BeforePass(Vec2i /*sourceSize*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> m_camera;
};

}  // namespace engine
