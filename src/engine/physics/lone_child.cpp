/*
 * Replaces Bullet's compound collision algorithms for pairs in which each compound has a single
 * plain child, and hands other compound pairs to the configuration's own algorithms.
 * RouteLoneChildCompounds registers create functions with the dispatcher, which calls them to
 * build one algorithm object for a pair. At each processCollision that object checks the child
 * count and the compound's revision, refreshes old contact points, tests boxes from coarse to
 * exact and then runs the child's algorithm. That algorithm is kept between steps for contacts but
 * made and freed on the spot for queries with a reach.
 */
#include "engine/physics/lone_child.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <array>

namespace engine::physics_detail {
namespace {

// Undoes a placement new in the dispatcher's memory: the destructor runs by hand, then the block
// goes back, so a plain delete would be wrong here. The pointer is taken by reference and cleared,
// which makes a second call harmless and lets callers test it for null.
void Free(btCollisionAlgorithm*& algorithm, btDispatcher& dispatcher) {
    if (!algorithm) return;
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    algorithm = nullptr;
}

// The cast is unchecked, so the wrapper's shape must already be known to be a compound. The create
// functions ensure it, as they are registered just for pairs with a compound on that side.
const btCompoundShape& CompoundOf(const btCollisionObjectWrapper& w) {
    return *static_cast<const btCompoundShape*>(w.getCollisionShape());
}

/// The one child of a compound with its tree, or none: a compound of several children or a nested one takes the
/// configuration's own algorithm.
const btCollisionShape* SoleChild(const btCompoundShape& compound) {
    // The tree is required because both box tests read the child's leaf from its root. With one
    // child the root is that leaf.
    if (compound.getNumChildShapes() != 1 || !compound.getDynamicAabbTree()) return nullptr;
    const btCollisionShape* child = compound.getChildShape(0);
    return child->isCompound() ? nullptr : child;
}

// The distance at which a closest point query still wants an answer, as a margin for boxes. With a
// threshold of zero it widens nothing.
btVector3 Reach(const btManifoldResult& out) {
    const btScalar r = out.m_closestPointDistanceThreshold;
    return {r, r, r};
}

/// Last step's points moved with their bodies, and dropped once they separate; the solver reads them before the new
/// ones are found.
void RefreshPoints(btCollisionAlgorithm& algorithm, btManifoldArray& manifolds, btManifoldResult& out) {
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        if (!manifolds[i]->getNumContacts()) continue;
        // refreshContactPoints works on the manifold set in the result, so each one is set in
        // turn. It is cleared afterwards so that the child's algorithm doesn't start with a
        // manifold left over from here.
        out.setPersistentManifold(manifolds[i]);
        out.refreshContactPoints();
        out.setPersistentManifold(nullptr);
    }
    manifolds.resize(0);
}

struct Box {
    btVector3 min, max;
};

Box BoxOf(const btCollisionShape& shape, const btTransform& at) {
    Box b;
    shape.getAabb(at, b.min, b.max);
    return b;
}

/// Holds what the compound algorithms share: the general algorithm a pair falls back to while a compound has other
/// than one child, the child's own algorithm, and the compound's revisions it was made for.
class LoneChildBase : public btCollisionAlgorithm {
protected:
    LoneChildBase(const btCollisionAlgorithmConstructionInfo& ci, btCollisionAlgorithmCreateFunc& general)
        : btCollisionAlgorithm(ci), m_manifold(ci.m_manifold), m_generalFunc(general) {}

    ~LoneChildBase() override {
        Free(m_child, *m_dispatcher);
        Free(m_general, *m_dispatcher);
    }

    /// The general algorithm takes the pair over; the child's algorithm goes, as the general one drops its
    /// children when the compound changes.
    void ProcessGenerally(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* out) {
        // Without this the pair would report the child's old manifolds next to those the general
        // algorithm finds for the same contact.
        Free(m_child, *m_dispatcher);
        if (!m_general) {
            btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 0);
            // The general algorithm gets the manifold this pair was created with, just as if the
            // dispatcher had made it directly.
            ci.m_manifold = m_manifold;
            m_general = m_generalFunc.CreateCollisionAlgorithm(ci, body0, body1);
        }
        m_general->processCollision(body0, body1, info, out);
    }

    /// Back to one child: what the general algorithm held goes, as when the compound changed under it.
    void LeaveGeneral() { Free(m_general, *m_dispatcher); }

