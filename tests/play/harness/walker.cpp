/*
 * Walks the hero to a point by holding W, A, S and D, choosing the keys anew between frames. To()
 * hands Steer() a flat direction, Steer() splits it along the camera's axes, and Set() posts only
 * changes. The table of held keys lets Release() lift just those that are down.
 */
#include "play/harness/walker.h"

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace play {

// The optional arrived condition is asked first, before the hero is looked up, so it can end the
// walk wherever he is.
bool Walker::To(engine::Vec3 to, double seconds, float near, const std::function<bool()>& arrived) {
    return m_play.Until(seconds, [&] {
        if (arrived && arrived()) {
            Release();
            return true;
        }
        const engine::Vec3 at = Hero(m_play).Owner().Position();
        const engine::Vec3 d = engine::Flat(to - at);
        m_last = at;
        if (glm::length(d) < near) {
            Release();
            return true;
        }
        Steer(engine::Normalized(d));
        return false;
    });
}

std::string Walker::Where() const {
    return fmt::format("hero at ({:.1f}, {:.1f}, {:.1f})", m_last.x, m_last.y, m_last.z);
}

void Walker::Release() {
    for (auto& [key, down] : m_down)
        if (down) m_play.KeyUp(key), down = false;
}

void Walker::Set(engine::KeyCode key, bool want) {
    for (auto& [k, down] : m_down)
        if (k == key && down != want) {
            want ? m_play.KeyDown(k) : m_play.KeyUp(k);
            down = want;
        }
}

void Walker::Steer(engine::Vec3 dir) {
    // No game camera while a screen of its own takes over (an arcade cabinet hides the city's rig): hands off.
    auto* cam = engine::Camera::Main();
    if (!cam) {
        Release();
        return;
    }
    const engine::Vec3 f = engine::Normalized(engine::Flat(cam->Owner().Forward()));
    // The forward direction turned a quarter to the right: (0, 0, 1) gives (1, 0, 0).
    const engine::Vec3 r{f.z, 0, -f.x};
    const float ahead = glm::dot(dir, f), side = glm::dot(dir, r);
    // A target 45 degrees off gives 0.71 on both axes and holds two keys; 10 degrees off gives
    // 0.17 sideways and holds W alone.
    constexpr float kBand = 0.38f;  // about 67 degrees either side of an axis counts
    Set(engine::Key::W, ahead > kBand);
    Set(engine::Key::S, ahead < -kBand);
    Set(engine::Key::D, side > kBand);
    Set(engine::Key::A, side < -kBand);
}

}  // namespace play
