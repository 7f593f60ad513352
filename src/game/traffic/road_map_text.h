#pragma once
// The stored road-map text: compact JSON, an object whose "$content" holds every point. A point is written in
// full at its first place in the text and named by {"$ref": id} everywhere after; links nest a point not yet
// written, so the text nests once per point walked. Writer and reader keep their own stacks, for any depth.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/traffic/road_point.h"

namespace Game::Traffic {

class RoadMapText {
public:
    static constexpr const char* TypeName = "Game.Traffic.RoadPoint[]";

    /// The text of the points in their order; a link to a point outside the list is written as none.
    static std::string Write(const std::vector<RoadPoint*>& points);
    /// The points of a text, in its order, links resolved. Nothing when the text is malformed, names an unknown
    /// point, or declares another type; a text without a "$content" array gives no points.
    static std::optional<RoadPointList> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace Game::Traffic
