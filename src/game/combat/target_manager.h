#pragma once
// The crosshair and shot-ray service of the scene, as far as the hero and the camera use it: the auto-aim switch
// and target, the rope crosshair and the crosshair flags. It may be absent; readers then do without.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Game::Combat {

class TargetManager : public engine::Component {
public:
    bool UseAutoAim = false;
    engine::Ref<engine::SceneObject> AutoAimTarget;
    engine::Vec3 autoAimOffset{0};    ///< in the target's own axes
    engine::Vec3 ropeAimPosition{0};  ///< screen point of the rope crosshair
    bool HideCrosshair = false;
    bool MoveCrosshair = false;
    bool ColorCrosshair = false;
    engine::LayerMask ShootingLayerMask = engine::LayerMask::Everything();

    /// The scene's instance, or null; reading it never makes one.
    static TargetManager* Instance();
    /// The aim offset in the target's axes; zero without a target.
    engine::Vec3 TargetLocalOffset() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Game::Combat
