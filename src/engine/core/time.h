#pragma once
// Game, level, unscaled and real time as the frame loop sees them.
#include <cstdint>

namespace engine {

struct TimeSettings {
    float fixedStep = 0.02f;        ///< seconds per physics step
    float maxFrameStep = 1 / 3.0f;  ///< seconds; a longer stall is clamped, not caught up
};

class Time {
public:
    /// Step time: the fixed step inside a physics step or contact, else the scaled frame time.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Holds game time still, as time scale 0 would, without changing the scale that others set and lift;
    /// holds are counted, and a new engine starts with none.
    static void HoldGameTime();
    static void ReleaseGameTime();
    static bool GameTimeHeld();
    /// Game time in seconds: scaled, survives scene loads.
    static double GameTime();
    /// Seconds since the last single scene load, scaled.
    static double LevelTime();
    /// Unscaled seconds of frames, constant within a frame.
    static double UnscaledTime();
    /// Seconds from the platform's steady clock since start-up.
    static double RealTime();
    static int64_t FrameCount();
    /// The share of a physics step that this frame's time reaches past the last step, in [0, 1]: drawing eases
    /// moving bodies by it. 1 while paused and until the first step after.
    static float StepFraction();
};

}  // namespace engine
