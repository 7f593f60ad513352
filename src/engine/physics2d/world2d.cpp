/*
 * Runs the Box2D simulation and keeps it in line with the scene objects. Each step pulls transform
 * writes and changed shapes in, advances Box2D, writes body poses back, and then calls the
 * listeners. Solid contacts are recorded during the step and delivered afterwards, while trigger
 * overlaps are polled and compared with those of the step before. Bodies and shapes are held by
 * serial number, so events can name a shape that a listener may have removed meanwhile.
 */
#include "engine/physics2d/world2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine::physics2d_detail {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinSize = 1e-3f;  ///< metres

b2Vec2 ToB2(const Vec2& v) { return b2Vec2(v.x, v.y); }
Vec2 ToVec2(const b2Vec2& v) { return Vec2(v.x, v.y); }
Vec2 Planar(const Vec3& v) { return Vec2(v.x, v.y); }
// Angle of the object's x axis as seen in the x-y plane, in radians: a right vector of (0, 1, 0)
// gives pi/2.
float TurnOf(const SceneObject& o) {
    const Vec3 right = o.Right();
    return std::atan2(right.y, right.x);
}

template <class F>
void ForListeners(SceneObject& target, F&& call) {
    // The list is copied to handles first, because a listener may add or remove components. Each
    // one is checked again just before its call, and a standard exception from one is reported
    // without stopping the rest.
    std::vector<Ref<Component>> components;
    for (auto& c : target.Components()) components.emplace_back(*c);
    for (auto& ref : components) {
        Component* c = ref.TryGet();
        if (!c || c->IsDestroying() || !target.ActiveInHierarchy()) continue;
        auto* listener = dynamic_cast<Contact2DListener*>(c);
        if (!listener) continue;
        try {
            call(*listener);
        } catch (const std::exception& ex) {
            if (Engine* e = Engine::TryCurrent()) e->ReportException(c, ex.what());
        }
    }
}

}  // namespace

/// Box2D tells of touches during its step; they are delivered after it.
class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(World2D& w) : m_world(w) {}
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    void Record(b2Contact* contact, bool begin) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Triggers are left to DeliverTriggers, which polls for them.
        if (a->IsSensor() || b->IsSensor()) return;
        Shape2D* sa = m_world.ShapeOf(a);
        Shape2D* sb = m_world.ShapeOf(b);
        if (!sa || !sb) return;
        ContactEvent2D e;
        e.begin = begin;
        // The lower serial comes first whatever order Box2D uses. With serials 7 for A and 4 for
        // B, the key is {4, 7}, the normal is negated to run from 4 to 7, and B's velocity becomes
        // velocityFirst.
        const bool swap = sa->serial > sb->serial;
        e.key = swap ? PairKey2D{sb->serial, sa->serial} : PairKey2D{sa->serial, sb->serial};
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from A to B.
        e.normal = swap ? -ToVec2(wm.normal) : ToVec2(wm.normal);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) e.points.push_back(ToVec2(wm.points[i]));
        const Vec2 va = ToVec2(a->GetBody()->GetLinearVelocity()), vb = ToVec2(b->GetBody()->GetLinearVelocity());
        e.velocityFirst = swap ? vb : va;
        e.velocitySecond = swap ? va : vb;
        m_world.events.push_back(std::move(e));
    }
    World2D& m_world;
};

World2D::World2D() : m_world(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    for (auto& row : layerMatrix) row = 0xFFFFFFFFu;
    m_recorder = std::make_unique<ContactRecorder>(*this);
    m_world->SetContactListener(m_recorder.get());
}

World2D::~World2D() {
    // Components can outlive the world; a null state tells their destructors and setters that
    // nothing is left to remove or update.
    for (auto& [serial, s] : m_shapes) s->collider->m_state = nullptr;
    for (auto& [serial, b] : m_bodies) b->rb->m_state = nullptr;
    m_world->SetContactListener(nullptr);
}