    // Gives the algorithm for the two wrappers and tells through `temporary` who owns it. A
    // temporary one belongs to the caller and must go to Done after use; the other stays in
    // m_child. The kept one was chosen for the shape types of its first call, so it must be freed
    // whenever a child may have been replaced.
    btCollisionAlgorithm* ChildAlgorithm(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                                         const btManifoldResult& out, bool& temporary) {
        // A query with a reach works out closest points with an algorithm of its own, as the compounds do.
        temporary = out.m_closestPointDistanceThreshold > 0;
        if (temporary) return m_dispatcher->findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
        if (!m_child) m_child = m_dispatcher->findAlgorithm(&a, &b, m_manifold, BT_CONTACT_POINT_ALGORITHMS);
        return m_child;
    }

    void Done(btCollisionAlgorithm* algorithm, bool temporary) {
        if (temporary) Free(algorithm, *m_dispatcher);
    }

public:
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1, const btDispatcherInfo& info,
                                   btManifoldResult* out) override {
        // Whichever algorithm holds the pair answers. With neither, 1 stands for the whole step
        // passing without a hit.
        if (m_general) return m_general->calculateTimeOfImpact(body0, body1, info, out);
        return m_child ? m_child->calculateTimeOfImpact(body0, body1, info, out) : btScalar(1);
    }

    // Appends to the list without clearing it, as the dispatcher's callers expect. Leaving a
    // manifold out here would hide its contacts from the solver.
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (m_general) m_general->getAllContactManifolds(manifolds);
        if (m_child) m_child->getAllContactManifolds(manifolds);
    }

protected:
    btPersistentManifold* m_manifold;
    btCollisionAlgorithmCreateFunc& m_generalFunc;
    btCollisionAlgorithm* m_general = nullptr;
    btCollisionAlgorithm* m_child = nullptr;
    // Scratch list for RefreshPoints, a member so that its storage is reused from step to step. It
    // counts towards the object size, as does each further field, and the assertions below limit
    // that size to the pool's blocks.
    btManifoldArray m_manifolds;
};

/// A compound against a shape that is none.
class CompoundAgainstShape final : public LoneChildBase {
public:
    CompoundAgainstShape(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper& own,
                         bool swapped, btCollisionAlgorithmCreateFunc& general)
        : LoneChildBase(ci, general), m_swapped(swapped), m_revision(CompoundOf(own).getUpdateRevision()) {}

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        // The bodies come in the dispatcher's order; from here on `own` is the compound's side
        // whatever that order is.
        const btCollisionObjectWrapper& own = m_swapped ? *body1 : *body0;
        const btCollisionObjectWrapper& other = m_swapped ? *body0 : *body1;
        const btCompoundShape& compound = CompoundOf(own);
        const btCollisionShape* child = SoleChild(compound);
        if (!child) {
            ProcessGenerally(body0, body1, info, out);
            // Recorded here too, so that the revision is up to date when the compound gets back to
            // one child.
            m_revision = compound.getUpdateRevision();
            return;
        }
        LeaveGeneral();
        // The count alone can't show that the child was swapped for another. Removing one child
        // and adding a new one leaves the count at 1 but raises the revision by two, and the kept
        // algorithm may not suit the new shape's type.
        if (compound.getUpdateRevision() != m_revision) {
            Free(m_child, *m_dispatcher);
            m_revision = compound.getUpdateRevision();
        }
        if (m_child) RefreshPoints(*m_child, m_manifolds, *out);

        const btTransform childAt = own.getWorldTransform() * compound.getChildTransform(0);
        // Each box once: the compound algorithm works both out again for its last test.
        Box childBox, otherBox;
        bool boxed = false;
        // Worked out on demand: a pair that fails the tree test and holds no algorithm needs
        // neither box.
        auto boxes = [&] {
            if (boxed) return;
            childBox = BoxOf(*child, childAt);
            otherBox = BoxOf(*other.getCollisionShape(), other.getWorldTransform());
            boxed = true;
        };
        // The cheap test in the compound's frame comes first, then the user's callback, which can
        // refuse the pair, and last the exact boxes in world space. Changing the order would
        // change which pairs the callback gets to see.
        if (MeetInCompound(own, compound, other, *out) &&
            (!gCompoundChildShapePairCallback || gCompoundChildShapePairCallback(other.getCollisionShape(), child))) {
            boxes();
            if (TestAabbAgainstAabb2(childBox.min - Reach(*out), childBox.max + Reach(*out), otherBox.min,
                                     otherBox.max))
                ProcessChild(own, *child, childAt, other, info, *out);
        }
        // Read after ProcessChild, which may just have made the algorithm. A query with a reach
        // uses a temporary one and leaves this null unless contacts had set it before.
        if (!m_child) return;
        // The child's points go once the boxes separate, not counting the query's reach.
        boxes();
        if (!TestAabbAgainstAabb2(childBox.min, childBox.max, otherBox.min, otherBox.max)) Free(m_child, *m_dispatcher);
    }

