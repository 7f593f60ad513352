#pragma once
// A flat elliptical ring in its object's x-z plane: the camera modes show one to draw their dead zone while a
// developer tunes it.
#include "engine/math/math.h"
#include "engine/render/mesh_data.h"

namespace engine {
class SceneObject;
}

namespace Game::Character::Utils {

class RingPrimitive {
public:
    /// A new root object "DebugRing" with an unlit ring in `colour`, turned over so the ring faces up.
    static engine::SceneObject& Create(float radiusA, float radiusB, float thickness, int segments,
                                       const engine::Vec4& colour);
    /// Builds the object's ring mesh again.
    static void Generate(engine::SceneObject& ring, float radiusA, float radiusB, float thickness, int segments);
    static void GenerateGeometry(engine::MeshData& mesh, float radiusA, float radiusB, float thickness, int segments);
};

}  // namespace Game::Character::Utils
