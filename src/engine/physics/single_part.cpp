/*
 * Collides compounds that hold a single plain part by running that part's own algorithm directly,
 * and passes the other pairs with a compound to the configuration's algorithm.
 * RouteSinglePartCompounds registers a create function for each pair of shape types with a
 * compound in it, and the dispatcher then builds one of two pair algorithms through it. At every
 * processCollision the pair algorithm chooses its path anew, as compounds may gain or lose parts
 * while the pair lives. Between steps it keeps either the part's algorithm or the general one, not
 * both, and frees it through the dispatcher. The dispatcher stores raw pointers to the create
 * functions, so the returned routes must outlive its use of them.
 */
#include "engine/physics/single_part.h"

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

// The algorithms sit in memory handed out by the dispatcher, so the destructor is run by hand and
// the block given back, in place of a delete. The caller's pointer is nulled through the
// reference, which makes a second call do nothing.
void Free(btCollisionAlgorithm*& algorithm, btDispatcher& dispatcher) {
    if (!algorithm) return;
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    algorithm = nullptr;
}

const btCompoundShape& CompoundOf(const btCollisionObjectWrapper& w) {
    return *static_cast<const btCompoundShape*>(w.getCollisionShape());
}

/// The one part of a compound with its tree, or none: a compound of several parts or a nested one takes the
/// configuration's own algorithm.
const btCollisionShape* SolePart(const btCompoundShape& compound) {
    // The tree is required because the pair algorithms read its root as the part's box without
    // asking for the tree again.
    if (compound.getNumChildShapes() != 1 || !compound.getDynamicAabbTree()) return nullptr;
    const btCollisionShape* part = compound.getChildShape(0);
    return part->isCompound() ? nullptr : part;
}

// How far apart shapes may be and still count for this query, as a margin for each axis. With a
// threshold of 0 the boxes stay as they are; with 0.5 a box from 1 to 2 is tested as 0.5 to 2.5.
btVector3 Reach(const btManifoldResult& out) {
    const btScalar r = out.m_closestPointDistanceThreshold;
    return {r, r, r};
}

/// Last step's points moved with their bodies, and dropped once they part; the solver reads them before the new
/// ones are found.
void RefreshPoints(btCollisionAlgorithm& algorithm, btManifoldArray& manifolds, btManifoldResult& out) {
    // Shrinking to zero keeps the array's storage, so the caller's scratch array need not allocate
    // at each step.
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        if (!manifolds[i]->getNumContacts()) continue;
        out.setPersistentManifold(manifolds[i]);
        out.refreshContactPoints();
        // The result must not go on pointing at an old manifold; the algorithm that runs next sets
        // its own.
        out.setPersistentManifold(nullptr);
    }
    // Emptied again because the algorithm that owns these manifolds may be freed later in the same
    // step.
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
/// than one part, the part's own algorithm, and the compound's revisions it was made for.
class SinglePartBase : public btCollisionAlgorithm {
protected:
    SinglePartBase(const btCollisionAlgorithmConstructionInfo& ci, btCollisionAlgorithmCreateFunc& general)
        : btCollisionAlgorithm(ci), m_manifold(ci.m_manifold), m_generalFunc(general) {}

    ~SinglePartBase() override {
        Free(m_part, *m_dispatcher);
        Free(m_general, *m_dispatcher);
    }

