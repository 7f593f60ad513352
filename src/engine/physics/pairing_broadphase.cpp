#include "engine/physics/pairing_broadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics_detail {

namespace {

constexpr uint64_t kQuietPasses = 32;  ///< passes a leaf stays as it is before it counts as quiet
constexpr uint64_t kSettleEvery = 16;  ///< passes between two looks for quiet leaves
constexpr btScalar kCellSize = 8;      ///< metres, across the ground
/// Cells a quiet leaf may span along each axis before it is kept apart in a list of its own.
constexpr int32_t kWidestSpan = 16;
/// Metres a copy's box is grown by, so that a leaf moving a little keeps its copy: only the leaf's own box decides.
constexpr btScalar kShadeSlack = 0.5f;

// The broad phase's stage lists, as it keeps them.
void ListRemove(btDbvtProxy* item, btDbvtProxy*& list) {
    if (item->links[0])
        item->links[0]->links[1] = item->links[1];
    else
        list = item->links[1];
    if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

void ListAppend(btDbvtProxy* item, btDbvtProxy*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list) list->links[0] = item;
    list = item;
}

int Depth(const btDbvtNode* n) {
    int depth = 0;
    for (; n->parent; n = n->parent) ++depth;
    return depth;
}

/// Whether the broad phase's walk of a tree, which takes a node's second child first, meets leaf a before leaf b.
bool WalkedBefore(const btDbvtNode* a, const btDbvtNode* b) {
    int da = Depth(a), db = Depth(b);
    for (; da > db; --da) a = a->parent;
    for (; db > da; --db) b = b->parent;
    while (a->parent != b->parent) {
        a = a->parent;
        b = b->parent;
    }
    return a->parent->childs[1] == a;
}

/// A pair's proxies as the broad phase hands them to the cache.
std::pair<btDbvtProxy*, btDbvtProxy*> InIdOrder(btDbvtProxy* a, btDbvtProxy* b) {
    if (a->m_uniqueId > b->m_uniqueId) std::swap(a, b);
    return {a, b};
}

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

}  // namespace

btBroadphaseProxy* PairingBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                  void* object, int group, int mask, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(
        btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, object, group, mask, dispatcher));
    int slot = int(m_shades.size());
    if (!m_freeShades.empty()) {
        slot = m_freeShades.back();
        m_freeShades.pop_back();
    } else {
        m_shades.emplace_back();
    }
    m_shades[slot] = {proxy, m_stirring.insert(proxy->leaf->volume, proxy), false, proxy->leaf->volume, m_pass};
    // The object's third index, which nothing else uses, leads to its copy.
    ObjectOf(*proxy).setUserIndex3(slot);
    return proxy;
}

void PairingBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (Shade* shade = ShadeOf(*proxy)) {
        if (shade->quiet)
            RemoveQuiet(*shade);
        else
            m_stirring.remove(shade->node);
        *shade = {};
        m_freeShades.push_back(ObjectOf(*proxy).getUserIndex3());
        ObjectOf(*proxy).setUserIndex3(-1);
    }
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

PairingBroadphase::Shade* PairingBroadphase::ShadeOf(const btBroadphaseProxy& proxy) {
    const int slot = ObjectOf(proxy).getUserIndex3();
    return slot >= 0 && slot < int(m_shades.size()) && m_shades[slot].proxy == &proxy ? &m_shades[slot] : nullptr;
}

void PairingBroadphase::Refresh(btDbvtProxy& proxy) {
    Shade* shade = ShadeOf(proxy);
    if (!shade || (shade->quiet ? shade->box : shade->node->volume).Contain(proxy.leaf->volume)) return;
    btDbvtVolume volume = proxy.leaf->volume;
    volume.Expand(btVector3(kShadeSlack, kShadeSlack, kShadeSlack));
    if (shade->quiet) {
        RemoveQuiet(*shade);
        shade->node = m_stirring.insert(volume, &proxy);
    } else {
        m_stirring.update(shade->node, volume);
    }
    shade->changedAt = m_pass;
}

PairingBroadphase::CellSpan PairingBroadphase::SpanOf(const btDbvtVolume& box) {
    auto cell = [](btScalar at) {
        return std::isfinite(at) ? int32_t(std::floor(std::clamp(at / kCellSize, -1e9f, 1e9f))) : 0;
    };
    return {cell(box.Mins().x()), cell(box.Mins().z()), cell(box.Maxs().x()), cell(box.Maxs().z())};
}

PairingBroadphase::CellKey PairingBroadphase::KeyOf(int32_t x, int32_t z) {
    return (CellKey(uint32_t(x)) << 32) | uint32_t(z);
}

void PairingBroadphase::AddQuiet(Shade& shade) {
    shade.box = shade.node->volume;
    m_stirring.remove(shade.node);
    shade.node = nullptr;
    shade.quiet = true;
    const CellSpan span = SpanOf(shade.box);
    if (span.x1 - span.x0 >= kWidestSpan || span.z1 - span.z0 >= kWidestSpan) {
        m_huge.push_back({shade.box, shade.proxy});
        return;
    }
    for (int32_t x = span.x0; x <= span.x1; ++x)
        for (int32_t z = span.z0; z <= span.z1; ++z) m_cells[KeyOf(x, z)].push_back({shade.box, shade.proxy});
}

void PairingBroadphase::RemoveQuiet(Shade& shade) {
    auto drop = [&](std::vector<Entry>& entries) {
        auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.proxy == shade.proxy; });
        if (at == entries.end()) return;
        *at = entries.back();
        entries.pop_back();
    };
    shade.quiet = false;
    const CellSpan span = SpanOf(shade.box);
    if (span.x1 - span.x0 >= kWidestSpan || span.z1 - span.z0 >= kWidestSpan) {
        drop(m_huge);
        return;
    }
    for (int32_t x = span.x0; x <= span.x1; ++x)
        for (int32_t z = span.z0; z <= span.z1; ++z) {
            auto it = m_cells.find(KeyOf(x, z));
            if (it == m_cells.end()) continue;
            drop(it->second);
            if (it->second.empty()) m_cells.erase(it);
        }
}

void PairingBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher*) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    btDbvtVolume aabb = btDbvtVolume::FromMM(aabbMin, aabbMax);
    bool search = false;
    if (proxy->stage == STAGECOUNT) {
        // From the fixed set to the moving one.
        m_sets[1].remove(proxy->leaf);
        proxy->leaf = m_sets[0].insert(aabb, proxy);
        search = true;
    } else {
        ++m_updates_call;
        if (Intersect(proxy->leaf->volume, aabb)) {
            const btVector3 delta = aabbMin - proxy->m_aabbMin;
            btVector3 velocity(((proxy->m_aabbMax - proxy->m_aabbMin) / 2) * m_prediction);
            for (int i = 0; i < 3; ++i)
                if (delta[i] < 0) velocity[i] = -velocity[i];
            if (m_sets[0].update(proxy->leaf, aabb, velocity, gDbvtMargin)) {
                ++m_updates_done;
                search = true;
            }
        } else {
            // Put somewhere else altogether.
            m_sets[0].update(proxy->leaf, aabb);
            ++m_updates_done;
            search = true;
        }
    }
    ListRemove(proxy, m_stageRoots[proxy->stage]);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    proxy->stage = m_stageCurrent;
    ListAppend(proxy, m_stageRoots[m_stageCurrent]);
    if (!search) return;
    m_needcleanup = true;
    Refresh(*proxy);
    if (!m_deferedcollide) FindPairs(*proxy);
}

void PairingBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // The pass moves the moving set's proxies that stood still long enough to the fixed set, each with its exact
    // box as its leaf.
    m_staging.clear();
    for (int stage = 0; stage < STAGECOUNT; ++stage)
        for (btDbvtProxy* proxy = m_stageRoots[stage]; proxy; proxy = proxy->links[1]) m_staging.push_back(proxy);
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    for (btDbvtProxy* proxy : m_staging) Refresh(*proxy);
    m_stirring.optimizeIncremental(1);
    ++m_pass;
    if (m_pass % kSettleEvery == 0) SettleQuiet();
}

void PairingBroadphase::SettleQuiet() {
    for (Shade& shade : m_shades)
        if (shade.proxy && !shade.quiet && shade.changedAt + kQuietPasses <= m_pass) AddQuiet(shade);
}

void PairingBroadphase::Consider(btDbvtProxy* other, const btDbvtVolume& box, const btDbvtProxy& self) {
    // The copy's box only narrows the search: the leaf's own box is the broad phase's.
    if (other != &self && Intersect(other->leaf->volume, box)) m_found.push_back(other);
}

void PairingBroadphase::CollectStirring(const btDbvtVolume& box, const btDbvtProxy& self) {
    if (!m_stirring.m_root) return;
    m_stack.assign(1, m_stirring.m_root);
    while (!m_stack.empty()) {
        const btDbvtNode* node = m_stack.back();
        m_stack.pop_back();
        if (!Intersect(node->volume, box)) continue;
        if (node->isinternal()) {
            m_stack.push_back(node->childs[0]);
            m_stack.push_back(node->childs[1]);
        } else {
            Consider(static_cast<btDbvtProxy*>(node->data), box, self);
        }
    }
}

void PairingBroadphase::CollectQuiet(const btDbvtVolume& box, const btDbvtProxy& self) {
    for (const Entry& e : m_huge)
        if (Intersect(e.box, box)) Consider(e.proxy, box, self);
    if (m_cells.empty()) return;
    const CellSpan span = SpanOf(box);
    for (int32_t x = span.x0; x <= span.x1; ++x)
        for (int32_t z = span.z0; z <= span.z1; ++z) {
            auto it = m_cells.find(KeyOf(x, z));
            if (it == m_cells.end()) continue;
            for (const Entry& e : it->second) {
                if (!Intersect(e.box, box)) continue;
                // A leaf over several of the cells searched is taken in the first of them alone.
                const CellSpan of = SpanOf(e.box);
                if (x == std::max(of.x0, span.x0) && z == std::max(of.z0, span.z0)) Consider(e.proxy, box, self);
            }
        }
}

void PairingBroadphase::FindPairs(btDbvtProxy& proxy) {
    const btDbvtVolume box = proxy.leaf->volume;
    m_found.clear();
    CollectQuiet(box, proxy);
    CollectStirring(box, proxy);
    // Every overlap counts, new or not: the pass cleans at least as many pairs up.
    m_newpairs += int(m_found.size());
    // A pair already held, or one the filter refuses, is left as it is.
    m_new.clear();
    for (btDbvtProxy* other : m_found) {
        auto [a, b] = InIdOrder(other, &proxy);
        if (m_paircache->needsBroadphaseCollision(a, b) && !m_paircache->findPair(a, b)) m_new.push_back(other);
    }
    // The fixed set is searched first, then the moving one.
    std::sort(m_new.begin(), m_new.end(), [](const btDbvtProxy* a, const btDbvtProxy* b) {
        const bool fixedA = a->stage == STAGECOUNT, fixedB = b->stage == STAGECOUNT;
        return fixedA != fixedB ? fixedA : WalkedBefore(a->leaf, b->leaf);
    });
    for (btDbvtProxy* other : m_new) {
        auto [a, b] = InIdOrder(other, &proxy);
        m_paircache->addOverlappingPair(a, b);
    }
}

}  // namespace engine::physics_detail
