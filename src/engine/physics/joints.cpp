/*
 * Ties joint components to the physics world and turns their settings into Bullet constraints.
 * Enabling a joint adds it to the current world and disabling it takes it out, while the
 * JointState it owns lives until the joint is destroyed. BuildConstraint needs the joined bodies
 * in the world with their compounds up to date. It takes the rest frames once, then picks a hinge,
 * a cone twist or a fixed constraint by the joint's class.
 */
#include "engine/physics/joints.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

Joint::Joint() : m_state(new physics_detail::JointState()) { m_state->joint = this; }

Joint::~Joint() {
    // The world lets go of the joint before its state is deleted, so that it keeps no pointer to
    // freed memory.
    if (auto* w = PhysicsModule::CurrentWorld()) w->RemoveJoint(*this);
    delete m_state;
}

void Joint::OnEnable() {
    if (auto* w = PhysicsModule::CurrentWorld()) w->AddJoint(*this);
}
void Joint::OnDisable() {
    if (auto* w = PhysicsModule::CurrentWorld()) w->RemoveJoint(*this);
}
void Joint::OnDestroy() { OnDisable(); }

float HingeJoint::Angle() const {
    if (!State() || !State()->constraint) return 0;
    // The cast holds because BuildConstraint makes a btHingeConstraint for each HingeJoint.
    return static_cast<btHingeConstraint*>(State()->constraint)->getHingeAngle() * kRad2Deg;
}

namespace physics_detail {

namespace {

constexpr float kJointDamping = 0.05f;  ///< share of the relative spin a limb joint takes out, so limbs come to rest

/// A right-handed basis as a rotation whose x is `axis` and whose y is as near `secondary` as it can be.
Quat Basis(const Vec3& axis, const Vec3& secondary) {
    Vec3 x = Normalized(axis);
    if (x == Vec3{0}) x = Axis::Right;
    Vec3 y = Normalized(secondary - x * glm::dot(secondary, x));
    // `secondary` lay along x and left nothing to work with. Up serves unless x is itself nearly
    // up, where the cross product would vanish: x = (0, 1, 0) takes Forward.
    if (y == Vec3{0}) y = Normalized(glm::cross(std::abs(x.y) < 0.9f ? Axis::Up : Axis::Forward, x));
    const Vec3 z = glm::cross(x, y);
    return glm::quat_cast(Mat3(x, y, z));
}

btTransform FrameIn(const BodyState* bs, const Vec3& anchor, const Quat& frame) {
    // Bullet puts a body's origin at its centre of mass: an anchor at height 1 with the centre at
    // 0.4 becomes 0.6. The world has no BodyState and so no offset.
    const Vec3 com = bs ? bs->com : Vec3{0};
    return ToBt(anchor - com, frame);
}

}  // namespace

bool World::BuildConstraint(JointState& js) {
    Joint& j = *js.joint;
    Rigidbody* own = j.Owner().Get<Rigidbody>();
    Rigidbody* other = j.ConnectedBody.TryGet();
    if (!own || !own->m_state || !own->m_state->inWorld) return false;
    if (other && (!other->m_state || !other->m_state->inWorld)) return false;
    // FrameIn subtracts the centre of mass, so a compound still to be rebuilt must not be used.
    // Nothing in `js` has changed yet, so a later call can start afresh.
    if (own->m_state->compoundDirty || (other && other->m_state->compoundDirty)) return false;
    auto* character = dynamic_cast<CharacterJoint*>(&j);
    if (!js.framesTaken) {
        // The rest frames: taken once, from the authored pose.
        SceneObject& a = j.Owner();
        const Vec3 anchor = a.TransformPoint(j.Anchor);
        const Quat ra = a.Rotation();
        const Vec3 secondary = character ? ra * character->SwingAxis : ra * Axis::Up;
        const Quat world = Basis(ra * j.Axis, secondary);
        // Only position and rotation are undone, so the stored anchor is in world units. With the
        // object at x = 2, the other body at 5 and the anchor at 3, anchorA.x is 1 and anchorB.x
        // is -2.
        js.anchorA = glm::inverse(ra) * (anchor - a.Position());
        js.frameA = glm::inverse(ra) * world;
        if (other) {
            SceneObject& b = other->Owner();
            js.anchorB = glm::inverse(b.Rotation()) * (anchor - b.Position());
            js.frameB = glm::inverse(b.Rotation()) * world;
        } else {
            js.anchorB = anchor;
            js.frameB = world;
        }
        js.framesTaken = true;
    }
    btRigidBody& ra = *own->m_state->body;
    btRigidBody& rb = other ? *other->m_state->body : btTypedConstraint::getFixedBody();
    const BodyState* sb = other ? other->m_state : nullptr;
    btTransform fa = FrameIn(own->m_state, js.anchorA, js.frameA);
    btTransform fb = FrameIn(sb, js.anchorB, js.frameB);
    btTypedConstraint* c = nullptr;
    if (dynamic_cast<HingeJoint*>(&j)) {
        // The hinge turns about its frame's z.
        const btQuaternion toZ = ToBt(AngleAxis(90.0f, Axis::Up));
        // A quarter turn about y brings z onto the old x, which Basis laid along the joint's axis.
        fa.setRotation(fa.getRotation() * toZ);
        fb.setRotation(fb.getRotation() * toZ);
        c = new btHingeConstraint(ra, rb, fa, fb, false);
    } else if (character) {
        // A cone about the twist axis (frame x); the twist range is centred by turning the frames.
        const float low = character->LowTwistLimit * kDeg2Rad, high = character->HighTwistLimit * kDeg2Rad;
        const btQuaternion centre(btVector3(1, 0, 0), (low + high) * 0.5f);
        // Bullet's twist range is symmetric: limits of -20 and 70 degrees turn this frame by 25
        // and leave 45 either way.
        fb.setRotation(fb.getRotation() * centre);
        auto* cone = new btConeTwistConstraint(ra, rb, fa, fb);
        cone->setLimit(character->Swing2Limit * kDeg2Rad, character->Swing1Limit * kDeg2Rad,
                       std::max(high - low, 0.0f) * 0.5f, 0.9f, 0.3f, 1.0f);
        cone->setDamping(kJointDamping);
        c = cone;
    } else {
        c = new btFixedConstraint(ra, rb, fa, fb);
    }
    const float dt = m_dynamics->getSolverInfo().m_timeStep;
    const float limit = std::min(j.BreakForce, j.BreakTorque);
    // Bullet compares impulses, so a force is multiplied by the step: 600 N at 1/60 s gives 10 N
    // s. There is one threshold for each constraint, hence the smaller of the two limits.
    if (std::isfinite(limit)) c->setBreakingImpulseThreshold(limit * dt);
    m_dynamics->addConstraint(c, !j.EnableCollision);
    ra.activate(true);
    if (other) rb.activate(true);
    js.constraint = c;
    js.builtA = own;
    js.builtB = other;
    return true;
}

}  // namespace physics_detail
}  // namespace engine