    /// The general algorithm takes the pair over; the part's algorithm goes, as the general one drops its
    /// children when the compound changes.
    void ProcessGenerally(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* out) {
        // From here on the general algorithm reports the pair's contacts; a part algorithm left
        // alive would have getAllContactManifolds list its old ones beside them.
        Free(m_part, *m_dispatcher);
        // Made on first need and kept while the pair stays general, so its contacts last from step
        // to step.
        if (!m_general) {
            btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 0);
            ci.m_manifold = m_manifold;
            m_general = m_generalFunc.CreateCollisionAlgorithm(ci, body0, body1);
        }
        m_general->processCollision(body0, body1, info, out);
    }

    /// Back to one part: what the general algorithm held goes, as when the compound changed under it.
    void LeaveGeneral() { Free(m_general, *m_dispatcher); }

    btCollisionAlgorithm* PartAlgorithm(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                                        const btManifoldResult& out, bool& temporary) {
        // A query with a reach works out closest points with an algorithm of its own, as the compounds do.
        temporary = out.m_closestPointDistanceThreshold > 0;
        // Made without the pair's manifold and not stored in m_part, so a distance query leaves
        // the lasting contacts alone. The caller has to pass it to Done, or its block is never
        // given back.
        if (temporary) return m_dispatcher->findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
        // Kept across steps, since the contact points it gathers are what RefreshPoints carries
        // over to the next one.
        if (!m_part) m_part = m_dispatcher->findAlgorithm(&a, &b, m_manifold, BT_CONTACT_POINT_ALGORITHMS);
        return m_part;
    }

    // Counterpart of PartAlgorithm, called once the algorithm has run. A lasting one is left
    // alone, as m_part still owns it.
    void Done(btCollisionAlgorithm* algorithm, bool temporary) {
        if (temporary) Free(algorithm, *m_dispatcher);
    }

public:
    // A fraction of the step's motion; 1 means nothing is hit on the way, which is also the answer
    // while no algorithm has been made.
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1, const btDispatcherInfo& info,
                                   btManifoldResult* out) override {
        if (m_general) return m_general->calculateTimeOfImpact(body0, body1, info, out);
        return m_part ? m_part->calculateTimeOfImpact(body0, body1, info, out) : btScalar(1);
    }

    // At most one of the two is set after processCollision, so no manifold is listed twice.
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (m_general) m_general->getAllContactManifolds(manifolds);
        if (m_part) m_part->getAllContactManifolds(manifolds);
    }

protected:
    // Passed on to whichever algorithm is made for contacts; it is not released here.
    btPersistentManifold* m_manifold;
    // Held by reference, so the configuration that owns it has to outlive this algorithm.
    btCollisionAlgorithmCreateFunc& m_generalFunc;
    btCollisionAlgorithm* m_general = nullptr;
    btCollisionAlgorithm* m_part = nullptr;
    // Scratch space for RefreshPoints, empty between calls.
    btManifoldArray m_manifolds;
};

/// A compound against a shape that is none.
class CompoundAgainstShape final : public SinglePartBase {
public:
    CompoundAgainstShape(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper& own,
                         bool swapped, btCollisionAlgorithmCreateFunc& general)
        : SinglePartBase(ci, general), m_swapped(swapped), m_revision(CompoundOf(own).getUpdateRevision()) {}

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        // The pair arrives in the order of the shape types it was registered for; from here on
        // `own` is the compound's side.
        const btCollisionObjectWrapper& own = m_swapped ? *body1 : *body0;
        const btCollisionObjectWrapper& other = m_swapped ? *body0 : *body1;
        const btCompoundShape& compound = CompoundOf(own);
        const btCollisionShape* part = SolePart(compound);
        if (!part) {
            ProcessGenerally(body0, body1, info, out);
            // ProcessGenerally has freed m_part, so once the compound is back to one part a new
            // algorithm is made for it, and this revision is the one to compare with.
            m_revision = compound.getUpdateRevision();
            return;
        }
        LeaveGeneral();
        // The revision moves when children are added or removed. One part may have replaced
        // another, and m_part would then still be working for the old shape, so it goes before its
        // points are refreshed.
        if (compound.getUpdateRevision() != m_revision) {
            Free(m_part, *m_dispatcher);
            m_revision = compound.getUpdateRevision();
        }
        if (m_part) RefreshPoints(*m_part, m_manifolds, *out);

