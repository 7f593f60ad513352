#pragma once
// What ties the arena's rules to the city: the way out when a run or the menu is left, and the enable hooks of the
// rule assets while the game scene lives.
#include <vector>

#include "engine/scene/component.h"
#include "game/core/doors/animatable_doors.h"
#include "game/core/doors/closed_room.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/rule_interpreters.h"

namespace Game::Arena {

/// The end of a run brings the player back to life in the doorway, where the walk in left him, with the menu before
/// him; only leaving the menu takes him out, through the door's exit cutscene, which leaves the room.
class ArenaExit : public engine::Component {
public:
    Brekko::SpatialPoint DoorwayPoint;  ///< inside the door, facing the hall
    Brekko::SpatialPoint OutsidePoint;  ///< where a room without a door leaves him
    engine::Ref<ClosedRoom> Room;
    engine::Ref<DoorOpenerAnimatablePlayer> Door;  ///< optional: without it the room is left at once

    /// Out of the room and back to play: after the menu's back button.
    void LeaveRoom();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BackToTheDoorway();
    static void PutPlayer(const Brekko::SpatialPoint& point);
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
