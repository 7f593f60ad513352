#pragma once
// The metro: stations that the hero walks down into, a map on which he picks another station, and the ride that
// puts him at the chosen station's doors to walk up to the street. A light police pursuit is lost on the way.
#include <functional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "game/core/slow_update_proc.h"

namespace engine {
class Rigidbody;
}

namespace Game {

class MetroMarkForMiniMap;
class MetroPanel;
namespace GlobalComponent {
class CutsceneManager;
}

/// One station: its trigger (deep in the station, so only a hero on foot who has come down meets it), its two
/// cutscenes, the point he arrives at and the box kept clear of vehicles while a cutscene walks him.
class Metro : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float MetroHight = -2.0f;  ///< m below the station's origin a walker must be to enter

    engine::Ref<engine::SceneObject> EnterPoint;
    engine::Ref<GlobalComponent::CutsceneManager> MainEnterCutsceneManager;
    engine::Ref<GlobalComponent::CutsceneManager> MainExitCutsceneManager;
    engine::Ref<MetroMarkForMiniMap> MetroMark;
    engine::Bounds DeathBox;  ///< in the station's own space

    void EnterInMetro(Callback callback);
    void ExitFromMetro();
    void ExitMetroCallback();
    void RemoveObstructive();

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::vector<engine::Rigidbody*> m_ObstructiveRigids;
};

/// Near a station's stair head: shows the metro button and makes that station the current one.
class MetroEntrance : public engine::Component {
public:
    engine::Ref<Metro> Station;

protected:
    void OnTriggerStay(engine::Collider& other) override;
};

class MetroManager : public engine::Component {
public:
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7.0f;  ///< m from the station at which the button hides
    static constexpr float SlowUpdateProcTime = 2.0f;       ///< s
    static constexpr float PoliceReliefStep = 2.0f;         ///< relation gained per relief, applied twice

    bool InMetro = false;
    engine::Ref<Metro> CurrentMetro;
    engine::Ref<Game::MetroPanel> MetroPanel;
    std::vector<engine::Ref<Metro>> Metros;
    engine::Ref<Metro> TerminusMetro;

    /// Throws "Metro Manager not find" when no manager has registered.
    static MetroManager& Instance();
    static bool InstanceExists();

    void RegisterMetro(Metro& metro);
    void GetInMetro();
    void TakeTheSubway();
    void ExitMetro();
    void SetTerminus(Metro& metro) { TerminusMetro = metro; }
    void ChangePoliceRelationOnEnter();
    void CheckDistance();
    /// The button near a station (the stair head's sensor calls it each step it feels the player).
    void NearStation(Metro& metro);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void PhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }

private:
    void OnEntryCutsceneDone();

    static engine::Ref<MetroManager> instance;
    engine::Ref<engine::SceneObject> player;
    GlobalComponent::SlowUpdateProc slowUpdate{[this] { CheckDistance(); }, SlowUpdateProcTime};
    engine::Ref<engine::SceneObject> getInButton;
};

/// Whether the collider is the current player's body or part of it.
bool IsCurrentPlayer(engine::Collider& collider);

}  // namespace Game