private:
    /// The compound's tree test, in its own frame, against the leaf box it keeps of its child.
    static bool MeetInCompound(const btCollisionObjectWrapper& own, const btCompoundShape& compound,
                               const btCollisionObjectWrapper& other, const btManifoldResult& out) {
        const btDbvtNode* leaf = compound.getDynamicAabbTree()->m_root;
        if (!leaf) return false;
        // With the compound at x = 10 and the other shape at x = 12, both unrotated, the other's
        // box is built around x = 2, where it can be compared with the leaf's box without moving
        // the leaf.
        const btTransform otherInCompound = own.getWorldTransform().inverse() * other.getWorldTransform();
        btVector3 min, max;
        other.getCollisionShape()->getAabb(otherInCompound, min, max);
        min -= Reach(out);
        max += Reach(out);
        const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
        return Intersect(leaf->volume, bounds);
    }

    void ProcessChild(const btCollisionObjectWrapper& own, const btCollisionShape& child, const btTransform& childAt,
                      const btCollisionObjectWrapper& other, const btDispatcherInfo& info, btManifoldResult& out) {
        const btCompoundShape& compound = CompoundOf(own);
        btTransform preTransform = compound.getChildTransform(0);
        // The wrapper's own offset is combined with the child's, so that an algorithm reading
        // m_preTransform sees both.
        if (own.m_preTransform) preTransform = preTransform * (*own.m_preTransform);
        // Lives on this stack frame and is lent to the result below, which is why the result's own
        // wrapper has to be put back before returning.
        const btCollisionObjectWrapper childWrap(&own, &child, own.getCollisionObject(), childAt, preTransform, -1, 0);
        bool temporary = false;
        // The child always comes first, whichever side the compound is on: the algorithm found and its sums are
        // then the compound algorithm's own.
        btCollisionAlgorithm* algorithm = ChildAlgorithm(childWrap, other, out, temporary);
        // Asked of the result itself, not of m_swapped: the result has its own order of bodies,
        // and the child's wrapper must replace the one for the same collision object, or points
        // would be credited to the wrong body.
        const bool first = out.getBody0Internal() == own.getCollisionObject();
        const btCollisionObjectWrapper* kept = first ? out.getBody0Wrap() : out.getBody1Wrap();
        if (first) {
            out.setBody0Wrap(&childWrap);
            // Contacts are reported with child index 0, the only one there is, and no part.
            out.setShapeIdentifiersA(-1, 0);
        } else {
            out.setBody1Wrap(&childWrap);
            out.setShapeIdentifiersB(-1, 0);
        }
        algorithm->processCollision(&childWrap, &other, info, &out);
        if (first)
            out.setBody0Wrap(kept);
        else
            out.setBody1Wrap(kept);
        // The algorithm goes after its last use; for a kept one this does nothing.
        Done(algorithm, temporary);
    }

    // Set when the compound is the second body of the pair, and fixed for the life of the
    // algorithm.
    bool m_swapped;
    int m_revision;
};

/// Two compounds.
class CompoundAgainstCompound final : public LoneChildBase {
public:
    CompoundAgainstCompound(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper& body0,
                            const btCollisionObjectWrapper& body1, btCollisionAlgorithmCreateFunc& general)
        : LoneChildBase(ci, general),
          m_revision0(CompoundOf(body0).getUpdateRevision()),
          m_revision1(CompoundOf(body1).getUpdateRevision()) {}

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        const btCompoundShape& compound0 = CompoundOf(*body0);
        const btCompoundShape& compound1 = CompoundOf(*body1);
        const btCollisionShape* child0 = SoleChild(compound0);
        const btCollisionShape* child1 = SoleChild(compound1);
        // One compound with several children is enough to send the whole pair to the general
        // algorithm.
        if (!child0 || !child1) {
            ProcessGenerally(body0, body1, info, out);
            m_revision0 = compound0.getUpdateRevision();
            m_revision1 = compound1.getUpdateRevision();
            return;
        }
        LeaveGeneral();
        // The kept algorithm was chosen for both children together, so a change on either side
        // discards it.
        if (compound0.getUpdateRevision() != m_revision0 || compound1.getUpdateRevision() != m_revision1) {
            Free(m_child, *m_dispatcher);
            m_revision0 = compound0.getUpdateRevision();
            m_revision1 = compound1.getUpdateRevision();
        }
        if (m_child) RefreshPoints(*m_child, m_manifolds, *out);

