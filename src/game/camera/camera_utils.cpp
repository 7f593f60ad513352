/*
 * Implements the blend curves, angle conversions, text file access and camera root lookup used by
 * the camera code. Apart from the cached root, the functions keep no state; SmoothDampAngle leaves
 * its velocity with the caller.
 */
#include "game/camera/camera_utils.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Game::Character::Utils {

using engine::Vec2;
using engine::Vec3;

namespace Interpolation {
// Flat at both ends: S(0.25) is about 0.16 and S(0.5) is 0.5. t is not clamped, so callers keep it
// within 0..1; S(2) would be -4.
static float S(float t) { return 3 * t * t - 2 * t * t * t; }
// Starts at slope 1 and arrives at slope 0: K(0.25) is about 0.30 and K(0.5) is 0.625.
static float K(float t) { return t + t * t - t * t * t; }
float LerpS(float a, float b, float t) { return Lerp(a, b, S(t)); }
Vec2 LerpS(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * S(t); }
Vec3 LerpS(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * S(t); }
float LerpS2(float a, float b, float t) { return Lerp(a, b, K(t)); }
Vec2 LerpS2(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * K(t); }
Vec3 LerpS2(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * K(t); }
float LerpS3(float a, float b, float t) { return K(t) * a + (1 - K(t)) * b; }
Vec3 LerpS3(const Vec3& a, const Vec3& b, float t) { return K(t) * a + (1 - K(t)) * b; }
}  // namespace Interpolation

namespace Math {
void ToSpherical(const Vec3& dir, float& rotX, float& rotZ) {
    // Yaw 0 looks along +z and grows toward +x, so (1, 0, 0) gives a quarter turn. The length of
    // dir does not matter, and ToCartesian returns a unit vector.
    rotX = std::atan2(dir.x, dir.z);
    rotZ = std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z));
}
void ToCartesian(float rotX, float rotZ, Vec3& dir) {
    dir = {std::sin(rotX) * std::cos(rotZ), std::sin(rotZ), std::cos(rotX) * std::cos(rotZ)};
}
Vec3 VectorXZ(const Vec3& v) {
    Vec3 flat{v.x, 0, v.z};
    float len = glm::length(flat);
    // A vector pointing straight up or down has no flat part, and dividing by its length would
    // give NaN.
    return len > 0.00001f ? flat / len : Vec3{0};
}
void CorrectRotationUp(engine::Quat& rot) { rot = engine::LookRotation(rot * engine::Axis::Forward, engine::Axis::Up); }
}  // namespace Math

namespace IO {
std::optional<std::string> ReadTextFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
void WriteTextFile(const std::string& path, const std::string& content) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path);
    f << content;
    // Closing flushes the buffer, so a late write failure shows up in the check that follows.
    f.close();
    if (!f) throw std::runtime_error("cannot write " + path);
}
}  // namespace IO

engine::SceneObject& CameraInstance::GetCameraRoot() {
    static engine::Ref<engine::SceneObject> cached;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Engine::RegisterStaticReset([] { cached = {}; });
    }
    // The cached root is used while it is alive; otherwise the loaded scenes are searched before a
    // new one is made, which avoids a second root.
    if (auto* root = cached.TryGet()) return *root;
    engine::Engine& e = engine::Engine::Current();
    for (engine::Scene* s : e.LoadedScenes())
        if (engine::SceneObject* found = s->Find(RootName)) {
            cached = *found;
            return *found;
        }
    engine::SceneObject& made = e.CreateObject(RootName);
    cached = made;
    return made;
}

// From 350 to 10 the difference -340 becomes 20, so the damping runs toward 370 and not back
// through 180. The result can therefore leave 0..360.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    float d = target - current;
    d = engine::Clamp(d - std::floor(d / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return engine::SmoothDamp(current, current + d, velocity, smoothTime, std::numeric_limits<float>::infinity(), dt);
}

}  // namespace Game::Character::Utils
