#pragma once
// The game's item catalogue: the registry object with its categories and items, as the shop sells them.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Catalogue {

/// Item ids other content names (quests, rewards).
namespace Ids {
inline constexpr int AssaultRifle = -168118;
inline constexpr int LaserGun = -1488988;
inline constexpr int HeroSuit = -10560604;
inline constexpr int HealthKit = 30;
inline constexpr int BodyArmor = 31;
inline constexpr int Bat = 101;
inline constexpr int Pistol = 108;
inline constexpr int Rope = 2001;
inline constexpr int WallClimb = 2002;
inline constexpr int SuperKick = 2003;
inline constexpr int SuperLanding = 2004;
inline constexpr int Fly = 2005;
inline constexpr int BlastProofFlight = 2006;
inline constexpr int RamFlight = 2007;
inline constexpr int FlyingRope = 2008;
inline constexpr int ShockwaveLanding = 2009;
inline constexpr int CoinPouch = 4001;
inline constexpr int Exchange = 4000;
inline constexpr int Vip1 = 4101;
inline constexpr int Vip2 = 4102;
inline constexpr int Vip3 = 4103;
inline constexpr int GildedSuit = 3002;
inline constexpr int TransformerRobot = 2101;
inline constexpr int Smasher = 2102;
inline constexpr int GarageSteelSnake = 5001;
inline constexpr int GarageCervo = 5002;
inline constexpr int GarageJeep = 5003;
inline constexpr int GarageAlpine = 5004;
}  // namespace Ids

/// "Items" at the scene's root: the registry and the equipping service with every item below them.
engine::SceneObject& BuildCatalogue(engine::Scene& scene);

}  // namespace Content::Catalogue
