/*
 * Implements the scalar, vector and quaternion arithmetic of the engine on top of glm, without
 * stored state. Angles go in and out in degrees and become radians just where glm or the standard
 * trigonometry needs them. The rotation builders pass their directions through Normalized, which
 * turns too short a vector into exact zero, and test for that zero to fall back to identity or a
 * default axis. SmoothDamp carries its motion from frame to frame in the velocity that the caller
 * keeps and passes back.
 */
#include "engine/math/math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <charconv>

namespace engine {

// The ends may descend: a=10, b=0, v=2.5 gives -7.5 / -10 = 0.75. Equal ends give 0 instead of a
// division by zero.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero test matters for a negative maxDelta, where the first test fails and d / len would
    // divide by zero.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x and stays within (0, 1] for x >= 0, however long the frame.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the gap, not the speed directly: with maxSpeed 10 and smoothTime 0.5 a gap of 20 is
    // treated as 5, and target moves closer to match.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = dt > 0 ? (output - originalTarget) / dt : 0.0f;
    }
    return output;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed, float dt) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, dt),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, dt),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, dt)};
}

// floor rounds negatives down as well, so t=-30 with length 360 gives 330; the clamp catches
// rounding just outside the range.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 5, t=7 stays 7 in the doubled range and folds back to 5 - |7 - 5| = 3.
    return length - std::fabs(t - length);
}

float DeltaAngle(float from, float to) {
    float d = Repeat(to - from, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly half a turn stays
    // 180.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Round(float v) { return std::nearbyint(v); }  // default rounding mode is to nearest, ties to even
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

Vec3 Normalized(const Vec3& v) {
    float len = glm::length(v);
    return len > kNormalizeThreshold ? v / len : Vec3{0.0f};
}
Vec2 Normalized(const Vec2& v) {
    float len = glm::length(v);
    return len > kNormalizeThreshold ? v / len : Vec2{0.0f};
}
float Magnitude(const Vec3& v) { return glm::length(v); }
float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    float sq = glm::dot(v, v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}
Vec3 Project(const Vec3& v, const Vec3& onNormal) {
    float sq = glm::dot(onNormal, onNormal);
    if (sq < kEpsilon) return Vec3{0.0f};
    // Dividing by the squared length spares onNormal from being unit length: v=(3,4,0) on (0,2,0)
    // gives (0,2,0) * 8 / 4 = (0,4,0).
    return onNormal * glm::dot(v, onNormal) / sq;
}
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) { return v - Project(v, normal); }
float Angle(const Vec3& from, const Vec3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
Vec3 Flat(const Vec3& v) { return {v.x, 0.0f, v.z}; }
bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 n = Normalized(axis);
    if (n == Vec3{0.0f}) return kIdentity;
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat Euler(const Vec3& d) {
    Quat qx = glm::angleAxis(d.x * kDeg2Rad, Axis::Right);
    Quat qy = glm::angleAxis(d.y * kDeg2Rad, Axis::Up);
    Quat qz = glm::angleAxis(d.z * kDeg2Rad, Axis::Forward);
    // EulerAngles solves for this very product, so a change of order must be made in both.
    return qy * qx * qz;
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative such as -1e-6 plus 360 rounds to 360 itself, which must read as 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 EulerAngles(const Quat& q) {
    // Inverse of qy * qx * qz: matrix element m21 (row 1, col 2) = -sin(x).
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    float sx = -m[2][1];
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Beyond about 89.2 degrees of pitch the y and z turns nearly share one axis and cannot be
    // told apart, so y takes the whole turn and z is 0.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // asin keeps x within -90..90 before wrapping, so the angles may differ from those given to
    // Euler while the rotation is the same: (120, 0, 0) comes back as (60, 180, 180).
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = Normalized(forward);
    if (f == Vec3{0.0f}) return kIdentity;
    Vec3 u = Normalized(up);
    if (u == Vec3{0.0f}) u = Axis::Up;
    Vec3 r = glm::cross(u, f);
    if (glm::length(r) < 1e-6f) {
        // Parallel to up: pick any right axis perpendicular to forward.
        r = glm::cross(std::fabs(f.x) < 0.9f ? Axis::Right : Axis::Forward, f);
        r = glm::cross(r, f);
    }
    r = glm::normalize(r);
    // The given up need not be perpendicular to forward, but quat_cast needs orthonormal columns,
    // so up is rebuilt from the other two.
    u = glm::cross(f, r);
    Mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = Normalized(from), b = Normalized(to);
    if (a == Vec3{0.0f} || b == Vec3{0.0f}) return kIdentity;
    float d = glm::dot(a, b);
    if (d > 0.999999f) return kIdentity;
    // For opposite directions both 1 + d and the cross product vanish, so a half turn about some
    // perpendicular axis is used instead.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(Axis::Right, a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Axis::Up, a);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    Vec3 c = glm::cross(a, b);
    // (1 + cos, sin * axis) normalises to the half-angle quaternion: at 90 degrees, 1 and a unit
    // axis become 0.707 and 0.707.
    return glm::normalize(Quat{1.0f + d, c.x, c.y, c.z});
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign is dropped and the result stays within 0..180.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return d > 0.999999f ? 0.0f : std::acos(std::min(d, 1.0f)) * 2.0f * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reports 0 below roughly 0.16 degrees, so the last bit is covered in one jump and the
    // division below is by a non-zero angle.
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation, along the object's own axes.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

std::string FormatFloat(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminator, so the string must be cut at res.ptr.
    return std::string(buf, res.ptr);
}
std::string FormatDouble(double v) {
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace engine