        const btDbvtNode* leaf0 = compound0.getDynamicAabbTree()->m_root;
        const btDbvtNode* leaf1 = compound1.getDynamicAabbTree()->m_root;
        if (!leaf0 || !leaf1) return;
        const btTransform at0 = body0->getWorldTransform() * compound0.getChildTransform(0);
        const btTransform at1 = body1->getWorldTransform() * compound1.getChildTransform(0);
        Box box0, box1;
        bool boxed = false;
        auto boxes = [&] {
            if (boxed) return;
            box0 = BoxOf(*child0, at0);
            box1 = BoxOf(*child1, at1);
            boxed = true;
        };
        // Carries the second compound's frame into the first's, so that just one of the two leaf
        // boxes has to be transformed.
        const btTransform oneInZero = body0->getWorldTransform().inverse() * body1->getWorldTransform();
        if (LeavesMeet(leaf0->volume, leaf1->volume, oneInZero, *out)) {
            boxes();
            // The reach widens one box alone, so it counts once: with a reach of 0.1, boxes 0.15
            // apart are not processed.
            if ((!gCompoundCompoundChildShapePairCallback || gCompoundCompoundChildShapePairCallback(child0, child1)) &&
                TestAabbAgainstAabb2(box0.min - Reach(*out), box0.max + Reach(*out), box1.min, box1.max))
                ProcessChildren(*body0, *child0, at0, *body1, *child1, at1, info, *out);
        }
        if (!m_child) return;
        boxes();
        // Here both boxes are widened, so the kept algorithm outlasts the test above: with a reach
        // of 0.1 it stays until the boxes are more than 0.2 apart.
        if (!TestAabbAgainstAabb2(box0.min - Reach(*out), box0.max + Reach(*out), box1.min - Reach(*out),
                                  box1.max + Reach(*out)))
            Free(m_child, *m_dispatcher);
    }

private:
    /// The compounds' tree test: the second leaf's box carried into the first compound's frame.
    static bool LeavesMeet(const btDbvtAabbMm& a, const btDbvtAabbMm& b, const btTransform& bInA,
                           const btManifoldResult& out) {
        btVector3 min, max;
        // The result encloses the turned box and so can be larger than it: half extents of 1
        // turned by 45 degrees about z reach about 1.41 along x and y. It may let through pairs
        // that the world boxes then reject, so passing here is not enough.
        btTransformAabb(b.Mins(), b.Maxs(), 0.f, bInA, min, max);
        min -= Reach(out);
        max += Reach(out);
        const btDbvtAabbMm moved = btDbvtAabbMm::FromMM(min, max);
        return Intersect(a, moved);
    }

    void ProcessChildren(const btCollisionObjectWrapper& body0, const btCollisionShape& child0, const btTransform& at0,
                         const btCollisionObjectWrapper& body1, const btCollisionShape& child1, const btTransform& at1,
                         const btDispatcherInfo& info, btManifoldResult& out) {
        // Both wrappers live on this stack frame. The result borrows them during the child's run
        // and gets its former ones back before they go out of scope.
        const btCollisionObjectWrapper wrap0(&body0, &child0, body0.getCollisionObject(), at0, -1, 0);
        const btCollisionObjectWrapper wrap1(&body1, &child1, body1.getCollisionObject(), at1, -1, 0);
        bool temporary = false;
        btCollisionAlgorithm* algorithm = ChildAlgorithm(wrap0, wrap1, out, temporary);
        const btCollisionObjectWrapper* kept0 = out.getBody0Wrap();
        const btCollisionObjectWrapper* kept1 = out.getBody1Wrap();
        out.setBody0Wrap(&wrap0);
        out.setBody1Wrap(&wrap1);
        out.setShapeIdentifiersA(-1, 0);
        out.setShapeIdentifiersB(-1, 0);
        algorithm->processCollision(&wrap0, &wrap1, info, &out);
        out.setBody0Wrap(kept0);
        out.setBody1Wrap(kept1);
        Done(algorithm, temporary);
    }

    int m_revision0;
    int m_revision1;
};

