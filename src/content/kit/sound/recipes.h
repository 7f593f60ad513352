#pragma once
// The game's sounds as recipes of a few voices each, levelled by kind so nothing jumps out of the mix.
// Loops (wind, engine, siren, heartbeat, music) repeat without a seam.
#include <cstdint>

#include "content/kit/sound/sequencer.h"

namespace Content::Kit::Sounds {

/// Loudness targets, dBFS RMS.
namespace Level {
inline constexpr float Impact = -15;  ///< hits, shots, explosions
inline constexpr float Foley = -21;   ///< steps, splashes, cloth
inline constexpr float Loop = -20;    ///< wind, engines, sirens
inline constexpr float Interface = -22;
inline constexpr float Music = -19;
}  // namespace Level

Signal Footstep(uint32_t variant);
Signal Punch(uint32_t variant);
Signal Pistol();
Signal Rifle();
Signal Explosion();
Signal Splash();
Signal RopeShot();
Signal Landing();
Signal FlyWind();               ///< loop
Signal Engine(float rpmShare);  ///< loop, 0 idle .. 1 red line
Signal Siren();                 ///< loop
Signal Heartbeat();             ///< loop: low stamina
Signal Click();
Signal Confirm();
Signal Coin();
Signal LevelUp();
Signal CityTheme();  ///< loop
Signal MenuTheme();  ///< loop

}  // namespace Content::Kit::Sounds
