#pragma once
// The city's hazards and world triggers: the proving ground's live fence, its press and
// the plate that sets it off, the fast-spawn area round them where robot cars come quickly, and the guards inside
// solid buildings. Placed after the doors and rooms, which keep their buildings open.
namespace engine {
class Scene;
}

namespace Content::City {

void PlaceHazards(engine::Scene& scene);

}  // namespace Content::City
