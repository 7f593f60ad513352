// The pairing broad phase beside the broad phase it searches for: fed the same boxes, step by step, both must
// hold the same pairs in the same order, as the order of the pairs is the order of the contacts and the solve.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/pairing_broadphase.h"

namespace test {
namespace {

/// Refuses the pairs of two boxes whose numbers are both multiples of five, as the layer table refuses some.
class SomePairsRefused : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return !(Number(a) % 5 == 0 && Number(b) % 5 == 0);
    }
    static int Number(const btBroadphaseProxy* p) {
        return static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex();
    }
};

/// One broad phase with its own cache and objects.
struct Side {
    std::unique_ptr<btHashedOverlappingPairCache> pairs = std::make_unique<btHashedOverlappingPairCache>();
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btBroadphaseProxy*> proxies;
    SomePairsRefused filter;

    explicit Side(bool pairing) {
        pairs->setOverlapFilterCallback(&filter);
        broadphase = pairing ? std::make_unique<engine::physics_detail::PairingBroadphase>(pairs.get())
                             : std::make_unique<btDbvtBroadphase>(pairs.get());
    }
    ~Side() {
        for (btBroadphaseProxy* p : proxies)
            if (p) broadphase->destroyProxy(p, nullptr);
    }
    void Create(int n, const btVector3& lo, const btVector3& hi) {
        auto o = std::make_unique<btCollisionObject>();
        o->setUserIndex(n);
        proxies.push_back(broadphase->createProxy(lo, hi, BOX_SHAPE_PROXYTYPE, o.get(), 1, -1, nullptr));
        objects.push_back(std::move(o));
    }
    void Destroy(int n) {
        broadphase->destroyProxy(proxies[n], nullptr);
        proxies[n] = nullptr;
    }
    /// The pairs by the boxes' numbers, in the cache's order.
    std::vector<std::pair<int, int>> Pairs() const {
        std::vector<std::pair<int, int>> out;
        const btBroadphasePairArray& all = pairs->getOverlappingPairArray();
        for (int i = 0; i < all.size(); ++i)
            out.emplace_back(SomePairsRefused::Number(all[i].m_pProxy0), SomePairsRefused::Number(all[i].m_pProxy1));
        return out;
    }
};

/// A small fixed sequence of numbers, the same on every machine.
struct Draw {
    uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct Mover {
    btVector3 at, velocity, half;
    int restUntil = 0;  ///< the step it stands still until, long enough to count as settled
};

TEST(PairingBroadphase, HoldsTheBroadPhasesOwnPairsInItsOwnOrder) {
    Side plain(false), pairing(true);
    Side* sides[] = {&plain, &pairing};
    Draw draw;
    auto create = [&](int n, const btVector3& lo, const btVector3& hi) {
        for (Side* s : sides) s->Create(n, lo, hi);
    };
    // A city: kerbs and walls, blocks and roads, and a few volumes as wide as the map.
    int next = 0;
    for (; next < 400; ++next) {
        const float size = next % 40 == 0 ? 600.0f : next % 7 == 0 ? draw.Between(30, 150) : draw.Between(0.3f, 8);
        const btVector3 c(draw.Between(-100, 100), draw.Between(-2, 6), draw.Between(-100, 100));
        const btVector3 half(size * 0.5f, draw.Between(0.2f, 4), size * draw.Between(0.1f, 0.5f));
        create(next, c - half, c + half);
    }
    // People and bones about a square.
    std::vector<std::pair<int, Mover>> movers;
    for (int i = 0; i < 60; ++i, ++next) {
        Mover m{btVector3(draw.Between(-20, 20), draw.Between(0, 3), draw.Between(-20, 20)),
                btVector3(draw.Between(-4, 4), draw.Between(-0.5f, 0.5f), draw.Between(-4, 4)),
                btVector3(draw.Between(0.1f, 0.6f), draw.Between(0.1f, 1), draw.Between(0.1f, 0.6f))};
        create(next, m.at - m.half, m.at + m.half);
        movers.emplace_back(next, m);
    }
    constexpr float kStep = 0.02f;
    for (int step = 0; step < 600; ++step) {
        for (auto& [n, m] : movers) {
            if (!plain.proxies[n] || step < m.restUntil) continue;
            if (draw.Next() < 0.01f) m.restUntil = step + int(draw.Between(40, 120));
            m.at += m.velocity * kStep;
            if (draw.Next() < 0.005f) m.at = btVector3(draw.Between(-60, 60), 1, draw.Between(-60, 60));
            if (m.at.length() > 40) m.velocity = -m.velocity;
            for (Side* s : sides) s->broadphase->setAabb(s->proxies[n], m.at - m.half, m.at + m.half, nullptr);
        }
        // Now and then a box goes and another comes, as a district is stashed and a body is made.
        if (step % 37 == 5) {
            const int gone = int(draw.Next() * float(next));
            if (plain.proxies[gone])
                for (Side* s : sides) s->Destroy(gone);
            const btVector3 c(draw.Between(-30, 30), 1, draw.Between(-30, 30));
            create(next++, c - btVector3(1, 1, 1), c + btVector3(1, 1, 1));
        }
        for (Side* s : sides) s->broadphase->calculateOverlappingPairs(nullptr);
        ASSERT_EQ(plain.Pairs(), pairing.Pairs()) << "step " << step;
    }
    EXPECT_GT(plain.Pairs().size(), 100u);
}

}  // namespace
}  // namespace test
