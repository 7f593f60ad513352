/*
 * Debug lines share one process-wide list. Line stamps a segment with an absolute game-time
 * expiry, Current exposes the list, and Expire drops what is due.
 */
#include "engine/render/debug_lines.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<DebugLines::Segment>& Segments() {
    static std::vector<DebugLines::Segment> segments;
    return segments;
}

// Runs during static initialisation, so the list is already hooked to the engine's static reset.
const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { Segments().clear(); });
    return true;
}();

}  // namespace

void DebugLines::Line(const Vec3& from, const Vec3& to, const Vec4& color, float seconds) {
    const double now = Engine::TryCurrent() ? Time::GameTime() : 0.0;
    Segments().push_back({from, to, color, now + std::max(seconds, 0.0f)});
}

void DebugLines::Ray(const Vec3& origin, const Vec3& direction, const Vec4& color, float seconds) {
    Line(origin, origin + direction, color, seconds);
}

const std::vector<DebugLines::Segment>& DebugLines::Current() { return Segments(); }

void DebugLines::Expire(double now) {
    auto& s = Segments();
    // A line added at 5.0 for 0.5 seconds survives Expire(5.4) and goes at Expire(5.5).
    s.erase(std::remove_if(s.begin(), s.end(), [now](const Segment& l) { return l.expires <= now; }), s.end());
}

}  // namespace engine
