#include "game/combat/target_manager.h"

#include "engine/core/engine.h"

namespace Game::Combat {

namespace {
TargetManager*& Registered() {
    static TargetManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}
}  // namespace

TargetManager* TargetManager::Instance() { return Registered(); }

void TargetManager::OnCreate() { Registered() = this; }

void TargetManager::OnDestroy() {
    if (Registered() == this) Registered() = nullptr;
}

engine::Vec3 TargetManager::TargetLocalOffset() const {
    const engine::SceneObject* t = AutoAimTarget.TryGet();
    if (!t) return engine::Vec3{0};
    return autoAimOffset.x * t->Right() + autoAimOffset.y * t->Up() + autoAimOffset.z * t->Forward();
}

}  // namespace Game::Combat
