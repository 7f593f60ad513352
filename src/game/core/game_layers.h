#pragma once
// The game's layer table and the tags the code names.
namespace Game::GameLayers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Terrain = 8;  ///< open ground; a displaced player is put down on it
inline constexpr int Character = 9;
inline constexpr int BigDynamic = 10;
inline constexpr int SmallDynamic = 11;
inline constexpr int Ragdoll = 12;
inline constexpr int BoneSource = 13;
inline constexpr int SimpleStaticObject = 14;
inline constexpr int ComplexStaticObject = 15;
inline constexpr int AmbiantSound = 16;
inline constexpr int CollisionSensor = 17;
inline constexpr int TrafficPseudoObstacles = 18;
inline constexpr int Roof = 19;
inline constexpr int Player = 20;
inline constexpr int MiniMap = 21;        ///< map icons; the minimap camera sees only this
inline constexpr int Projectile = 22;     ///< rockets and grenades; they pass their shooter and each other
inline constexpr int TrafficSensor = 23;  ///< the drivers' look-ahead boxes: they feel only what blocks a road
inline constexpr int ChaseSensor = 24;    ///< a chasing car's sensor boxes: what blocks a road, and walls and posts
inline constexpr int Sight = 25;          ///< a combat brain's sight sphere: it feels only what may be a target
inline constexpr int Voice = 26;          ///< a person's greeting reach: found by the hero's proximity query alone

/// Names every layer above in the engine's table and sets which layers sense each other.
void DefineLayers();

}  // namespace Game::GameLayers

namespace Game::Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Robot = "Robot";
inline constexpr const char* CameraTransparent = "CameraTransparent";
inline constexpr const char* Untagged = "Untagged";
}  // namespace Game::Tags
