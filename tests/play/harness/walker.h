#pragma once
// Steers the hero with W A S D relative to the camera, as a player does.
#include <functional>
#include <string>
#include <utility>

#include "engine/math/math.h"
#include "engine/platform/input_events.h"

namespace play {

class Play;

class Walker {
public:
    explicit Walker(Play& p) : m_play(p) {}
    ~Walker() { Release(); }
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    /// Walks to `to` (on the ground plane) within `near` metres; false when `seconds` pass first.
    bool To(engine::Vec3 to, double seconds, float near = 0.8f, const std::function<bool()>& arrived = {});
    /// Where the hero was last seen, for a failed walk.
    std::string Where() const;
    void Release();

private:
    void Set(engine::KeyCode key, bool want);
    void Steer(engine::Vec3 dir);

    Play& m_play;
    engine::Vec3 m_last{0};
    std::pair<engine::KeyCode, bool> m_down[4]{
        {engine::Key::W, false}, {engine::Key::A, false}, {engine::Key::S, false}, {engine::Key::D, false}};
};

}  // namespace play
