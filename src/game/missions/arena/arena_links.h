#pragma once
// What ties the arena's rules to the city: the door the player walks into, the way out when a run is left, and
// the enable hooks of the rule assets while the game scene lives.
#include <vector>

#include "engine/scene/component.h"
#include "game/core/doors.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/rule_interpreters.h"

namespace Game::Arena {

/// The arena's door: walking into it enters the room behind it, whose enter event opens the arena's menu.
class ArenaEntrance : public DoorOpenerOnlyPlayer {
public:
    engine::Ref<ClosedRoom> m_closedRoom;

    bool CanOpen() override { return DoorOpenerOnlyPlayer::CanOpen() && (!m_closedRoom || m_closedRoom->CanEnter()); }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Leaving a run brings the player back to life and out through the door, and leaves the room.
class ArenaExit : public engine::Component {
public:
    Brekko::SpatialPoint OutsidePoint;
    engine::Ref<ClosedRoom> Room;

    /// Out of the room and back to play: after the menu's back button.
    void LeaveRoom();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PutOutside();
};

/// Gives every rule asset of the arena its enable hook while the game scene lives, and the disable hook after.
class RuleAssetsHook : public engine::Component {
public:
    std::vector<engine::Ref<Brekko::GameModes::RuleInterpreter>> Assets;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Game::Arena