// The dispatcher's pool hands out blocks as large as the largest algorithm of the configuration.
static_assert(sizeof(CompoundAgainstShape) <= sizeof(btCompoundCollisionAlgorithm));
static_assert(sizeof(CompoundAgainstCompound) <= sizeof(btCompoundCompoundCollisionAlgorithm));

// What the dispatcher calls to make a pair's algorithm. `general` belongs to the configuration and
// is passed on by reference, so it must stay alive as long as the algorithms made here.
struct LoneChildCreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* general = nullptr;
    bool bothCompounds = false;

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        if (bothCompounds) {
            // The block comes from the dispatcher and the object is built in place, since the
            // dispatcher later destroys it and takes the block back in two separate steps.
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundAgainstCompound));
            return new (memory) CompoundAgainstCompound(ci, *body0, *body1, *general);
        }
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundAgainstShape));
        // The constructor reads the compound's revision, so it must get the compound's wrapper:
        // the second body when swapped.
        return new (memory) CompoundAgainstShape(ci, m_swapped ? *body1 : *body0, m_swapped, *general);
    }
};

/// One function for each pair of shape types with a compound in it, and for each of the dispatcher's two tables.
struct RouteTable {
    std::array<LoneChildCreateFunc, MAX_BROADPHASE_COLLISION_TYPES> compoundFirst;
    // Indexed by the other shape's type. The entry for a compound stays without a general
    // function, because Route registers that pair through compoundFirst.
    std::array<LoneChildCreateFunc, MAX_BROADPHASE_COLLISION_TYPES> compoundSecond;
};

}  // namespace

// Contacts and closest points have separate tables because the configuration may give a different
// general function for each.
struct LoneChildRoutes {
    RouteTable contacts;
    RouteTable closest;
};

// Defined here, where LoneChildRoutes is complete; the header only declares it, and deleting it
// there would not run its destructor properly.
void LoneChildRoutesDeleter::operator()(LoneChildRoutes* routes) const { delete routes; }

namespace {

template <class GeneralOf, class Register>
void Route(RouteTable& table, GeneralOf generalOf, Register registerFunc) {
    constexpr int compound = COMPOUND_SHAPE_PROXYTYPE;
    for (int type = 0; type < MAX_BROADPHASE_COLLISION_TYPES; ++type) {
        LoneChildCreateFunc& first = table.compoundFirst[type];
        // Read from the configuration and not from the dispatcher, so the fallback can't turn out
        // to be the very function being registered, which would call itself without end.
        first.general = generalOf(compound, type);
        first.bothCompounds = type == compound;
        registerFunc(compound, type, &first);
        // The pair of two compounds is already registered. Going on would replace that entry with
        // one whose bothCompounds is false, and the second compound would be treated as a plain
        // shape.
        if (type == compound) continue;
        LoneChildCreateFunc& second = table.compoundSecond[type];
        second.general = generalOf(type, compound);
        // Tells CreateCollisionAlgorithm that the compound is the second body. For a sphere,
        // (compound, sphere) is registered unswapped and (sphere, compound) swapped.
        second.m_swapped = true;
        registerFunc(type, compound, &second);
    }
}

}  // namespace

LoneChildRoutesPtr RouteLoneChildCompounds(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config) {
    // The dispatcher keeps the addresses of the functions inside, so they live on the heap: moving
    // the returned pointer leaves them where they are, while copying the tables elsewhere would
    // not carry the registration along.
    LoneChildRoutesPtr routes(new LoneChildRoutes);
    Route(
        routes->contacts, [&](int a, int b) { return config.getCollisionAlgorithmCreateFunc(a, b); },
        [&](int a, int b, btCollisionAlgorithmCreateFunc* f) { dispatcher.registerCollisionCreateFunc(a, b, f); });
    Route(
        routes->closest, [&](int a, int b) { return config.getClosestPointsAlgorithmCreateFunc(a, b); },
        [&](int a, int b, btCollisionAlgorithmCreateFunc* f) { dispatcher.registerClosestPointsCreateFunc(a, b, f); });
    return routes;
}

}  // namespace engine::physics_detail
