#pragma once
// The player's proximity sensor: vehicles within its box become get-in candidates, or obstacles to walk round
// while he walks to a door, and a standing person whose voice it meets says hello. It asks the world each physics step
// rather than carrying a trigger, so that quest points and pickups, which take any collider under the player for the
// player, do not meet it early.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Collider;
}

namespace Game {

class Player;
class TalkingObject;

class CharacterSensor : public engine::Component {
public:
    /// The layers of what the box can use: the vehicles' get-in volumes and the people's greeting reach. Asking
    /// every layer made each step's query bring the whole square's moved colliders up to date, for none it uses.
    static engine::LayerMask SensedLayers();

    engine::Ref<Game::Player> player;
    engine::Vec3 HalfExtents{1.2f, 0.9f, 1.2f};  ///< m of the box round the sensor's object

    /// One touched collider: a vehicle among its parents is handed to the interactions manager.
    void Sense(engine::Collider& other);

protected:
    void PhysicsStep() override;

private:
    /// Greets once per meeting: only a voice that was not in the box the step before.
    void GreetNewcomers();

    std::vector<engine::Collider*> m_touching;  ///< reused every step
    std::vector<engine::Ref<TalkingObject>> m_voices, m_voicesBefore;
};

/// Marks a collider that stands for a character to the points and sensors that look for one.
class CharacterSource : public engine::Component {};

}  // namespace Game
