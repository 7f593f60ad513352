#pragma once
// The camera framework's demo controllers: a directly moved player, the mode and effect windows of the three demo
// scenes, the help windows and the scroll-wheel input example.
#include <vector>

#include "engine/math/math.h"
#include "engine/platform/input_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/camera/camera_mode.h"

namespace Game::Character {

/// Moved straight by the keys, relative to the camera, or walked to the last clicked ground point.
class DummyPlayer : public engine::Component {
public:
    float Step = 0.1f;          ///< m a physics step
    float WalkFactor = 0.5f;    ///< with the walk key held
    float SprintFactor = 1.5f;  ///< with shift and a move above half
    bool Controlled = true;     ///< the demo's current player
    bool ClickToMove = false;   ///< walk to clicked points instead
    engine::Vec3 waypoint{0};
    bool hasWaypoint = false;

protected:
    void FrameStep() override;
    void PhysicsStep() override;

private:
    void ThirdPersonStep(bool faceMove);
    void WaypointInput();
    /// Walks to a clicked point and marks it on the ground.
    void ClickedWaypoint(const engine::Vec3& point);
    void WaypointStep();
    bool m_sprinting = false;
};

/// The windows of a demo scene: the camera modes it offers and every camera effect.
class DemoMain : public engine::Component {
public:
    bool OfferDead = true;
    std::vector<engine::Ref<DummyPlayer>> Players;  ///< more than one in the multiplayer demo
    int current = 0;

    void SwitchPlayer();
    /// Switches the camera mode with its input preset and pointer capture; false for a mode this demo lacks.
    bool SelectMode(Modes::Type type);
    /// Plays one effect by its window name; false for a name it does not know.
    static bool PlayEffect(const char* name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void FrameStep() override;

private:
    std::vector<int> m_windows;
};

class DummyDemo : public DemoMain {};
class MultiplayerDemo : public DemoMain {};

class HelpScreen : public engine::Component {
public:
    static const char* HelpText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<int> m_windows;
};

/// Spawning and removing a character: its key puts one at the spawn point, or takes the one there away.
class SpawnDespawn : public engine::Component {
public:
    engine::Template Prefab;
    engine::Vec3 SpawnPoint{0};
    engine::KeyCode ToggleKey = engine::Key::T;

    engine::SceneObject* Spawned() const { return spawned.TryGet(); }
    void Spawn();
    void Despawn();

protected:
    void FrameStep() override;

private:
    engine::Ref<engine::SceneObject> spawned;
};

/// Feeds the camera's zoom from the scroll wheel through the custom input preset, as a game with its own input would.
class TestCustomInput : public engine::Component {
public:
    float Zoom = 0;

protected:
    void FrameStep() override;
};

}  // namespace Game::Character
