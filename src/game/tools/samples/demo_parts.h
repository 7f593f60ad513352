#pragma once
// Small pieces of the camera framework's demo scenes: an enemy health bar, a click marker projected on the
// ground, a hit splash, a water spray, a directly moved player and named stopwatches.
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Game::Character::Extras {

/// The demo player's health: an empty bar with the full one cut from the top as health falls.
class HealthBar : public engine::Component {
public:
    static inline HealthBar* Instance = nullptr;
    float PosX = 0.05f;  ///< fractions of the screen
    float PosY = 0.1f;
    engine::Ref<engine::ui::RectTransform> HealthBarFull;
    engine::Ref<engine::ui::RectTransform> HealthBarEmpty;
    float health = 100;

    static constexpr engine::Vec2 kSize{50, 200};  ///< px of the empty bar

    /// Negative health reads as 0.1, so the bar never turns inside out.
    void SetHealth(float value) { health = value < 0 ? 0.1f : value; }
    /// Height of the full bar over the empty one.
    float FullHeight() const;

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void LateFrameStep() override;
};

/// Marks a clicked point: the projector opens wide and closes on it over its time.
class RTSProjector : public engine::Component {
public:
    static inline RTSProjector* Instance = nullptr;
    float AnimTimeout = 0.5f;  ///< s
    float Distance = 5;        ///< m above the point
    float FovMax = 40;         ///< degrees
    float FovMin = 20;
    engine::Ref<engine::Projector> projector;
    float timeout = 0;

    void Project(const engine::Vec3& position, const engine::Vec4& colour);
    void Enable() { Switch(true); }
    void Disable() { Switch(false); }
    /// The field of view for the remaining time.
    float FieldOfView() const;

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void FrameStep() override;

private:
    void Switch(bool on);
};

/// A red splash over the screen on a hit that fades over `FadeOut`.
class BloodScreenSplash : public engine::Component {
public:
    engine::Ref<engine::ui::Image> Splash;
    float FadeOut = 1.5f;  ///< s
    float alpha = 0;
    void Show() { alpha = 1; }

protected:
    void FrameStep() override;
};

class WaterSpraySFX : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> Spray;
    int Burst = 30;
    /// Moves the spray to `at` and lets it emit there.
    void Emit(const engine::Vec3& at);
};

}  // namespace Game::Character::Extras

namespace Game::Character::Utils {

/// Class-wide named stopwatches.
class Profiler {
public:
    static void Start(const std::string& name);
    static void End(const std::string& name);
    /// One line per stopwatch: name, milliseconds and microseconds of its last run.
    static std::string GetResults();
    static void Clear();

private:
    struct Watch {
        std::chrono::steady_clock::time_point started;
        std::chrono::nanoseconds last{0};
    };
    static std::map<std::string, Watch>& Watches();
};

}  // namespace Game::Character::Utils
