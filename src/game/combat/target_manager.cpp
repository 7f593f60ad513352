/*
 * Decides what a shot hits and where the crosshair stands. FrameStep searches for an auto-aim
 * target at intervals, derives the wanted crosshair position from it and lets the shown one glide
 * after it. The shooting methods each build a ray, and all of them end in CastWithRay, which fills
 * the single castResult and classifies what was met. They return a reference to that result, so a
 * caller must use or copy it before the next cast overwrites it.
 */
#include "game/combat/target_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/combat/factions.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/core/base_profile.h"
#include "game/core/game_layers.h"
#include "game/player/hit_entity.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Combat {

namespace {
constexpr float kMinDirection = 1e-5f;
// Holds the one registered manager. The flag is set before the reset hook is registered, and the
// hook itself calls back into this function, so the registration must not happen twice.
TargetManager*& Registered() {
    static TargetManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}

// A collider usually sits on a child object, so the entity is looked up through the parents as
// well.
HitEntity* EntityOf(engine::SceneObject* object) { return object ? object->GetInParent<HitEntity>() : nullptr; }
}  // namespace

int TargetManager::chatacterLayerNumber = GameLayers::Character;

TargetManager* TargetManager::Instance() { return Registered(); }

void TargetManager::OnCreate() {
    // The manager created last takes over the registration.
    Registered() = this;
    chatacterLayerNumber = GameLayers::Character;
    GoHome();
}

void TargetManager::OnStart() {
    GoHome();
    // Without an image there is nothing to steer: the return skips starting the search, loading
    // the saved choice and listening to the toggle.
    if (!CrosshairImage) {
        engine::Log::Warning("Crosshair Image is not set!");
        UseAutoAim = false;
        return;
    }
    m_searching = true;
    m_nextSearch = 0;
    LoadAutoAim();
    if (auto* toggle = AutoAimToggle.TryGet()) {
        engine::Ref<TargetManager> self = this;
        toggle->OnValueChanged.AddListener([self](bool) {
            if (auto* t = self.TryGet()) t->ChangeAutoAim();
        });
    }
}

void TargetManager::GoHome() {
    // Both the wanted and the gliding position are set, so the crosshair jumps home instead of
    // sliding there.
    ropeAimPosition = crosshairImagePosition = {CrosshairStart.x, CrosshairStart.y, 0};
    PlaceCrosshair(CrosshairStart);
}

void TargetManager::PlaceCrosshair(const engine::Vec2& at) {
    m_imagePosition = at;
    auto* image = CrosshairImage.TryGet();
    auto* rect = image ? image->Owner().Get<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // Both anchors on one point with no offset place the image at that fraction of its parent,
    // whatever the screen size.
    rect->SetAnchors(at, at);
    rect->SetAnchoredPosition(engine::Vec2{0});
}

void TargetManager::OnDestroy() {
    // Only the registered manager clears the entry: if a second one has taken over, destroying the
    // first must not unregister it.
    if (Registered() == this) Registered() = nullptr;
}

engine::Camera* TargetManager::ViewCamera() const {
    if (auto* c = Camera.TryGet()) return c;
    return engine::Camera::Main();
}

float TargetManager::FarClip() const {
    const engine::Camera* c = ViewCamera();
    // The fallback length gives casts a usable reach even when no camera exists.
    return c ? c->FarClip : 1000.0f;
}

engine::Vec3 TargetManager::TargetLocalOffset() const {
    const engine::SceneObject* t = AutoAimTarget.TryGet();
    if (!t) return engine::Vec3{0};
    // The offset is given in the target's own axes and turned into world space, so the aim point
    // follows the target as it rotates.
    return autoAimOffset.x * t->Right() + autoAimOffset.y * t->Up() + autoAimOffset.z * t->Forward();
}

engine::Ray TargetManager::GetCameraScreenPointToRay() const {
    const engine::Camera* c = ViewCamera();
    if (!c) return engine::Ray{};
    // Uses the home position, not the moved crosshair, so the pull towards a target does not
    // influence the next search.
    return c->ViewportPointToRay({CrosshairStart.x, CrosshairStart.y, 0});
}

// Aims through the gliding position. Without a camera it returns false and leaves the ray as it
// was.
bool TargetManager::RopeAimRay(engine::Ray& ray) const {
    const engine::Camera* c = ViewCamera();
    if (!c) return false;
    ray = c->ViewportPointToRay({ropeAimPosition.x, ropeAimPosition.y, 0});
    return true;
}

