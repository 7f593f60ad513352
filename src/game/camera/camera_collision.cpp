/*
 * Works out how far the camera pivot can be from the head, and how far behind that point the view
 * is free. ProcessCollision first shortens the way from head to pivot, then casts backward from
 * the resulting origin with the algorithm named in the config, and last picks the near clip plane.
 * The algorithms gather hits from physics and from view blockers and leave the choice to
 * NearestBlock, which also reports see-through objects to TransparencyManager. That manager fades
 * them over the following frames and restores them once the reports stop.
 */
#include "game/camera/camera_collision.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_utils.h"
#include "game/camera/config.h"
#include "game/camera/view_blockers.h"

namespace Game::Character {

using engine::Vec3;

namespace {
CameraCollision*& Registered() {
    static CameraCollision* instance = nullptr;
    static bool hooked = false;
    // The hook is registered once, on first use. The flag is set beforehand, so the hook's own
    // call to Registered() cannot register another.
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}

void SortByDistance(std::vector<engine::RaycastHit>& hits) {
    // A stable sort keeps hits at equal distance in the order they were gathered.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
}

std::string Tag(const Config::Config& c, const char* key, const char* fallback) {
    return c.GetString(key).value_or(fallback);
}
}  // namespace

// ------------------------------------------------------------------ classes of colliders

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    // An empty list means the object is ignored in every mode. With a list, it is ignored only
    // while the current mode is one of those listed, and having no manager or no mode counts as
    // not ignored.
    if (NeededCameraMods.empty()) return true;
    CameraManager* m = CameraManager::Instance();
    Modes::CameraMode* mode = m ? m->GetCurrentCameraMode() : nullptr;
    if (!mode) return false;
    return std::find(NeededCameraMods.begin(), NeededCameraMods.end(), mode->GetType()) != NeededCameraMods.end();
}

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const engine::Collider& collider,
                                                               const std::string& ignoreTag,
                                                               const std::string& transparentTag) {
    // The order of the tests matters: a trigger stays a trigger whatever its tags, and an object
    // marked both ignored and see-through is ignored, so it is not faded either.
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const engine::SceneObject& o = collider.Owner();
    if (auto* ignore = o.Get<IgnoreCollision>();
        (ignore && ignore->IsWorkingForCurrentCamera()) || o.CompareTag(ignoreTag))
        return CollisionClass::Ignore;
    if (o.Has<TransparentCollision>() || o.CompareTag(transparentTag)) return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

void ViewCollision::UpdateTransparency(const engine::Collider& collider) {
    TransparencyManager::Instance().UpdateObject(collider.Owner());
}

// Starts from the view blocker's distance, or from the wanted one if there is none, and lowers it
// to the first solid hit. With 5 wanted, tolerance 0.2, a blocker at 4 and a wall at 3, the start
// is 3.8 and the result 2.8.
float ViewCollision::NearestBlock(std::vector<engine::RaycastHit>& hits, float wanted, float tolerance,
                                  float blocker) const {
    SortByDistance(hits);
    std::string ignoreTag = Tag(config, "IgnoreCollisionTag", "Player");
    std::string transparentTag = Tag(config, "TransparentCollisionTag", "CameraTransparent");
    float result = blocker != ViewBlockers::kNoHit ? blocker - tolerance : wanted;
    bool blocked = false;
    for (const auto& hit : hits) {
        const engine::Collider* c = hit.collider.TryGet();
        if (!c) continue;
        switch (GetCollisionClass(*c, ignoreTag, transparentTag)) {
            case CollisionClass::Collision:
                // The hits are sorted, so only the first solid one can lower the result. The loop
                // still runs on, which means see-through objects behind that wall are faded as
                // well.
                if (!blocked) {
                    result = std::min(result, hit.distance - tolerance);
                    blocked = true;
                }
                break;
            case CollisionClass::IgnoreTransparent:
                UpdateTransparency(*c);
                break;
            default:
                break;
        }
    }
    // Casts reach past the wanted distance, so a hit can yield more than was asked for: 5.15 - 0.1
    // = 5.05 comes back as 5 when 5 was wanted. MinDistance bounds the near end, even when the
    // wall is closer.
    return engine::Clamp(result, config.GetFloat("MinDistance"), wanted);
}

// ------------------------------------------------------------------ algorithms

float SimpleCollision::Process(const Vec3& origin, const Vec3& direction, float distance) {
    float tolerance = config.GetFloat("RaycastTolerance");
    // The direction is the way the camera looks, so the ray runs against it. It reaches one
    // tolerance beyond the wanted place: with distance 5, tolerance 0.2 and a wall at 5.1, the
    // camera still moves up to 4.9.
    const Vec3 back = -engine::Normalized(direction);
    std::vector<engine::RaycastHit> hits;
    engine::Physics::RaycastAll(origin, back, hits, distance + tolerance, engine::LayerMask::Everything(),
                                engine::QueryTriggers::Ignore);
    return NearestBlock(hits, distance, tolerance, ViewBlockers::NearestInScene(origin, back, distance + tolerance));
}

// Sweeps a sphere backward from a point r ahead of the origin, which also catches things beside
// the line of view. If the sphere already overlaps something solid at its start, a thin ray from
// another r further ahead is used in its place.
float SphericalCollision::Process(const Vec3& origin, const Vec3& direction, float distance) {
    float r = config.GetFloat("SphereCastRadius");
    float t = config.GetFloat("SphereCastTolerance");
    Vec3 dir = engine::Normalized(direction);
    Vec3 rayOrigin = origin + dir * r;
    std::string ignoreTag = Tag(config, "IgnoreCollisionTag", "Player");
    std::string transparentTag = Tag(config, "TransparentCollisionTag", "CameraTransparent");
    bool inside = false;
    for (engine::Collider* c : engine::Physics::OverlapSphere(rayOrigin, r))
        if (GetCollisionClass(*c, ignoreTag, transparentTag) == CollisionClass::Collision) inside = true;
    std::vector<engine::RaycastHit> hits;
    // The sphere starts r ahead and its rear edge trails its centre by r, so after travelling s
    // that edge is s behind the origin. With r 0.3 and a travel of 2, the centre is 1.7 behind and
    // the edge 2.
    float reach = r + distance;
    if (inside) {
        rayOrigin += dir * r;
        reach = (distance - r) + t;
        engine::Physics::RaycastAll(rayOrigin, -dir, hits, reach);
    } else {
        engine::Physics::SphereCastAll(rayOrigin, r, -dir, hits, reach);
    }
    return NearestBlock(hits, distance, t, ViewBlockers::NearestInScene(rayOrigin, -dir, reach));
}

// Casts each ray from a point on a ring around the origin, sized by ConeRadius.x, to the matching
// point on a ring around the wanted camera place, sized by ConeRadius.y. Four segments give turns
// of 0, 90, 180 and 270 degrees.
float VolumetricCollision::Process(const Vec3& origin, const Vec3& direction, float distance) {
    const float tolerance = config.GetFloat("RaycastTolerance");
    const engine::Vec2 cone = config.GetVector2("ConeRadius");
    // The lower bound of 1 keeps the division by segments valid and guarantees a pass through the
    // loop.
    const int segments = std::clamp(int(config.GetFloat("ConeSegments")), 1, maxRays);
    const Vec3 dir = engine::Normalized(direction);
    const Vec3 side = glm::cross(dir, engine::Axis::Up);
    const Vec3 wanted = origin - dir * distance;
    // This list is a member that outlives the call, so without the clear the previous call's hits
    // would be judged again.
    hits.clear();
    float blocker = ViewBlockers::kNoHit;
    for (int i = 0; i < segments; ++i) {
        const engine::Quat turn = glm::angleAxis(glm::radians(360.0f * float(i) / float(segments)), dir);
        const Vec3 from = origin + turn * (side * cone.x);
        const Vec3 span = wanted + turn * (side * cone.y) - from;
        const float length = glm::length(span);
        // The two ends coincide, and dividing by this length would give no usable direction.
        if (length < 1e-5f) continue;
        engine::Physics::RaycastAll(from, span / length, rayHits, tolerance + length);
        blocker = std::min(blocker, ViewBlockers::NearestInScene(from, span / length, tolerance + length));
        // The sort must come before the cut: resize drops the tail, so the nearest hits of this
        // ray are the ones kept.
        SortByDistance(rayHits);
        if (rayHits.size() > size_t(maxRays)) rayHits.resize(size_t(maxRays));
        hits.insert(hits.end(), rayHits.begin(), rayHits.end());
    }
    // The ring stops half a metre short of the nearest block, so the camera's near plane clears the wall.
    return NearestBlock(hits, distance, tolerance - offset, blocker);
}

// Turns the nearest block between head and pivot into a fraction of that way, less the radius as
// clearance. With the pivot 2 m away, radius 0.2 and a wall at 1.2 m, it gives (1.2 - 0.2) / 2 =
// 0.5.
float TargetCollision::CalculateTarget(const Vec3& head, const Vec3& pivot) {
    Vec3 d = pivot - head;
    float length = glm::length(d);
    Vec3 u = length > 1e-5f ? d / length : Vec3{0};
    float radius = config.GetFloat("TargetSphereRadius");
    // The cast goes one radius past the pivot, since a wall just behind it needs clearance too: at
    // length 2 and radius 0.2, a wall at 2.1 gives 0.95.
    engine::Physics::RaycastAll(head, u, hits, length + radius, engine::LayerMask::Everything(),
                                engine::QueryTriggers::Ignore);
    SortByDistance(hits);
    std::string ignoreTag = Tag(config, "IgnoreCollisionTag", "Player");
    std::string transparentTag = Tag(config, "TransparentCollisionTag", "CameraTransparent");
    float block = length > 1e-5f ? ViewBlockers::NearestInScene(head, u, length + radius) : ViewBlockers::kNoHit;
    for (const auto& hit : hits) {
        const engine::Collider* c = hit.collider.TryGet();
        if (!c ||
            ViewCollision::GetCollisionClass(*c, ignoreTag, transparentTag) != ViewCollision::CollisionClass::Collision)
            continue;
        block = std::min(block, hit.distance);
        break;
    }
    if (block == ViewBlockers::kNoHit) return 1;
    // Guards the division below. With head and pivot in the same place, the origin is practically
    // the head whichever fraction is returned.
    if (length <= 1e-5f) return 0;
    return engine::Clamp((block - radius) / length, 0.0f, 1.0f);
}

// ------------------------------------------------------------------ the service

CameraCollision* CameraCollision::Instance() { return Registered(); }

void CameraCollision::OnCreate() {
    Registered() = this;
    // The config must be in place before the helpers are built, because they keep a reference to
    // it. It belongs to the owner object, not to this component.
    config = Owner().Get<Config::CollisionConfig>();
    if (!config) config = &Owner().Add<Config::CollisionConfig>();
    targetCollision = std::make_unique<TargetCollision>(*config);
    simpleCollision = std::make_unique<SimpleCollision>(*config);
    sphericalCollision = std::make_unique<SphericalCollision>(*config);
    volumetricCollision = std::make_unique<VolumetricCollision>(*config);
}

void CameraCollision::OnStart() {
    CameraManager* m = CameraManager::Instance();
    camera = m ? m->ViewCamera.TryGet() : engine::Camera::Main();
    standartNeapClipPlane = config->GetFloat("NearClipPlane");
    // The remembered value and the camera's own must start out equal, as ProcessCollision writes
    // to the camera only when the remembered one changes.
    cameraNearClipPlanes = standartNeapClipPlane;
    if (camera) camera->NearClip = standartNeapClipPlane;
}

void CameraCollision::OnDestroy() {
    // Only the registered instance clears the slot, so destroying an earlier one leaves its
    // successor in place.
    if (Registered() == this) Registered() = nullptr;
}

void CameraCollision::FrameStep() {
    // Nothing else steps the collision sets' blend.
    if (config) config->Update();
}

// Fills both results: pivotFraction weighs the pivot against the head, and freeDistance is
// measured back from the point this gives. With collisions disabled, or an algorithm name that is
// not known, the distance comes back as it was passed in.
void CameraCollision::ProcessCollision(const Vec3& pivot, const Vec3& head, const Vec3& direction, float distance,
                                       float& pivotFraction, float& freeDistance) {
    if (!Enabled) {
        pivotFraction = 1;
        freeDistance = distance;
    } else {
        pivotFraction = targetCollision->CalculateTarget(head, pivot);
        // Depends on the fraction just found: 0.25 puts the origin a quarter of the way from head
        // to pivot.
        Vec3 origin = pivot * pivotFraction + head * (1 - pivotFraction);
        ViewCollision* algorithm = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm").value_or(""));
        freeDistance = algorithm ? algorithm->Process(origin, direction, distance) : distance;
    }
    // A free distance of 1.9 selects the 0.07 plane, while exactly 2 keeps the standard one. This
    // also runs with collisions disabled, so a short requested distance switches the plane as
    // well.
    float nearClip = freeDistance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : standartNeapClipPlane;
    if (nearClip != cameraNearClipPlanes) {
        cameraNearClipPlanes = nearClip;
        if (camera) camera->NearClip = nearClip;
    }
}

void CameraCollision::SetCollisionConfig(const std::string& setName) {
    if (config) config->SetCameraMode(setName);
}

// The returned algorithm stays owned by this component. An unknown name gives null, which callers
// must handle.
ViewCollision* CameraCollision::GetCollisionAlgorithm(const std::string& name) {
    if (name == "Simple") return simpleCollision.get();
    if (name == "Spherical") return sphericalCollision.get();
    if (name == "Volumetric") return volumetricCollision.get();
    return nullptr;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const engine::Collider& collider) const {
    return ViewCollision::GetCollisionClass(collider, Tag(*config, "IgnoreCollisionTag", "Player"),
                                            Tag(*config, "TransparentCollisionTag", "CameraTransparent"));
}

float CameraCollision::GetRaycastTolerance() const { return config->GetFloat("RaycastTolerance"); }
float CameraCollision::GetClipSpeed() const { return config->GetFloat("ClipSpeed"); }
float CameraCollision::GetTargetClipSpeed() const { return config->GetFloat("TargetClipSpeed"); }
float CameraCollision::GetReturnSpeed() const { return config->GetFloat("ReturnSpeed"); }
float CameraCollision::GetReturnTargetSpeed() const { return config->GetFloat("ReturnTargetSpeed"); }
float CameraCollision::GetHeadOffset() const { return config->GetFloat("HeadOffset"); }

// ------------------------------------------------------------------ see-through

TransparencyManager& TransparencyManager::Instance() {
    return Utils::CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
}

// An object already listed only has its fade renewed and keeps the alpha recorded at its first
// report. Reading the alpha again here would store a half-faded value as the original.
void TransparencyManager::UpdateObject(engine::SceneObject& object) {
    for (auto& [ref, entry] : objects)
        if (ref.TryGet() == &object) {
            entry.fadeIn = true;
            entry.fadeoutTimer = 0;
            return;
        }
    objects.push_back({engine::Ref<engine::SceneObject>(object), TransObject{GetAlpha(object), true, 0}});
}

float TransparencyManager::GetAlpha(const engine::SceneObject& object) {
    auto* r = object.Get<engine::MeshRenderer>();
    // Objects without a renderer or a material read as opaque, and SetAlpha passes over them.
    if (!r || !r->SharedMaterial()) return 1;
    return r->SharedMaterial()->Alpha();
}

void TransparencyManager::SetAlpha(engine::SceneObject& object, float alpha) {
    auto* r = object.Get<engine::MeshRenderer>();
    if (r && r->SharedMaterial()) r->SharedMaterial()->SetAlpha(alpha);
}

// Moves each listed object towards TransparencyMax while reports keep coming, and back to its
// original alpha once they have stopped for longer than fadeoutTimerMax.
void TransparencyManager::FrameStep() {
    const float dt = engine::Time::DeltaTime();
    const float noLimit = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < objects.size(); ++i) {
        auto& [ref, entry] = objects[i];
        engine::SceneObject* o = ref.TryGet();
        if (!o) {
            // Erasing shifts the later elements, so ref and entry no longer name this object. The
            // pass ends here and the remaining objects wait for the next frame.
            objects.erase(objects.begin() + static_cast<long>(i));
            return;
        }
        // UpdateObject sets this back to 0 on each report. With frames of 0.03 s and no report, it
        // passes 0.1 on the fourth frame and the fade turns round.
        entry.fadeoutTimer += dt;
        if (entry.fadeoutTimer > fadeoutTimerMax) entry.fadeIn = false;
        float a = GetAlpha(*o);
        if (entry.fadeIn) {
            a = engine::SmoothDamp(a, TransparencyMax, fadeVelocity, TransparencyFadeIn, noLimit, dt);
        } else {
            a = engine::SmoothDamp(a, entry.originalAlpha, fadeVelocity, TransparencyFadeOut, noLimit, dt);
            // Single precision stalls just short of the original; within 0.001 counts as back.
            if (std::fabs(a - entry.originalAlpha) < 0.001f) {
                // Writes the exact original before the entry goes, so that a later report does not
                // record a value slightly off as the new original.
                SetAlpha(*o, entry.originalAlpha);
                objects.erase(objects.begin() + static_cast<long>(i));
                return;
            }
        }
        SetAlpha(*o, a);
    }
}

void TransparencyManager::OnDestroy() {
    // Gives objects that are still faded their alpha back, since this manager will no longer step
    // them.
    for (auto& [ref, entry] : objects)
        if (auto* o = ref.TryGet()) SetAlpha(*o, entry.originalAlpha);
}

}  // namespace Game::Character
