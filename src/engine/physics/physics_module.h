#pragma once
// The 3D physics world as an engine service: it solves in the engine's physics step and delivers contacts.
#include <memory>

#include "engine/core/engine.h"

namespace engine {

namespace physics_detail {
class World;
}

class PhysicsModule : public Module {
public:
    PhysicsModule();
    ~PhysicsModule() override;
    void OnStage(Stage stage) override;

    /// The running world, or null when no module was added.
    static physics_detail::World* CurrentWorld();
    physics_detail::World& World() { return *m_world; }

private:
    std::unique_ptr<physics_detail::World> m_world;
};

}  // namespace engine
