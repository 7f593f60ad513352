#pragma once
// The weapons' own sounds, synthesised once on first use.
#include <cstdint>
#include <memory>

namespace engine {
class AudioClip;
}

namespace Content::Weapons {

using Clip = std::shared_ptr<engine::AudioClip>;

Clip FistSwing();
Clip FistHit();
Clip BatSwing();
Clip BatHit();
Clip PistolShot();
Clip PistolReload();
Clip BulletHit();

/// A gun's report: a burst of filtered noise over a falling body tone. Heavier guns go lower and longer.
struct ShotSound {
    float Bright = 6000;  ///< Hz where the crack starts
    float Decay = 0.16f;  ///< s of the crack
    float Body = 110;     ///< Hz of the thump
    float Square = 0;     ///< share of a buzzing square in the thump (rifles)
    uint32_t Seed = 41;
};
Clip GunShot(const char* name, const ShotSound& s);
/// A zap falling from one pitch to another, for energy guns.
Clip LaserShot(const char* name, float from, float to, float seconds);
/// A launcher's hollow thump and hiss.
Clip LauncherShot(const char* name);
/// Air torn by a swing whose band falls from `from` to `to` Hz.
Clip Swing(const char* name, float from, float to, float seconds, uint32_t seed);
/// A blade's bite: a bright ring over a short thud.
Clip BladeHit(const char* name, float ring);
/// Clicks of a reload, `clicks` of them spread over `seconds`.
Clip Reload(const char* name, int clicks, float seconds, float pitch);

}  // namespace Content::Weapons