Shape2D* World2D::ShapeOf(const b2Fixture* f) const {
    return reinterpret_cast<Shape2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

Shape2D* World2D::Alive(uint64_t serial) const {
    // Serials only count up, so one kept in an event cannot come to mean a newer shape; a removed
    // shape gives null.
    auto it = m_shapes.find(serial);
    return it == m_shapes.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- bodies

void World2D::AddBody(Rigidbody2D& rb) {
    auto b = std::make_unique<Body2D>();
    b->rb = &rb;
    b->serial = m_nextSerial++;
    SceneObject& o = rb.Owner();
    b2BodyDef def;
    def.position = ToB2(Planar(o.Position()));
    def.angle = TurnOf(o);
    def.linearVelocity = ToB2(rb.m_velocity);
    def.angularVelocity = rb.m_angularVelocity * kDeg2Rad;
    b->body = m_world->CreateBody(&def);
    // Noting the version now keeps the next Sync from taking the starting pose for a transform
    // write.
    b->poseVersion = o.PoseVersion();
    rb.m_state = b.get();
    Body2D& ref = *b;
    m_bodies.emplace(b->serial, std::move(b));
    ApplyBodySettings(ref);
    // Colliders below it now belong to it.
    for (Collider2D* c : o.GetAllInChildren<Collider2D>(true))
        if (c->m_state && c->AttachedRigidbody() == &rb) {
            // The fixture sits on a static body of its own or on a body higher up. The dirty flag
            // makes the next Sync rebuild it on this one.
            DropFixture(*c->m_state);
            c->m_state->dirty = true;
        }
}

void World2D::RemoveBody(Rigidbody2D& rb) {
    Body2D* b = rb.m_state;
    if (!b) return;
    // Read before the body is destroyed, so that AddBody can restore the motion.
    rb.m_velocity = ToVec2(b->body->GetLinearVelocity());
    rb.m_angularVelocity = b->body->GetAngularVelocity() * kRad2Deg;
    for (auto& [serial, s] : m_shapes)
        if (s->host == b) {
            // Fixtures must go before DestroyBody, which would free them and leave the shapes with
            // dangling pointers. The next Sync gives each shape a new home.
            DropFixture(*s);
            s->dirty = true;
        }
    m_world->DestroyBody(b->body);
    rb.m_state = nullptr;
    m_bodies.erase(b->serial);
}

void World2D::ApplyBodySettings(Body2D& b) {
    Rigidbody2D& rb = *b.rb;
    const b2BodyType type = rb.BodyType() == BodyType2D::Dynamic     ? b2_dynamicBody
                            : rb.BodyType() == BodyType2D::Kinematic ? b2_kinematicBody
                                                                     : b2_staticBody;
    if (b.body->GetType() != type) b.body->SetType(type);
    b.body->SetGravityScale(rb.GravityScale());
    b.body->SetLinearDamping(rb.Drag());
    b.body->SetFixedRotation(rb.FreezeRotation());
    if (b.body->IsEnabled() != rb.Simulated()) b.body->SetEnabled(rb.Simulated());
    // Last, because changing the type or fixed rotation makes Box2D recompute the mass from the
    // fixtures.
    UpdateMass(b);
}

// Fixtures have density 1, so Box2D first yields a mass equal to their area; mass and inertia are
// then scaled together to the wanted mass. A centred 2 by 1 m box gives 2 kg and an inertia of
// about 0.83; for a 1 kg body the scale is 0.5 and the inertia about 0.42. Without any mass from
// fixtures, a tenth of the mass serves as inertia.
void World2D::UpdateMass(Body2D& b) {
    if (b.body->GetType() != b2_dynamicBody) return;
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    const float mass = std::max(b.rb->Mass(), 1e-4f);
    const float scale = md.mass > 0 ? mass / md.mass : 1.0f;
    md.I = md.mass > 0 ? md.I * scale : mass * 0.1f;
    md.mass = mass;
    b.body->SetMassData(&md);
}

// ---------------------------------------------------------------- shapes

void World2D::AddShape(Collider2D& c) {
    auto s = std::make_unique<Shape2D>();
    s->collider = &c;
    s->serial = m_nextSerial++;
    c.m_state = s.get();
    Shape2D& ref = *s;
    m_shapes.emplace(s->serial, std::move(s));
    BuildFixture(ref);
}

void World2D::RemoveShape(Collider2D& c) {
    Shape2D* s = c.m_state;
    if (!s) return;
    // Must precede the erase: the fixture points back at the shape, and destroying a touching
    // fixture makes Box2D call the recorder, which reads it.
    DropFixture(*s);
    // Forgetting the pairs means that no trigger exit is delivered for a collider that leaves the
    // world.
    for (auto it = m_triggerPairs.begin(); it != m_triggerPairs.end();)
        it = (it->first == s->serial || it->second == s->serial) ? m_triggerPairs.erase(it) : std::next(it);
    c.m_state = nullptr;
    m_shapes.erase(s->serial);
}

void World2D::MarkDirty(Collider2D& c) {
    if (c.m_state) c.m_state->dirty = true;
}

void World2D::DropFixture(Shape2D& s) {
    // A fixture on a host is destroyed singly, since the host lives on; one on the shape's own
    // body goes with that body.
    if (s.fixture && s.host && s.host->body) s.host->body->DestroyFixture(s.fixture);
    s.fixture = nullptr;
    s.host = nullptr;
    if (s.ownBody) m_world->DestroyBody(s.ownBody);
    s.ownBody = nullptr;
}

void World2D::BuildFixture(Shape2D& s) {
    DropFixture(s);
    Collider2D& c = *s.collider;
    SceneObject& o = c.Owner();
    Rigidbody2D* rb = c.AttachedRigidbody();
    b2Body* body = nullptr;
    Vec2 centre;
    float turn;
    const Vec3 scale = glm::abs(o.LossyScale());
    const Vec2 worldCentre = Planar(o.TransformPoint(Vec3(c.Offset(), 0)));
    if (rb && rb->m_state) {
        s.host = rb->m_state;
        body = s.host->body;
        const float bodyTurn = body->GetAngle();
        // Turns the world centre into the body's frame. For a body at (2, 0) turned by 90 degrees
        // and a centre at (2, 1), d is (0, 1) and the result is (1, 0).
        const Vec2 d = worldCentre - ToVec2(body->GetPosition());
        const float cs = std::cos(-bodyTurn), sn = std::sin(-bodyTurn);
        centre = Vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
        turn = TurnOf(o) - bodyTurn;
    } else {
        // Without a registered body, the shape gets a private static one placed at its centre, so
        // the local offset and turn are zero.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(worldCentre);
        def.angle = TurnOf(o);
        s.ownBody = m_world->CreateBody(&def);
        body = s.ownBody;
        centre = Vec2(0);
        turn = 0;
    }
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = nullptr;
    if (auto* bc = dynamic_cast<BoxCollider2D*>(&c)) {
        // Box2D takes half extents: size (2, 1) at scale (3, 1) gives (3, 0.5). The minimum keeps
        // a zero size from making a degenerate polygon.
        const Vec2 half = glm::max(glm::abs(bc->Size()) * Vec2(scale.x, scale.y) * 0.5f, Vec2(kMinSize));
        box.SetAsBox(half.x, half.y, ToB2(centre), turn);
        shape = &box;
    } else if (auto* cc = dynamic_cast<CircleCollider2D*>(&c)) {
        // A circle cannot stretch, so the larger axis scale counts: radius 0.5 at scale (1, 2)
        // becomes 1.
        circle.m_radius = std::max(cc->Radius() * std::max(scale.x, scale.y), kMinSize);
        circle.m_p = ToB2(centre);
        shape = &circle;
    }
    if (!shape) return;
    b2FixtureDef fd;
    fd.shape = shape;
    fd.density = 1.0f;
    fd.friction = c.Friction();
    fd.restitution = c.Bounciness();
    fd.isSensor = c.IsTrigger();
    // ShapeOf reads this back. The shape is held by unique_ptr, so its address stays put while it
    // is in the map.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    s.fixture = body->CreateFixture(&fd);
    s.poseVersion = o.PoseVersion();
    s.dirty = false;
    if (s.host) UpdateMass(*s.host);
}

// ---------------------------------------------------------------- step

void World2D::Sync() {
    // Bodies go first, because rebuilding a hosted shape measures it against its body's pose.
    for (auto& [serial, up] : m_bodies) {
        Body2D& b = *up;
        SceneObject& o = b.rb->Owner();
        if (b.poseVersion == o.PoseVersion()) continue;
        const Vec2 p = Planar(o.Position());
        const float turn = TurnOf(o);
        if (!IsFinite(Vec3(p, turn))) {
            Log::Error("physics 2D: refused a non-finite pose of '{}'", o.Path());
        } else {
            // A transform write: the body jumps there and keeps its velocity.
            b.body->SetTransform(ToB2(p), turn);
            b.body->SetAwake(true);
        }
        // Updated after a refusal too, so a bad pose is logged once per write and not on every
        // sync.
        b.poseVersion = o.PoseVersion();
    }
    for (auto& [serial, up] : m_shapes) {
        Shape2D& s = *up;
        SceneObject& o = s.collider->Owner();
        // A collider on the body's own object moves with the body, so a new pose alone needs no
        // rebuild. One on a child object may have shifted relative to the body and is rebuilt.
        const bool onHostObject = s.host && &s.host->rb->Owner() == &o;
        if (!s.dirty && (s.poseVersion == o.PoseVersion() || onHostObject)) continue;
        // Only the pose changed, so moving the private static body is enough.
        if (!s.dirty && s.ownBody) {
            const Vec2 p = Planar(o.TransformPoint(Vec3(s.collider->Offset(), 0)));
            if (IsFinite(Vec3(p, 0))) s.ownBody->SetTransform(ToB2(p), TurnOf(o));
            s.poseVersion = o.PoseVersion();
            continue;
        }
        BuildFixture(s);
    }
}

void World2D::Step(float dt) {
    Sync();
    m_world->SetGravity(ToB2(gravity));
    events.clear();
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    // Poses are written before the callbacks, so listeners find the objects where the step left
    // them. Callbacks wait until Box2D has finished, since its world is locked against changes
    // during a step.
    WriteBack();
    DeliverContacts();
    DeliverTriggers();
}

void World2D::WriteBack() {
    for (auto& [serial, up] : m_bodies) {
        Body2D& b = *up;
        if (b.body->GetType() == b2_staticBody || !b.body->IsEnabled() || !b.body->IsAwake()) continue;
        SceneObject& o = b.rb->Owner();
        const Vec2 p = ToVec2(b.body->GetPosition());
        // Depth is kept, but any tilt about x or y is replaced by zero.
        o.SetPose(Vec3(p, o.Position().z), Euler(0, 0, b.body->GetAngle() * kRad2Deg));
        // Marks the write as the world's own; otherwise the next Sync would take it for a user's
        // transform write.
        b.poseVersion = o.PoseVersion();
    }
    // Moving a body's object also moves its children, and without this their fixtures would be
    // rebuilt after every step.
    for (auto& [serial, up] : m_shapes)
        if (up->host) up->poseVersion = up->collider->Owner().PoseVersion();
}

void World2D::DeliverContacts() {
    // A listener that removes a touching collider makes Box2D record another event, which would
    // grow the list during the loop; hence the local copy.
    auto events = std::move(this->events);
    this->events.clear();
    for (const ContactEvent2D& e : events) {
        for (int side = 0; side < 2; ++side) {
            Shape2D* own = Alive(side == 0 ? e.key.first : e.key.second);
            Shape2D* other = Alive(side == 0 ? e.key.second : e.key.first);
            // Looked up anew for each side, because a listener on the first side may have removed
            // either shape.
            if (!own || !other) break;
            Collision2D k;
            k.collider = Ref<Collider2D>(other->collider);
            k.otherCollider = Ref<Collider2D>(own->collider);
            k.rigidbody = Ref<Rigidbody2D>(other->collider->AttachedRigidbody());
            // Other minus own: if the first moves at (3, 0) and the second rests, the first is
            // told (-3, 0) and the second (3, 0).
            k.relativeVelocity = side == 0 ? e.velocitySecond - e.velocityFirst : e.velocityFirst - e.velocitySecond;
            // The normal runs from the first to the second: towards the second's side.
            k.normal = side == 1 ? e.normal : -e.normal;
            k.points = e.points;
            Rigidbody2D* rb = own->collider->AttachedRigidbody();
            // The body's object hears of it first, then the collider's object if that is a
            // different one.
            SceneObject& first = rb ? rb->Owner() : own->collider->Owner();
            auto call = [&](Contact2DListener& l) {
                if (e.begin)
                    l.OnCollisionEnter2D(k);
                else
                    l.OnCollisionExit2D(k);
            };
            ForListeners(first, call);
            if (&own->collider->Owner() != &first) ForListeners(own->collider->Owner(), call);
        }
    }
}

void World2D::DeliverTriggers() {
    // Polling also finds triggers that meet static or kinematic bodies, for which Box2D makes no
    // contact unless one side is dynamic.
    std::set<PairKey2D> now;
    for (auto& [serial, up] : m_shapes) {
        Shape2D& t = *up;
        if (!t.fixture || !t.collider->IsTrigger() || !t.fixture->GetBody()->IsEnabled()) continue;
        const b2AABB box = t.fixture->GetAABB(0);
        struct Query : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* f) override {
                found.push_back(f);
                return true;
            }
        } query;
        m_world->QueryAABB(&query, box);
        for (b2Fixture* f : query.found) {
            Shape2D* other = ShapeOf(f);
            if (!other || other == &t || f->GetBody() == t.fixture->GetBody() || !f->GetBody()->IsEnabled()) continue;
            if (!LayersCollide(t.collider->Owner().Layer(), other->collider->Owner().Layer())) continue;
            // The box query only finds candidates, as its bounds are loose; this tests the real
            // shapes.
            if (!b2TestOverlap(t.fixture->GetShape(), 0, f->GetShape(), 0, t.fixture->GetBody()->GetTransform(),
                               f->GetBody()->GetTransform()))
                continue;
            // Two triggers find each other twice; ordering the serials makes both finds the same
            // key.
            now.insert({std::min(t.serial, other->serial), std::max(t.serial, other->serial)});
        }
    }
    auto previous = std::move(m_triggerPairs);
    // Stored before any call, so a listener that removes a collider edits m_triggerPairs and not
    // the sets being walked below.
    m_triggerPairs = now;
    enum class Kind { Enter, Stay, Exit };
    auto deliver = [&](const PairKey2D& key, Kind kind) {
        for (int side = 0; side < 2; ++side) {
            Shape2D* own = Alive(side == 0 ? key.first : key.second);
            Shape2D* other = Alive(side == 0 ? key.second : key.first);
            if (!own || !other) return;
            Collider2D& with = *other->collider;
            auto call = [&](Contact2DListener& l) {
                if (kind == Kind::Enter)
                    l.OnTriggerEnter2D(with);
                else if (kind == Kind::Stay)
                    l.OnTriggerStay2D(with);
                else
                    l.OnTriggerExit2D(with);
            };
            Rigidbody2D* rb = own->collider->AttachedRigidbody();
            // A trigger reports to its own object only, while a solid collider tells its body's
            // object first and then its own.
            SceneObject& first = own->collider->IsTrigger() || !rb ? own->collider->Owner() : rb->Owner();
            ForListeners(first, call);
            if (&own->collider->Owner() != &first) ForListeners(own->collider->Owner(), call);
        }
    };
    // With {1,2} and {1,3} before and {1,3} and {2,3} now, {1,3} stays, {2,3} enters and {1,2}
    // exits.
    for (const PairKey2D& key : now) deliver(key, previous.count(key) ? Kind::Stay : Kind::Enter);
    for (const PairKey2D& key : previous)
        if (!now.count(key)) deliver(key, Kind::Exit);
}

