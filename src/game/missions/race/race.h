#pragma once
// One authored street race: the field, the start, the track, laps, the grid, what wins and what each place pays.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/missions/qwest.h"
#include "game/missions/race/racer.h"

namespace engine {
class SceneObject;
}

namespace Game {

namespace Racing {
class RaceTrackPointClick;
class StartGrid;
}  // namespace Racing

class Race : public engine::Component {
public:
    using UniversalReward = GlobalComponent::Qwest::UniversalReward;

    std::vector<Racing::Racer> racers;  ///< the computer-driven field: a vehicle template and a name each
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<Racing::RaceTrackPointClick> raceCheckPoints;
    int lapsCount = 2;
    int playerPlaceOnStartGrid = 1;  ///< 1-based
    engine::Ref<Racing::StartGrid> grid;
    int minPlaceForWin = 1;                ///< the worst place that still wins
    std::vector<UniversalReward> rewards;  ///< by finishing place, first place first
    std::string marksType = "Race";        ///< the mark on the player's car while he is out of it

    const std::vector<Racing::Racer>& GetRacers() const { return racers; }
    engine::SceneObject* GetStartPoint() const { return startPoint.TryGet(); }
    int GetLapsCount() const { return lapsCount; }
    int GetPlayerPlaceOnStartGrid() const { return playerPlaceOnStartGrid; }
    void SetPlayerPlaceOnStartGrid(int place) { playerPlaceOnStartGrid = place; }
    Racing::StartGrid* GetGrid() const { return grid.TryGet(); }
    int GetMinPlaceForWin() const { return minPlaceForWin; }
    const std::vector<UniversalReward>& GetRewards() const { return rewards; }
    const std::string& GetMarksType() const { return marksType; }
    /// The track's checkpoint objects, in driving order.
    std::vector<engine::SceneObject*> GetCheckPoints() const;
};

}  // namespace Game
