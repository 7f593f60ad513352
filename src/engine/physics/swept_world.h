#pragma once
// The dynamics world, with fast bodies swept between steps so that they do not pass through what they hit.
#include <memory>

class btDiscreteDynamicsWorld;
class btDispatcher;
class btBroadphaseInterface;
class btConstraintSolver;
class btCollisionConfiguration;

namespace engine::physics_detail {

class World;

std::unique_ptr<btDiscreteDynamicsWorld> MakeSweptWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                                        btConstraintSolver* solver, btCollisionConfiguration* config,
                                                        const World& world);

}  // namespace engine::physics_detail
