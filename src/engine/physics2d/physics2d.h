/*
 * Splits the service in two: a static facade for game code and a module that owns the world and
 * steps it.
 */
#pragma once
// The 2D world as an engine service, and its queries.
#include <memory>

#include "engine/core/engine.h"
#include "engine/math/math.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/layers.h"

namespace engine {

namespace physics2d_detail {
class World2D;
}

// Filled only when Raycast returns true; a miss leaves the caller's values as they were.
struct RaycastHit2D {
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
    Ref<Collider2D> collider;
};

class Physics2D {
public:
    static Vec2 Gravity();
    static void SetGravity(const Vec2& metresPerSecond2);
    static bool Raycast(const Vec2& origin, const Vec2& direction, RaycastHit2D& hit, float maxDistance = 1e5f,
                        LayerMask mask = LayerMask::Everything());
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
};

class Physics2DModule : public Module {
public:
    Physics2DModule();
    // Defined in the source file, because unique_ptr needs the complete World2D type to delete it.
    ~Physics2DModule() override;
    void OnStage(Stage stage) override;
    static physics2d_detail::World2D* CurrentWorld();

private:
    std::unique_ptr<physics2d_detail::World2D> m_world;
};

}  // namespace engine
