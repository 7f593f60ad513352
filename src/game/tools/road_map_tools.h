#pragma once
// The road graph's text from the nodes standing in a scene, and back: the development panel writes the city's
// nodes out as the traffic manager reads them, and reads a written text back to check it.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}
namespace Game::Traffic {
class TrafficManager;
}

namespace Game::Tools {

struct RoadMapSummary {
    size_t Points = 0;
    size_t Junctions = 0;
};

/// The road-map text of the nodes below `container`, in child order; the cure runs on a copy, so the scene's
/// graph stays as authored. Empty when the export fails.
std::string ExportRoadNodes(const engine::SceneObject& container);
/// Writes that text to `file`, making its folder; false with the reason.
bool WriteRoadMap(const engine::SceneObject& container, const std::filesystem::path& file, std::string& message);
/// Reads `file` as a road-map text; nothing, with the reason, when it is missing or damaged.
std::optional<RoadMapSummary> ReadRoadMap(const std::filesystem::path& file, std::string& message);

inline constexpr const char* kRoadPointsObject = "TrafficPoints";
inline constexpr const char* kSidewalkPointsObject = "PedestrainPoints";

/// Our engine has no editor: the tools call this where an editor would after each change of the manager. Fills
/// its road list with the road points laid under "TrafficPoints" and its sidewalk list with those under
/// "PedestrainPoints", in hierarchy order and where their objects stand now; a list whose object is not in the
/// manager's scene stays as it was, and nothing changes once the manager has read its points.
void FillRoadPointsLists(Traffic::TrafficManager& manager);

}  // namespace Game::Tools
