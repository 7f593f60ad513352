#pragma once
// The run-time road and sidewalk graphs: points with outgoing links, owned by one list per graph. A link from A to
// B lets traffic go from A to B; the exported graphs are two-way.
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace Game::Traffic {

/// km/h; the largest finite float, which stands for "no limit".
inline constexpr float kNoSpeedLimit = 3.4028235e38f;

struct RoadPoint;

struct RoadLink {
    RoadPoint* Link = nullptr;
    float SpacerLineWidth = 0;  ///< m from the centre line to the first lane on this link (half the median)
};

struct RoadPoint {
    engine::Vec3 Point{0};
    std::vector<RoadLink> RoadLinks;   ///< more than 2 make a junction, exactly 2 a chain point
    int LineCount = 1;                 ///< lanes each way
    float SpeedLimit = kNoSpeedLimit;  ///< km/h

    /// The width of the first link to that point; 0 when there is none.
    float GetSpaceLineWidthToNode(const RoadPoint* other) const;
    /// The first link to that point, or null.
    const RoadLink* LinkTo(const RoadPoint* other) const;
    bool IsJunction() const { return RoadLinks.size() > 2; }
};

/// Owns the points of one graph; their addresses stay put for the list's life.
class RoadPointList {
public:
    RoadPoint& Add(RoadPoint point = {});
    const std::vector<std::unique_ptr<RoadPoint>>& Points() const { return m_points; }
    size_t Size() const { return m_points.size(); }
    bool Empty() const { return m_points.empty(); }
    RoadPoint& operator[](size_t i) const { return *m_points[i]; }
    /// The index of a point of this list, or -1.
    int IndexOf(const RoadPoint* point) const;
    /// Puts the points in that order; the order must hold each point of the list once.
    void Reorder(const std::vector<RoadPoint*>& order);

private:
    std::vector<std::unique_ptr<RoadPoint>> m_points;
};

}  // namespace Game::Traffic
