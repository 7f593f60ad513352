#include "game/player/cloak.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {
constexpr float kGravity = 9.81f;       ///< m/s²
constexpr float kRippleBase = 8;        ///< radians/s of ripple when standing
constexpr float kFullRippleSpeed = 10;  ///< m/s from which the ripple is at its full size
constexpr float kTau = 6.2831853f;

/// Degrees from straight down towards the back, in the body's side plane. Air from below (a fall) counts as
/// over the back: the cloak rises behind the head, not in front of the face.
float BackAngle(const engine::Vec3& v) {
    const float degrees = std::atan2(-v.z, -v.y) * engine::kRad2Deg;
    return degrees < -90 ? degrees + 360 : degrees;
}
}  // namespace

const engine::SceneObject* CloakCloth::Carrier() const {
    for (const engine::SceneObject* o = &Owner(); o; o = o->Parent())
        if (o->Has<engine::Rigidbody>()) return o->Parent();
    return nullptr;
}

void CloakCloth::OnEnable() {
    hasLast = false;
    lift = 0;
    Owner().SetLocalRotation(engine::kIdentity);
}

void CloakCloth::LateFrameStep() {
    const float dt = engine::Time::DeltaTime();
    if (dt <= 0) return;
    // The air moves with what carries the body (a seat in a car): only motion against the carrier counts.
    const engine::SceneObject* carrier = Carrier();
    const engine::Vec3 at = carrier ? carrier->InverseTransformPoint(Owner().Position()) : Owner().Position();
    if (!hasLast || carrier != lastCarrier) {
        lastPosition = at;
        lastCarrier = carrier;
        hasLast = true;
        return;
    }
    const engine::Vec3 moved = (at - lastPosition) / dt;
    const engine::Vec3 velocity = carrier ? carrier->TransformDirection(moved) : moved;
    lastPosition = at;
    // It hangs along gravity plus the drag of the air, seen in the frame of the body it rides (ahead +z, up +y).
    const float speed = glm::length(velocity);
    const engine::Vec3 flow = engine::Vec3{0, -kGravity, 0} - velocity * speed * Drag;
    const engine::SceneObject* body = Owner().Parent();
    const engine::Quat toBody = body ? engine::Inverse(body->Rotation()) : engine::kIdentity;
    const engine::Vec3 along = toBody * flow;
    const float target = std::clamp(BackAngle(along) - BackAngle(RestDirection), 0.0f, MaxLift);
    lift += (target - lift) * (1 - std::exp(-Response * dt));
    ripple = std::fmod(ripple + dt * (kRippleBase + speed), kTau);
    const float flutter = FlutterDegrees * std::min(1.0f, speed / kFullRippleSpeed) * std::sin(ripple);
    const float sideways = (toBody * velocity).x;
    const float sway = std::clamp(-sideways * SwayPerSpeed, -MaxSway, MaxSway);
    Owner().SetLocalRotation(engine::Euler(std::max(0.0f, lift + flutter), 0, sway));
}

void CloakResetter::OnStart() {
    if (!cloak) cloak = Owner().Get<CloakCloth>();
}

void CloakResetter::OnEnable() {
    if (!cloak) cloak = Owner().Get<CloakCloth>();
    auto* c = cloak.TryGet();
    if (!c) return;
    c->SetEnabled(false);
    framesToWait = Frames;
    reseted = false;
}

void CloakResetter::FrameStep() {
    if (reseted) return;
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    if (auto* c = cloak.TryGet()) c->SetEnabled(true);
    reseted = true;
    if (DebugLog) engine::Log::Info("Cloak reseted");
}

}  // namespace Game
