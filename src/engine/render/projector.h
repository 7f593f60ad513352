#pragma once
// Throws a picture onto lit surfaces along its forward (a spotlight pattern, a target ring). The first enabled
// projector acts.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class Projector : public Component {
public:
    std::shared_ptr<Texture> Picture;
    Vec3 Color{1};
    float Strength = 1.0f;      ///< 0..1 share of the surface colour replaced
    float FieldOfView = 30.0f;  ///< degrees
    bool Orthographic = false;
    float OrthographicSize = 2.0f;  ///< half height, metres
    float NearClip = 0.1f;
    float FarClip = 20.0f;

    /// World to projector clip space.
    Mat4 ViewProjection() const;
    static Projector* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
