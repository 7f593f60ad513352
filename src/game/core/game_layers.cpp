#include "game/core/game_layers.h"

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
}

}  // namespace Game::GameLayers