bool World2D::Raycast(const Vec2& origin, const Vec2& dir, float maxDistance, LayerMask mask, RaycastHit2D& hit) {
    const float len = std::sqrt(glm::dot(dir, dir));
    // Written as a negation so that a NaN distance is refused as well.
    if (len < kNormalizeThreshold || !(maxDistance > 0) || !IsFinite(Vec3(origin, 0))) return false;
    // Transform writes and shape changes since the last step must count for the ray.
    Sync();
    const Vec2 d = dir / len;
    struct Cast : b2RayCastCallback {
        World2D* world;
        LayerMask mask;
        Shape2D* best = nullptr;
        Vec2 point{0}, normal{0};
        float fraction = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            Shape2D* s = world->ShapeOf(f);
            // Returning -1 makes Box2D skip this fixture and go on with the ray unchanged.
            if (!s || !mask.Contains(s->collider->Owner().Layer())) return -1;
            best = s;
            point = ToVec2(p);
            normal = ToVec2(n);
            fraction = frac;
            // Cuts the ray at this hit, so later reports can only be nearer and the last one kept
            // is the nearest.
            return frac;
        }
    } cast;
    cast.world = this;
    cast.mask = mask;
    const float reach = std::min(maxDistance, 1e5f);
    m_world->RayCast(&cast, ToB2(origin), ToB2(origin + d * reach));
    if (!cast.best) return false;
    hit.point = cast.point;
    hit.normal = cast.normal;
    // The fraction is relative to the capped reach: with direction (0, 2) and maxDistance 10, the
    // ray ends 10 m up, and a fraction of 0.25 means 2.5 m.
    hit.distance = cast.fraction * reach;
    hit.collider = Ref<Collider2D>(cast.best->collider);
    return true;
}

}  // namespace engine::physics2d_detail