void TargetManager::FrameStep() {
    // The share is limited to 1 so that a long frame cannot carry the crosshair past its goal. At
    // a speed of 5 and a frame of 0.02 s, it covers a tenth of the remaining way.
    const float glide = engine::Clamp01(autoAimPositioningSpeed * engine::Time::DeltaTime());
    // The goal is the one worked out on the previous frame, since it is updated further down.
    ropeAimPosition = engine::Lerp(ropeAimPosition, crosshairImagePosition, glide);
    if (m_searching && engine::Time::GameTime() >= m_nextSearch) {
        m_nextSearch = engine::Time::GameTime() + aimingUpdateRate;
        SearchAutoAimTarget();
    }
    // With auto-aim off the image is not moved here and stays where GoHome put it.
    if (UseAutoAim) PlaceCrosshair({ropeAimPosition.x, ropeAimPosition.y});
    auto* image = CrosshairImage.TryGet();
    if (image) image->SetEnabled(!HideCrosshair);
    // While hidden, the wanted position is not updated, but the search and the glide above keep
    // running.
    if (HideCrosshair) return;
    const engine::Vec3 home{CrosshairStart.x, CrosshairStart.y, 0};
    const engine::SceneObject* target = AutoAimTarget.TryGet();
    const engine::Camera* c = ViewCamera();
    engine::Vec4 colour = CrosshairColor;
    if (target && c) {
        if (MoveCrosshair) {
            // The wanted position is the target's place in the camera's viewport; depth is dropped
            // because only x and y matter on screen.
            crosshairImagePosition = c->WorldToViewportPoint(target->Position() + TargetLocalOffset());
            crosshairImagePosition.z = 0;
        } else {
            crosshairImagePosition = home;
        }
        if (ColorCrosshair && UseAutoAim) colour = kOnTargetColor;
    } else {
        crosshairImagePosition = home;
    }
    if (image) image->Color = colour;
}

void TargetManager::SearchAutoAimTarget() {
    // Cleared first, so that every early return below means no target.
    AutoAimTarget = nullptr;
    if (!Enabled()) return;
    const engine::Ray ray = GetCameraScreenPointToRay();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, FarClip(), AimingLayerMask,
                                  engine::QueryTriggers::Ignore))
        return;
    HitEntity* entity = EntityOf(hit.Object());
    if (!entity || entity->IsDead()) return;
    AutoAimTarget = &entity->Owner();
    autoAimOffset = entity->NPCShootVectorOffset();
}

void TargetManager::ChangeAutoAim() {
    // Flips the stored choice and ignores the value that the toggle reports. This works only
    // because ShowAutoAim sets the toggle without notifying; a notification would call back here
    // and flip it again.
    UseAutoAim = !UseAutoAim;
    ShowAutoAim();
    GoHome();
    SaveAutoAim();
}

void TargetManager::LoadAutoAim() {
    // Auto-aim is on for a profile that has no saved choice.
    UseAutoAim = BaseProfile::ResolveValue<bool>(AutoAimKey, true);
    ShowAutoAim();
}

void TargetManager::ShowAutoAim() const {
    if (auto* toggle = AutoAimToggle.TryGet()) toggle->SetIsOnWithoutNotify(UseAutoAim);
}

void TargetManager::SaveAutoAim() const { BaseProfile::StoreValue<bool>(UseAutoAim, AutoAimKey); }

// Works with two rays: one from the camera finds the point under the crosshair, the other goes
// from the shooter towards that point and decides the hit. That way an obstacle close to the
// shooter stops the shot even if the camera sees past it.
const CastResult& TargetManager::ShootFromCamera(engine::Ref<HitEntity> owner, const engine::Vec3& scatterVector,
                                                 engine::Vec3& shotDirVector, float maxShotDistance,
                                                 RangedWeapon* customWeapon, bool humanoidShoot) {
    const float far = FarClip();
    if (maxShotDistance <= 0) maxShotDistance = far;
    const engine::Camera* c = ViewCamera();
    HitEntity* shooter = owner.TryGet();
    RangedWeapon* weapon = customWeapon;
    // A weapon passed in wins; otherwise the shooter's current one is used, if it is a ranged
    // weapon.
    if (const auto* holder = !weapon && shooter ? shooter->Owner().Get<WeaponController>() : nullptr)
        weapon = dynamic_cast<RangedWeapon*>(holder->CurrentWeapon());
    engine::SceneObject* muzzle = weapon ? weapon->Muzzle.TryGet() : nullptr;
    if (!c || !shooter) {
        // Without a camera or a shooter the caller still gets a valid result and a zero direction.
        shotDirVector = engine::Vec3{0};
        return CastWithRay(owner, engine::Ray{engine::Vec3{0}, engine::Vec3{0}}, maxShotDistance);
    }
    const engine::Vec2 cross = CurrCrosshairPosition();
    const engine::Ray view = c->ViewportPointToRay({cross.x, cross.y, 0});
    engine::RaycastHit hit;
    // If the camera ray meets nothing, the aim point lies at the far clip distance, so the shot
    // still runs towards the crosshair.
    engine::Vec3 aimPoint = view.At(far);
    if (engine::Physics::Raycast(view.origin, view.direction, hit, far, ShootingLayerMask,
                                 engine::QueryTriggers::Ignore))
        aimPoint = hit.point;

    const engine::SceneObject& body = shooter->Owner();
    engine::Vec3 origin = muzzle ? muzzle->Position() : body.Position() + HumanoidWeaponHoldPosition;
    if (humanoidShoot) {
        // A humanoid shot starts level with the body and keeps only the muzzle's sideways offset.
        // A muzzle 0.3 m to the right and 0.7 m ahead gives an origin 0.3 m to the right and none
        // ahead, so an obstacle between body and muzzle is still met.
        const float side = muzzle ? glm::dot(muzzle->Position() - body.Position(), body.Right()) : 0.0f;
        origin = body.Position() + body.Right() * side + engine::Vec3{0, HumanoidWeaponHoldPosition.y, 0};
    }
    engine::Vec3 dir = aimPoint - origin;
    dir = glm::length(dir) < kMinDirection ? engine::Vec3{0} : engine::Normalized(dir);
    const bool ignoreMuzzle = weapon && weapon->IgnoreMuzzleDirection;
    // An aim point behind the muzzle would send the shot backwards through the shooter; the view
    // direction is used instead.
    if (!ignoreMuzzle && muzzle && glm::dot(dir, muzzle->Forward()) < 0) dir = engine::Normalized(view.direction);
    // Scatter comes after the muzzle test, so it cannot trigger that fallback, and the sum is
    // normalized again to keep the ray at unit length.
    dir = engine::Normalized(dir + scatterVector);
    shotDirVector = dir;
    return CastWithRay(owner, engine::Ray{origin, dir}, maxShotDistance);
}

