#pragma once
// The 2D world behind the components. Box2D is only forward-declared here.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics2d/physics2d.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine::physics2d_detail {

struct Body2D {
    Rigidbody2D* rb = nullptr;
    uint64_t serial = 0;
    b2Body* body = nullptr;
    uint64_t poseVersion = ~0ull;
};

struct Shape2D {
    Collider2D* collider = nullptr;
    uint64_t serial = 0;
    Body2D* host = nullptr;     ///< the body it is part of, or null
    b2Body* ownBody = nullptr;  ///< a static body of its own when it has no host
    b2Fixture* fixture = nullptr;
    uint64_t poseVersion = ~0ull;
    bool dirty = true;
};

using PairKey2D = std::pair<uint64_t, uint64_t>;

struct ContactEvent2D {
    bool begin = true;
    PairKey2D key;
    Vec2 normal{0};  ///< points from the first towards the second
    std::vector<Vec2> points;
    Vec2 velocityFirst{0}, velocitySecond{0};
};

class ContactRecorder;

class World2D {
public:
    World2D();
    ~World2D();

    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void AddShape(Collider2D& c);
    void RemoveShape(Collider2D& c);
    void MarkDirty(Collider2D& c);
    void ApplyBodySettings(Body2D& b);

    void Sync();
    void Step(float dt);
    bool Raycast(const Vec2& origin, const Vec2& dir, float maxDistance, LayerMask mask, RaycastHit2D& hit);

    Vec2 gravity{0, -9.81f};
    uint32_t layerMatrix[kLayerCount];
    bool LayersCollide(int a, int b) const { return (layerMatrix[a & 31] >> (b & 31)) & 1u; }
    std::vector<ContactEvent2D> events;  ///< filled by the contact listener during a step
    Shape2D* ShapeOf(const b2Fixture* f) const;

private:
    void BuildFixture(Shape2D& s);
    void DropFixture(Shape2D& s);
    void UpdateMass(Body2D& b);
    void WriteBack();
    void DeliverContacts();
    void DeliverTriggers();
    Shape2D* Alive(uint64_t serial) const;

    std::unique_ptr<b2World> m_world;
    std::unique_ptr<ContactRecorder> m_recorder;
    uint64_t m_nextSerial = 1;
    std::map<uint64_t, std::unique_ptr<Body2D>> m_bodies;
    std::map<uint64_t, std::unique_ptr<Shape2D>> m_shapes;
    std::set<PairKey2D> m_triggerPairs;
    bool m_stepping = false;
};

}  // namespace engine::physics2d_detail
