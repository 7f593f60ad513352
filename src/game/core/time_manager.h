#pragma once
// Wall-clock cool-downs and daily resets that run on while the game is closed. Times are 64-bit file times:
// 100-nanosecond ticks since 1 January 1601 UTC.
#include <cstdint>

#include "engine/scene/component.h"

namespace Game {

class TimeManager : public engine::Component {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    /// Now as a file time (the platform's wall clock).
    static int64_t Now();
    static int64_t FromUnixMillis(int64_t unixMillis);
    static bool OnCoolDown(int64_t start, int64_t coolDownSeconds);
    /// Whole seconds left, cut toward zero, negative once past.
    static int32_t RemainingCooldawn(int64_t start, int64_t coolDownSeconds);
    /// Whether today's local date is later than that time's.
    static bool AnotherDay(int64_t fileTime);
};

}  // namespace Game
