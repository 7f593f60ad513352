#pragma once
// The walkable sidewalk graph with its lane operations, as the pedestrians read it. Points are indices; -1 is
// none. The level fills it once.
#include <vector>

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace Game {

struct SidewalkPoint {
    engine::Vec3 Point{0};
    int LineCount = 1;       ///< lanes each way
    std::vector<int> Links;  ///< neighbours, both ways
};

class SidewalkLanes : public engine::Component {
public:
    float LaneSpacing = 0.3f;  ///< m between lanes, the first this far right of the centre line

    static SidewalkLanes* TryInstance();

    void SetPoints(std::vector<SidewalkPoint> points) { m_points = std::move(points); }
    const std::vector<SidewalkPoint>& Points() const { return m_points; }
    const SidewalkPoint* At(int point) const;

    /// The nearest point to a position, or -1 when there are none.
    int FindClosestPedestrianPoint(const engine::Vec3& position) const;
    /// A neighbour of the point, or -1 for a point without links.
    int BestDestinationPoint(int point, engine::Random& random) const;
    /// The lane's ends between two points, the lane counted from 1 on the walker's right.
    bool CalcTargetSidewalkPoint(int from, int to, int line, engine::Vec3& start, engine::Vec3& end) const;
    /// On to the next segment: never straight back unless the point is a dead end; the lane kept where it exists.
    void GetNextRoute(int& from, int& to, int& line, engine::Random& random) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<SidewalkPoint> m_points;
};

}  // namespace Game