const CastResult& TargetManager::ShootAt(engine::Ref<HitEntity> owner, const engine::Vec3& direction,
                                         float maxDistance) {
    const HitEntity* shooter = owner.TryGet();
    const engine::Vec3 from = (shooter ? shooter->Owner().Position() : engine::Vec3{0}) + HumanoidWeaponHoldPosition;
    return ShootFromAt(owner, from, direction, maxDistance);
}

const CastResult& TargetManager::ShootFromAt(engine::Ref<HitEntity> owner, const engine::Vec3& from,
                                             const engine::Vec3& direction, float maxDistance) {
    // A direction too short to normalize becomes zero instead of an undefined vector.
    const engine::Vec3 dir = glm::length(direction) < kMinDirection ? engine::Vec3{0} : engine::Normalized(direction);
    return CastWithRay(owner, engine::Ray{from, dir}, maxDistance);
}

const CastResult& TargetManager::CastWithRay(engine::Ref<HitEntity> owner, const engine::Ray& ray, float maxDistance) {
    if (maxDistance <= 0) maxDistance = FarClip();
    // Starts as a miss at full range, so that a ray that meets nothing can return straight away
    // with the end point filled in.
    castResult = CastResult{};
    castResult.HitVector = ray.direction;
    castResult.RayLength = maxDistance;
    castResult.HitPosition = ray.At(maxDistance);
    // The shooting mask leaves out the hero's own layer, so that his shots pass his body; anyone else's shots
    // must meet it, or people's guns could never hurt him.
    const HitEntity* shooter = owner.TryGet();
    engine::LayerMask mask = ShootingLayerMask;
    // A shot without a shooter can also hit the player.
    if (!shooter || shooter->Faction != Faction::Player) mask = mask | engine::LayerMask::Of(GameLayers::Player);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, mask, engine::QueryTriggers::Ignore))
        return castResult;
    castResult.TargetObject = hit.Object();
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit.point;
    castResult.RayLength = glm::length(hit.point - ray.origin);
    HitEntity* entity = EntityOf(hit.Object());
    // Hitting scenery or the shooter himself still reports the object and the point, but no
    // entity.
    if (!entity || entity == shooter) return castResult;
    castResult.HitEntity = entity;
    // A dead or friendly entity is reported, yet the type stays Default, so callers have to look
    // at both fields.
    if (entity->IsDead()) return castResult;
    const Faction ownerSide = shooter ? shooter->Faction : Faction::NoneFaction;
    // Everyone not friendly counts as an enemy, neutral sides included. A shot without a shooter
    // is judged as coming from NoneFaction.
    if (FactionsManager::GetRelations(ownerSide, entity->Faction) == Relations::Friendly) return castResult;
    castResult.TargetType = TargetType::Enemy;
    if (dynamic_cast<const Vehicle::VehicleStatus*>(entity)) PierceToDriver(shooter, ray.direction);
    return castResult;
}

void TargetManager::PierceToDriver(const HitEntity* shooter, const engine::Vec3& direction) {
    // The one sitting inside is struck in the vehicle's place. His hit box is a trigger within the hull, so only
    // this ray looks for it; the distance stays the hull's.
    engine::RaycastHit hit;
    // Starts at the point where the hull was hit and reaches only VehiclePierceRange further. If
    // nobody is found, the vehicle stays the entity that was hit.
    if (!engine::Physics::Raycast(castResult.HitPosition, direction, hit, VehiclePierceRange,
                                  engine::LayerMask::Of(GameLayers::Character), engine::QueryTriggers::Collide))
        return;
    HitEntity* inside = EntityOf(hit.Object());
    if (!inside || inside == shooter) return;
    // Only the entity and the point change; TargetObject still names what the first ray hit.
    castResult.HitEntity = inside;
    castResult.HitPosition = hit.point;
}

}  // namespace Game::Combat
