/*
 * Keeps the enabled projectors in the order they were enabled and gives the matrix that maps world
 * points into a projector's picture. The front entry is the active one, so disabling it hands over
 * to the next, and enabling it again puts it last.
 */
#include "engine/render/projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::vector<Projector*>& Registry() {
    static std::vector<Projector*> projectors;
    return projectors;
}

const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { Registry().clear(); });
    return true;
}();

}  // namespace

Mat4 Projector::ViewProjection() const {
    // Scale is left at 1 so that the object's own scale does not stretch the picture.
    const Mat4 view = glm::inverse(TRS(Owner().Position(), Owner().Rotation(), Vec3{1}));
    // Keeps near above zero and far beyond near, which the projection divides by: 0 and 0 become
    // 0.001 and 0.002.
    const float nearClip = std::max(NearClip, 1e-3f), farClip = std::max(FarClip, nearClip + 1e-3f);
    const Mat4 proj = Orthographic ? glm::orthoLH_NO(-OrthographicSize, OrthographicSize, -OrthographicSize,
                                                     OrthographicSize, nearClip, farClip)
                                   : glm::perspectiveLH_NO(FieldOfView * kDeg2Rad, 1.0f, nearClip, farClip);
    return proj * view;
}

Projector* Projector::Active() { return Registry().empty() ? nullptr : Registry().front(); }

void Projector::OnEnable() { Registry().push_back(this); }

void Projector::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
