#pragma once
// A body of one shape is a compound of one child: every person's capsule and every bone of a ragdoll. Its pairs go
// through that child as the compound algorithms would take them, the same tests in the same order, without their
// trees, child pair caches, stacks allocated per pair and boxes worked out twice.

#include <memory>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace engine::physics_detail {

struct LoneChildRoutes;
struct LoneChildRoutesDeleter {
    void operator()(LoneChildRoutes* routes) const;
};
using LoneChildRoutesPtr = std::unique_ptr<LoneChildRoutes, LoneChildRoutesDeleter>;

/// Routes the dispatcher's compound pairs, for contacts and for queries, through the lone-child path; a compound
/// of several children, or of none, goes on to the configuration's own algorithm. The routes must outlive the
/// dispatcher's use of them, and the configuration too.
LoneChildRoutesPtr RouteLoneChildCompounds(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config);

}  // namespace engine::physics_detail
