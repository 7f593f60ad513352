#pragma once
// Where the camera may stand: how far the pivot can be from the head, and how far behind it the view is free.
// See-through objects fade instead of pushing the camera.
#include <map>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/camera/camera_mode.h"

namespace Game::Character {

namespace Config {
class Config;
}

/// The object never blocks the camera (or only in the listed modes' absence).
class IgnoreCollision : public engine::Component {
public:
    std::vector<Modes::Type> NeededCameraMods;
    bool IsWorkingForCurrentCamera() const;
};

/// The object is see-through for the camera.
class TransparentCollision : public engine::Component {};

class ViewCollision {
public:
    enum class CollisionClass { Collision = 0, Trigger = 1, Ignore = 2, IgnoreTransparent = 3 };
    explicit ViewCollision(Config::Config& config) : config(config) {}
    virtual ~ViewCollision() = default;
    virtual float Process(const engine::Vec3& origin, const engine::Vec3& direction, float distance) = 0;
    static CollisionClass GetCollisionClass(const engine::Collider& collider, const std::string& ignoreTag,
                                            const std::string& transparentTag);
    static void UpdateTransparency(const engine::Collider& collider);

protected:
    /// The nearest blocking hit of `hits` (sorted in place) or a view blocker met at `blocker`, fading every
    /// see-through hit.
    float NearestBlock(std::vector<engine::RaycastHit>& hits, float wanted, float tolerance, float blocker) const;
    Config::Config& config;
};

class SimpleCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(const engine::Vec3& origin, const engine::Vec3& direction, float distance) override;
};

class SphericalCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(const engine::Vec3& origin, const engine::Vec3& direction, float distance) override;
};

/// A ring of rays from around the pivot to around the wanted camera place: a thin pole beside the line of view
/// stops the camera too.
class VolumetricCollision : public ViewCollision {
public:
    static constexpr float offset = -0.5f;  ///< m added to the nearest block
    static constexpr int maxRays = 10;
    using ViewCollision::ViewCollision;
    float Process(const engine::Vec3& origin, const engine::Vec3& direction, float distance) override;

private:
    std::vector<engine::RaycastHit> rayHits;
    std::vector<engine::RaycastHit> hits;
};

class TargetCollision {
public:
    explicit TargetCollision(Config::Config& config) : config(config) {}
    /// The fraction of the way from head to pivot that is free.
    float CalculateTarget(const engine::Vec3& head, const engine::Vec3& pivot);

private:
    Config::Config& config;
    std::vector<engine::RaycastHit> hits;
};

class CameraCollision : public engine::Component {
public:
    static constexpr float DistanceToSwitchNearClipPlanes = 2.0f;  ///< metres
    static constexpr float LowDistanceNearClipPlanes = 0.07f;      ///< metres

    bool Enabled = true;

    static CameraCollision* Instance();
    void ProcessCollision(const engine::Vec3& pivot, const engine::Vec3& head, const engine::Vec3& direction,
                          float distance, float& pivotFraction, float& freeDistance);
    void SetCollisionConfig(const std::string& setName);
    void Enable(bool enable) { Enabled = enable; }
    ViewCollision* GetCollisionAlgorithm(const std::string& name);
    ViewCollision::CollisionClass GetCollisionClass(const engine::Collider& collider) const;

    float GetRaycastTolerance() const;
    float GetClipSpeed() const;
    float GetTargetClipSpeed() const;
    float GetReturnSpeed() const;
    float GetReturnTargetSpeed() const;
    float GetHeadOffset() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    Config::Config* config = nullptr;
    std::unique_ptr<TargetCollision> targetCollision;
    std::unique_ptr<SimpleCollision> simpleCollision;
    std::unique_ptr<SphericalCollision> sphericalCollision;
    std::unique_ptr<VolumetricCollision> volumetricCollision;
    float standartNeapClipPlane = 0.01f;
    float cameraNearClipPlanes = 0.01f;
    engine::Camera* camera = nullptr;
};

/// Fades see-through objects in the line of view to half transparency, and back once they are clear.
class TransparencyManager : public engine::Component {
public:
    float TransparencyMax = 0.5f;                   ///< alpha of a faded object
    float TransparencyFadeOut = 0.2f;               ///< seconds of smoothing back
    float TransparencyFadeIn = 0.1f;                ///< seconds of smoothing in
    static constexpr float fadeoutTimerMax = 0.1f;  ///< seconds out of the way before fading back

    struct TransObject {
        float originalAlpha = 1;
        bool fadeIn = true;
        float fadeoutTimer = 0;
    };

    static TransparencyManager& Instance();
    void UpdateObject(engine::SceneObject& object);
    static float GetAlpha(const engine::SceneObject& object);
    static void SetAlpha(engine::SceneObject& object, float alpha);
    size_t Count() const { return objects.size(); }

protected:
    void FrameStep() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<engine::Ref<engine::SceneObject>, TransObject>> objects;  ///< in the order they came
    float fadeVelocity = 0;
};

}  // namespace Game::Character