        const btTransform partAt = own.getWorldTransform() * compound.getChildTransform(0);
        // Each box once: the compound algorithm works both out again for its last test.
        Box partBox, otherBox;
        // Either test below may be the first to need the boxes. When the trees do not meet and
        // there is no m_part, they are not worked out at all.
        bool boxed = false;
        auto boxes = [&] {
            if (boxed) return;
            partBox = BoxOf(*part, partAt);
            otherBox = BoxOf(*other.getCollisionShape(), other.getWorldTransform());
            boxed = true;
        };
        // The cheap tree test comes first, so the callback is asked only about pairs that pass it.
        // Without a callback every such pair is accepted.
        if (MeetInCompound(own, compound, other, *out) &&
            (!gCompoundChildShapePairCallback || gCompoundChildShapePairCallback(other.getCollisionShape(), part))) {
            boxes();
            // Widening one box is enough to cover the reach. If the part ends at x = 1, the other
            // shape starts at 1.3 and the reach is 0.5, then 1.5 passes 1.3 and the pair is
            // processed.
            if (TestAabbAgainstAabb2(partBox.min - Reach(*out), partBox.max + Reach(*out), otherBox.min, otherBox.max))
                ProcessPart(own, *part, partAt, other, info, *out);
        }
        if (!m_part) return;
        // The part's points go once the boxes part, not counting the query's reach.
        boxes();
        if (!TestAabbAgainstAabb2(partBox.min, partBox.max, otherBox.min, otherBox.max)) Free(m_part, *m_dispatcher);
    }

private:
    /// The compound's tree test, in its own frame, against the leaf box it keeps of its part.
    static bool MeetInCompound(const btCollisionObjectWrapper& own, const btCompoundShape& compound,
                               const btCollisionObjectWrapper& other, const btManifoldResult& out) {
        // With a single child the root is that child's leaf, so its volume stands for the whole
        // tree.
        const btDbvtNode* leaf = compound.getDynamicAabbTree()->m_root;
        if (!leaf) return false;
        // The leaf's box is kept in the compound's frame, so the other shape's box is taken in
        // that frame too.
        const btTransform otherInCompound = own.getWorldTransform().inverse() * other.getWorldTransform();
        btVector3 min, max;
        other.getCollisionShape()->getAabb(otherInCompound, min, max);
        min -= Reach(out);
        max += Reach(out);
        const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
        return Intersect(leaf->volume, bounds);
    }

    // Runs the part's algorithm with the part standing in for the compound in `out`. The collision
    // object stays the compound's, so contacts still belong to the body.
    void ProcessPart(const btCollisionObjectWrapper& own, const btCollisionShape& part, const btTransform& partAt,
                     const btCollisionObjectWrapper& other, const btDispatcherInfo& info, btManifoldResult& out) {
        const btCompoundShape& compound = CompoundOf(own);
        btTransform preTransform = compound.getChildTransform(0);
        // A transform already on the compound's wrapper is combined with the child's, so that it
        // is not lost for the part.
        if (own.m_preTransform) preTransform = preTransform * (*own.m_preTransform);
        const btCollisionObjectWrapper partWrap(&own, &part, own.getCollisionObject(), partAt, preTransform, -1, 0);
        bool temporary = false;
        // The part always comes first, whichever side the compound is on: the algorithm found and its sums are
        // then the compound algorithm's own.
        btCollisionAlgorithm* algorithm = PartAlgorithm(partWrap, other, out, temporary);
        // The result's sides need not follow the part-first order used for the algorithm, so the
        // side to replace is found by comparing collision objects.
        const bool first = out.getBody0Internal() == own.getCollisionObject();
        const btCollisionObjectWrapper* kept = first ? out.getBody0Wrap() : out.getBody1Wrap();
        if (first) {
            out.setBody0Wrap(&partWrap);
            out.setShapeIdentifiersA(-1, 0);
        } else {
            out.setBody1Wrap(&partWrap);
            out.setShapeIdentifiersB(-1, 0);
        }
        // partWrap lives on this stack frame, so the wrapper it replaced is put back right after
        // the call; `out` is used again by the caller.
        algorithm->processCollision(&partWrap, &other, info, &out);
        if (first)
            out.setBody0Wrap(kept);
        else
            out.setBody1Wrap(kept);
        Done(algorithm, temporary);
    }

    bool m_swapped;
    // The compound's revision that m_part was made for.
    int m_revision;
};

