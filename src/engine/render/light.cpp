/*
 * Enabled lights add themselves to one process-wide list of non-owning pointers and leave it when
 * disabled; an engine static reset empties it too.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}

const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { Registry().clear(); });
    return true;
}();

}  // namespace

Vec3 Light::Direction() const { return Owner().Forward(); }
Vec3 Light::Position() const { return Owner().Position(); }

const std::vector<Light*>& Light::All() { return Registry(); }

void Light::OnEnable() { Registry().push_back(this); }

void Light::OnDisable() {
    auto& all = Registry();
    // The remaining lights keep their order. Erasing shifts elements, so don't disable lights
    // while looping over All().
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
