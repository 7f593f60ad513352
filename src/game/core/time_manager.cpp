/*
 * Answers cool-down and new-day questions by reading the wall clock afresh on each call. No start
 * time is kept here, so callers hold their own as file times.
 */
#include "game/core/time_manager.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/platform/platform.h"

namespace Game {

namespace {
constexpr int64_t kUnixEpochInFileTimeMillis = 11'644'473'600'000;  ///< 1601 to 1970

int64_t NowUnixMillis() {
    if (auto* p = engine::Platform::TryCurrent()) return p->GetClock().UnixMillis();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Only the order of two results means anything: 31 December 2023 gives 809564 and 1 January 2024
// gives 809600.
int LocalDayNumber(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900) * 400 + tm.tm_yday;  // orders dates; a year has at most 366 days
}
}  // namespace

// The epoch shift is in milliseconds, so it is added before scaling by 10,000 ticks a millisecond.
int64_t TimeManager::FromUnixMillis(int64_t unixMillis) { return (unixMillis + kUnixEpochInFileTimeMillis) * 10'000; }

int64_t TimeManager::Now() { return FromUnixMillis(NowUnixMillis()); }

bool TimeManager::OnCoolDown(int64_t start, int64_t coolDownSeconds) {
    return Now() < start + coolDownSeconds * TicksPerSecond;
}

int32_t TimeManager::RemainingCooldawn(int64_t start, int64_t coolDownSeconds) {
    // With 2.9 seconds left this gives 2. In the last second it gives 0 while OnCoolDown still
    // holds.
    int64_t left = start + coolDownSeconds * TicksPerSecond - Now();
    int64_t seconds = left / TicksPerSecond;  // toward zero
    return static_cast<int32_t>(std::nearbyint(static_cast<float>(seconds)));
}

bool TimeManager::AnotherDay(int64_t fileTime) {
    int64_t unixSeconds = fileTime / TicksPerSecond - kUnixEpochInFileTimeMillis / 1000;
    return LocalDayNumber(NowUnixMillis() / 1000) > LocalDayNumber(unixSeconds);
}

}  // namespace Game