/// Two compounds.
class CompoundAgainstCompound final : public SinglePartBase {
public:
    CompoundAgainstCompound(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper& body0,
                            const btCollisionObjectWrapper& body1, btCollisionAlgorithmCreateFunc& general)
        : SinglePartBase(ci, general),
          m_revision0(CompoundOf(body0).getUpdateRevision()),
          m_revision1(CompoundOf(body1).getUpdateRevision()) {}

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        const btCompoundShape& compound0 = CompoundOf(*body0);
        const btCompoundShape& compound1 = CompoundOf(*body1);
        const btCollisionShape* part0 = SolePart(compound0);
        const btCollisionShape* part1 = SolePart(compound1);
        // One compound with several parts, or none, is enough to send the whole pair to the
        // general algorithm.
        if (!part0 || !part1) {
            ProcessGenerally(body0, body1, info, out);
            m_revision0 = compound0.getUpdateRevision();
            m_revision1 = compound1.getUpdateRevision();
            return;
        }
        LeaveGeneral();
        // m_part depends on the parts of both compounds, so a change in either one discards it.
        if (compound0.getUpdateRevision() != m_revision0 || compound1.getUpdateRevision() != m_revision1) {
            Free(m_part, *m_dispatcher);
            m_revision0 = compound0.getUpdateRevision();
            m_revision1 = compound1.getUpdateRevision();
        }
        if (m_part) RefreshPoints(*m_part, m_manifolds, *out);

        const btDbvtNode* leaf0 = compound0.getDynamicAabbTree()->m_root;
        const btDbvtNode* leaf1 = compound1.getDynamicAabbTree()->m_root;
        if (!leaf0 || !leaf1) return;
        const btTransform at0 = body0->getWorldTransform() * compound0.getChildTransform(0);
        const btTransform at1 = body1->getWorldTransform() * compound1.getChildTransform(0);
        Box box0, box1;
        bool boxed = false;
        auto boxes = [&] {
            if (boxed) return;
            box0 = BoxOf(*part0, at0);
            box1 = BoxOf(*part1, at1);
            boxed = true;
        };
        // Carries the second compound's frame into the first's, so that the two leaf boxes can be
        // compared in one frame.
        const btTransform oneInZero = body0->getWorldTransform().inverse() * body1->getWorldTransform();
        if (LeavesMeet(leaf0->volume, leaf1->volume, oneInZero, *out)) {
            boxes();
            if ((!gCompoundCompoundChildShapePairCallback || gCompoundCompoundChildShapePairCallback(part0, part1)) &&
                TestAabbAgainstAabb2(box0.min - Reach(*out), box0.max + Reach(*out), box1.min, box1.max))
                ProcessParts(*body0, *part0, at0, *body1, *part1, at1, info, *out);
        }
        if (!m_part) return;
        boxes();
        // Here the reach widens both boxes, so m_part outlasts a gap of up to twice the reach.
        // With a reach of 0.1 and a gap of 0.15 the test above fails, but this one still holds, as
        // 0.2 covers 0.15.
        if (!TestAabbAgainstAabb2(box0.min - Reach(*out), box0.max + Reach(*out), box1.min - Reach(*out),
                                  box1.max + Reach(*out)))
            Free(m_part, *m_dispatcher);
    }

private:
    /// The compounds' tree test: the second leaf's box carried into the first compound's frame.
    static bool LeavesMeet(const btDbvtAabbMm& a, const btDbvtAabbMm& b, const btTransform& bInA,
                           const btManifoldResult& out) {
        btVector3 min, max;
        // The result is an upright box around the turned one, so it can be larger but does not cut
        // anything off. A box of half size 1 turned by 45° about z reaches about 1.41 along x and
        // y. False hits are left to the world box test.
        btTransformAabb(b.Mins(), b.Maxs(), 0.f, bInA, min, max);
        min -= Reach(out);
        max += Reach(out);
        const btDbvtAabbMm moved = btDbvtAabbMm::FromMM(min, max);
        return Intersect(a, moved);
    }

    // Both sides of `out` are replaced by the parts' wrappers for the one call and then restored,
    // as the wrappers end with this function. Body 0 is taken to be the first side of `out`, so no
    // comparison of objects is needed.
    void ProcessParts(const btCollisionObjectWrapper& body0, const btCollisionShape& part0, const btTransform& at0,
                      const btCollisionObjectWrapper& body1, const btCollisionShape& part1, const btTransform& at1,
                      const btDispatcherInfo& info, btManifoldResult& out) {
        const btCollisionObjectWrapper wrap0(&body0, &part0, body0.getCollisionObject(), at0, -1, 0);
        const btCollisionObjectWrapper wrap1(&body1, &part1, body1.getCollisionObject(), at1, -1, 0);
        bool temporary = false;
        btCollisionAlgorithm* algorithm = PartAlgorithm(wrap0, wrap1, out, temporary);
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

struct SinglePartCreateFunc : btCollisionAlgorithmCreateFunc {
    // Not owned. Route sets it before registering the function, and CreateCollisionAlgorithm
    // dereferences it unchecked.
    btCollisionAlgorithmCreateFunc* general = nullptr;
    bool bothCompounds = false;

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        if (bothCompounds) {
            // Taken from the dispatcher because the dispatcher also takes the block back when the
            // pair ends.
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundAgainstCompound));
            return new (memory) CompoundAgainstCompound(ci, *body0, *body1, *general);
        }
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundAgainstShape));
        // The constructor reads the compound's revision, so it must be given the side that holds
        // the compound.
        return new (memory) CompoundAgainstShape(ci, m_swapped ? *body1 : *body0, m_swapped, *general);
    }
};

