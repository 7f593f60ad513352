#pragma once
// The scene's aiming service: the crosshair's place, the auto-aim search and every instant shot ray.
// It may be absent; readers then do without.
#include "engine/math/bounds.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Camera;
namespace ui {
class Image;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Game {
class HitEntity;
class RangedWeapon;
}  // namespace Game

namespace Game::Combat {

enum class TargetType : int32_t { Enemy = 0, Default = 1, UseObject = 2, None = 3 };

struct CastResult {
    engine::Ref<engine::SceneObject> TargetObject;
    engine::Vec3 HitPosition{0};
    Combat::TargetType TargetType = TargetType::None;
    engine::Ref<Game::HitEntity> HitEntity;
    engine::Vec3 HitVector{0};
    float RayLength = 0;
};

class TargetManager : public engine::Component {
public:
    static constexpr float VehiclePierceRange = 4.0f;  ///< m behind a car's skin where its driver is looked for
    static constexpr const char* AutoAimKey = "AutoAim";
    static constexpr engine::Vec4 kOnTargetColor{1, 0, 0, 1};
    static int chatacterLayerNumber;

    engine::LayerMask AimingLayerMask = engine::LayerMask::Everything();
    engine::LayerMask ShootingLayerMask = engine::LayerMask::Everything();
    bool HideCrosshair = false;
    engine::Ref<engine::ui::Image> CrosshairImage;
    engine::Vec4 CrosshairColor{1, 1, 1, 1};  ///< the idle crosshair
    engine::Vec2 CrosshairStart{0.5f, 0.5f};  ///< the crosshair's home, in viewport fractions
    float autoAimPositioningSpeed = 1;
    float aimingUpdateRate = 0.5f;  ///< s between auto-aim searches
    bool UseAutoAim = false;
    engine::Ref<engine::ui::Toggle> AutoAimToggle;  ///< shows the setting; a click flips it
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    engine::Ref<engine::SceneObject> AutoAimTarget;
    engine::Ref<engine::Camera> Camera;  ///< the main camera when not set
    engine::Vec3 HumanoidWeaponHoldPosition{0, 1, 0};
    engine::Vec3 autoAimOffset{0};    ///< in the target's own axes
    engine::Vec3 ropeAimPosition{0};  ///< viewport point of the gliding crosshair

    /// The scene's instance, or null; reading it never makes one.
    static TargetManager* Instance();
    /// The aim offset in the target's axes; zero without a target.
    engine::Vec3 TargetLocalOffset() const;
    /// Where the crosshair image is now, in viewport fractions: it follows the glide only with auto-aim on.
    engine::Vec2 CurrCrosshairPosition() const { return m_imagePosition; }
    engine::Vec3 RopeAimPosition() const { return ropeAimPosition; }
    /// The camera ray through the crosshair's home.
    engine::Ray GetCameraScreenPointToRay() const;
    /// The camera ray through the rope's aim point, which glides after the crosshair; false without a camera.
    bool RopeAimRay(engine::Ray& ray) const;

    /// A crosshair-aimed shot from a gun (the player's current one without `customWeapon`); the weapon's muzzle and
    /// the owner's hold height start the ray.
    const CastResult& ShootFromCamera(engine::Ref<HitEntity> owner, const engine::Vec3& scatterVector,
                                      engine::Vec3& shotDirVector, float maxShotDistance, RangedWeapon* customWeapon,
                                      bool humanoidShoot);
    const CastResult& ShootAt(engine::Ref<HitEntity> owner, const engine::Vec3& direction, float maxDistance);
    const CastResult& ShootFromAt(engine::Ref<HitEntity> owner, const engine::Vec3& from, const engine::Vec3& direction,
                                  float maxDistance);
    /// Runs one auto-aim search now; the frame loop runs it every `aimingUpdateRate`.
    void SearchAutoAimTarget();
    void ChangeAutoAim();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    const CastResult& CastWithRay(engine::Ref<HitEntity> owner, const engine::Ray& ray, float maxDistance);
    void PierceToDriver(const HitEntity* shooter, const engine::Vec3& direction);
    engine::Camera* ViewCamera() const;
    float FarClip() const;
    void LoadAutoAim();
    void SaveAutoAim() const;
    void ShowAutoAim() const;
    void PlaceCrosshair(const engine::Vec2& at);
    void GoHome();

    CastResult castResult;
    engine::Vec3 crosshairImagePosition{0.5f, 0.5f, 0};
    engine::Vec2 m_imagePosition{0.5f, 0.5f};
    bool m_searching = false;
    double m_nextSearch = 0;
};

}  // namespace Game::Combat
