#include "game/core/game_layers.h"

#include "engine/physics/physics.h"
#include "engine/scene/layers.h"

namespace Game::GameLayers {

void DefineLayers() {
    using engine::Layers::Define;
    Define(Default, "Default");
    Define(TransparentFX, "TransparentFX");
    Define(IgnoreRaycast, "Ignore Raycast");
    Define(Water, "Water");
    Define(UI, "UI");
    Define(Terrain, "Terrain");
    Define(Character, "Character");
    Define(BigDynamic, "BigDynamic");
    Define(SmallDynamic, "SmallDynamic");
    Define(Ragdoll, "Ragdoll");
    Define(BoneSource, "BoneSource");
    Define(SimpleStaticObject, "SimpleStaticObject");
    Define(ComplexStaticObject, "ComplexStaticObject");
    Define(AmbiantSound, "AmbiantSound");
    Define(CollisionSensor, "CollisionSensor");
    Define(TrafficPseudoObstacles, "TrafficPseudoObstacles");
    Define(Roof, "Roof");
    Define(Player, "Player");
    Define(MiniMap, "MiniMap");
    Define(Projectile, "Projectile");
    Define(TrafficSensor, "TrafficSensor");
    Define(ChaseSensor, "ChaseSensor");
    Define(Sight, "Sight");
    Define(Voice, "Voice");
    for (int layer : {Player, Projectile, CollisionSensor, AmbiantSound, IgnoreRaycast})
        engine::Physics::IgnoreLayerCollision(Projectile, layer);
    // Ambient zones are big trigger volumes over the city: they sense the player and nothing else.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != Player) engine::Physics::IgnoreLayerCollision(AmbiantSound, layer);
    // The sea is one trigger under the whole map: the ground and buildings standing in it never need to hear it.
    for (int layer : {Terrain, SimpleStaticObject, ComplexStaticObject, Roof})
        engine::Physics::IgnoreLayerCollision(Water, layer);
    // A driver's look-ahead feels cars, people and the lights' stop boxes; the stop boxes feel nothing else.
    for (int layer = 0; layer < 32; ++layer) {
        const bool blocksRoad = layer == BigDynamic || layer == Character || layer == Player || layer == Ragdoll ||
                                layer == TrafficPseudoObstacles;
        engine::Physics::IgnoreLayerCollision(TrafficSensor, layer, !blocksRoad);
        if (layer != TrafficSensor) engine::Physics::IgnoreLayerCollision(TrafficPseudoObstacles, layer);
    }
    // A chase runs the red lights but steers clear of buildings, walls and posts; the ground is below its sensors.
    for (int layer = 0; layer < 32; ++layer) {
        const bool felt = layer == BigDynamic || layer == Character || layer == Player || layer == Ragdoll ||
                          layer == SimpleStaticObject || layer == ComplexStaticObject;
        engine::Physics::IgnoreLayerCollision(ChaseSensor, layer, !felt);
    }
    // A brain's sight looks round across a square, where it would meet every sensor and wall. Only people, bodies,
    // vehicles and loose things can be targets; the sensors riding a person stand for that person anyway.
    for (int layer : {Terrain, SimpleStaticObject, ComplexStaticObject, Roof, Water, UI, MiniMap, AmbiantSound,
                      CollisionSensor, Sight, Projectile, TrafficSensor, ChaseSensor, TrafficPseudoObstacles})
        engine::Physics::IgnoreLayerCollision(Sight, layer);
    // A voice's reach rides every person; asked for by a query, it has no pair of its own to work out.
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(Voice, layer);
}

}  // namespace Game::GameLayers