/// One function for each pair of shape types with a compound in it, and for each of the dispatcher's two tables.
struct RouteTable {
    // Indexed by the other shape's type. The dispatcher keeps the addresses of these elements, so
    // a table must stay where it is once registered.
    std::array<SinglePartCreateFunc, MAX_BROADPHASE_COLLISION_TYPES> compoundFirst;
    std::array<SinglePartCreateFunc, MAX_BROADPHASE_COLLISION_TYPES> compoundSecond;
};

}  // namespace

struct SinglePartRoutes {
    RouteTable contacts;
    RouteTable closest;
};

// The type is complete here, so the delete destroys both tables properly. The dispatcher must not
// create algorithms through them afterwards.
void SinglePartRoutesDeleter::operator()(SinglePartRoutes* routes) const { delete routes; }

namespace {

template <class GeneralOf, class Register>
void Route(RouteTable& table, GeneralOf generalOf, Register registerFunc) {
    constexpr int compound = COMPOUND_SHAPE_PROXYTYPE;
    for (int type = 0; type < MAX_BROADPHASE_COLLISION_TYPES; ++type) {
        SinglePartCreateFunc& first = table.compoundFirst[type];
        // Asked of the configuration, not of the dispatcher, whose entry is about to be replaced
        // by this very function; taking that one as the general algorithm could end in a function
        // calling itself.
        first.general = generalOf(compound, type);
        first.bothCompounds = type == compound;
        registerFunc(compound, type, &first);
        // Compound against compound has one entry. A second registration would overwrite it with a
        // function that has bothCompounds unset and treats the first body as a plain shape.
        if (type == compound) continue;
        SinglePartCreateFunc& second = table.compoundSecond[type];
        second.general = generalOf(type, compound);
        // Tells CreateCollisionAlgorithm that the compound is the second body.
        second.m_swapped = true;
        registerFunc(type, compound, &second);
    }
}

}  // namespace

// Call it before the dispatcher starts making pair algorithms, since those made earlier stay as
// they are. Keep the result, and the configuration, for as long as the dispatcher may create
// algorithms.
SinglePartRoutesPtr RouteSinglePartCompounds(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config) {
    SinglePartRoutesPtr routes(new SinglePartRoutes);
    Route(
        routes->contacts, [&](int a, int b) { return config.getCollisionAlgorithmCreateFunc(a, b); },
        [&](int a, int b, btCollisionAlgorithmCreateFunc* f) { dispatcher.registerCollisionCreateFunc(a, b, f); });
    // Queries with a reach look in this second table, so both need the routes for a single part to
    // be treated alike in contacts and distances.
    Route(
        routes->closest, [&](int a, int b) { return config.getClosestPointsAlgorithmCreateFunc(a, b); },
        [&](int a, int b, btCollisionAlgorithmCreateFunc* f) { dispatcher.registerClosestPointsCreateFunc(a, b, f); });
    return routes;
}

}  // namespace engine::physics_detail
