#pragma once
// The shop's preview room, a scene of its own loaded beside the game: stands, a dressed dummy, stations, camera.
namespace engine {
class Scene;
class Engine;
}  // namespace engine

namespace Content::Catalogue {

/// Far out of the city, so its streets never show through or shade the room.
inline constexpr float kShopRoomX = 6000;  ///< m
inline constexpr float kShopRoomZ = 6000;  ///< m

void BuildShopRoom(engine::Scene& scene);
void RegisterShopRoom(engine::Engine& engine);

}  // namespace Content::Catalogue
