/*
 * Lists the track's checkpoint objects in node order, skipping nodes whose object is gone; without
 * a track the list is empty.
 */
#include "game/missions/race/race.h"

#include "game/missions/race/race_track.h"

namespace Game {

std::vector<engine::SceneObject*> Race::GetCheckPoints() const {
    std::vector<engine::SceneObject*> points;
    if (auto* track = raceCheckPoints.TryGet())
        for (const auto& node : track->GetRaceNodesList())
            if (auto* o = node.TryGet()) points.push_back(o);
    return points;
}

}  // namespace Game
