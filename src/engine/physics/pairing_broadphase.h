#pragma once
// The broad phase's own search for the pairs of a box that left its slack, through copies of its leaves. Its
// sets' trees grow one leaf at a time and overlap widely, so each search walked much of the city; here the quiet
// leaves stand in a grid of cells and those that moved of late in a small tree. What the search finds, and the
// order in which new pairs join the cache, are the broad phase's own: the order of the pairs is the order of the
// contacts and of the solve.
// Included only by this folder's .cpp files.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::physics_detail {

class PairingBroadphase : public btDbvtBroadphase {
public:
    explicit PairingBroadphase(btOverlappingPairCache* pairs) : btDbvtBroadphase(pairs) {}

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* object,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    /// The broad phase's own box set, with its search through the copies here.
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    /// A proxy's copy of its leaf's box, or a box about it: in the quiet grid, or in the tree of those that moved
    /// of late.
    struct Shade {
        btDbvtProxy* proxy = nullptr;
        btDbvtNode* node = nullptr;  ///< in the stirring tree, unless quiet
        bool quiet = false;
        btDbvtVolume box;        ///< in the grid's cells, when quiet
        uint64_t changedAt = 0;  ///< the pass its copy last changed in
    };
    /// A quiet leaf in a cell of the grid, with its copy's box beside it: a search reads the cell alone.
    struct Entry {
        btDbvtVolume box;
        btDbvtProxy* proxy = nullptr;
    };
    using CellKey = uint64_t;
    struct CellSpan {
        int32_t x0, z0, x1, z1;
    };
    static CellSpan SpanOf(const btDbvtVolume& box);
    static CellKey KeyOf(int32_t x, int32_t z);
    Shade* ShadeOf(const btBroadphaseProxy& proxy);
    /// Copies the proxy's leaf again when it left its copy's box.
    void Refresh(btDbvtProxy& proxy);
    /// Moves the copies that stood still long enough to the quiet grid.
    void SettleQuiet();
    void AddQuiet(Shade& shade);
    void RemoveQuiet(Shade& shade);
    /// The search of the broad phase's own sets for a proxy whose leaf changed: every overlap counted, the new
    /// pairs added in the order its walk would meet them.
    void FindPairs(btDbvtProxy& proxy);
    void CollectStirring(const btDbvtVolume& box, const btDbvtProxy& self);
    void CollectQuiet(const btDbvtVolume& box, const btDbvtProxy& self);
    void Consider(btDbvtProxy* other, const btDbvtVolume& box, const btDbvtProxy& self);

    btDbvt m_stirring;
    std::unordered_map<CellKey, std::vector<Entry>> m_cells;
    std::vector<Entry> m_huge;    ///< quiet leaves too wide for the grid's cells
    std::vector<Shade> m_shades;  ///< by the slot each object keeps as its third index
    std::vector<int> m_freeShades;
    uint64_t m_pass = 0;
    std::vector<btDbvtProxy*> m_staging;  ///< the stage lists' proxies before a pass, which may move them
    std::vector<btDbvtProxy*> m_found, m_new;
    std::vector<const btDbvtNode*> m_stack;
};

}  // namespace engine::physics_detail
