#pragma once
// Doors that swing open for the hero, with the cutscene that walks him through: the city's quest doors and the
// arena's both come from here.
#include <string>

#include "content/kit/model.h"
#include "engine/math/math.h"
#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Game {
class DoorOpenerAnimatablePlayer;
namespace GlobalComponent {
class AnimatePanel;
class CutsceneManager;
}  // namespace GlobalComponent
}  // namespace Game

namespace Content::Missions {

/// The leaves of a door: one or two, hinged at the outer edges of the opening.
struct DoorShape {
    float Width = 1.2f;   ///< m, the whole opening
    float Height = 2.3f;  ///< m
    int Leaves = 1;
    uint32_t LeafColour = 0x6b4a35;
    uint32_t FrameColour = 0xe8dcc8;
    bool Frame = true;                      ///< false where the wall's own model frames the opening
    engine::Vec3 StepUp{2.4f, 2.6f, 2.2f};  ///< m, the volume in front that opens the door
    float SwingSeconds = 0.8f;
    float SwingDegrees = 100;
};

/// Builds the frame, the leaves and their "Open" and "Close" clips on `door` (the door faces its own forward),
/// adds the door component `T` with the step-up volume before it, and returns it.
template <class T>
T& AnimatedDoor(engine::SceneObject& door, const DoorShape& shape);

/// The fixed-camera mode the door cutscenes look through.
const engine::Template& CutsceneCameraTemplate();

/// A fade of the cutscene panel's picture from one colour to another over about `seconds`.
Game::GlobalComponent::AnimatePanel& FadeStep(engine::SceneObject& holder, const char* name, engine::Vec4 from,
                                              engine::Vec4 to, float seconds);

/// The hero walks from wherever he stands to `to`, seen from `camera`; the cutscene ends when he is there.
Game::GlobalComponent::CutsceneManager& WalkCutscene(engine::SceneObject& holder, const std::string& name,
                                                     engine::SceneObject& to, engine::SceneObject& camera,
                                                     float seconds);

}  // namespace Content::Missions
