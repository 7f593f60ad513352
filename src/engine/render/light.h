#pragma once
// Lights of the scene. One directional light is the sun (the first enabled one, or the one the render settings
// name); point lights add local colour within their range; sky and bounce light come from the render settings.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType Type = LightType::Directional;
    Vec3 Color{1.117f, 0.816f, 0.323f};  ///< linear; added to the sky light on faces toward it (a warm sun)
    float Intensity = 1.0f;
    float Range = 10.0f;       ///< metres; point and spot lights fade to nothing there
    float SpotAngle = 30.0f;   ///< degrees, full cone
    bool CastsShadows = true;  ///< the sun's shadow map; other lights cast none

    Light() = default;
    explicit Light(LightType type) : Type(type) {}

    /// Where the light shines: the object's forward.
    Vec3 Direction() const;
    Vec3 Position() const;

    /// Enabled lights in the order they were enabled.
    static const std::vector<Light*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
