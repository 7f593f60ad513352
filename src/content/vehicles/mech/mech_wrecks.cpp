// A blown-up mech is still itself: its own parts, charred, slumped on legs folded under it, the turret knocked
// askew, and a pair of limbs thrown off.
#include <algorithm>
#include <limits>

#include "content/vehicles/mech/mech_rig.h"
#include "content/vehicles/wrecks.h"

namespace Content::Vehicles::MechRig {
namespace {

using engine::Quat;
using engine::Vec3;

constexpr float kWreckMass = 2000;      ///< kg
constexpr float kLimbRadius = 0.35f;    ///< m of a thrown limb's ball
constexpr float kBigfootDrop = 1.3f;    ///< m the hips came down, deeper than parked
constexpr float kDazavoDrop = 1.05f;    ///< m: the pan lies nearly on the ground
constexpr float kSmoulderAbove = 0.3f;  ///< m over the hulk's top

/// A part's place in the hulk: its parent's, then moved and turned in the parent's frame.
struct Placed {
    Vec3 at{0};
    Quat turn = engine::kIdentity;
    Placed Then(const Vec3& localAt, const Quat& localTurn = engine::kIdentity) const {
        return {at + turn * localAt, turn * localTurn};
    }
};

void Put(Kit::Mesh& hulk, const char* part, const Placed& p) { Kit::Add(hulk, DesignedMesh(part), p.at, p.turn); }

/// A part flung off on its own, its ball round the point `centre` of the part (in the part's frame).
WreckShape::Wheel Thrown(const char* part, const Placed& p, const Vec3& centre) {
    WreckShape::Wheel limb;
    limb.hub = p.at + p.turn * centre;
    Kit::Add(limb.mesh, DesignedMesh(part), -(p.turn * centre), p.turn);
    limb.radius = kLimbRadius;
    return limb;
}

/// The box that collides and the smoke's place, from the hulk's bounds.
void FitBox(WreckShape& shape) {
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& v : shape.body.corners) {
        lo = glm::min(lo, v.p);
        hi = glm::max(hi, v.p);
    }
    lo.y = std::max(lo.y, 0.0f);
    shape.boxCentre = (lo + hi) * 0.5f;
    shape.boxSize = hi - lo;
    shape.smoulder = {shape.boxCentre.x, hi.y + kSmoulderAbove, shape.boxCentre.z};
    shape.mass = kWreckMass;
}

}  // namespace

engine::Template BigfootWreck() {
    WreckShape shape;
    const Vec3 bend = BigfootCrouch(kBigfootDrop);
    // Nose down and leaning to its left, as the knees gave.
    const Placed hips = Placed{{0, kBigfootHipHeight - kBigfootDrop, 0}}.Then(Vec3{0}, engine::Euler(14, 0, 8));
    Put(shape.body, "BigfootTorso", hips);
    for (float s : {-1.0f, 1.0f}) {
        const Placed thigh = hips.Then(kBigfootHip * Vec3(s, 1, 1), engine::Euler(bend.x, 0, 0));
        const Placed shin = thigh.Then({0, -kBigfootThigh, 0}, engine::Euler(bend.y, 0, 0));
        Put(shape.body, "BigfootThigh", thigh);
        Put(shape.body, "BigfootShin", shin);
        Put(shape.body, "BigfootFoot", shin.Then({0, -kBigfootShin, 0}, engine::Euler(bend.z, 0, 0)));
        // The arm lasers are blown off their shoulders, barrels drooping.
        shape.wheels.push_back(
            Thrown("BigfootArm", hips.Then(kBigfootArm * Vec3(s, 1, 1), engine::Euler(30, 0, 0)), {0, 0, 0.4f}));
    }
    Put(shape.body, "BigfootPod", hips.Then(kBigfootPod, engine::Euler(0, 25, -20)));
    FitBox(shape);
    return WreckTemplate("Bigfoot", shape);
}

engine::Template DazavoWreck() {
    WreckShape shape;
    const engine::Vec2 fold = DazavoFold(kDazavoDrop);
    const Placed pan = Placed{{0, kDazavoHipHeight - kDazavoDrop, 0}}.Then(Vec3{0}, engine::Euler(-5, 0, 4));
    Put(shape.body, "DazavoBody", pan);
    // Parked, the top faces its guns the way it walks; blown round a third of a turn and tipped.
    Put(shape.body, "DazavoTop", pan.Then(kDazavoTop, engine::Euler(6, 180 - 55, -9)));
    for (const DazavoCorner& c : kDazavoCorners) {
        const Placed thigh =
            pan.Then({c.x, 0, c.z}, engine::Euler(0, c.yaw, 0)).Then(Vec3{0}, engine::Euler(0, 0, fold.x));
        Put(shape.body, "DazavoUpper", thigh);
        const Placed shin = thigh.Then(kDazavoKnee, engine::Euler(0, 0, fold.y));
        // The front shins break off at the knee and fly.
        if (c.front)
            shape.wheels.push_back(Thrown("DazavoLower", shin, kDazavoFoot * 0.5f));
        else
            Put(shape.body, "DazavoLower", shin);
    }
    FitBox(shape);
    return WreckTemplate("Dazavo", shape);
}

}  // namespace Content::Vehicles::MechRig
