/*
 * Publishes the world owned by the live module through a file-level pointer, which the static
 * calls and the components reach without holding a module. The Simulate stage drives the stepping.
 * With no module alive, the queries and setters do nothing, and Gravity returns a default.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/world2d.h"

namespace engine {

namespace {
Physics2DModule* g_module = nullptr;
physics2d_detail::World2D* g_world = nullptr;
}  // namespace

Physics2DModule::Physics2DModule() : m_world(std::make_unique<physics2d_detail::World2D>()) {
    g_module = this;
    g_world = m_world.get();
}

Physics2DModule::~Physics2DModule() {
    // A module constructed later takes over both pointers, so an older one must not clear them.
    // They are cleared before m_world is destroyed, so CurrentWorld is already null while the
    // world tears down.
    if (g_module == this) {
        g_module = nullptr;
        g_world = nullptr;
    }
}

physics2d_detail::World2D* Physics2DModule::CurrentWorld() { return g_world; }

void Physics2DModule::OnStage(Stage stage) {
    if (stage == Stage::Simulate) m_world->Step(Time::FixedDeltaTime());
}

Vec2 Physics2D::Gravity() { return g_world ? g_world->gravity : Vec2{0, -9.81f}; }

void Physics2D::SetGravity(const Vec2& g) {
    if (!IsFinite(Vec3(g, 0))) {
        Log::Error("physics 2D: refused a non-finite gravity");
        return;
    }
    if (g_world) g_world->gravity = g;
}

bool Physics2D::Raycast(const Vec2& origin, const Vec2& direction, RaycastHit2D& hit, float maxDistance,
                        LayerMask mask) {
    return g_world && g_world->Raycast(origin, direction, maxDistance, mask, hit);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!g_world || a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    auto& m = g_world->layerMatrix;
    if (ignore) {
        // Both rows change so that the matrix stays symmetric: ignoring layers 3 and 5 clears bit
        // 5 of row 3 and bit 3 of row 5.
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
}

}  // namespace engine
