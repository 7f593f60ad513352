#pragma once
// Small helpers the camera modes share: blend curves, spherical angles, text files and the camera root.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/math/math.h"

namespace Game::Character::Utils {

namespace Interpolation {
inline float Lerp(float a, float b, float t) { return (1 - t) * a + t * b; }
/// Smoothstep: s = 3t^2 - 2t^3.
float LerpS(float a, float b, float t);
engine::Vec2 LerpS(const engine::Vec2& a, const engine::Vec2& b, float t);
engine::Vec3 LerpS(const engine::Vec3& a, const engine::Vec3& b, float t);
/// Fast start, gentle end: k = t + t^2 - t^3.
float LerpS2(float a, float b, float t);
engine::Vec2 LerpS2(const engine::Vec2& a, const engine::Vec2& b, float t);
engine::Vec3 LerpS2(const engine::Vec3& a, const engine::Vec3& b, float t);
/// The same k, reversed: b at t = 0, a at t = 1.
float LerpS3(float a, float b, float t);
engine::Vec3 LerpS3(const engine::Vec3& a, const engine::Vec3& b, float t);
}  // namespace Interpolation

namespace Math {
/// rotX = atan2(x, z), rotZ = atan2(y, |xz|), radians.
void ToSpherical(const engine::Vec3& dir, float& rotX, float& rotZ);
void ToCartesian(float rotX, float rotZ, engine::Vec3& dir);
/// (x, 0, z) of length 1, or zero when too short.
engine::Vec3 VectorXZ(const engine::Vec3& v);
/// Removes roll: looks along the same forward with world up.
void CorrectRotationUp(engine::Quat& rot);
}  // namespace Math

namespace IO {
/// The whole file, or nothing when it does not exist.
std::optional<std::string> ReadTextFile(const std::string& absolutPath);
/// Creates or overwrites; throws when the write fails.
void WriteTextFile(const std::string& absolutPath, const std::string& content);
}  // namespace IO

/// The root "GameCamera" under which the camera framework's singletons live.
class CameraInstance {
public:
    static constexpr const char* RootName = "GameCamera";
    static engine::SceneObject& GetCameraRoot();
    /// The first active T on the root or below, else a new child `name` with a new T.
    template <class T>
    static T& CreateInstance(const std::string& name) {
        engine::SceneObject& root = GetCameraRoot();
        if (T* found = root.GetInChildren<T>()) return *found;
        return root.AddChild(name).Add<T>();
    }
};

/// Smooth-damp of angles in degrees: the difference is brought into -180..180 first.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace Game::Character::Utils
